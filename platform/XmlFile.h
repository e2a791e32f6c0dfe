// XML files from outside: read under the text files' size limit and parsed into a
// document, after a look at the document's shape. Qt's parser takes time that grows
// with the square of the nesting depth and of the attributes on one element, so a
// file of a megabyte built that way would hold the program for minutes; no file of
// ours comes near the limits below.
#pragma once

#include <QByteArray>
#include <QDomDocument>
#include <QString>

namespace xmlfile
{

// Deepest nesting of elements, and most attributes on one element, a document may
// have.
constexpr int MaxDepth = 256;
constexpr int MaxAttributes = 256;

// A settings file of ours (plot settings, program settings) is tens of kilobytes;
// a file beyond this is none, and parsing it would take minutes and gigabytes.
constexpr qint64 MaxSettingsFileSize = qint64(4) << 20;

// True when the file is larger than any settings file can be; the reason for it.
bool isOversizeSettingsFile(const QString &path);
QString settingsTooLargeText(const QString &path);

// Why the bytes break the limits above, with "(line L, column C)" of the place;
// empty when they keep to them. Bytes that are no XML are left to the parser.
QString shapeError(const QByteArray &bytes);

// Parses the bytes into the document. False with the reason, followed by
// "(line L, column C)" of the place, when they break the limits or are no XML.
bool parse(const QByteArray &bytes, bool namespaceProcessing, QDomDocument &document, QString *errorText);

// Reads the file (refused above textfile::MaxReadableFileSize) and parses it. False
// with the reason when it cannot be read or parsed.
bool load(const QString &path, bool namespaceProcessing, QDomDocument &document, QString *errorText);

} // namespace xmlfile
