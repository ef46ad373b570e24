/*
 * Gives captions access keys so that no two entries of one menu or one window share a key. The
 * assign functions first collect every key a caption already names into one set, then pass each
 * caption through withAccessKey, which picks a letter missing from that set, adds it and marks it
 * with "&". Collecting first keeps a chosen letter from clashing with a key that a later caption
 * names. Keys are compared in lower case, so "S" and "s" count as one key.
 */
#include "app/access_keys.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMenu>

namespace {

// The letter or digit after a single "&", or a null character.
QChar namedKey(const QString& caption) {
    // The loop stops before the last character, so a trailing "&" names no key.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != u'&')
            continue;
        if (caption.at(i + 1).isLetterOrNumber())
            return caption.at(i + 1).toLower();
        if (caption.at(i + 1) == u'&')
            ++i; // "&&" is a literal ampersand
    }
    return {};
}

void reserveNamedKey(const QString& caption, QSet<QChar>& taken) {
    if (const QChar named = namedKey(caption); !named.isNull())
        taken.insert(named);
}

} // namespace

QString withAccessKey(const QString& caption, QSet<QChar>& taken) {
    const QChar named = namedKey(caption);
    if (!named.isNull()) {
        taken.insert(named);
        return caption;
    }
    // Two passes: first the initials of words (the first character, or one after a
    // non-alphanumeric character), then any free letter or digit. With "f" taken, "Fish & Chips"
    // gets "C".
    qsizetype chosen = -1;
    for (qsizetype i = 0; i < caption.size() && chosen < 0; ++i) {
        const bool initial = i == 0 || !caption.at(i - 1).isLetterOrNumber();
        if (initial && caption.at(i).isLetterOrNumber() && !taken.contains(caption.at(i).toLower()))
            chosen = i;
    }
    for (qsizetype i = 0; i < caption.size() && chosen < 0; ++i)
        if (caption.at(i).isLetterOrNumber() && !taken.contains(caption.at(i).toLower()))
            chosen = i;
    if (chosen < 0)
        return caption;
    taken.insert(caption.at(chosen).toLower());
    QString result = caption;
    // Existing ampersands are doubled so that they show as literal "&". Example: "Fish & Chips"
    // becomes "Fish && Chips", the chosen index 7 moves by one to 8, and the result is "Fish &&
    // &Chips".
    result.replace(QStringLiteral("&"), QStringLiteral("&&"));
    // Every "&" before the chosen letter became two characters.
    return result.insert(chosen + caption.left(chosen).count(u'&'), u'&');
}

// Each sub-menu gets its own set through the recursive call, so a sub-menu may reuse its parent's
// keys.
void assignAccessKeys(QMenu& menu) {
    QSet<QChar> taken;
    // Keys named already are reserved before any is handed out.
    for (QAction* action : menu.actions())
        reserveNamedKey(action->text(), taken);
    for (QAction* action : menu.actions()) {
        if (action->isSeparator())
            continue;
        action->setText(withAccessKey(action->text(), taken));
        if (QMenu* sub = action->menu())
            assignAccessKeys(*sub);
    }
}

// Only labels with a buddy take part. Buttons get their keys before labels do, and buttons without
// text stay empty.
void assignAccessKeys(QWidget& window) {
    // A label with a field gives the field its key, so labels count like buttons.
    QList<QLabel*> labels;
    for (QLabel* label : window.findChildren<QLabel*>())
        if (label->buddy())
            labels << label;
    const QList<QAbstractButton*> buttons = window.findChildren<QAbstractButton*>();
    QSet<QChar> taken;
    for (const QLabel* label : labels)
        reserveNamedKey(label->text(), taken);
    for (const QAbstractButton* button : buttons)
        reserveNamedKey(button->text(), taken);
    for (QAbstractButton* button : buttons)
        if (!button->text().isEmpty())
            button->setText(withAccessKey(button->text(), taken));
    for (QLabel* label : labels)
        label->setText(withAccessKey(label->text(), taken));
}
