/*
 * Blanks out code first, then runs regular expressions over the remaining prose to collect links,
 * images and placeholders. Fenced blocks are cleared line by line, then inline spans are
 * overwritten with spaces; each block or span adds one to the code count.
 */
#include "check/topic_markup.h"

#include <QRegularExpression>

namespace {

bool isFence(const QString& line, QString& fence) {
    const QString trimmed = line.trimmed();
    // A trimmed line starting with three or more backticks or tildes opens a fence; e.g. "````js"
    // yields the fence "````".
    for (const QChar mark : {QLatin1Char('`'), QLatin1Char('~')}) {
        qsizetype run = 0;
        while (run < trimmed.size() && trimmed[run] == mark)
            ++run;
        if (run >= 3) {
            fence = QString(run, mark);
            return true;
        }
    }
    return false;
}

// The text with code blocks and spans blanked out; counts them in code.
QString withoutCode(const QString& text, int& code) {
    QStringList lines = text.split(QLatin1Char('\n'));
    QString openFence;
    for (QString& line : lines) {
        QString fence;
        if (openFence.isEmpty() && isFence(line, fence)) {
            openFence = fence;
            ++code;
            line.clear();
        } else if (!openFence.isEmpty()) {
            // The closing line must start with the opening run, so "```" does not close a "````"
            // fence; a fence never closed blanks the rest of the text.
            if (line.trimmed().startsWith(openFence))
                openFence.clear();
            line.clear();
        }
    }
    QString result = lines.join(QLatin1Char('\n'));
    for (qsizetype pos = 0; pos < result.size();) {
        if (result[pos] != QLatin1Char('`')) {
            ++pos;
            continue;
        }
        qsizetype run = pos;
        while (run < result.size() && result[run] == QLatin1Char('`'))
            ++run;
        const QString ticks = result.mid(pos, run - pos);
        qsizetype close = result.indexOf(ticks, run);
        // A closing run followed by another backtick is passed over, so spans of different lengths
        // do not pair up.
        while (close >= 0 && close + ticks.size() < result.size() &&
               result[close + ticks.size()] == QLatin1Char('`'))
            close = result.indexOf(ticks, close + ticks.size() + 1);
        // An unmatched run of backticks stays as text and adds nothing to the code count.
        if (close < 0) {
            pos = run;
            continue;
        }
        ++code;
        for (qsizetype i = pos; i < close + ticks.size(); ++i)
            if (result[i] != QLatin1Char('\n'))
                result[i] = QLatin1Char(' ');
        pos = close + ticks.size();
    }
    return result;
}

} // namespace

TopicMarkup scanTopicMarkup(const QString& text) {
    static const QRegularExpression link(QStringLiteral("(!?)\\[[^\\]]*\\]\\(([^)\\s]*)"));
    // Accepts "#doc12" and "<#doc12>" as targets; any other target is counted as a link but yields
    // no topic link.
    static const QRegularExpression topicLink(QStringLiteral("^<?#doc(\\d+)>?$"));
    static const QRegularExpression image(QStringLiteral("\\(\\{img-id:(.*?)\\}\\)"));
    // Hyphen and colon fall outside this class, so "{img-id:3}" is never taken for a placeholder.
    static const QRegularExpression placeholder(QStringLiteral("\\{([A-Za-z0-9_]+)\\}"));

    TopicMarkup markup;
    const QString prose = withoutCode(text, markup.code);
    for (auto it = link.globalMatch(prose); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (match.capturedView(1).isEmpty())
            ++markup.links;
        else
            ++markup.images;
        const QRegularExpressionMatch target = topicLink.match(match.capturedView(2));
        if (target.hasMatch())
            markup.topicLinks.push_back(target.captured(1).toInt());
    }
    for (auto it = image.globalMatch(prose); it.hasNext();)
        markup.imageReferences << it.next().captured(1);
    for (auto it = placeholder.globalMatch(prose); it.hasNext();)
        markup.placeholders << it.next().captured(1);
    return markup;
}
