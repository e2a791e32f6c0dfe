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

// A settings file of ours (plot settings, program settings) is tens of kilobytes of
// a few thousand elements and attributes; a file beyond these is none, and parsing it
// would take seconds and hundreds of megabytes at every start.
constexpr qint64 MaxSettingsFileSize = qint64(4) << 20;
constexpr qsizetype MaxSettingsNodes = 50000;

// What a kind of file may hold beyond the shape limits above: its size, and its
// elements and attributes together (the parsed document takes some hundreds of bytes
// for each, so a file of tiny elements would need gigabytes). A file that breaks one
// is refused before it is parsed, with a reason that names the file and the limit.
struct Limits {
    qint64 MaxFileSize = 0;
    qsizetype MaxNodes = 0;
    // What the files are, for the reason: "APB test file".
    QString Kind;
};

// True when the file is larger, or holds more elements and attributes, than any
// settings file can; the reason for it, naming the file and the limit.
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
// The same under the limits of a kind of file.
bool load(const QString &path, const Limits &limits, bool namespaceProcessing, QDomDocument &document,
          QString *errorText);

} // namespace xmlfile
