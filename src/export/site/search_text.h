#pragma once
// The text rules of the website's search, shared by the index built at export and the search
// script that runs in the reader's browser (assets/search.js folds and splits queries by the same
// rules, so the two must change together).

#include <QString>
#include <QStringView>
#include <vector>

// Case and diacritics folded: compatibility decomposition, the combining accents of Latin, Greek
// and Cyrillic letters dropped, recomposed, lower case, and the letters without a decomposition
// spelt as their base ("ß" -> "ss", "ø" -> "o", "ł" -> "l", "đ" -> "d", "æ" -> "ae", "œ" -> "oe").
QString foldForSearch(const QString& text);

// The search terms of a folded text, in order, repeats kept: every word of letters, marks and
// digits, and every run of Chinese or Japanese characters as overlapping pairs followed by its
// last character alone ("日本語" -> "日本", "本語", "語"), so that any one character or pair a
// reader types is the start of a term. Words longer than maxTermLength are cut. The terms are
// views into foldedText (every term is a piece of it), valid while it lives unchanged.
std::vector<QStringView> searchTerms(const QString& foldedText);
// The same into terms, which keeps its memory from one text to the next.
void searchTerms(const QString& foldedText, std::vector<QStringView>& terms);
constexpr qsizetype maxTermLength = 40;

// The readable text of an HTML fragment: tags dropped (block tags leave a space, script and
// style elements leave nothing), the usual entities decoded, runs of white space made one space.
QString htmlToPlainText(const QString& html);
