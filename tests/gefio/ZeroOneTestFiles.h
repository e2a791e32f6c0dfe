// Zero-one test files: the fixture sounding S1 (tests/data) and zero files written at
// run time from a header whose fields a test changes.
#pragma once

#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zeroone
{

// S1.012 (cone KL1CFIP.77, calibrations 25.0), S1.112 (three lines
// "100|20|30|40|12|50|") and S1.D01 (depth 5.0, counts 400, 380, 350).
inline QString FixtureDir()
{
    return QStringLiteral(TARVANE_TEST_DATA_DIR "/zero_one_cfip_sounding_with_dissipation");
}

// The header of a standard zero file, line by line; values start in column 20.
struct ZeroHeader {
    QString Client = QStringLiteral("Client Name       :Acme");
    QString Cone = QStringLiteral("KL1CFIP.77");
    QString PreDrill = QStringLiteral("0.5");
    QString Kind = QStringLiteral("C");
    QString StartDate = QStringLiteral("12-03-2015  14:25:33");
    QString StartTime = QStringLiteral("14:25:33");
    QString Slope0 = QStringLiteral("1.0");

    QStringList Lines() const
    {
        return {
            Client,
            "Job Number        :J1",
            "Cone Number       :" + Cone,
            "Predrilled Depth  :" + PreDrill,
            "Cone Kind         :" + Kind,
            "Application       :",
            "Start Date        :" + StartDate,
            "Start Time        :" + StartTime,
            "Location          :Here",
            "Sounding Number   :S1",
            "Ground Level      :1.25",
            "Operator        Jan Smit",
            "Channel 1 Cal. :25.0",
            "Channel 2 Cal. :25.0",
            "Channel 3 Cal. :25.0",
            "Channel 5 Cal. :0.5",
            "Inclination       :",
            "Slope 0 Degrees   :" + Slope0,
            "Slope 5 Degrees   :1.5",
            "Slope 10 Degrees  :2.0",
            "Slope 15 Degrees  :2.5",
            "Slope 20 Degrees  :3.0",
            "Slope 25 Degrees  :3.5",
        };
    }
};

// A temporary folder for written test files.
class Folder
{
  public:
    Folder() { EXPECT_TRUE(FDir.isValid()); }
    QString Path(const QString &name) const { return FDir.path() + QLatin1Char('/') + name; }
    QString Write(const QString &name, const QStringList &lines) const
    {
        const QString path = Path(name);
        EXPECT_TRUE(textfile::writeLines(path, lines)) << name.toStdString();
        return path;
    }
    // Copies a fixture file into the folder.
    QString CopyFixture(const QString &name) const
    {
        const QString path = Path(name);
        EXPECT_TRUE(QFile::copy(FixtureDir() + QLatin1Char('/') + name, path)) << name.toStdString();
        return path;
    }

  private:
    QTemporaryDir FDir;
};

} // namespace zeroone
