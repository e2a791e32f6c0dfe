// One sounding (cone penetration test) in memory: header and BRO delivery fields,
// cone configuration, measurement variables and the ordered list of signals with
// their samples. Readers fill it, computations change it, writers and sheets read it.
//
// Ordinals of every enumeration here are stored in files and settings: never reorder.
#pragma once

#include "model/ClampedWindowAverage.h"
#include "model/ConeInformation.h"
#include "model/ProgramTypes.h"
#include "model/SampleList.h"
#include "platform/RunTime.h"

#include <QString>
#include <QStringList>
#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <vector>

class TConstValues;
class TDerivedInputs;
class TFactors;

// Vertical reference of the levels of a sounding.
enum TZidLevel { NAP, LLWS, OstL, TAW, NNULL, Own };

// Horizontal coordinate system. A fixed underlying type: a code read from a file
// that names no system here must still be a value the writers can test for.
enum TCoordinateLevel : int { OwnC, GCS, SPCS, RD, UTM3N, UTM9N, BB, GK };

// Kind of a project file: GEF sounding, GEF dissipation test, zero-one sounding,
// zero-one dissipation file, the maker's field log file.
enum TCPTFileType { GEF, GEF_PPD, CPT0_1, PPD0_1, VQZ, Unknown };

// Scoped because one kind is called Qt, which would clash with Qt's namespace.
enum class TSignalIdent : std::uint8_t {
    PenetrationLength_Signal,
    Depth_Signal,
    qc,
    qc_a,
    Qt_a,
    Qt_Hydr,
    fs,
    fs_SubCone,
    Rf,
    u1,
    u2,
    u3,
    Temperature,
    Temperature2,
    Qst,
    Qt,
    i_res,
    i_x,
    i_y,
    NoSignal,
    unorm,
    n60,
    ic,
    sumin,
    sumax,
    sumin_qt,
    sumax_qt,
    qe,
    rovztotal,
    rovzeffective,
    qn,
    bq,
    qnorm,
    fnorm,
    soilfr,
    soilbq,
    soilavg,
    drmax,
    drmin,
    IFA,
    du,
    rt,
    ft,
    uqc,
    u0,
    SampleTime,
    SoundingSpeed,
    Ec_GeoPoint,
    Specific_resistance,
    Er_GeoPoint,
    Ec_Temp,
    L_Ec,
    U_Ec,
    L_Er,
    U_Er,
    QcPlusFs,
    MagX,
    MagY,
    MagZ,
    MagX2,
    MagY2,
    MagZ2,
    MagX2_X1_diff,
    MagY2_Y1_diff,
    MagZ2_Z1_diff,
    MagResultant_B1,
    MagResultant_B2,
    MagResultant_B2_B1,
    VertMagGradient,
    TotalMagGradient,
    VertMagGradient_Z2_Z1,
    MagResultant_Hor_H2,
    MagResultant_Hor_H1,
    MagResultant_Hor_H2_inc,
    MagResultant_Hor_H1_inc,
    MagResultant_H2_inc_Min_MagResultant_Hor_H1_inc,
    Gamma_radiation
};

inline constexpr int SignalIdentCount = 77;

// The ordinal of a kind, as stored in files.
constexpr int Ord(TSignalIdent Ident)
{
    return static_cast<int>(Ident);
}
// The kind of a stored ordinal; the caller checks 0 <= Ordinal < SignalIdentCount.
constexpr TSignalIdent SignalIdentOf(int Ordinal)
{
    return static_cast<TSignalIdent>(Ordinal);
}

// A set of signal kinds, one flag per kind, indexed by kind or ordinal.
class TSignalSet : public std::bitset<SignalIdentCount>
{
  public:
    using Bits = std::bitset<SignalIdentCount>;
    using Bits::Bits;
    using Bits::reset;
    using Bits::set;
    using Bits::test;
    TSignalSet(const Bits &bits) : Bits(bits) {}

    bool test(TSignalIdent Ident) const { return Bits::test(static_cast<std::size_t>(Ident)); }
    TSignalSet &set(TSignalIdent Ident, bool Value = true)
    {
        Bits::set(static_cast<std::size_t>(Ident), Value);
        return *this;
    }
    TSignalSet &reset(TSignalIdent Ident)
    {
        Bits::reset(static_cast<std::size_t>(Ident));
        return *this;
    }
};

// How a signal's Value is computed. The raw methods are evaluated by TCpt::Calculate,
// the derived ones by TCpt::CalculateDerived.
enum TCalcMethod {
    calcm1,
    calcm2,
    calcm3,
    calcm4,
    calcm5,
    calcm6,
    calcm7,
    calcm8,
    calcm9,
    calcm10,
    calcm11,
    calcm12,
    calcm13,
    calcm14,
    calcm15,
    calcm16,
    calcm17,
    calcm18,
    calcm19,
    calcm20,
    calcm21,
    calcm22,
    calcm23,
    calcm24,
    calcm25,
    calcm26,
    calcm27,
    calcm28,
    calcm27qt,
    calcm28qt,
    calcm29,
    calcm30,
    calcm31,
    calcm32,
    calcm33,
    calcm34,
    calcm35,
    calcm36,
    calcm37,
    calcm38,
    calcm39,
    calcm100,
    calcm200,
    calcm1000,
    calcm1001,
    calcm1002,
    calcm1003,
    calcm1004,
    calcm1005,
    calcm1006,
    calcm1007,
    calcm1008,
    calcm1009,
    calcm1010,
    calcm1011,
    calcm1012,
    calcm1013,
    calcm1014,
    Calcm2000,
    Calcm2001,
    Calcm2002,
    Calcm3000,
    Calcm4000
};

// The history of a signal's trailing moving average: Size values, all 0 until the
// first is written. Made on first use: a sounding may have tens of thousands of
// signals, and only the inclinations and magnetometer axes are ever averaged so.
template <std::size_t Size> class TMovingAverageHistory
{
  public:
    double &operator[](std::size_t i) { return values()[i]; }
    double *begin() { return values().data(); }
    double *end() { return values().data() + Size; }

  private:
    std::array<double, Size> &values()
    {
        if (!F_Values)
            F_Values = std::make_unique<std::array<double, Size>>();
        return *F_Values;
    }
    std::unique_ptr<std::array<double, Size>> F_Values;
};

// One quantity along the test with its samples in order of penetration.
class TSignal
{
  public:
    static constexpr int AMVGBufferSize = 256;

    TSignal() = default;
    TSignal(const TSignal &) = delete;
    TSignal &operator=(const TSignal &) = delete;

    void AddSignalValue(double Value1, double Value2, double Length, double Depth);
    // For values that arrive in engineering units: Srcvalue1 and Value both get Value.
    void AddSignalValueGef(double Value, double Length, double Depth);
    int GetIdOfDepth(double Meter) const;
    double GetLastMeasValue() const;
    // Restores Value from RealValue; what changed RealValue or the samples stays.
    void Reset();
    // Copies kind, format, captions, colour and samples; the moving-average history,
    // Shifted and UseDepth start afresh.
    std::unique_ptr<TSignal> clone() const;

    // --- raw pipeline: filters on Value ---------------------------------------------
    // Spike filter, ffactor passes: a sample that is a peak or valley among its four
    // neighbours becomes the mean of the two direct ones (qc, Qt_a, Qst, fs, i_res;
    // valleys only for u1, u2, u3; other kinds stay as they are).
    void Filter(int ffactor);
    // Trailing moving average over MAVGfactor samples (at most AMVGBufferSize) for
    // i_res, i_x, i_y and the magnetometer axes; other kinds stay as they are.
    void FilterMAVG(int MAVGfactor);
    // Puts Value in front of the history and returns the mean of the newest
    // min(i + 1, MAVGfactor) history values.
    double EnterEnGetAMVGValue(int i, int MAVGfactor, double Value);

    TSignalIdent SignalIdent = TSignalIdent::PenetrationLength_Signal;
    bool StoreInFile = false;
    TSignalSource SignalSource = ch1;
    TCalcMethod CalcMethod = calcm1;
    TFormatId FormatId = fi4_0;
    QString SignalUnitStr;
    QString ShortSignalUnitStr;
    double MaxValue = 0;
    TSampleList ValueList;
    double ZeroPointBeforeEngUnit = 0;
    double ZeroPointAfterEngUnit = 0;
    // 0x00BBGGRR.
    std::uint32_t Color = 0;
    double CalcValue = 0;
    TMovingAverageHistory<AMVGBufferSize> AMVGBuffer;
    bool Shifted = false;
    // True: samples are placed by Depth; False: by Length.
    bool UseDepth = true;
};

// The BRO delivery texts MT115 .. MT128, MT1000 .. MT1020 and MT1100 .. MT1110, for
// code that treats them alike (copying a sounding, taking over the program defaults).
// Laid out by hand: clang-format cannot settle on a layout for this list.
// clang-format off
#define TARVANE_FOR_EACH_MT_TEXT(X) \
    X(MT115) X(MT116) X(MT117) X(MT118) X(MT119) X(MT120) X(MT121) \
    X(MT122) X(MT123) X(MT124) X(MT125) X(MT126) X(MT127) X(MT128) \
    X(MT1000) X(MT1001) X(MT1002) X(MT1003) X(MT1004) X(MT1005) X(MT1006) \
    X(MT1007) X(MT1008) X(MT1009) X(MT1010) X(MT1011) X(MT1012) X(MT1013) \
    X(MT1014) X(MT1015) X(MT1016) X(MT1017) X(MT1018) X(MT1019) X(MT1020) \
    X(MT1100) X(MT1101) X(MT1102) X(MT1103) X(MT1104) X(MT1105) \
    X(MT1106) X(MT1107) X(MT1108) X(MT1109) X(MT1110)
// clang-format on

class TCpt
{
  public:
    TCpt();
    TCpt(const TCpt &) = delete;
    TCpt &operator=(const TCpt &) = delete;
    // Readers read into a scratch sounding and move it onto their target on success.
    TCpt(TCpt &&) noexcept;
    TCpt &operator=(TCpt &&) noexcept;
    ~TCpt();

    TSignal *getSignal(TSignalIdent ASignalIdent) const;
    TSignal *GetsignalSecond(TSignalIdent ASignalIdent) const;
    // Takes ownership; IdentSet is the caller's to keep.
    TSignal *AddSignal(std::unique_ptr<TSignal> ASignal);
    // Destroys every signal; IdentSet keeps its kinds.
    void ClearSignalList();
    // Lets the signal's samples share the positions (lengths and depths) of another
    // signal's samples where they are equal: most signals of a sounding stand at the
    // same places, the derived ones along qc.
    void SharePositions(TSignal &ASignal) const;
    int GetSamplesCount() const;
    void EnableDepthCorrection(bool Correct);
    void CreateSignalStringList();
    bool SignalPressent(const QString &ASignalStr) const;
    static QString getSignalStr(TSignalIdent ASignalIdent);
    static QString getSignalStrXML(TSignalIdent ASignalIdent);
    // Header fields and signals are the copy's own; ConeInformation, factors and
    // ChildFileNames are shared with this sounding.
    std::unique_ptr<TCpt> clone() const;
    // Takes over the program's defaults of the BRO delivery texts.
    void InitCptWithConstValues(const TConstValues &ConstValues);

    // --- raw pipeline: readings to values, filters, shifts, depths ------------------
    // Value and RealValue of every signal whose method works on raw readings; throws
    // EModelError where the calibration makes a formula divide by zero.
    void Calculate();
    // The depth signal's values become the Depth of every sample.
    void UpdateDepthValues();
    // The filters the program constants switch on; ffactor is both the number of
    // spike-filter passes and the moving-average window.
    void Filter(int ffactor);
    // Moves every fs signal up by CM centimetres and drops its last samples, on every
    // call; throws EModelError for a DepthInterval_cm of 0.
    void ShiftFS(double CM);
    // The same for conductivity and magnetometer signals, once per signal.
    void ShiftMagEc(double CM);
    // Rebuilds i_res from i_x and i_y.
    void UpdateIRes();
    // Depth of every sample from its length and the inclination along the rod.
    // Depths from the lengths and the inclination. RawInclination: the inclination
    // signals' readings as they came from the file (before Calculate gives Value).
    void CorrectDepth(bool RawInclination = false);
    // Makes the last non-zero MagX reading the zero of the magnetometer axes.
    void CentreMagnetoSignals();

    // --- derived signals ----------------------------------------------------------
    // Computes every derived signal (corrected and net cone resistance, pore
    // pressures, stresses, normalised values, soil classes, strength and density
    // values, speed, magnetometer results, fs from a total-force channel) in list
    // order, from the other signals at the same sample index. Never fails.
    void CalculateDerived();
    // CalculateDerived, unless nothing the derived signals are computed from has
    // changed since they were last computed: a window asks for them at every redraw,
    // and most redraws (a plot flag, a tab, the binding right after the open) change
    // nothing they read.
    void CalculateDerivedWhenChanged();
    // qc averaged over the sleeve length around Sample (indexes clamped to the signal);
    // the friction ratio divides by it.
    double CalcAvgQc(int Sample) const;

    const QString &OneFileName() const { return FileName; }
    void SetOneFileName(const QString &Value) { FileName = Value; }

    TSignalSet IdentSet;
    QString Delivery_framework;
    QString Acquisition_framework;
    QString Measurer_horizontal_location;
    std::int32_t Measurer_horizontal_location_number = 0;
    rtl::TDateTime Date_measurement_horizontal_location = 0;
    QString Measurer_vertical_location;
    std::int32_t Measurer_vertical_location_number = 0;
    rtl::TDateTime Date_measurement_vertical_location = 0;
    QString Surface_qualification;
    TReactionForce Reaction_force = rf_Ballast;
    TApplicationclass Application_class = Application_class_1_plus;
    std::int32_t CapacityOfTheRig = 0;
    bool AnchoringUsed = false;
    QString CPT_Unit_name;
    QString OtherTypeOfRig;
    TUnit_type Unit_type = ut_Crawler_based;
    QString ClientName;
    QString JobNumber;
    QString ProjectName;
    QString SoundingNr;
    QString ConeNumber;
    QString CalibrationDate;
    std::int32_t NrChannels = 0;
    rtl::TDateTime StartDate = 0;
    double StartTime = 0;
    QString Location;
    std::int32_t TestNumber = 0;
    QString Operator;
    double GroundLevel = 0;
    double PreDrill = 0;
    rtl::TDateTime EndTime = 0;
    double LowestPointTime = 0;
    std::shared_ptr<TConeInfoObject> ConeInformation;
    double PenetrationLength = 0;
    QString JobDescription;
    double Waterlevel = 0;
    QString FileName;
    double DepthInterval_cm = 1;
    // The rows a GEF file held between its readings without a reading (every column
    // the program reads void there; the reader keeps no sample of them): each one's
    // length, and how many readings at that length stand before it (where the rod
    // stood, a row of voids lies between scans at its length). The GEF writers write
    // them back as rows of voids (a saved file keeps the steps its interval is taken
    // from); the data editor lets go one whose rows its Apply moves.
    struct TRowWithoutReading {
        double Length = 0;
        std::uint32_t ReadingsBefore = 0;
        bool operator==(const TRowWithoutReading &) const = default;
    };
    std::vector<TRowWithoutReading> RowsWithoutReading;
    QString Remark;
    QString Remark2;
    QString RemarkOnDepth;
    std::shared_ptr<TFactors> factors;
    TZidLevel Zid = NAP;
    QString ZidSystem;
    std::shared_ptr<QStringList> ChildFileNames;
    QString TestStandardName = QStringLiteral("ISO 22476-1");
    TCoordinateLevel XYIDSystemCode = RD;
    QString XYIDSystem;
    double XID_EW = 0;
    double YID_NS = 0;
    QString XID_EW_Str;
    QString YID_NS_Str;
    QString CompanyName;
    QString CompanyAdres;
    std::int32_t CompanyAreaCode = 31;
    std::vector<std::unique_ptr<TSignal>> SignalList;
    double CasingDepth = 0;
    bool StartAtGroundLevel = false;
    bool PlotDblDepthAxes = false;
    bool Magnetometer = false;
    TMagnetoFullScale MagnetoFullScale = MagFS_100mT;
    bool MagnetoInterfaceUsed = false;
    bool Ec_Conus = false;
    bool DepthCorrected = false;
    bool HydraulicSensor = false;
    TTemperatureCalcMethod TempSensorType = TTemp_GP;
    std::int32_t StopCriteria = 0;
    QString StopCriteria_other;
    QString MT11_unusual_circumstances;
    bool MT20 = false;
    bool MT21 = false;
    TMethVerPos MT42 = MAH2;
    TMethHorPos MT43 = LDGP;
    QString MT101_kvk;
    QString MT101_naam;
    QString MT102;
    QString MT103;
    QString MT104_kvk;
    QString MT104_naam;
    rtl::TDateTime MT105 = 0;
    QString MT106_kvk;
    QString MT106_naam;
    rtl::TDateTime MT107 = 0;
    QString MT108;
    bool MT109 = false;
    bool MT110 = false;
    bool MT111 = false;
    rtl::TDateTime MT112 = 0;
    rtl::TDateTime MT113 = 0;
    rtl::TDateTime MT114 = 0;
    QString MT115, MT116, MT117, MT118, MT119, MT120, MT121, MT122, MT123, MT124, MT125, MT126, MT127, MT128;
    QString MT1000, MT1001, MT1002, MT1003, MT1004, MT1005, MT1006, MT1007, MT1008, MT1009, MT1010;
    QString MT1011, MT1012, MT1013, MT1014, MT1015, MT1016, MT1017, MT1018, MT1019, MT1020;
    QString MT1100, MT1101, MT1102, MT1103, MT1104, MT1105, MT1106, MT1107, MT1108, MT1109, MT1110;
    bool UseWaterlevel = false;
    bool UsePreDrill = false;
    QStringList SignalStringList;
    QString LocalGrid_X_Offset;
    QString LocalGrid_Y_Offset;

  private:
    // What the last CalculateDerived computed from; null before the first.
    std::unique_ptr<TDerivedInputs> FDerivedInputs;
    // The half-width h of CalcAvgQc's window (2h + 1 samples), from MeasureVar5.
    std::int64_t AvgQcHalfWidth() const;
    // The averages of qc that CalcAvgQc takes.
    TClampedWindowAverage AvgQcWindow() const;
};

// One entry of the project view.
class TCPTFileInfo
{
  public:
    TCPTFileInfo(const QString &AFileName, bool AIsFile, TCPTFileType ACPTFileType);

    // The folder, ending with the path delimiter.
    QString FilePath;
    QString FileName;
    TCPTFileType CPTFileType = Unknown;
    bool IsFile = false;
};
