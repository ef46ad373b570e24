// lexiweave-cli render: converts Markdown, read as UTF-8 from a file or standard input, into the HTML
// fragment of the Markdown processor and writes exactly that to standard output as UTF-8. "--extended"
// recognises fences only; "--profile extended" is the whole extended profile a project can choose.
#include "cli/cli_support.h"
#include "cli/commands.h"
#include "export/topic_render.h"

#include <QFile>
#include <cstdio>

int runRenderCommand(const QStringList& args) {
    QString error;
    const auto line = CommandLine::parse(args, {QStringLiteral("profile")},
                                         {QStringLiteral("unsafe"), QStringLiteral("extended")}, error);
    if (!line) {
        printError(error);
        return exitUsage;
    }
    const QString profile = line->value(QStringLiteral("profile"));
    if (line->positional().size() > 1 ||
        (line->has(QStringLiteral("profile")) && profile != u"classic" && profile != u"extended")) {
        printError(QStringLiteral(
            "usage: lexiweave-cli render [--unsafe] [--extended] [--profile classic|extended] [FILE]"));
        return exitUsage;
    }

    QFile input;
    if (line->positional().isEmpty()) {
        if (!input.open(stdin, QIODevice::ReadOnly)) {
            printError(QStringLiteral("Can not read standard input"));
            return exitFailure;
        }
    } else {
        input.setFileName(openablePath(line->positional().first()));
        if (!input.open(QIODevice::ReadOnly)) {
            printError(QStringLiteral("Can not open file: ") + line->positional().first() +
                       QStringLiteral(" (") + input.errorString() + QLatin1Char(')'));
            return exitFailure;
        }
    }
    QByteArray bytes = input.readAll();
    if (input.error() != QFileDevice::NoError) {
        printError(QStringLiteral("Can not read file: ") + line->positional().first() + QStringLiteral(": ") +
                   input.errorString());
        return exitFailure;
    }

    // Invalid UTF-8 becomes U+FFFD and a byte-order mark is dropped by the decoder.
    TopicProfile markup;
    markup.extended = profile == u"extended";
    markup.fencesOnly = line->has(QStringLiteral("extended"));
    markup.unsafe = line->has(QStringLiteral("unsafe"));
    // Each form of the text is let go as soon as the next one is made: a large text is never held as
    // bytes, text, HTML and HTML bytes at once.
    QString text = QString::fromUtf8(bytes);
    bytes = QByteArray();
    QString rendered = renderTopicMarkdown(text, markup);
    text = QString();
    const QByteArray html = rendered.toUtf8();
    rendered = QString();
    if (std::fwrite(html.constData(), 1, std::size_t(html.size()), stdout) != std::size_t(html.size()) ||
        std::fflush(stdout) != 0) {
        printError(QStringLiteral("Can not write to standard output"));
        return exitFailure;
    }
    return 0;
}
