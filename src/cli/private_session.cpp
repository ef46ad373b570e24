/*
 * Opens a project through a private copy and rewrites the copy's path in every message to the path
 * the user gave.
 */
#include "cli/private_session.h"

void PrivateSession::CopyMessages::showMessage(const QString& text) {
    printError(QString(text).replace(copyPath, userPath));
}

bool PrivateSession::open(const QString& projectFile) {
    if (!FCopy.make(projectFile))
        return false;
    FMessages.copyPath = FCopy.path();
    FMessages.userPath = projectFile;
    FSession = std::make_unique<ContentSession>(&FMessages);
    return FSession->openDocument(FCopy.path());
}
