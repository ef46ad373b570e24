#pragma once
// The error a failing database call throws: SQLite's message with its primary and extended codes.

#include <QString>
#include <stdexcept>

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const QString& message, int code, int extendedCode)
        : std::runtime_error(message.toStdString()), FMessage(message), FCode(code),
          FExtendedCode(extendedCode) {}

    const QString& message() const { return FMessage; }
    int code() const { return FCode; }
    int extendedCode() const { return FExtendedCode; }

private:
    QString FMessage;
    int FCode;
    int FExtendedCode;
};
