#include "exchange/xliff_format.h"

#include <QXmlStreamReader>

namespace {

const QString xliffNamespace = QStringLiteral("urn:oasis:names:tc:xliff:document:1.2");
// The namespace of the lw: prefix, which carries each unit's digest.
const QString ownNamespace = QStringLiteral("urn:x-lexiweave:exchange:1");

// Text for XML content and attribute values. A carriage return is written as a reference so that
// no reader turns it into a line feed; other control characters XML cannot carry become U+FFFD.
QString xmlText(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&':
            out += QLatin1String("&amp;");
            break;
        case u'<':
            out += QLatin1String("&lt;");
            break;
        case u'>':
            out += QLatin1String("&gt;");
            break;
        case u'"':
            out += QLatin1String("&quot;");
            break;
        case u'\r':
            out += QLatin1String("&#13;");
            break;
        default:
            // A carriage return was already written as a reference above, so only the line feed
            // and the tab pass through among the characters below 0x20. Any other one, such as
            // U+0007, becomes U+FFFD, and reading the file back yields U+FFFD in its place.
            out += c.unicode() < 0x20 && c != u'\n' && c != u'\t' ? QChar(0xFFFD) : c;
        }
    }
    return out;
}

QString pairType(CodeKind kind) {
    switch (kind) {
    case CodeKind::Emphasis:
        return QStringLiteral("italic");
    case CodeKind::Strong:
        return QStringLiteral("bold");
    case CodeKind::Link:
        return QStringLiteral("link");
    default:
        // Every paired kind not named above, including image, gets x-image.
        return QStringLiteral("x-image");
    }
}

QString singleType(CodeKind kind) {
    switch (kind) {
    case CodeKind::CodeSpan:
        return QStringLiteral("x-code");
    case CodeKind::Variable:
        return QStringLiteral("x-variable");
    case CodeKind::HtmlTag:
        return QStringLiteral("x-html");
    case CodeKind::Reference:
        return QStringLiteral("x-reference");
    default:
        return QStringLiteral("link");
    }
}

// Each piece names its code by id, and the id is looked up in the given codes. Targets are written
// with the source's codes too, so ctype and the <ph> content always come from the source. A code
// piece whose id the codes do not know is dropped without output, while text pieces are always
// written.
QString inlineXml(const Pieces& pieces, const CodedText& codes) {
    QString out;
    for (const Piece& piece : pieces) {
        const InlineCode* code = codes.findCode(piece.code);
        if (piece.kind == PieceKind::Text) {
            out += xmlText(piece.text);
        } else if (!code) {
            continue;
        } else if (piece.kind == PieceKind::Open) {
            out += QStringLiteral("<g id=\"%1\" ctype=\"%2\">").arg(code->id).arg(pairType(code->kind));
        } else if (piece.kind == PieceKind::Close) {
            out += QLatin1String("</g>");
        } else if (code->kind == CodeKind::HardBreak) {
            out += QStringLiteral("<x id=\"%1\" ctype=\"lb\"/>").arg(code->id);
        } else {
            out += QStringLiteral("<ph id=\"%1\" ctype=\"%2\">%3</ph>")
                       .arg(code->id)
                       .arg(singleType(code->kind), xmlText(code->open));
        }
    }
    return out;
}

// "12.3" gives "12". An id with no dot gives indexOf -1, and left(-1) returns the whole id.
QString itemOf(const QString& unitId) {
    return unitId.left(unitId.indexOf(u'.'));
}

// Reads the inline content of the element the reader is in, up to its end tag.
class TargetReader {
public:
    explicit TargetReader(QXmlStreamReader& xml) : xml(xml) {}

    // Only the first problem is kept: every place that sets error checks first that it is still
    // empty.
    Pieces read(QString& error) {
        Pieces pieces;
        readInto(pieces, error);
        return pieces;
    }

private:
    int codeId(QString& error) {
        bool ok = false;
        const int id = xml.attributes().value(QLatin1String("id")).toInt(&ok);
        if (!ok && error.isEmpty())
            error = QStringLiteral("<%1> without a numeric id").arg(xml.name().toString());
        // When the id is missing or not a number, the result is 0 and error tells why.
        return id;
    }

    // Recursive. Each call returns at the first end tag it meets, so a nested call consumes the
    // end tag of its own <g> or <mrk>. Text that follows an unwrapped <mrk> therefore joins the
    // text piece before it, because the merge below sees one flat list.
    void readInto(Pieces& pieces, QString& error) {
        while (!xml.atEnd()) {
            const auto token = xml.readNext();
            if (token == QXmlStreamReader::EndElement)
                return;
            if (token == QXmlStreamReader::Characters) {
                if (!pieces.empty() && pieces.back().kind == PieceKind::Text)
                    pieces.back().text += xml.text().toString();
                else
                    pieces.push_back({PieceKind::Text, xml.text().toString(), 0});
                continue;
            }
            if (token != QXmlStreamReader::StartElement)
                continue;
            const QStringView name = xml.name();
            if (name == u"g") {
                const int id = codeId(error);
                // The Open and its Close get the same id on either side of the recursive call, so
                // <g> pairs are always balanced.
                pieces.push_back({PieceKind::Open, {}, id});
                readInto(pieces, error);
                pieces.push_back({PieceKind::Close, {}, id});
            } else if (name == u"mrk") {
                // Only the <mrk> wrapper is dropped; its content is read as if it stood in its
                // place.
                readInto(pieces, error);
            } else if (name == u"x" || name == u"ph") {
                pieces.push_back({PieceKind::Single, {}, codeId(error)});
                // Only the id is read, and any content of a <ph> is skipped.
                xml.skipCurrentElement();
            } else if (name == u"bx" || name == u"ex") {
                const QStringView rid = xml.attributes().value(QLatin1String("rid"));
                bool ok = false;
                // rid wins over id when it is present, so <bx rid="3"/> and <ex rid="3"/> become
                // Open 3 and Close 3. Whether each Open has a matching Close is not checked here.
                const int id = (rid.isEmpty() ? xml.attributes().value(QLatin1String("id")) : rid).toInt(&ok);
                if (!ok && error.isEmpty())
                    error = QStringLiteral("<%1> without a numeric id").arg(name.toString());
                pieces.push_back({name == u"bx" ? PieceKind::Open : PieceKind::Close, {}, id});
                xml.skipCurrentElement();
            } else {
                if (error.isEmpty())
                    error = QStringLiteral("unexpected element <%1> in the target").arg(name.toString());
                // The unknown element and everything inside it are skipped, so its text never
                // reaches the target.
                xml.skipCurrentElement();
            }
        }
    }

    QXmlStreamReader& xml;
};

// Called with the reader at a <trans-unit> start tag, it reads that element's children up to its
// end tag. A unit marked translate="no" has all its children skipped and is not added to the file.
void readUnit(QXmlStreamReader& xml, ReceivedFile& file) {
    ReceivedUnit unit;
    unit.id = xml.attributes().value(QLatin1String("id")).toString();
    unit.digest = xml.attributes().value(ownNamespace, QLatin1String("digest")).toString();
    const bool translatable = xml.attributes().value(QLatin1String("translate")) != u"no";
    while (xml.readNextStartElement()) {
        if (xml.name() != u"target" || !translatable) {
            xml.skipCurrentElement();
            continue;
        }
        const QStringView state = xml.attributes().value(QLatin1String("state"));
        const bool pending = state == u"new" || state == u"needs-translation";
        Pieces pieces = TargetReader(xml).read(unit.error);
        // A target in state new or needs-translation, or one that is blank, leaves unit.target
        // empty. Its read errors still stay in unit.error. When a unit has several targets, the
        // last one that qualifies wins.
        if (!pending && !piecesText(pieces).trimmed().isEmpty())
            unit.target = std::move(pieces);
    }
    if (translatable)
        file.units.push_back(std::move(unit));
}

} // namespace

QByteArray writeXliff(const ExchangeHeader& header, const std::vector<ExchangeUnit>& units) {
    QString out;
    out += QLatin1String("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    out += QStringLiteral("<xliff version=\"1.2\" xmlns=\"%1\" xmlns:lw=\"%2\">\n")
               .arg(xliffNamespace, ownNamespace);
    out += QStringLiteral("  <file original=\"%1\" source-language=\"%2\" target-language=\"%3\" "
                          "datatype=\"x-lexiweave-markdown\">\n    <body>\n")
               .arg(xmlText(header.project), xmlText(header.sourceLanguage), xmlText(header.targetLanguage));
    QString group;
    for (const ExchangeUnit& unit : units) {
        const QString item = itemOf(unit.id);
        if (item != group) {
            if (!group.isEmpty())
                out += QLatin1String("      </group>\n");
            group = item;
            out += QStringLiteral("      <group id=\"item-%1\">\n").arg(xmlText(item));
        }
        out += QStringLiteral(
                   "        <trans-unit id=\"%1\" restype=\"x-%2\" lw:digest=\"%3\" xml:space=\"preserve\"")
                   .arg(xmlText(unit.id), unitKindName(unit.kind), unit.digest);
        if (!unit.translatable())
            out += QLatin1String(" translate=\"no\"");
        out += QStringLiteral(">\n          <source>%1</source>\n")
                   .arg(inlineXml(unit.source.pieces, unit.source));
        // Only a unit that has a target gets a <target> element, and it is always marked
        // translated, so readUnit accepts it when the file comes back.
        if (unit.target)
            out += QStringLiteral("          <target state=\"translated\">%1</target>\n")
                       .arg(inlineXml(*unit.target, unit.source));
        out +=
            QStringLiteral("          <note>%1</note>\n        </trans-unit>\n").arg(xmlText(unit.context));
    }
    // Closes the last open group. With no units at all, no group was ever opened.
    if (!group.isEmpty())
        out += QLatin1String("      </group>\n");
    out += QLatin1String("    </body>\n  </file>\n</xliff>\n");
    return out.toUtf8();
}

ReceivedFile readXliff(const QByteArray& content) {
    ReceivedFile file;
    QXmlStreamReader xml(content);
    bool seenFile = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"file" && !seenFile) {
            seenFile = true;
            file.header.project = xml.attributes().value(QLatin1String("original")).toString();
            file.header.sourceLanguage = xml.attributes().value(QLatin1String("source-language")).toString();
            file.header.targetLanguage = xml.attributes().value(QLatin1String("target-language")).toString();
        } else if (xml.name() == u"trans-unit") {
            readUnit(xml, file);
        }
    }
    // On an XML error the reader stops and atEnd turns true. The units read before the error stay
    // in the file, and the error names the line and column.
    if (xml.hasError())
        file.error = QStringLiteral("malformed XML at line %1, column %2: %3")
                         .arg(xml.lineNumber())
                         .arg(xml.columnNumber())
                         .arg(xml.errorString());
    else if (!seenFile)
        file.error = QStringLiteral("not an XLIFF file: no <file> element");
    return file;
}
