// The shape check of XML files from outside: nesting depth and attributes per element
// are counted on the markup alone, so quoted values, comments, CDATA sections,
// processing instructions and the document type do not count.
#include "platform/XmlFile.h"

#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// nested(depth, inner) puts depth opening <a> tags, then inner, then as many closing tags, so the
// innermost element sits at level depth; nested(2, "x") gives "<a><a>x</a></a>".
QByteArray nested(int depth, const QByteArray &inner = {})
{
    return QByteArray("<a>").repeated(depth) + inner + QByteArray("</a>").repeated(depth);
}

// Each attribute gets its own name from its index, so only the count can matter; attributes(2)
// gives " a0='x' a1='x'", with the leading space that separates it from the tag name.
QByteArray attributes(int count)
{
    QByteArray text;
    for (int k = 0; k < count; ++k)
        text += " a" + QByteArray::number(k) + "='x'";
    return text;
}

TEST(XmlFileShape, LimitsOfDepthAndAttributes)
{
    using xmlfile::MaxAttributes;
    using xmlfile::MaxDepth;
    // keeps is true when the document must pass, that is, when shapeError returns an empty
    // message.
    struct Case {
        const char *name;
        QByteArray document;
        bool keeps;
    };
    // Each limit is tried at its value and one past it. The passing cases with a root <r> nest
    // MaxDepth - 1 inside it, so they reach exactly MaxDepth, and one extra level hidden in
    // quotes, comments, CDATA, instructions or the document type would make them fail. Fifty
    // closed runs of depth MaxDepth - 1 pass because depth drops back to 1 after each run.
    const Case cases[] = {
        {"nested to the limit", nested(MaxDepth), true},
        {"nested one deeper", nested(MaxDepth + 1), false},
        {"empty elements do not nest", "<r>" + QByteArray("<a/>").repeated(10000) + "</r>", true},
        {"closed elements do not add up", "<r>" + nested(MaxDepth - 1).repeated(50) + "</r>", true},
        {"attributes to the limit", "<r" + attributes(MaxAttributes) + "/>", true},
        {"one attribute more", "<r" + attributes(MaxAttributes + 1) + "/>", false},
        {"signs in quoted values", "<r a=\"=>=>\" b='\"=' c=\"/>\">" + nested(MaxDepth - 1) + "</r>", true},
        {"markup in comments, CDATA and instructions",
         "<r><!-- <a><a><a> --><![CDATA[<a><a>]]><?pi <a><a> ?>" + nested(MaxDepth - 1) + "</r>", true},
        {"a document type with an internal subset",
         "<!DOCTYPE r [<!ENTITY e \"<a>\"> <!-- ] > --> <!ELEMENT r ANY>]>" + nested(MaxDepth), true},
        {"a document type does not hide what follows",
         "<!DOCTYPE r [<!ENTITY e 'x'>]>" + nested(MaxDepth + 1), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // shapeError runs a second time only so that a failure prints the message it gave.
        EXPECT_EQ(xmlfile::shapeError(c.document).isEmpty(), c.keeps)
            << xmlfile::shapeError(c.document).toStdString();
    }
}

TEST(XmlFileShape, TheMessageSaysWhatAndWhere)
{
    EXPECT_EQ(xmlfile::shapeError("<r>\n  <b" + attributes(300) + "/></r>"),
              "An element has more than 256 attributes (line 2, column 3)");
    EXPECT_EQ(xmlfile::shapeError("\n" + nested(300)),
              "Elements are nested deeper than 256 levels (line 2, column 769)");
}

// A document in UTF-16 is looked at in its characters, not its bytes.
TEST(XmlFileShape, Utf16DocumentsAreCountedByCharacter)
{
    // A thousand empty and closed elements stay at depth 2, so the encoded document must pass both
    // the shape check and the parse.
    const QString many = QString::fromLatin1("<?xml version=\"1.0\" encoding=\"UTF-16\"?><r>" +
                                             QByteArray("<a/><b></b>").repeated(1000) + "</r>");
    for (QStringConverter::Encoding encoding : {QStringConverter::Utf16LE, QStringConverter::Utf16BE}) {
        // With WriteBom the bytes start with a byte-order mark, from which the reader can tell
        // little-endian from big-endian.
        QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
        const QByteArray bytes = encoder(many);
        EXPECT_TRUE(xmlfile::shapeError(bytes).isEmpty()) << xmlfile::shapeError(bytes).toStdString();
        QDomDocument document;
        QString error;
        EXPECT_TRUE(xmlfile::parse(bytes, true, document, &error)) << error.toStdString();
        // A separate encoder is used so that the deep document also starts with its own byte-order
        // mark.
        QStringEncoder deep(encoding, QStringConverter::Flag::WriteBom);
        // Three hundred levels must fail in UTF-16 too, so the depth is counted over the decoded
        // characters.
        EXPECT_FALSE(xmlfile::shapeError(deep(QString::fromLatin1(nested(300)))).isEmpty());
    }
}

TEST(XmlFileLoad, ReasonsOfFailure)
{
    // The new temporary directory holds no f.xml yet, so the first load fails at opening the file;
    // the test asks only that some reason is given.
    QTemporaryDir dir;
    const QString path = dir.filePath("f.xml");
    QDomDocument document;
    QString error;
    EXPECT_FALSE(xmlfile::load(path, true, document, &error));
    EXPECT_FALSE(error.isEmpty());

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<r>\n<a></r>");
    file.close();
    EXPECT_FALSE(xmlfile::load(path, true, document, &error));
    EXPECT_EQ(error, "Opening and ending tag mismatch. (line 2, column 7)");

    // The file is rewritten from empty, so nothing from the broken document remains.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("<r xmlns=\"T\"><a>x</a></r>");
    file.close();
    // With true passed, the child <a> reports the namespace "T", which it takes from the default
    // declared on <r>.
    EXPECT_TRUE(xmlfile::load(path, true, document, &error));
    EXPECT_EQ(document.documentElement().firstChildElement().namespaceURI(), "T");
}

} // namespace
