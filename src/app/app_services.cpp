/*
 * Wires the desktop implementations into AppServices: URLs open through QDesktopServices, and the
 * Ctrl state is read from the keyboard.
 */
#include "app/app_services.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QUrl>

bool TFileLauncher::Open(const QString& FilePath) {
    // An existing path becomes a file URL; any other text is parsed as a URL.
    const QUrl url = QFileInfo::exists(FilePath) ? QUrl::fromLocalFile(FilePath) : QUrl(FilePath);
    return QDesktopServices::openUrl(url);
}

bool isCtrlKeyDown() {
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
}

AppServices desktopServices(DialogService& dialogs) {
    AppServices services;
    // Only the address is kept, so dialogs must outlive the returned services.
    services.dialogs = &dialogs;
    services.openUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    services.htmlViews = makeWebEngineHtmlView;
    services.isCtrlKeyDown = isCtrlKeyDown;
    return services;
}
