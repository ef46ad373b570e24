#include "project/document_properties.h"

#include "settings/text_utils.h"

QString documentPropertiesError(const QString& title, const QString& description, bool languageChosen,
                                const QString& filename) {
    QString message;
    if (trimLowChars(title).isEmpty())
        message = QStringLiteral("Empty title.");
    if (trimLowChars(description).isEmpty())
        message = QStringLiteral(" Empty description.");
    if (!languageChosen)
        message = QStringLiteral(" No default language.");
    if (trimLowChars(filename).isEmpty())
        message = QStringLiteral(" Empty filename.");
    return message;
}
