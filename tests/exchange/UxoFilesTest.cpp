// The UXO100 writers: both headers byte for byte, the number texts and dates, the data
// lines of both variants, and that a file is replaced whole or, when the write fails,
// not at all.
#include "exchange/UxoFiles.h"

#include "ExportTestSounding.h"
#include "model/MySysUtils.h"
#include "platform/TextFile.h"
#include "support/FailingDisk.h"
#include "support/ScriptedMainWindow.h"

#include <QDir>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>

namespace
{

using namespace export_test;

// Every test gets a fresh empty temporary folder and a sounding whose project name, job number,
// start date and start time are the ones the expected header bytes below are built from.
class UxoFilesTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // A fatal failure here stops the test before any file is written, so no test can write
        // outside the temporary folder.
        ASSERT_TRUE(Dir.isValid());
        // These four values show up in the expected headers: "P1" on line [002], "J1" on line
        // [009], and 5 March 2021 at 09:04:03 as the date text "210305090403" on line [005].
        Sounding.ProjectName = QStringLiteral("P1");
        Sounding.JobNumber = QStringLiteral("J1");
        Sounding.StartDate = rtl::EncodeDate(2021, 3, 5);
        Sounding.StartTime = rtl::EncodeTime(9, 4, 3, 0);
    }
    // Gives the full path of a file name inside the temporary folder, which QTemporaryDir removes
    // with everything in it when the fixture is destroyed.
    QString Path(const char *name) const { return Dir.filePath(QLatin1String(name)); }

    TScriptedMainWindow State;
    QTemporaryDir Dir;
    TCpt Sounding;
};

// The exact bytes the Vallon header must produce for the fixture's sounding, each line ending in
// CR LF. Hex escapes are closed off and the string goes on in a new literal, because the letters
// after them ('e', 'c') are hex digits and would otherwise become part of the escape.
const QByteArray VallonHeader = "[001]\tDateiKennung\tUXO100\r\n"
                                "[002]\tProjektbezeichnung\tP1\r\n"
                                "[003]\tDienstleister\tKORMALEN 002\r\n"
                                "[004]\tMessgehilfe\t\r\n"
                                "[005]\tErstelldatum\t210305090403\r\n"
                                "[006]\tAuswerter\t\r\n"
                                "[005]\tErstelldatum\t210305090403\r\n"
                                "[008]\tSoftware\t Tarvane \r\n"
                                "[009]\tFeldname\tJ1\r\n"
                                "[010]\tFeldtyp\tBohrloch\r\n"
                                "[011]\tDatenquelle\tMirevo AD\r\n"
                                "[012]\tFirmware/Software\t\r\n"
                                "[013]\tDLG-Seriennr.\t\r\n"
                                "[014]\tKalibrierdatum\t\r\n"
                                "[015]\tDetektortyp \tMagneto cone\r\n"
                                "[016]\tSeriennr.\t\r\n"
                                "[017]\tSensortyp\t\r\n"
                                "[018]\tSeriennr.\t\r\n"
                                "[019]\tKalibrierdatum\t\r\n"
                                "[020]\tSensoranzahl\t\r\n"
                                "[021]\tMessgr\xF6\xDF"
                                "e\tnT\r\n"
                                "[022]\tMessbereich min\t\r\n"
                                "[023]\tMessbereich max \t\r\n"
                                "[024]\tDatenl\xFC"
                                "cke\t350001\r\n"
                                "[025]\tPositionierung\tohne\r\n"
                                "[026]\tMessgeschwindigkeit\t\r\n"
                                "[027]\tKoordinatensystem\t\r\n"
                                "[028]\tLokalkoordinaten\t\r\n"
                                "[029]\tSensorabstand\t\r\n"
                                "[030]\tDatenpunktabstand\t\r\n"
                                "[041]\tSpaltenseparator\ttab\r\n"
                                "[042]\tDezimalseparator\t,\r\n"
                                "[043]\tKodierung\t\r\n"
                                "[070]\tX [m]\tY [m]\tZ [m]\tWert [nT]\tSpur\r\n"
                                "[071]\tx,xxx\tx,xxx\tx,xxx \tx,xx\tx\r\n";

TEST_F(UxoFilesTest, VallonHeaderByteForByte)
{
    const QString file = Path("a.magZ.uxo");
    ASSERT_TRUE(WriteUXO_File(file, UxoHeaderLinesVallon(Sounding)));
    EXPECT_EQ(FileBytes(file), VallonHeader);
    // The literal holds 35 CR LF lines, from [001] to [071] with [005] counted twice. Checking the
    // line count as well as the bytes confirms the last line also ends in CR LF.
    EXPECT_EQ(FileLines(file).size(), 35);
}

// The Sensys variant uses its own tags and no label column, and it lists the given numbers between
// the START and ENDE lines, numbered from 1 in the order given.
TEST_F(UxoFilesTest, SensysHeaderListsEveryCptNumber)
{
    const QString file = Path("a.magZ.uxo");
    ASSERT_TRUE(
        WriteUXO_File(file, UxoHeaderLinesSensys(Sounding, {QStringLiteral("S12"), QStringLiteral("S13")})));
    const QByteArray expected = "[001]UXO100\r\n"
                                "[002]Projektbezeichnung\tP1\r\n"
                                "[003]\r\n[004]\r\n"
                                "[005]210305090403\r\n"
                                "[006]\r\n"
                                "[008]Tarvane \r\n"
                                "[009]Feldname\tJ1\r\n"
                                "[010]Feldtyp\tBohrloch\r\n"
                                "[011]Datenquelle\tMirevo AD\r\n"
                                "[012]\r\n[013]\r\n[014]\r\n"
                                "[015]Magneto cone\r\n"
                                "[016]\r\n"
                                "[017]3Achs-Messung\r\n"
                                "[018]\r\n[019]\r\n[020]\r\n"
                                "[021]nT\r\n"
                                "[022]-100000\r\n"
                                "[023]100000\r\n"
                                "[024]200000\r\n"
                                "[025]feste Spurl\xE4"
                                "nge\r\n"
                                "[026]\r\n[027]\r\n[028]\r\n[029]\r\n[030]\r\n"
                                "[031]Bohrlochtabelle SENSYS V1.0\r\n"
                                "[031]###START###\r\n"
                                "[031]1\tS12\r\n"
                                "[031]2\tS13\r\n"
                                "[031]###ENDE###\r\n"
                                "[031]\r\n"
                                "[041]tab\r\n"
                                "[042],\r\n"
                                "[043]\r\n"
                                "[070]X [m]\tY [m]\tZ [m]\tWert [nT]\tSpur\r\n"
                                "[071]x,xxx\tx,xxx\tx,xxx \tx,xx\tx\r\n";
    EXPECT_EQ(FileBytes(file), expected);
}

// The date text is built from six two-digit parts. The padding rule is checked on its own below.
TEST_F(UxoFilesTest, DateTextHasTwoDigitsPerPart)
{
    struct Case {
        int year, month, day, hour, minute, second;
        const char *text;
    };
    // The year by its last two digits in any century: twelve digits, never a sign.
    const Case cases[] = {
        {2009, 11, 28, 23, 0, 59, "091128230059"}, {1999, 2, 5, 10, 3, 59, "990205100359"},
        {2024, 7, 14, 0, 0, 0, "240714000000"},    {2000, 1, 1, 0, 0, 1, "000101000001"},
        {1900, 12, 31, 12, 30, 0, "001231123000"},
    };
    for (const Case &c : cases) {
        Sounding.StartDate = rtl::EncodeDate(c.year, c.month, c.day);
        Sounding.StartTime = rtl::EncodeTime(c.hour, c.minute, c.second, 0);
        EXPECT_EQ(UxoDateText(Sounding), QString::fromLatin1(c.text)) << c.year;
    }
    // FixedStrLength2 pads only a one-character text with a leading zero. An empty text gives "0"
    // and a longer text is returned unchanged, so "123" stays three digits.
    EXPECT_EQ(FixedStrLength2(QStringLiteral("")), QStringLiteral("0"));
    EXPECT_EQ(FixedStrLength2(QStringLiteral("7")), QStringLiteral("07"));
    EXPECT_EQ(FixedStrLength2(QStringLiteral("12")), QStringLiteral("12"));
    EXPECT_EQ(FixedStrLength2(QStringLiteral("123")), QStringLiteral("123"));
}

// Lengths get three decimals and measured values two, always with a decimal comma.
TEST_F(UxoFilesTest, NumbersRoundedAndWrittenWithDecimalComma)
{
    struct Case {
        double value;
        bool length;
        const char *text;
    };
    // The cases show the number is rounded to a set number of significant digits before the
    // decimals are written. For a length, 123.4567 becomes 123.46 and is written "123,460", and
    // -12.3456 becomes "-12,346". For a value, 1234567.8 becomes 1234568 and is written
    // "1234568,00". Negative zero, and negatives that round to zero, are written without a minus
    // sign.
    const Case cases[] = {
        {123.4567, true, "123,460"}, {0, true, "0,000"},
        {-0.0, true, "0,000"},       {-0.02, true, "-0,020"},
        {1.5, true, "1,500"},        {-12.3456, true, "-12,346"},
        {0.00049, true, "0,000"},    {12345.678, false, "12345,68"},
        {-3.005, false, "-3,01"},    {0.004, false, "0,00"},
        {-0.004, false, "0,00"},     {1234567.8, false, "1234568,00"},
    };
    for (const Case &c : cases) {
        const QString text = c.length ? UxoLengthText(c.value) : UxoValueText(c.value);
        EXPECT_EQ(text, QString::fromLatin1(c.text)) << c.value;
    }
    // More integer digits than the precision: exponent form, still with a comma.
    EXPECT_TRUE(UxoLengthText(1234567.0).contains(QLatin1Char('E')));
    // A decimal point never appears, even in the exponent form.
    EXPECT_FALSE(UxoLengthText(1234567.0).contains(QLatin1Char('.')));
}

TEST_F(UxoFilesTest, OffsetCells)
{
    // An empty cell gives the bare "0" and not "0,000". A point and a comma are both read as the
    // decimal separator, and text that is not a number gives zero written as a length.
    const std::pair<const char *, const char *> cases[] = {
        {"", "0"}, {"0", "0,000"}, {"1.5", "1,500"}, {"1,5", "1,500"}, {"abc", "0,000"}, {"-2.25", "-2,250"},
    };
    for (const auto &[cell, text] : cases)
        EXPECT_EQ(UxoOffsetText(QString::fromLatin1(cell)), QString::fromLatin1(text)) << cell;
}

TEST_F(UxoFilesTest, DataLinesOfBothVariants)
{
    // Two data points: lengths 0 and 0.02 with values -7.5 and 12345.678.
    const TSignal &signal = AddSignal(Sounding, TSignalIdent::MagZ, {0, 0.02}, {-7.5, 12345.678});
    // In the Vallon lines a tab follows the tag. The columns are the first offset as X, the second
    // as Y, the length negated as Z, the value, the label, and then six empty columns. The zero
    // length is written "0,000", with no minus sign.
    EXPECT_EQ(UxoDataLinesVallon(&signal, UxoOffsetText("1.5"), QStringLiteral("S12"), UxoOffsetText("")),
              QStringList({QStringLiteral("[072]\t1,500\t0\t0,000\t-7,50\tS12\t\t\t\t\t\t"),
                           QStringLiteral("[072]\t1,500\t0\t-0,020\t12345,68\tS12\t\t\t\t\t\t")}));
    // Sensys lines have no tab after the tag, write the length as a positive Z, and put the track
    // number where Vallon puts the label.
    EXPECT_EQ(UxoDataLinesSensys(&signal, UxoOffsetText("1.5"), 1, UxoOffsetText("")),
              QStringList({QStringLiteral("[072]1,500\t0\t0,000\t-7,50\t1\t\t\t\t\t\t"),
                           QStringLiteral("[072]1,500\t0\t0,020\t12345,68\t1\t\t\t\t\t\t")}));
    // With no signal there are no data lines at all, so a header can be written on its own.
    EXPECT_TRUE(UxoDataLinesVallon(nullptr, "0", "S12", "0").isEmpty());
    EXPECT_TRUE(UxoDataLinesSensys(nullptr, "0", 1, "0").isEmpty());
}

TEST_F(UxoFilesTest, AFileIsReplacedWhole)
{
    const QString file = Path("a.magZ.uxo");
    // Old contents that are not part of the new output show whether the writer replaces the file
    // or adds to it.
    ASSERT_TRUE(textfile::writeText(file, QStringLiteral("old contents\r\n")));
    const TSignal &signal = AddSignal(Sounding, TSignalIdent::MagZ, {0.02}, {12345.678});
    // The second run writes over the file from the first run and must give the same bytes, so a
    // file is never appended to, whether the earlier contents were foreign or the writer's own.
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(WriteUXO_File(file, UxoHeaderLinesVallon(Sounding) +
                                            UxoDataLinesVallon(&signal, "1,500", "S12", "0") +
                                            UxoDataLinesVallon(&signal, "0", "S13", "0")));
        // The lines are joined in order, each ending in CR LF, the last one too.
        EXPECT_EQ(FileBytes(file), VallonHeader + "[072]\t1,500\t0\t-0,020\t12345,68\tS12\t\t\t\t\t\t\r\n"
                                                  "[072]\t0\t0\t-0,020\t12345,68\tS13\t\t\t\t\t\t\r\n");
    }
}

TEST_F(UxoFilesTest, FileThatCannotBeWrittenFailsNamingItAndKeepsWhatWasThere)
{
    // A regular file is used as a folder in the target path, so the target can never be created.
    const QString blocker = Path("plain-file");
    ASSERT_TRUE(textfile::writeText(blocker, QStringLiteral("x")));
    const QString target = blocker + QStringLiteral("/a.magZ.uxo");
    const exportfiles::TWriteResult result = WriteUXO_File(target, UxoHeaderLinesVallon(Sounding));
    EXPECT_EQ(result.Kind, exportfiles::TWriteResult::Failed);
    QString reason;
    // The reason text comes from a direct write to the same path, so the test checks that the
    // writer passes on that reason without changing it.
    ASSERT_FALSE(textfile::writeLines(target, {QStringLiteral("x")}, &reason));
    // The message names the full target path first, then the reason.
    EXPECT_EQ(result.Message, QStringLiteral("Cannot write %1: %2").arg(target, reason));
    // A failed write leaves the file standing in the path untouched.
    EXPECT_EQ(FileBytes(blocker), QByteArray("x"));
}

TEST_F(UxoFilesTest, NearlyFullDiskKeepsTheOldFileAndLeavesNothingBeside)
{
    // The size limit below is taken from the whole output encoded in CP1252 and then lowered by 40
    // bytes. This lets the writer get partway and then fail on EFBIG. The limit object lives only
    // inside the braces, so it is gone before the checks that read the folder.
    const QString file = Path("a.magZ.uxo");
    ASSERT_TRUE(textfile::writeText(file, QStringLiteral("old contents\r\n")));
    const TSignal &signal = AddSignal(Sounding, TSignalIdent::MagZ, {0.02, 0.04, 0.06}, {1, 2, 3});
    const QStringList lines = UxoHeaderLinesVallon(Sounding) + UxoDataLinesVallon(&signal, "0", "S12", "0");
    {
        // Room for the header, not for the whole file.
        const failing_disk::FileSizeLimit nearlyFull(
            rlim_t(textfile::toCp1252(lines.join("\r\n")).size() - 40));
        const exportfiles::TWriteResult result = WriteUXO_File(file, lines);
        EXPECT_EQ(result.Kind, exportfiles::TWriteResult::Failed);
        // EFBIG is expected in the message, which shows the failure is the size limit and not some
        // other error.
        EXPECT_EQ(result.Message, QStringLiteral("Cannot write %1: %2").arg(file, qt_error_string(EFBIG)));
    }
    // The old file must survive a write that failed partway.
    EXPECT_EQ(FileBytes(file), QByteArray("old contents\r\n"));
    // The folder must hold only the target name: any file written on the side during the failed
    // write must be gone, hidden ones included.
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"a.magZ.uxo"});
}

} // namespace
