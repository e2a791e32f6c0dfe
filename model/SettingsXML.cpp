/*
 * Links each plot flag to a settings member and to signal kinds, picks the axis range of each
 * signal kind, and writes and reads the plot-settings XML file. plotFlagTable is the one table
 * that the flag queries, the writer's "Signals" list and the reader's flag pass all walk, so a
 * flag's member pointer, stored name and kinds sit in one row. exportXML builds the whole document
 * in memory with SettingsWriter, converts its line ends, then writes the file in one call.
 * importXML parses the file into a DOM and hands the root to SettingsReader. The reader's calls
 * run in a fixed order, and any of them may throw, leaving the fields read before it already
 * changed.
 */
#include "model/SettingsXML.h"

#include "model/MainWindowState.h"
#include "model/sounding.h"
#include "platform/RunTime.h"
#include "platform/TextFile.h"
#include "platform/Translation.h"
#include "platform/XmlFile.h"

#include <QDomDocument>
#include <QFile>
#include <QHash>
#include <QXmlStreamWriter>

// ---------------------------------------------------------------------------------------
// Plot flags

const std::array<TPlotFlagInfo, PlotFlagCount> &plotFlagTable()
{
    using enum TSignalIdent;
    using S = TSettings;
    // Built once, on the first call. plotFlag and setPlotFlag index this array by the flag's
    // value, so the row at index i must hold the flag whose value is i. Each row names the flag,
    // its bool member, its name in "Signals", the kinds that toggle it and the kinds it plots. The
    // toggle list may be empty (rt, ft, Magneto, Temperature), and it may differ from the plotted
    // list: fs also plots fs_SubCone, and ec is toggled by L_Ec and U_Ec but plots only
    // Ec_GeoPoint.
    static const std::array<TPlotFlagInfo, PlotFlagCount> table = {{
        {pf_unorm, &S::unormplot, "unorm", {unorm}, {unorm}},
        {pf_n60, &S::n60plot, "n60", {n60}, {n60}},
        {pf_ic, &S::icplot, "ic", {ic}, {ic}},
        {pf_su, &S::suplot, "su", {sumin, sumax}, {sumin, sumax}},
        {pf_su_qt, &S::suplot_qt, "su_qt", {sumin_qt, sumax_qt}, {sumin_qt, sumax_qt}},
        {pf_qe, &S::qeplot, "qe", {qe}, {qe}},
        {pf_rovztotal, &S::rovztotalplot, "rovztotal", {rovztotal}, {rovztotal}},
        {pf_rovzeffective, &S::rovzeffectiveplot, "rovzeffective", {rovzeffective}, {rovzeffective}},
        {pf_qn, &S::qnplot, "qn", {qn}, {qn}},
        {pf_bq, &S::bqplot, "bq", {bq}, {bq}},
        {pf_qnorm, &S::qnormplot, "qnorm", {qnorm}, {qnorm}},
        {pf_fnorm, &S::fnormplot, "fnorm", {fnorm}, {fnorm}},
        {pf_soil, &S::soilplot, "soil", {soilfr, soilbq, soilavg}, {soilfr, soilbq, soilavg}},
        {pf_vs, &S::vsplot, "SoundingSpeed", {SoundingSpeed}, {SoundingSpeed}},
        {pf_dr, &S::drplot, "dr", {drmin}, {drmin}},
        {pf_drnoncons, &S::drnonconsplot, "drnoncons", {drmax}, {drmax}},
        {pf_IFA, &S::IFAplot, "IFA", {IFA}, {IFA}},
        {pf_du, &S::duplot, "du", {du}, {du}},
        {pf_rt, &S::rtplot, "rt", {}, {rt}},
        {pf_ft, &S::ftplot, "ft", {}, {ft}},
        {pf_qt, &S::qtplot, "qt", {Qt}, {Qt}},
        {pf_uqc, &S::uqcplot, "uqc", {uqc}, {uqc}},
        {pf_u0, &S::u0plot, "u0", {u0}, {u0}},
        {pf_u, &S::uplot, "u", {u1, u2, u3}, {u1, u2, u3}},
        {pf_Ires, &S::Iresplot, "Ires", {i_res}, {i_res}},
        {pf_rf, &S::rfplot, "rf", {Rf}, {Rf}},
        {pf_fs, &S::fsplot, "fs", {fs}, {fs, fs_SubCone}},
        {pf_qc, &S::qcplot, "qc", {qc}, {qc, qc_a}},
        {pf_qst, &S::qstplot, "qst", {Qst}, {Qst}},
        {pf_qt_a, &S::qt_aplot, "qt_a", {Qt_a}, {Qt_a}},
        {pf_qt_Hydr, &S::qt_Hydr_plot, "qt_hydr", {Qt_Hydr}, {Qt_Hydr}},
        {pf_ec, &S::ecplot, "ec", {Ec_GeoPoint, L_Ec, U_Ec}, {Ec_GeoPoint}},
        {pf_er, &S::erplot, "er", {Er_GeoPoint, L_Er, U_Er}, {Er_GeoPoint}},
        {pf_Gamma, &S::GammaPlot, "Gamma", {Gamma_radiation}, {Gamma_radiation}},
        {pf_Magneto, &S::MagnetoXYZplot, "Magneto", {}, {MagX, MagY, MagZ, MagX2, MagY2, MagZ2}},
        {pf_Temperature, &S::TemperaturePlot, "Temperature", {}, {Temperature}},
    }};
    return table;
}

// A linear search through every row. The first row whose toggle list holds the kind gives the
// flag. A kind that appears only in plotted lists, such as rt or MagX, gives nullopt.
std::optional<TPlotFlag> plotFlagOfToggleKind(TSignalIdent ASignalIdent)
{
    for (const TPlotFlagInfo &info : plotFlagTable()) {
        for (TSignalIdent kind : info.toggleKinds) {
            if (kind == ASignalIdent)
                return info.flag;
        }
    }
    return std::nullopt;
}

// Reads the bool member that the flag's row points to. std::array's operator[] does no bounds
// check, so AFlag must be below PlotFlagCount.
bool TSettings::plotFlag(TPlotFlag AFlag) const
{
    return this->*plotFlagTable()[AFlag].field;
}

// Writes the member through the same pointer, so plotFlag(f) returns the value that was just set.
void TSettings::setPlotFlag(TPlotFlag AFlag, bool Value)
{
    this->*plotFlagTable()[AFlag].field = Value;
}

// Answers with the flag of the first row whose plotted list holds the kind. For example, qc_a
// follows qcplot and MagY2 follows MagnetoXYZplot. A kind found in no plotted list, such as L_Ec,
// is never plotted.
bool TSettings::plotSignal(TSignalIdent ASignalIdent) const
{
    for (const TPlotFlagInfo &info : plotFlagTable()) {
        for (TSignalIdent kind : info.plottedKinds) {
            if (kind == ASignalIdent)
                return this->*info.field;
        }
    }
    return false;
}

// ---------------------------------------------------------------------------------------
// Scale ranges

TSettings::TSettings() = default;

// Resets the editable axis ranges and the page offsets, and takes the predrill caption from the
// translation. The plot flags, remarks, depth range and pages are left unchanged.
void TSettings::SetDefaultValuesScale()
{
    PredrillText = QString::fromUtf8(i18n::NPlot("Predrilled"));
    qcmin = 0, qcmax = 20;
    fsmin = 0, fsmax = 0.5;
    rfmin = 0, rfmax = 10;
    umin = -0.2, umax = 0.8;
    tempmin = 0, tempmax = 30;
    magmin = -160000, magmax = 40000;
    magXmin = -100000, magXmax = 100000;
    magYmin = -100000, magYmax = 100000;
    magZmin = -100000, magZmax = 100000;
    rovzmin = 0, rovzmax = 500;
    uqcmin = -1, uqcmax = 4;
    bqmin = -0.2, bqmax = 0.8;
    ifamin = 0, ifamax = 50;
    icmin = 0, icmax = 5;
    sumin2 = 0, sumax2 = 1000;
    sumin2_qt = 0, sumax2_qt = 1000;
    drmin2 = 0, drmax2 = 100;
    n60min = 0, n60max = 50;
    fnormmin = 0, fnormmax = 10;
    qnormmin = 0, qnormmax = 500;
    qstmin = 0, qstmax = 50;
    qcdispmin = 0, qcdispmax = 20;
    udispmin = 0, udispmax = 200;
    soilmin = 0, soilmax = 10;
    imin = 0, imax = 15;
    ecmin = 0, ecmax = 200;
    ermin = 0, ermax = 50;
    XOffcm = 1.0;
    YOffcm = 1.0;
}

namespace
{

struct ScaleRange {
    double min;
    double max;
};

// Kinds that share a unit share one pair of settings members: qc, Qt, qe and qn all follow
// qcmin/qcmax, and both su_qt kinds follow sumin2_qt/sumax2_qt. The kinds listed near the end get
// fixed ranges that no setting changes. Any kind not listed falls to 0..5.
ScaleRange scaleOf(const TSettings &s, TSignalIdent ASignalIdent)
{
    using enum TSignalIdent;
    switch (ASignalIdent) {
    case qc:
    case Qt:
    case qe:
    case qn:
        return {s.qcmin, s.qcmax};
    case Qt_a:
    case Qt_Hydr:
    case Qst:
        return {s.qstmin, s.qstmax};
    case fs:
        return {s.fsmin, s.fsmax};
    case Rf:
        return {s.rfmin, s.rfmax};
    case u1:
    case u2:
    case u3:
    case du:
    case u0:
        return {s.umin, s.umax};
    case Temperature:
    case Temperature2:
    case Ec_Temp:
        return {s.tempmin, s.tempmax};
    case i_res:
    case i_x:
    case i_y:
        return {s.imin, s.imax};
    case n60:
        return {s.n60min, s.n60max};
    case ic:
        return {s.icmin, s.icmax};
    case sumin:
    case sumax:
        return {s.sumin2, s.sumax2};
    case sumin_qt:
    case sumax_qt:
        return {s.sumin2_qt, s.sumax2_qt};
    case rovztotal:
    case rovzeffective:
        return {s.rovzmin, s.rovzmax};
    case bq:
        return {s.bqmin, s.bqmax};
    case qnorm:
        return {s.qnormmin, s.qnormmax};
    case fnorm:
        return {s.fnormmin, s.fnormmax};
    case soilfr:
    case soilbq:
    case soilavg:
        return {s.soilmin, s.soilmax};
    case drmax:
    case drmin:
        return {s.drmin2, s.drmax2};
    case IFA:
        return {s.ifamin, s.ifamax};
    case uqc:
        return {s.uqcmin, s.uqcmax};
    case Ec_GeoPoint:
    case L_Ec:
    case U_Ec:
        return {s.ecmin, s.ecmax};
    case Er_GeoPoint:
    case L_Er:
    case U_Er:
        return {s.ermin, s.ermax};
    case MagX:
    case MagX2:
    case MagX2_X1_diff:
        return {s.magXmin, s.magXmax};
    case MagY:
    case MagY2:
    case MagY2_Y1_diff:
        return {s.magYmin, s.magYmax};
    case MagZ:
    case MagZ2:
    case MagZ2_Z1_diff:
        return {s.magZmin, s.magZmax};
    case MagResultant_B1:
    case MagResultant_B2:
    case MagResultant_B2_B1:
    case MagResultant_Hor_H2:
    case MagResultant_Hor_H1:
        return {s.magmin, s.magmax};
    case VertMagGradient:
    case TotalMagGradient:
        // These fixed pairs have no settings member, so the file neither stores nor reads them.
        return {-1000, 1000};
    case SoundingSpeed:
        return {0, 4};
    case Specific_resistance:
        return {0, 1000};
    case MagResultant_Hor_H2_inc:
    case MagResultant_Hor_H1_inc:
    case MagResultant_H2_inc_Min_MagResultant_Hor_H1_inc:
        return {0, 360};
    case Gamma_radiation:
        return {0, 400};
    // Every kind not named above, rt and ft among them, is drawn from 0 to 5.
    default:
        return {0, 5};
    }
}

} // namespace

// getMin and getMax each run the switch separately; the pair always comes from the same case.
double TSettings::getMin(TSignalIdent ASignalIdent) const
{
    return scaleOf(*this, ASignalIdent).min;
}

double TSettings::getMax(TSignalIdent ASignalIdent) const
{
    return scaleOf(*this, ASignalIdent).max;
}

// ---------------------------------------------------------------------------------------
// The plot-settings file
//
// An XML document in UTF-8 with the root "Settings" in the default namespace "Tarvane".
// Every value is an element text: Booleans "True"/"False", numbers in the general form
// with the user's decimal separator (so a file carries the separator of the machine
// that wrote it), integers in plain decimal. The children of "Signals" are empty
// elements, one per plot flag that is on; "Page1", "Page2", ... hold one empty element
// per column, named by the page's file names of the kinds.

namespace
{

using S = TSettings;

// Written as the root's default namespace. The reader's child() only compares a child's namespace
// with its parent's, so it never compares the root's namespace with this value.
const QString kNamespace = QStringLiteral("Tarvane");

// A PlotRange element name paired with the double member it fills, used both for writing and for
// reading.
struct NamedRange {
    const char *name;
    double TSettings::*field;
};

// "PlotRange" children after "Start" and "End", in the order written. The soil range
// is not stored.
constexpr NamedRange kStoredRanges[] = {
    {"qcmin", &S::qcmin},         {"qcmax", &S::qcmax},        {"fsmin", &S::fsmin},
    {"fsmax", &S::fsmax},         {"rfmin", &S::rfmin},        {"rfmax", &S::rfmax},
    {"umin", &S::umin},           {"umax", &S::umax},          {"tempmin", &S::tempmin},
    {"tempmax", &S::tempmax},     {"magmin", &S::magmin},      {"magmax", &S::magmax},
    {"magXmin", &S::magXmin},     {"magXmax", &S::magXmax},    {"magYmin", &S::magYmin},
    {"magYmax", &S::magYmax},     {"magZmin", &S::magZmin},    {"magZmax", &S::magZmax},
    {"rovzmin", &S::rovzmin},     {"rovzmax", &S::rovzmax},    {"uqcmin", &S::uqcmin},
    {"uqcmax", &S::uqcmax},       {"bqmin", &S::bqmin},        {"bqmax", &S::bqmax},
    {"ifamin", &S::ifamin},       {"ifamax", &S::ifamax},      {"icmin", &S::icmin},
    {"icmax", &S::icmax},         {"sumin", &S::sumin2},       {"sumax", &S::sumax2},
    {"sumin_qt", &S::sumin2_qt},  {"sumax_qt", &S::sumax2_qt}, {"drmin", &S::drmin2},
    {"drmax", &S::drmax2},        {"n60min", &S::n60min},      {"n60max", &S::n60max},
    {"fnormmin", &S::fnormmin},   {"fnormmax", &S::fnormmax},  {"qnormmin", &S::qnormmin},
    {"qnormmax", &S::qnormmax},   {"qstmin", &S::qstmin},      {"qstmax", &S::qstmax},
    {"imin", &S::imin},           {"imax", &S::imax},          {"qcdispmin", &S::qcdispmin},
    {"qcdispmax", &S::qcdispmax}, {"udispmin", &S::udispmin},  {"udispmax", &S::udispmax},
    {"ecmin", &S::ecmin},         {"ecmax", &S::ecmax},        {"ermin", &S::ermin},
    {"ermax", &S::ermax},
};
// The first 40, "qcmin" to "qnormmax", are read one by one; the rest in groups.
constexpr int kSingleRanges = 40;

// Groups read only when their first element is there, and then needing all of it.
const std::vector<std::vector<const char *>> kRangeGroups = {
    {"qstmin", "qstmax"}, {"qcdispmin", "qcdispmax", "udispmin", "udispmax"},
    {"imin", "imax"},     {"ermin", "ermax"},
    {"ecmin", "ecmax"},
};

// Maps a range element name back to its member by linear search, and gives null for a name not in
// kStoredRanges. plotRange dereferences the result without a check, so every name in kRangeGroups
// must also appear in kStoredRanges, as each one does now.
double TSettings::*rangeField(const QString &name)
{
    for (const NamedRange &range : kStoredRanges) {
        if (name == QLatin1String(range.name))
            return range.field;
    }
    return nullptr;
}

// One remark's element name and its three members. The depth and x position are written and read
// as sibling elements whose names add "_Depth" and "_Xpos" to the remark's name.
struct RemarkFields {
    const char *element;
    QString TSettings::*text;
    double TSettings::*depth;
    int TSettings::*xpos;
};

constexpr RemarkFields kRemarks[] = {
    {"RemarkOnDepth", &S::remarkondepth, &S::remarkondepth_depth, &S::remarkondepth_xpos},
    {"RemarkOnDepth1", &S::remarkondepth1, &S::remarkondepth1_depth, &S::remarkondepth1_xpos},
    {"RemarkOnDepth2", &S::remarkondepth2, &S::remarkondepth2_depth, &S::remarkondepth2_xpos},
    {"RemarkOnDepth3", &S::remarkondepth3, &S::remarkondepth3_depth, &S::remarkondepth3_xpos},
    {"RemarkOnDepth4", &S::remarkondepth4, &S::remarkondepth4_depth, &S::remarkondepth4_xpos},
    {"RemarkOnDepth5", &S::remarkondepth5, &S::remarkondepth5_depth, &S::remarkondepth5_xpos},
};

// The writer indexes these texts by the enum value, and readEnum turns a text's index back into
// the enum. Their order must therefore follow the enum values.
const char *const kPlotSizeTexts[] = {"a3", "a4", "a3_5", "letter"};
const char *const kWaterCollapseTexts[] = {"wcNone", "wcWater", "wcCollapse"};
const char *const kScaleTexts[] = {"cm_m", "cm_2m", "cm2_m", "cm5_m"};

// The reader accepts only the exact text "True" as true, so this spelling must not change.
QString boolText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

// --- Writing ---------------------------------------------------------------------------

class SettingsWriter
{
  public:
    // Appends to the caller's byte array, which must outlive the writer. Auto-formatting indents
    // by two spaces and ends lines with LF; withCrLf then turns those into CR LF.
    explicit SettingsWriter(QByteArray *out) : xml(out)
    {
        xml.setAutoFormatting(true);
        xml.setAutoFormattingIndent(2);
    }

    void text(const char *name, const QString &value) { xml.writeTextElement(QLatin1String(name), value); }
    void boolean(const char *name, bool value) { text(name, boolText(value)); }
    // The separator comes from the main window's setting, so MainWindow must exist when writing.
    // fileNumber accepts either decimal sign when reading.
    void number(const char *name, double value)
    {
        text(name, rtl::FloatToStr(value, MainWindow->WindowsSaperator));
    }
    void integer(const char *name, int value) { text(name, QString::number(value)); }
    void empty(const QString &name) { xml.writeEmptyElement(name); }
    void start(const QString &name) { xml.writeStartElement(name); }
    void end() { xml.writeEndElement(); }
    void startRoot()
    {
        // The default namespace is declared on the root, so every child element written after it
        // falls in that namespace.
        xml.writeStartElement(QStringLiteral("Settings"));
        xml.writeDefaultNamespace(kNamespace);
    }
    // Closes any element still open and ends the document.
    void finish() { xml.writeEndDocument(); }

  private:
    QXmlStreamWriter xml;
};

// The writer's lines end in LF; files on disk end them in CR LF. A line end inside a
// text comes back as LF either way, since XML readers fold CR LF into LF.
QByteArray withCrLf(const QByteArray &text)
{
    // Every '\n' gains one '\r', so the exact output size is known in advance: "a\nb" (3 bytes)
    // becomes "a\r\nb" (4 bytes).
    QByteArray result;
    result.reserve(text.size() + text.count('\n'));
    for (char c : text) {
        if (c == '\n')
            result.append('\r');
        result.append(c);
    }
    return result;
}

// --- Reading ---------------------------------------------------------------------------

// The element below `parent` of that name in the parent's namespace; null when absent.
QDomElement child(const QDomElement &parent, const QString &name)
{
    // Matches on the local name, so a prefix makes no difference, and the namespace must equal the
    // parent's. Only the first match counts; later duplicates are ignored.
    for (QDomElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.localName() == name && e.namespaceURI() == parent.namespaceURI())
            return e;
    }
    return {};
}

QDomElement child(const QDomElement &parent, const char *name)
{
    return child(parent, QString::fromLatin1(name));
}

// Names of the child elements as written, in document order.
QStringList childNames(const QDomElement &parent)
{
    // nodeName is the qualified name, so a prefixed element keeps its prefix here, unlike the
    // local name that child() compares.
    QStringList names;
    for (QDomElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        names.append(e.nodeName());
    return names;
}

// A number as written on a machine with either decimal sign: "0.5" and "0,5" both
// read as 0.5. Digit grouping, blanks inside and the empty text do not convert.
double fileNumber(const QString &text)
{
    // Any comma in the text makes the comma the separator: "0,5" uses ',' and "0.5" uses '.'. A
    // text holding both signs, such as "1.000,5", also takes ','.
    const QChar separator = text.contains(QLatin1Char(',')) ? QLatin1Char(',') : QLatin1Char('.');
    return rtl::StrToFloat(text, separator);
}

// Exact, case-sensitive match against the list. A text found in no entry leaves the field as it
// was; for example, "wcWater" at index 1 gives the enum value 1.
template <typename Enum, std::size_t N>
void readEnum(const QDomElement &e, const char *const (&texts)[N], Enum &field)
{
    const QString value = e.text();
    for (std::size_t i = 0; i < N; ++i) {
        if (value == QLatin1String(texts[i])) {
            field = static_cast<Enum>(i);
            return;
        }
    }
}

class SettingsReader
{
  public:
    // Holds a reference to the settings being filled and a DOM handle to the root. Each lookup
    // method leaves its field unchanged when the element is missing.
    SettingsReader(TSettings &settings, const QDomElement &root) : s(settings), root(root) {}

    // A present element whose text is anything but "True", including an empty text, sets the field
    // to false.
    void boolean(const char *name, bool &field)
    {
        const QDomElement e = child(root, name);
        if (!e.isNull())
            field = e.text() == QLatin1String("True");
    }
    void text(const char *name, QString &field)
    {
        const QDomElement e = child(root, name);
        if (!e.isNull())
            field = e.text();
    }
    // Unlike remarks(), this does not skip an empty text; any present element's text goes to
    // fileNumber.
    void number(const char *name, double &field)
    {
        const QDomElement e = child(root, name);
        if (!e.isNull())
            field = fileNumber(e.text());
    }
    template <typename Enum, std::size_t N>
    void enumeration(const char *name, const char *const (&texts)[N], Enum &field)
    {
        const QDomElement e = child(root, name);
        if (!e.isNull())
            readEnum(e, texts, field);
    }

    // Each of the six remarks is read in three independent parts. The text is taken even when it
    // is empty, while an empty depth or x position keeps the old value.
    void remarks()
    {
        for (const RemarkFields &remark : kRemarks) {
            const QString element = QLatin1String(remark.element);
            const QDomElement textElement = child(root, element);
            if (!textElement.isNull())
                s.*remark.text = textElement.text();
            const QDomElement depth = child(root, element + QLatin1String("_Depth"));
            if (!depth.isNull() && !depth.text().isEmpty())
                s.*remark.depth = fileNumber(depth.text());
            const QDomElement xpos = child(root, element + QLatin1String("_Xpos"));
            if (!xpos.isNull() && !xpos.text().isEmpty())
                s.*remark.xpos = rtl::StrToInt(xpos.text());
        }
    }

    void plotRange()
    {
        const QDomElement range = child(root, "PlotRange");
        if (range.isNull())
            return;
        // Once PlotRange is there, Start and End must both be present and non-empty, or
        // ESettingsFileError is thrown. If End fails, DepthStart has already been changed.
        s.DepthStart = requiredRange(range, "Start");
        s.DepthEnd = requiredRange(range, "End");
        // Any span but the standard 24 m marks the range as the user's.
        if (s.DepthEnd + 24 != s.DepthStart)
            s.RangeIsset = true;

        // With no qcmin, none of the scale ranges are read, so a PlotRange holding only Start and
        // End keeps the current scales.
        if (child(range, "qcmin").isNull())
            return;
        // Each of the first 40 names is optional on its own, but a present element with an empty
        // text throws in rangeNumber.
        for (int i = 0; i < kSingleRanges; ++i) {
            const QDomElement e = child(range, kStoredRanges[i].name);
            if (!e.isNull())
                s.*kStoredRanges[i].field = rangeNumber(e, kStoredRanges[i].name);
        }
        // With SameScaleSu set, the su_qt range copies the su range just read. This overrides any
        // sumin_qt/sumax_qt from the file, since those are entries 30 and 31 of the loop above.
        if (SameScaleSu) {
            s.sumin2_qt = s.sumin2;
            s.sumax2_qt = s.sumax2;
        }
        // The first name of a group decides whether the group is read at all. After that, every
        // member is required: a qcdispmin without udispmax throws, after qcdispmin, qcdispmax and
        // udispmin have already been assigned.
        for (const std::vector<const char *> &group : kRangeGroups) {
            if (child(range, group.front()).isNull())
                continue;
            for (const char *name : group)
                s.*rangeField(QLatin1String(name)) = requiredRange(range, name);
        }
    }

    // Without a "Signals" element the flags are left untouched. A name that matches no row is
    // ignored.
    void signalFlags()
    {
        const QDomElement signalsElement = child(root, "Signals");
        if (signalsElement.isNull())
            return;
        // The list names every stored flag that is on, so the others are off.
        for (const TPlotFlagInfo &info : plotFlagTable())
            s.*info.field = false;
        for (const QString &name : childNames(signalsElement)) {
            for (const TPlotFlagInfo &info : plotFlagTable()) {
                if (name == QLatin1String(info.signalsName))
                    s.*info.field = true;
            }
        }
    }

    // The pages "Page1", "Page2", ... up to the first number missing. A column is kept
    // when the sounding has a signal of its kind; a page left without one shows qc.
    std::vector<QStringList> pages(const TCpt *ACpt)
    {
        // The page elements by name, gathered in one pass: looking each number up among
        // all the root's children takes time that grows with the square of the pages.
        QHash<QString, QDomElement> pageElements;
        // Only the first element of each page name is kept, and its namespace must be the root's,
        // as in child().
        for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            const QString name = e.localName();
            if (name.startsWith(QLatin1String("Page")) && e.namespaceURI() == root.namespaceURI() &&
                !pageElements.contains(name))
                pageElements.insert(name, e);
        }
        std::vector<QStringList> result;
        // Numbering starts at 1 and stops at the first gap: a file with Page1 and Page3 yields one
        // page. An empty vector means the file had no Page1.
        for (int j = 1;; ++j) {
            const QDomElement page = pageElements.value(QStringLiteral("Page%1").arg(j));
            if (page.isNull())
                break;
            QStringList names;
            for (const QString &name : childNames(page)) {
                // A column name with no known kind, or whose kind the sounding lacks, is dropped.
                // ACpt is dereferenced for every column that maps to a kind, so it must be valid
                // whenever such a column exists.
                const std::optional<TSignalIdent> kind = TPage::kindOfXMLName(name);
                if (kind && ACpt->getSignal(*kind) != nullptr)
                    names.append(name);
            }
            if (names.isEmpty())
                names.append(QStringLiteral("qc"));
            result.push_back(names);
        }
        return result;
    }

  private:
    // Only an empty text is refused here; any other text goes to fileNumber unchecked.
    static double rangeNumber(const QDomElement &e, const char *name)
    {
        if (e.text().isEmpty())
            throw ESettingsFileError(std::string("PlotRange element ") + name + " is empty");
        return fileNumber(e.text());
    }

    // Throws for a missing element, then applies rangeNumber's check for an empty one.
    static double requiredRange(const QDomElement &range, const char *name)
    {
        const QDomElement e = child(range, name);
        if (e.isNull())
            throw ESettingsFileError(std::string("PlotRange element ") + name + " is missing");
        return rangeNumber(e, name);
    }

    TSettings &s;
    QDomElement root;
};

// The translated caption for the main window. wcNone, and any value other than water or collapse,
// gives "None".
QString waterCollapseBoxText(TWaterCollapseIcon icon)
{
    switch (icon) {
    case wcWater:
        return i18n::_("Water level");
    case wcCollapse:
        return i18n::_("Collapse level");
    default:
        return i18n::_("None");
    }
}

} // namespace

// The elements are written in a fixed order: plain fields, then remarks, "Signals", "PlotRange"
// and the pages. The reader looks each element up by name, so this order only sets the file's
// layout. Since the document is held in memory until the end, an exception thrown before the write
// leaves the file on disk as it was.
void TSettings::exportXML(const QString &FileName, bool StoreRemarks) const
{
    QByteArray body;
    SettingsWriter w(&body);
    w.startRoot();
    w.boolean("Color", Color);
    w.boolean("GridCM", Grid);
    w.boolean("GridMM", GridMM);
    w.text("PlotLanguage", PlotLanguage);
    // The enum value indexes the text arrays directly, so PlotSize, WaterCollapseIcon and Scale
    // must be within their arrays.
    w.text("PlotSize", QLatin1String(kPlotSizeTexts[PlotSize]));
    w.text("WaterCollapseIcon", QLatin1String(kWaterCollapseTexts[WaterCollapseIcon]));
    w.boolean("DepthCorrected", DepthCorrected);
    w.text("PlotOrientation", PlotOrientation);
    w.boolean("PlotPredrill", PlotPredrill);
    w.text("StartPlotAt", StartPlotAt);
    w.boolean("PlotDoubleDepthAxis", PlotDoubleDepthAxis);
    w.text("Scale", QLatin1String(kScaleTexts[Scale]));
    w.boolean("Waterlevel", Waterlevel);
    w.boolean("Endvalues", EndValues);
    // Written, but importXML replaces any stored offset with 0.7.
    w.number("XOffcm", XOffcm);
    w.number("YOffcm", YOffcm);
    w.boolean("Overlap", Overlap);
    w.text("PredrillText", PredrillText);
    w.boolean("DispColor", DispColor);
    w.boolean("DispUCalcVertical", DispUCalcVertical);
    w.boolean("IncludeDispInPrint", IncludeDispInPrint);
    w.boolean("UseCalcUi", UseCalcUi);
    w.number("OwnUi", OwnUi);
    w.boolean("UseCalcUo", UseCalcUo);
    w.number("OwnUo", OwnUo);
    w.number("TimeLine1", TimeLine1);
    w.number("TimeLine2", TimeLine2);
    w.number("CasingDepth", CasingDepth);

    // The remark text is written only when it is not empty, while the depth and x position are
    // always written. On import a missing text element keeps the current text, so an empty remark
    // does not clear one already held.
    if (StoreRemarks) {
        for (const RemarkFields &remark : kRemarks) {
            const QByteArray element = remark.element;
            if (!(this->*remark.text).isEmpty())
                w.text(remark.element, this->*remark.text);
            w.number((element + "_Depth").constData(), this->*remark.depth);
            w.integer((element + "_Xpos").constData(), this->*remark.xpos);
        }
    }

    // Only flags that are on get an element. On reading, signalFlags turns off every flag left
    // out.
    w.start(QStringLiteral("Signals"));
    for (const TPlotFlagInfo &info : plotFlagTable()) {
        if (this->*info.field)
            w.empty(QLatin1String(info.signalsName));
    }
    w.end();

    // Writes every entry of kStoredRanges, all 52, so the file it produces meets every group check
    // in plotRange.
    w.start(QStringLiteral("PlotRange"));
    w.number("Start", DepthStart);
    w.number("End", DepthEnd);
    for (const NamedRange &range : kStoredRanges)
        w.number(range.name, this->*range.field);
    w.end();

    // With no page list set, no Page elements are written, and a later import then leaves F_Pages
    // empty.
    if (F_Pages) {
        for (std::size_t i = 0; i < F_Pages->size(); ++i) {
            const TPage &page = *(*F_Pages)[i];
            // Pages are numbered from 1 with no gaps, which is the sequence the reader's loop
            // expects.
            w.start(QStringLiteral("Page%1").arg(i + 1));
            for (std::size_t k = 0; k < page.SignalArray().size(); ++k) {
                const QString name = page.getStringElemXML(static_cast<int>(k));
                if (name == QLatin1String("??"))
                    throw ESettingsFileError("Page " + std::to_string(i + 1) +
                                             " holds a signal that has no name in the settings file");
                w.empty(name);
            }
            w.end();
        }
    }
    // Closes the root.
    w.end();
    w.finish();

    // QXmlStreamWriter always names an encoding in its declaration; the file's has none.
    const QByteArray file = withCrLf("<?xml version=\"1.0\"?>\n" + body.trimmed() + "\n");
    // A failed write turns its reason text into the message of the exception.
    QString reason;
    if (!textfile::writeBytes(FileName, file, &reason))
        throw ESettingsFileError(reason.toStdString());
}

// Four early outcomes: a file that does not exist changes nothing; an oversize file is recorded in
// FileRefusedForSize and reported, not thrown; a load failure throws; a wrong root shows a message
// and returns. Only a file that gets past all four changes the settings.
void TSettings::importXML(const QString &FileName, const TCpt *ACpt)
{
    if (!QFile::exists(FileName))
        return;
    if (xmlfile::isOversizeSettingsFile(FileName)) {
        FileRefusedForSize = FileName;
        MainWindow->ShowError(xmlfile::settingsTooLargeText(FileName));
        return;
    }
    QDomDocument document;
    QString reason;
    if (!xmlfile::load(FileName, true, document, &reason))
        throw ESettingsFileError(reason.toStdString());

    // Checks the root's local name only; the root's namespace is not compared.
    const QDomElement root = document.documentElement();
    if (root.isNull() || root.localName() != QLatin1String("Settings")) {
        MainWindow->ShowConfirmation(QStringLiteral("Dit is geen Tarvane Settingsfile!"), mbOK);
        return;
    }

    // The order matters: a failing element leaves what came before it read.
    SettingsReader r(*this, root);
    r.boolean("Color", Color);
    r.boolean("GridCM", Grid);
    r.boolean("GridMM", GridMM);
    r.boolean("Waterlevel", Waterlevel);
    r.number("CasingDepth", CasingDepth);
    r.enumeration("WaterCollapseIcon", kWaterCollapseTexts, WaterCollapseIcon);
    // The caption is updated even when the icon element is missing, in which case it shows the
    // current value.
    MainWindow->SetWaterOrCollapseText(waterCollapseBoxText(WaterCollapseIcon));

    r.boolean("DepthCorrected", DepthCorrected);
    r.remarks();
    r.boolean("Overlap", Overlap);
    r.boolean("Endvalues", EndValues);
    r.enumeration("Scale", kScaleTexts, Scale);
    r.text("PlotLanguage", PlotLanguage);
    // A "letter" text first maps to its own index, then the check just below turns it into A4.
    r.enumeration("PlotSize", kPlotSizeTexts, PlotSize);
    // Letter paper is no longer offered: a file asking for it gets A4.
    if (child(root, "PlotSize").text() == QLatin1String("letter"))
        PlotSize = ps_a4;
    r.text("PlotOrientation", PlotOrientation);
    r.boolean("PlotPredrill", PlotPredrill);
    r.boolean("DispColor", DispColor);
    r.boolean("DispUCalcVertical", DispUCalcVertical);
    r.boolean("IncludeDispInPrint", IncludeDispInPrint);
    r.boolean("UseCalcUi", UseCalcUi);
    r.number("OwnUi", OwnUi);
    r.boolean("UseCalcUo", UseCalcUo);
    r.number("OwnUo", OwnUo);
    r.number("TimeLine1", TimeLine1);
    r.number("TimeLine2", TimeLine2);

    // The stored offsets are not taken over: a file that has them gets 0.7 cm.
    if (!child(root, "XOffcm").isNull())
        XOffcm = 0.7;
    if (!child(root, "YOffcm").isNull())
        YOffcm = 0.7;

    r.text("PredrillText", PredrillText);
    r.boolean("PlotDoubleDepthAxis", PlotDoubleDepthAxis);
    r.text("StartPlotAt", StartPlotAt);
    // Only plotRange can throw among the remaining steps. If it does, the flags and pages keep
    // their old values.
    r.plotRange();
    r.signalFlags();

    // When F_Pages is set, the page list is rebuilt from what the file holds. A file with no Page1
    // therefore leaves the list empty.
    const std::vector<QStringList> pages = r.pages(ACpt);
    if (F_Pages) {
        F_Pages->clear();
        for (const QStringList &names : pages) {
            auto page = std::make_unique<TPage>();
            page->setSignalArrayXML(names);
            F_Pages->push_back(std::move(page));
        }
    }
}
