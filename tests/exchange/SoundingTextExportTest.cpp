// The tab-separated and iDat texts of small soundings, compared whole, and what the
// writers do with a step, short channels, missing channels and a target they cannot
// write.
#include "exchange/SoundingTextExport.h"

#include "ExportTestSounding.h"
#include "exchange/ExportFiles.h"
#include "platform/TextFile.h"
#include "support/ScriptedMainWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

using enum TSignalIdent;
using export_test::AddSignal;
using export_test::FileBytes;
using export_test::FileLines;
using export_test::Lengths;
using Kind = TScriptedMainWindow::MessageKind;

class TextExportTest : public ::testing::Test
{
  protected:
    QString Path(const char *name) const { return dir.filePath(QLatin1String(name)); }

    TScriptedMainWindow state;
    TCpt sounding;
    QTemporaryDir dir;
};

// An `initializer_list` is turned into a signal set, one bit per kind.
TSignalSet Kinds(std::initializer_list<TSignalIdent> kinds)
{
    TSignalSet set;
    for (TSignalIdent kind : kinds)
        set.set(kind);
    return set;
}

// --- numbers and rows ------------------------------------------------------------------

TEST(ExportFilesTest, FixedTextRoundsToFourSignificantDigits)
{
    struct Case {
        double value;
        int decimals;
        const char *text;
    };
    // The value is rounded to four significant digits and then padded to the given decimals:
    // 15.23456 becomes 15.23 and then "15.230000", and 9999.4 becomes 9999 and then "9999.0".
    // -0.0001 rounds to "0.00" without a minus sign.
    const Case cases[] = {
        {15.23456, 6, "15.230000"}, {1.23456, 2, "1.23"},    {0.125, 2, "0.13"},
        {5.5, 3, "5.500"},          {0.0123, 6, "0.012300"}, {10.0, 6, "10.000000"},
        {-0.0001, 2, "0.00"},       {1.5, 1, "1.5"},         {9999.4, 1, "9999.0"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(exportfiles::FixedText(c.value, c.decimals), QLatin1String(c.text)) << c.value;
    // An integer part of five digits or more is not written in fixed form.
    EXPECT_TRUE(exportfiles::FixedText(12345.6, 2).contains(QLatin1Char('E')));
}

TEST(ExportFilesTest, RowsAreEveryStepAndTheLast)
{
    struct Case {
        std::size_t count;
        int interval;
        std::vector<std::size_t> rows;
    };
    std::vector<std::size_t> all101(101);
    for (std::size_t i = 0; i < all101.size(); ++i)
        all101[i] = i;
    // Row 0, then every `interval` rows, then the last row. With 101 rows and an interval of 30
    // that gives 0, 30, 60 and 90, plus 100 as the last.
    const Case cases[] = {
        {101, 30, {0, 30, 60, 90, 100}},
        {101, 100, {0, 100}},
        {101, 1000, {0, 100}},
        {101, 1, all101},
        {101, 0, all101}, // a step below 1 counts as 1
        {101, -5, all101},
        {1, 10, {0}},
        {0, 10, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(exportfiles::ExportedRowIndices(c.count, c.interval), c.rows)
            << c.count << " " << c.interval;
    // With an interval of 10 the last row, 100, is already a step, so it is counted once: 11 rows.
    EXPECT_EQ(exportfiles::ExportedRowIndices(101, 10).size(), 11u);
}

TEST(ExportFilesTest, DateWithoutLeadingZeros)
{
    // The day and the month are written without leading zeros, with dots between the parts.
    EXPECT_EQ(exportfiles::DayMonthYearText(rtl::EncodeDate(2021, 3, 12)), QStringLiteral("12.3.2021"));
    EXPECT_EQ(exportfiles::DayMonthYearText(rtl::EncodeDate(2009, 1, 5)), QStringLiteral("5.1.2009"));
}

// --- tab-separated -----------------------------------------------------------------------

TEST_F(TextExportTest, TabSeparatedFileWhole)
{
    // Six header lines, a blank line, then the column row. Every field, the last one included,
    // ends with a tab, and every line ends with CR LF.
    export_test::SetExampleHeader(sounding);
    const std::vector<double> lengths{0, 0.02, 0.04};
    AddSignal(sounding, qc, lengths, {1.23, 2.5, 10.0});
    AddSignal(sounding, fs, lengths, {0.0123, 0.02, 0.03});
    // Rf is in the sounding but not in the chosen set, so it gets no column.
    AddSignal(sounding, Rf, lengths, {1, 0.8, 0.3}); // not chosen

    // An interval of 1 writes every row.
    ASSERT_TRUE(textexport::ExportTabSeparated(Path("S12.TXT"), sounding, Kinds({qc, fs}), 1));
    EXPECT_EQ(FileBytes(Path("S12.TXT")), QByteArray("Project number: J1\r\n"
                                                     "Test number: S12\r\n"
                                                     "Client: Acme\r\n"
                                                     "Location: Delft\r\n"
                                                     "Date: 12.3.2021\r\n"
                                                     "Cone number: C7\r\n"
                                                     "\r\n"
                                                     "Depth\tqc\tfs\t\r\n"
                                                     "0.00\t1.230000\t0.012300\t\r\n"
                                                     "0.02\t2.500000\t0.020000\t\r\n"
                                                     "0.04\t10.000000\t0.030000\t\r\n"));
    // Success shows no message; failures come back in the result instead.
    EXPECT_TRUE(state.messages().empty());
}

TEST_F(TextExportTest, TabSeparatedColumnsFollowTheSignalListAndRowsTheLengths)
{
    // The first signal of the list gives rows even when not chosen; the chosen ones add
    // the lengths it lacks. Each value stands on the row of its length; a signal without
    // a sample there leaves its field empty. Columns come in list order.
    AddSignal(sounding, PenetrationLength_Signal, {0.5, 0.6, 0.7}, {0.5, 0.6, 0.7});
    AddSignal(sounding, fs, {0.6, 0.7, 0.8}, {0.02, 0.03, 0.04});
    AddSignal(sounding, qc, {0.5}, {4});

    const QStringList lines = textexport::TabSeparatedLines(sounding, Kinds({qc, fs}), 1);
    ASSERT_EQ(lines.size(), 12);
    // fs comes before qc because it comes first in the signal list. The penetration length gives
    // rows but, not being chosen, no column.
    EXPECT_EQ(lines[7], QStringLiteral("Depth\tfs\tqc\t"));
    EXPECT_EQ(lines[8], QStringLiteral("0.50\t\t4.000000\t"));
    EXPECT_EQ(lines[9], QStringLiteral("0.60\t0.020000\t\t"));
    EXPECT_EQ(lines[10], QStringLiteral("0.70\t0.030000\t\t"));
    EXPECT_EQ(lines[11], QStringLiteral("0.80\t0.040000\t\t"));
}

TEST_F(TextExportTest, TabSeparatedStepKeepsTheLastSample)
{
    // 101 samples at a step of 0.02, so the lengths run from 0 to 2.00.
    AddSignal(sounding, qc, Lengths(101), std::vector<double>(101, 1.0));

    const auto dataLengths = [&](int interval) {
        const QStringList lines = textexport::TabSeparatedLines(sounding, Kinds({qc}), interval);
        QStringList lengths;
        for (qsizetype i = 8; i < lines.size(); ++i)
            lengths << lines[i].section(QLatin1Char('\t'), 0, 0);
        return lengths;
    };
    EXPECT_EQ(dataLengths(10).size(), 11);
    // An interval of 30 picks rows 0, 30, 60 and 90, and then the last row, 100.
    EXPECT_EQ(dataLengths(30), QStringList({"0.00", "0.60", "1.20", "1.80", "2.00"}));
    EXPECT_EQ(dataLengths(0).size(), 101);
}

TEST_F(TextExportTest, TabSeparatedWithNothingChosen)
{
    AddSignal(sounding, qc, {0, 0.02}, {1, 2});
    const QStringList lines = textexport::TabSeparatedLines(sounding, TSignalSet(), 1);
    // With no column chosen, the rows still come from the first signal, and each holds only its
    // length.
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines[7], QStringLiteral("Depth\t"));
    EXPECT_EQ(lines[8], QStringLiteral("0.00\t"));
    EXPECT_EQ(lines[9], QStringLiteral("0.02\t"));
}

TEST_F(TextExportTest, TabSeparatedTargetThatCannotBeWritten)
{
    AddSignal(sounding, qc, {0}, {1});
    // A plain file used as a folder in the target path, so the target cannot be created.
    const QString blocker = Path("plain-file");
    ASSERT_TRUE(textfile::writeText(blocker, QStringLiteral("x")));
    const QString target = blocker + QStringLiteral("/S12.TXT");

    const exportfiles::TWriteResult result = textexport::ExportTabSeparated(target, sounding, Kinds({qc}), 1);
    EXPECT_EQ(result.Kind, exportfiles::TWriteResult::Failed);
    EXPECT_TRUE(result.Message.startsWith(QStringLiteral("File could not be saved\n") + target))
        << result.Message.toStdString();
    EXPECT_TRUE(state.messages().empty());
    // The failed export leaves the blocking file as it was.
    EXPECT_EQ(FileBytes(blocker), QByteArray("x"));
}

TEST_F(TextExportTest, ExistingFileIsReplacedWhole)
{
    AddSignal(sounding, qc, {0}, {1});
    const QString target = Path("S12.TXT");
    // The old file is longer than the new text, so a leftover 'z' would show that its tail was
    // kept.
    ASSERT_TRUE(textfile::writeText(target, QString(5000, QLatin1Char('z'))));
    ASSERT_TRUE(textexport::ExportTabSeparated(target, sounding, Kinds({qc}), 1));
    EXPECT_FALSE(FileBytes(target).contains('z'));
    EXPECT_TRUE(FileBytes(target).endsWith("0.00\t1.000000\t\r\n"));
}

// --- iDat --------------------------------------------------------------------------------

class IdatExportTest : public TextExportTest
{
  protected:
    void SetUp() override
    {
        export_test::SetExampleHeader(sounding);
        sounding.JobDescription = QStringLiteral("Bridge");
        // The "Konus" line joins the cone type and the serial number with a dot.
        sounding.ConeInformation->SetZQMConeTypeStr(QStringLiteral("S15CFII"));
        sounding.ConeInformation->SetConeSerialnr(QStringLiteral("7053"));
    }
};

TEST_F(IdatExportTest, FileWholeWithInclination)
{
    const std::vector<double> lengths{1.2, 1.22};
    AddSignal(sounding, qc, lengths, {5.5, 12.345});
    AddSignal(sounding, fs, lengths, {0.05, 0.1});
    AddSignal(sounding, Rf, lengths, {0.91, 0.81});
    AddSignal(sounding, i_res, lengths, {1.5, 1.55});

    ASSERT_TRUE(textexport::ExportIdat(Path("S12.TXT"), sounding));
    // Fields are padded to 8 columns, and qc is rounded to four significant digits before it is
    // written with 3 decimals: 12.345 becomes "12.350". The inclination 1.55 becomes "1.6". The
    // fs/qc column takes the Rf values. The unit line holds the Latin-1 bytes for the superscript
    // two and the degree sign.
    EXPECT_EQ(FileBytes(Path("S12.TXT")), QByteArray("Objekt Nr.: J1\r\n"
                                                     "DS Nr.: S12\r\n"
                                                     "Bauherr: Acme\r\n"
                                                     "Bauwerk: Bridge\r\n"
                                                     "Bauort: Delft\r\n"
                                                     "Datum: 12.3.2021\r\n"
                                                     "Konus: S15CFII.7053\r\n"
                                                     "\r\n"
                                                     "Tiefe\tqc\tfs\tfs/qc\tNeigung\r\n"
                                                     "[m]\t[MN/m\xB2]\t[MN/m\xB2]\t[]\t[\xB0]\r\n"
                                                     "1.20    5.500   0.050   0.91    1.5     \r\n"
                                                     "1.22    12.350  0.100   0.81    1.6     \r\n"));
    EXPECT_TRUE(state.messages().empty());
}

TEST_F(IdatExportTest, WithoutInclinationFourFieldsButNeigungStays)
{
    AddSignal(sounding, qc, {1.2}, {5.5});
    AddSignal(sounding, fs, {1.2}, {0.05});
    AddSignal(sounding, Rf, {1.2}, {0.91});

    ASSERT_TRUE(textexport::ExportIdat(Path("S12.TXT"), sounding));
    const auto lines = FileLines(Path("S12.TXT"));
    // Seven header lines, a blank line, the column names, the units and one data line.
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines[8], QByteArray("Tiefe\tqc\tfs\tfs/qc\tNeigung"));
    // Without inclination the unit line has four fields, while the column line still names five.
    EXPECT_EQ(lines[9], QByteArray("[m]\t[MN/m\xB2]\t[MN/m\xB2]\t[]"));
    EXPECT_EQ(lines[10], QByteArray("1.20    5.500   0.050   0.91    "));
    // Four fields of 8 characters each, the last one padded too.
    EXPECT_EQ(lines[10].size(), 32);
}

TEST_F(IdatExportTest, ChannelsWithoutASampleAtALengthLeaveTheirFieldBlank)
{
    // fs starts a sample after qc, the inclination ends before it: their fields are 8
    // blanks on those lines, never 0 and never a neighbour's value.
    AddSignal(sounding, qc, {1.0, 1.02}, {5.5, 6.0});
    AddSignal(sounding, fs, {1.02}, {0.05});
    AddSignal(sounding, Rf, {1.02}, {0.91});
    AddSignal(sounding, i_res, {1.0}, {2.0});

    const QStringList lines = textexport::IdatLines(sounding);
    // Ten lines of header, names and units, and then one line for each of the two lengths.
    ASSERT_EQ(lines.size(), 12);
    EXPECT_EQ(lines[10], QStringLiteral("1.00    5.500                   2.0     "));
    EXPECT_EQ(lines[11], QStringLiteral("1.02    6.000   0.050   0.91            "));
}

TEST_F(IdatExportTest, MissingQcFsOrRfWritesNothing)
{
    for (TSignalIdent missing : {qc, fs, Rf}) {
        TScriptedMainWindow messages;
        TCpt cpt;
        for (TSignalIdent kind : {qc, fs, Rf}) {
            if (kind != missing)
                AddSignal(cpt, kind, {1.0}, {1.0});
        }
        const QString target = Path("missing.TXT");
        const exportfiles::TWriteResult result = textexport::ExportIdat(target, cpt);
        // With any one of qc, fs or Rf missing, the export is refused, not failed, and the reason
        // comes back in the result.
        EXPECT_EQ(result.Kind, exportfiles::TWriteResult::Refused) << Ord(missing);
        EXPECT_FALSE(QFileInfo::exists(target));
        EXPECT_EQ(result.Message,
                  QStringLiteral(
                      "The iDat ASCII export function only supports CPTs with contain qc,fs at the moment"));
        // A fresh window is made for each round, and it must have been given no message.
        EXPECT_TRUE(messages.messages().empty());
    }
}

// Without a sample, with or without signals, nothing is written and the caller is
// given the reason the GEF writers give.
TEST_F(IdatExportTest, SoundingWithoutSamplesFailsWithoutAFile)
{
    const QString target = Path("empty.TXT");
    for (bool withSignals : {false, true}) {
        if (withSignals) {
            // The second round adds signals that hold no samples.
            for (TSignalIdent kind : {qc, fs, Rf})
                AddSignal(sounding, kind, {}, {});
        }
        // Both writers must give the same failure, the tab-separated one even with an empty set of
        // columns.
        for (const exportfiles::TWriteResult &result :
             {textexport::ExportIdat(target, sounding),
              textexport::ExportTabSeparated(target, sounding, {}, 1)}) {
            EXPECT_EQ(result.Kind, exportfiles::TWriteResult::Failed) << withSignals;
            EXPECT_EQ(result.Message, "File could not be saved\n" + target +
                                          "\nThe sounding has no samples, so there is nothing to save.")
                << withSignals;
        }
        EXPECT_FALSE(QFileInfo::exists(target)) << withSignals;
        EXPECT_TRUE(state.messages().empty());
    }
}

TEST_F(IdatExportTest, TargetThatCannotBeWritten)
{
    AddSignal(sounding, qc, {1.2}, {5.5});
    AddSignal(sounding, fs, {1.2}, {0.05});
    AddSignal(sounding, Rf, {1.2}, {0.91});
    const QString blocker = Path("plain-file");
    ASSERT_TRUE(textfile::writeText(blocker, QStringLiteral("x")));

    // The target lies under a plain file, so it cannot be opened, and the failure names that path.
    const exportfiles::TWriteResult result =
        textexport::ExportIdat(blocker + QStringLiteral("/S12.TXT"), sounding);
    EXPECT_EQ(result.Kind, exportfiles::TWriteResult::Failed);
    EXPECT_TRUE(result.Message.startsWith(QStringLiteral("File could not be saved\n") + blocker));
}

} // namespace
