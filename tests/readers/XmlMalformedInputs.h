// Malformed variants of a well-formed XML file, for the readers of XML files: each is
// built from the reader's own good document, so every reader meets the same faults.
#pragma once

#include "platform/TextFile.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <vector>

namespace xml_malformed
{

inline QByteArray manyAttributes(int count)
{
    QByteArray attributes;
    for (int k = 0; k < count; ++k)
        attributes += " a" + QByteArray::number(k) + "=\"\"";
    return attributes;
}

struct Case {
    const char *name;
    QByteArray bytes;
};

// Variants that are no XML, or XML of a shape that would hold the parser for minutes
// at a larger size. `openingTag` is the good document's root start tag exactly as it
// appears in it; the bad bytes go right behind it, in the header.
inline std::vector<Case> unreadable(const QByteArray &good, const QByteArray &openingTag)
{
    const qsizetype head = good.indexOf(openingTag) + openingTag.size();
    EXPECT_GT(head, openingTag.size() - 1) << "the root's start tag is not in the document";
    const QByteArray before = good.left(head);
    const QByteArray after = good.mid(head);
    return {
        {"empty file", QByteArray()},
        {"declaration only", QByteArray("<?xml version=\"1.0\"?>\r\n")},
        {"truncated halfway", good.left(good.size() / 2)},
        {"a line of 100,000 characters, cut off", before + QByteArray(100000, 'x')},
        {"a line of 100,000 characters in an unclosed tag", before + "<" + QByteArray(100000, 'a')},
        {"byte 0x00 in the header", before + QByteArray(1, '\0') + after},
        {"byte 0xFF in the header", before + "\xFF" + after},
        {"bytes 0x00 and 0xFF only", QByteArray("\x00\xFF\x00\xFF", 4)},
        {"elements nested 100,000 deep",
         before + QByteArray("<a>").repeated(100000) + QByteArray("</a>").repeated(100000) + after},
        // Qt's document model runs out of stack on this one.
        {"elements nested 200,000 deep, never closed", before + QByteArray("<a>").repeated(200000)},
        {"an element with 100,000 attributes", before + "<a" + manyAttributes(100000) + "/>" + after},
    };
}

inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// A file one byte above the size the readers take in: sparse, so it costs no disk
// space, and it begins with the good document so that only its size is wrong.
inline void writeOversizeFile(const QString &path, const QByteArray &good,
                              qint64 size = textfile::MaxReadableFileSize + 1)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(good), good.size());
    ASSERT_TRUE(file.resize(size));
}

} // namespace xml_malformed
