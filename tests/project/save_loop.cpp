// Keeps changing and saving one project until it is killed; the crash test kills it at random.

#include "project/project_file.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    ProjectFile session(nullptr);
    if (!session.openDocument(QString::fromLocal8Bit(argv[1])))
        return 1;
    std::puts("open");
    std::fflush(stdout);
    for (int round = 1;; ++round) {
        // A body large enough that the file spans many pages.
        const QString body = QStringLiteral("v%1 ").arg(round).repeated(2000);
        session.database().content().updateSource(1, QStringLiteral("v%1").arg(round), body);
        if (!session.saveDocument())
            return 1;
    }
}
