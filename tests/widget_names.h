#pragma once
// How keyboard tests name the widget the focus is on: its object name, else its class.

#include <QString>
#include <QWidget>

inline QString nameOf(const QWidget* widget) {
    if (!widget)
        return QStringLiteral("(none)");
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}
