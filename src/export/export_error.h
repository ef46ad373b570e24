#pragma once
// The error that ends an export run: a file that could not be written, copied or deleted.

#include <QString>
#include <stdexcept>

class ExportError : public std::runtime_error {
public:
    explicit ExportError(const QString& message)
        : std::runtime_error(message.toStdString()), FMessage(message) {}
    const QString& message() const { return FMessage; }

private:
    QString FMessage;
};
