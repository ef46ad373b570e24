/*
 * Turns the find options into Qt find flags and collects every match of a string in a plain text.
 * It loads the text into the caller's QTextDocument, then calls QTextDocument::find forward from
 * each match's end. Each match keeps its position, length, one-based line number and the text of
 * that line.
 */
#include "app/text_matches.h"

#include <QTextBlock>
#include <QTextCursor>

QTextDocument::FindFlags textFindFlags(bool matchCase, bool wholeWords, bool backward) {
    QTextDocument::FindFlags result;
    if (backward)
        result |= QTextDocument::FindBackward;
    if (matchCase)
        result |= QTextDocument::FindCaseSensitively;
    if (wholeWords)
        result |= QTextDocument::FindWholeWords;
    return result;
}

std::vector<TextMatch> textMatches(QTextDocument& document, const QString& text, const QString& what,
                                   QTextDocument::FindFlags flags) {
    std::vector<TextMatch> result;
    if (what.isEmpty() || text.isEmpty())
        return result;
    document.setPlainText(text);
    // The loop walks forward from 0 and then from each match's end, so a backward flag coming from
    // the find window is dropped here.
    flags &= ~QTextDocument::FindBackward;
    QTextCursor found = document.find(what, 0, flags);
    while (!found.isNull()) {
        const QTextBlock block = found.block();
        result.push_back({found.selectionStart(), found.selectionEnd() - found.selectionStart(),
                          block.blockNumber() + 1, block.text()});
        // Searching again from the selection end keeps matches from overlapping: "aa" in "aaa"
        // gives one match at 0, not two.
        found = document.find(what, found.selectionEnd(), flags);
    }
    return result;
}
