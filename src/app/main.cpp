// lexiweave: the desktop program.

#include "app/app_resources.h"
#include "app/app_services.h"
#include "app/dialog_service.h"
#include "app/form_main.h"
#include "settings/product_identity.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(productName());
    // The platform adds the display name to every caption that does not end with it already; the
    // main window's caption ends with name and version, so that is the display name too.
    QApplication::setApplicationDisplayName(productCaption());
    QApplication::setApplicationVersion(productVersion());
    QApplication::setDesktopFileName(QStringLiteral("lexiweave"));
    QApplication::setWindowIcon(applicationIcon());
    QtDialogService dialogs;
    TFormMain window(desktopServices(dialogs));
    window.show();
    // The desktop passes the file chosen there; Qt has taken its own options out already.
    if (const QStringList arguments = QApplication::arguments(); arguments.size() > 1)
        window.openStartFile(arguments.at(1));
    return app.exec();
}
