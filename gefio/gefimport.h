// The importer of GEF files, on the program's own GEF reader: a CPT report becomes the
// header, measurement variables and signals of a sounding; a dissipation report becomes
// a dissipation test of its sounding; the data columns of a second file can be pasted
// into an open sounding. The signal factories are also used to make the signals of new
// and spreadsheet soundings.
//
// A data column becomes a signal by the quantity number of its COLUMNINFO (field 3):
//   1 penetration length   2 qc   3 fs   4 Rf   5 u1   6 u2   7 u3   8 i_res   9 i_x
//   10 i_y   11 depth   12 sample time   23 conductivity   31..33 magnetometer X Y Z
//   123 L_Ec   124 U_Ec   125 L_Er   126 U_Er   127 Qst   128 Qt   129 temperature
//   136 Qt hydraulic   154 permittivity   230 gamma radiation
// Any other quantity is skipped. 123 to 126 are numbered as this program writes them.
#pragma once

#include "gefio/MyGEF_routines.h"
#include "model/import.h"
#include "model/sounding.h"

#include <QString>
#include <optional>

class TDissipation;

class TGefImport : public TImport
{
  public:
    // Reads nothing yet. The paste passes an empty name and gets its file later.
    TGefImport(const QString &FileName, TCpt *ASounding);

    const QString &FileName() const { return FName; }
    void SetFileName(const QString &Value) { FName = Value; }
    // The open command has read the file already (to see what kind of report it
    // is): the next read of that same file takes these lines instead of reading and
    // decoding it again.
    void UseFileReadBefore(const TGefFileText &Text) { F_FileReadBefore = Text; }
    TCpt *ACpt() const { return F_Sounding; }

    // Reads FileName as a sounding with the own reader (as my_GEF_import).
    bool import() override;

    // Reads the CPT report FileName into the sounding: header, measurement variables,
    // data columns; every data line the file holds is read, whatever LASTSCAN names (a
    // file without LASTSCAN too). False when the file is a bore report, is empty or no
    // text, has a LASTSCAN of 0, no "#EOH=", no COLUMNINFO, no usable COLUMN or no
    // column that makes a signal.
    // Errors (unreadable file, impossible date or time, more columns declared than the
    // file holds) pass to the caller; the file is closed on every path. A file that
    // gives False or an error leaves the sounding as it was.
    bool my_GEF_import();
    // Reads the dissipation report FileName into ADissipation, a test of this
    // importer's sounding; a test that fails keeps its values (a test without scans
    // gets the file name). A test opened by itself is read before its sounding: the
    // sounding named by PARENT is then read first, and the next my_GEF_import of that
    // file returns True without reading it again. False when the file is missing (with
    // an error message), is empty or no text, has a LASTSCAN of 0, or its sounding's
    // file is missing or refused.
    bool my_GEF_ImportDisp(TDissipation *ADissipation);
    // Appends the data columns of AFileName to the sounding as new signals, depth and
    // length from the file's first column (made positive as the open makes them), and
    // takes the file's interval. False, with the sounding as it was, when the file is
    // refused as the open refuses it (its columns counted for the paste) or gives no
    // sample.
    bool my_GEF_ImportExtended(const QString &AFileName);
    // Why the last my_GEF_import, my_GEF_ImportDisp or my_GEF_ImportExtended gave
    // False, in the user's words ("has no #LASTSCAN", "its parent file S1.GEF is
    // missing"); empty after True.
    const QString &RefusalReason() const { return F_RefusalReason; }
    // The data lines of the last sounding read that could not be read (the length,
    // the depth or a column that makes a signal missing or not a number) and so gave
    // no sample.
    std::int64_t SkippedDataLines() const { return F_SkippedDataLines; }
    // The last sounding or paste read held scans that could be read, yet not a value
    // that is not void: it gave no sample.
    bool HoldsOnlyVoids() const;
    // The scans the header of the last sounding read names (FIRSTSCAN to LASTSCAN;
    // none when it has no LASTSCAN), and those its data block holds; every scan held
    // is read.
    struct TScanCounts {
        int FirstScan = 1;
        int LastScan = 0;
        std::int64_t Held = 0;
        bool LastScanGiven = true;
        std::int64_t Named() const { return std::int64_t(LastScan) - FirstScan + 1; }
    };
    const TScanCounts &ScanCounts() const { return F_ScanCounts; }
    // The columns (from 1) of the last sounding read that hold values but were not
    // read, as the header does not say what they are: no COLUMNINFO line of their own,
    // or one that gives no quantity number. (A column whose quantity makes no signal
    // is left out on purpose and is not among them.)
    struct TUnreadColumns {
        std::vector<int> WithoutColumnInfo;
        std::vector<int> WithoutQuantity;
        bool empty() const { return WithoutColumnInfo.empty() && WithoutQuantity.empty(); }
    };
    const TUnreadColumns &UnreadColumns() const { return F_UnreadColumns; }
    // The last test my_GEF_ImportDisp read has no LASTSCAN (all its lines were read).
    bool TestWithoutLastScan() const { return F_TestWithoutLastScan; }
    // How the interval of the last sounding or paste read was taken: its first step,
    // or the mean step where the first does not stand for the sounding.
    const TMyGefReader::TSamplingInterval &IntervalTaken() const { return F_IntervalTaken; }

    // --- Signal factories ------------------------------------------------------------
    // Each makes a new signal of its kind, adds the kind to IdentSet and appends the
    // signal to the sounding, which owns it. None looks for an existing signal.
    TSignal *Create_Penetration_Length_Signal();
    TSignal *Create_Depth_Signal();
    TSignal *Create_qc();
    TSignal *Create_fs();
    TSignal *Create_rf();
    TSignal *Create_u1();
    TSignal *Create_u2();
    TSignal *Create_u3();
    TSignal *Create_inc_res();
    TSignal *Create_inc_x();
    TSignal *Create_inc_y();
    TSignal *Create_qst();
    TSignal *Create_qt_a();
    TSignal *Create_qt_hydr();
    TSignal *Create_Gamma_signal();
    TSignal *Create_SampleTime();
    TSignal *Create_UpperConductivity();
    TSignal *Create_LowerConductivity();
    TSignal *Create_UpperPermittivity();
    TSignal *Create_LowerPermittivity();
    TSignal *Create_QcPlusFs();
    // The long captions of the magnetometer axes follow the plot type at creation.
    TSignal *Create_MagX();
    TSignal *Create_MagY();
    TSignal *Create_MagZ();
    TSignal *Create_Temperature();
    TSignal *Create_Ec_GeoPoint();
    TSignal *Create_Er_GeoPoint();

    // Number (from 1) of the first column with quantity 11 (depth), respectively 1
    // (penetration length), among columns 1 to Colcount of the file being read; 1
    // when there is none.
    int GetDepthColumnPos(int Colcount);
    int GetLengthColumnPos(int Colcount);

    // The BRO codes of MEASUREMENTTEXT 42 and 43: exact, letter case counts.
    static TMethVerPos GetVerPosMethodeFromStr(const QString &A_MT42_str);
    static TMethHorPos GetHorPosMethodeFromStr(const QString &A_MT43_str);

  private:
    using Factory = TSignal *(TGefImport::*)();
    // The factory of a column quantity; nullptr for a quantity that makes no signal.
    static Factory FactoryOfQuantity(int Quantity, bool Paste);
    // The quantity each column of the file is read as (by field, from 0): that of its
    // own COLUMNINFO line; NoQuantity for a column the header does not place, but for
    // column 1 of a file that describes no penetration length, which is the length.
    std::vector<int> ColumnQuantities(int Colcount);
    // Per column of the file (from field 0): whether its quantity is one the program
    // makes a signal of.
    std::vector<bool> ReadFields(const std::vector<int> &Quantities, bool Paste);

    TMyGefReader &Reader();
    // Opens FileName in Reader, from the lines read before when they are that file's.
    void OpenToRead(TMyGefReader &Reader, const QString &FileName);
    int FirstColumnWithQuantity(int Colcount, int Quantity);

    // The header half of my_GEF_import.
    void ReadHeaderItems();
    void ReadBroItems();
    void ReadRigText(const QString &Text);
    // Whether #STARTDATE= gives a year: a file without one takes its file date.
    bool StatesStartDate();
    // BRO date item Number; rtl::EConvertError for an impossible date.
    rtl::TDateTime BroDate(int Number);
    // BroDate, or the start date when the item gives none.
    rtl::TDateTime ReadBroDate(int Number);
    // Raises the conversion error of an impossible start or file date, start time or
    // BRO date, before anything is read into the sounding.
    void CheckDates();
    void ReadMeasurementVars();
    QString MeasurementText(int Number, int SubNumber = 1);

    // The data half: one pass per column.
    struct ColumnPass {
        QString Separator;
        int FirstScan = 1;
        int LastScan = 0;
        int DepthColumn = 1;
        int LengthColumn = 1;
        // Data paste: fewer quantities, depth and length from the first column.
        bool Paste = false;
        // The length and depth columns of a file that counts them downward as
        // negative are made positive.
        bool PositiveLength = false;
        bool PositiveDepth = false;
    };
    void ReadDataColumns(int FirstScan, int LastScan);
    // Whether the values of column Column (from 1) are read by their magnitude: the
    // corrected depth, and the length of a CPT report of GEF 1.0.0, which may count
    // downward as negative (the GEF library makes them positive on reading too).
    bool ReadByMagnitude(int Column, int Colcount);
    // Sets which of the fields Pass reads as length and depth are made positive, for
    // the open and the paste alike.
    void TakeDownwardCounting(ColumnPass &Pass, int Colcount);
    // EInOutError when the file declares more columns than it can hold.
    void CheckColumnCount(int Colcount);
    // Reads the columns in one pass over the data lines, and takes the file's sampling
    // interval (DepthInterval_cm, in cm; IntervalTaken) from the first fields the pass
    // reads (TMyGefReader::SamplingIntervalOfLengths), with the first row passed over
    // when it holds no reading and the first column read as the columns are: the one
    // rule of the open and the paste. The sleeve offset drops lines by the interval.
    void ReadColumns(const ColumnPass &Pass);
    int SleeveOffset() const;
    void AddResultantInclination();
    void CorrectDepthWhenUncorrected();

    void ReadDissipationValues(TDissipation &ADissipation);

    // Closes the reader's file and keeps the reason: the False of a refused file.
    bool Refuse(const QString &Reason);
    // Why a file cannot be read for its scans (empty, no text, a LASTSCAN of 0); empty
    // when it can. A file without LASTSCAN is read: every line is read anyway.
    QString NoScansReason();
    // Why the data of a file cannot be read (a bore report, NoScansReason, no "#EOH=",
    // no COLUMNINFO, no usable COLUMN, no column that makes a signal of the open, or of
    // the paste when Paste); empty when they can. EInOutError for more columns than
    // the file holds.
    QString DataRefusalReason(bool Paste);
    bool HasLastScan();

    // Points F_Reader at an operation's own reader while the operation runs; a
    // dissipation test reads its sounding while its own file is open.
    class ReaderScope
    {
      public:
        ReaderScope(TGefImport &Importer, TMyGefReader &Reader)
            : F_Importer(Importer), F_Previous(Importer.F_Reader)
        {
            Importer.F_Reader = &Reader;
        }
        ~ReaderScope() { F_Importer.F_Reader = F_Previous; }
        ReaderScope(const ReaderScope &) = delete;
        ReaderScope &operator=(const ReaderScope &) = delete;

      private:
        TGefImport &F_Importer;
        TMyGefReader *F_Previous;
    };

    QString FName;
    TMyGefReader *F_Reader = nullptr;
    // The sounding file that my_GEF_ImportDisp has read already.
    QString F_SoundingReadByTest;
    QString F_RefusalReason;
    std::int64_t F_SkippedDataLines = 0;
    std::int64_t F_SamplesRead = 0;
    TScanCounts F_ScanCounts;
    TUnreadColumns F_UnreadColumns;
    bool F_TestWithoutLastScan = false;
    TMyGefReader::TSamplingInterval F_IntervalTaken;
    std::optional<TGefFileText> F_FileReadBefore;
};

// The application class named in a test standard text (MEASUREMENTTEXT 6); class 3
// when none is named.
TApplicationclass GetCptClassFromStr(const QString &AStr);
// The kind of rig named in a penetration-equipment text (MEASUREMENTTEXT 5).
TUnit_type GetUnit_TypeFromStr(const QString &AStr);
