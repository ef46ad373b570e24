// The editor adapters give back exactly the text they were given.

#include "app/editor/editor_adapters.h"
#include "gui_test_support.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Texts with a non-breaking space, a line separator, CRLF, a lone CR, tabs, leading or trailing
// line feeds, and a null string. Each must come back unchanged when the control was not edited.
const QString unusualTexts[] = {
    QStringLiteral("a\u00A0b"),      QStringLiteral("line\u2028next"),
    QStringLiteral("crlf\r\nline"),  QStringLiteral("cr\rline"),
    QStringLiteral("tab\tand  two"), QStringLiteral("trailing\n"),
    QStringLiteral("\n\nleading"),   QString(),
};

TEST(EditorAdapters, memoVisitedUnchanged_givesBackTheGivenText) {
    testApplication();
    QPlainTextEdit memo;
    PlainTextAdapter adapter(memo);
    for (const QString& text : unusualTexts) {
        adapter.setText(text);
        EXPECT_EQ(adapter.text(), text) << text.toStdString();
    }
}

// After a real edit the adapter gives the widget's text: lines joined by line feeds and the
// non-breaking space kept.
TEST(EditorAdapters, memoEdited_givesTheEditorsTextWithLineFeeds) {
    testApplication();
    QPlainTextEdit memo;
    memo.show();
    PlainTextAdapter adapter(memo);
    adapter.setText(QStringLiteral("a\u00A0b\nc"));
    memo.moveCursor(QTextCursor::End);
    QTest::keyClicks(&memo, QStringLiteral("d"));
    EXPECT_EQ(adapter.text(), QStringLiteral("a\u00A0b\ncd"));
}

TEST(EditorAdapters, lineEditVisitedUnchanged_givesBackTheGivenText) {
    testApplication();
    QLineEdit edit;
    LineEditAdapter adapter(edit);
    for (const QString& text : {QStringLiteral("Title\u00A0one"), QStringLiteral("  spaced  "), QString()}) {
        adapter.setText(text);
        EXPECT_EQ(adapter.text(), text);
    }
    // Text set directly on the widget is what the adapter returns, so it keeps no copy older than
    // the control.
    edit.setText(QStringLiteral("typed"));
    EXPECT_EQ(adapter.text(), QStringLiteral("typed"));
}

// setEnabled goes through to the widget, and isEnabled reads the widget back.
TEST(EditorAdapters, enabledFollowsTheControl) {
    testApplication();
    QLineEdit edit;
    LineEditAdapter adapter(edit);
    adapter.setEnabled(false);
    EXPECT_FALSE(edit.isEnabled());
    EXPECT_FALSE(adapter.isEnabled());
}

} // namespace
