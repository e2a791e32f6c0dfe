// The read side of the typed XML bindings: a node is a light handle on one element of
// a loaded document (the document lives as long as any handle on it), with its
// attributes and child elements looked up by local name (by their whole name in a
// document read without namespace processing). A child that the document lacks reads as an
// empty node: its texts are empty and its integers fail.
#pragma once

#include "platform/XmlFile.h"

#include <QDomDocument>
#include <QDomElement>
#include <QList>
#include <QString>
#include <stdexcept>

// The file of a binding could not be read or is not well-formed XML.
class EXMLDocError : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};

class TXMLNode
{
  public:
    TXMLNode() = default;
    explicit TXMLNode(const QDomElement &AElement) : FElement(AElement) {}

    const QDomElement &Element() const { return FElement; }
    // False for a child that the document lacks.
    bool Exists() const { return !FElement.isNull(); }
    // The element's own text (the text of all its descendants, joined).
    QString Text() const { return FElement.text(); }

  protected:
    // An attribute's text; empty when absent.
    QString AttributeText(const char *Name) const;
    // An attribute as a decimal integer; rtl::EConvertError when absent, empty or not an
    // integer.
    int AttributeInt(const char *Name) const;
    // The first child element of that name; a null element when there is none.
    QDomElement ChildElement(const char *Name) const;
    // The text of the first child element of that name; empty when there is none.
    QString ChildText(const char *Name) const;
    // That text as a decimal integer; rtl::EConvertError when it is not one.
    int ChildInt(const char *Name) const;
    // Every child element of that name, in document order.
    QList<QDomElement> ChildElements(const char *Name) const;

  private:
    QDomElement FElement;
};

// The repeated child elements of one name under a node, each bound to TItem.
template <class TItem> class TXMLNodeCollection
{
  public:
    TXMLNodeCollection() = default;
    explicit TXMLNodeCollection(QList<QDomElement> AItems) : FItems(std::move(AItems)) {}

    int Count() const { return int(FItems.size()); }
    // The item at the 0-based position; std::out_of_range outside the list.
    TItem Get_Item(int Index) const
    {
        if (Index < 0 || Index >= Count())
            throw std::out_of_range("XML list index out of range");
        return TItem(FItems[Index]);
    }

  private:
    QList<QDomElement> FItems;
};

// The document element of an XML file. With NamespaceProcessing, names are split into
// prefix and local name. External entities are never fetched. Throws EXMLDocError when
// the file cannot be read, is above the size or outside the shape xmlfile::load takes
// in, or is not well-formed.
QDomElement LoadXMLDocumentElement(const QString &FileName, bool NamespaceProcessing);
// The same under the limits of a kind of file (xmlfile::Limits).
QDomElement LoadXMLDocumentElement(const QString &FileName, const xmlfile::Limits &Limits,
                                   bool NamespaceProcessing);
