// Every table export holds each value at its own length. A sounding whose signals lack
// samples at different lengths (the sleeve friction at the top, the pore pressure in
// the middle, the cone resistance once) is written by each export and read back by a
// reader of the format's own (tab fields, iDat fixed-width fields, AGS groups, openpyxl
// for the workbook): every qc and fs sample of the sounding must be found on the row
// of its length with its value, and no row may hold a value where the signal has no
// sample. The same check runs over the real soundings of other makers that have voids.
#include "AgsReader.h"
#include "ExchangeTestFiles.h"

#include "exchange/SoundingTextExport.h"
#include "exchange/XlsxExport.h"
#include "exchange/agsexport.h"
#include "model/ConstValues.h"
#include "support/MainRoad.h"
#include "support/Samples.h"
#include "support/ScriptedMainWindow.h"
#include "support/XlsxDump.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace
{

using enum TSignalIdent;

// One data row as read back: the length and the qc and fs of the row, none where the
// field is empty.
struct TReadRow {
    double Length = 0;
    std::optional<double> Qc;
    std::optional<double> Fs;
};

// A number field, none when it is empty (or blank).
std::optional<double> NumberField(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double value = t.toDouble(&ok);
    EXPECT_TRUE(ok) << "not a number: " << t.toStdString();
    return ok ? std::optional<double>(value) : std::nullopt;
}

QStringList FileLines(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

// The tab-separated table: the line of heads starts with "Depth", the fields follow it.
std::vector<TReadRow> ReadTabSeparated(const QString &path)
{
    const QStringList lines = FileLines(path);
    std::vector<TReadRow> rows;
    qsizetype qc = -1;
    qsizetype fs = -1;
    for (const QString &line : lines) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (qc < 0) {
            if (fields.value(0) == QStringLiteral("Depth")) {
                qc = fields.indexOf(QStringLiteral("qc"));
                fs = fields.indexOf(QStringLiteral("fs"));
                EXPECT_TRUE(qc > 0 && fs > 0) << line.toStdString();
            }
            continue;
        }
        rows.push_back({NumberField(fields.value(0)).value_or(NAN), NumberField(fields.value(qc)),
                        NumberField(fields.value(fs))});
    }
    return rows;
}

// The iDat text: after ten header lines, fields of eight characters: depth, qc, fs.
std::vector<TReadRow> ReadIdat(const QString &path)
{
    const QStringList lines = FileLines(path);
    std::vector<TReadRow> rows;
    for (qsizetype n = 9; n < lines.size(); ++n) {
        const QString &line = lines[n];
        rows.push_back({NumberField(line.mid(0, 8)).value_or(NAN), NumberField(line.mid(8, 8)),
                        NumberField(line.mid(16, 8))});
    }
    return rows;
}

// The STCN group of the AGS file; the friction is in kPa.
std::vector<TReadRow> ReadAgs(const QString &path)
{
    const ags_reader::TAgsFile file = ags_reader::ReadFile(path);
    EXPECT_TRUE(file.Problems.isEmpty()) << file.Problems.join(QLatin1Char('\n')).toStdString();
    std::vector<TReadRow> rows;
    const ags_reader::TAgsGroup *stcn = file.Group(QStringLiteral("STCN"));
    if (!stcn) {
        ADD_FAILURE() << "no STCN group";
        return rows;
    }
    for (int r = 0; r < stcn->Rows.size(); ++r) {
        std::optional<double> fs = NumberField(stcn->Field(r, QStringLiteral("STCN_FRES")));
        if (fs)
            *fs /= 1000;
        rows.push_back({NumberField(stcn->Field(r, QStringLiteral("STCN_DPTH"))).value_or(NAN),
                        NumberField(stcn->Field(r, QStringLiteral("STCN_RES"))), fs});
    }
    return rows;
}

// The data sheet of the workbook as openpyxl reads it; qc and fs found by their heads.
std::vector<TReadRow> ReadWorkbook(const QString &path, const TCpt &cpt)
{
    const QJsonObject book = xlsx_dump::Read(path);
    const QString sheet = xlsxexport::SheetName(QStringLiteral("Data "), cpt.FileName);
    const auto head = [&](const QString &caption) {
        for (int c = 1; c <= 30; ++c) {
            const QString column = xlsxexport::GetExcelColStr(c);
            if (xlsx_dump::Cell(book, sheet, column + "1")["v"].toString() == caption)
                return column;
        }
        ADD_FAILURE() << "no column headed " << caption.toStdString();
        return QString();
    };
    const QString qc = head(cpt.getSignal(TSignalIdent::qc)->SignalUnitStr);
    const QString fs = head(cpt.getSignal(TSignalIdent::fs)->SignalUnitStr);
    const auto value = [&](const QString &column, int row) -> std::optional<double> {
        const QJsonObject cell = xlsx_dump::Cell(book, sheet, column + QString::number(row));
        if (cell.isEmpty() || cell["v"].isNull())
            return std::nullopt;
        EXPECT_EQ(cell["t"].toString(), "n") << column.toStdString() << row;
        return cell["v"].toDouble();
    };
    std::vector<TReadRow> rows;
    const int last = book["max_row"].toObject()[sheet].toInt();
    for (int row = 2; row <= last; ++row)
        rows.push_back({value(QStringLiteral("A"), row).value_or(NAN), value(qc, row), value(fs, row)});
    return rows;
}

// How each export writes its numbers: the lengths and values are found within these.
struct TPrecision {
    double Length;
    double QcAbsolute;
    double FsAbsolute;
    double Relative;
};

struct TExportCase {
    const char *Name;
    const char *FileName;
    std::function<bool(const QString &, const TCpt &)> Write;
    std::function<std::vector<TReadRow>(const QString &, const TCpt &)> Read;
    TPrecision Precision;
};

const TSignalSet QcFsU2 = TSignalSet().set(qc).set(fs).set(u2);

std::vector<TExportCase> Exports()
{
    return {
        {"tab-separated",
         "S.TXT",
         [](const QString &file, const TCpt &cpt) {
             return bool(textexport::ExportTabSeparated(file, cpt, QcFsU2, 1));
         },
         [](const QString &file, const TCpt &) { return ReadTabSeparated(file); },
         // 2 decimals for the length; values at 4 significant digits, 6 decimals.
         {0.005, 5e-7, 5e-7, 5e-4}},
        {"iDat",
         "S.IDAT.TXT",
         [](const QString &file, const TCpt &cpt) { return bool(textexport::ExportIdat(file, cpt)); },
         [](const QString &file, const TCpt &) { return ReadIdat(file); },
         // 3 decimals for qc and fs.
         {0.005, 5e-4, 5e-4, 5e-4}},
        {"AGS 3",
         "S.AGS",
         [](const QString &file, const TCpt &cpt) { return bool(TAGSExport().Export(file, cpt)); },
         [](const QString &file, const TCpt &) { return ReadAgs(file); },
         // 15 significant digits.
         {1e-9, 1e-12, 1e-12, 1e-12}},
        {"xlsx",
         "S.xlsx",
         [](const QString &file, const TCpt &cpt) {
             return xlsxexport::WriteWorkbook(file, xlsxexport::SoundingWorkbook(cpt, QcFsU2, 1), {},
                                              nullptr);
         },
         [](const QString &file, const TCpt &cpt) { return ReadWorkbook(file, cpt); },
         {1e-12, 0, 0, 0}},
    };
}

bool Near(double read, double value, double absolute, double relative)
{
    return std::fabs(read - value) <= absolute + relative * std::fabs(value) + 1e-12;
}

// The row nearest to the length, or null when none is within the precision.
const TReadRow *RowAt(const std::vector<TReadRow> &rows, double length, double precision)
{
    const TReadRow *best = nullptr;
    for (const TReadRow &row : rows) {
        if (std::fabs(row.Length - length) <= precision + 1e-9 &&
            (!best || std::fabs(row.Length - length) < std::fabs(best->Length - length)))
            best = &row;
    }
    return best;
}

// What is wrong with the rows read back: a sample of the signal not on the row of its
// length with its value, or a row holding a value where the signal has no sample.
// `field` picks the signal's value from a row.
QStringList Misplaced(const std::vector<TReadRow> &rows, const TSignal &signal,
                      std::optional<double> TReadRow::*field, double absolute, const TPrecision &precision,
                      const char *name)
{
    QStringList wrong;
    for (const TValueRecord &sample : signal.ValueList) {
        const TReadRow *row = RowAt(rows, sample.Length, precision.Length);
        if (!row)
            wrong << QStringLiteral("%1 %2 at %3: no row").arg(name).arg(sample.Value).arg(sample.Length);
        else if (!(row->*field) || !Near(*(row->*field), sample.Value, absolute, precision.Relative))
            wrong << QStringLiteral("%1 %2 at %3: the row holds %4")
                         .arg(name)
                         .arg(sample.Value)
                         .arg(sample.Length)
                         .arg(row->*field ? QString::number(*(row->*field)) : QStringLiteral("nothing"));
    }
    for (const TReadRow &row : rows) {
        if (!(row.*field))
            continue;
        const bool sampled =
            std::any_of(signal.ValueList.begin(), signal.ValueList.end(), [&](const TValueRecord &s) {
                return std::fabs(s.Length - row.Length) <= precision.Length + 1e-9;
            });
        if (!sampled)
            wrong << QStringLiteral("%1 %2 on the row at %3, where it has no sample")
                         .arg(name)
                         .arg(*(row.*field))
                         .arg(row.Length);
    }
    return wrong;
}

// Writes the sounding with every export, reads each back and checks qc and fs.
void CheckEveryExport(const TCpt &cpt, const QString &what)
{
    const TSignal *qcSignal = cpt.getSignal(TSignalIdent::qc);
    const TSignal *fsSignal = cpt.getSignal(TSignalIdent::fs);
    ASSERT_TRUE(qcSignal && fsSignal) << what.toStdString();
    QTemporaryDir dir;
    for (const TExportCase &c : Exports()) {
        const QString file = dir.filePath(QString::fromLatin1(c.FileName));
        ASSERT_TRUE(c.Write(file, cpt)) << c.Name;
        const std::vector<TReadRow> rows = c.Read(file, cpt);
        ASSERT_FALSE(rows.empty()) << c.Name;
        QStringList wrong =
            Misplaced(rows, *qcSignal, &TReadRow::Qc, c.Precision.QcAbsolute, c.Precision, "qc");
        wrong << Misplaced(rows, *fsSignal, &TReadRow::Fs, c.Precision.FsAbsolute, c.Precision, "fs");
        EXPECT_EQ(wrong.size(), 0) << what.toStdString() << ", " << c.Name << ": " << wrong.size()
                                   << " misplaced, the first:\n"
                                   << wrong.mid(0, 5).join(QLatin1Char('\n')).toStdString();
    }
}

class ExportRowsByLengthTest : public ::testing::Test
{
  protected:
    // Opens a copy of the file (opening may write beside it).
    bool Open(const QString &source, TCpt &cpt)
    {
        const QString copy = FDir.filePath(QFileInfo(source).fileName());
        QFile::remove(copy);
        if (!QFile::copy(source, copy))
            return false;
        cpt.FileName = copy;
        return mainroad::Open(copy, cpt, state);
    }

    TScriptedMainWindow state;
    QTemporaryDir FDir;
};

TEST_F(ExportRowsByLengthTest, EachValueAtItsOwnLengthInEveryExport)
{
    TCpt cpt;
    ASSERT_TRUE(
        Open(exchange_test::Fixture("gef_qc_fs_u2_fs_void_first_three_rows_u2_void_middle_qc_void_once.gef"),
             cpt));
    // The fixture is what the test needs: fs starts three samples after qc, qc misses
    // one length that fs has, u2 misses two in the middle.
    const TSignal *qc = cpt.getSignal(TSignalIdent::qc);
    const TSignal *fs = cpt.getSignal(TSignalIdent::fs);
    const TSignal *u = cpt.getSignal(TSignalIdent::u2);
    ASSERT_TRUE(qc && fs && u);
    ASSERT_EQ(qc->ValueList.size(), 19u);
    EXPECT_GT(double(fs->ValueList.front().Length), double(qc->ValueList.front().Length) + 0.05);
    EXPECT_EQ(u->ValueList.size(), 18u);
    const auto at = [](const TSignal *signal, double length) {
        return std::any_of(signal->ValueList.begin(), signal->ValueList.end(),
                           [&](const TValueRecord &s) { return std::fabs(s.Length - length) < 1e-9; });
    };
    EXPECT_TRUE(at(fs, 0.26) && !at(qc, 0.26));
    CheckEveryExport(cpt, QStringLiteral("fixture"));
    state.messages();
}

TEST_F(ExportRowsByLengthTest, TheEmptyCellsOfEachExport)
{
    TCpt cpt;
    ASSERT_TRUE(
        Open(exchange_test::Fixture("gef_qc_fs_u2_fs_void_first_three_rows_u2_void_middle_qc_void_once.gef"),
             cpt));
    QTemporaryDir dir;
    // The first row: fs has no sample there; the row at 0.26 m: qc has none.
    for (const TExportCase &c : Exports()) {
        const QString file = dir.filePath(QString::fromLatin1(c.FileName));
        ASSERT_TRUE(c.Write(file, cpt)) << c.Name;
        const std::vector<TReadRow> rows = c.Read(file, cpt);
        ASSERT_EQ(rows.size(), 20u) << c.Name;
        EXPECT_NEAR(rows.front().Length, 0.10, 1e-9) << c.Name;
        EXPECT_TRUE(rows.front().Qc) << c.Name;
        EXPECT_FALSE(rows.front().Fs) << c.Name;
        EXPECT_NEAR(rows[8].Length, 0.26, 1e-9) << c.Name;
        EXPECT_FALSE(rows[8].Qc) << c.Name;
        EXPECT_TRUE(rows[8].Fs) << c.Name;
    }
    // The text fields are empty, not 0: the tab-separated line at 0.10 m and the AGS
    // line at 0.26 m.
    textexport::ExportTabSeparated(dir.filePath("t.TXT"), cpt, QcFsU2, 1);
    EXPECT_TRUE(FileLines(dir.filePath("t.TXT")).contains(QStringLiteral("0.10\t1.000000\t\t0.020000\t")));
    TAGSExport().Export(dir.filePath("a.AGS"), cpt);
    const ags_reader::TAgsFile ags = ags_reader::ReadFile(dir.filePath("a.AGS"));
    const ags_reader::TAgsGroup *stcn = ags.Group(QStringLiteral("STCN"));
    ASSERT_TRUE(stcn);
    EXPECT_EQ(stcn->Field(8, QStringLiteral("STCN_RES")), QString());
    EXPECT_EQ(stcn->Field(5, QStringLiteral("STCN_PWP1")), QString());
    EXPECT_EQ(stcn->Field(0, QStringLiteral("STCN_FRES")), QString());
    state.messages();
}

TEST_F(ExportRowsByLengthTest, EveryNthRowCountsRowsOfAllSignals)
{
    TCpt cpt;
    ASSERT_TRUE(
        Open(exchange_test::Fixture("gef_qc_fs_u2_fs_void_first_three_rows_u2_void_middle_qc_void_once.gef"),
             cpt));
    QTemporaryDir dir;
    // 20 rows, every 6th: rows 0, 6, 12, 18 and, for the text table, the last (19).
    textexport::ExportTabSeparated(dir.filePath("t.TXT"), cpt, QcFsU2, 6);
    std::vector<double> lengths;
    for (const TReadRow &row : ReadTabSeparated(dir.filePath("t.TXT")))
        lengths.push_back(row.Length);
    EXPECT_EQ(lengths, (std::vector<double>{0.10, 0.22, 0.34, 0.46, 0.48}));
    ASSERT_TRUE(xlsxexport::WriteWorkbook(dir.filePath("w.xlsx"),
                                          xlsxexport::SoundingWorkbook(cpt, QcFsU2, 6), {}, nullptr));
    lengths.clear();
    for (const TReadRow &row : ReadWorkbook(dir.filePath("w.xlsx"), cpt))
        lengths.push_back(row.Length);
    EXPECT_EQ(lengths.size(), 4u);
    EXPECT_NEAR(lengths.back(), 0.46, 1e-9);
    state.messages();
}

// Real soundings of other makers whose signals lack samples where others have them.
TEST_F(ExportRowsByLengthTest, RealSoundingsWithVoids)
{
    SKIP_WITHOUT_SAMPLES();
    for (const char *name :
         {"2323535_BR03.GEF", "CPT-F3b-i3-23913-completion-CPT.GEF", "AZZ158_gem_rotterdam.gef"}) {
        TCpt cpt;
        ASSERT_TRUE(Open(samples::qpath(name), cpt)) << name;
        CheckEveryExport(cpt, QString::fromLatin1(name));
    }
    state.messages();
}

} // namespace
