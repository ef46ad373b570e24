// The project's further languages: listing, adding and deleting.

#include "content_fixture.h"

namespace {

// Each language is shown by its full title, which names the language and the country.
QStringList titles(const std::vector<TLanguageItem>& languages) {
    QStringList result;
    for (const TLanguageItem& language : languages)
        result << language.getFullTitle();
    return result;
}

// Languages are listed in the order their rows were added; a German row inserted by hand is listed
// again, while the row of id 7, a language addProjectLanguage refuses as unknown, is not listed.
// Deleting German removes both of its rows and sets the modified flag again after it was cleared.
TEST_F(ContentFixture, languagesAreListedInTheOrderAddedAndDeletedById) {
    open(newProjectFile());
    EXPECT_TRUE(session->projectLanguages().empty());
    ASSERT_TRUE(session->addProjectLanguage(german));
    EXPECT_TRUE(session->isModifedProject());
    ASSERT_TRUE(session->addProjectLanguage(french));
    EXPECT_FALSE(session->addProjectLanguage(german)) << "a language the project has is refused";
    // Older versions could list a language twice; such rows are listed as they are.
    session->database().connection().execute(
        QStringLiteral("INSERT INTO languages (idLanguage) VALUES (260)"));
    session->database().connection().execute(QStringLiteral("INSERT INTO languages (idLanguage) VALUES (7)"));
    EXPECT_EQ(titles(session->projectLanguages()),
              (QStringList{"German (Germany)", "French (France)", "German (Germany)"}));
    EXPECT_EQ(session->projectLanguages().front().idLanguage(), german);

    session->setProjectModified(false);
    ASSERT_TRUE(session->deleteProjectLanguage(german));
    EXPECT_TRUE(session->isModifedProject());
    EXPECT_EQ(titles(session->projectLanguages()), QStringList{"French (France)"});
    EXPECT_EQ(rows(QStringLiteral("SELECT idLanguage, sortPosition FROM languages ORDER BY id")),
              (QStringList{"240|0", "7|0"}));
}

// Ids 7 and 0 are refused without writing a row or setting the modified flag.
TEST_F(ContentFixture, unknownLanguageIsNotAdded) {
    open(newProjectFile());
    EXPECT_FALSE(session->addProjectLanguage(7));
    EXPECT_FALSE(session->addProjectLanguage(0));
    EXPECT_EQ(rows(QStringLiteral("SELECT count(*) FROM languages")), QStringList{"0"});
    EXPECT_FALSE(session->isModifedProject());
}

// Deleting another language leaves the translation language as it is; deleting the translation
// language sets it to 0 and disables the translation editors, but the pending edit was first saved
// under German, as the single translation row and the texts shown after adding German back prove.
TEST_F(ContentFixture, deletingTheTranslationLanguageEndsItAndKeepsItsTranslations) {
    open(newProjectFile());
    session->addProjectLanguage(german);
    session->addProjectLanguage(french);
    session->setIdLanguageTranslate(german);
    select(3);
    int announced = 0;
    const QObject listener; // goes before the counter, and the connection with it
    QObject::connect(session.get(), &ContentSession::languagesChanged, &listener,
                     [&announced] { ++announced; });
    session->deleteProjectLanguage(french);
    EXPECT_EQ(session->idLanguageTranslate(), german) << "another language goes alone";

    translateTitle.setText(QStringLiteral("Titel"));
    translateValue.setText(QStringLiteral("Text"));
    session->deleteProjectLanguage(german);
    EXPECT_EQ(announced, 2) << "once for each deletion";
    EXPECT_EQ(session->idLanguageTranslate(), 0);
    EXPECT_FALSE(translateValue.isEnabled());

    session->addProjectLanguage(german);
    session->setIdLanguageTranslate(german);
    EXPECT_EQ(translateTitle.text(), QStringLiteral("Titel")) << "the pending edit was kept";
    EXPECT_EQ(translateValue.text(), QStringLiteral("Text"));
    EXPECT_EQ(rows(QStringLiteral("SELECT count(*) FROM translates")), QStringList{"1"});
}

} // namespace
