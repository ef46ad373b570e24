#include "export/site/search_index.h"
#include "export/site/search_text.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

struct FoldCase {
    const char* text;
    const char* folded;
};

class FoldForSearch : public ::testing::TestWithParam<FoldCase> {};

TEST_P(FoldForSearch, foldsCaseAndDiacritics) {
    EXPECT_EQ(foldForSearch(QString::fromUtf8(GetParam().text)), QString::fromUtf8(GetParam().folded));
}

INSTANTIATE_TEST_SUITE_P(Texts, FoldForSearch,
                         ::testing::Values(FoldCase{"Plain ASCII", "plain ascii"},
                                           FoldCase{"Crème Brûlée", "creme brulee"},
                                           FoldCase{"Straße GRÜN", "strasse grun"},
                                           FoldCase{"Øre Łódź Æsir", "ore lodz aesir"},
                                           FoldCase{"ＡＢＣ１２３", "abc123"}, // full-width forms
                                           FoldCase{"Ελληνικά Ёлка", "ελληνικα елка"},
                                           // kana keep their voicing marks: が is not か
                                           FoldCase{"がガ", "がガ"}));

TEST(SearchFolding, foldsAsciiRunsAtAnyPlaceAndAfterAFoldThatGrowsTheText) {
    // ASCII goes in blocks: the letters next to A-Z, a character that is not ASCII at every offset
    // of a block, and a fold to two units ("ß") before a long run, which then outgrows the text.
    const QString ascii = QStringLiteral("@AZ[`az{09 Hello WORLD_mixed-Case! END");
    const QString lower = QStringLiteral("@az[`az{09 hello world_mixed-case! end");
    for (int offset = 0; offset < 20; ++offset) {
        EXPECT_EQ(foldForSearch(QString(offset, QLatin1Char('Q')) + text("É") + ascii),
                  QString(offset, QLatin1Char('q')) + "e" + lower);
        EXPECT_EQ(foldForSearch(text("ßß") + QString(offset, QLatin1Char('Q')) + text("ß") + ascii),
                  "ssss" + QString(offset, QLatin1Char('q')) + "ss" + lower);
    }
}

QStringList terms(const QString& folded) {
    QStringList list;
    for (const QStringView term : searchTerms(folded))
        list << term.toString();
    return list;
}

TEST(SearchTerms, splitsWordsAndPairsUpChineseAndJapanese) {
    EXPECT_EQ(terms(text("hello, wörld-42 x")), QStringList({"hello", "wörld", "42", "x"}));
    EXPECT_EQ(terms(text("日本語のテキスト")),
              QStringList({"日本", "本語", "語の", "のテ", "テキ", "キス", "スト", "ト"}));
    EXPECT_EQ(terms(text("Qtで支柱")), QStringList({"Qt", "で支", "支柱", "柱"}));
    EXPECT_EQ(terms(QString(100, QLatin1Char('a'))).first().size(), maxTermLength);
    EXPECT_EQ(terms(text("𠮷野家")), QStringList({"𠮷野", "野家", "家"})); // a character beyond 16 bits
    EXPECT_TRUE(terms(text(" ,.;")).isEmpty());
}

TEST(SearchTerms, asciiWordsEndWhereverTheirEndFallsInABlock) {
    // Words of ASCII are measured in blocks: what ends a word, and what does not, at every offset.
    const QString joining[] = {"Z", "z", "A", "0", "9", text("é")};
    const QString splitting[] = {"@", "[", "`", "{", "/", ":", "_", " ", text("日")};
    for (int offset = 1; offset < 20; ++offset) {
        const QString head = QString(offset, QLatin1Char('a'));
        for (const QString& unit : joining)
            EXPECT_EQ(terms(head + unit + "bcdefghijk lm"), QStringList({head + unit + "bcdefghijk", "lm"}))
                << offset << ' ' << unit.toStdString();
        for (const QString& unit : splitting) {
            QStringList expected = {head};
            if (unit == text("日"))
                expected << unit;
            EXPECT_EQ(terms(head + unit + "bcdefghijk"), expected + QStringList{"bcdefghijk"})
                << offset << ' ' << unit.toStdString();
        }
    }
}

TEST(HtmlToPlainText, keepsTheWordsApartAndDecodesEntities) {
    EXPECT_EQ(htmlToPlainText(text("<p>Fish &amp; chips</p><p>Peas&nbsp;&#233;&#x4E00;</p>")),
              text("Fish & chips Peas é一"));
    EXPECT_EQ(htmlToPlainText(text("<p>in<em>line</em> <code>a&lt;b</code></p>")), text("inline a<b"));
    EXPECT_EQ(htmlToPlainText(text("<p>a</p><script>var x = '<p>';</script><style>p{}</style>b")),
              text("a b"));
    EXPECT_EQ(htmlToPlainText(text("<P>in<EM>line</EM></P><SCRIPT>x</SCRIPT><Strong>!</Strong>")),
              text("inline !"));
    EXPECT_EQ(htmlToPlainText(text("unknown &bogus; and <unclosed")), text("unknown &bogus; and <unclosed"));
}

// The index's script as its file holds it.
QByteArray scriptOf(const SearchIndex& index) {
    QByteArray termList;
    QByteArray script;
    for (const QByteArrayView piece : index.script(termList))
        script += piece;
    return script;
}

TEST(SearchIndex, listsEachPageOnceUnderSortedTerms) {
    SearchIndex index;
    index.add("topic-1.html", "Zebra \"quote\"", "apple apple");
    index.add("topic-2.html", "Apple", "line\nbreak");
    const QString script = QString::fromUtf8(scriptOf(index));
    EXPECT_TRUE(script.startsWith("self.lexiweaveSearchIndex = {\"pages\": ["));
    EXPECT_TRUE(script.contains("[\"topic-1.html\",\"Zebra \\\"quote\\\"\",\"apple apple\"]"));
    EXPECT_TRUE(script.contains("\"line\\nbreak\""));
    EXPECT_TRUE(script.contains("\"apple\",[0,1]")); // twice in page 0, once in page 1
    EXPECT_LT(script.indexOf("\"apple\","), script.indexOf("\"break\","));
    EXPECT_LT(script.indexOf("\"quote\","), script.indexOf("\"zebra\","));
}

TEST(SearchIndex, sortsTermsByTheirCodeUnitsWhateverTheirLength) {
    // As JavaScript compares strings: a prefix first, then by unit, beyond the first four too.
    SearchIndex index;
    index.add("topic-1.html", "", text("ababb abac ab 日 ababa aba abcdz abab ж zz abcde"));
    const QString script = QString::fromUtf8(scriptOf(index));
    qsizetype previous = -1;
    const QStringList order = {"ab",    "aba",   "abab", "ababa",   "ababb",   "abac",
                               "abcde", "abcdz", "zz",   text("ж"), text("日")};
    for (const QString& term : order) {
        const qsizetype at = script.indexOf('"' + term + "\",[");
        EXPECT_GT(at, previous) << term.toStdString();
        previous = at;
    }
}

TEST(SearchIndex, keepsTermsApartThatShareTheirLengthAndEnds) {
    // Terms are hashed by their length and ends: the ones that share them are still told apart,
    // within a page and across pages.
    SearchIndex index;
    index.add("topic-1.html", "Title", "abcdXefgh abcdYefgh abcde ab abcdXefgh");
    index.add("topic-2.html", "Title", "abcdYefgh abcdf ba abcdZZefgh");
    const QByteArray script = scriptOf(index);
    for (const char* listed : {"\"abcdxefgh\",[0]", "\"abcdyefgh\",[0,1]", "\"abcde\",[0]", "\"abcdf\",[1]",
                               "\"ab\",[0]", "\"ba\",[1]", "\"abcdzzefgh\",[1]", "\"title\",[0,1]"})
        EXPECT_TRUE(script.contains(listed)) << listed;
}

TEST(SearchIndex, keepsEveryTermOfALargeIndexWithItsPages) {
    // Thousands of terms: the term table grows several times while pages are added.
    SearchIndex index;
    QStringList all;
    for (int page = 0; page < 40; ++page) {
        QStringList words{"shared"};
        for (int word = 0; word < 100; ++word)
            words << QStringLiteral("w%1").arg(page * 100 + word) << QStringLiteral("x%1").arg(word);
        index.add(QStringLiteral("topic-%1.html").arg(page), "Title", words.join(' '));
        all << QString::number(page);
    }
    const QByteArray script = scriptOf(index);
    for (const QString& listed :
         {QStringLiteral("\"w0\",[0]"), QStringLiteral("\"w3999\",[39]"), QStringLiteral("\"w1234\",[12]"),
          "\"x7\",[" + all.join(',') + ']', "\"shared\",[" + all.join(',') + ']'})
        EXPECT_TRUE(script.contains(listed.toUtf8())) << listed.toStdString();
    EXPECT_EQ(script.count("],\n\"w"), 4000);
}

TEST(SearchIndex, writesTextAsUtf8AndEscapesWhatAScriptCannotHoldAsIs) {
    const QString loneHalves = QString(QChar(0xD800)) + "x" + QChar(0xDC00) + QChar(0xD800);
    struct Case {
        QString text;
        QByteArray json;
    };
    const Case cases[] = {
        {text("crème 𠮷 日本"), "\"" + text("crème 𠮷 日本").toUtf8() + "\""},
        {QString::fromUtf16(u"a\u2028b\u2029c"), "\"a\\u2028b\\u2029c\""},
        {QString::fromUtf16(u"tab\tbell\u0007 \"q\" back\\"), "\"tab\\u0009bell\\u0007 \\\"q\\\" back\\\\\""},
        {loneHalves, "\"" + loneHalves.toUtf8() + "\""}, // as any other conversion of the page writes it
    };
    for (const Case& c : cases) {
        QByteArray out = "x";
        appendJsonString(out, c.text);
        EXPECT_EQ(out, "x" + c.json);
    }
}

TEST(SearchIndex, jsonStringsEncodeWhateverFallsAtAnyPlaceOfAPlainRun) {
    // Plain runs go in blocks: a character to escape or encode at every offset of a block, and
    // texts that end right after it, must come out as unit by unit.
    struct Case {
        QString text;
        QByteArray json;
    };
    const Case specials[] = {
        {"\"", "\\\""},
        {"\\", "\\\\"},
        {"\n", "\\n"},
        {QString(QChar(0x01)), "\\u0001"},
        {QString(QChar(0x1F)), "\\u001f"},
        {" ", " "},
        {QString(QChar(0x7F)), "\x7F"},
        {text("é"), "\xC3\xA9"},
        {text("日"), "\xE6\x97\xA5"},
        {text("𠮷"), "\xF0\xA0\xAE\xB7"},
        {QString::fromUtf16(u"\u2028"), "\\u2028"},
    };
    for (const Case& special : specials)
        for (int offset = 0; offset < 20; ++offset)
            for (const char* tail : {"", "0123456789abcdefgh"}) {
                QByteArray out;
                appendJsonString(out, QString(offset, QLatin1Char('a')) + special.text + QLatin1String(tail));
                EXPECT_EQ(out, '"' + QByteArray(offset, 'a') + special.json + tail + '"')
                    << offset << ' ' << special.json.toStdString();
            }
}

TEST(HtmlToPlainText, textRunsEndWhereverTheMarkupFallsInThem) {
    // Text between tags goes in blocks: markup, white space and other characters at every offset
    // of a block, and texts that end right after them, must come out as character by character.
    struct Case {
        QString html;
        QString text;
    };
    const Case specials[] = {
        {"  ", " "},
        {" \n ", " "},
        {"\t", " "},
        {" <em>x</em>y", " xy"},
        {"<br>", " "},
        {"<a href=\"#doc1\" title=\"a b\">l</a>", "l"},
        {"<P CLASS=x>", " "},
        {"<b>", ""},
        {text("<emé>"), " "}, // not the inline element em
        {"<spanspans>", " "}, // nor span
        {"<!-- c -->", " "},
        {"<script>a b</script>", " "},
        {"&amp;", "&"},
        {" &lt;", " <"},
        {"&", "&"},
        {text("é日 "), text("é日 ")},
        {QString::fromUtf16(u"\u3000"), " "},
        {"\x7F", "\x7F"},
    };
    for (const Case& special : specials)
        for (int offset = 1; offset < 20; ++offset) {
            const QString head = QString(offset, QLatin1Char('a'));
            EXPECT_EQ(htmlToPlainText("<p>" + head + special.html + "word and words</p>"),
                      head + special.text + "word and words")
                << offset << ' ' << special.html.toStdString();
            EXPECT_EQ(htmlToPlainText("<p>" + head + special.html), (head + special.text).trimmed())
                << offset << ' ' << special.html.toStdString();
        }
}

} // namespace
