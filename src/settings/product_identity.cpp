/*
 * Supplies the product's name, its version, both joined by a space, the configured home page, and
 * a tutorial address built from it.
 */
#include "settings/product_identity.h"

QString productName() {
    return QStringLiteral("Lexiweave");
}

QString productVersion() {
    return QStringLiteral("1.0");
}

QString productCaption() {
    return productName() + QLatin1Char(' ') + productVersion();
}

QString productHomePage() {
    return QStringLiteral(LEXIWEAVE_HOME_PAGE);
}

QString productVideoTutorial() {
    return productHomePage() + QStringLiteral("tutorial");
}
