#include "gefio/BRSImport.h"

#include "gefio/ScratchSounding.h"

#include "gefio/gefimport.h"
#include "model/MainWindowState.h"
#include "model/MySysUtils.h"
#include "model/SoundingUtils.h"
#include "model/dissipation.h"
#include "model/factors.h"
#include "platform/IniFile.h"
#include "platform/Translation.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <memory>
#include <sys/stat.h>

namespace
{

using enum TSignalIdent;
using i18n::NC_;

using TFieldLogRead = void (*)(const QString &FileName);
TFieldLogRead FieldLogReadForTests = nullptr;

// Windows colour values, 0x00BBGGRR.
constexpr std::uint32_t clRed = 0x0000FF;
constexpr std::uint32_t clBlue = 0xFF0000;
constexpr std::uint32_t clGreen = 0x008000;
constexpr std::uint32_t clNavy = 0x800000;
constexpr std::uint32_t clFuchsia = 0xFF00FF;
constexpr std::uint32_t clMaroon = 0x000080;
constexpr std::uint32_t clBlack = 0x000000;

// What ReadInteger gives a Type or Area that is not in the file.
constexpr int kAbsentInteger = 2147483647;
// What ReadFloat gives a zero shift that is not in the file.
constexpr double kAbsentZeroShift = -1000000;
// Titles beyond this column are never found.
constexpr int kSearchedColumns = 15;
// Data lines and test samples start at these entries (from 0) of their sections.
constexpr int kFirstDataEntry = 2;
constexpr int kFirstTestSampleEntry = 4;

const QString General = QStringLiteral("General");
const QString Project = QStringLiteral("Project");
const QString TestInfo = QStringLiteral("Test info");
const QString Instrument = QStringLiteral("Instrument");
const QString Data = QStringLiteral("Data");

QString SoftwareVersion(const TMemIniFile &I)
{
    return I.ReadString(General, QStringLiteral("Software_version"), QString());
}

// Start_time as a time of day; a text that is none throws.
double StartTimeOf(const QString &Text)
{
    return rtl::StrToTime(Text);
}

// Takes the first Letter out of Text; True when there was one.
bool TakeLetter(QString &Text, QChar Letter)
{
    const qsizetype at = Text.indexOf(Letter);
    if (at < 0)
        return false;
    Text.remove(at, 1);
    return true;
}

double CoordinateOf(const QString &Rest)
{
    return IsNumber(Rest) ? StrToFloatDef(Rest, 0) : 0;
}

void ReadCoordinates(TCpt &Cpt, const TMemIniFile &I)
{
    QString north = I.ReadString(TestInfo, QStringLiteral("Coor_N_S"), QString()).toUpper();
    if (TakeLetter(north, QLatin1Char('N')))
        Cpt.YID_NS_Str = QStringLiteral("N");
    if (TakeLetter(north, QLatin1Char('S')))
        Cpt.YID_NS_Str = QStringLiteral("S");
    Cpt.YID_NS = CoordinateOf(north);

    // Not upper-cased: a lower-case "e" or "w" is not taken for the side.
    QString east = I.ReadString(TestInfo, QStringLiteral("Coor_E_W"), QString());
    if (TakeLetter(east, QLatin1Char('E')))
        Cpt.XID_EW_Str = QStringLiteral("E");
    if (TakeLetter(east, QLatin1Char('W')))
        Cpt.XID_EW_Str = QStringLiteral("W");
    Cpt.XID_EW = CoordinateOf(east);
}

// The coordinate system as the field software names it. The names are looked up in the
// catalogues' file context, which keeps them English in every language, so a field log
// reads the same whatever language the program speaks.
void ReadCoordinateSystem(TCpt &Cpt, const TMemIniFile &I)
{
    struct SystemText {
        const char *Text;
        TCoordinateLevel Code;
    };
    static const SystemText systems[] = {
        {NC_("file", "Other, namely:"), OwnC},
        {NC_("file", "Geographic Coordinate System"), GCS},
        {NC_("file", "SPCS"), SPCS},
        {NC_("file", "RD Rijksdriehoekscoördinatensysteem (The Netherlands)"), RD},
        {NC_("file", "UTM-3N: coordinate system"), UTM3N},
        {NC_("file", "UTM-9N: coordinate system"), UTM9N},
        {NC_("file", "Belgian Bessel: coordinate system"), BB},
        {NC_("file", "Gauss-Krüger: coordinate system"), GK},
    };
    const QString text = I.ReadString(TestInfo, QStringLiteral("Coor_system"), QString());
    Cpt.XYIDSystem = text;
    for (const SystemText &system : systems) {
        if (text != i18n::pgettext("file", system.Text))
            continue;
        Cpt.XYIDSystemCode = system.Code;
        if (system.Code == OwnC)
            Cpt.XYIDSystem = I.ReadString(TestInfo, QStringLiteral("Own_coor"), QString());
        return;
    }
}

TZidLevel ZidOf(const QString &Text)
{
    if (Text == i18n::pgettext("file", "Own reference level"))
        return Own;
    if (Text == QLatin1String("Low Low Water Spring"))
        return LLWS;
    if (Text == QLatin1String("Ostend Level"))
        return OstL;
    if (Text == QLatin1String("TAW"))
        return TAW;
    if (Text == QLatin1String("Normal Null"))
        return NNULL;
    return NAP;
}

// Titles up to and including their ";", upper-cased, among the first 15; a last title
// without ";" is not a title.
QStringList SearchedTitles(const QString &Format)
{
    QStringList titles;
    qsizetype start = 0;
    while (titles.size() < kSearchedColumns) {
        const qsizetype end = Format.indexOf(QLatin1Char(';'), start);
        if (end < 0)
            break;
        titles << Format.mid(start, end - start + 1).toUpper();
        start = end + 1;
    }
    return titles;
}

// Column (from 1) of the Nth title containing the search text; 0 when there is none.
int NthTitleWith(const QString &Format, const QString &Search, int Nth)
{
    const QString search = Search.toUpper();
    const QStringList titles = SearchedTitles(Format);
    for (int c = 0; c < titles.size(); ++c) {
        if (titles[c].contains(search) && --Nth == 0)
            return c + 1;
    }
    return 0;
}

TSignal *NewSignal(TCpt &Cpt, TSignalIdent Kind, std::uint32_t Color, const QString &LongCaption,
                   const QString &ShortCaption)
{
    auto signal = std::make_unique<TSignal>();
    signal->SignalIdent = Kind;
    signal->CalcMethod = calcm10;
    signal->Color = Color;
    signal->FormatId = fi4_3;
    signal->SignalUnitStr = LongCaption;
    signal->ShortSignalUnitStr = ShortCaption;
    signal->StoreInFile = true;
    return Cpt.AddSignal(std::move(signal));
}

// The numbers n from 1 to Count of the sections "<Prefix>n" the file really holds, in
// ascending order. Count comes from the file and may be anything up to 2^31 - 1; the
// sections are what is there to read.
std::vector<int> NumberedSections(const TMemIniFile &I, const QString &Prefix, int Count)
{
    std::vector<int> numbers;
    for (const QString &name : I.ReadSections()) {
        if (!name.startsWith(Prefix, Qt::CaseInsensitive))
            continue;
        bool ok = false;
        const int n = name.mid(Prefix.size()).toInt(&ok);
        // "Signal01" is no "Signal1": only the name a number is written as counts.
        if (ok && n >= 1 && n <= Count && name.compare(Prefix + QString::number(n), Qt::CaseInsensitive) == 0)
            numbers.push_back(n);
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// The order in which the kinds take their samples from a data line.
constexpr TSignalIdent kDataOrder[] = {
    PenetrationLength_Signal,
    Depth_Signal,
    qc,
    Qst,
    Qt,
    Qt_a,
    Qt_Hydr,
    fs,
    fs_SubCone,
    u1,
    u2,
    u3,
    Rf,
    i_x,
    i_y,
    Temperature,
    i_res,
    MagX,
    MagY,
    MagZ,
    MagX2,
    MagY2,
    MagZ2,
    Ec_GeoPoint,
    Ec_Temp,
    Gamma_radiation,
    SampleTime,
};

// Hands Take the text of each field of a data line, from column 1 up to LastColumn;
// a line with fewer fields has no more. Fields end at a ";" or the line's end.
template <class TTake> void ForFieldsOf(const QString &Line, int LastColumn, TTake Take)
{
    qsizetype start = 0;
    for (int column = 1; column <= LastColumn; ++column) {
        const qsizetype separator = Line.indexOf(QLatin1Char(';'), start);
        const qsizetype end = separator < 0 ? Line.size() : separator;
        Take(column, QStringView(Line).sliced(start, end - start));
        if (separator < 0)
            return;
        start = separator + 1;
    }
}

} // namespace

std::optional<TSignalIdent> GetSignalIdent(int SigNumber, const QString &SignalUnitStr)
{
    using enum TSignalIdent;
    switch (SigNumber) {
    case 0:
        return NoSignal;
    case 1:
        return qc;
    case 2:
    case 3:
        return fs;
    case 4:
        return u2;
    case 5:
        return i_res;
    case 6:
        return i_x;
    case 7:
        return i_y;
    case 12:
        return Temperature;
    case 14:
        return Qst;
    case 15:
        return Qt;
    case 101:
        return qc_a;
    case 103:
        return Qt_a;
    case 112:
        return SampleTime;
    case 201:
        return Rf;
    case 303:
        return u1;
    case 305:
        return u3;
    case 11001:
        return MagX;
    case 11002:
        return MagY;
    case 11003:
        return MagZ;
    case 11004:
        return MagX2;
    case 11005:
        return MagY2;
    case 11006:
        return MagZ2;
    case 12001:
        return Ec_GeoPoint;
    case 12002:
        return Ec_Temp;
    case 13001:
        return Gamma_radiation;
    default:
        break;
    }
    const QString caption = SignalUnitStr.toUpper();
    std::optional<TSignalIdent> kind;
    if (caption.contains(QLatin1String("MAGX")))
        kind = MagX;
    if (caption.contains(QLatin1String("MAGY")))
        kind = MagY;
    if (caption.contains(QLatin1String("MAGZ")))
        kind = MagZ;
    return kind;
}

TBRSImport::TBRSImport(const QString &FileName, TCpt *ASounding) : TImport(ASounding), FName(FileName) {}

// --- Header ------------------------------------------------------------------------------

bool TBRSImport::ReadCPT_BRISEL_LOGFile_header(TCpt *ACpt, const TMemIniFile &I)
{
    if (SoftwareVersion(I).isEmpty())
        return false;
    TCpt &cpt = *ACpt;
    const auto text = [&I](const QString &Section, const char *Key, const QString &Default = QString()) {
        return I.ReadString(Section, QLatin1String(Key), Default);
    };

    cpt.CPT_Unit_name = text(General, "CPT_Unit_name");
    cpt.MT104_naam = text(General, "Company executing the test");
    cpt.MT106_naam = cpt.MT104_naam;
    cpt.CapacityOfTheRig = I.ReadInteger(General, QStringLiteral("Capacity of the rig"), 100);

    cpt.ProjectName = text(Project, "Project_name");
    cpt.JobNumber = text(Project, "Project_number");

    cpt.Operator = text(TestInfo, "Operator");
    cpt.SoundingNr = text(TestInfo, "Test_number");
    cpt.ClientName = text(TestInfo, "Client");
    cpt.MT1015 = text(TestInfo, "Saturation_fluid");
    const QString filter = text(TestInfo, "Position of pore pressure filter", QStringLiteral("U2")).toUpper();
    cpt.factors->MeasureVar7 = filter == QLatin1String("U1") ? 1 : 0;
    cpt.factors->MeasureVar8 = filter == QLatin1String("U2") ? 1 : 0;
    cpt.factors->MeasureVar9 = filter == QLatin1String("U3") ? 1 : 0;
    cpt.Location = text(TestInfo, "Location");
    if (const QString date = text(TestInfo, "Date"); !date.isEmpty())
        cpt.StartDate = ExtractDateTime(date);
    if (const QString start = text(TestInfo, "Start_time"); !start.isEmpty())
        cpt.StartTime = StartTimeOf(start);
    if (const QString lowest = text(TestInfo, "Time_at_penetration_depth"); !lowest.isEmpty())
        cpt.LowestPointTime = ExtractDateTime(lowest);
    if (const QString predrill = text(TestInfo, "Depth of predrilling or trenching depth");
        !predrill.isEmpty()) {
        cpt.PreDrill = StrToFloatDef(predrill, 0);
        if (cpt.PreDrill > 0)
            cpt.UsePreDrill = true;
    }
    cpt.Waterlevel = StrToFloatDef(text(TestInfo, "Depth to the groundwater table", QStringLiteral("0")), 0);
    cpt.GroundLevel = rtl::StrToFloat(text(TestInfo, "Ground_level", QStringLiteral("0")));
    ReadCoordinates(cpt, I);
    ReadCoordinateSystem(cpt, I);
    cpt.LocalGrid_X_Offset = text(TestInfo, "LocalGrid_X_Offset");
    cpt.LocalGrid_Y_Offset = text(TestInfo, "LocalGrid_Y_Offset");
    cpt.Zid = ZidOf(text(TestInfo, "Ref_Level", QStringLiteral("NAP")));
    // A number outside the classes would index past every table of classes.
    const int applicationClass = I.ReadInteger(TestInfo, QStringLiteral("Application class"), 3);
    cpt.Application_class =
        applicationClass >= Application_class_1_plus && applicationClass <= Application_class_7
            ? static_cast<TApplicationclass>(applicationClass)
            : Application_class_3;
    return true;
}

void TBRSImport::ReadInstrument(const TMemIniFile &I)
{
    TCpt &cpt = *F_Sounding;
    TFactors &factors = *cpt.factors;
    cpt.ConeNumber = I.ReadString(Instrument, QStringLiteral("SerialNumber"), QString());
    cpt.CalibrationDate = I.ReadString(Instrument, QStringLiteral("CalDate"), QString());
    factors.MeasureVar5 =
        I.ReadInteger(Instrument, QStringLiteral("Distance between tip and centre of friction sleeve"), 70) /
        10.0;
    if (I.ValueExists(Instrument, QStringLiteral("Net area ratio")))
        factors.MeasureVar3 =
            StrToFloatDef(I.ReadString(Instrument, QStringLiteral("Net area ratio"), {}), 0.71);
    if (I.ValueExists(Instrument, QStringLiteral("Net area ratio sleeve")))
        factors.MeasureVar4 =
            StrToFloatDef(I.ReadString(Instrument, QStringLiteral("Net area ratio sleeve"), {}), 1);
}

// --- Signals -----------------------------------------------------------------------------

TSignal *TBRSImport::Create_Penetration_Length_Signal()
{
    using enum TSignalIdent;
    return NewSignal(*F_Sounding, PenetrationLength_Signal, clRed,
                     i18n::DGetText(i18n::kCaptionDomain, "Pentration length in m"),
                     i18n::DGetText(i18n::kCaptionDomain, "Length m"));
}

TSignal *TBRSImport::Create_Depth_Signal()
{
    using enum TSignalIdent;
    return NewSignal(*F_Sounding, Depth_Signal, clRed, i18n::DGetText(i18n::kCaptionDomain, "Depth in m"),
                     i18n::DGetText(i18n::kCaptionDomain, "Depth m"));
}

TSignal *TBRSImport::Create_SampleTime()
{
    using enum TSignalIdent;
    return NewSignal(*F_Sounding, SampleTime, clRed, QString::fromUtf8(i18n::NPlot("Sampletime in s")),
                     QString::fromUtf8(i18n::NPlot("Sampletime")));
}

TSignal *TBRSImport::Create_inc_res()
{
    using enum TSignalIdent;
    // Number format and short caption are left as a new signal has them.
    auto signal = std::make_unique<TSignal>();
    signal->SignalIdent = i_res;
    signal->CalcMethod = calcm10;
    signal->Color = clFuchsia;
    signal->SignalUnitStr = i18n::DGetText(i18n::kCaptionDomain, "Inclination [°]");
    signal->StoreInFile = true;
    return F_Sounding->AddSignal(std::move(signal));
}

QString TBRSImport::GetShortSignalUnitStr(TSignalIdent Asignal)
{
    using enum TSignalIdent;
    switch (Asignal) {
    case qc:
        return QString::fromUtf8(i18n::NPlot("qc in MPa"));
    case Qt_a:
    case Qt_Hydr:
    case Qt:
        return QString::fromUtf8(i18n::NPlot("Qt in kN"));
    case fs:
        return QString::fromUtf8(i18n::NPlot("fs in MPa"));
    case Rf:
        return QString::fromUtf8(i18n::NPlot("Rf in %"));
    case u1:
        return QString::fromUtf8(i18n::NPlot("u1 in MPa"));
    case u2:
        return QString::fromUtf8(i18n::NPlot("u2 in MPa"));
    case u3:
        return QString::fromUtf8(i18n::NPlot("u3 in MPa"));
    case Temperature:
        return QString::fromUtf8(i18n::NPlot("°C"));
    case Qst:
        return QString::fromUtf8(i18n::NPlot("Qst in kN"));
    case i_res:
        return QString::fromUtf8(i18n::NPlot("I in °"));
    case i_x:
        return QString::fromUtf8(i18n::NPlot("I(x) in °"));
    case i_y:
        return QString::fromUtf8(i18n::NPlot("I(y) in °"));
    case SampleTime:
        return QString::fromUtf8(i18n::NPlot("Sampletime"));
    case Ec_GeoPoint:
        return QString::fromUtf8(i18n::NPlot("Ec in [S/m]"));
    case Ec_Temp:
        return QString::fromUtf8(i18n::NPlot("EC temp. in [°C]"));
    case MagX:
        return QString::fromUtf8(i18n::NPlot("Bx sensor down [nT]"));
    case MagY:
        return QString::fromUtf8(i18n::NPlot("By sensor down [nT]"));
    case MagZ:
        return QString::fromUtf8(i18n::NPlot("Bz sensor down [nT]"));
    case MagX2:
        return QString::fromUtf8(i18n::NPlot("Bx sensor up [nT]"));
    case MagY2:
        return QString::fromUtf8(i18n::NPlot("By sensor up [nT]"));
    case MagZ2:
        return QString::fromUtf8(i18n::NPlot("Bz sensor up [nT]"));
    case Gamma_radiation:
        return QString::fromUtf8(i18n::NPlot("Gamma radiation [counts/s]"));
    default:
        return {};
    }
}

std::uint32_t TBRSImport::GetColor(TSignalIdent SignalIdent)
{
    using enum TSignalIdent;
    switch (SignalIdent) {
    case qc:
    case qc_a:
    case i_x:
    case i_y:
    case SampleTime:
        return clRed;
    case fs:
    case Ec_GeoPoint:
    case MagX:
    case MagY:
    case MagZ:
    case MagX2:
    case MagY2:
    case MagZ2:
    case Gamma_radiation:
    case Qst:
        return clBlue;
    case u1:
    case u2:
    case u3:
        return clGreen;
    case Temperature:
    case Ec_Temp:
        return clNavy;
    case Qt:
    case Qt_a:
    case Qt_Hydr:
        return clMaroon;
    case i_res:
        return clFuchsia;
    default:
        return clBlack;
    }
}

TSignal *TBRSImport::AddChannelSignal(TSignalIdent Kind, const QString &SignalUnitStr)
{
    using enum TSignalIdent;
    QString caption = SignalUnitStr;
    if (Kind == MagX || Kind == MagY || Kind == MagZ) {
        // The magnetometer axes are captioned by the plot type, as in GEF files.
        TGefImport gef(QString(), F_Sounding);
        TSignal *axis = Kind == MagX   ? gef.Create_MagX()
                        : Kind == MagY ? gef.Create_MagY()
                                       : gef.Create_MagZ();
        axis->ShortSignalUnitStr = GetShortSignalUnitStr(Kind);
        axis->Color = GetColor(Kind);
        return axis;
    }
    TSignal *signal = NewSignal(*F_Sounding, Kind, GetColor(Kind), caption, GetShortSignalUnitStr(Kind));
    if (Kind == fs)
        signal->FormatId = fi4_4;
    F_Sounding->IdentSet.set(Kind);
    return signal;
}

void TBRSImport::Getsignals(const TMemIniFile &I, bool UseU)
{
    using enum TSignalIdent;
    TCpt &cpt = *F_Sounding;
    const int count = I.ReadInteger(QStringLiteral("ChannelList"), QStringLiteral("Count"), 0);
    const QString format = I.ReadString(Data, QStringLiteral("Format"), QString());

    // These three titles are recognised only as the software writes them.
    if (format.contains(QLatin1String("Qt Hydr. [kN]"))) {
        NewSignal(cpt, Qt_Hydr, GetColor(Qt_Hydr), QString(), GetShortSignalUnitStr(Qt_Hydr));
        cpt.IdentSet.set(Qt_Hydr);
    }
    if (format.contains(QLatin1String("Length [m]")))
        Create_Penetration_Length_Signal();
    if (format.contains(QLatin1String("Depth [m]")))
        Create_Depth_Signal();

    // A channel whose section is missing has no type and makes no signal.
    for (const int n : NumberedSections(I, QStringLiteral("Signal"), count)) {
        const QString section = QStringLiteral("Signal%1").arg(n);
        const int type = I.ReadInteger(section, QStringLiteral("Type"), kAbsentInteger);
        const int area = I.ReadInteger(section, QStringLiteral("Area"), kAbsentInteger);
        const QString caption = I.ReadString(section, QStringLiteral("SignalUnitStr"), QString());
        const std::optional<TSignalIdent> kind = GetSignalIdent(type, caption);
        if (!kind)
            continue;
        // A channel without a usable area leaves the cone's areas as they were.
        const bool hasArea = area != kAbsentInteger && area > 0;
        if (*kind == qc && hasArea) {
            cpt.ConeInformation->Channel1Cal().Area = area;
            cpt.factors->MeasureVar1 = double(area) * 100;
        }
        if (*kind == fs && hasArea) {
            cpt.ConeInformation->Channel2Cal().Area = area;
            cpt.factors->MeasureVar2 = double(area) * 100;
        }
        if ((*kind == u1 || *kind == u2 || *kind == u3) && !UseU)
            continue;
        AddChannelSignal(*kind, caption);
    }
    Create_SampleTime();
}

int TBRSImport::GetBRSPosValue(const QString &AString, const QString &SignalSearchStr)
{
    return NthTitleWith(AString, SignalSearchStr, 1);
}

int TBRSImport::GetBRSPosValue2(const QString &AString, const QString &SignalSearchStr)
{
    return NthTitleWith(AString, SignalSearchStr, 2);
}

int TBRSImport::GetBRSColomnPos(const TMemIniFile &I, TSignalIdent SignalIdent)
{
    using enum TSignalIdent;
    const QString format = I.ReadString(Data, QStringLiteral("Format"), QString());
    if (format.isEmpty())
        return 0;
    const auto first = [&format](const char *Search) {
        return GetBRSPosValue(format, QLatin1String(Search));
    };
    const auto second = [&format](const char *Search) {
        return GetBRSPosValue2(format, QLatin1String(Search));
    };
    switch (SignalIdent) {
    case PenetrationLength_Signal:
        return first("Length [m]");
    case Depth_Signal:
        return first("Depth [m]");
    case qc:
        return first("QC");
    case Qst:
        return first("QST");
    case Qt:
        return first("QT");
    case Qt_a:
        return first("QT A");
    case Qt_Hydr:
        return first("QT HYDR");
    case fs:
    case fs_SubCone:
        return first("FS");
    case u1:
        return first("U1");
    case u2:
        return first("U2");
    case u3:
        return first("U3");
    case i_x:
        return first("X");
    case i_y:
        return first("Y");
    case i_res:
        return first("RES");
    case Temperature:
        return first("TEMP.");
    case Temperature2:
        return second("TEMP.");
    case MagX:
        return first("MAGX");
    case MagY:
        return first("MAGY");
    case MagZ:
        return first("MAGZ");
    case MagX2:
        return second("MAGX");
    case MagY2:
        return second("MAGY");
    case MagZ2:
        return second("MAGZ");
    case Ec_GeoPoint:
        return first("Ec [S/m]");
    case Ec_Temp:
        Locpos2 = second("TEMP.");
        return Locpos2 > 0 ? Locpos2 : first("TEMP.");
    case SampleTime: {
        // Many files have no "Sample time" title; their time is the first column.
        const int column = first("Sample time");
        return column > 0 ? column : 1;
    }
    case Gamma_radiation:
        return first("Gamma");
    default:
        return 0;
    }
}

// --- Data --------------------------------------------------------------------------------

double TBRSImport::GetValueFromBrsDataline(const QString &DataLine, int Position)
{
    double value = 0;
    ForFieldsOf(DataLine, Position, [&](int Column, QStringView Field) {
        if (Column == Position)
            value = StrToFloatDef(Field.toString(), 0);
    });
    return value;
}

double TBRSImport::GetPenetrationLength() const
{
    if (F_Sounding->SignalList.empty() || F_Sounding->SignalList.front()->ValueList.empty())
        return 0;
    return F_Sounding->SignalList.front()->ValueList.back().Length;
}

void TBRSImport::ReadData(const TMemIniFile &I)
{
    using enum TSignalIdent;
    TCpt &cpt = *F_Sounding;
    // The signals that take a sample of each data line, in the order they take them;
    // each has room made for them all at once.
    struct TTaker {
        TSignalIdent Kind;
        int Column;
        TSignal *Signal;
    };
    std::vector<TTaker> takers;
    for (const TSignalIdent kind : kDataOrder) {
        const int column = F_Columns[Ord(kind)];
        if (column < 1)
            continue;
        // Of two signals of one kind the second (the upper sensor) takes these.
        const bool last = kind == MagZ || kind == MagX2 || kind == MagY2;
        TSignal *signal = last ? cpt.GetsignalSecond(kind) : cpt.getSignal(kind);
        if (!signal)
            continue;
        takers.push_back({kind, column, signal});
        signal->ValueList.reserve(signal->ValueList.size() + std::size_t(I.StreamedEntries()));
    }
    // Each column is read once a line: every sample takes the length's, and the
    // length and depth signals read their columns too.
    const int depthColumn = F_Columns[Ord(Depth_Signal)];
    std::vector<bool> read;
    const auto reads = [&read](int Column) {
        if (std::size_t(Column) >= read.size())
            read.resize(std::size_t(Column) + 1);
        read[std::size_t(Column)] = true;
    };
    reads(2);
    if (depthColumn >= 1)
        reads(depthColumn);
    for (const TTaker &taker : takers)
        reads(taker.Column);
    std::vector<double> numbers(read.size());
    qsizetype taken = 0;
    const auto take = [&](const QString &line) {
        // A file that gained lines since it was counted is refused below: its lines
        // beyond the count make no samples on the way.
        if (++taken > I.StreamedEntries())
            return;
        std::fill(numbers.begin(), numbers.end(), 0.0);
        ForFieldsOf(line, int(read.size()) - 1, [&](int column, QStringView field) {
            if (read[std::size_t(column)])
                numbers[std::size_t(column)] = StrToFloatDef(field.toString(), 0);
        });
        const double length = numbers[2];
        const double depth = depthColumn >= 1 ? numbers[std::size_t(depthColumn)] : length;
        for (const TTaker &taker : takers) {
            const double value = numbers[std::size_t(taker.Column)];
            taker.Signal->AddSignalValue(value, 0, taker.Kind == PenetrationLength_Signal ? value : length,
                                         taker.Kind == Depth_Signal ? value : depth);
        }
    };
    // The data lines are read again from the file, each turned into samples as it
    // comes: kept as lines until the sounding was made, they cost as much again as
    // the sounding. A file written to, replaced or removed in between would give a
    // sounding of two files, or a part of one.
    if (!takers.empty() && I.StreamedEntries() > 0) {
        const QString name = QFileInfo(FName).fileName();
        QString error;
        if (!TMemIniFile::ForEachEntry(FName, Data, kFirstDataEntry, take, &error))
            throw EInOutError(i18n::_("%1 changed while it was read: %2").arg(name, error).toStdString());
        // Compared with the file as it was before its first read: any other file under
        // the name, or this one written to since, may have given either read.
        if (taken != I.StreamedEntries() || StampOf(FName) != F_TestsIniStamp)
            throw EInOutError(
                i18n::_("%1 changed while it was read: it is not read.").arg(name).toStdString());
    }
    cpt.PenetrationLength = GetPenetrationLength();
}

void TBRSImport::AddResultantInclination()
{
    using enum TSignalIdent;
    const TSignal *x = GetASignal(*F_Sounding, i_x);
    const TSignal *y = GetASignal(*F_Sounding, i_y);
    if (!x || !y || GetASignal(*F_Sounding, i_res))
        return;
    TSignal *resultant = Create_inc_res();
    // A component without a column of its own has no samples to pair with.
    const std::size_t count = std::min(x->ValueList.size(), y->ValueList.size());
    for (std::size_t r = 0; r < count; ++r) {
        TSampleList::const_reference xs = x->ValueList[r];
        const double ys = y->ValueList[r].Srcvalue1;
        resultant->AddSignalValue(std::sqrt(xs.Srcvalue1 * xs.Srcvalue1 + ys * ys), 0, xs.Length, xs.Depth);
    }
}

// --- The whole read ----------------------------------------------------------------------

bool TBRSImport::import()
{
    // Read into a scratch sounding: a file that fails halfway (a Ground_level that is
    // no number) leaves the target as it was.
    scratch::TRead read(F_Sounding);
    if (!ImportInto())
        return false;
    read.Commit();
    MainWindow->SetStatusText(i18n::_("BRS cpt file imported"));
    return true;
}

bool TBRSImport::ImportInto()
{
    const TMemIniFile &I = IniOf(FName);
    if (!ReadCPT_BRISEL_LOGFile_header(F_Sounding, I))
        return false;
    TCpt &cpt = *F_Sounding;
    cpt.SetOneFileName(FName);
    cpt.DepthInterval_cm = 1;

    ReadInstrument(I);
    const int extraSensorDistance =
        I.ReadInteger(Instrument, QStringLiteral("Distance between tip and extra sensor module"), 36);
    const bool useU = I.ReadFloat(QStringLiteral("Zeroshifts_before_penetration_mV"), QStringLiteral("ch3"),
                                  kAbsentZeroShift) != kAbsentZeroShift;

    Getsignals(I, useU);
    F_Columns.fill(0);
    for (const auto &signal : cpt.SignalList) {
        signal->CalcMethod = calcm10;
        F_Columns[Ord(signal->SignalIdent)] = GetBRSColomnPos(I, signal->SignalIdent);
    }
    ReadData(I);
    AddResultantInclination();

    if (MainWindow->ConstValues->f_shiftfsbool)
        cpt.ShiftFS(cpt.factors->MeasureVar5);
    cpt.factors->MeasureVar42 = double(rtl::Round(extraSensorDistance / 10.0));
    cpt.ShiftMagEc(cpt.factors->MeasureVar42);
    return true;
}

// --- Dissipation tests -------------------------------------------------------------------

const TMemIniFile &TBRSImport::IniOf(const QString &FileName) const
{
    // Taken before the file is opened: a file that replaces it during the read then
    // differs from the stamp kept, and ReadData refuses it.
    const TFileStamp before = StampOf(FileName);
    if (!F_TestsIni || F_TestsIni->FileName() != FileName || F_TestsIniStamp != before) {
        // Without the data lines, which only the import reads, as they come.
        F_TestsIni = std::make_shared<const TMemIniFile>(FileName, Data, kFirstDataEntry);
        F_TestsIniStamp = before;
        if (FieldLogReadForTests)
            FieldLogReadForTests(FileName);
    }
    // A log that is there but is not read (no regular file, past a limit of the line
    // readers) says why; one that is not there is no log.
    if (!F_TestsIni->ErrorText().isEmpty() && QFileInfo::exists(FileName))
        throw EInOutError(F_TestsIni->ErrorText().toStdString());
    return *F_TestsIni;
}

TBRSImport::TFileStamp TBRSImport::StampOf(const QString &FileName)
{
    struct stat status {
    };
    if (::stat(QFile::encodeName(FileName).constData(), &status) != 0)
        return {};
    return {true, std::uint64_t(status.st_dev), std::uint64_t(status.st_ino), std::int64_t(status.st_size),
            std::int64_t(status.st_mtim.tv_sec) * 1'000'000'000 + std::int64_t(status.st_mtim.tv_nsec)};
}

QStringList TBRSImport::NumberOfPPDsQXBlogfile(const QString &FileName) const
{
    const TMemIniFile &I = IniOf(FileName);
    // No file holds more tests than it has sections: a Count beyond that would list
    // empty tests by the billion.
    const int count = std::min(I.ReadInteger(QStringLiteral("PPDT"), QStringLiteral("Count"), 0),
                               int(I.ReadSections().size()));
    QStringList lines;
    for (int n = 1; n <= count; ++n) {
        const double depth = I.ReadFloat(QStringLiteral("PPDT%1").arg(n), QStringLiteral("Length"), 0);
        lines << rtl::IntToStr(n) + QStringLiteral(" At depth ") +
                     rtl::FloatToStrF(depth, rtl::ffFixed, 4, 2);
    }
    return lines;
}

bool TBRSImport::ImportPPDQXBLogfile(TDissipation *APPDTest, TCpt *ACpt, const QString &FileName,
                                     int TstNumber) const
{
    const TMemIniFile &I = IniOf(FileName);
    if (SoftwareVersion(I).isEmpty())
        return false;

    // Everything is read before the sounding and the test change: a Start_time that is
    // no time leaves both as they were.
    const QString startText = I.ReadString(TestInfo, QStringLiteral("Start_time"), QString());
    const double startTime = startText.isEmpty() ? ACpt->StartTime : StartTimeOf(startText);
    const QString section = QStringLiteral("PPDT%1").arg(TstNumber);
    TDissipation test(ACpt);
    test.DFileName = FileName + QStringLiteral(".D") + rtl::IntToStr(TstNumber) + QStringLiteral(".GEF");
    test.TestNumber = rtl::IntToStr(TstNumber);
    test.Depth = I.ReadFloat(section, QStringLiteral("Length"), 0);

    // Pore pressure and cone resistance carry over to the next sample when it has none.
    double u = 0;
    double qcValue = 0;
    int k = 1;
    const QStringList entries = I.ReadSectionValues(section);
    for (qsizetype e = kFirstTestSampleEntry; e < entries.size(); ++e) {
        const QString &entry = entries[e];
        const QString value = entry.mid(entry.indexOf(QLatin1Char('=')) + 1);
        const QString sample = QStringLiteral("S") + rtl::IntToStr(k);
        if (entry.contains(sample + QLatin1Char('U')))
            u = StrToFloatDef(value, 0);
        if (entry.contains(sample + QStringLiteral("qc")))
            qcValue = StrToFloatDef(value, 0);
        if (entry.contains(sample + QLatin1Char('T'))) {
            test.addValue(rtl::StrToIntDef(value, 0), u, qcValue);
            ++k;
        }
    }

    ACpt->SetOneFileName(FileName);
    ACpt->ChildFileNames->append(test.DFileName);
    ACpt->JobNumber = I.ReadString(Project, QStringLiteral("Project_number"), QString());
    ACpt->ProjectName = I.ReadString(Project, QStringLiteral("Project_name"), QString());
    ACpt->SoundingNr = I.ReadString(TestInfo, QStringLiteral("Test_number"), QString());
    ACpt->StartDate = ExtractDateTime(I.ReadString(TestInfo, QStringLiteral("Date"), QString()));
    ACpt->StartTime = startTime;
    APPDTest->DFileName = test.DFileName;
    APPDTest->TestNumber = test.TestNumber;
    APPDTest->Depth = test.Depth;
    APPDTest->ValueList = std::move(test.ValueList);
    return true;
}

void setFieldLogReadForTests(void (*Read)(const QString &FileName))
{
    FieldLogReadForTests = Read;
}
