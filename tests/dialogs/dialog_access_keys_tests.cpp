// Every button of a dialog whose caption has a letter, and every field with a label, can be reached
// with Alt and a letter, and no two controls of one dialog answer to the same one.

#include "app/dialogs/form_export.h"
#include "app/dialogs/form_lang_library.h"
#include "app/dialogs/form_new_document.h"
#include "app/gui_test_support.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QLabel>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// QKeySequence::mnemonic finds the letter marked with '&'. That key is turned into text and
// lowercased, so "&Save" and "&save" count as the same key. A caption without a mnemonic gives a
// null QChar.
QChar accessKey(const QString& caption) {
    const QKeySequence key = QKeySequence::mnemonic(caption);
    return key.isEmpty() ? QChar() : QKeySequence(key[0].key()).toString().at(0).toLower();
}

// letters keeps every key taken so far and seen keeps the matching captions for the failure
// message. Labels count only when they have a buddy. Buttons count only when their caption has a
// word character, so buttons whose caption holds no letter or digit are skipped.
void expectUniqueAccessKeys(const QWidget& dialog, const char* name) {
    QStringList seen;
    QString letters;
    const auto take = [&](const QString& caption, bool keyRequired) {
        const QChar key = accessKey(caption);
        EXPECT_TRUE(!key.isNull() || !keyRequired)
            << name << ": " << caption.toStdString() << " has no access key";
        // A caption without a key has nothing to clash with, so it is not recorded.
        if (key.isNull())
            return;
        EXPECT_FALSE(letters.contains(key)) << name << ": " << caption.toStdString()
                                            << " shares its key with " << seen.join(", ").toStdString();
        letters += key;
        seen << caption;
    };
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        if (label->buddy())
            take(label->text(), true);
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        if (button->text().contains(QRegularExpression(QStringLiteral("\\w"))))
            take(button->text(), true);
}

class DialogAccessKeys : public ::testing::Test, public WithApplication {};

// The dialogs are never shown, because findChildren also finds the widgets of a hidden dialog.
TEST_F(DialogAccessKeys, everyButtonHasItsOwnKey) {
    ScriptedDialogs dialogs;
    TFormExport exportDialog{dialogs};
    expectUniqueAccessKeys(exportDialog, "export");
    TFormNewDocument newDocument{dialogs};
    expectUniqueAccessKeys(newDocument, "new project");
    TFormLangLibrary picker;
    expectUniqueAccessKeys(picker, "language library");
}

} // namespace
