// What openpyxl, a reader independent of ours, finds in a written workbook
// (tests/support/xlsx_dump.py): sheet names in tab order, the active sheet, and per
// cell its value, type ("n" number, "s" text), fill, bold, font colour, rotation and
// borders, and the columns' widths.
#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <gtest/gtest.h>

namespace xlsx_dump
{

// The JSON object of the workbook; an empty object (and a failed test) when the script
// could not read it.
inline QJsonObject Read(const QString &path)
{
    QProcess process;
    process.start(QStringLiteral(TARVANE_OPENPYXL_PYTHON),
                  {QStringLiteral(TARVANE_SOURCE_DIR "/tests/support/xlsx_dump.py"), path});
    const bool finished = process.waitForFinished(60000);
    EXPECT_TRUE(finished && process.exitCode() == 0) << "openpyxl could not read " << path.toStdString()
                                                     << ": " << process.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(process.readAllStandardOutput()).object();
}

// The cell of a sheet ("A1"), an empty object when the sheet has nothing there.
inline QJsonObject Cell(const QJsonObject &book, const QString &sheet, const QString &cell)
{
    return book[QStringLiteral("cells")].toObject()[sheet].toObject()[cell].toObject();
}

} // namespace xlsx_dump
