// The spreadsheet export: sheet names, the header and data sheets with their values
// and formatting, read back by openpyxl (a reader independent of ours) and by our own
// reader; and a workbook that cannot be written.
#include "ExportTestSounding.h"

#include "exchange/XlsxExport.h"
#include "platform/XlsxReader.h"
#include "support/FailingDisk.h"
#include "support/ScriptedMainWindow.h"
#include "support/XlsxDump.h"

#include <QDir>
#include <QJsonArray>
#include <QTemporaryDir>
#include <cctype>
#include <cmath>
#include <csignal>
#include <cstring>
#include <limits>
#include <optional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

using namespace export_test;
using enum TSignalIdent;
using xlsx_dump::Cell;

const QString Yellow = QStringLiteral("FFFFFF99");
const QString Red = QStringLiteral("FFFF0000");
const QString QcCaption = QStringLiteral("Cone resistance qc [MPa]");

class XlsxExportTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // Every test writes into this folder, so setup stops here when it could not be made.
        ASSERT_TRUE(FDir.isValid());
        // Only the last part of this path names the sheets: "Header S1.GEF" and "Data S1.GEF".
        cpt.FileName = QStringLiteral("/field/S1.GEF");
        SetExampleHeader(cpt);
        // These header fields come back in the header sheet. NAP appears in B12, the ground level
        // -1.25 in B13, YID_NS in B14, XID_EW in B15, the water level -2 in B11 and the start time
        // in B8 as "09:05:07".
        cpt.Zid = NAP;
        cpt.GroundLevel = -1.25;
        cpt.XID_EW = 155000.5;
        cpt.YID_NS = 463000.25;
        cpt.Waterlevel = -2;
        cpt.StartTime = rtl::EncodeTime(9, 5, 7, 0);
    }
    // Every file a test makes goes inside FDir, so it is removed together with the fixture.
    QString Path(const QString &name) const { return FDir.filePath(name); }

    // A sounding of `count` samples of qc (value 100 + index) and, when given, a second
    // signal with fewer samples.
    void Samples(std::size_t count)
    {
        // Sample i carries qc = 100 + i. Samples(3) gives 100, 101, 102. The data tests read the
        // length back as (value - 100) * 0.02.
        std::vector<double> values;
        for (std::size_t i = 0; i < count; ++i)
            values.push_back(100.0 + double(i));
        // SignalUnitStr is the text the export writes as the column heading of this signal.
        AddSignal(cpt, qc, Lengths(count), values).SignalUnitStr = QcCaption;
    }

    // Writes always to the same file name, so repeated calls in one test overwrite the earlier
    // workbook. EXPECT is used rather than ASSERT because ASSERT cannot be used in a function that
    // returns a value. A failed write therefore still goes on to the read.
    QJsonObject Export(const TSignalSet &kinds, int interval)
    {
        const QString file = Path(QStringLiteral("S1.GEF.xlsx"));
        QString reason;
        EXPECT_TRUE(
            xlsxexport::WriteWorkbook(file, xlsxexport::SoundingWorkbook(cpt, kinds, interval), {}, &reason))
            << reason.toStdString();
        // The dump gives the sheet order, the active sheet, max_row and column widths per sheet.
        // For each cell it gives the value "v", the type "t" and the formatting keys fill, bold,
        // borders, color and rot.
        return xlsx_dump::Read(file);
    }

    // Stands in for the main window, so a test can check which messages the code under test
    // showed.
    TScriptedMainWindow state;
    TCpt cpt;
    QTemporaryDir FDir;
};

// Column letters are counted without a zero digit. 26 is Z and 27 is AA. 52 is AZ and 53 is BA.
// 702 = 26 * 26 + 26 is ZZ.
TEST(GetExcelColStr, LettersOfColumnNumbers)
{
    const std::pair<int, const char *> cases[] = {{1, "A"},   {3, "C"},   {26, "Z"},  {27, "AA"},
                                                  {45, "AS"}, {52, "AZ"}, {53, "BA"}, {702, "ZZ"}};
    for (const auto &[number, letters] : cases)
        EXPECT_EQ(xlsxexport::GetExcelColStr(number), QString::fromLatin1(letters)) << number;
}

// A sheet name is at most 31 characters: the prefix plus the last part of the path, split at "\"
// or "/". "Header " takes 7 characters and leaves 24 of the file name. "Data " takes 5 and leaves
// 26.
TEST(SheetName, CutToThirtyOneCharactersWithForbiddenCharactersReplaced)
{
    using xlsxexport::SheetName;
    const QString name30 = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ.GEF");
    // At 30 characters the name only fits once it is cut, so both cuts below are really exercised.
    ASSERT_EQ(name30.size(), 30);
    EXPECT_EQ(SheetName("Header ", "C:\\cpt\\" + name30), "Header " + name30.left(24));
    EXPECT_EQ(SheetName("Data ", "/cpt/" + name30), "Data " + name30.left(26));
    // "[", "]", ":", "*", "?" and "'" each become "_". "S[1]:*?" turns into "S_1____".
    EXPECT_EQ(SheetName("Header ", "/cpt/S[1]:*?.GEF"), "Header S_1____.GEF");
    EXPECT_EQ(SheetName("Data ", "/cpt/S1'"), "Data S1_");
}

TEST_F(XlsxExportTest, HeaderSheetValuesAndFormatting)
{
    Samples(3);
    const QJsonObject book = Export(TSignalSet().set(qc), 1);
    // The data sheet comes first and is the active sheet, index 0, so the workbook opens on the
    // data.
    EXPECT_EQ(book["sheets"].toArray(), QJsonArray({"Data S1.GEF", "Header S1.GEF"}));
    EXPECT_EQ(book["active"].toInt(), 0);

    const QString h = QStringLiteral("Header S1.GEF");
    EXPECT_EQ(Cell(book, h, "A1")["v"].toString(), "Client Name");
    EXPECT_EQ(Cell(book, h, "B1")["v"].toString(), "Acme");
    EXPECT_EQ(Cell(book, h, "B2")["v"].toString(), "J1");
    EXPECT_EQ(Cell(book, h, "B7")["v"].toString(), "12-03-2021");
    EXPECT_EQ(Cell(book, h, "A8")["v"].toString(), "Start Time");
    EXPECT_EQ(Cell(book, h, "B8")["v"].toString(), "09:05:07");
    EXPECT_EQ(Cell(book, h, "A12")["v"].toString(), "Reference level");
    EXPECT_EQ(Cell(book, h, "B12")["v"].toString(), "NAP (31000)");
    EXPECT_EQ(Cell(book, h, "A18")["v"].toString(), "Remarks");
    // Levels, coordinates and lengths are numbers; texts stay texts.
    const std::pair<const char *, double> numbers[] = {{"B11", -2},       {"B13", -1.25}, {"B14", 463000.25},
                                                       {"B15", 155000.5}, {"B16", 0},     {"B17", 0}};
    // Each value is checked for both its type "n" and its value, so a number written as text
    // fails.
    for (const auto &[cell, value] : numbers) {
        EXPECT_EQ(Cell(book, h, cell)["t"].toString(), "n") << cell;
        EXPECT_EQ(Cell(book, h, cell)["v"].toDouble(), value) << cell;
    }
    EXPECT_EQ(Cell(book, h, "B1")["t"].toString(), "s");
    // The date and the client text stay text cells, "s", even where they look like numbers.
    EXPECT_EQ(Cell(book, h, "B7")["t"].toString(), "s");

    // The whole header block, rows 1 to 18 and columns A and B, is checked cell by cell. Every
    // cell is filled, bold and bordered on all four sides. Only the labels in column A are red.
    for (int row = 1; row <= 18; ++row) {
        for (const char *column : {"A", "B"}) {
            const QString ref = column + QString::number(row);
            const QJsonObject c = Cell(book, h, ref);
            EXPECT_EQ(c["fill"].toString(), Yellow) << ref.toStdString();
            EXPECT_TRUE(c["bold"].toBool()) << ref.toStdString();
            EXPECT_EQ(c["borders"].toArray(), QJsonArray({"thin", "thin", "thin", "thin"}))
                << ref.toStdString();
            if (QLatin1String(column) == QLatin1String("A"))
                EXPECT_EQ(c["color"].toString(), Red) << ref.toStdString();
            else
                EXPECT_NE(c["color"].toString(), Red) << ref.toStdString();
        }
    }
    // The header ends at row 18; no cell below it is written.
    EXPECT_TRUE(Cell(book, h, "A19").isEmpty());
    // Fitted: the labels' column is wider than the default and than "Date" needs.
    const QJsonObject widths = book["widths"].toObject()[h].toObject();
    EXPECT_GT(widths["A"].toDouble(), 15.0);
    EXPECT_GT(widths["B"].toDouble(), 5.0);
}

TEST_F(XlsxExportTest, OwnReferenceLevelLeavesB12EmptyButFormatted)
{
    // Zid = Own gives B12 no value. The cell keeps its fill, so the formatted block has no gap.
    cpt.Zid = Own;
    Samples(1);
    const QJsonObject b12 = Cell(Export(TSignalSet().set(qc), 1), "Header S1.GEF", "B12");
    EXPECT_TRUE(b12["v"].isNull());
    EXPECT_EQ(b12["fill"].toString(), Yellow);
}

TEST_F(XlsxExportTest, DataRowsEveryStepAndTheLastOnlyOnAStep)
{
    // 1001 samples: lengths 0 to 20 m, qc 100 to 1100.
    Samples(1001);
    const QString d = QStringLiteral("Data S1.GEF");
    struct Case {
        int step;
        int lastRow;
        double lastValue;
    };
    // Step 5 writes samples 0, 5, ..., 1000: 201 rows plus the heading, so 202 rows ending at
    // 1100. Step 3 writes 0, 3, ..., 999: 334 rows plus the heading, so 335. The last sample,
    // 1100, is not on a step and is left out. Step 0 writes every sample: 1002 rows.
    for (const Case &c : {Case{5, 202, 1100}, Case{3, 335, 1099}, Case{0, 1002, 1100}}) {
        const QJsonObject book = Export(TSignalSet().set(qc), c.step);
        EXPECT_EQ(book["max_row"].toObject()[d].toInt(), c.lastRow) << c.step;
        const QString last = QString::number(c.lastRow);
        EXPECT_EQ(Cell(book, d, "C" + last)["v"].toDouble(), c.lastValue) << c.step;
        EXPECT_EQ(Cell(book, d, "C" + last)["t"].toString(), "n");
        // The length is the sample index times 0.02, worked out in floating point, so it is
        // compared to within a few units in the last place. Row 202 holds 1000 * 0.02 = 20.
        EXPECT_DOUBLE_EQ(Cell(book, d, "A" + last)["v"].toDouble(), (c.lastValue - 100) * 0.02) << c.step;
        EXPECT_EQ(Cell(book, d, "C2")["v"].toDouble(), 100.0);
        // Step 0 behaves like step 1, so row 3 holds sample 1, which is 101.
        EXPECT_EQ(Cell(book, d, "C3")["v"].toDouble(), 100.0 + std::max(c.step, 1));
    }
}

TEST_F(XlsxExportTest, DataHeadsAreRotatedFilledAndBold)
{
    Samples(4);
    // fs has only two samples, against four for qc. u2 is added but left out of the chosen set.
    AddSignal(cpt, fs, Lengths(2), {0.5, 0.6}).SignalUnitStr = QStringLiteral("Local friction fs [MPa]");
    AddSignal(cpt, u2, Lengths(4), {1, 2, 3, 4}).SignalUnitStr = QStringLiteral("u2 [MPa]");
    const QJsonObject book = Export(TSignalSet().set(qc).set(fs), 1);
    const QString d = QStringLiteral("Data S1.GEF");
    const char *heads[] = {"Length [m]", "Depth [m]", "Cone resistance qc [MPa]", "Local friction fs [MPa]"};
    const char *columns[] = {"A", "B", "C", "D"};
    for (int i = 0; i < 4; ++i) {
        const QJsonObject c = Cell(book, d, QString::fromLatin1(columns[i]) + "1");
        EXPECT_EQ(c["v"].toString(), heads[i]);
        // Every heading cell is turned 45 degrees and has the header's fill, bold and borders.
        EXPECT_EQ(c["rot"].toInt(), 45);
        EXPECT_EQ(c["fill"].toString(), Yellow);
        EXPECT_TRUE(c["bold"].toBool());
        EXPECT_EQ(c["borders"].toArray(), QJsonArray({"thin", "thin", "thin", "thin"}));
    }
    // u2 was not chosen; fs ends after its two samples while qc goes on.
    EXPECT_TRUE(Cell(book, d, "E1").isEmpty());
    EXPECT_EQ(Cell(book, d, "D3")["v"].toDouble(), 0.6);
    EXPECT_TRUE(Cell(book, d, "D4").isEmpty());
    EXPECT_EQ(Cell(book, d, "C5")["v"].toDouble(), 103.0);
    // Data cells carry no formatting of their own.
    EXPECT_TRUE(Cell(book, d, "C2")["fill"].isNull());
}

TEST_F(XlsxExportTest, OwnReaderReadsTheDataSheetBackExactly)
{
    // Values of up to 16 significant digits, as many as the workbook keeps.
    AddSignal(cpt, qc, {0.1, 0.2, 0.3}, {1.0 / 3, 2e-7, 12345.67890123456}).SignalUnitStr = QcCaption;
    const QString file = Path(QStringLiteral("exact.xlsx"));
    // A null reason pointer is accepted when the caller needs no reason.
    ASSERT_TRUE(xlsxexport::WriteWorkbook(file, xlsxexport::SoundingWorkbook(cpt, TSignalSet().set(qc), 1),
                                          {}, nullptr));
    xlsx::TXlsxSheet sheet;
    QString reason;
    ASSERT_TRUE(xlsx::ReadFirstWorksheet(file, sheet, &reason)) << reason.toStdString();
    // Cell takes a row and a column, both counted from 1. Row 1, column 3 is the qc heading in C1.
    EXPECT_EQ(sheet.Cell(1, 3).TextValue, QcCaption);
    EXPECT_EQ(sheet.Cell(4, 1).NumberValue, 0.3);
    EXPECT_EQ(sheet.Cell(2, 3).NumberValue, 1.0 / 3);
    EXPECT_EQ(sheet.Cell(3, 3).NumberValue, 2e-7);
    EXPECT_EQ(sheet.Cell(4, 3).NumberValue, 12345.67890123456);
}

TEST_F(XlsxExportTest, AVoidValueLeavesItsCellEmpty)
{
    // NaN is a void value. The sample after it still lands in its own row, C4.
    AddSignal(cpt, qc, Lengths(3), {1, std::numeric_limits<double>::quiet_NaN(), 3}).SignalUnitStr =
        QcCaption;
    const QJsonObject book = Export(TSignalSet().set(qc), 1);
    EXPECT_TRUE(Cell(book, "Data S1.GEF", "C3").isEmpty());
    EXPECT_EQ(Cell(book, "Data S1.GEF", "C4")["v"].toDouble(), 3.0);
}

TEST_F(XlsxExportTest, DissipationWorkbookHeaderAndData)
{
    // The test is tied to the sounding. Its file name, S1.GEF, shows up in B20 of the header
    // sheet.
    TDissipation test(&cpt);
    test.DFileName = QStringLiteral("/field/D1.GEF");
    test.TestNumber = QStringLiteral("2");
    test.Depth = 7.5;
    // Each addValue fills one data row as the test reads it back: the time in A, U in B, qc in C.
    // The second call gives row 3: 10 and 6.
    test.addValue(0, 0.1, 5.0);
    test.addValue(10, 0.2, 6.0);
    const QString file = Path(QStringLiteral("D1.GEF.xlsx"));
    ASSERT_TRUE(xlsxexport::WriteWorkbook(file, xlsxexport::DissipationWorkbook(cpt, test), {}, nullptr));
    const QJsonObject book = xlsx_dump::Read(file);
    EXPECT_EQ(book["sheets"].toArray(), QJsonArray({"Data D1.GEF", "Header D1.GEF"}));
    const QString h = QStringLiteral("Header D1.GEF");
    // This header runs to row 20, two rows more than a sounding's. The dissipation test's file,
    // number, depth and CPT file follow the remarks.
    const std::pair<const char *, const char *> labels[] = {{"A13", "Ground level"},
                                                            {"A14", "Pre Drill"},
                                                            {"A15", "Penetration Length"},
                                                            {"A16", "Remarks"},
                                                            {"A17", "Dissipation test file"},
                                                            {"A18", "Dissipation  test number"},
                                                            {"A19", "Depth"},
                                                            {"A20", "CPT file"},
                                                            {"B17", "D1.GEF"},
                                                            {"B18", "2"},
                                                            {"B20", "S1.GEF"}};
    for (const auto &[cell, text] : labels)
        EXPECT_EQ(Cell(book, h, cell)["v"].toString(), text) << cell;
    // The depth is a number cell, while the test number "2" stays text.
    EXPECT_EQ(Cell(book, h, "B19")["v"].toDouble(), 7.5);
    EXPECT_EQ(Cell(book, h, "B19")["t"].toString(), "n");
    EXPECT_EQ(Cell(book, h, "A20")["color"].toString(), Red);
    EXPECT_EQ(Cell(book, h, "B20")["fill"].toString(), Yellow);
    EXPECT_TRUE(Cell(book, h, "A21").isEmpty());
    const QString d = QStringLiteral("Data D1.GEF");
    EXPECT_EQ(Cell(book, d, "A1")["v"].toString(), "Time [sec]");
    EXPECT_EQ(Cell(book, d, "B1")["v"].toString(), "U [MPa]");
    EXPECT_EQ(Cell(book, d, "C1")["v"].toString(), "qc [MPa]");
    EXPECT_EQ(Cell(book, d, "A3")["v"].toDouble(), 10.0);
    EXPECT_EQ(Cell(book, d, "C3")["v"].toDouble(), 6.0);
}

TEST_F(XlsxExportTest, ProgressMaximumRoundsHalfToEven)
{
    // The expected maxima follow round(samples / interval) * (third argument + 1) + 15, rounding
    // halves to even. 1001/5 = 200.2 gives 200 * 2 + 15. 1001/2 = 500.5 gives 500 + 15. Interval 0
    // counts all 1001 samples, times 3.
    Samples(1001);
    EXPECT_EQ(xlsxexport::SoundingProgressMax(cpt, 5, 1), 200 * 2 + 15);
    EXPECT_EQ(xlsxexport::SoundingProgressMax(cpt, 2, 0), 500 + 15); // 500.5
    EXPECT_EQ(xlsxexport::SoundingProgressMax(cpt, 0, 2), 1001 * 3 + 15);
    std::vector<int> positions;
    ASSERT_TRUE(xlsxexport::WriteWorkbook(
        Path("p.xlsx"), xlsxexport::SoundingWorkbook(cpt, TSignalSet().set(qc), 5),
        [&](int p) { positions.push_back(p); }, nullptr));
    ASSERT_FALSE(positions.empty());
    // The bar starts at 14. With interval 5 the workbook holds 201 data rows, and each adds two
    // steps, ending at 14 + 402.
    EXPECT_EQ(positions.front(), 14);
    EXPECT_EQ(positions.back(), 14 + 201 + 201);
}

// The bar follows the whole export, not only its cells: it moves on while the
// workbook is packed and read back, and is full only once the file is written.
TEST_F(XlsxExportTest, TheBarIsFullOnlyOnceTheWorkbookIsWritten)
{
    // Two signals of 20000 samples, so the export reports positions many times and the last one is
    // 14 + 20000 * 3.
    Samples(20000);
    AddSignal(cpt, fs, Lengths(20000), std::vector<double>(20000, 0.25)).SignalUnitStr =
        QStringLiteral("Local friction fs [MPa]");
    const QString file = Path(QStringLiteral("bar.xlsx"));
    const int last = 14 + 20000 * 3;
    struct Step {
        int position;
        bool written;
    };
    std::vector<Step> steps;
    QString reason;
    ASSERT_TRUE(xlsxexport::WriteWorkbook(
        file, xlsxexport::SoundingWorkbook(cpt, TSignalSet().set(qc).set(fs), 1),
        [&](int p) {
            // Each call records whether the target exists yet. The file shows up under its name
            // only when it is put in place, so only the last call may see it.
            steps.push_back({p, QFileInfo::exists(file)});
        },
        &reason))
        << reason.toStdString();
    ASSERT_GE(steps.size(), 3u);
    EXPECT_EQ(steps.front().position, 14);
    EXPECT_EQ(steps.back().position, last);
    EXPECT_TRUE(steps.back().written);
    // Positions strictly rise, and no call before the last one sees the file.
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
        EXPECT_LT(steps[i].position, steps[i + 1].position) << i;
        EXPECT_FALSE(steps[i].written) << steps[i].position;
    }
    // Nearly there before the file is put in place: the read back moved it on.
    EXPECT_GE(steps[steps.size() - 2].position, last * 9 / 10);
    // The cells alone take it only part of the way.
    const auto halfway =
        std::find_if(steps.begin(), steps.end(), [&](const Step &s) { return s.position >= last / 2; });
    // More than a hundred calls still come after the bar passes half way, so packing and reading
    // back get a real share of the bar.
    EXPECT_GT(std::distance(halfway, steps.end()), 100);
}

TEST_F(XlsxExportTest, AFailedWriteKeepsTheOldFileAndLeavesNoNewOne)
{
    Samples(3);
    const TSignalSet kinds = TSignalSet().set(qc);
    // A folder that does not exist.
    QString reason;
    // The folder "missing" is never made, so the write fails and gives a reason.
    EXPECT_FALSE(xlsxexport::WriteWorkbook(Path("missing/S1.xlsx"),
                                           xlsxexport::SoundingWorkbook(cpt, kinds, 1), {}, &reason));
    EXPECT_FALSE(reason.isEmpty());
    // A folder in the target's place cannot be replaced.
    ASSERT_TRUE(QDir(FDir.path()).mkdir("taken.xlsx"));
    reason.clear();
    EXPECT_FALSE(xlsxexport::WriteWorkbook(Path("taken.xlsx"), xlsxexport::SoundingWorkbook(cpt, kinds, 1),
                                           {}, &reason));
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_TRUE(QFileInfo(Path("taken.xlsx")).isDir());
    // Hidden entries are listed too, so a leftover temporary file whose name starts with a dot
    // would be caught.
    EXPECT_EQ(QDir(FDir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"taken.xlsx"});
}

TEST_F(XlsxExportTest, AFailedExportIsAnErrorNamingTheFileThatTheWriterLeavesToItsCaller)
{
    Samples(1);
    const QString file = Path("missing/S1.xlsx");
    const exportfiles::TWriteResult result =
        xlsxexport::ExportWorkbook(file, xlsxexport::SoundingWorkbook(cpt, TSignalSet().set(qc), 1), {});
    // ExportWorkbook wraps WriteWorkbook. It returns the failure with a message that starts with
    // the path, and shows nothing itself: the scripted window records no message.
    EXPECT_EQ(result.Kind, exportfiles::TWriteResult::Failed);
    EXPECT_TRUE(result.Message.startsWith("File could not be saved\n" + file))
        << result.Message.toStdString();
    EXPECT_TRUE(state.messages().empty());
}

TEST_F(XlsxExportTest, AWorkbookReplacesTheOldFileAndKeepsItsMode)
{
    Samples(3);
    const QString file = Path("S1.xlsx");
    {
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    // A mode other than the usual default, so keeping it is visible.
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    ASSERT_TRUE(xlsxexport::WriteWorkbook(file, xlsxexport::SoundingWorkbook(cpt, TSignalSet().set(qc), 1),
                                          {}, nullptr));
    // An xlsx file is a zip package, and a zip starts with "PK". The old text "old" is gone.
    EXPECT_TRUE(FileBytes(file).startsWith("PK"));
    // 0x7077 keeps the Owner, Group and Other bits of QFile::Permissions. It leaves out the User
    // bits, which depend on who runs the test.
    EXPECT_EQ(QFile::permissions(file) & 0x7077, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    EXPECT_EQ(QDir(FDir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"S1.xlsx"});
}

TEST_F(XlsxExportTest, AKilledExportLeavesTheOldFileAndNothingBesideIt)
{
    // Killed while the workbook is built (from its progress), or by the kernel when a
    // file grows past the limit at different sizes, as a full disk or a power cut may
    // stop it half-way.
    Samples(3000);
    const QString file = Path("S1.xlsx");
    {
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    // Built once before the forks, so every child writes the same workbook.
    const xlsxexport::TWorkbook book = xlsxexport::SoundingWorkbook(cpt, TSignalSet().set(qc), 1);
    struct Case {
        const char *what;
        rlim_t limit;
        int signal;
    };
    for (const Case &c : {Case{"from the progress", RLIM_INFINITY, SIGKILL}, Case{"at 2 kB", 2000, SIGXFSZ},
                          Case{"at 20 kB", 20000, SIGXFSZ}, Case{"at 40 kB", 40000, SIGXFSZ}}) {
        // Each case runs in a child process, so killing it does not end the test run.
        const pid_t child = fork();
        if (child == 0) {
            // With the default action, a write past the limit ends the child with SIGXFSZ, the
            // signal the case expects. If SIGXFSZ were ignored, the write would fail with EFBIG
            // and the child would go on.
            std::signal(SIGXFSZ, SIG_DFL);
            rlimit limit{};
            // Only the soft limit is lowered, which needs no privilege. RLIM_INFINITY in the
            // SIGKILL case sets no limit.
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = c.limit;
            setrlimit(RLIMIT_FSIZE, &limit);
            xlsxexport::WriteWorkbook(
                file, book,
                [&c](int position) {
                    // Past position 1000 the child kills itself in the middle of the export.
                    if (c.signal == SIGKILL && position > 1000)
                        std::raise(SIGKILL);
                },
                nullptr);
            // Reached only if the export finished. _exit skips the destructors and test machinery
            // copied from the parent, such as the fixture removing the shared folder. The parent
            // then reports that the export was not stopped.
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // A child that exited normally was not stopped, so the checks after it would mean nothing.
        ASSERT_TRUE(WIFSIGNALED(status)) << c.what << ": the export was not stopped";
        EXPECT_EQ(WTERMSIG(status), c.signal) << c.what;
        // After every kind of stop the old file is unchanged and the folder holds nothing else.
        EXPECT_EQ(FileBytes(file), QByteArray("old")) << c.what;
        EXPECT_EQ(QDir(FDir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{"S1.xlsx"})
            << c.what;
    }
}

// TMPDIR, where the workbook keeps its temporary files, set while it lives.
class TemporaryFolderSet
{
  public:
    // Remembers whether TMPDIR was set and its value before setting the new folder.
    explicit TemporaryFolderSet(const QString &folder)
        : FHad(qEnvironmentVariableIsSet("TMPDIR")), FPrevious(qgetenv("TMPDIR"))
    {
        qputenv("TMPDIR", QFile::encodeName(folder));
    }
    // Puts TMPDIR back, or unsets it if it was unset, so later tests see the environment they
    // started with.
    ~TemporaryFolderSet()
    {
        if (FHad)
            qputenv("TMPDIR", FPrevious);
        else
            qunsetenv("TMPDIR");
    }
    // A copy would restore the variable a second time, after the original had already restored it.
    TemporaryFolderSet(const TemporaryFolderSet &) = delete;
    TemporaryFolderSet &operator=(const TemporaryFolderSet &) = delete;

  private:
    bool FHad;
    QByteArray FPrevious;
};

QString TemporaryFilesText(const QString &folder, int error)
{
    // Builds the expected reason from the folder and the error number. strerror supplies the
    // system's own text, and the comparison must be exact.
    return "The temporary files of the workbook cannot be written in the folder " + folder + ": " +
           QString::fromLocal8Bit(std::strerror(error));
}

// The workbook's temporary files cannot be written: the reason names the system's
// error and the folder, wherever on the way it comes, and the old file stays. A file
// size limit fails every file of the process past its size, as a full disk does: the
// first pages of rows, or the rows on their way. A full tmpfs (mounted for the test:
// only root may; the cases skip otherwise, saying so) gives the real "No space left on
// device": full at the start, full after the first rows, and room for the rows but not
// for their copy in the package.
struct TFullDiskCase {
    const char *what;
    // The size limit for the whole process in bytes. Both limits cut into the 3000-row workbook at
    // different points.
    rlim_t sizeLimit;      // 0: none
    const char *tmpfsSize; // a tmpfs as the temporary folder, or none
    // Fills the tmpfs before the export starts.
    bool fillTmpfs;
    // Points TMPDIR at the plain file "not-a-folder", which gives ENOTDIR.
    bool plainFileAsFolder;
    // The errno whose strerror text the reason must end with.
    int error;
};

const TFullDiskCase FullDiskCases[] = {
    {"a size limit below the first pages", 20000, nullptr, false, false, EFBIG},
    {"a size limit past the first rows", 100000, nullptr, false, false, EFBIG},
    {"a plain file named as the folder", 0, nullptr, false, true, ENOTDIR},
    {"a full tmpfs", 0, "256k", true, false, ENOSPC},
    {"a tmpfs full after the first rows", 0, "96k", false, false, ENOSPC},
    {"a tmpfs with room for the rows, not for their copy", 0, "512k", false, false, ENOSPC},
};

// The case's words as a test name: "a full tmpfs" is AFullTmpfs.
std::string CaseName(const char *what)
{
    std::string name;
    bool wordStart = true;
    // Letters and digits are kept. Any other character is dropped and starts a new word, which
    // gets a capital. "a tmpfs with room for the rows, not for their copy" becomes
    // "ATmpfsWithRoomForTheRowsNotForTheirCopy". Test names must be letters and digits only.
    for (const char *c = what; *c; ++c) {
        // The cast to unsigned char keeps isalnum and toupper defined for bytes above 127.
        if (std::isalnum(static_cast<unsigned char>(*c))) {
            name += wordStart ? char(std::toupper(static_cast<unsigned char>(*c))) : *c;
            wordStart = false;
        } else {
            wordStart = true;
        }
    }
    return name;
}

// Runs the full-disk cases on the export fixture, one test per entry of FullDiskCases.
class AFullDisk : public XlsxExportTest, public ::testing::WithParamInterface<TFullDiskCase>
{
};

TEST_P(AFullDisk, KeepsTheOldFileAndSaysSo)
{
    const TFullDiskCase &c = GetParam();
    std::optional<failing_disk::SmallTmpfs> disk;
    if (c.tmpfsSize) {
        disk.emplace(c.tmpfsSize);
        // Without a tmpfs, which only root may mount, the case is skipped with a message instead
        // of failing.
        SKIP_WITHOUT_TMPFS(*disk);
        if (c.fillTmpfs)
            disk->fill();
    }
    Samples(3000);
    const QString file = Path("S1.xlsx");
    const QString notAFolder = Path("not-a-folder");
    // Makes the old target, holding "old", and the empty plain file that one case uses as TMPDIR.
    for (const QString &made : {file, notAFolder}) {
        QFile plain(made);
        ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
        if (made == file)
            plain.write("old");
    }
    const xlsxexport::TWorkbook book = xlsxexport::SoundingWorkbook(cpt, TSignalSet().set(qc), 1);
    // The tmpfs or the plain file takes the place of the system's temporary folder.
    QString folder = QDir::tempPath();
    if (disk)
        folder = QString::fromStdString(disk->path());
    if (c.plainFileAsFolder)
        folder = notAFolder;
    QString reason;
    {
        // TMPDIR and the size limit apply only inside this block. The checks after it read files
        // without either of them.
        const TemporaryFolderSet temporary(folder);
        std::optional<failing_disk::FileSizeLimit> limit;
        if (c.sizeLimit)
            limit.emplace(c.sizeLimit);
        EXPECT_FALSE(xlsxexport::WriteWorkbook(file, book, {}, &reason));
    }
    EXPECT_EQ(reason, TemporaryFilesText(folder, c.error));
    EXPECT_EQ(FileBytes(file), QByteArray("old"));
    // Sorted by name, so the two expected entries compare in a fixed order.
    EXPECT_EQ(QDir(FDir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
              QStringList({"S1.xlsx", "not-a-folder"}));
    // Only an unfilled tmpfs is checked for leftovers. A filled one, the system folder and the
    // plain file are not.
    if (disk && !c.fillTmpfs) {
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList())
            << "temporary files left";
    }
}

INSTANTIATE_TEST_SUITE_P(XlsxExportTest, AFullDisk, ::testing::ValuesIn(FullDiskCases),
                         [](const ::testing::TestParamInfo<TFullDiskCase> &info) {
                             // Names each instance after its case words, through CaseName.
                             return CaseName(info.param.what);
                         });

// A sheet holds 1,048,576 rows, the heading row among them: a workbook of more is
// refused before anything is written, naming the limit, and the old file stays.
TEST_F(XlsxExportTest, MoreRowsThanASheetHoldsAreRefusedAtOnce)
{
    // 1048575 samples plus the heading row make exactly the 1048576 rows a worksheet holds.
    EXPECT_EQ(xlsxexport::SheetRowsRefusal(1048575), QString());
    const QString limitText =
        "The data sheet would take 1048577 rows, a heading row and one row per exported "
        "sample, and a worksheet holds at most 1048576 rows.";
    EXPECT_EQ(xlsxexport::SheetRowsRefusal(1048576), limitText);

    const QString file = Path("S1.xlsx");
    {
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    // A workbook made by hand with a single column that is one row too long.
    xlsxexport::TWorkbook book;
    book.DataSheetName = QStringLiteral("Data S1.GEF");
    book.HeaderSheetName = QStringLiteral("Header S1.GEF");
    book.Data = {{QStringLiteral("Length [m]"), std::vector<double>(1048576, 1.0)}};
    std::vector<int> positions;
    QString reason;
    EXPECT_FALSE(xlsxexport::WriteWorkbook(
        file, book, [&](int p) { positions.push_back(p); }, &reason));
    EXPECT_EQ(reason, limitText);
    // The refusal comes before any progress call and before any file is touched.
    EXPECT_TRUE(positions.empty());
    EXPECT_EQ(FileBytes(file), QByteArray("old"));
    EXPECT_EQ(QDir(FDir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"S1.xlsx"});

    // A sounding is told before its workbook is built, from its samples: the first
    // signal's and the chosen ones', every `interval`-th of them.
    Samples(1048576);
    const QString soundingText = limitText + " Export the sounding with a larger depth interval.";
    // With interval 1 every sample takes a row, 1048576 plus the heading. An empty choice still
    // counts the first signal's samples. Interval 2 needs only 524288 rows and passes.
    EXPECT_EQ(xlsxexport::SoundingRowsRefusal(cpt, TSignalSet().set(qc), 1), soundingText);
    EXPECT_EQ(xlsxexport::SoundingRowsRefusal(cpt, TSignalSet(), 1), soundingText);
    EXPECT_EQ(xlsxexport::SoundingRowsRefusal(cpt, TSignalSet().set(qc), 2), QString());
}

} // namespace
