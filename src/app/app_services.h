#pragma once
// What the main window takes from outside: the dialog service, the maker of HTML views, the
// desktop's "open" operation and the keyboard state. The program passes the real ones; tests
// pass scripted ones. Nothing here is owned by the window.

#include "app/views/html_view.h"

#include <functional>

class DialogService;

struct AppServices {
    DialogService* dialogs = nullptr;
    HtmlViewFactory htmlViews;
    UrlOpener openUrl;
    std::function<bool()> isCtrlKeyDown;
};

// The desktop's own services.
AppServices desktopServices(DialogService& dialogs);

// Asks the desktop to open a file or a web address with its default handler.
class TFileLauncher {
public:
    static bool Open(const QString& FilePath);
};

// Whether a Ctrl key is held down now (the keyboard's state, not an event's).
bool isCtrlKeyDown();
