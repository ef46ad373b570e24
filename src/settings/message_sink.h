#pragma once
// Where core code sends a message meant for the user: the desktop program shows a message box,
// the command-line tool writes to standard error, tests record it.

#include <QString>

class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void showMessage(const QString& text) = 0;
};
