// The importer of the cone maker's field log files (".BRS"): INI-style Windows-1252
// text, one sounding per file, the values already in engineering units.
//
//   [General]         Software_version (must be there), CPT_Unit_name, ...
//   [Project]         Project_name, Project_number
//   [Test info]       Operator, Test_number, Date, Start_time, Ground_level, Coor_N_S, ...
//   [Instrument]      SerialNumber, CalDate, distances tip to sleeve and to extra module (mm)
//   [Zeroshifts_before_penetration_mV]   ch3 present: the cone has pore-pressure channels
//   [ChannelList]     Count of the sections Signal1 .. SignalN
//   [SignalN]         Type (channel code), Area (cm²), SignalUnitStr (caption)
//   [Data]            Format = column titles, each followed by ";"
//                     Samples = number of lines (not used)
//                     12;0.01;0.01;5.5;0.05;0.1;   one line per depth, in column order
//   [PPDT]            Count of the dissipation sections PPDT1 .. PPDTN
//   [PPDTn]           Length (test depth, m), Samples, two more entries, then
//                     S1U=, S1qc=, S1T=, S2U=, ... per sample; "T" closes a sample
//
// Column 2 of a data line is always the penetration length. A channel finds its column
// by its title in Format; titles are matched upper-cased and by containment, so "X"
// (inclination x) also matches "MAX".
#pragma once

#include "model/import.h"
#include "model/sounding.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

class TDissipation;
class TMemIniFile;

class TBRSImport : public TImport
{
  public:
    // Reads nothing yet.
    TBRSImport(const QString &FileName, TCpt *ASounding);

    const QString &FileName() const { return FName; }
    TCpt *ACpt() const { return F_Sounding; }

    // Header, instrument settings, one signal per recorded channel with its samples,
    // the resultant inclination; shows "BRS cpt file imported". False when the file has
    // no Software_version (a file that does not exist has none). A file that is there
    // but is not read (no regular file, past a limit of textfile::readLines) throws
    // EInOutError with the reason, here and in the calls on the tests below. A
    // Ground_level or a non-empty Start_time that is no number or time throws
    // rtl::EConvertError. The sounding changes only when the whole file was read.
    bool import() override;

    // One line per dissipation test of the file: "1 At depth 5.00"; no more tests than
    // the file has sections, however many PPDT/Count names.
    QStringList NumberOfPPDsQXBlogfile(const QString &FileName) const;
    // Reads dissipation test TstNumber (from 1) of the file into APPDTest, a test of
    // ACpt, and adds the test's file name (FileName + ".D<n>.GEF") to ACpt's children.
    // False when the file has no Software_version; a bad Start_time throws as in import.
    // Sounding and test change only when the test was read.
    bool ImportPPDQXBLogfile(TDissipation *APPDTest, TCpt *ACpt, const QString &FileName,
                             int TstNumber) const;

    // --- Steps of import ----------------------------------------------------------
    // Sections General, Project and Test info of the log into the sounding; False (and
    // nothing read) when Software_version is empty.
    static bool ReadCPT_BRISEL_LOGFile_header(TCpt *ACpt, const TMemIniFile &I);
    // Makes the signals of the channels in the order of the file (length and depth
    // first, sample time last). UseU: keep the pore-pressure channels.
    void Getsignals(const TMemIniFile &I, bool UseU);
    // The column (from 1) of a signal kind in the data lines; 0 when it is not read.
    int GetBRSColomnPos(const TMemIniFile &I, TSignalIdent SignalIdent);

    // Column (from 1) of the first, respectively second, title among the first 15 of
    // Format that contains the search text, both upper-cased; 0 when there is none.
    static int GetBRSPosValue(const QString &AString, const QString &SignalSearchStr);
    static int GetBRSPosValue2(const QString &AString, const QString &SignalSearchStr);
    // Field Position (from 1) of a data line as a number; 0 when it is missing, empty
    // or no number.
    static double GetValueFromBrsDataline(const QString &DataLine, int Position);

    static QString GetShortSignalUnitStr(TSignalIdent Asignal);
    static std::uint32_t GetColor(TSignalIdent SignalIdent);
    // The Length of the last sample of the first signal; 0 without one.
    double GetPenetrationLength() const;

    // This reader's own signals: captions differ from those of GEF files.
    TSignal *Create_Penetration_Length_Signal();
    TSignal *Create_Depth_Signal();
    TSignal *Create_SampleTime();
    TSignal *Create_inc_res();

  private:
    bool ImportInto();
    void ReadInstrument(const TMemIniFile &I);
    TSignal *AddChannelSignal(TSignalIdent Kind, const QString &SignalUnitStr);
    void ReadData(const TMemIniFile &I);
    void AddResultantInclination();

    // The file as last parsed, read again only when it changed: the open routine
    // reads the sounding, then asks for each test on its own, and a log can hold
    // thousands of sections. Without the data lines, which ReadData takes from the
    // file as they come. Throws when the file is there but was not read.
    const TMemIniFile &IniOf(const QString &FileName) const;

    // What tells a file under a name from one that replaced it, or from itself
    // rewritten: its identity, size and time to the nanosecond. A log replaced by
    // rename can have the size and, to the millisecond, the time of the one before.
    struct TFileStamp {
        bool Exists = false;
        std::uint64_t Device = 0;
        std::uint64_t Inode = 0;
        std::int64_t Size = -1;
        std::int64_t ModifiedNs = 0;
        bool operator==(const TFileStamp &) const = default;
    };
    static TFileStamp StampOf(const QString &FileName);

    QString FName;
    mutable std::shared_ptr<const TMemIniFile> F_TestsIni;
    // The file's stamp taken before F_TestsIni was read: one taken after would
    // describe a file that replaced it during the read.
    mutable TFileStamp F_TestsIniStamp;
    // The second "TEMP." title, looked for while the conductivity temperature's column
    // is searched.
    int Locpos2 = 0;
    // Column of each kind in the data lines, 0 when it is not read.
    std::array<int, SignalIdentCount> F_Columns{};
};

// The signal kind of a channel code; for a code outside the list the caption decides
// when it names a magnetometer axis ("MAGX", "MAGY", "MAGZ", any letter case; the last
// that matches wins). No kind for any other channel.
std::optional<TSignalIdent> GetSignalIdent(int SigNumber, const QString &SignalUnitStr);

// Test seam for what a test cannot time from outside: called with the log's name each
// time its sections were read from the file, before the data lines are read again.
// Null for none.
void setFieldLogReadForTests(void (*Read)(const QString &FileName));
