#pragma once
// The open project as the main window drives it: the content session, telling the window
// whenever the modified flag changes so the caption follows.

#include "content/content_session.h"

#include <functional>

class AppSession : public ContentSession {
public:
    using ContentSession::ContentSession;

    void setProjectModified(bool value) override {
        ContentSession::setProjectModified(value);
        if (onModifiedChanged)
            onModifiedChanged(value);
    }

    std::function<void(bool)> onModifiedChanged;
};
