#pragma once
// Find and replace in the topic being edited: a small window beside the main window that stays
// open while the author works, searching whichever Markdown editor the window names (source or
// translation). Searches wrap around the end of the text and say so; Replace All is one undo step.

#include <QDialog>
#include <QTextDocument>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class FindReplaceDialog : public QDialog {
    Q_OBJECT
public:
    // editor names the editor to search at each step (never owned).
    FindReplaceDialog(std::function<QPlainTextEdit*()> editor, QWidget* parent);

    // Shows the window with the editor's selection as the text to find; withReplace adds the
    // replacement row.
    void start(bool withReplace);
    // The next (or previous) match, selected in the editor; false when there is none at all.
    bool findNext(bool backward = false);
    // Replaces the selected match and finds the next one.
    void replace();
    // Replaces every match in the editor in one undo step; the number replaced.
    int replaceAll();

    QLineEdit* findText = nullptr;
    QLineEdit* replaceText = nullptr;
    QCheckBox* matchCase = nullptr;
    QCheckBox* wholeWords = nullptr;
    // What the last step found: "Not found", "Wrapped around", "3 replaced".
    QLabel* status = nullptr;

private:
    QTextDocument::FindFlags flags(bool backward) const;
    bool selectionIsMatch(const QPlainTextEdit& editor) const;

    std::function<QPlainTextEdit*()> FEditor;
    QLabel* FReplaceLabel = nullptr;
    QPushButton* FReplaceButton = nullptr;
    QPushButton* FReplaceAllButton = nullptr;
};
