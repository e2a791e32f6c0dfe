// Workbooks on disk read by the spreadsheet import as the command reads them: sheets
// in the import's own layout (with and without title rows, in English and Dutch),
// sheets headed by symbols, the program's own export of soundings with several pore
// pressures, and every real sounding of the samples written by the export and read
// back, sample by sample.
#include "ExportTestSounding.h"

#include "exchange/XlsxExport.h"
#include "exchange/XlsxImport.h"
#include "gefio/gefimport.h"
#include "model/sounding.h"
#include "platform/XlsxReader.h"
#include "support/MainRoad.h"
#include "support/Samples.h"
#include "support/ScriptedMainWindow.h"
#include "support/XlsxPackage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iomanip>
#include <locale.h>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <variant>
#include <xlsxwriter.h>

namespace
{

using namespace xlsximport;
using enum TSignalIdent;

// A cell of a sheet written by the tests: empty, a number or a text.
using TCellValue = std::variant<std::monostate, double, QString>;
using TRow = std::vector<TCellValue>;

// A sheet's name and its rows from row 1; whether the user hid it, and the columns he
// hid (from 1).
struct TSheetRows {
    // Passed to workbook_add_worksheet as it stands; WriteSheet passes nullptr, which leaves the
    // name to libxlsxwriter's default.
    const char *Name;
    std::vector<TRow> Rows;
    // Hidden sheets are collected while the sheets are added and hidden only after the first shown
    // sheet has been made the active one.
    bool Hidden = false;
    // Counted from 1 as a user counts them (2 is column B); WriteSheets turns each into
    // libxlsxwriter's column index from 0.
    std::vector<int> HiddenColumns = {};
};

// Writes the sheets, in this order, into a workbook with libxlsxwriter as the export
// uses it (its numbers in the "C" locale's form, whatever the process's).
void WriteSheets(const QString &path, const std::vector<TSheetRows> &sheets)
{
    // Only the numeric category is swapped for the "C" one, on a copy of the global locale, and
    // uselocale changes the calling thread alone. The thread's previous locale is put back, and
    // the copy freed, after workbook_close, so every number libxlsxwriter formats while writing
    // uses a decimal point even when the process runs under a locale with a decimal comma.
    locale_t c = newlocale(LC_NUMERIC_MASK, "C", duplocale(LC_GLOBAL_LOCALE));
    locale_t old = uselocale(c);
    // QFile::encodeName gives the path in the file system's 8-bit encoding, which libxlsxwriter's
    // C interface takes.
    lxw_workbook *book = workbook_new(QFile::encodeName(path).constData());
    std::vector<lxw_worksheet *> hidden;
    // Stays null when every sheet is hidden, and then no sheet is activated.
    lxw_worksheet *firstShown = nullptr;
    for (const TSheetRows &sheetRows : sheets) {
        // Sheets are added in the vector's order, and that order decides which sheet is first in
        // the workbook, the one the import reads or passes over when hidden.
        lxw_worksheet *sheet = workbook_add_worksheet(book, sheetRows.Name);
        // The else keeps a hidden sheet from ever being taken as the first shown one, so with
        // {hidden, shown} the second sheet is activated.
        if (sheetRows.Hidden)
            hidden.push_back(sheet);
        else if (!firstShown)
            firstShown = sheet;
        // Only the hidden flag is set: the width stays libxlsxwriter's default, and each column is
        // passed as a range of one, from and to the same index.
        for (const int column : sheetRows.HiddenColumns) {
            lxw_row_col_options options{};
            options.hidden = 1;
            worksheet_set_column_opt(sheet, lxw_col_t(column - 1), lxw_col_t(column - 1), LXW_DEF_COL_WIDTH,
                                     nullptr, &options);
        }
        const std::vector<TRow> &rows = sheetRows.Rows;
        // Index r = 0 is row 1 of the sheet and c = 0 is column A; a cell holding std::monostate
        // is not written at all, so it stays absent from the file rather than empty text.
        for (std::size_t r = 0; r < rows.size(); ++r) {
            for (std::size_t c = 0; c < rows[r].size(); ++c) {
                const TCellValue &cell = rows[r][c];
                // A number is written as a number cell and a QString as a string cell in UTF-8; no
                // other alternative of the variant exists.
                if (const double *number = std::get_if<double>(&cell))
                    worksheet_write_number(sheet, lxw_row_t(r), lxw_col_t(c), *number, nullptr);
                else if (const QString *text = std::get_if<QString>(&cell))
                    worksheet_write_string(sheet, lxw_row_t(r), lxw_col_t(c), text->toUtf8().constData(),
                                           nullptr);
            }
        }
    }
    // A hidden sheet cannot be the one open: the first one shown is.
    if (firstShown && !hidden.empty())
        worksheet_activate(firstShown);
    // Hiding runs after the activation above.
    for (lxw_worksheet *sheet : hidden)
        worksheet_hide(sheet);
    // The close's result is kept and checked only after the locale is restored and freed, because
    // a failing ASSERT_EQ returns from this function at once.
    const lxw_error closed = workbook_close(book);
    uselocale(old);
    freelocale(c);
    ASSERT_EQ(closed, LXW_NO_ERROR) << path.toStdString();
}

// One shown sheet under libxlsxwriter's default name, with no hidden columns.
void WriteSheet(const QString &path, const std::vector<TRow> &rows)
{
    WriteSheets(path, {{nullptr, rows}});
}

// The samples of a signal as the test compares them.
struct TSample {
    // Each field is compared with ==, so the tests demand the exact double back, not one within a
    // tolerance.
    double Length = 0;
    double Depth = 0;
    double Value = 0;
    // The defaulted equality compares the three doubles member by member, which is what EXPECT_EQ
    // on maps of TSamples relies on.
    bool operator==(const TSample &) const = default;
};
using TSamples = std::vector<TSample>;

// Seventeen significant digits tell any two doubles apart, so a failure message shows the
// last-digit difference that made two samples unequal.
std::ostream &operator<<(std::ostream &out, const TSample &s)
{
    return out << std::setprecision(17) << "(" << s.Length << ", " << s.Depth << ", " << s.Value << ")";
}

// Copies length, depth and value of each record in the signal's own order; the other members of
// TValueRecord take no part in the comparison.
TSamples SamplesOf(const TSignal &signal)
{
    TSamples samples;
    for (const TValueRecord &v : signal.ValueList)
        samples.push_back({v.Length, v.Depth, v.Value});
    return samples;
}

// The kinds the import makes, by the order of its signal choice.
constexpr TSignalIdent ImportedKinds[6] = {qc, fs, u2, i_res, Qst, Qt_a};

// Sets each flag of TExcelSignals when its kind is in the list; u2 sets the flag named u, and a
// kind outside the six sets nothing. Chosen({qc, Qst}) gives qc and qst true and the other four
// false.
TExcelSignals Chosen(std::initializer_list<TSignalIdent> kinds)
{
    TExcelSignals chosen;
    for (TSignalIdent kind : kinds) {
        // The flags are or-ed, so the order of the kinds and any duplicates make no difference.
        chosen.qc = chosen.qc || kind == qc;
        chosen.fs = chosen.fs || kind == fs;
        chosen.u = chosen.u || kind == u2;
        chosen.ires = chosen.ires || kind == i_res;
        chosen.qst = chosen.qst || kind == Qst;
        chosen.qt_a = chosen.qt_a || kind == Qt_a;
    }
    return chosen;
}

// What the import makes of the workbook's first sheet with those signals chosen: the
// samples of each signal made, or the reason of a refusal.
struct TReadResult {
    // True when FindColumns returns false or ReadColumns throws EExcelImportError; Reason then
    // holds the import's text.
    bool Refused = false;
    QString Reason;
    // Copied from the columns FindColumns found; the case loop compares it only when the sheet was
    // not refused.
    bool Headed = false;
    // Holds an entry only for a kind the import made, so a map missing a kind also checks that the
    // import did not make it.
    std::map<TSignalIdent, TSamples> Signals;
    // What the import says of rows it leaves out.
    QString Note;
};

// Reads the first worksheet, lets FindColumns choose the columns, takes the import's note on rows
// it leaves out, then has ReadColumns fill a fresh sounding through a TGefImport bound to it. A
// refusal can come at either of two steps, and in both the samples stay empty; a refusal by
// ReadColumns comes after Note was set.
TReadResult ReadWorkbook(const QString &path, const TExcelSignals &chosen)
{
    TReadResult result;
    xlsx::TXlsxSheet sheet;
    QString reason;
    // EXPECT_TRUE records a failure to open the workbook and goes on, so FindColumns then sees an
    // empty or partly filled sheet.
    EXPECT_TRUE(xlsx::ReadFirstWorksheet(path, sheet, &reason)) << reason.toStdString();
    TSheetColumns columns;
    // FindColumns writes its refusal text straight into result.Reason.
    if (!FindColumns(sheet, chosen, columns, result.Reason)) {
        result.Refused = true;
        return result;
    }
    result.Headed = columns.Headed;
    result.Note = ReadingNoteText(sheet, columns);
    TCpt cpt;
    // The reader gets the workbook's path and the sounding it fills; ReadColumns uses it to add
    // the signals to cpt.
    TGefImport reader(path, &cpt);
    try {
        ReadColumns(sheet, columns, reader, cpt);
    } catch (const EExcelImportError &e) {
        result.Refused = true;
        result.Reason = QString::fromStdString(e.what());
        return result;
    }
    // Only the six kinds the import makes are gathered, in ImportedKinds' order; getSignal gives
    // null for a kind the sounding lacks, and that kind gets no entry.
    for (TSignalIdent kind : ImportedKinds) {
        if (const TSignal *signal = cpt.getSignal(kind))
            result.Signals[kind] = SamplesOf(*signal);
    }
    return result;
}

// Gives each test its own temporary directory for the workbooks and the main-window state that
// mainroad::Open needs.
class XlsxReadBackTest : public ::testing::Test
{
  protected:
    // Without a usable temporary directory every Path would point nowhere, so the test stops
    // before writing.
    void SetUp() override { ASSERT_TRUE(Dir.isValid()); }
    // Joins a file name onto the test's temporary directory; the same name always gives the same
    // path, so the writers and the cases meet on it.
    QString Path(const QString &name) const { return Dir.filePath(name); }

    // Passed to mainroad::Open in EveryRealSoundingComesBackAsItWasWritten.
    TScriptedMainWindow State;
    // A QTemporaryDir removes its directory and the workbooks in it when the fixture is destroyed.
    QTemporaryDir Dir;
};

// Depths 0.02, 0.04, 0.06; qc 1.5, 2.5, 3.5; fs 0.011, 0.012, 0.013: the rows of the
// layout without headings, below the given title rows.
std::vector<TRow> PartLayout(const std::vector<TRow> &titles)
{
    // The titles come first and the three data rows follow below them: with two title rows the
    // data start in row 3. Row i holds 0.02 * (i + 1), 1.5 + i and 0.011 + 0.001 * i, so row index
    // 2 is 0.06, 3.5, 0.013.
    std::vector<TRow> rows = titles;
    for (int i = 0; i < 3; ++i)
        rows.push_back({0.02 * (i + 1), 1.5 + i, 0.011 + 0.001 * i});
    return rows;
}

// Column 1 gives qc, any other column fs; length and depth are the same number, as the layout has
// one column for both. PartSamples(2) at i = 1 is (0.04, 0.04, 0.012).
TSamples PartSamples(int column)
{
    TSamples samples;
    for (int i = 0; i < 3; ++i) {
        // The same expressions as PartLayout's give bit-for-bit the same doubles, so the exact
        // comparison holds.
        const double depth = 0.02 * (i + 1);
        samples.push_back({depth, depth, column == 1 ? 1.5 + i : 0.011 + 0.001 * i});
    }
    return samples;
}

// The columns of a sheet as users make them: a heading over the values of rows 0, 1,
// ... below it.
struct TUserColumn {
    // Written in row 1 as it stands, also when empty.
    QString Heading;
    // Called with 0, 1, ... for the rows below the heading; it may return an empty cell.
    std::function<TCellValue(int)> Value;
};

// A user's sheet of `rows` rows below its headings; a row in `emptyRows` (counted as
// the sheet counts them, the headings in row 1) is left empty.
void WriteUserSheet(const QString &path, const std::vector<TUserColumn> &columns, int rows = 50,
                    const std::vector<int> &emptyRows = {})
{
    // The sheet starts with one empty row that the loop below fills with the headings, one per
    // column in the given order.
    std::vector<TRow> sheet{{}};
    for (const TUserColumn &column : columns)
        sheet.front().push_back(column.Heading);
    for (int i = 0; i < rows; ++i) {
        TRow row;
        // i + 2 because the headings fill row 1 and i = 0 lands in row 2; emptyRows {27} blanks i
        // = 25.
        const bool empty = std::find(emptyRows.begin(), emptyRows.end(), i + 2) != emptyRows.end();
        for (const TUserColumn &column : columns)
            row.push_back(empty ? TCellValue() : column.Value(i));
        sheet.push_back(row);
    }
    WriteSheet(path, sheet);
}

// The users' sheets' lengths, 0.02 m apart from 0.02, a level beside them that falls
// from 1.2 m above its datum, qc and fs.
double UserLength(int i)
{
    // To 4 decimals, so that the workbook's 16 digits give it back.
    return std::round(0.02 * (i + 1) * 1e4) / 1e4;
}
// 1, 2, 3, ...: a column that rises like lengths but is no length.
const TUserColumn RowNumbers{QStringLiteral("Nr"), [](int i) { return double(i + 1); }};
// 1.5, 1.51, 1.52, ...: dividing the exact integer 150 + i by 100 rounds once, giving the double
// nearest the decimal, the same one UserSamples computes.
const TUserColumn UserQc{QStringLiteral("qc [MPa]"), [](int i) { return double(150 + i) / 100; }};
// The same fs in every row.
const TUserColumn UserFs{QStringLiteral("fs [MPa]"), [](int) { return 0.011; }};
// Any heading over the lengths 0.02, 0.04, ..., so the cases can try headings while the values
// stay the same.
TUserColumn Lengths(const char *heading)
{
    return {QString::fromUtf8(heading), [](int i) { return UserLength(i); }};
}
// 1.2 minus the length: 1.18 in row 2, 1.16 in row 3, a column that falls as the sounding goes
// down.
TUserColumn Level(const char *heading)
{
    return {QString::fromUtf8(heading), [](int i) { return 1.2 - UserLength(i); }};
}

// The depth of an inclined sounding beside its length, to 4 decimals (so that the
// workbook's 16 digits give it back).
double DepthBeside(int i)
{
    // Ninety-nine hundredths of the length, rounded again to 4 decimals: 0.0198 at i = 0 and 0.99
    // at i = 49, where the length is 1.0.
    return std::round(UserLength(i) * 0.99 * 1e4) / 1e4;
}

// qc and fs of the first `rows` rows of a user's sheet, each at its length.
std::map<TSignalIdent, TSamples> UserSamples(int rows = 50)
{
    // Length and depth are both the length column's value, as when only the length is read;
    // UserSamples(25) matches rows 2 to 26 of a sheet of 50.
    std::map<TSignalIdent, TSamples> made;
    for (int i = 0; i < rows; ++i) {
        made[qc].push_back({UserLength(i), UserLength(i), double(150 + i) / 100});
        made[fs].push_back({UserLength(i), UserLength(i), 0.011});
    }
    return made;
}

// A sounding as the GEF reader makes it: its signals from the reader's factories (and
// so with their captions), `count` samples 2 cm apart, each kind its own values.
void AddReadSignal(TCpt &cpt, TSignal *(TGefImport::*factory)(), double base, std::size_t count = 4)
{
    // A reader with no path, bound to cpt, serves only for its factory; the signal it returns is
    // filled here and is looked for in cpt's signal list later.
    TGefImport reader(QString(), &cpt);
    TSignal *signal = (reader.*factory)();
    // Each number the nearest double to its decimal text, as a reader makes it.
    for (std::size_t i = 0; i < count; ++i) {
        // Each argument is a quotient of exact integers, rounded once. With base 0.1 and i = 3
        // they come to 0.103, 0.06 and 0.0597; the second argument steps 0.02 per sample, the
        // third 0.0199.
        const double n = double(i);
        signal->AddSignalValueGef((base * 1000 + n) / 1000, 2 * n / 100, 199 * n / 10000);
    }
}

// Exports the sounding with every signal it holds, including kinds the import does not make, such
// as u1 and u3; a failed write stops the test with the export's reason.
void ExportSounding(const TCpt &cpt, const QString &path)
{
    TSignalSet all;
    // Builds the set from every signal's ident in the sounding's list.
    for (const auto &signal : cpt.SignalList)
        all.set(signal->SignalIdent);
    QString reason;
    ASSERT_TRUE(xlsxexport::WriteWorkbook(path, xlsxexport::SoundingWorkbook(cpt, all, 1), {}, &reason))
        << reason.toStdString();
}

// Writes each workbook first, then reads each through ReadWorkbook by a table of cases: what the
// import must make of it, whether it takes it as headed, which note it gives, or a fragment of the
// refusal it must give.
TEST_F(XlsxReadBackTest, EachWorkbookIsReadByItsLayout)
{
    // Our own export of a sounding with the three pore pressures, and of one with u1 only.
    TCpt three;
    three.FileName = QStringLiteral("/field/U123.GEF");
    // Each signal gets its own base, 5, 0.05, 0.1, 0.2 and 0.3, so a column read for the wrong
    // signal, above all among the three pore pressures, shows as other values.
    AddReadSignal(three, &TGefImport::Create_qc, 5);
    AddReadSignal(three, &TGefImport::Create_fs, 0.05);
    AddReadSignal(three, &TGefImport::Create_u1, 0.1);
    AddReadSignal(three, &TGefImport::Create_u2, 0.2);
    AddReadSignal(three, &TGefImport::Create_u3, 0.3);
    // Compared below with the samples of `three` itself, so the export's rounding of the GEF
    // values is what must come back.
    ExportSounding(three, Path("u123.xlsx"));
    TCpt onlyU1;
    onlyU1.FileName = QStringLiteral("/field/U1.GEF");
    AddReadSignal(onlyU1, &TGefImport::Create_qc, 5);
    AddReadSignal(onlyU1, &TGefImport::Create_u1, 0.1);
    // A sounding with u1 but no u2: the import must not take u1 for u2.
    ExportSounding(onlyU1, Path("u1.xlsx"));

    // The workbooks of the layout without headings.
    const TRow englishTitle{QStringLiteral("Depth"), QStringLiteral("Cone resistance"),
                            QStringLiteral("Sleeve friction")};
    // Dutch words for the same three columns.
    const TRow dutchTitle{QStringLiteral("Diepte"), QStringLiteral("Conusweerstand"),
                          QStringLiteral("Plaatselijke wrijving")};
    // A row of units under the title, as the English and Dutch sheets put it.
    const TRow units{QStringLiteral("[m]"), QStringLiteral("[MPa]"), QStringLiteral("[MPa]")};
    // No titles: the data start in row 1, and the case expects the sheet not to be headed.
    WriteSheet(Path("plain.xlsx"), PartLayout({}));
    WriteSheet(Path("english.xlsx"), PartLayout({englishTitle}));
    // A free title above the headings, then the headings and the units: the data start in row 4.
    WriteSheet(Path("english-units.xlsx"),
               PartLayout({{QStringLiteral("Sounding S1")}, englishTitle, units}));
    // Headings and units in two rows, the data from row 3.
    WriteSheet(Path("dutch.xlsx"), PartLayout({dutchTitle, units}));
    // Headed by symbols, fs before qc: read by the headings, not by position.
    WriteSheet(Path("symbols.xlsx"),
               {{QStringLiteral("Depth [m]"), QStringLiteral("fs [MPa]"), QStringLiteral("qc [MPa]")},
                {0.02, 0.011, 1.5},
                {0.04, 0.012, 2.5}});
    // An export made before the pore pressures were told apart: all three headed "(u)".
    const QString oldHead = QStringLiteral("Dynamic pore pressure (u) in MPa");
    // Three columns under one and the same heading: the import must refuse rather than choose one
    // as u2.
    WriteSheet(Path("old-u123.xlsx"),
               {{QStringLiteral("Length [m]"), QStringLiteral("Depth [m]"), oldHead, oldHead, oldHead},
                {0.0, 0.0, 0.1, 0.2, 0.3}});
    // The same with two columns, so the refusal names C and D only.
    WriteSheet(Path("old-u12.xlsx"),
               {{QStringLiteral("Length [m]"), QStringLiteral("Depth [m]"), oldHead, oldHead},
                {0.0, 0.0, 0.1, 0.2}});
    // Headings that name qc and fs by their symbols and the depth by a heading of the
    // user's own: the depth is in column A, as in the layout without headings.
    const auto ownDepthHeading = [&](const char *name, const char *depthHeading, bool fsFirst) {
        // Headings by symbol over B and C; the own heading over column A.
        const QString qcHead = QStringLiteral("qc [MPa]");
        const QString fsHead = QStringLiteral("fs [MPa]");
        std::vector<TRow> rows{
            {QString::fromUtf8(depthHeading), fsFirst ? fsHead : qcHead, fsFirst ? qcHead : fsHead}};
        for (const TRow &row : PartLayout({}))
            rows.push_back(fsFirst ? TRow{row[0], row[2], row[1]} : row);
        WriteSheet(Path(name), rows);
    };
    // Four headings over column A that name the depth in other words; z.xlsx also puts fs before
    // qc.
    ownDepthHeading("sondeerlengte.xlsx", "Sondeerlengte [m]", false);
    ownDepthHeading("below-ground.xlsx", "Depth below ground level [m]", false);
    ownDepthHeading("maaiveld.xlsx", "Diepte t.o.v. maaiveld [m]", false);
    ownDepthHeading("z.xlsx", "z [m]", true);
    // Sheets as users make them: a column of dates or of row numbers in front of the
    // lengths, which a heading names; or headings that name no length over a column A
    // of dates; a level that falls from above the datum; lengths in centimetres.
    const auto inFront = [&](const char *name, const char *head, double first, double step,
                             const char *lengthHeading, const char *qcHead, const char *fsHead = "fs [MPa]") {
        // Row 1 starts with the front column's heading; without a length heading no length column
        // is written, so qc lands in column B and fs in C.
        std::vector<TRow> rows{{QString::fromUtf8(head)}};
        if (lengthHeading)
            rows.front().push_back(QString::fromUtf8(lengthHeading));
        rows.front().push_back(QString::fromUtf8(qcHead));
        rows.front().push_back(QString::fromUtf8(fsHead));
        int i = 0;
        for (const TRow &row : PartLayout({})) {
            // The front value of row i is first + step * i: 1, 2, 3 for nr-first; 1.2, 1.18, 1.16
            // for z-nap; 2, 4, 6 for depth-cm; and a step of 0 gives the same value in every row.
            TRow withFront{first + step * i++};
            if (lengthHeading)
                withFront.push_back(row[0]);
            withFront.push_back(row[1]);
            withFront.push_back(row[2]);
            rows.push_back(withFront);
        }
        WriteSheet(Path(name), rows);
    };
    // A constant date beside a named length: the length is read from column B.
    inFront("date-first.xlsx", "Datum", 46371, 0, "Sondeerlengte [m]", "qc [MPa]");
    inFront("nr-first.xlsx", "Nr", 1, 1, "Sondeerlengte [m]", "qc [MPa]");
    // "Conus" and "Wrijving" name the signals in words instead of by symbol.
    inFront("nr-titles.xlsx", "Nr", 1, 1, "Sondeerlengte [m]", "Conus", "Wrijving");
    // Column A rises by 0.001 but is headed as something else, and no heading names the length:
    // refused.
    inFront("dates-unnamed.xlsx", "Datum", 46371.4, 0.001, nullptr, "qc [MPa]");
    inFront("same-date-unnamed.xlsx", "Tijd", 0.4, 0, nullptr, "qc [MPa]");
    // Column A's heading names a level, and its values fall.
    inFront("z-nap.xlsx", "z [m NAP]", 1.2, -0.02, nullptr, "qc [MPa]");
    // Lengths in centimetres: 2, 4, 6 under "Depth [cm]".
    inFront("depth-cm.xlsx", "Depth [cm]", 2, 2, nullptr, "qc [MPa]");
    // No headings, and column A falls from 1.2 to 1.16.
    WriteSheet(Path("falling-plain.xlsx"), {{1.2, 1.5, 0.011}, {1.18, 2.5, 0.012}, {1.16, 3.5, 0.013}});
    // The same front values as two lines up, but with an empty heading over column A, so the
    // refusal comes from the values, not from the heading.
    inFront("dates-empty-heading.xlsx", "", 46371.4, 0.001, nullptr, "qc [MPa]");
    // An empty heading over a column A that holds 0.4 in every row: it does not rise.
    inFront("same-empty-heading.xlsx", "", 0.4, 0, nullptr, "qc [MPa]");
    // No headings, and column A holds values far larger than any sounding's start.
    WriteSheet(Path("dates-plain.xlsx"), {{46371.4, 1.5, 0.011}, {46371.5, 2.5, 0.012}});
    // An offshore sounding that starts deep, in the layout without headings.
    WriteSheet(Path("deep-start.xlsx"), {{100.52, 1.5, 0.011}, {100.54, 2.5, 0.012}, {100.56, 3.5, 0.013}});
    // A length beside a level that falls: the level is passed over.
    WriteUserSheet(Path("length-z-nap.xlsx"),
                   {Lengths("Sondeerlengte [m]"), Level("z [m NAP]"), UserQc, UserFs});
    // The level column is headed with a depth word but holds values below zero that fall.
    WriteUserSheet(Path("length-diepte-nap.xlsx"),
                   {Lengths("Sondeerlengte [m]"),
                    {QStringLiteral("Diepte t.o.v. NAP [m]"), [](int i) { return -1.5 - UserLength(i); }},
                    UserQc,
                    UserFs});
    // The same level beside an English heading for the length.
    WriteUserSheet(Path("penetration-z-nap.xlsx"),
                   {Lengths("Penetration length [m]"), Level("z [m NAP]"), UserQc, UserFs});
    // Row numbers in front of a length headed in the ways users head it.
    const char *const lengthHeadings[] = {"Sondeertrajectlengte [m]",
                                          "Penetratielengte [m]",
                                          "Penetration depth [m]",
                                          "Corrected depth [m]",
                                          "Gecorrigeerde diepte [m]",
                                          "depth_m",
                                          "Depth/m",
                                          "Profundidad (m)"};
    // The slash is taken out of the heading for the file name ("Depth/m" gives nr-Depthm.xlsx);
    // the cases below build the path the same way, or they would look for a file not written.
    for (const char *heading : lengthHeadings)
        WriteUserSheet(
            Path(QStringLiteral("nr-%1.xlsx").arg(QString::fromUtf8(heading).remove(QLatin1Char('/')))),
            {RowNumbers, Lengths(heading), UserQc, UserFs});
    // Row numbers and the signals, but no column of lengths.
    WriteUserSheet(Path("nr-no-length.xlsx"), {RowNumbers, UserQc, UserFs});
    // Units the import does not read.
    WriteUserSheet(Path("qc-kpa.xlsx"),
                   {Lengths("Sondeerlengte [m]"), {QStringLiteral("qc [kPa]"), UserQc.Value}, UserFs});
    // A unit in words in parentheses that the import does not read.
    WriteUserSheet(Path("depth-feet.xlsx"), {Lengths("Depth (feet)"), UserQc, UserFs});
    // The centimetre unit in capitals.
    WriteUserSheet(Path("depth-upper-cm.xlsx"), {Lengths("Depth [CM]"), UserQc, UserFs});
    // Units the import does not read, given in a title row over the layout without headings.
    WriteSheet(Path("title-kpa.xlsx"),
               PartLayout({{QStringLiteral("Depth"), QStringLiteral("Cone resistance [kPa]"),
                            QStringLiteral("Sleeve friction [kPa]")}}));
    // The depth's unit in cm in the title row.
    WriteSheet(Path("title-cm.xlsx"),
               PartLayout({{QStringLiteral("Depth [cm]"), QStringLiteral("Cone resistance"),
                            QStringLiteral("Sleeve friction")}}));
    // Depths written below 0.
    WriteUserSheet(Path("negative-depth.xlsx"),
                   {{QStringLiteral("Diepte [m]"), [](int i) { return -UserLength(i); }}, UserQc, UserFs});
    // An empty row halfway down: the rows below it are left out, and named.
    WriteUserSheet(Path("empty-row.xlsx"), {Lengths("Sondeerlengte [m]"), UserQc, UserFs}, 50, {27});
    // A value with a decimal comma stored as text.
    WriteSheet(Path("comma-value.xlsx"),
               {{QStringLiteral("Depth [m]"), QStringLiteral("qc [MPa]"), QStringLiteral("fs [MPa]")},
                {0.02, QStringLiteral("1,01"), 0.011}});

    // Columns a heading names as a depth that hold no depths: the depth is the length.
    const auto constant = [](const char *heading) {
        // 1.5 in every row: a column whose heading names a depth but whose values do not change.
        return TUserColumn{QString::fromUtf8(heading), [](int) { return 1.5; }};
    };
    // Each heading gets its own workbook, named after it, and a case at the end that expects the
    // note on column D.
    const char *const depthWordsOverConstants[] = {"Water depth [m]", "Water table depth", "Grondwaterdiepte",
                                                   "Waterdiepte", "Einddiepte"};
    for (const char *heading : depthWordsOverConstants)
        WriteUserSheet(Path(QStringLiteral("constant-%1.xlsx").arg(QString::fromUtf8(heading))),
                       {Lengths("Sondeerlengte [m]"), UserQc, UserFs, constant(heading)});
    // An inclination column beside the signals, repeating 0.3, 0.4, 0.5, 0.6, so it rises and
    // falls.
    WriteUserSheet(
        Path("inclination-z.xlsx"),
        {Lengths("Sondeerlengte [m]"), UserQc, UserFs, {QStringLiteral("Inclination z [deg]"), [](int i) {
                                                            return 0.3 + 0.1 * (i % 4);
                                                        }}});
    // A predrill depth that holds 1.0 in every row, in column A before the length in column B.
    WriteUserSheet(Path("predrill.xlsx"), {{QStringLiteral("Predrill depth [m]"), [](int) { return 1.0; }},
                                           Lengths("Depth [m]"),
                                           UserQc,
                                           UserFs});
    // Column B has only its heading: every value cell is left unwritten.
    WriteUserSheet(Path("empty-depth.xlsx"),
                   {Lengths("Sondeerlengte [m]"),
                    {QStringLiteral("Diepte [m]"), [](int) { return TCellValue(); }},
                    UserQc,
                    UserFs});
    // Only i = 20, in row 22, is left empty in the depth column.
    WriteUserSheet(Path("gap-depth.xlsx"),
                   {Lengths("Sondeerlengte [m]"),
                    {QStringLiteral("Diepte [m]"),
                     [](int i) { return i == 20 ? TCellValue() : TCellValue(UserLength(i)); }},
                    UserQc,
                    UserFs});
    // A depth heading over values that fall from 1.18.
    WriteUserSheet(Path("falling-depth.xlsx"),
                   {Lengths("Sondeerlengte [m]"), Level("Diepte [m]"), UserQc, UserFs});
    // Values that rise, 1.52, 1.54, ..., under a heading with "-NAP", which the import takes as a
    // level.
    WriteUserSheet(Path("rising-nap.xlsx"),
                   {Lengths("Sondeerlengte [m]"),
                    {QStringLiteral("Diepte [m -NAP]"), [](int i) { return 1.5 + UserLength(i); }},
                    UserQc,
                    UserFs});
    // A depth beside the length that lies a little less deep (an inclined sounding).
    WriteUserSheet(
        Path("length-depth.xlsx"),
        {Lengths("Sondeerlengte [m]"), {QStringLiteral("Diepte [m]"), DepthBeside}, UserQc, UserFs});
    // Title lines above the layout without headings.
    const std::vector<TRow> titleLines{
        {QStringLiteral("Sondering S12"), QStringLiteral("Einddiepte 1,00 m")},
        {QStringLiteral("Sounding 12"), QStringLiteral("Total length 1.00 m")},
        {QStringLiteral("CPT S12"), QStringLiteral("Voorboordiepte 0,5 m")},
        {QStringLiteral("Project Lekdijk"), QStringLiteral("Datum 1-12-2026"),
         QStringLiteral("Max. diepte 1,00 m")},
        {QStringLiteral("Sondering S12"), QStringLiteral("RD X/Y/Z: 120000/480000/0.5")},
    };
    // The title lines give title-line-0 to title-line-4; the cases below build the same names from
    // the same index.
    for (std::size_t t = 0; t < titleLines.size(); ++t)
        WriteSheet(Path(QStringLiteral("title-line-%1.xlsx").arg(t)), PartLayout({titleLines[t]}));
    // Column A under headings the import does not know, over lengths.
    const char *const columnAHeadings[] = {"Prof. (m)", "Teufe [m]",        "D [m]", "Indringing [m]",
                                           "Len. [m]",  "Profundidade (m)", "m-mv"};
    // Files are named by index, as these headings hold characters a file name may not.
    for (std::size_t h = 0; h < std::size(columnAHeadings); ++h)
        WriteUserSheet(Path(QStringLiteral("column-a-%1.xlsx").arg(h)),
                       {Lengths(columnAHeadings[h]), UserQc, UserFs});
    // Units in a row of units under the headings, and in the heading's words.
    const auto unitsRow = [&](const char *name, const char *depthUnit, const char *pressureUnit) {
        // Headings without units in row 1 and the units alone in row 2, so the data start in row
        // 3.
        WriteSheet(Path(name),
                   PartLayout({{QStringLiteral("Depth"), QStringLiteral("qc"), QStringLiteral("fs")},
                               {QString::fromUtf8(depthUnit), QString::fromUtf8(pressureUnit),
                                QString::fromUtf8(pressureUnit)}}));
    };
    // kPa in brackets: refused, named as if the heading said "qc [kPa]".
    unitsRow("units-kpa.xlsx", "[m]", "[kPa]");
    // Units without brackets.
    unitsRow("units-bare-kpa.xlsx", "m", "kPa");
    unitsRow("units-cm.xlsx", "(cm)", "[MPa]");
    unitsRow("units-ft.xlsx", "[ft]", "[MPa]");
    // The units the import reads: read as in the layout with headings.
    unitsRow("units-mpa.xlsx", "[m]", "[MPa]");
    // The comma is taken out for the file name: "Depth, cm" gives unit-words-Depth cm.xlsx, as the
    // case below expects.
    for (const char *heading : {"Depth in feet", "Diepte in cm", "Depth, cm"})
        WriteUserSheet(Path(QStringLiteral("unit-words-%1.xlsx").arg(QString::fromUtf8(heading).remove(','))),
                       {Lengths(heading), UserQc, UserFs});
    // Row numbers under word headings.
    WriteUserSheet(Path("nr-words.xlsx"), {RowNumbers,
                                           {QStringLiteral("Conusweerstand [MPa]"), UserQc.Value},
                                           {QStringLiteral("Plaatselijke wrijving [MPa]"), UserFs.Value}});

    // Signals named in words beside columns that name something else, in the
    // program's four languages: each signal from the column that names it.
    const auto other = [](const char *heading, double base) {
        // base + 0.1 * (i % 4) cycles through four values, so the column rises and falls and looks
        // like no length.
        return TUserColumn{QString::fromUtf8(heading), [base](int i) { return base + 0.1 * (i % 4); }};
    };
    // Takes the values of a given column and puts them under another heading.
    const auto words = [](const char *heading, const TUserColumn &values) {
        return TUserColumn{QString::fromUtf8(heading), values.Value};
    };
    // Seven sheets in Dutch, German, French and English, each with the length in column A and the
    // signals named in words beside a column that names something else; the cases expect
    // UserSamples with no note for each.
    const std::vector<std::vector<TUserColumn>> wordSheets{
        {Lengths("Diepte [m]"), other("Wrijvingsgetal [%]", 0.5), words("Conusweerstand [MPa]", UserQc),
         words("Plaatselijke wrijving [MPa]", UserFs)},
        {Lengths("Tiefe [m]"), other("Reibungsverh\u00e4ltnis [%]", 0.5),
         words("Spitzenwiderstand [MPa]", UserQc), words("Mantelreibung [MPa]", UserFs)},
        {Lengths("Profondeur (m)"), other("Rapport de frottement (%)", 0.5),
         words("R\u00e9sistance de pointe (MPa)", UserQc), words("Frottement lat\u00e9ral (MPa)", UserFs)},
        {Lengths("Depth [m]"), words("Sleeve friction [MPa]", UserFs), other("Friction ratio [%]", 0.5),
         words("Cone resistance [MPa]", UserQc)},
        {Lengths("Tiefe [m]"), Level("H\u00f6he [m NN]"), words("Spitzenwiderstand [MPa]", UserQc),
         words("Mantelreibung [MPa]", UserFs)},
        {Lengths("Profondeur (m)"), other("Inclinaison (\u00b0)", 0.3),
         words("R\u00e9sistance de pointe (MPa)", UserQc), words("Frottement lat\u00e9ral (MPa)", UserFs)},
        {Lengths("Diepte [m]"),
         {QStringLiteral("Tijd [s]"), [](int i) { return 10.0 * i; }},
         words("Conus", UserQc),
         words("Wrijving", UserFs)},
    };
    // The words-0 to words-6 files; the cases built from wordSheets.size() match them by index.
    for (std::size_t w = 0; w < wordSheets.size(); ++w)
        WriteUserSheet(Path(QStringLiteral("words-%1.xlsx").arg(w)), wordSheets[w]);
    // The length not in column A, the signals named in words.
    WriteUserSheet(Path("corrected-first.xlsx"), {{QStringLiteral("Gecorrigeerde diepte [m]"), DepthBeside},
                                                  Lengths("Sondeertrajectlengte [m]"),
                                                  words("Conusweerstand [MPa]", UserQc),
                                                  words("Plaatselijke wrijving [MPa]", UserFs)});
    // The length's heading here has no unit at all.
    WriteUserSheet(Path("nr-words-length.xlsx"),
                   {RowNumbers, Lengths("Sondeertrajectlengte"), words("Conusweerstand [MPa]", UserQc),
                    words("Wrijving [MPa]", UserFs)});
    // A date and time column that rises in small steps in front of the length.
    WriteUserSheet(Path("date-time-words.xlsx"),
                   {{QStringLiteral("Datum/tijd"), [](int i) { return 46371.4 + 0.0001 * i; }},
                    Lengths("Diepte"),
                    words("Conusweerstand", UserQc),
                    words("Wrijving", UserFs)});
    // A chosen signal that no heading names.
    WriteUserSheet(Path("no-fs-named.xlsx"), {Lengths("Depth [m]"), words("Cone resistance [MPa]", UserQc),
                                              other("Friction ratio [%]", 0.5)});
    // u2 in kPa, in its heading and in a row of units.
    const TUserColumn userU2{QStringLiteral("u2 [MPa]"), [](int i) { return 0.01 * i; }};
    // The unit in the heading of u2.
    WriteUserSheet(Path("u2-kpa.xlsx"),
                   {Lengths("Sondeerlengte [m]"), UserQc, UserFs, words("u2 [kPa]", userU2)});
    // The units stand in row 2 under headings without units, and the data from row 3.
    WriteSheet(
        Path("u2-units-kpa.xlsx"),
        {{QStringLiteral("Sondeerlengte"), QStringLiteral("qc"), QStringLiteral("fs"), QStringLiteral("u2")},
         {QStringLiteral("[m]"), QStringLiteral("[MPa]"), QStringLiteral("[MPa]"), QStringLiteral("[kPa]")},
         {0.02, 1.5, 0.011, 10.0},
         {0.04, 2.5, 0.012, 11.0}});
    // A depth in cm, mm or ft beside the length in metres.
    struct TOtherUnitDepth {
        // Written as the heading of column B.
        const char *Heading;
        // The factor that turns the length in metres into the column's unit.
        double PerMetre;
        // A text the refusal must contain.
        const char *Refusal;
    };
    // 3.28 is the factor for feet; "Diepte [cm]"'s refusal text is given in full, up to the metres
    // the import reads.
    const TOtherUnitDepth otherUnitDepths[] = {
        {"Diepte [cm]", 100,
         "Column B, headed \"Diepte [cm]\", holds lengths in cm, and the import reads lengths in metres."},
        {"Gecorrigeerde diepte [cm]", 100,
         "Column B, headed \"Gecorrigeerde diepte [cm]\", holds lengths in cm"},
        {"Diepte [mm]", 1000, "Column B, headed \"Diepte [mm]\", holds lengths in mm"},
        {"Corrected depth [ft]", 3.28, "Column B, headed \"Corrected depth [ft]\", holds lengths in ft"}};
    // Column B holds DepthBeside times the factor: at i = 0, 0.0198 * 100 = 1.98 under "Diepte
    // [cm]".
    for (const TOtherUnitDepth &depth : otherUnitDepths)
        WriteUserSheet(Path(QStringLiteral("depth-unit-%1.xlsx").arg(QString::fromUtf8(depth.Heading))),
                       {Lengths("Sondeerlengte [m]"),
                        {QString::fromUtf8(depth.Heading),
                         [scale = depth.PerMetre](int i) { return DepthBeside(i) * scale; }},
                        UserQc,
                        UserFs});
    // An inclination in degrees beside the length that rises but for 10 or 47 falls in
    // 1,000 rows, by its heading and by its unit alone.
    const auto inclination = [](const char *heading, int falls) {
        // The column rises by 0.0015 a row from 0, and every (1000 / falls)th row, from that step
        // on, drops 0.002 below the line.
        return TUserColumn{QString::fromUtf8(heading), [falls](int i) {
                               // For falls 47, 1000 / 47 is 21, so i = 21, 42, ... 987 fall: row i
                               // = 21 holds 0.0295 below row i = 20's 0.03.
                               const bool fall = i > 0 && i % (1000 / falls) == 0;
                               return 1.5 * i / 1000 - (fall ? 0.002 : 0);
                           }};
    };
    // Three sheets of 1,000 rows each: two by the heading "Inclination z [deg]", one only by its
    // unit "°".
    for (const auto &[name, heading, falls] : {std::tuple{"inclination-10.xlsx", "Inclination z [deg]", 10},
                                               std::tuple{"inclination-47.xlsx", "Inclination z [deg]", 47},
                                               std::tuple{"inclination-unit.xlsx", "z [\u00b0]", 47}})
        WriteUserSheet(Path(name),
                       {Lengths("Penetration length [m]"), UserQc, UserFs, inclination(heading, falls)},
                       1000);
    // Column A falling back 1 cm in 5 of 49 steps, without headings and headed; and
    // falling back 1 m in two of five steps.
    const auto pulledBack = [](int i) {
        // Each tenth row (i % 10 == 9) goes 1 cm back from the row above and is rounded again: row
        // i = 9 holds 0.17 after 0.18, and row i = 10 goes on at 0.22. Rows i = 9, 19, 29, 39, 49
        // fall, so 5 of the 49 steps.
        return i % 10 == 9 ? std::round((UserLength(i - 1) - 0.01) * 1e4) / 1e4 : UserLength(i);
    };
    // The same column without headings, with qc and fs as the user sheets give them.
    std::vector<TRow> pulledBackRows;
    for (int i = 0; i < 50; ++i)
        pulledBackRows.push_back({pulledBack(i), double(150 + i) / 100, 0.011});
    WriteSheet(Path("pulled-back-plain.xlsx"), pulledBackRows);
    // The same values with the length's heading over them.
    WriteUserSheet(Path("pulled-back-headed.xlsx"),
                   {{QStringLiteral("Sondeerlengte [m]"), pulledBack}, UserQc, UserFs});
    // Falls of 1 m: from 3 in row 3 to 2 in row 4, and from 4 to 3.
    const double zigzag[] = {1, 3, 2, 4, 3, 5};
    // left(5) gives zigzag-Teufe and zigzag-Depth; the lambda reads the array only while
    // WriteUserSheet runs, within the array's scope.
    for (const char *heading : {"Teufe [m]", "Depth [m]"})
        WriteUserSheet(Path(QStringLiteral("zigzag-%1.xlsx").arg(QString::fromUtf8(heading).left(5))),
                       {{QString::fromUtf8(heading), [&zigzag](int i) { return zigzag[i]; }}, UserQc, UserFs},
                       6);
    // What the user cannot see: a hidden first sheet, a hidden column B of the layout
    // without headings, a hidden column named by its heading.
    WriteSheets(Path("hidden-first-sheet.xlsx"),
                {{"Old", {{0.02, 9.0, 9.0}, {0.04, 9.0, 9.0}}, true, {}},
                 {"Data", PartLayout({{QStringLiteral("Depth")}}), false, {}}});
    // A hidden sheet after the shown one: the first sheet is read with no note.
    WriteSheets(Path("hidden-sheet-second.xlsx"),
                {{"Data", PartLayout({}), false, {}}, {"Old", PartLayout({}), true, {}}});
    // Column B, where qc stands without a heading, is hidden.
    WriteSheets(Path("hidden-column-plain.xlsx"), {{"Sheet1", PartLayout({}), false, {2}}});
    // Column B, headed "Oud", holds 9.0 in every row, and both B and D are hidden; qc and fs are
    // still found by their headings.
    std::vector<TRow> hiddenNamed{{QStringLiteral("Sondeerlengte [m]"), QStringLiteral("Oud"),
                                   QStringLiteral("qc [MPa]"), QStringLiteral("fs [MPa]")}};
    for (const TRow &row : PartLayout({}))
        hiddenNamed.push_back({row[0], 9.0, row[1], row[2]});
    WriteSheets(Path("hidden-column-named.xlsx"), {{"Sheet1", hiddenNamed, false, {2, 4}}});
    // Column A hidden under a heading that names no length.
    WriteSheets(
        Path("hidden-column-a.xlsx"),
        {{"Sheet1",
          PartLayout({{QStringLiteral("Sondering"), QStringLiteral("qc [MPa]"), QStringLiteral("fs [MPa]")}}),
          false,
          {1}}});

    // Workbooks in which the import finds no data.
    std::vector<TRow> commaText{{QStringLiteral("Depth")}};
    // The depths are written as text with a decimal comma, not as numbers.
    for (const char *depth : {"0,02", "0,04"})
        commaText.push_back({QString::fromUtf8(depth), 1.5, 0.011});
    WriteSheet(Path("comma-text.xlsx"), commaText);
    // The cover sheet is first and shown, so the import reads it and finds no data there.
    WriteSheets(Path("cover.xlsx"),
                {{"Cover", {{QStringLiteral("Sounding S1")}, {QStringLiteral("Project 1234")}}},
                 {"Data", PartLayout({})}});
    // Eleven title rows put the data in row 12, and the refusal must say so.
    std::vector<TRow> titles(11, TRow{QStringLiteral("Title")});
    WriteSheet(Path("below-row-10.xlsx"), PartLayout(titles));
    // Written by a script that stores formulas without their values.
    const auto scripted = [&](const char *name, const std::string &rows) {
        // Writes the worksheet's XML as given with xlsx_package, so a formula can be stored
        // without a cached value, as libxlsxwriter would not write it.
        xlsx_package::Write(Path(name), xlsx_package::OneSheet(rows));
    };
    // The formula in A2 has an empty cached value.
    scripted(
        "formula-depths.xlsx",
        R"(<row r="1"><c r="A1" t="inlineStr"><is><t>Depth</t></is></c></row>)"
        R"(<row r="2"><c r="A2"><f>0.02</f><v></v></c><c r="B2"><v>1.5</v></c><c r="C2"><v>0.011</v></c></row>)");
    // The data in row 1 are numbers, and row 2's length is a formula without its value.
    scripted(
        "formula-after-data.xlsx",
        R"(<row r="1"><c r="A1"><v>0.02</v></c><c r="B1"><v>1.5</v></c><c r="C1"><v>0.011</v></c></row>)"
        R"(<row r="2"><c r="A2"><f>A1+0.02</f><v></v></c><c r="B2"><v>2.5</v></c><c r="C2"><v>0.012</v></c></row>)");
    // The qc cell in B1 holds a formula and no value element at all.
    scripted(
        "formula-value.xlsx",
        R"(<row r="1"><c r="A1"><v>0.02</v></c><c r="B1"><f>2*0.75</f></c><c r="C1"><v>0.011</v></c></row>)");

    // Dereferences getSignal at once, so it is only called for kinds the sounding was given.
    const auto exported = [](const TCpt &cpt, TSignalIdent kind) { return SamplesOf(*cpt.getSignal(kind)); };
    // One read of one workbook with one signal choice and what must come of it.
    struct Case {
        const char *what;
        QString file;
        // The signals the user chose before the import reads.
        TExcelSignals chosen;
        // Whether the import must take the sheet as headed; compared only when the sheet is not
        // refused.
        bool headed;
        // The samples per kind; compared as a whole map, so a kind too many or too few fails.
        std::map<TSignalIdent, TSamples> made;
        // A refusal: a text its reason holds.
        const char *refusal = nullptr;
        // A text of what the import says once the sheet is read.
        const char *note = nullptr;
        // Or all of it.
        QString wholeNote = QString();
    };
    // qc and fs is the choice most cases read with.
    const TExcelSignals qcFs = Chosen({qc, fs});
    const TSamples qcPart = PartSamples(1);
    // PartSamples(1) is qc and anything else fs, so 2 here gives fs.
    const TSamples fsPart = PartSamples(2);
    // qc and fs at each row's length, the depth another column's.
    const auto withDepth = [](const std::function<double(int)> &depth) {
        // Starts from the lengths of UserSamples and puts depth(i) in each sample's Depth, for qc
        // and fs alike; the lengths stay.
        std::map<TSignalIdent, TSamples> made = UserSamples();
        for (auto &[kind, samples] : made)
            for (std::size_t i = 0; i < samples.size(); ++i)
                samples[i].Depth = depth(int(i));
        return made;
    };
    // Ends in a newline because it is the first line of the notes built for the constant-depth
    // sheets below, which append a second line.
    const QString readAsLengthA =
        QStringLiteral("Column A, headed \"Sondeerlengte [m]\", was read as the length and the depth.\n");
    // A note by itself, compared whole.
    const QString readAsLengthB =
        QStringLiteral("Column B, headed \"Sondeerlengte [m]\", was read as the length and the depth.");
    // A note of two lines: the length read from column A, and column B passed over as a level.
    const auto levelPassedOver = [](const char *length, const char *level) {
        return QStringLiteral(
                   "Column A, headed \"%1\", was read as the length and the depth.\nColumn B, headed "
                   "\"%2\", names a level below a datum, not a depth below the surface: it is not "
                   "read as the depth.")
            .arg(QString::fromUtf8(length), QString::fromUtf8(level));
    };
    // Cases written in full; the fields after made take their defaults where left out, so a case
    // without refusal, note or wholeNote expects the sheet read with an empty note.
    std::vector<Case> cases = {
        {"the layout without headings", Path("plain.xlsx"), qcFs, false, {{qc, qcPart}, {fs, fsPart}}},
        // Headings that name the signals in words: each read from the column that names it.
        {"English headings in words", Path("english.xlsx"), qcFs, true, {{qc, qcPart}, {fs, fsPart}}},
        {"a title, English headings and units",
         Path("english-units.xlsx"),
         qcFs,
         true,
         {{qc, qcPart}, {fs, fsPart}}},
        {"Dutch headings and units", Path("dutch.xlsx"), qcFs, true, {{qc, qcPart}, {fs, fsPart}}},
        // A sleeve friction is no Qst.
        {"English headings in words, qc and Qst",
         Path("english.xlsx"),
         Chosen({qc, Qst}),
         true,
         {},
         "No heading in row 1 names Qst, and column C, where Qst stands without a heading, is headed "
         "\"Sleeve "
         "friction\", which names fs. If the sheet holds no Qst, untick Qst in the signal choice when you "
         "import it again. The headings of row 1 name a depth "
         "in column A, qc in column B, fs in column C."},
        {"headed by symbols",
         Path("symbols.xlsx"),
         qcFs,
         true,
         {{qc, {{0.02, 0.02, 1.5}, {0.04, 0.04, 2.5}}}, {fs, {{0.02, 0.02, 0.011}, {0.04, 0.04, 0.012}}}}},
        {"our export with u1, u2 and u3",
         Path("u123.xlsx"),
         Chosen({qc, fs, u2}),
         true,
         {{qc, exported(three, qc)}, {fs, exported(three, fs)}, {u2, exported(three, u2)}}},
        {"our export with u1 only, u not chosen",
         Path("u1.xlsx"),
         Chosen({qc}),
         true,
         {{qc, exported(onlyU1, qc)}}},
        {"our export with u1 only, u chosen",
         Path("u1.xlsx"),
         Chosen({qc, u2}),
         true,
         {},
         "The sheet holds the pore pressure u1 but no u2, and only u2 is imported."},
        {"an old export with three columns headed u",
         Path("old-u123.xlsx"),
         Chosen({u2}),
         true,
         {},
         "Row 1 heads the columns C, D, E all with the pore pressure u"},
        {"an old export with two columns headed u",
         Path("old-u12.xlsx"),
         Chosen({u2}),
         true,
         {},
         "Row 1 heads the columns C, D all with the pore pressure u"},
        {"the depth headed Sondeerlengte",
         Path("sondeerlengte.xlsx"),
         qcFs,
         true,
         {{qc, qcPart}, {fs, fsPart}}},
        {"the depth headed Depth below ground level",
         Path("below-ground.xlsx"),
         qcFs,
         true,
         {{qc, qcPart}, {fs, fsPart}}},
        {"the depth headed Diepte t.o.v. maaiveld",
         Path("maaiveld.xlsx"),
         qcFs,
         true,
         {{qc, qcPart}, {fs, fsPart}}},
        {"the depth headed z, fs before qc", Path("z.xlsx"), qcFs, true, {{qc, qcPart}, {fs, fsPart}}},
        {"a date column before Sondeerlengte [m]",
         Path("date-first.xlsx"),
         qcFs,
         true,
         {{qc, qcPart}, {fs, fsPart}},
         nullptr,
         nullptr,
         readAsLengthB},
        {"a row-number column before Sondeerlengte [m]",
         Path("nr-first.xlsx"),
         qcFs,
         true,
         {{qc, qcPart}, {fs, fsPart}},
         nullptr,
         nullptr,
         readAsLengthB},
        {"row numbers before Sondeerlengte, the signals named in words",
         Path("nr-titles.xlsx"),
         qcFs,
         true,
         {{qc, qcPart}, {fs, fsPart}},
         nullptr,
         nullptr,
         readAsLengthB},
        {"no heading names the length, dates in column A",
         Path("dates-unnamed.xlsx"),
         qcFs,
         true,
         {},
         "No heading in row 1 names the length or the depth, and column A, headed \"Datum\", is not taken "
         "for "
         "it: its heading names something else."},
        {"no heading names the length, times in column A",
         Path("same-date-unnamed.xlsx"),
         qcFs,
         true,
         {},
         "column A, headed \"Tijd\", is not taken for it"},
        {"no heading names the length, dates in column A without a heading",
         Path("dates-empty-heading.xlsx"),
         qcFs,
         true,
         {},
         "column A, which is then taken for it, does not hold lengths: it starts at 46371.4 in row 2, deeper "
         "than any sounding starts (1000 m)."},
        {"no heading names the length, column A without a heading does not rise",
         Path("same-empty-heading.xlsx"),
         qcFs,
         true,
         {},
         "does not hold lengths that rise from the surface: it goes from 0.4 in row 2 to 0.4 in row 4."},
        {"dates in column A without headings",
         Path("dates-plain.xlsx"),
         qcFs,
         false,
         {},
         "it starts at 46371.4 in row 1, deeper than any sounding starts (1000 m)."},
        {"a sounding that starts at 100.52 m",
         Path("deep-start.xlsx"),
         qcFs,
         false,
         {{qc, {{100.52, 100.52, 1.5}, {100.54, 100.54, 2.5}, {100.56, 100.56, 3.5}}},
          {fs, {{100.52, 100.52, 0.011}, {100.54, 100.54, 0.012}, {100.56, 100.56, 0.013}}}}},
        {"Sondeerlengte beside a level z [m NAP]", Path("length-z-nap.xlsx"), qcFs, true, UserSamples(),
         nullptr, nullptr, levelPassedOver("Sondeerlengte [m]", "z [m NAP]")},
        {"Sondeerlengte beside a level Diepte t.o.v. NAP", Path("length-diepte-nap.xlsx"), qcFs, true,
         UserSamples(), nullptr, nullptr, levelPassedOver("Sondeerlengte [m]", "Diepte t.o.v. NAP [m]")},
        {"Penetration length beside a level z [m NAP]", Path("penetration-z-nap.xlsx"), qcFs, true,
         UserSamples(), nullptr, nullptr, levelPassedOver("Penetration length [m]", "z [m NAP]")},
        {"Nr, qc and fs without a length",
         Path("nr-no-length.xlsx"),
         qcFs,
         true,
         {},
         "column A, headed \"Nr\", is not taken for it"},
        {"qc in kPa",
         Path("qc-kpa.xlsx"),
         qcFs,
         true,
         {},
         "Column B, headed \"qc [kPa]\", holds qc in kPa, and the import reads qc in MPa"},
        {"depths in feet",
         Path("depth-feet.xlsx"),
         qcFs,
         true,
         {},
         "Column A, headed \"Depth (feet)\", holds lengths in feet, and the import reads lengths in metres."},
        {"depths in CM",
         Path("depth-upper-cm.xlsx"),
         qcFs,
         true,
         {},
         "Column A, headed \"Depth [CM]\", holds lengths in CM"},
        {"a title giving qc in kPa",
         Path("title-kpa.xlsx"),
         qcFs,
         false,
         {},
         "Column B, headed \"Cone resistance [kPa]\", holds qc in kPa"},
        {"a title giving the depth in cm",
         Path("title-cm.xlsx"),
         qcFs,
         false,
         {},
         "Column A, headed \"Depth [cm]\", holds lengths in cm"},
        {"negative depths",
         Path("negative-depth.xlsx"),
         qcFs,
         true,
         {},
         "Column A, headed \"Diepte [m]\", holds negative values (-0.02 in row 2, -1 in row 51)"},
        {"an empty row 27", Path("empty-row.xlsx"), qcFs, true, UserSamples(25), nullptr,
         "The import read rows 2 to 26: the data end above cell A27, which holds no length. Further down, "
         "these "
         "rows hold numbers and were not read: 28 to 51."},
        {"a qc with a decimal comma stored as text",
         Path("comma-value.xlsx"),
         qcFs,
         true,
         {},
         "Cell B2 holds \"1,01\" as a text with a decimal comma, and the import reads numbers."},
        {"a falling level headed z [m NAP]",
         Path("z-nap.xlsx"),
         qcFs,
         true,
         {},
         "Column A, headed \"z [m NAP]\", falls from 1.2 in row 2 to 1.16 in row 4: it holds levels, not "
         "lengths that rise from the surface."},
        {"a falling column A without headings",
         Path("falling-plain.xlsx"),
         qcFs,
         false,
         {},
         "it goes from 1.2 in row 1 to 1.16 in row 3."},
        {"lengths in centimetres",
         Path("depth-cm.xlsx"),
         qcFs,
         true,
         {},
         "Column A, headed \"Depth [cm]\", holds lengths in cm, and the import reads lengths in metres."},
        {"depths with a decimal comma stored as text",
         Path("comma-text.xlsx"),
         qcFs,
         false,
         {},
         "Cell A2 holds \"0,02\" as a text with a decimal comma"},
        {"a cover sheet in front of the data",
         Path("cover.xlsx"),
         qcFs,
         false,
         {},
         "The first worksheet, \"Cover\", holds no data"},
        {"data below row 10", Path("below-row-10.xlsx"), qcFs, false, {}, "start in row 12"},
        {"depths that are formulas without their values",
         Path("formula-depths.xlsx"),
         qcFs,
         false,
         {},
         "Cell A2 holds the formula =0.02 without its value"},
        {"a depth formula without its value after the data",
         Path("formula-after-data.xlsx"),
         qcFs,
         false,
         {},
         "Cell A2 holds the formula =A1+0.02 without its value"},
        {"a qc formula without its value",
         Path("formula-value.xlsx"),
         qcFs,
         false,
         {},
         "Cell B1 holds the formula =2*0.75 without its value"},
        {"Predrill depth [m] in every row before Depth [m]", Path("predrill.xlsx"), qcFs, true, UserSamples(),
         nullptr,
         "Column B, headed \"Depth [m]\", was read as the length and the depth.\nColumn A, headed \"Predrill "
         "depth [m]\", holds the same value in every row: it is not read as the depth."},
        {"Inclination z beside the length", Path("inclination-z.xlsx"), qcFs, true, UserSamples(), nullptr,
         "Column D, headed \"Inclination z [deg]\", names an inclination, not a depth below the surface: it "
         "is "
         "not read as the depth."},
        {"an empty Diepte [m] beside the length", Path("empty-depth.xlsx"), qcFs, true, UserSamples(),
         nullptr, "Column B, headed \"Diepte [m]\", holds no number in row 2: it is not read as the depth."},
        {"a partly empty Diepte [m] beside the length", Path("gap-depth.xlsx"), qcFs, true, UserSamples(),
         nullptr, "Column B, headed \"Diepte [m]\", holds no number in row 22: it is not read as the depth."},
        {"a falling Diepte [m] beside the length", Path("falling-depth.xlsx"), qcFs, true, UserSamples(),
         nullptr,
         "Column B, headed \"Diepte [m]\", falls from 1.18 in row 2 to 1.16 in row 3: it is not read as the "
         "depth."},
        {"a rising Diepte [m -NAP] beside the length", Path("rising-nap.xlsx"), qcFs, true, UserSamples(),
         nullptr,
         "Column B, headed \"Diepte [m -NAP]\", names a level below a datum, not a depth below the surface: "
         "it "
         "is not read as the depth."},
        {"a depth beside the length", Path("length-depth.xlsx"), qcFs, true, withDepth(DepthBeside)},
        {"units kPa in a row under the headings",
         Path("units-kpa.xlsx"),
         qcFs,
         true,
         {},
         "Column B, headed \"qc [kPa]\", holds qc in kPa, and the import reads qc in MPa"},
        {"bare units kPa in a row under the headings",
         Path("units-bare-kpa.xlsx"),
         qcFs,
         true,
         {},
         "Column B, headed \"qc [kPa]\", holds qc in kPa"},
        {"units cm in a row under the headings",
         Path("units-cm.xlsx"),
         qcFs,
         true,
         {},
         "Column A, headed \"Depth (cm)\", holds lengths in cm, and the import reads lengths in metres."},
        {"units ft in a row under the headings",
         Path("units-ft.xlsx"),
         qcFs,
         true,
         {},
         "Column A, headed \"Depth [ft]\", holds lengths in ft"},
        {"units m and MPa in a row under the headings",
         Path("units-mpa.xlsx"),
         qcFs,
         true,
         {{qc, qcPart}, {fs, fsPart}}},
        {"Depth in feet",
         Path("unit-words-Depth in feet.xlsx"),
         qcFs,
         true,
         {},
         "Column A, headed \"Depth in feet\", holds lengths in feet"},
        {"Diepte in cm",
         Path("unit-words-Diepte in cm.xlsx"),
         qcFs,
         true,
         {},
         "Column A, headed \"Diepte in cm\", holds lengths in cm"},
        {"Depth, cm",
         Path("unit-words-Depth cm.xlsx"),
         qcFs,
         true,
         {},
         "Column A, headed \"Depth, cm\", holds lengths in cm"},
        {"row numbers under Nr and signals named in words",
         Path("nr-words.xlsx"),
         qcFs,
         false,
         {},
         "No heading in row 1 names the length or the depth, and column A, headed \"Nr\", is not taken for "
         "it"},
    };
    // Every sheet of wordSheets must give the user samples with no note.
    for (std::size_t w = 0; w < wordSheets.size(); ++w)
        cases.push_back({"signals named in words", Path(QStringLiteral("words-%1.xlsx").arg(w)), qcFs, true,
                         UserSamples()});
    // The same expression as pulledBack, so the doubles match exactly; length and depth are both
    // column A's value, the tenth rows included.
    const auto pulledBackSamples = [&]() {
        std::map<TSignalIdent, TSamples> made;
        for (int i = 0; i < 50; ++i) {
            const double at =
                i % 10 == 9 ? std::round((UserLength(i - 1) - 0.01) * 1e4) / 1e4 : UserLength(i);
            made[qc].push_back({at, at, double(150 + i) / 100});
            made[fs].push_back({at, at, 0.011});
        }
        return made;
    };
    // %1 takes the inclination column's heading in each case.
    const QString inclinationNote = QStringLiteral(
        "Column A, headed \"Penetration length [m]\", was read as the length and the depth.\nColumn D, "
        "headed "
        "\"%1\", names an inclination, not a depth below the surface: it is not read as the depth.");
    // Cases for sheets whose length, signals or visibility differ from the common layouts; they
    // are added to cases after the ones above.
    const std::vector<Case> shapes = {
        {"the length after a corrected depth, signals in words", Path("corrected-first.xlsx"), qcFs, true,
         withDepth(DepthBeside), nullptr, nullptr,
         QStringLiteral(
             "Column B, headed \"Sondeertrajectlengte [m]\", was read as the length, and column A, "
             "headed \"Gecorrigeerde diepte [m]\", as the depth.")},
        {"row numbers, the length, signals in words", Path("nr-words-length.xlsx"), qcFs, true, UserSamples(),
         nullptr, nullptr,
         QStringLiteral("Column B, headed \"Sondeertrajectlengte\", was read as the length and the depth.")},
        {"dates and times, the depth, signals in words", Path("date-time-words.xlsx"), qcFs, true,
         UserSamples(), nullptr, nullptr,
         QStringLiteral("Column B, headed \"Diepte\", was read as the length and the depth.")},
        {"fs named by no heading",
         Path("no-fs-named.xlsx"),
         qcFs,
         true,
         {},
         "No heading in row 1 names fs, and column C, where fs stands without a heading, is headed "
         "\"Friction "
         "ratio [%]\", which names a friction ratio. If the sheet holds no fs, untick fs in the signal "
         "choice "
         "when you import it again. The headings of row 1 "
         "name a depth in column A, qc in column B, a friction ratio in column C."},
        {"u2 in kPa",
         Path("u2-kpa.xlsx"),
         Chosen({qc, fs, u2}),
         true,
         {},
         "Column D, headed \"u2 [kPa]\", holds u2 in kPa, and the import reads u2 in MPa: it converts no "
         "units."},
        {"u2 in kPa in a row of units",
         Path("u2-units-kpa.xlsx"),
         Chosen({qc, fs, u2}),
         true,
         {},
         "Column D, headed \"u2 [kPa]\", holds u2 in kPa"},
        {"Inclination z [deg] falling 10 times in 1,000 rows", Path("inclination-10.xlsx"), qcFs, true,
         UserSamples(1000), nullptr, nullptr, inclinationNote.arg("Inclination z [deg]")},
        {"Inclination z [deg] falling 47 times in 1,000 rows", Path("inclination-47.xlsx"), qcFs, true,
         UserSamples(1000), nullptr, nullptr, inclinationNote.arg("Inclination z [deg]")},
        {"z in degrees", Path("inclination-unit.xlsx"), qcFs, true, UserSamples(1000), nullptr, nullptr,
         inclinationNote.arg(QString::fromUtf8("z [\u00b0]"))},
        {"column A pulled back 1 cm in 5 of 49 steps", Path("pulled-back-plain.xlsx"), qcFs, false,
         pulledBackSamples()},
        {"Sondeerlengte pulled back 1 cm in 5 of 49 steps", Path("pulled-back-headed.xlsx"), qcFs, true,
         pulledBackSamples()},
        {"Teufe [m] over 1, 3, 2, 4, 3, 5",
         Path("zigzag-Teufe.xlsx"),
         qcFs,
         true,
         {},
         "No heading names the length, and column A, which is then taken for it, does not hold lengths: it "
         "falls "
         "back from 3 in row 3 to 2 in row 4, further than rods pulled back go (0.1 m)."},
        {"Depth [m] over 1, 3, 2, 4, 3, 5",
         Path("zigzag-Depth.xlsx"),
         qcFs,
         true,
         {},
         "Column A, headed \"Depth [m]\", falls back from 3 in row 3 to 2 in row 4, further than rods pulled "
         "back go (0.1 m): it holds no lengths that rise from the surface"},
        {"a hidden first sheet",
         Path("hidden-first-sheet.xlsx"),
         qcFs,
         false,
         {{qc, qcPart}, {fs, fsPart}},
         nullptr,
         nullptr,
         QStringLiteral(
             "The import read the worksheet \"Data\", the first one that is not hidden, and passed "
             "over the hidden worksheets in front of it: \"Old\".")},
        {"a hidden second sheet",
         Path("hidden-sheet-second.xlsx"),
         qcFs,
         false,
         {{qc, qcPart}, {fs, fsPart}}},
        {"a hidden column B without headings",
         Path("hidden-column-plain.xlsx"),
         qcFs,
         false,
         {},
         "Column B is hidden, and the import would read it as qc by its place."},
        {"a hidden column A under headings that name no length",
         Path("hidden-column-a.xlsx"),
         qcFs,
         true,
         {},
         "Column A is hidden, and the import would read it as the length and the depth by its place."},
        {"a hidden column named by its heading",
         Path("hidden-column-named.xlsx"),
         qcFs,
         true,
         {{qc, qcPart}, {fs, fsPart}},
         nullptr,
         nullptr,
         QStringLiteral("Column D, headed \"fs [MPa]\", is hidden; it was read as fs by its heading.")},
    };
    // Added after the cases above; the order decides only which failure messages come first.
    cases.insert(cases.end(), shapes.begin(), shapes.end());
    // Each depth-unit sheet must be refused with its own fragment.
    for (const TOtherUnitDepth &depth : otherUnitDepths)
        cases.push_back({depth.Heading,
                         Path(QStringLiteral("depth-unit-%1.xlsx").arg(QString::fromUtf8(depth.Heading))),
                         qcFs,
                         true,
                         {},
                         depth.Refusal});
    // Builds the path as the writing loop did, with the slash taken out.
    for (const char *heading : lengthHeadings)
        cases.push_back(
            {heading,
             Path(QStringLiteral("nr-%1.xlsx").arg(QString::fromUtf8(heading).remove(QLatin1Char('/')))),
             qcFs, true, UserSamples(), nullptr, nullptr,
             QStringLiteral("Column B, headed \"%1\", was read as the length and the depth.")
                 .arg(QString::fromUtf8(heading))});
    // Each constant-depth sheet expects the note that column A was read as the length, then the
    // line on column D.
    for (const char *heading : depthWordsOverConstants) {
        const QString note =
            readAsLengthA + QStringLiteral("Column D, headed \"%1\", holds the same value in "
                                           "every row: it is not read as the depth.")
                                .arg(QString::fromUtf8(heading));
        cases.push_back({heading, Path(QStringLiteral("constant-%1.xlsx").arg(QString::fromUtf8(heading))),
                         qcFs, true, UserSamples(), nullptr, nullptr, note});
    }
    // Each title line is passed over, and the data must come back unheaded.
    for (std::size_t t = 0; t < titleLines.size(); ++t)
        cases.push_back({"a title line above the layout without headings",
                         Path(QStringLiteral("title-line-%1.xlsx").arg(t)),
                         qcFs,
                         false,
                         {{qc, qcPart}, {fs, fsPart}}});
    // Each heading over column A that the import does not know must still give the user samples,
    // with the sheet headed.
    for (std::size_t h = 0; h < std::size(columnAHeadings); ++h)
        cases.push_back(
            {columnAHeadings[h], Path(QStringLiteral("column-a-%1.xlsx").arg(h)), qcFs, true, UserSamples()});
    // Each case reads its workbook afresh; all checks are EXPECTs, so one failing case does not
    // hide the others.
    for (const Case &c : cases) {
        const TReadResult read = ReadWorkbook(c.file, c.chosen);
        // Refused must be true exactly when the case gives a refusal text.
        EXPECT_EQ(read.Refused, c.refusal != nullptr) << c.what << ": " << read.Reason.toStdString();
        if (c.refusal) {
            // The reason need only contain the fragment, so long refusals are checked by their
            // telling part.
            EXPECT_TRUE(read.Reason.contains(QString::fromUtf8(c.refusal)))
                << c.what << ": " << read.Reason.toStdString();
            // A refused read leaves Headed and Signals unset, so nothing more is compared.
            continue;
        }
        EXPECT_EQ(read.Headed, c.headed) << c.what;
        // The whole map is compared with the defaulted equality of TSample, so each sample must
        // match bit for bit.
        EXPECT_EQ(read.Signals, c.made) << c.what;
        // A note fragment is checked by containment, a whole note by equality; with neither, the
        // note must be empty.
        if (c.note)
            EXPECT_TRUE(read.Note.contains(QString::fromUtf8(c.note)))
                << c.what << ": " << read.Note.toStdString();
        else if (!c.wholeNote.isEmpty())
            EXPECT_EQ(read.Note, c.wholeNote) << c.what;
        else
            EXPECT_TRUE(read.Note.isEmpty()) << c.what << ": " << read.Note.toStdString();
    }
    // The heads that tell the pore pressures apart; u2 keeps the caption's.
    xlsx::TXlsxSheet sheet;
    // Row 1 of the u123 export: with length, depth, qc and fs in columns 1 to 4, u1, u2 and u3
    // follow in 5 to 7.
    ASSERT_TRUE(xlsx::ReadFirstWorksheet(Path("u123.xlsx"), sheet, nullptr));
    EXPECT_EQ(sheet.Cell(1, 5).TextValue, QStringLiteral("Dynamic pore pressure (u1) in MPa"));
    // u2 keeps the "(u)" head that the old exports gave all three pore pressures.
    EXPECT_EQ(sheet.Cell(1, 6).TextValue, QStringLiteral("Dynamic pore pressure (u) in MPa"));
    EXPECT_EQ(sheet.Cell(1, 7).TextValue, QStringLiteral("Dynamic pore pressure (u3) in MPa"));
}

// A sounding with u3, or with u1 and u3, but no u2, read with u2 chosen: the refusal must name
// every pore pressure the sheet holds.
TEST_F(XlsxReadBackTest, UThreeOnlyAndBothOthersAreNamedInTheRefusal)
{
    // The factories of the pore pressures the sounding gets, and a fragment the refusal must hold.
    struct Case {
        std::vector<TSignal *(TGefImport::*)()> pressures;
        const char *held;
    };
    // The second case adds u3 before u1, while the refusal must name them as "u1 and u3".
    const Case cases[] = {
        {{&TGefImport::Create_u3}, "pore pressure u3 but no u2"},
        {{&TGefImport::Create_u3, &TGefImport::Create_u1}, "pore pressure u1 and u3 but no u2"}};
    for (const Case &c : cases) {
        TCpt cpt;
        cpt.FileName = QStringLiteral("/field/S.GEF");
        AddReadSignal(cpt, &TGefImport::Create_qc, 5);
        // Each pore pressure gets the base 0.1; here only which columns exist counts, not their
        // values.
        for (auto factory : c.pressures)
            AddReadSignal(cpt, factory, 0.1);
        // Each case writes the same file again over the one before.
        ExportSounding(cpt, Path("s.xlsx"));
        const TReadResult read = ReadWorkbook(Path("s.xlsx"), Chosen({qc, u2}));
        EXPECT_TRUE(read.Refused) << c.held;
        EXPECT_TRUE(read.Reason.contains(QString::fromUtf8(c.held))) << read.Reason.toStdString();
    }
}

// Every real sounding of the samples, exported with all its signals and read back with
// every signal the import makes that it has: each comes back from its own column with
// the same samples at the same lengths and depths.
TEST_F(XlsxReadBackTest, EveryRealSoundingComesBackAsItWasWritten)
{
    SKIP_WITHOUT_SAMPLES();
    int soundings = 0;
    // Files only, in both cases of the extension, sorted by name.
    for (const QString &name : QDir(samples::qdir()).entryList({"*.gef", "*.GEF"}, QDir::Files, QDir::Name)) {
        TCpt original;
        // A file that mainroad::Open does not open is passed over and not counted.
        if (!mainroad::Open(QDir(samples::qdir()).filePath(name), original, State))
            continue;
        ++soundings;
        const QString file = Path(name + QStringLiteral(".xlsx"));
        ExportSounding(original, file);
        TExcelSignals chosen;
        // Each flag is set from whether the original holds that kind: the pointer turns to a bool,
        // so only signals it has are chosen.
        chosen.qc = original.getSignal(qc);
        chosen.fs = original.getSignal(fs);
        chosen.u = original.getSignal(u2);
        chosen.ires = original.getSignal(i_res);
        chosen.qst = original.getSignal(Qst);
        chosen.qt_a = original.getSignal(Qt_a);
        const TReadResult read = ReadWorkbook(file, chosen);
        // A refused sounding stops the whole test, naming the file and the import's reason.
        ASSERT_FALSE(read.Refused) << name.toStdString() << ": " << read.Reason.toStdString();
        int compared = 0;
        // Each kind the original holds must come back from the workbook; kinds it lacks are passed
        // over.
        for (TSignalIdent kind : ImportedKinds) {
            const TSignal *signal = original.getSignal(kind);
            if (!signal)
                continue;
            ++compared;
            const auto back = read.Signals.find(kind);
            // Ord(kind) gives the kind a number for the message.
            ASSERT_NE(back, read.Signals.end()) << name.toStdString() << " kind " << Ord(kind);
            const TSamples written = SamplesOf(*signal);
            // The counts must match before the samples are compared one by one.
            ASSERT_EQ(back->second.size(), written.size()) << name.toStdString() << " kind " << Ord(kind);
            for (std::size_t i = 0; i < written.size(); ++i) {
                const TSample &read = back->second[i];
                const std::string where = name.toStdString() + " kind " + std::to_string(Ord(kind)) +
                                          " sample " + std::to_string(i);
                // Length and value must come back exactly; only the depth is given a tolerance
                // below.
                ASSERT_EQ(read.Length, double(written[i].Length)) << where;
                ASSERT_EQ(read.Value, double(written[i].Value)) << where;
                // A depth corrected for the inclination may need all 17 digits of a double;
                // the workbook keeps 16.
                ASSERT_NEAR(read.Depth, written[i].Depth, std::abs(written[i].Depth) * 1e-15) << where;
            }
        }
        // Each sounding opened must hold at least one of the six kinds the import makes.
        EXPECT_GT(compared, 0) << name.toStdString();
    }
    // At least 10 sample soundings must open, so an emptied samples directory does not pass
    // unnoticed.
    EXPECT_GE(soundings, 10);
}

} // namespace
