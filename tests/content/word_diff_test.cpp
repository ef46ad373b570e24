// The word-level difference a translator sees beside an outdated translation.

#include "content/word_diff.h"
#include "content_fixture.h"

namespace {

// The difference in a compact form: [-deleted-] and {+inserted+}.
QString marked(const QString& before, const QString& after) {
    QString text;
    for (const WordChange& change : wordDifference(before, after)) {
        switch (change.kind) {
        case WordChange::Kind::Same:
            text += change.text;
            break;
        case WordChange::Kind::Deleted:
            text += QStringLiteral("[-") + change.text + QStringLiteral("-]");
            break;
        case WordChange::Kind::Inserted:
            text += QStringLiteral("{+") + change.text + QStringLiteral("+}");
            break;
        }
    }
    return text;
}

TEST(WordDifferenceTest, marksWholeWordsThatWereDeletedOrInserted) {
    const struct {
        QString before, after, expected;
    } cases[] = {
        {"Click Save to keep it.", "Click Save to keep it.", "Click Save to keep it."},
        {"Click Save to keep it.", "Click Save now to keep it.", "Click Save {+now +}to keep it."},
        {"Click Save to keep it.", "Click Store to keep it.", "Click [-Save-]{+Store+} to keep it."},
        {"one two three", "one three", "one [-two -]three"},
        {"", "new text", "{+new text+}"},
        {"old text", "", "[-old text-]"},
        {"Line one\nLine two", "Line one\nLine 2", "Line one\nLine [-two-]{+2+}"},
        {"Größe ändern", "Größe prüfen", "Größe [-ändern-]{+prüfen+}"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(marked(c.before, c.after), c.expected) << c.before.toStdString();
}

TEST(WordDifferenceTest, piecesJoinBackToBothTexts_evenForVeryLongTexts) {
    QString before;
    QString after;
    for (int i = 0; i < 3000; ++i) {
        before += QStringLiteral("word%1 ").arg(i);
        after += QStringLiteral("word%1 ").arg(i % 7 == 0 ? -i : i);
    }
    QString joinedBefore;
    QString joinedAfter;
    for (const WordChange& change : wordDifference(before, after)) {
        if (change.kind != WordChange::Kind::Inserted)
            joinedBefore += change.text;
        if (change.kind != WordChange::Kind::Deleted)
            joinedAfter += change.text;
    }
    EXPECT_EQ(joinedBefore, before);
    EXPECT_EQ(joinedAfter, after);
}

TEST(WordDifferenceTest, htmlEscapesTextAndMarksChanges) {
    EXPECT_EQ(wordDifferenceHtml(QStringLiteral("a <b>\nc"), QStringLiteral("a <i>\nc")),
              QStringLiteral("a &lt;<del>b</del><ins>i</ins>&gt;<br>c"));
}

} // namespace
