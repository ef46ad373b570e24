#pragma once
// What the editing state needs of an editor: its text and whether it is enabled. The desktop
// program passes adapters over its edit controls; the command-line tool and the tests use the
// in-memory editor below.

#include <QString>

class TextEditorField {
public:
    virtual ~TextEditorField() = default;
    virtual QString text() const = 0;
    virtual void setText(const QString& value) = 0;
    virtual bool isEnabled() const = 0;
    virtual void setEnabled(bool value) = 0;

    // Shows the text of one item (historyKey names the item and language). An editor with an undo
    // history keeps one per key for the session, so undo still works after visiting other items;
    // setText shows a text that belongs to no item.
    virtual void showText(const QString& value, const QString& historyKey) {
        (void)historyKey;
        setText(value);
    }
    // Drops the kept histories: the next project reuses the keys.
    virtual void forgetHistories() {}
};

// A title editor: one line of text.
class OneLineEditor : public TextEditorField {};

// A body editor: many lines of text.
class MultiLineEditor : public TextEditorField {};

// An editor that is only memory.
template <class Editor> class MemoryEditor : public Editor {
public:
    QString text() const override { return FText; }
    void setText(const QString& value) override { FText = value; }
    bool isEnabled() const override { return FEnabled; }
    void setEnabled(bool value) override { FEnabled = value; }

private:
    QString FText;
    bool FEnabled = true;
};
