/*
 * Looks up the attributes and child elements of a TXMLNode's element by name, and loads the
 * document element of a file. Each lookup walks the attributes or direct children in order and
 * compares LocalName with the Latin-1 name, so any namespace prefix is ignored. Integer reads
 * convert the found text with rtl::StrToInt, and load failures become EXMLDocError carrying the
 * file name.
 */
#include "exchange/XMLNode.h"

#include "platform/RunTime.h"
#include "platform/XmlFile.h"

#include <QDomNamedNodeMap>

namespace
{

// The local name when the document was read with namespaces, else the whole name.
QString LocalName(const QDomNode &Node)
{
    const QString local = Node.localName();
    return local.isEmpty() ? Node.nodeName() : local;
}

} // namespace

QString TXMLNode::AttributeText(const char *Name) const
{
    const QDomNamedNodeMap attributes = FElement.attributes();
    const QLatin1String wanted(Name);
    // The first attribute whose local name matches, in the map's order, is returned.
    for (int i = 0; i < attributes.count(); ++i) {
        const QDomNode attribute = attributes.item(i);
        if (LocalName(attribute) == wanted)
            return attribute.nodeValue();
    }
    return {};
}

int TXMLNode::AttributeInt(const char *Name) const
{
    return rtl::StrToInt(AttributeText(Name));
}

QDomElement TXMLNode::ChildElement(const char *Name) const
{
    const QLatin1String wanted(Name);
    // Only direct children are searched, never deeper descendants.
    for (QDomElement child = FElement.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        if (LocalName(child) == wanted)
            return child;
    }
    return {};
}

QString TXMLNode::ChildText(const char *Name) const
{
    return ChildElement(Name).text();
}

int TXMLNode::ChildInt(const char *Name) const
{
    return rtl::StrToInt(ChildText(Name));
}

QList<QDomElement> TXMLNode::ChildElements(const char *Name) const
{
    QList<QDomElement> items;
    const QLatin1String wanted(Name);
    for (QDomElement child = FElement.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        if (LocalName(child) == wanted)
            items.append(child);
    }
    return items;
}

QDomElement LoadXMLDocumentElement(const QString &FileName, bool NamespaceProcessing)
{
    // Uses a default-constructed xmlfile::Limits.
    return LoadXMLDocumentElement(FileName, xmlfile::Limits(), NamespaceProcessing);
}

QDomElement LoadXMLDocumentElement(const QString &FileName, const xmlfile::Limits &Limits,
                                   bool NamespaceProcessing)
{
    QDomDocument document;
    QString reason;
    if (!xmlfile::load(FileName, Limits, NamespaceProcessing, document, &reason))
        throw EXMLDocError(QStringLiteral("%1: %2").arg(FileName, reason).toStdString());
    // A load can succeed without a root element. That case becomes an EXMLDocError too, so callers
    // always get a non-null element.
    if (document.documentElement().isNull())
        throw EXMLDocError(QStringLiteral("%1: no document element").arg(FileName).toStdString());
    return document.documentElement();
}
