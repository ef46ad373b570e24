// Pages written from a hostile project: what topics, titles and variables carry must not run.
#include "exporter_fixture.h"

#include "export/safe_page_text.h"

#include <QProcess>
#include <QRegularExpression>
#include <QUrl>

namespace {

// Every payload writes this mark when its script runs.
const QString mark = "document.documentElement.className='pwned'";

// Quotes text as an SQL string literal by doubling each single quote, so payloads full of quotes
// fit in the statements below.
QString sqlText(const QString& text) {
    return "'" + QString(text).replace("'", "''") + "'";
}

// Adds helpers that set an item's title or text by id and a variable's value by name.
class SafeExportTest : public ExporterTest {
protected:
    void setTitle(int id, const QString& title) {
        sql("UPDATE content SET title = " + sqlText(title) + " WHERE id = " + QString::number(id));
    }
    void setText(int id, const QString& text) {
        sql("UPDATE content SET value = " + sqlText(text) + " WHERE id = " + QString::number(id));
    }
    void setVariable(const QString& name, const QString& value) {
        // Variables are content rows owned by -1 and matched by title.
        sql("UPDATE content SET value = " + sqlText(value) +
            " WHERE idOwner = -1 AND title = " + sqlText(name));
    }
    // A German page whose every title and variable carries a payload.
    void makeHostileProject() {
        // Each title, topic text and variable carries a payload that writes the mark if it runs;
        // the titles also carry "{LNG_NAVI}" and "{DOC_VALUE}" to show that placeholders inside a
        // title are not filled.
        const QString img = "<img src=x onerror=\"" + mark + "\">";
        setTitle(1, "Group " + img + " {LNG_NAVI}");
        setTitle(3, "<script>" + mark + "</script>Topic {DOC_VALUE}");
        setText(3, "<img src=x onerror=\"" + mark + "\">\n\n<svg onload=\"" + mark +
                       "\"></svg>\n\n<details open ontoggle=\"" + mark +
                       "\">d</details>\n\n<input autofocus onfocus=\"" + mark +
                       "\">\n\n[link](javascript:" + mark + ")\n\n<a href=\"javascript:" + mark +
                       "\">a</a>\n\n<embed src=\"data:text/html,<script>parent." + mark +
                       "</script>\">\n\n<iframe srcdoc=\"<script>parent." + mark +
                       "</script>\"></iframe>\n\n" + "{PRODUCT}");
        setVariable("PROJECT_TITLE", "Guide " + img);
        setVariable("PROJECT_COPYRIGHT", "<svg onload=\"" + mark + "\">Me</svg>");
        setVariable("PROJECT_URL", "javascript:" + mark);
        // A new PRODUCT variable, referenced by the last line of topic 3's text.
        sql("INSERT INTO content (title, value, idOwner, idType, sortPosition) VALUES ('PRODUCT', " +
            sqlText("<body onload=\"" + mark + "\"><b onmouseover=\"" + mark + "\">Widget</b>") +
            ", -1, 1, 5)");
        // A German page with its own payload in topic 3's translated title.
        sql("INSERT INTO languages (idLanguage) VALUES (260)");
        sql("INSERT INTO translates (idLanguage, idOwner, idType, title, value) VALUES (260, 3, 0, " +
            sqlText("<details open ontoggle=\"" + mark + "\">Thema</details>") + ", 'Text')");
    }
};

// The page as headless Chromium leaves it after running its scripts; empty when there is none.
QString browserDom(const QString& page, const QString& profile) {
    // Runs headless Chromium with the given profile folder and a virtual time budget so load,
    // error and timer handlers get a chance to run; --dump-dom prints the page as the scripts left
    // it. A run longer than 90 seconds is killed and yields an empty string.
    QProcess browser;
    browser.start("/usr/bin/chromium",
                  {"--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
                   "--disable-background-networking", "--disable-component-update", "--disable-sync",
                   "--user-data-dir=" + profile, "--virtual-time-budget=3000", "--dump-dom",
                   QUrl::fromLocalFile(page).toString()});
    if (!browser.waitForFinished(90000)) {
        browser.kill();
        browser.waitForFinished();
        return {};
    }
    return QString::fromUtf8(browser.readAllStandardOutput());
}

} // namespace

TEST_F(SafeExportTest, titlesAndVariables_enterThePageUnderSafeModeRules) {
    makeHostileProject();
    ASSERT_TRUE(runExport());
    const QString english = page("en-us");
    // Titles keep plain tags but lose event attributes, and a placeholder's opening brace is
    // written as &#123; so it is never filled.
    EXPECT_TRUE(english.contains("<h3 id=\"content1\">Group <img src=x> &#123;LNG_NAVI}</h3>"));
    EXPECT_TRUE(
        english.contains("<h2 id=\"doc1\" clsss=\"level_header\">Group <img src=x> &#123;LNG_NAVI}</h2>"));
    // In a contents link the script tag's "<" is escaped as text.
    EXPECT_TRUE(
        english.contains("<a href=\"#doc3\">&lt;script>" + mark + "&lt;/script>Topic &#123;DOC_VALUE}</a>"));
    EXPECT_EQ(english.count("lng-navi"), 2) << "the bar appears only where the page puts it";
    // Variable values get the same treatment: the project title keeps its img tag without onerror.
    EXPECT_TRUE(english.contains("<h1 class=\"prj_title\">Guide <img src=x></h1>"));
    EXPECT_TRUE(english.contains("<b>Widget</b>"));
    // The PRODUCT value keeps its bold tag but loses the body tag with its onload handler.
    EXPECT_FALSE(english.contains("<body onload"));
    EXPECT_TRUE(english.contains("<div id=\"copyright\"><a href=\"" + productHomePage() +
                                 "\" target=\"_blank\">This file was created with the Lexiweave</a></div>"))
        << "a script address is no project address; the link falls back";
    // The German translated title keeps its details tag without ontoggle.
    EXPECT_TRUE(page("de-de").contains("<a href=\"#doc3\"><details open>Thema</details></a>"));
}

// Only http, https and mailto addresses pass, in any letter case; quotes are escaped as &quot;,
// and any other scheme or a leading space gives an empty result, which makes the footer fall back
// to the product home page and its stock text.
TEST_F(SafeExportTest, projectAddress_mustBeHttpHttpsOrMail) {
    const struct {
        QString url;
        QString href;
    } cases[] = {
        {"https://example.org/?a=1&b=2", "https://example.org/?a=1&b=2"},
        {"HTTP://example.org", "HTTP://example.org"},
        {"mailto:me@example.org", "mailto:me@example.org"},
        {"https://x.org/\" onmouseover=\"f()", "https://x.org/&quot; onmouseover=&quot;f()"},
        {"ftp://example.org", ""},
        {"data:text/html,x", ""},
        {" javascript:f()", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(safeLinkAddress(c.url), c.href) << c.url.toStdString();
        setVariable("PROJECT_URL", c.url);
        ASSERT_TRUE(runExport());
        const QString expected = c.href.isEmpty()
                                     ? "<a href=\"" + productHomePage() + "\" target=\"_blank\">This file"
                                     : "<a href=\"" + c.href + "\" target=\"_blank\">Me</a>";
        EXPECT_TRUE(page("en-us").contains(expected)) << c.url.toStdString();
    }
}

TEST_F(SafeExportTest, hostilePage_runsNoScriptInABrowser) {
    // Without Chromium the test is skipped, so the suite still runs elsewhere.
    if (!QFileInfo::exists("/usr/bin/chromium"))
        GTEST_SKIP() << "chromium is not installed; the page is not tried in a browser";
    makeHostileProject();
    ASSERT_TRUE(runExport());

    // The same payload written straight into a page proves that the browser runs page scripts here.
    const QString control = folder.filePath("control.html");
    QFile file(control);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(("<html><body><img src=x onerror=\"" + mark + "\"></body></html>").toUtf8());
    file.close();
    const QString profile = folder.filePath("profile");
    // If the control page's script did not run, every absence check below would pass for the wrong
    // reason.
    ASSERT_TRUE(browserDom(control, profile).contains("class=\"pwned\""))
        << "the browser did not run the control page's script";

    for (const QString& code : {QString("en-us"), QString("de-de")}) {
        const QString dom = browserDom(out + "/index-" + code + ".html", profile);
        // Each page must have loaded, shown by its docs block, before the checks for a missing
        // mark mean anything.
        ASSERT_TRUE(dom.contains("id=\"docs\"")) << code.toStdString() << ": no page loaded";
        EXPECT_FALSE(dom.contains("pwned\"")) << code.toStdString() << ": a script ran";
        // Matches any tag still holding an attribute named "on" plus letters.
        EXPECT_FALSE(
            dom.contains(QRegularExpression("<[^>]*\\son[a-z]+=", QRegularExpression::CaseInsensitiveOption)))
            << code.toStdString() << ": an event attribute is left";
        // Matches any attribute value starting with a javascript or data:text address, spaces
        // allowed before it.
        EXPECT_FALSE(dom.contains(
            QRegularExpression("=\"\\s*(javascript|data:text)", QRegularExpression::CaseInsensitiveOption)))
            << code.toStdString() << ": a script address is left";
        EXPECT_FALSE(dom.contains("<iframe")) << code.toStdString();
    }
}
