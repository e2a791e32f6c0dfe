// Small GEF files written by the tests themselves, and the real samples of others.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/Samples.h"

namespace gef_test
{

// Writes the bytes as a file of that name in the folder; returns its path.
inline QString WriteFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    EXPECT_EQ(file.write(bytes), bytes.size());
    return path;
}

// A third-party sample, read in place.
inline QString Sample(const char *name)
{
    return samples::qpath(name);
}

// One of our own fixtures under tests/data.
inline QString Fixture(const char *name)
{
    return QStringLiteral(TARVANE_TEST_DATA_DIR "/") + QLatin1String(name);
}

} // namespace gef_test
