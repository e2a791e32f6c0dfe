#include "exchange/XMLNode.h"

#include "platform/RunTime.h"
#include "platform/TextFile.h"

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
    QByteArray bytes;
    QString reason;
    if (!textfile::readBytes(FileName, bytes, &reason))
        throw EXMLDocError(QStringLiteral("%1: %2").arg(FileName, reason).toStdString());
    QDomDocument document;
    QString parseError;
    int line = 0;
    int column = 0;
    if (!document.setContent(bytes, NamespaceProcessing, &parseError, &line, &column))
        throw EXMLDocError(QStringLiteral("%1: %2 (line %3, column %4)")
                               .arg(FileName, parseError)
                               .arg(line)
                               .arg(column)
                               .toStdString());
    if (document.documentElement().isNull())
        throw EXMLDocError(QStringLiteral("%1: no document element").arg(FileName).toStdString());
    return document.documentElement();
}
