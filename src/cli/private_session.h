#pragma once
// A project opened for a command that only reads it: the file is copied to a private temporary
// folder and opened there with the whole content layer, so neither the user's file nor a working
// copy beside it is touched, whatever happens. Messages name the user's file, not the copy.

#include "cli/cli_support.h"
#include "content/content_session.h"

#include <memory>

class PrivateSession {
public:
    // False with a message on standard error when the file cannot be copied or opened.
    bool open(const QString& projectFile);
    ContentSession& session() { return *FSession; }

private:
    class CopyMessages : public MessageSink {
    public:
        void showMessage(const QString& text) override;
        QString copyPath;
        QString userPath;
    };

    PrivateProjectCopy FCopy;
    CopyMessages FMessages;
    std::unique_ptr<ContentSession> FSession;
};
