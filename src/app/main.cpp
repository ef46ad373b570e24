// lexiweave: the desktop program.

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Lexiweave 1.0"));
    window.resize(900, 600);
    window.show();
    return app.exec();
}
