/*
 * Splits a Markdown topic into translatable and fixed blocks plus the structure text between them,
 * and puts it back together. TopicSplitter first reads the text into lines, keeping each line's
 * break, and sets link definition lines aside. build then walks views of the remaining lines. It
 * classifies each view with type and recurses into list items and quotes after their markers are
 * stripped. Each block it finds is recorded as spans of line and column. assembleParts cuts the
 * source at those spans into alternating structure and block parts. assemble can then join them
 * again with the source texts or with translated ones.
 */
#include "exchange/topic_layout.h"

#include "markdown/html.h"

#include <QRegularExpression>

namespace {

// Kinds of line, decided the way the renderer's block builder decides them, so that the blocks
// found here are the blocks the page shows. Fence lines are taken as code even where the renderer
// would not, so that nothing that looks like code is handed out as text.
enum class LineType { Empty, Other, Heading, Underlined, Code, UList, OList, Quote, Rule, Html, Fence };

// The line's text without its break; the break is kept apart so reassembly gives back "\r\n" or
// "\n" exactly as read.
struct SourceLine {
    QString text;
    QString lineBreak; // "\n", "\r\n" or empty for the last line
};

// A line as a container sees it: the characters before start are markers of enclosing quotes and
// list items.
struct View {
    // Index into the splitter's lines.
    int line = 0;
    // Character offset past the container markers; for a quote inside a list item it lies past
    // both markers.
    qsizetype start = 0;
};

// Measures leading spaces and tabs from start in columns, a tab advancing to the next multiple of
// 4: " \tx" gives 4 columns over 2 characters. chars receives the character count, which differs
// from the columns once tabs occur.
int columnsOfLeading(const QString& text, qsizetype start, qsizetype* chars = nullptr) {
    int columns = 0;
    qsizetype i = start;
    for (; i < text.size(); ++i) {
        if (text.at(i) == u' ')
            ++columns;
        else if (text.at(i) == u'\t')
            columns += 4 - columns % 4;
        else
            break;
    }
    if (chars)
        *chars = i - start;
    return columns;
}

// Only spaces and tabs count as blank; an empty view is blank too.
bool isBlank(QStringView text) {
    for (const QChar c : text)
        if (c != u' ' && c != u'\t')
            return false;
    return true;
}

// Every character other than spaces is the marker, and there is at least one.
int markerCount(QStringView text, QChar marker) {
    // Returns 0 for empty text or when any other character appears: "- - -" with '-' gives 3,
    // "--x" gives 0.
    int count = 0;
    for (const QChar c : text) {
        if (c == marker)
            ++count;
        else if (c != u' ' && c != u'\t')
            return 0;
    }
    return count;
}

const QRegularExpression& definitionPattern() {
    // Up to three spaces, a bracketed id, a colon and at least one non-space after it; capture 1
    // is the id.
    static const QRegularExpression pattern(QStringLiteral(R"(^ {0,3}\[([^\]]+)\]:[ \t]*\S)"));
    return pattern;
}

} // namespace

class TopicSplitter {
public:
    explicit TopicSplitter(const QString& markdown) { readLines(markdown); }

    TopicLayout run() {
        std::vector<View> views;
        // Definition lines get no view, so they never become blocks and stay in the structure text
        // untouched.
        for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
            const auto match = definitionPattern().match(lines[static_cast<size_t>(i)].text);
            if (match.hasMatch())
                layout.FLinkIds << match.captured(1).toLower();
            else
                views.push_back({i, 0});
        }
        // The top level classifies plain text as Paragraph; list items and quotes recurse with
        // their own kinds.
        build(views, BlockKind::Paragraph);
        assembleParts();
        return std::move(layout);
    }

private:
    // One line's text from start up to end, in characters of that line.
    struct Span {
        int line;
        qsizetype start;
        qsizetype end;
    };
    struct Found {
        BlockKind kind;
        std::vector<Span> spans; // translatable: the text of each line; otherwise whole lines
    };

    // Splits on '\n' and moves a '\r' before it into the line break. A text ending in "\n" gives a
    // final empty line, and "" gives one empty line, so lines is never empty; assembleParts relies
    // on that.
    void readLines(const QString& markdown) {
        qsizetype from = 0;
        while (true) {
            const qsizetype feed = markdown.indexOf(u'\n', from);
            if (feed < 0) {
                lines.push_back({markdown.mid(from), {}});
                break;
            }
            const bool crlf = feed > from && markdown.at(feed - 1) == u'\r';
            lines.push_back({markdown.mid(from, feed - from - (crlf ? 1 : 0)),
                             crlf ? QStringLiteral("\r\n") : QStringLiteral("\n")});
            from = feed + 1;
        }
    }

    const QString& textOf(const View& view) const { return lines[static_cast<size_t>(view.line)].text; }
    QStringView rest(const View& view) const { return QStringView(textOf(view)).mid(view.start); }
    bool empty(const std::vector<View>& views, size_t i) const { return isBlank(rest(views[i])); }
    int leading(const View& view) const { return columnsOfLeading(textOf(view), view.start); }

    // Order matters. A blank view is Empty, more than 3 columns of indent is Code before any
    // marker is looked at, and a rule is tested before a list, so "- - -" is a rule.
    LineType type(const std::vector<View>& views, size_t i) const {
        const View& view = views[i];
        const QStringView text = rest(view);
        if (isBlank(text))
            return LineType::Empty;
        qsizetype skip = 0;
        if (columnsOfLeading(textOf(view), view.start, &skip) > 3)
            return LineType::Code;
        const QStringView body = text.mid(skip);
        // body is not empty here, because the text is not blank and skip covers only spaces and
        // tabs.
        const QChar c = body.at(0);
        if (c == u'#')
            return LineType::Heading;
        if (c == u'>')
            return LineType::Quote;
        if (body.startsWith(u"```") || body.startsWith(u"~~~"))
            return LineType::Fence;
        if ((c == u'*' || c == u'-' || c == u'_') && markerCount(body, c) >= 3)
            return LineType::Rule;
        if ((c == u'*' || c == u'+' || c == u'-') && body.size() > 1 && body.at(1) == u' ')
            return LineType::UList;
        if (c.isDigit()) {
            qsizetype d = 0;
            while (d < body.size() && body.at(d).isDigit())
                ++d;
            // Digits, a dot and a space: "12. x" is OList, "12.x" falls through.
            if (d + 1 < body.size() && body.at(d) == u'.' && body.at(d + 1) == u' ')
                return LineType::OList;
        }
        // A '<' only starts an HTML block when htmlEnd finds where it ends; otherwise the line is
        // treated as text.
        if (c == u'<' && htmlEnd(views, i) >= 0)
            return LineType::Html;
        if (i + 1 < views.size() && !empty(views, i + 1)) {
            const QStringView next = rest(views[i + 1]);
            // The next view being all '=' or all '-' makes this view a heading: "Title" over "==="
            // gives Underlined.
            if ((next.at(0) == u'=' || next.at(0) == u'-') && markerCount(next, next.at(0)) > 0)
                return LineType::Underlined;
        }
        return LineType::Other;
    }

    // The index of the last view of the HTML block starting at view i, or -1 when none starts
    // there: a comment up to its end, or a block element up to the tag that closes it.
    qsizetype htmlEnd(const std::vector<View>& views, size_t i) const {
        static const QRegularExpression tag(QStringLiteral(R"(<(/?)([A-Za-z][A-Za-z0-9]*)[^>]*?(/?)>)"));
        const QString first = rest(views[i]).toString();
        const qsizetype lt = first.indexOf(u'<');
        // A comment ends on the first view holding "-->". On the first view the search starts
        // after the opening "<!--".
        if (first.mid(lt, 4) == QLatin1String("<!--")) {
            for (size_t j = i; j < views.size(); ++j)
                if (rest(views[j]).mid(j == i ? lt + 4 : 0).contains(u"-->"))
                    return static_cast<qsizetype>(j);
            return -1;
        }
        const auto opening = tag.match(first, lt);
        // Only an opening tag right at the '<' starts a block; "</div>" does not.
        if (!opening.hasMatch() || opening.capturedStart() != lt || !opening.captured(1).isEmpty())
            return -1;
        const QString name = opening.captured(2).toLower();
        if (!markdown::THTML::isHtmlBlockElement(name))
            return -1;
        // hr and self-closing tags make a one-line block.
        if (name == QLatin1String("hr") || !opening.captured(3).isEmpty())
            return static_cast<qsizetype>(i);
        // A stack of open block elements; inline tags, hr and self-closing tags are skipped.
        // "<div><p>x</p></div>" on one line pushes p, pops p, pops div and ends at view i. A
        // closing tag that does not match the top gives -1.
        std::vector<QString> open{name};
        for (size_t j = i; j < views.size(); ++j) {
            // On the first view the search resumes after the opening tag so it is not pushed
            // twice.
            auto it = tag.globalMatch(rest(views[j]).toString(), j == i ? opening.capturedEnd() : 0);
            while (it.hasNext()) {
                const auto match = it.next();
                const QString inner = match.captured(2).toLower();
                if (!markdown::THTML::isHtmlBlockElement(inner) || inner == QLatin1String("hr") ||
                    !match.captured(3).isEmpty())
                    continue;
                if (match.captured(1).isEmpty()) {
                    open.push_back(inner);
                    continue;
                }
                if (open.back() != inner)
                    return -1;
                open.pop_back();
                if (open.empty())
                    return static_cast<qsizetype>(j);
            }
        }
        return -1;
    }

    // Which lines end a running paragraph. List markers only do so inside a list item, so at top
    // level a "- x" right after text continues the paragraph. Indented and fence lines never
    // interrupt.
    static bool interrupts(LineType type, bool listMode) {
        switch (type) {
        case LineType::Heading:
        case LineType::Underlined:
        case LineType::Quote:
        case LineType::Rule:
        case LineType::Html:
            return true;
        case LineType::UList:
        case LineType::OList:
            return listMode;
        default:
            return false;
        }
    }

    // Each span starts after the view's leading spaces. Only the last line loses trailing spaces
    // and tabs, so inner lines keep theirs, such as two spaces that break a line.
    void addText(BlockKind kind, const std::vector<View>& views, size_t from, size_t to) {
        Found found{kind, {}};
        for (size_t i = from; i < to; ++i) {
            const View& view = views[i];
            const QString& text = textOf(view);
            qsizetype skip = 0;
            columnsOfLeading(text, view.start, &skip);
            qsizetype end = text.size();
            if (i + 1 == to)
                while (end > view.start + skip && (text.at(end - 1) == u' ' || text.at(end - 1) == u'\t'))
                    --end;
            found.spans.push_back({view.line, view.start + skip, end});
        }
        this->found.push_back(std::move(found));
    }

    // Spans cover whole source lines from column 0, container markers included, so a code block
    // inside a quote keeps its '>' in the block text.
    void addWhole(BlockKind kind, const std::vector<View>& views, size_t from, size_t to) {
        Found found{kind, {}};
        for (size_t i = from; i < to; ++i)
            found.spans.push_back({views[i].line, 0, textOf(views[i]).size()});
        this->found.push_back(std::move(found));
    }

    void addHeading(const View& view) {
        const QString& text = textOf(view);
        qsizetype start = view.start;
        // columnsOfLeading writes the number of skipped characters into start, which is then
        // turned back into a position by adding view.start.
        columnsOfLeading(text, start, &start);
        start += view.start;
        while (start < text.size() && text.at(start) == u'#')
            ++start;
        while (start < text.size() && (text.at(start) == u' ' || text.at(start) == u'\t'))
            ++start;
        qsizetype end = text.size();
        while (end > start && (text.at(end - 1) == u' ' || text.at(end - 1) == u'\t'))
            --end;
        qsizetype hashes = end;
        while (hashes > start && text.at(hashes - 1) == u'#')
            --hashes;
        // A closing run of '#' is dropped with the spaces before it: "## Setup ##  " gives
        // "Setup". A heading left empty, such as "#", gives no block and stays structure.
        if (hashes < end) {
            end = hashes;
            while (end > start && (text.at(end - 1) == u' ' || text.at(end - 1) == u'\t'))
                --end;
        }
        if (end > start)
            found.push_back({BlockKind::Heading, {{view.line, start, end}}});
    }

    // Views of a list item's or quote's lines with their markers taken off.
    std::vector<View> stripList(const std::vector<View>& views, size_t from, size_t to) const {
        std::vector<View> inner;
        for (size_t i = from; i < to; ++i) {
            View view = views[i];
            const QString& text = textOf(view);
            if (!empty(views, i)) {
                qsizetype skip = 0;
                const int columns = columnsOfLeading(text, view.start, &skip);
                if (i == from) {
                    const qsizetype marker = view.start + skip;
                    // The first line's marker is dropped with one character after it: "12. x"
                    // starts at the dot plus 2, "- x" at the marker plus 2.
                    if (text.at(marker).isDigit())
                        view.start = text.indexOf(u'.', marker) + 2;
                    else
                        view.start = marker + 2;
                } else {
                    // Later lines lose at most 4 columns of indent. With 6 spaces, 4 are taken and
                    // 2 remain, so deeper text can still read as code.
                    view.start += columns <= 4 ? skip : charsForColumns(text, view.start, 4);
                }
            }
            inner.push_back(view);
        }
        return inner;
    }

    // Counts the characters that cover wanted columns; a tab may overshoot, and the count stops at
    // the end of the text.
    static qsizetype charsForColumns(const QString& text, qsizetype start, int wanted) {
        int columns = 0;
        qsizetype i = start;
        while (i < text.size() && columns < wanted) {
            columns += text.at(i) == u'\t' ? 4 - columns % 4 : 1;
            ++i;
        }
        return i - start;
    }

    std::vector<View> stripQuote(const std::vector<View>& views, size_t from, size_t to) const {
        std::vector<View> inner;
        for (size_t i = from; i < to; ++i) {
            View view = views[i];
            const QString& text = textOf(view);
            qsizetype skip = 0;
            columnsOfLeading(text, view.start, &skip);
            const qsizetype marker = view.start + skip;
            // The '>' and one following space are taken off; blank views and lines without '>'
            // keep their view unchanged.
            if (!empty(views, i) && text.at(marker) == u'>')
                view.start = marker + 1 + (marker + 1 < text.size() && text.at(marker + 1) == u' ' ? 1 : 0);
            inner.push_back(view);
        }
        return inner;
    }

    // The end of a list or quote: the first line at column 0 of another kind after an empty line.
    size_t containerEnd(const std::vector<View>& views, size_t i, LineType kind) const {
        size_t j = i + 1;
        for (; j < views.size(); ++j)
            if (!empty(views, j) && empty(views, j - 1) && leading(views[j]) == 0 && type(views, j) != kind)
                break;
        return j;
    }

    void build(const std::vector<View>& views, BlockKind textKind) {
        const bool listMode = textKind == BlockKind::ListItem;
        size_t i = 0;
        while (i < views.size()) {
            const LineType lineType = type(views, i);
            switch (lineType) {
            // Empty and rule lines make no block; they remain in the structure text.
            case LineType::Empty:
            case LineType::Rule:
                ++i;
                break;
            case LineType::Other: {
                // A paragraph runs until a blank view or a line that interrupts it.
                size_t j = i + 1;
                while (j < views.size() && !empty(views, j) && !interrupts(type(views, j), listMode))
                    ++j;
                addText(textKind, views, i, j);
                i = j;
                break;
            }
            case LineType::Heading:
                addHeading(views[i]);
                ++i;
                break;
            case LineType::Underlined:
                addText(BlockKind::Heading, views, i, i + 1);
                // The underline line is skipped here, so it stays in the structure.
                i += 2;
                break;
            case LineType::Code: {
                size_t j = i;
                size_t last = i;
                // Takes blank and indented views but ends at the last indented one, so trailing
                // blank lines fall back to the structure.
                for (; j < views.size() && (empty(views, j) || leading(views[j]) > 3); ++j)
                    if (!empty(views, j))
                        last = j;
                addWhole(BlockKind::Code, views, i, last + 1);
                i = last + 1;
                break;
            }
            case LineType::Fence: {
                size_t j = i + 1;
                while (j < views.size() && type(views, j) != LineType::Fence)
                    ++j;
                // The closing fence belongs to the block; an unclosed fence runs to the last view.
                j = std::min(j + 1, views.size());
                addWhole(BlockKind::Code, views, i, j);
                i = j;
                break;
            }
            case LineType::Html: {
                // type returned Html only when htmlEnd found an end, so the value is not -1 here.
                const auto end = static_cast<size_t>(htmlEnd(views, i)) + 1;
                addWhole(BlockKind::Html, views, i, end);
                i = end;
                break;
            }
            case LineType::UList:
            case LineType::OList: {
                // Each item runs from one list marker line to the next marker line of either kind.
                // A nested marker indented up to 3 columns also starts a new item; one indented
                // deeper is not a marker.
                const size_t end = containerEnd(views, i, lineType);
                size_t item = i;
                // The pass with j equal to end flushes the last item.
                for (size_t j = i + 1; j <= end; ++j) {
                    if (j < end) {
                        const LineType inner = type(views, j);
                        if (inner != LineType::UList && inner != LineType::OList)
                            continue;
                    }
                    build(stripList(views, item, j), BlockKind::ListItem);
                    item = j;
                }
                i = end;
                break;
            }
            case LineType::Quote: {
                const size_t end = containerEnd(views, i, LineType::Quote);
                // Text inside the quote is built as QuoteParagraph; nested lists and code keep
                // their own kinds.
                build(stripQuote(views, i, end), BlockKind::QuoteParagraph);
                i = end;
                break;
            }
            }
        }
    }

    // Turns the blocks found (in line order, as the walk finds them) into the layout's blocks and the
    // structure between.
    void assembleParts() {
        QString structure;
        int line = 0;
        qsizetype column = 0;
        // line and column mark how far the source is copied; copyUpTo appends source text and line
        // breaks from there up to the given position.
        auto copyUpTo = [&](int toLine, qsizetype toColumn) {
            while (line < toLine) {
                const SourceLine& source = lines[static_cast<size_t>(line)];
                structure += source.text.mid(column) + source.lineBreak;
                ++line;
                column = 0;
            }
            structure += lines[static_cast<size_t>(line)].text.mid(column, toColumn - column);
            column = toColumn;
        };
        for (const Found& block : found) {
            copyUpTo(block.spans.front().line, block.spans.front().start);
            // Each block is preceded by a structure part, possibly empty, so parts alternate and
            // end with one more structure part.
            layout.FParts.push_back({structure, -1});
            structure.clear();
            layout.FParts.push_back({{}, static_cast<int>(layout.FBlocks.size())});
            TopicBlock result;
            result.kind = block.kind;
            for (size_t k = 0; k < block.spans.size(); ++k) {
                const Span& span = block.spans[k];
                const SourceLine& source = lines[static_cast<size_t>(span.line)];
                if (k > 0) {
                    const QString& lineBreak = lines[static_cast<size_t>(block.spans[k - 1].line)].lineBreak;
                    // lineBreaks[k - 1] is the break that followed source line k - 1, kept for
                    // assemble.
                    result.lineBreaks << lineBreak;
                    // A translator's text has plain line feeds; untranslated blocks stay as written.
                    result.text += result.translatable() ? QStringLiteral("\n") : lineBreak;
                }
                // The prefix is everything before the span on its line: indentation plus quote and
                // list markers.
                result.prefixes << source.text.left(span.start);
                result.text += source.text.mid(span.start, span.end - span.start);
            }
            // The continuation keeps the first prefix's '>' and tabs and blanks the rest: "> - "
            // gives ">   ", so an added line stays inside the quote and the list item.
            result.continuation = result.prefixes.front();
            for (QChar& c : result.continuation)
                if (c != u'>' && c != u'\t')
                    c = u' ';
            layout.FBlocks.push_back(std::move(result));
            // Copying resumes right after the block's last span.
            line = block.spans.back().line;
            column = block.spans.back().end;
        }
        // Flushes the rest of the source after the last block.
        copyUpTo(static_cast<int>(lines.size()) - 1, lines.back().text.size());
        layout.FParts.push_back({structure, -1});
    }

    std::vector<SourceLine> lines;
    std::vector<Found> found;
    TopicLayout layout;
};

TopicLayout TopicLayout::split(const QString& markdown) {
    return TopicSplitter(markdown).run();
}

// For an example, a quote "> a\n> b" has prefixes "> " and "> ". A translation "x\ny\nz" gives ">
// x\n> y\n> z", the third line using the continuation and the first break.
QString TopicLayout::assemble(const QStringList& texts) const {
    QString out;
    for (const Part& part : FParts) {
        if (part.block < 0) {
            out += part.structure;
            continue;
        }
        const TopicBlock& block = FBlocks[static_cast<size_t>(part.block)];
        // When texts has no entry for this block, its source text is used.
        const QString text = part.block < texts.size() ? texts[part.block] : block.text;
        if (!block.translatable()) {
            out += block.text;
        } else if (block.kind == BlockKind::Heading) {
            out += QString(text).replace(u'\n', u' ');
        } else {
            const QStringList textLines = text.split(u'\n');
            for (qsizetype k = 0; k < textLines.size(); ++k) {
                if (k > 0) {
                    // A block of one source line has no breaks, so added lines fall back to "\n".
                    out += k - 1 < block.lineBreaks.size() ? block.lineBreaks[k - 1]
                                                           : block.lineBreaks.value(0, QStringLiteral("\n"));
                    out += k < block.prefixes.size() ? block.prefixes[k] : block.continuation;
                }
                out += textLines[k];
            }
        }
    }
    return out;
}

// Compares only block count and kinds, not texts.
bool TopicLayout::sameShape(const TopicLayout& other) const {
    if (FBlocks.size() != other.FBlocks.size())
        return false;
    for (size_t i = 0; i < FBlocks.size(); ++i)
        if (FBlocks[i].kind != other.FBlocks[i].kind)
            return false;
    return true;
}
