/*
 * Looks at an XML document's markup before Qt's DOM parser gets it, and refuses files by their
 * size or by how many elements and attributes they hold. ShapeScanner walks the bytes once,
 * following nesting depth, attributes on each start tag and, when given a limit, elements and
 * attributes together, and keeps the line and column of each tag to name where a limit was broken.
 * shapeError runs it over the bytes, first converted to UTF-8 when they are in an encoding other
 * than UTF-8, Latin-1 or the system one. parse calls shapeError and only then
 * QDomDocument::setContent, and the load overloads read the file and pass it to parse, the one
 * with Limits first checking size and node count with its own translated reason.
 */
#include "platform/XmlFile.h"

#include "platform/TextFile.h"
#include "platform/Translation.h"

#include <QFileInfo>
#include <QStringDecoder>
#include <optional>

namespace xmlfile
{

namespace
{

// Walks the markup of a document: elements, their attributes, and what to pass over
// (comments, CDATA sections, processing instructions, the document type). Character
// data between tags does not matter here.
class ShapeScanner
{
  public:
    // A maxNodes of 0, the default, counts elements and attributes without a limit, so only depth
    // and attributes per element can stop the run; shapeError scans this way.
    explicit ShapeScanner(const QByteArray &bytes, qsizetype maxNodes = 0)
        : b(bytes), n(bytes.size()), maxNodes(maxNodes)
    {
    }

    // Whether the last run() stopped at more elements and attributes than allowed.
    bool tooManyNodes() const { return tooMany; }

    // Reads the input once from the start and returns the first limit broken, with the position of
    // that start tag's '<', or an empty string when all bytes pass. The tests go from the longest
    // prefix to the shortest: "<!--" and "<![CDATA[" also start with "<!", and only what none of
    // them takes counts as a start tag.
    QString run()
    {
        while (i < n) {
            if (b[i] != '<') {
                step();
                continue;
            }
            if (startsWith("<!--"))
                skipPast("-->");
            else if (startsWith("<![CDATA["))
                skipPast("]]>");
            else if (startsWith("<?"))
                skipPast("?>");
            else if (startsWith("<!"))
                skipDocumentType();
            else if (startsWith("</")) {
                skipTag();
                // The guard keeps depth at zero for an end tag without a start tag, so
                // "</a></a><b>" leaves depth 1 after <b>, not -1.
                if (depth > 0)
                    --depth;
            } else {
                // Saved before skipTag moves past the tag, so the message points at its '<'.
                const qsizetype line0 = line, column0 = column;
                const auto [attributes, empty] = skipTag();
                if (attributes > MaxAttributes)
                    return at(QStringLiteral("An element has more than %1 attributes").arg(MaxAttributes),
                              line0, column0);
                // A self-closing tag opens no level, as no end tag follows to close it: in
                // <a><b/><b/></a> the depth reaches 1 only.
                if (!empty && ++depth > MaxDepth)
                    return at(QStringLiteral("Elements are nested deeper than %1 levels").arg(MaxDepth),
                              line0, column0);
                // A start tag counts itself and each of its attributes: <p x='1' y='2'> adds 3.
                nodes += 1 + attributes;
                // tooMany tells the node limit apart from the depth and attribute limits, which
                // the load overload and hasTooManySettingsNodes rely on.
                if (maxNodes > 0 && nodes > maxNodes) {
                    tooMany = true;
                    return at(QStringLiteral("More than %1 elements and attributes").arg(maxNodes), line0,
                              column0);
                }
            }
        }
        return {};
    }

  private:
    static QString at(const QString &reason, qsizetype line, qsizetype column)
    {
        // Lines and columns start at 1 and count bytes, so a character of several UTF-8 bytes
        // moves the column by that many.
        return QStringLiteral("%1 (line %2, column %3)").arg(reason).arg(line).arg(column);
    }

    bool startsWith(const char *text) const
    {
        // A text that would run past the end never matches, so no byte at or after n is read.
        for (qsizetype k = 0; text[k] != '\0'; ++k) {
            if (i + k >= n || b[i + k] != text[k])
                return false;
        }
        return true;
    }

    void step()
    {
        if (b[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
        ++i;
    }

    // An end marker that never comes moves i to n, which ends run().
    void skipPast(const char *end)
    {
        while (i < n && !startsWith(end))
            step();
        for (qsizetype k = 0; end[k] != '\0' && i < n; ++k)
            step();
    }

    // "<!DOCTYPE ...>" with an internal subset in brackets, whose declarations may
    // hold quoted texts and comments with ">" in them.
    void skipDocumentType()
    {
        // A '>' ends the declaration only outside the brackets: in <!DOCTYPE a [<!ENTITY e 'x'>]>
        // the '>' after the entity comes with one bracket open and is passed over, and the last
        // one ends it.
        int brackets = 0;
        while (i < n) {
            const char c = b[i];
            // A quoted text is passed over whole before its bytes are looked at, so a '[', ']' or
            // '>' inside it counts for nothing.
            if (c == '"' || c == '\'') {
                skipQuoted(c);
                continue;
            }
            if (brackets > 0 && startsWith("<!--")) {
                skipPast("-->");
                continue;
            }
            step();
            if (c == '[')
                ++brackets;
            else if (c == ']' && brackets > 0)
                --brackets;
            else if (c == '>' && brackets == 0)
                return;
        }
    }

    // Starts on the opening quote and ends past the closing one of the same kind; the other kind
    // inside does not end it, and a quote never closed runs to the end of the input.
    void skipQuoted(char quote)
    {
        step();
        while (i < n && b[i] != quote)
            step();
        if (i < n)
            step();
    }

    struct Tag {
        int attributes;
        bool empty;
    };

    // A start or end tag up to its ">": the number of attributes (their "=" outside
    // the quoted values) and whether it closes itself.
    Tag skipTag()
    {
        // Attributes are counted by their '=' outside quotes, so <a x='p=q'> counts 1. previous
        // holds the last byte before '>', the quote itself after a quoted value, so <a x='1'/> is
        // empty and <a x='1'> is not.
        Tag tag{0, false};
        char previous = '\0';
        while (i < n) {
            const char c = b[i];
            if (c == '"' || c == '\'') {
                skipQuoted(c);
                previous = c;
                continue;
            }
            step();
            if (c == '=')
                ++tag.attributes;
            else if (c == '>') {
                tag.empty = previous == '/';
                return tag;
            }
            previous = c;
        }
        // A tag cut off by the end of the input keeps what it counted and is not empty.
        return tag;
    }

    // Only a reference: the bytes must live as long as the scanner; the temporary from toUtf8() in
    // shapeError lasts until run() returns, as both are in one expression.
    const QByteArray &b;
    const qsizetype n;
    qsizetype i = 0;
    qsizetype line = 1;
    qsizetype column = 1;
    int depth = 0;
    const qsizetype maxNodes;
    qsizetype nodes = 0;
    bool tooMany = false;
};

} // namespace

// encodingForData looks for a byte order mark or for how the expected '<' appears in the first
// bytes; when it finds nothing the bytes are scanned as they are. Positions in a converted
// document count its UTF-8 form.
QString shapeError(const QByteArray &bytes)
{
    // The markup is looked for byte by byte, which holds for UTF-8 and the 8-bit
    // encodings; a document in UTF-16 or UTF-32 is looked at in UTF-8.
    const std::optional<QStringConverter::Encoding> encoding = QStringConverter::encodingForData(bytes, u'<');
    if (encoding && *encoding != QStringConverter::Utf8 && *encoding != QStringConverter::Latin1 &&
        *encoding != QStringConverter::System) {
        QStringDecoder decoder(*encoding);
        const QString text = decoder(bytes);
        return ShapeScanner(text.toUtf8()).run();
    }
    return ShapeScanner(bytes).run();
}

namespace
{

// An unreadable file answers false, leaving its error to the code that reads it. run() stops at
// the first limit broken, so a file that breaks depth or attributes before the count is passed
// answers false too.
bool hasTooManySettingsNodes(const QString &path)
{
    QByteArray bytes;
    if (!textfile::readBytes(path, bytes))
        return false;
    ShapeScanner scanner(bytes, MaxSettingsNodes);
    scanner.run();
    return scanner.tooManyNodes();
}

} // namespace

bool isOversizeSettingsFile(const QString &path)
{
    // The size comes first, so a file over the size limit is never read for counting.
    return QFileInfo(path).size() > MaxSettingsFileSize || hasTooManySettingsNodes(path);
}

QString settingsTooLargeText(const QString &path)
{
    // The text takes the file to be oversize: at or below the size limit only the count can have
    // made it so. The size shows in MiB, 4 for a limit of 4 << 20 bytes.
    if (QFileInfo(path).size() <= MaxSettingsFileSize)
        return i18n::_("%1 holds more than %2 elements and attributes, more than any settings file holds: it "
                       "is not read, and the settings stay as they are.")
            .arg(QFileInfo(path).fileName())
            .arg(MaxSettingsNodes);
    return i18n::_("%1 is larger than %2 MiB, more than any settings file holds: it is not read, and "
                   "the settings stay as they are.")
        .arg(QFileInfo(path).fileName())
        .arg(MaxSettingsFileSize >> 20);
}

bool parse(const QByteArray &bytes, bool namespaceProcessing, QDomDocument &document, QString *errorText)
{
    // The shape is looked at first, so setContent never sees a document that breaks it.
    const QString shape = shapeError(bytes);
    if (!shape.isEmpty()) {
        if (errorText)
            *errorText = shape;
        return false;
    }
    QString parseError;
    int line = 0;
    int column = 0;
    if (!document.setContent(bytes, namespaceProcessing, &parseError, &line, &column)) {
        if (errorText)
            *errorText = QStringLiteral("%1 (line %2, column %3)").arg(parseError).arg(line).arg(column);
        return false;
    }
    return true;
}

bool load(const QString &path, bool namespaceProcessing, QDomDocument &document, QString *errorText)
{
    QByteArray bytes;
    return textfile::readBytes(path, bytes, errorText) &&
           parse(bytes, namespaceProcessing, document, errorText);
}

// A limit of 0 is not checked. The size comes from the file system before anything is read.
bool load(const QString &path, const Limits &limits, bool namespaceProcessing, QDomDocument &document,
          QString *errorText)
{
    const QString name = QFileInfo(path).fileName();
    if (limits.MaxFileSize > 0 && QFileInfo(path).size() > limits.MaxFileSize) {
        if (errorText)
            *errorText = i18n::_("%1 is larger than %2 MiB, more than any %3 holds: it is not read.")
                             .arg(name)
                             .arg(limits.MaxFileSize >> 20)
                             .arg(limits.Kind);
        return false;
    }
    QByteArray bytes;
    if (!textfile::readBytes(path, bytes, errorText))
        return false;
    // Only a passed node count is decided here; a depth or attribute error is left to parse, whose
    // shapeError scans the bytes again and reports it.
    if (limits.MaxNodes > 0) {
        ShapeScanner scanner(bytes, limits.MaxNodes);
        const QString shape = scanner.run();
        if (scanner.tooManyNodes()) {
            if (errorText)
                *errorText = i18n::_("%1 holds more than %2 elements and attributes, more than any %3 holds: "
                                     "it is not read.")
                                 .arg(name)
                                 .arg(limits.MaxNodes)
                                 .arg(limits.Kind);
            return false;
        }
    }
    return parse(bytes, namespaceProcessing, document, errorText);
}

} // namespace xmlfile
