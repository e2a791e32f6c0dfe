// Our own XML fixtures, and variants of them written into a temporary folder.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace exchange_test
{

inline QString Fixture(const char *name)
{
    return QStringLiteral(TARVANE_TEST_DATA_DIR "/") + QLatin1String(name);
}

inline QByteArray ReadFixture(const char *name)
{
    QFile file(Fixture(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// Writes the bytes as a file of that name in the folder; returns its path.
inline QString WriteFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    EXPECT_EQ(file.write(bytes), bytes.size());
    return path;
}

// The fixture with one text replaced, which must occur in it.
inline QByteArray Replaced(const char *name, const QByteArray &before, const QByteArray &after)
{
    QByteArray bytes = ReadFixture(name);
    EXPECT_TRUE(bytes.contains(before)) << before.toStdString();
    return bytes.replace(before, after);
}

} // namespace exchange_test
