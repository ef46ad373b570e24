/*
 * Splits both texts into tokens, takes off the common leading and trailing tokens, and diffs the
 * remaining middle by a longest common subsequence table, merging neighbouring pieces of the same
 * kind. The HTML form walks the resulting pieces, escapes their text and wraps deleted and
 * inserted runs in the caller's tags.
 */
#include "content/word_diff.h"

#include <QStringList>
#include <algorithm>

namespace {

// The table of common subsequence lengths grows with the product of the two token counts; past
// this many cells the changed middle is shown as one deletion and one insertion instead.
constexpr qsizetype maxDifferenceCells = 4'000'000;

// Words, runs of spaces, and single other characters (punctuation, line ends).
QStringList tokens(const QString& text) {
    QStringList result;
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype start = i;
        const QChar c = text[i];
        // Combining marks stay with the letters they follow, so a letter written as base plus mark
        // is one token; a mark with no letter before it becomes a token of its own.
        if (c.isLetterOrNumber()) {
            while (i < text.size() && (text[i].isLetterOrNumber() || text[i].isMark()))
                ++i;
        } else if (c == QLatin1Char(' ') || c == QLatin1Char('\t')) {
            while (i < text.size() && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
                ++i;
        } else {
            ++i;
        }
        result << text.mid(start, i - start);
    }
    return result;
}

void append(std::vector<WordChange>& changes, WordChange::Kind kind, const QString& text) {
    if (text.isEmpty())
        return;
    // Neighbouring pieces of one kind merge, so the deleted tokens "a", " " and "b" become one
    // deleted piece "a b".
    if (!changes.empty() && changes.back().kind == kind)
        changes.back().text += text;
    else
        changes.push_back({kind, text});
}

void appendTokens(std::vector<WordChange>& changes, WordChange::Kind kind, const QStringList& list,
                  qsizetype from, qsizetype to) {
    for (qsizetype i = from; i < to; ++i)
        append(changes, kind, list[i]);
}

// The middle both texts do not share at their ends, by longest common subsequence.
void diffMiddle(std::vector<WordChange>& changes, const QStringList& a, qsizetype aFrom, qsizetype aTo,
                const QStringList& b, qsizetype bFrom, qsizetype bTo) {
    const qsizetype n = aTo - aFrom;
    const qsizetype m = bTo - bFrom;
    // Example: 1999 by 1999 tokens needs 4,000,000 cells and is still diffed; 2000 by 2000 needs
    // 4,004,001 and falls back. An empty side takes the same path, which is already the exact
    // answer.
    if (n == 0 || m == 0 || (n + 1) * (m + 1) > maxDifferenceCells) {
        appendTokens(changes, WordChange::Kind::Deleted, a, aFrom, aTo);
        appendTokens(changes, WordChange::Kind::Inserted, b, bFrom, bTo);
        return;
    }
    // lengths[i][j]: common subsequence of a[aFrom+i..] and b[bFrom+j..].
    std::vector<int> lengths(static_cast<size_t>((n + 1) * (m + 1)), 0);
    auto at = [&](qsizetype i, qsizetype j) -> int& { return lengths[static_cast<size_t>(i * (m + 1) + j)]; };
    // Filled from the end backwards, so each cell reads cells below and to the right that are
    // already filled; row n and column m stay 0.
    for (qsizetype i = n - 1; i >= 0; --i) {
        for (qsizetype j = m - 1; j >= 0; --j)
            at(i, j) =
                a[aFrom + i] == b[bFrom + j] ? at(i + 1, j + 1) + 1 : std::max(at(i + 1, j), at(i, j + 1));
    }
    qsizetype i = 0;
    qsizetype j = 0;
    // Walks the table forward; on a tie the deletion is taken first, so a replaced word shows as
    // its deletion followed by its insertion.
    while (i < n && j < m) {
        if (a[aFrom + i] == b[bFrom + j]) {
            append(changes, WordChange::Kind::Same, a[aFrom + i]);
            ++i;
            ++j;
        } else if (at(i + 1, j) >= at(i, j + 1)) {
            append(changes, WordChange::Kind::Deleted, a[aFrom + i++]);
        } else {
            append(changes, WordChange::Kind::Inserted, b[bFrom + j++]);
        }
    }
    // One side is used up here; whatever is left of the other side is all deleted or all inserted.
    appendTokens(changes, WordChange::Kind::Deleted, a, aFrom + i, aTo);
    appendTokens(changes, WordChange::Kind::Inserted, b, bFrom + j, bTo);
}

QString escapedLines(const QString& text) {
    // Escaping comes before the newline replacement, so the added <br> is not escaped itself.
    return text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

} // namespace

std::vector<WordChange> wordDifference(const QString& before, const QString& after) {
    const QStringList a = tokens(before);
    const QStringList b = tokens(after);
    // The common prefix and suffix are taken off first so the table only covers the changed
    // middle; the suffix loop stops short of the prefix, so no token is counted twice when one
    // text is the other plus extra tokens.
    qsizetype prefix = 0;
    while (prefix < a.size() && prefix < b.size() && a[prefix] == b[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < a.size() - prefix && suffix < b.size() - prefix &&
           a[a.size() - 1 - suffix] == b[b.size() - 1 - suffix])
        ++suffix;
    std::vector<WordChange> changes;
    appendTokens(changes, WordChange::Kind::Same, a, 0, prefix);
    diffMiddle(changes, a, prefix, a.size() - suffix, b, prefix, b.size() - suffix);
    appendTokens(changes, WordChange::Kind::Same, a, a.size() - suffix, a.size());
    return changes;
}

QString wordDifferenceHtml(const QString& before, const QString& after, const WordChangeTags& tags) {
    QString html;
    for (const WordChange& change : wordDifference(before, after)) {
        switch (change.kind) {
        case WordChange::Kind::Same:
            html += escapedLines(change.text);
            break;
        case WordChange::Kind::Deleted:
            html += tags.deletedOpen + escapedLines(change.text) + tags.deletedClose;
            break;
        case WordChange::Kind::Inserted:
            html += tags.insertedOpen + escapedLines(change.text) + tags.insertedClose;
            break;
        }
    }
    return html;
}
