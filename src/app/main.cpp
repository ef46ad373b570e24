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
    QApplication::setApplicationDisplayName(productName());
    QApplication::setApplicationVersion(productVersion());
    QApplication::setDesktopFileName(QStringLiteral("lexiweave"));
    QApplication::setWindowIcon(applicationIcon());
    QtDialogService dialogs;
    TFormMain window(desktopServices(dialogs));
    window.show();
    return app.exec();
}
