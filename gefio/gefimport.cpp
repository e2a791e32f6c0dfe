#include "gefio/gefimport.h"

#include "model/MainWindowState.h"
#include "model/MySysUtils.h"
#include "model/factors.h"
#include "platform/TextFile.h"
#include "platform/Translation.h"
#include "platform/VectorState.h"

#include <QSet>

#include <algorithm>
#include <array>
#include <memory>

using i18n::_;
using i18n::NC_;
using rtl::Trim;

namespace
{

// Windows colour values, 0x00BBGGRR.
constexpr std::uint32_t clRed = 0x0000FF;
constexpr std::uint32_t clBlue = 0xFF0000;
constexpr std::uint32_t clGreen = 0x008000;
constexpr std::uint32_t clFuchsia = 0xFF00FF;
constexpr std::uint32_t clMaroon = 0x000080;
constexpr std::uint32_t clBlack = 0x000000;

struct SignalSpec {
    TSignalIdent Ident;
    TCalcMethod CalcMethod;
    std::uint32_t Color;
    TFormatId FormatId;
    const char16_t *LongCaption;
    const char16_t *ShortCaption;
    bool StoreInFile;
};

// Captions as they have always been stored in files, misspellings included, untranslated;
// other readers have captions of their own.
using enum TSignalIdent;
// clang-format off
constexpr SignalSpec kPenetrationLength{PenetrationLength_Signal, calcm10, clRed, fi4_3, i18n::NPlot(u"Pentration length in m"), i18n::NPlot(u"Length m"), true};
constexpr SignalSpec kDepth{Depth_Signal, calcm10, clRed, fi4_3, i18n::NPlot(u"Depth in m"), i18n::NPlot(u"Depth m"), true};
constexpr SignalSpec kQc{qc, calcm10, clRed, fi4_3, i18n::NPlot(u"Cone resistance in MPa (qc)"), i18n::NPlot(u"qc in MPa"), true};
constexpr SignalSpec kFs{fs, calcm10, clBlue, fi4_4, i18n::NPlot(u"Sleeve friction (fs) in MPa"), i18n::NPlot(u"fs in MPa"), true};
constexpr SignalSpec kRf{Rf, calcm10, clBlack, fi4_3, i18n::NPlot(u"Friction ratio (Rf) in %"), i18n::NPlot(u"Rf in %"), true};
constexpr SignalSpec kU1{u1, calcm10, clGreen, fi4_3, i18n::NPlot(u"Dynamic pore pressure (u) in MPa"), i18n::NPlot(u"u1 in MPa"), true};
constexpr SignalSpec kU2{u2, calcm10, clGreen, fi4_3, i18n::NPlot(u"Dynamic pore pressure (u) in MPa"), i18n::NPlot(u"u2 in MPa"), true};
constexpr SignalSpec kU3{u3, calcm10, clGreen, fi4_3, i18n::NPlot(u"Dynamic pore pressure (u) in MPa"), i18n::NPlot(u"u3 in MPa"), true};
constexpr SignalSpec kIncRes{i_res, calcm10, clFuchsia, fi4_1, i18n::NPlot(u"Inclination in ° (I)"), i18n::NPlot(u"I in °"), true};
constexpr SignalSpec kIncX{i_x, calcm10, clFuchsia, fi4_3, i18n::NPlot(u"Inclination X in ° (I(x))"), i18n::NPlot(u"I(x) in °"), true};
constexpr SignalSpec kIncY{i_y, calcm10, clFuchsia, fi4_3, i18n::NPlot(u"Inclination Y in ° (I(y))"), i18n::NPlot(u"I(y) in °"), true};
constexpr SignalSpec kQst{Qst, calcm10, clBlue, fi4_3, i18n::NPlot(u"Total friction (Qst) in kN"), i18n::NPlot(u"Qst in kN"), true};
constexpr SignalSpec kQtA{Qt_a, calcm10, clMaroon, fi4_3, i18n::NPlot(u"Total force (Qt) in kN"), i18n::NPlot(u"Qt in kN"), true};
constexpr SignalSpec kQtHydr{Qt_Hydr, calcm10, clMaroon, fi4_3, i18n::NPlot(u"Total hydraulic forc in kN"), i18n::NPlot(u"Qt hydr. in kN"), true};
constexpr SignalSpec kGamma{Gamma_radiation, calcm10, clMaroon, fi4_3, i18n::NPlot(u"Gamma radiation"), i18n::NPlot(u"Counts/s"), true};
constexpr SignalSpec kSampleTime{SampleTime, calcm10, clRed, fi4_3, i18n::NPlot(u"Sampletime in s"), i18n::NPlot(u"Sampletime"), true};
constexpr SignalSpec kUpperEc{U_Ec, calcm10, clBlue, fi4_8, i18n::NPlot(u"Conductivity (Upper) (S/m)"), i18n::NPlot(u"U_Ec in (S/m)"), true};
constexpr SignalSpec kLowerEc{L_Ec, calcm10, clRed, fi4_8, i18n::NPlot(u"Conductivity (Lower) (S/m)"), i18n::NPlot(u"L_Ec in (S/m)"), true};
constexpr SignalSpec kUpperEr{U_Er, calcm10, clBlue, fi4_3, i18n::NPlot(u"Relative permittivity (Upper) (S/m)"), i18n::NPlot(u"U_Er in (S/m)"), true};
constexpr SignalSpec kLowerEr{L_Er, calcm10, clRed, fi4_3, i18n::NPlot(u"Relative permittivity (Lower) (S/m)"), i18n::NPlot(u"L_Er in (S/m)"), true};
constexpr SignalSpec kQcPlusFs{QcPlusFs, calcm200, clRed, fi4_3, i18n::NPlot(u"qc + fs (MPa)"), i18n::NPlot(u"qc + fs (MPa)"), false};
constexpr SignalSpec kTemperature{Temperature, calcm10, clRed, fi4_3, i18n::NPlot(u"Temperature"), i18n::NPlot(u"°C"), true};
constexpr SignalSpec kEc{Ec_GeoPoint, calcm10, clBlue, fi4_8, i18n::NPlot(u"Conductivity in S/m"), i18n::NPlot(u"Conductivity in S/m"), true};
constexpr SignalSpec kEr{Er_GeoPoint, calcm10, clRed, fi4_3, i18n::NPlot(u"Permitivity"), i18n::NPlot(u"Permitivity"), true};

// Magnetometer axes: the standard sheets draw the three axes in one graph scaled by 1000.
constexpr SignalSpec kMagX{MagX, calcm10, clBlack, fi4_3, nullptr, i18n::NPlot(u"X [nT]"), true};
constexpr SignalSpec kMagY{MagY, calcm10, clGreen, fi4_3, nullptr, i18n::NPlot(u"Y [nT]"), true};
constexpr SignalSpec kMagZ{MagZ, calcm10, clBlue, fi4_3, nullptr, i18n::NPlot(u"Z [nT]"), true};
constexpr const char16_t *kMagXDutch =
    i18n::NPlot(u"XYZ-direction magnetic field [nT]*1000 (X = Black, Y = Green, Z = Blue, Resultant = Red)");
constexpr const char16_t *kMagYDutch = i18n::NPlot(u"Y-direction magnetic field [nT]*1000");
constexpr const char16_t *kMagZDutch = i18n::NPlot(u"Z-direction magnetic field [nT]*1000");
constexpr const char16_t *kMagXInternational = i18n::NPlot(u"X-direction magnetic field [nT]");
constexpr const char16_t *kMagYInternational = i18n::NPlot(u"Y-direction magnetic field [nT]");
constexpr const char16_t *kMagZInternational = i18n::NPlot(u"Z-direction magnetic field [nT]");
// clang-format on

TSignal *MakeSignal(TCpt &Sounding, const SignalSpec &Spec, const char16_t *LongCaption = nullptr)
{
    auto signal = std::make_unique<TSignal>();
    signal->SignalIdent = Spec.Ident;
    signal->CalcMethod = Spec.CalcMethod;
    signal->Color = Spec.Color;
    signal->FormatId = Spec.FormatId;
    signal->SignalUnitStr = QString::fromUtf16(LongCaption ? LongCaption : Spec.LongCaption);
    signal->ShortSignalUnitStr = QString::fromUtf16(Spec.ShortCaption);
    signal->StoreInFile = Spec.StoreInFile;
    Sounding.IdentSet.set(Spec.Ident);
    return Sounding.AddSignal(std::move(signal));
}

const char16_t *ByPlotType(const char16_t *Dutch, const char16_t *International)
{
    return MainWindow->PlotType() == DutchPlot ? Dutch : International;
}

// A text contains the phrase as written or in the program language.
// A phrase of a file's text, as written or as the catalogue's file context gives it.
bool ContainsPhrase(const QString &Text, const char *Phrase)
{
    return Text.contains(QString::fromUtf8(Phrase)) || Text.contains(i18n::pgettext("file", Phrase));
}

bool IsJa(const QString &Text)
{
    return Text.toUpper() == QLatin1String("JA");
}

// MEASUREMENTVAR n goes to MeasureVar<n>.
constexpr std::array<double TFactors::*, 41> kMeasureVars = {
    &TFactors::MeasureVar1,  &TFactors::MeasureVar2,  &TFactors::MeasureVar3,  &TFactors::MeasureVar4,
    &TFactors::MeasureVar5,  &TFactors::MeasureVar6,  &TFactors::MeasureVar7,  &TFactors::MeasureVar8,
    &TFactors::MeasureVar9,  &TFactors::MeasureVar10, &TFactors::MeasureVar11, &TFactors::MeasureVar12,
    &TFactors::MeasureVar13, &TFactors::MeasureVar14, &TFactors::MeasureVar15, &TFactors::MeasureVar16,
    &TFactors::MeasureVar17, &TFactors::MeasureVar18, &TFactors::MeasureVar19, &TFactors::MeasureVar20,
    &TFactors::MeasureVar21, &TFactors::MeasureVar22, &TFactors::MeasureVar23, &TFactors::MeasureVar24,
    &TFactors::MeasureVar25, &TFactors::MeasureVar26, &TFactors::MeasureVar27, &TFactors::MeasureVar28,
    &TFactors::MeasureVar29, &TFactors::MeasureVar30, &TFactors::MeasureVar31, &TFactors::MeasureVar32,
    &TFactors::MeasureVar33, &TFactors::MeasureVar34, &TFactors::MeasureVar35, &TFactors::MeasureVar36,
    &TFactors::MeasureVar37, &TFactors::MeasureVar38, &TFactors::MeasureVar39, &TFactors::MeasureVar40,
    &TFactors::MeasureVar41,
};

// The texts the writers (ours and the GEF library) put in a header field that must not
// stay empty, and the company the preferences name while the user has given none:
// each stands for no text and reads back as none, so a save and reopen keeps an empty
// field empty.
const char *const kPlaceholder = "Unfortunately unknown";

QString WithoutPlaceholder(const QString &Text, const char *Placeholder = kPlaceholder)
{
    return Text == QLatin1String(Placeholder) ? QString() : Text;
}

// The standard of MEASUREMENTTEXT 6 is followed by its application class: a standard
// written as the placeholder keeps only the class.
QString StandardWithoutPlaceholder(const QString &Text)
{
    const QString placeholder = QString::fromLatin1(kPlaceholder);
    if (Text == placeholder)
        return {};
    if (Text.startsWith(placeholder + QLatin1Char(' ')))
        return Trim(Text.mid(placeholder.size()));
    return Text;
}

// The date a reader gives for an absent one.
rtl::TDateTime NoDate()
{
    return rtl::EncodeDate(1980, 1, 1);
}

} // namespace

TGefImport::TGefImport(const QString &FileName, TCpt *ASounding) : TImport(ASounding), FName(FileName) {}

bool TGefImport::import()
{
    return my_GEF_import();
}

// --- Signal factories -------------------------------------------------------------------

// clang-format off
TSignal *TGefImport::Create_Penetration_Length_Signal() { return MakeSignal(*F_Sounding, kPenetrationLength); }
TSignal *TGefImport::Create_Depth_Signal() { return MakeSignal(*F_Sounding, kDepth); }
TSignal *TGefImport::Create_qc() { return MakeSignal(*F_Sounding, kQc); }
TSignal *TGefImport::Create_fs() { return MakeSignal(*F_Sounding, kFs); }
TSignal *TGefImport::Create_rf() { return MakeSignal(*F_Sounding, kRf); }
TSignal *TGefImport::Create_u1() { return MakeSignal(*F_Sounding, kU1); }
TSignal *TGefImport::Create_u2() { return MakeSignal(*F_Sounding, kU2); }
TSignal *TGefImport::Create_u3() { return MakeSignal(*F_Sounding, kU3); }
TSignal *TGefImport::Create_inc_res() { return MakeSignal(*F_Sounding, kIncRes); }
TSignal *TGefImport::Create_inc_x() { return MakeSignal(*F_Sounding, kIncX); }
TSignal *TGefImport::Create_inc_y() { return MakeSignal(*F_Sounding, kIncY); }
TSignal *TGefImport::Create_qst() { return MakeSignal(*F_Sounding, kQst); }
TSignal *TGefImport::Create_qt_a() { return MakeSignal(*F_Sounding, kQtA); }
TSignal *TGefImport::Create_qt_hydr() { return MakeSignal(*F_Sounding, kQtHydr); }
TSignal *TGefImport::Create_Gamma_signal() { return MakeSignal(*F_Sounding, kGamma); }
TSignal *TGefImport::Create_SampleTime() { return MakeSignal(*F_Sounding, kSampleTime); }
TSignal *TGefImport::Create_UpperConductivity() { return MakeSignal(*F_Sounding, kUpperEc); }
TSignal *TGefImport::Create_LowerConductivity() { return MakeSignal(*F_Sounding, kLowerEc); }
TSignal *TGefImport::Create_UpperPermittivity() { return MakeSignal(*F_Sounding, kUpperEr); }
TSignal *TGefImport::Create_LowerPermittivity() { return MakeSignal(*F_Sounding, kLowerEr); }
TSignal *TGefImport::Create_QcPlusFs() { return MakeSignal(*F_Sounding, kQcPlusFs); }
TSignal *TGefImport::Create_MagX() { return MakeSignal(*F_Sounding, kMagX, ByPlotType(kMagXDutch, kMagXInternational)); }
TSignal *TGefImport::Create_MagY() { return MakeSignal(*F_Sounding, kMagY, ByPlotType(kMagYDutch, kMagYInternational)); }
TSignal *TGefImport::Create_MagZ() { return MakeSignal(*F_Sounding, kMagZ, ByPlotType(kMagZDutch, kMagZInternational)); }
TSignal *TGefImport::Create_Temperature() { return MakeSignal(*F_Sounding, kTemperature); }
TSignal *TGefImport::Create_Ec_GeoPoint() { return MakeSignal(*F_Sounding, kEc); }
TSignal *TGefImport::Create_Er_GeoPoint() { return MakeSignal(*F_Sounding, kEr); }
// clang-format on

TGefImport::Factory TGefImport::FactoryOfQuantity(int Quantity, bool Paste)
{
    switch (Quantity) {
    case 1:
        return Paste ? nullptr : &TGefImport::Create_Penetration_Length_Signal;
    case 2:
        return &TGefImport::Create_qc;
    case 3:
        return &TGefImport::Create_fs;
    case 4:
        return &TGefImport::Create_rf;
    case 5:
        return &TGefImport::Create_u1;
    case 6:
        return &TGefImport::Create_u2;
    case 7:
        return &TGefImport::Create_u3;
    case 8:
        return &TGefImport::Create_inc_res;
    case 9:
        return &TGefImport::Create_inc_x;
    case 10:
        return &TGefImport::Create_inc_y;
    case 11:
        return Paste ? nullptr : &TGefImport::Create_Depth_Signal;
    case 12:
        return &TGefImport::Create_SampleTime;
    case 23:
        return &TGefImport::Create_Ec_GeoPoint;
    case 31:
        return &TGefImport::Create_MagX;
    case 32:
        return &TGefImport::Create_MagY;
    case 33:
        return &TGefImport::Create_MagZ;
    // The numbering the GEF writers use, so a saved sounding reads back unchanged.
    case 123:
        return &TGefImport::Create_LowerConductivity;
    case 124:
        return &TGefImport::Create_UpperConductivity;
    case 125:
        return &TGefImport::Create_LowerPermittivity;
    case 126:
        return &TGefImport::Create_UpperPermittivity;
    case 127:
        return &TGefImport::Create_qst;
    case 128:
        return &TGefImport::Create_qt_a;
    case 129:
        return &TGefImport::Create_Temperature;
    case 136:
        return &TGefImport::Create_qt_hydr;
    case 154:
        return &TGefImport::Create_Er_GeoPoint;
    case 230:
        return Paste ? nullptr : &TGefImport::Create_Gamma_signal;
    default:
        return nullptr;
    }
}

// --- Columns and decoders ---------------------------------------------------------------

TMyGefReader &TGefImport::Reader()
{
    if (!F_Reader)
        throw EInOutError("File not open");
    return *F_Reader;
}

void TGefImport::OpenToRead(TMyGefReader &Reader, const QString &FileName)
{
    // Used once: a later read of the file (a child, a second open) sees it as it is then.
    if (F_FileReadBefore && F_FileReadBefore->FileName == FileName) {
        Reader.open_my_gef_read_before(*F_FileReadBefore);
        F_FileReadBefore.reset();
        return;
    }
    Reader.open_my_gef_to_read(FileName);
}

int TGefImport::FirstColumnWithQuantity(int Colcount, int Quantity)
{
    // Found among the columns with a COLUMNINFO line of their own, however many
    // columns the file declares.
    const int last = std::min(Colcount, Reader().LastDescribedColumn());
    for (int r = 1; r <= last; ++r) {
        if (Reader().DescribedQuantity(r) == Quantity)
            return r;
    }
    return 0;
}

int TGefImport::GetDepthColumnPos(int Colcount)
{
    const int column = FirstColumnWithQuantity(Colcount, 11);
    return column > 0 ? column : 1;
}

int TGefImport::GetLengthColumnPos(int Colcount)
{
    const int column = FirstColumnWithQuantity(Colcount, 1);
    return column > 0 ? column : 1;
}

TMethVerPos TGefImport::GetVerPosMethodeFromStr(const QString &A_MT42_str)
{
    static const char *const codes[] = {"MAH2", "MAH3", "MRG1", "MRG2", "MDGN", "MDGM",
                                        "METZ", "MTA2", "MWP1", "MWP2", "MWP3"};
    for (int i = 0; i < int(std::size(codes)); ++i) {
        if (A_MT42_str == QLatin1String(codes[i]))
            return static_cast<TMethVerPos>(MAH2 + i);
    }
    return MethVerPos_unknown;
}

TMethHorPos TGefImport::GetHorPosMethodeFromStr(const QString &A_MT43_str)
{
    static const char *const codes[] = {"LDGP", "LDGM", "LRG1", "LRG2", "LRG3", "LRG4", "LMETZ", "LTA2"};
    for (int i = 0; i < int(std::size(codes)); ++i) {
        if (A_MT43_str == QLatin1String(codes[i]))
            return static_cast<TMethHorPos>(LDGP + i);
    }
    return MethHorPos_unknown;
}

TApplicationclass GetCptClassFromStr(const QString &AStr)
{
    // "class 1 plus" before "class 1", which it contains.
    static const char *const english[] = {
        NC_("file", "Application class 1 plus"), NC_("file", "Application class 1"),
        NC_("file", "Application class 2"),      NC_("file", "Application class 3"),
        NC_("file", "Application class 4"),      NC_("file", "Application class 5"),
        NC_("file", "Application class 6"),      NC_("file", "Application class 7")};
    static const char *const dutch[] = {"KLASSE 1 PLUS", "KLASSE 1", "KLASSE 2", "KLASSE 3",
                                        "KLASSE 4",      "KLASSE 5", "KLASSE 6", "KLASSE 7"};
    const auto classOf = [](int i) { return static_cast<TApplicationclass>(Application_class_1_plus + i); };
    for (int i = 0; i < 8; ++i) {
        if (AStr.contains(QLatin1String(english[i])))
            return classOf(i);
    }
    for (int i = 0; i < 8; ++i) {
        if (AStr.contains(i18n::pgettext("file", english[i])))
            return classOf(i);
    }
    const QString upper = AStr.toUpper();
    for (int i = 0; i < 8; ++i) {
        if (upper.contains(QLatin1String(dutch[i])))
            return classOf(i);
    }
    return Application_class_3;
}

TUnit_type GetUnit_TypeFromStr(const QString &AStr)
{
    if (ContainsPhrase(AStr, NC_("file", "Crawler based")))
        return ut_Crawler_based;
    if (ContainsPhrase(AStr, NC_("file", "Free standing")))
        return ut_Stand_alone;
    if (ContainsPhrase(AStr, NC_("file", "Trailer-based")))
        return ut_Trailer;
    if (ContainsPhrase(AStr, NC_("file", "Truck-based")))
        return ut_Truck;
    if (ContainsPhrase(AStr, NC_("file", "Based on truck with additional tracks")))
        return ut_Crawler_truck;
    if (ContainsPhrase(AStr, NC_("file", "Other, namely:")))
        return ut_OtherTypeOfRig;
    return ut_RigType_unknown;
}

// --- Sounding: the whole read and its header half -----------------------------------

bool TGefImport::my_GEF_import()
{
    // Numeric work: the wide vector state Qt left behind would slow it down.
    vectorstate::EnterNumericWork(vectorstate::TEntry::Import);
    // A dissipation test opened by itself has read this sounding already.
    if (!F_SoundingReadByTest.isEmpty() && F_SoundingReadByTest == FName) {
        F_SoundingReadByTest.clear();
        return true;
    }
    F_RefusalReason.clear();
    F_SkippedDataLines = 0;
    F_SamplesRead = 0;
    F_ScanCounts = {};
    F_UnreadColumns = {};
    F_IntervalTaken = {};
    TMyGefReader reader;
    ReaderScope scope(*this, reader);
    OpenToRead(reader, FName);
    // Whatever can refuse the file is asked before the sounding is touched, so a file
    // that is refused, or has no scans, leaves the sounding as it was.
    if (const QString reason = DataRefusalReason(false); !reason.isEmpty())
        return Refuse(reason);
    CheckDates();
    const int FirstScan = reader.get_my_firstscan();
    const int LastScan = reader.get_my_lastscan();
    const bool lastScanGiven = HasLastScan();

    F_Sounding->SetOneFileName(FName);
    ReadHeaderItems();
    ReadMeasurementVars();
    ReadDataColumns(FirstScan, LastScan);
    F_ScanCounts.LastScanGiven = lastScanGiven;
    reader.close_my_gef_to_read();
    return true;
}

bool TGefImport::Refuse(const QString &Reason)
{
    F_RefusalReason = Reason;
    Reader().close_my_gef_to_read();
    return false;
}

QString TGefImport::DataRefusalReason(bool Paste)
{
    TMyGefReader &reader = Reader();
    // A bore report's rows are layers: their bottoms would read as cone resistance.
    if (reader.IsBoreReport())
        return _("is a bore report, not a sounding");
    if (const QString reason = NoScansReason(); !reason.isEmpty())
        return reason;
    // Without it no line is known to be data: the sounding would open empty.
    if (!reader.HasEndOfHeader())
        return _("has no #EOH= line");
    // Without them no column is known to be a signal: it would open empty too.
    if (reader.LastDescribedColumn() == 0)
        return _("has no #COLUMNINFO");
    // Nor without a count of columns (a count past the largest number, 2147483648,
    // reads as none).
    const int Colcount = reader.get_my_column();
    if (Colcount < 1)
        return reader.GetLineFromGef(QStringLiteral("#COLUMN="), true).isEmpty() ? _("has no #COLUMN")
                                                                                 : _("has no usable #COLUMN");
    CheckColumnCount(Colcount);
    const std::vector<bool> readFields = ReadFields(ColumnQuantities(Colcount), Paste);
    if (std::none_of(readFields.begin(), readFields.end(), [](bool read) { return read; }))
        return _("has no column of a quantity the program reads");
    return {};
}

bool TGefImport::HoldsOnlyVoids() const
{
    return F_SamplesRead == 0 && F_ScanCounts.Held > F_SkippedDataLines;
}

bool TGefImport::HasLastScan()
{
    return !Reader().GetLineFromGef(QStringLiteral("#LASTSCAN="), true).isEmpty();
}

QString TGefImport::NoScansReason()
{
    TMyGefReader &reader = Reader();
    if (reader.CharacterCount() == 0)
        return _("is empty");
    if (reader.get_my_lastscan() != 0)
        return {};
    // A file of NUL characters that names no scans is no GEF file written as text;
    // one with a NUL in a value but a LASTSCAN is read.
    if (reader.HasNulCharacters())
        return _("is not a text file");
    // Every line is read whatever LASTSCAN names, so a file without one is read too;
    // one that names 0 scans says it holds none.
    if (!HasLastScan())
        return {};
    return _("has no usable #LASTSCAN");
}

void TGefImport::CheckDates()
{
    // The header reads these again; here only an impossible one raises.
    TMyGefReader &reader = Reader();
    if (reader.get_my_startdate() == NoDate())
        reader.get_my_filedate();
    reader.get_my_starttime();
    for (const int number : {105, 107, 112, 113, 114})
        BroDate(number);
}

QString TGefImport::MeasurementText(int Number, int SubNumber)
{
    return WithoutPlaceholder(Trim(Reader().get_my_measurementtext_tekst(Number, SubNumber)));
}

void TGefImport::ReadHeaderItems()
{
    TMyGefReader &reader = Reader();
    TCpt &S = *F_Sounding;
    const TConstValues &constants = *MainWindow->ConstValues;

    S.SoundingNr = WithoutPlaceholder(reader.get_my_testid());
    S.JobNumber = WithoutPlaceholder(reader.get_my_projectid_type());
    S.ProjectName = WithoutPlaceholder(reader.get_my_projectname());
    S.ClientName = MeasurementText(1);
    S.Location = MeasurementText(3);
    S.ConeNumber = MeasurementText(4);
    // The preferences' standard text is printed in place of the file's when set; the
    // file's own text is then kept as the sounding's standard.
    if (constants.standardbool())
        S.TestStandardName = StandardWithoutPlaceholder(MeasurementText(6));
    ReadRigText(MeasurementText(5));
    S.CalibrationDate = MeasurementText(1014);
    S.MT1015 = MeasurementText(1015);
    S.Application_class = GetCptClassFromStr(MeasurementText(6));
    S.MT11_unusual_circumstances = MeasurementText(11);
    S.MT20 = IsJa(MeasurementText(20));
    S.MT21 = IsJa(MeasurementText(21));
    S.MT42 = GetVerPosMethodeFromStr(MeasurementText(42));
    S.MT43 = GetHorPosMethodeFromStr(MeasurementText(43));
    ReadBroItems();
    S.Operator = WithoutPlaceholder(reader.get_my_fileowner());
    S.CompanyName = WithoutPlaceholder(reader.get_my_companyid_naam(), "Company name");
    // The company number, kept where the sheets print the address.
    S.CompanyAdres = WithoutPlaceholder(reader.get_my_companyid_nummer(), "Company number");
    S.CompanyAreaCode = rtl::StrToIntDef(reader.get_my_companyid_landcode(), 0);
    S.Remark = MeasurementText(22);
    S.Remark2 = MeasurementText(23);
    S.StartTime = reader.get_my_starttime();

    switch (reader.get_my_zid_hoogtetype()) {
    case 0:
        S.Zid = Own;
        break;
    case 1:
        S.Zid = LLWS;
        break;
    case 31000:
        S.Zid = NAP;
        break;
    case 32000:
        S.Zid = OstL;
        break;
    case 32001:
        S.Zid = TAW;
        break;
    case 49000:
        S.Zid = NNULL;
        break;
    default:
        break;
    }
    S.GroundLevel = reader.get_my_zid_z();
    S.ZidSystem = MeasurementText(8);

    switch (reader.get_my_xyid_kaarttype()) {
    case 0:
        S.XYIDSystemCode = OwnC;
        break;
    case 1:
        S.XYIDSystemCode = GCS;
        break;
    case 1000:
        S.XYIDSystemCode = SPCS;
        break;
    case 31000:
        S.XYIDSystemCode = RD;
        break;
    case 31001:
        S.XYIDSystemCode = UTM3N;
        break;
    case 31002:
        S.XYIDSystemCode = UTM9N;
        break;
    case 32000:
        S.XYIDSystemCode = BB;
        break;
    case 49000:
        S.XYIDSystemCode = GK;
        break;
    default:
        break;
    }
    S.XID_EW = reader.get_my_xyid_x();
    S.YID_NS = reader.get_my_xyid_y();
    S.XYIDSystem = MeasurementText(7);

    // Child names are joined to the sounding's folder later: only their file-name part
    // is kept, whatever folders the file gives. A test named again is the same file,
    // read once: a file naming one test thousands of times would otherwise have it
    // read thousands of times.
    QSet<QString> named(S.ChildFileNames->cbegin(), S.ChildFileNames->cend());
    for (int n = 1;; ++n) {
        const QString child = reader.get_my_child_reference(n);
        if (child.isEmpty())
            break;
        const QString name = textfile::fileNamePart(child);
        if (!name.isEmpty() && !named.contains(name)) {
            named.insert(name);
            S.ChildFileNames->append(name);
        }
    }
}

void TGefImport::ReadBroItems()
{
    TCpt &S = *F_Sounding;
    const TConstValues &constants = *MainWindow->ConstValues;
    const auto orDefault = [](const QString &text, const QString &fallback) {
        return text.isEmpty() ? fallback : text;
    };

    S.MT101_naam = orDefault(MeasurementText(101, 1), constants.f_MT101_naam);
    S.MT101_kvk = orDefault(MeasurementText(101, 2), constants.f_MT101_kvk);
    S.Delivery_framework = MeasurementText(102);
    S.Acquisition_framework = MeasurementText(103);
    // The preferences' company, unless they hold the texts a save puts there for none.
    const QString companyName = WithoutPlaceholder(constants.f_CompanyName, "Company name");
    const QString companyNumber = WithoutPlaceholder(constants.f_CompanyNumber, "Company number");
    S.MT104_naam = orDefault(MeasurementText(104, 1), companyName);
    S.MT104_kvk = orDefault(MeasurementText(104, 2), companyNumber);

    // A file that states its start date keeps it, 1980-01-01 too (the date our writers
    // write for a sounding without one): only a file that gives none takes its file date.
    S.StartDate = Reader().get_my_startdate();
    if (S.StartDate == NoDate() && !StatesStartDate())
        S.StartDate = Reader().get_my_filedate();

    S.MT105 = ReadBroDate(105);
    S.MT106_naam = orDefault(MeasurementText(106, 1), companyName);
    S.MT106_kvk = orDefault(MeasurementText(106, 2), companyNumber);
    S.MT107 = ReadBroDate(107);
    S.Surface_qualification = MeasurementText(108);
    S.MT109 = IsJa(MeasurementText(109));
    S.MT110 = IsJa(MeasurementText(110));
    S.MT111 = IsJa(MeasurementText(111));
    S.MT112 = ReadBroDate(112);
    S.MT113 = ReadBroDate(113);
    S.MT114 = ReadBroDate(114);
}

bool TGefImport::StatesStartDate()
{
    const QString value = Reader().GetLineFromGef(QStringLiteral("#STARTDATE="), true);
    int year = 0;
    return rtl::TryStrToInt(Trim(value.section(QLatin1Char(','), 0, 0)), year);
}

rtl::TDateTime TGefImport::BroDate(int Number)
{
    const int year = rtl::StrToIntDef(MeasurementText(Number, 1), 1980);
    const int month = rtl::StrToIntDef(MeasurementText(Number, 2), 1);
    const int day = rtl::StrToIntDef(MeasurementText(Number, 3), 1);
    return rtl::EncodeDate(year, month, day);
}

rtl::TDateTime TGefImport::ReadBroDate(int Number)
{
    const rtl::TDateTime date = BroDate(Number);
    return date == NoDate() ? F_Sounding->StartDate : date;
}

void TGefImport::ReadRigText(const QString &Text)
{
    // The own writer composes: rig name "; " rig type " " tons " Ton; " anchoring.
    TCpt &S = *F_Sounding;
    S.Unit_type = GetUnit_TypeFromStr(Text);
    if (ContainsPhrase(Text, NC_("file", "Anchoring used")))
        S.Reaction_force = rf_Anchoring;
    else if (ContainsPhrase(Text, NC_("file", "No anchoring")))
        S.Reaction_force = rf_Ballast;
    else
        S.Reaction_force = rf_unknown;

    const int first = rtl::Pos(QStringLiteral(";"), Text);
    if (first == 0) {
        S.CapacityOfTheRig = 0;
        return;
    }
    S.CPT_Unit_name = rtl::Copy(Text, 1, first - 1);
    const QString rest = rtl::Copy(Text, first + 1, int(Text.size()));
    const int next = rtl::Pos(QStringLiteral(";"), rest);
    // The two characters before " Ton": " 5" reads 5; of 100 only "00" is read.
    int tons = 0;
    S.CapacityOfTheRig = next > 0 && rtl::TryStrToInt(rtl::Copy(rest, next - 6, 2), tons) ? 10 * tons : 0;
}

void TGefImport::ReadMeasurementVars()
{
    TCpt &S = *F_Sounding;
    TFactors &factors = *S.factors;
    for (int n = 1; n <= int(kMeasureVars.size()); ++n) {
        const double value = Reader().get_my_measurementvar_waarde(n);
        const bool present = value != TMyGefReader::AbsentMeasurementVar;
        if (present) {
            factors.*kMeasureVars[n - 1] = value;
            switch (n) {
            case 1:
                // The channel areas are kept in cm², as the other readers keep them.
                S.ConeInformation->Channel1Cal().Area = value / 100;
                break;
            case 2:
                S.ConeInformation->Channel2Cal().Area = value / 100;
                break;
            case 5:
                // Written in mm, kept in cm.
                factors.MeasureVar5 = value / 10;
                break;
            case 13:
                S.PreDrill = value;
                S.UsePreDrill = value != 0;
                break;
            case 14:
                S.Waterlevel = value;
                S.UseWaterlevel = true;
                break;
            case 16:
                S.PenetrationLength = value;
                break;
            default:
                break;
            }
        } else if (n == 13) {
            S.UsePreDrill = false;
        } else if (n == 14) {
            S.UseWaterlevel = false;
        }
        // Stop criterion 9 is "other": its description says which.
        if (n == 17 && factors.MeasureVar17 == 9)
            S.StopCriteria_other = Reader().get_my_measurementvar_grootheid(17);
    }
}
