// GefExport: the tables of the GEF writers and what both variants share.
#include "gefio/GefExport.h"

#include "gefio/GefExportShared.h"
#include "model/MainWindowState.h"
#include "model/MySysUtils.h"
#include "model/SampleRows.h"
#include "model/SoundingUtils.h"
#include "model/dissipation.h"
#include "model/factors.h"
#include "platform/Progress.h"
#include "platform/TextFile.h"
#include "platform/Translation.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

using i18n::_;
using i18n::NC_;
using rtl::IntToStr;

namespace
{

using enum TSignalIdent;

// The GEF unit, quantity name and quantity number of a signal kind, kept as UTF-16 literals so
// that the degree sign of the temperature unit needs no conversion.
struct TQuantity {
    const char16_t *Unit;
    const char16_t *Name;
    int Number;
};

// One case per exported kind. Any other kind gets an empty unit and name and number 0, which
// HasGefQuantity reads as "no GEF quantity". The upper-sensor axes and the sensor differences
// reuse the numbers 31 to 33 of the single axes; only their names differ.
TQuantity QuantityOf(TSignalIdent Ident)
{
    switch (Ident) {
    case PenetrationLength_Signal:
        return {u"m", u"Penetration length", 1};
    case Depth_Signal:
        return {u"m", u"Depth", 11};
    case qc:
        return {u"MPa", u"qc", 2};
    case Qt_a:
        return {u"kN", u"Qt", 128};
    case Qt_Hydr:
        return {u"kN", u"Qt hydraulic", 136};
    case fs:
        return {u"MPa", u"fs", 3};
    case Rf:
        return {u"%", u"Rf", 4};
    case u1:
        return {u"MPa", u"u1", 5};
    case u2:
        return {u"MPa", u"u2", 6};
    case u3:
        return {u"MPa", u"u3", 7};
    case Temperature:
        return {u"\u00B0C", u"Temp", 129};
    case Qst:
        return {u"kN", u"Qst", 127};
    case i_res:
        return {u"degrees", u"i_res", 8};
    case i_x:
        return {u"degrees", u"i_x", 9};
    case i_y:
        return {u"degrees", u"i_y", 10};
    case SampleTime:
        return {u"Sec", u"SampleTime", 12};
    case Ec_GeoPoint:
        return {u"S/m", u"Conductivity", 23};
    case Er_GeoPoint:
        return {u"-", u"Permitivity", 154};
    case L_Ec:
        return {u"S", u"L_Ec", 123};
    case U_Ec:
        return {u"S", u"U_Ec", 124};
    case L_Er:
        return {u"S", u"L_Er", 125};
    case U_Er:
        return {u"S", u"U_Er", 126};
    case MagX:
        return {u"nT", u"Magnetic field X", 31};
    case MagY:
        return {u"nT", u"Magnetic field Y", 32};
    case MagZ:
        return {u"nT", u"Magnetic field Z", 33};
    case MagX2:
        return {u"nT", u"Magnetic field X (upper sensor)", 31};
    case MagY2:
        return {u"nT", u"Magnetic field Y (upper sensor)", 32};
    case MagZ2:
        return {u"nT", u"Magnetic field Z (upper sensor)", 33};
    case MagX2_X1_diff:
        return {u"nT", u"Magnetic field X", 31};
    case MagY2_Y1_diff:
        return {u"nT", u"Magnetic field Y", 32};
    case MagZ2_Z1_diff:
        return {u"nT", u"Magnetic field Z", 33};
    case Gamma_radiation:
        return {u"counts/s", u"Gamma radiation", 230};
    default:
        return {u"", u"", 0};
    }
}

// True only when unit, name and number are all set. With QuantityOf's table this holds for exactly
// the kinds it lists, because each of them has a non-empty unit and name and a non-zero number.
bool HasGefQuantity(const TSignal &ASignal)
{
    return !GetUnit(ASignal).isEmpty() && !GetQuantityName(ASignal).isEmpty() &&
           GetQunatityNumber(ASignal) != 0;
}

// The six single magnetometer axes of both sensors. IsColumnSignal drops them when the sounding
// holds the sensor differences.
bool IsSingleMagnetoAxis(TSignalIdent Ident)
{
    return Ident == MagX || Ident == MagY || Ident == MagZ || Ident == MagX2 || Ident == MagY2 ||
           Ident == MagZ2;
}

// A signal of the data block besides column 1 and the depth column.
bool IsColumnSignal(const TCpt &ACpt, const TSignal &ASignal)
{
    // The differences of the two magnetometer sensors replace the single axes.
    if (IsSingleMagnetoAxis(ASignal.SignalIdent) && ACpt.getSignal(MagX2_X1_diff))
        return false;
    // The resultant inclination is a column whenever the sounding has an x inclination, whatever
    // its own StoreInFile says.
    if (ASignal.SignalIdent == i_res && ACpt.getSignal(i_x))
        return true;
    // Length and depth are left out because MakeDataBlock places them itself: the length as column
    // 1 and the depth as the last column.
    return ASignal.StoreInFile && ASignal.SignalIdent != PenetrationLength_Signal &&
           ASignal.SignalIdent != Depth_Signal;
}

// The column keeps a pointer to the signal, so the signal must outlive the data block built from
// it.
gefexport::TColumn ColumnOf(const TSignal &ASignal)
{
    return {&ASignal, GetUnit(ASignal), GetQuantityName(ASignal), GetQunatityNumber(ASignal)};
}

// The extension of a file name from its last ".", "" when the name part has none.
QString FileExt(const QString &FileName)
{
    // The dot only counts when it comes after the last folder separator of either kind.
    // "C:\a.b\S1" gives "" (dot at 3, separator at 5), and "S1.gef" gives ".gef". Without any
    // separator both searches give -1, so any dot wins.
    const qsizetype dot = FileName.lastIndexOf(QLatin1Char('.'));
    const qsizetype folder =
        std::max(FileName.lastIndexOf(QLatin1Char('\\')), FileName.lastIndexOf(QLatin1Char('/')));
    return dot > folder ? FileName.mid(dot) : QString();
}

bool HasGefExtension(const QString &FileName)
{
    // Compared upper-cased, so ".gef" and ".Gef" count as the GEF extension too.
    return FileExt(FileName).toUpper() == QLatin1String(".GEF");
}

// In the order of TApplicationclass. The reader finds the class in these words again,
// so they are the file's text, the same in every language.
const char *const kClassTexts[] = {
    NC_("file", "Application class 1 plus"), NC_("file", "Application class 1"),
    NC_("file", "Application class 2"),      NC_("file", "Application class 3"),
    NC_("file", "Application class 4"),      NC_("file", "Application class 5"),
    NC_("file", "Application class 6"),      NC_("file", "Application class 7"),
};

// A standard text read back from a file of ours ends in the class text the writer
// appended; without removing it each save would append one more.
QString WithoutTrailingClassText(QString Text)
{
    // The passes repeat until one removes nothing, so a text that already had a class appended on
    // several saves loses all of them. For example, "NEN Application class 2 Application class 2"
    // takes two passes to become "NEN".
    for (bool removed = true; removed;) {
        removed = false;
        for (const char *english : kClassTexts) {
            // Each class is checked in English and in the current language, since the file may
            // have been written in either.
            for (const QString &classText : {QString::fromLatin1(english), i18n::pgettext("file", english)}) {
                // An empty translation would match every text (endsWith of "" is true) and chop
                // nothing, so the loop would never end.
                if (!classText.isEmpty() && Text.endsWith(classText)) {
                    Text.chop(classText.size());
                    // The blank that StandardText puts before the class is removed too, so blanks
                    // do not pile up from save to save.
                    while (Text.endsWith(QLatin1Char(' ')))
                        Text.chop(1);
                    removed = true;
                    break;
                }
            }
            // After a removal the scan starts over from the first class text.
            if (removed)
                break;
        }
    }
    return Text;
}

// Written as these fixed words in every language; it is never passed through the translation.
QString JaNee(bool Value)
{
    return Value ? QStringLiteral("ja") : QStringLiteral("nee");
}

} // namespace

// --- Tables -------------------------------------------------------------------------------

QString GetUnit(const TSignal &ASignal)
{
    // Unit from QuantityOf's table; "" for a kind the table does not list.
    return QString::fromUtf16(QuantityOf(ASignal.SignalIdent).Unit);
}

QString GetQuantityName(const TSignal &ASignal)
{
    return QString::fromUtf16(QuantityOf(ASignal.SignalIdent).Name);
}

int GetQunatityNumber(const TSignal &ASignal)
{
    return QuantityOf(ASignal.SignalIdent).Number;
}

// Codes 1 to 8 each have their own text. Any other index, 0 and -1 included, gives the end-depth
// text; MeasurementVars clamps its value to -1..9 before calling.
QString GetStopCriteriaString(int Index)
{
    switch (Index) {
    case 1:
        return _("Stop criteria: max. penetration force");
    case 2:
        return _("Stop criteria: cone value");
    case 3:
        return _("Stop criteria: max. Local sleeve friction value");
    case 4:
        return _("Stop criteria: max. PPT value");
    case 5:
        return _("Stop criteria: max. inclination value");
    case 6:
        return _("Stop criteria: obstacle");
    case 7:
        return _("Stop criteria: danger of buckling");
    case 8:
        return _("Stop criteria: malfunction");
    default:
        return _("Stop criteria: end depth reached");
    }
}

// The index counts from Application_class_1_plus in kClassTexts' order. A class outside the table
// gives an empty text, so StandardText then appends only a blank.
QString GetCptClassStr(TApplicationclass AClass)
{
    const int index = int(AClass) - int(Application_class_1_plus);
    if (index < 0 || index >= int(std::size(kClassTexts)))
        return {};
    return i18n::pgettext("file", kClassTexts[index]);
}

// Must equal the column count of a standard MakeDataBlock: column 1, each column signal with a GEF
// quantity, and the depth. A sounding with length, qc, fs and depth gives 1 + 2 + 1 = 4.
int GetColCount(const TCpt &ACpt)
{
    int count = 1;
    for (const auto &signal : ACpt.SignalList) {
        if (IsColumnSignal(ACpt, *signal) && HasGefQuantity(*signal))
            ++count;
    }
    if (ACpt.getSignal(Depth_Signal))
        ++count;
    return count;
}

// The sample count of the first signal, plus one for the void row. A sounding without signals
// gives 0, or 1 with VoidRow.
int GetScanCount(const TCpt &ACpt, bool VoidRow)
{
    const int samples = ACpt.SignalList.empty() ? 0 : int(ACpt.SignalList.front()->ValueList.size());
    return samples + (VoidRow ? 1 : 0);
}

// Stands in for an empty text so that a header field is never written blank.
QString TExportGef::EmptyStrReplacement(const QString &CheckStr)
{
    return CheckStr.isEmpty() ? QStringLiteral("Unfortunately unknown") : CheckStr;
}

// The code is picked by the method's distance from MAH2 in the enumeration. A method outside the
// table gives an empty string.
QString TExportGef::GetVerPosMethodeStr(TMethVerPos AMethod)
{
    static const char *const codes[] = {"MAH2", "MAH3", "MRG1", "MRG2", "MDGN", "MDGM",
                                        "METZ", "MTA2", "MWP1", "MWP2", "MWP3"};
    const int index = int(AMethod) - int(MAH2);
    return index >= 0 && index < int(std::size(codes)) ? QString::fromLatin1(codes[index]) : QString();
}

QString TExportGef::GetHorPosMethodeStr(TMethHorPos AMethod)
{
    static const char *const codes[] = {"LDGP", "LDGM", "LRG1", "LRG2", "LRG3", "LRG4", "LMETZ", "LTA2"};
    const int index = int(AMethod) - int(LDGP);
    return index >= 0 && index < int(std::size(codes)) ? QString::fromLatin1(codes[index]) : QString();
}

// --- File names ---------------------------------------------------------------------------

QString BroCptFileName(const QString &FileName, bool DepthCorrected)
{
    // A name without the GEF extension just gets one appended: "S1" becomes "S1.dc.GEF" or
    // "S1.GEF". A name that already has it gets ".dc.GEF" appended when DepthCorrected asks for
    // it, so "S1.gef" becomes "S1.gef.dc.GEF".
    if (!HasGefExtension(FileName))
        return FileName + (DepthCorrected ? QStringLiteral(".dc.GEF") : QStringLiteral(".GEF"));
    // Exact letter case: a name with ".DC.GEF" gets ".dc.GEF" once more.
    if (FileName.contains(QLatin1String(".dc.GEF")) || !DepthCorrected)
        return FileName;
    return FileName + QStringLiteral(".dc.GEF");
}

// Unlike the BRO name, a name without the extension gets a plain ".GEF" even when DepthCorrected
// is set.
QString StandardCptFileName(const QString &FileName, bool DepthCorrected)
{
    if (!HasGefExtension(FileName))
        return FileName + QStringLiteral(".GEF");
    return BroCptFileName(FileName, DepthCorrected);
}

// The extension test ignores letter case, so "T1.gef" is kept as it is.
QString DispFileName(const QString &FileName)
{
    return HasGefExtension(FileName) ? FileName : FileName + QStringLiteral(".GEF");
}

// --- What the writers share ---------------------------------------------------------------

EFileNotWritten::EFileNotWritten(const QString &FileName, const QString &Reason)
    : EInOutError(QStringLiteral("Cannot write %1: %2").arg(FileName, Reason).toStdString()),
      F_FileName(FileName), F_Reason(Reason)
{
}

// Three lines: the translated heading, the file name, and the reason.
QString FileNotSavedText(const QString &FileName, const QString &Reason)
{
    return _("File could not be saved") + QLatin1Char('\n') + FileName + QLatin1Char('\n') + Reason;
}

// EFileNotWritten is shown with its file and reason. ENoSamplesToSave adds its own text to the
// heading. Any other exception shows the heading alone, and its text is not passed on.
QString SaveFailureMessage(const std::exception &Failure)
{
    if (const auto *notWritten = dynamic_cast<const EFileNotWritten *>(&Failure))
        return FileNotSavedText(notWritten->FileName(), notWritten->Reason());
    QString message = _("File could not be saved");
    if (dynamic_cast<const ENoSamplesToSave *>(&Failure))
        message += QLatin1Char('\n') + QString::fromUtf8(Failure.what());
    return message;
}

QString NoSamplesToSaveText()
{
    return _("The sounding has no samples, so there is nothing to save.");
}

QString NoTestSamplesToSaveText()
{
    return _("The dissipation test has no samples, so there is nothing to save.");
}

namespace gefexport
{

namespace
{
// The single place that raises the no-samples error, for both FirstSignal and MakeDataBlock.
[[noreturn]] void NoSamplesToSave()
{
    throw ENoSamplesToSave(NoSamplesToSaveText().toStdString());
}

// The rows with a row of voids added for each of Voids that lies between the first
// and the last row: where no row stands at its length, or after as many rows at its
// length as stood before it in the file read (the rod stood).
std::vector<TSampleRow> WithRowsOfVoids(std::vector<TSampleRow> Rows,
                                        std::vector<TCpt::TRowWithoutReading> Voids, std::size_t Columns)
{
    // With fewer than two rows no void can lie between rows, so the rows come back unchanged.
    if (Voids.empty() || Rows.size() < 2)
        return Rows;
    // Sorted by length and then by ReadingsBefore, so that one pass over the length-ordered rows
    // can merge them in.
    std::sort(Voids.begin(), Voids.end(), [](const auto &a, const auto &b) {
        return a.Length < b.Length || (a.Length == b.Length && a.ReadingsBefore < b.ReadingsBefore);
    });
    std::vector<TSampleRow> merged;
    merged.reserve(Rows.size() + Voids.size());
    auto row = Voids.cbegin();
    // The rows written in a run at the length of the last one.
    std::uint32_t run = 0;
    // The length of the row last written to the output.
    double last = 0;
    for (TSampleRow &reading : Rows) {
        // Here before is the number of rows already written at this reading's length. A void at
        // the same length goes ahead of this reading only when that many readings preceded it in
        // the file read.
        const std::uint32_t before = !merged.empty() && SameLength(reading.Length, last) ? run : 0;
        // Worked case: rows 1.00, 1.02, 1.02, 1.04 and voids {1.01, 0} and {1.02, 1}. The output
        // is 1.00, void 1.01, 1.02, void 1.02, 1.02, 1.04. Voids beyond the last row are never
        // reached and so are not written.
        for (; row != Voids.cend() &&
               (row->Length < reading.Length - SameLengthTolerance ||
                (SameLength(row->Length, reading.Length) && row->ReadingsBefore <= before));
             ++row) {
            // A void ahead of the first row is used up here but never written.
            if (merged.empty())
                continue;
            // Either the void lies between the previous length and this one, or it stands among
            // the readings at the previous length. Every cell of its row is -1, which
            // MakeDataBlock writes as a void.
            const bool between = row->Length > last + SameLengthTolerance && row->ReadingsBefore == 0;
            const bool amongItsLength =
                SameLength(row->Length, last) && row->ReadingsBefore > 0 && row->ReadingsBefore <= run;
            if (between || amongItsLength)
                merged.push_back({row->Length, std::vector<int>(Columns, -1)});
        }
        // The run restarts at 1 for each new length.
        run = !merged.empty() && SameLength(reading.Length, last) ? run + 1 : 1;
        last = reading.Length;
        merged.push_back(std::move(reading));
    }
    return merged;
}
} // namespace

// Throws the no-samples error when the sounding has no signal at all; otherwise gives the first
// signal, whose samples supply column 1.
const TSignal &FirstSignal(const TCpt &ACpt)
{
    if (ACpt.SignalList.empty())
        NoSamplesToSave();
    return *ACpt.SignalList.front();
}

// False when the first signal has no samples; true when its first sample lies below length 0.
bool DataStartBelowZero(const TCpt &ACpt)
{
    const TSignal &first = FirstSignal(ACpt);
    return !first.ValueList.empty() && first.ValueList.front().Length > 0;
}

TDataBlock MakeDataBlock(const TCpt &ACpt, TVariant Variant)
{
    TDataBlock block;
    const TSignal &first = FirstSignal(ACpt);
    // Column 1 has no signal: its values come from the row lengths. Its caption is capitalised
    // only for the standard variant of a sounding with a penetration length signal.
    if (Variant == TVariant::Standard && ACpt.getSignal(PenetrationLength_Signal))
        block.Columns.push_back({nullptr, QStringLiteral("m"), _("Penetration length"), 1});
    else
        block.Columns.push_back({nullptr, QStringLiteral("m"), _("penetration length"), 1});
    for (const auto &signal : ACpt.SignalList) {
        if (!IsColumnSignal(ACpt, *signal))
            continue;
        // The standard file keeps to columns a reader can tell apart.
        if (Variant == TVariant::Standard && !HasGefQuantity(*signal))
            continue;
        block.Columns.push_back(ColumnOf(*signal));
    }
    if (const TSignal *depth = ACpt.getSignal(Depth_Signal))
        block.Columns.push_back(ColumnOf(*depth));

    // A signal on lengths the first one lacks (a pasted signal 1 cm off its grid, a
    // cone resistance where the length column is void) keeps its samples on rows of
    // their own.
    std::vector<const TSignal *> rowSignals{&first};
    // rowSignals runs in step with the columns, so row.Samples[c] is the sample index of column c.
    // Column 1 takes its samples from the first signal.
    for (std::size_t c = 1; c < block.Columns.size(); ++c)
        rowSignals.push_back(block.Columns[c].Signal);
    // The rows of voids the file read held between its readings are written back: the
    // interval is taken from the steps between the rows.
    const std::vector<TSampleRow> rows =
        WithRowsOfVoids(SampleRowsByLength(rowSignals), ACpt.RowsWithoutReading, rowSignals.size());
    // Thrown when neither the signals nor the voids give a row.
    if (rows.empty())
        NoSamplesToSave();
    // The rows take about as long as the columns' cells together.
    const std::int64_t steps = 2 * std::int64_t(block.Columns.size());
    progress::Report(std::int64_t(block.Columns.size()), steps);
    block.RowLengths.reserve(rows.size());
    for (const TSampleRow &row : rows)
        block.RowLengths.push_back(row.Length);
    for (std::size_t c = 1; c < block.Columns.size(); ++c) {
        progress::Report(std::int64_t(block.Columns.size() + c), steps);
        std::vector<std::optional<double>> cells;
        cells.reserve(rows.size());
        for (const TSampleRow &row : rows) {
            // A negative index marks a row where this signal has no sample (or a row of voids), so
            // the cell stays empty.
            const int sample = row.Samples[c];
            cells.push_back(sample >= 0
                                ? std::optional<double>(rowSignals[c]->ValueList[std::size_t(sample)].Value)
                                : std::nullopt);
        }
        // Cells and HasGap start at column 2, so entry c-1 belongs to column c.
        block.HasGap.push_back(std::find(cells.begin(), cells.end(), std::nullopt) != cells.end());
        block.Cells.push_back(std::move(cells));
    }
    return block;
}

// When LandCode is no whole number, 31 is used. With Repair, the preferences also get "31" and
// placeholder company name and number in place of the empty ones.
int CompanyLandCode(bool Repair)
{
    TConstValues &constants = *MainWindow->ConstValues;
    int landCode = 0;
    if (!rtl::TryStrToInt(constants.LandCode(), landCode)) {
        landCode = 31;
        if (Repair)
            constants.setLandCode(QStringLiteral("31"));
    }
    if (Repair) {
        if (constants.CompanyName().isEmpty())
            constants.setCompanyName(QStringLiteral("Company name"));
        if (constants.CompanyNumber().isEmpty())
            constants.setCompanyNumber(QStringLiteral("Company number"));
    }
    return landCode;
}

// The repair runs first, so placeholders it writes still count as unset here. The sounding's own
// company is used only when the preferences have neither name nor number and the sounding has a
// name; its area code is used unless it is 0, in which case the land code stands in.
TCompanyId CompanyId(const TCpt &ACpt, bool Repair)
{
    const int landCode = CompanyLandCode(Repair);
    const TConstValues &constants = *MainWindow->ConstValues;
    const auto placeholder = [](const QString &text, const char *placeholderText) {
        return text.isEmpty() || text == QLatin1String(placeholderText);
    };
    const bool preferencesUnset = placeholder(constants.CompanyName(), "Company name") &&
                                  placeholder(constants.CompanyNumber(), "Company number");
    if (preferencesUnset && !ACpt.CompanyName.isEmpty())
        return {ACpt.CompanyName, ACpt.CompanyAdres,
                ACpt.CompanyAreaCode != 0 ? ACpt.CompanyAreaCode : landCode};
    return {constants.CompanyName(), constants.CompanyNumber(), landCode};
}

// The operator when there is one, else the sounding's company name.
QString FileOwner(const TCpt &ACpt)
{
    return ACpt.Operator.isEmpty() ? ACpt.CompanyName : ACpt.Operator;
}

// A factor that rounds to 0 is stored as 4 in the sounding's factors, so a code of 0 never comes
// back from here. A rounded value outside 0..4 gives -1, and MeasurementVars then leaves variable
// 12 out.
int MeasureVar12Code(TCpt &ACpt)
{
    TFactors &factors = *ACpt.factors;
    if (rtl::Round(factors.MeasureVar12) == 0)
        factors.MeasureVar12 = 4;
    const std::int64_t code = rtl::Round(factors.MeasureVar12);
    return code >= 0 && code <= 4 ? int(code) : -1;
}

QString MeasureVar12Text(int Code)
{
    switch (Code) {
    case 0:
    case 4:
        return _("electrical continue");
    case 1:
        return _("mechanical discontinue");
    case 2:
        return _("mechanical continue");
    case 3:
        return _("electrical discontinue");
    default:
        return {};
    }
}

// A level outside the listed enumerators gets NAP's code, 31000.
int ZidCode(TZidLevel Level)
{
    switch (Level) {
    case NAP:
        return 31000;
    case LLWS:
        return 1;
    case OstL:
        return 32000;
    case TAW:
        return 32001;
    case NNULL:
        return 49000;
    case Own:
        return 0;
    }
    return 31000;
}

// A level outside the listed enumerators gets RD's code, 31000.
int XYIDCode(TCoordinateLevel Level)
{
    switch (Level) {
    case OwnC:
        return 0;
    case GCS:
        return 1;
    case SPCS:
        return 1000;
    case RD:
        return 31000;
    case UTM3N:
        return 31001;
    case UTM9N:
        return 31002;
    case BB:
        return 32000;
    case GK:
        return 49000;
    }
    return 31000;
}

// Without a child list the result is empty.
std::vector<TChild> Children(const TCpt &ACpt, const TDissipationList *PPDList)
{
    std::vector<TChild> children;
    if (!ACpt.ChildFileNames)
        return children;
    double depth = 0;
    for (qsizetype i = 0; i < ACpt.ChildFileNames->size(); ++i) {
        // Only the file name goes into the reference, with ".GEF" appended when it lacks the
        // extension in any letter case. The depth is taken from the test at the same index, and a
        // null test gives depth 0.
        QString reference = textfile::fileNamePart(ACpt.ChildFileNames->at(i));
        if (!HasGefExtension(reference))
            reference += QStringLiteral(".GEF");
        // A child without a test in the list keeps the depth of the one before.
        if (PPDList && std::size_t(i) < PPDList->size()) {
            const TDissipation *test = (*PPDList)[std::size_t(i)].get();
            depth = test ? test->Depth : 0;
        }
        children.push_back({reference, depth});
    }
    return children;
}

// The capacity is divided by 10 and rounded, so 200 gives "20 Ton". A rig of another type gets its
// own name and a "; " after the type text.
QString RigText(const TCpt &ACpt)
{
    QString rigType = GetUnit_TypeStr(ACpt.Unit_type);
    if (ACpt.Unit_type == ut_OtherTypeOfRig)
        rigType += QLatin1Char(' ') + ACpt.OtherTypeOfRig + QStringLiteral("; ");
    // The reader finds the anchoring in these words again: the file's text. An unknown
    // reaction force is left out, so it does not come back as ballast.
    QString anchoring;
    if (ACpt.Reaction_force == rf_Anchoring)
        anchoring = i18n::pgettext("file", "Anchoring used");
    else if (ACpt.Reaction_force != rf_unknown)
        anchoring = i18n::pgettext("file", "No anchoring");
    return ACpt.CPT_Unit_name + QStringLiteral("; ") + rigType + QLatin1Char(' ') +
           IntToStr(rtl::Round(ACpt.CapacityOfTheRig / 10.0)) + QStringLiteral(" Ton; ") + anchoring;
}

// With standardbool the sounding's own standard is used, otherwise the preferences' standard. Any
// class text read back is stripped before the current class is appended; an empty standard becomes
// the replacement text.
QString StandardText(const TCpt &ACpt)
{
    const TConstValues &constants = *MainWindow->ConstValues;
    const QString standard = constants.standardbool() ? ACpt.TestStandardName : constants.standard();
    return TExportGef::EmptyStrReplacement(WithoutTrailingClassText(standard)) + QLatin1Char(' ') +
           GetCptClassStr(ACpt.Application_class);
}

// The texts are kept in writing order. Number 1015 is written only when UPressent holds for the
// sounding. Number 100 carries the fixed program name and version.
std::vector<TMeasurementText> MeasurementTexts(const TCpt &ACpt, TGefFileType Variant)
{
    const auto replaced = [](const QString &text) { return TExportGef::EmptyStrReplacement(text); };
    std::vector<TMeasurementText> texts = {
        {1, replaced(ACpt.ClientName), _("Client"), {}},
        {2, replaced(ACpt.ProjectName), _("Name of the project"), {}},
        {3, replaced(ACpt.Location), _("Location"), {}},
        {4, replaced(ACpt.ConeNumber), _("Cone Type"), {}},
        {1014, replaced(ACpt.CalibrationDate), _("date of last calibration of sensors"), {}},
    };
    if (UPressent(ACpt))
        texts.push_back({1015,
                         replaced(ACpt.MT1015),
                         _("saturation fluid used in pore pressure system (if piezocone) "),
                         {}});
    texts.push_back({5, RigText(ACpt), _("Penetration equipment"), {}});
    texts.push_back({6, StandardText(ACpt), _("norm and class"), {}});
    texts.push_back({9, _("Ground level"), _("Fixed horizontal reference level"), {}});
    if (!ACpt.MT11_unusual_circumstances.isEmpty())
        texts.push_back({11, ACpt.MT11_unusual_circumstances, _("unusual circumstances"), {}});
    texts.push_back({20, JaNee(ACpt.MT20), _("correction method for zero drift / filtering"), {}});
    texts.push_back({21, JaNee(ACpt.MT21), _("processing method for interruptions"), {}});
    if (!ACpt.Remark.isEmpty())
        texts.push_back({22, ACpt.Remark, _("Remarks (1)"), {}});
    if (!ACpt.Remark2.isEmpty())
        texts.push_back({23, ACpt.Remark2, _("Remarks (2)"), {}});
    texts.push_back(
        {42, TExportGef::GetVerPosMethodeStr(ACpt.MT42), _("method for the determination of the zid"), {}});
    texts.push_back(
        {43, TExportGef::GetHorPosMethodeStr(ACpt.MT43), _("method for the determination of the xyid"), {}});
    texts.push_back({100, QStringLiteral("Tarvane"), QStringLiteral("V2.70"), {}});
    // Numbers 101 to 114 are written only in the BRO file.
    if (Variant != GEF_Bro)
        return texts;

    // Year, month and day go into the three text fields of their own.
    const auto date = [](int number, rtl::TDateTime value) {
        int year = 0, month = 0, day = 0;
        rtl::DecodeDate(value, year, month, day);
        return TMeasurementText{number, IntToStr(year), IntToStr(month), IntToStr(day)};
    };
    texts.push_back({101, replaced(ACpt.MT101_naam), ACpt.MT101_kvk, {}});
    texts.push_back({102, replaced(ACpt.Delivery_framework), _("delivery framework"), {}});
    texts.push_back({103, replaced(ACpt.Acquisition_framework), _("acquisition framework"), {}});
    texts.push_back({104, replaced(ACpt.MT104_naam), ACpt.MT104_kvk, {}});
    texts.push_back(date(105, ACpt.MT105));
    texts.push_back({106, replaced(ACpt.MT106_naam), ACpt.MT106_kvk, {}});
    texts.push_back(date(107, ACpt.MT107));
    if (!ACpt.Surface_qualification.isEmpty())
        texts.push_back({108, ACpt.Surface_qualification, _("hoedanigheid oppervlakte"), {}});
    texts.push_back({109, JaNee(ACpt.MT109), _("dissipation test"), {}});
    texts.push_back({110, JaNee(ACpt.MT110), _("conducted expert correction"), {}});
    texts.push_back({111, JaNee(ACpt.MT111), _("conducted extra investigation"), {}});
    texts.push_back(date(112, ACpt.MT112));
    texts.push_back(date(113, ACpt.MT113));
    texts.push_back(date(114, ACpt.MT114));
    return texts;
}

// The variables in writing order. Number 16 precedes 15, and 13 and 16 are written even when they
// are 0.
std::vector<TMeasurementVar> MeasurementVars(TCpt &ACpt, TVariant Variant)
{
    const bool standard = Variant == TVariant::Standard;
    const TFactors &f = *ACpt.factors;
    std::vector<TMeasurementVar> vars;
    // Variables written only when they are not 0.
    const auto ifSet = [&vars](int number, double value, int digits, const char *unit,
                               const QString &quantity) {
        if (value != 0)
            vars.push_back({number, value, digits, QString::fromLatin1(unit), quantity});
    };

    // A factor of 0 means no area was set: the cone's channel area in cm2 with 2 digits is written
    // instead.
    if (f.MeasureVar1 != 0)
        vars.push_back({1, f.MeasureVar1, 0, QStringLiteral("mm2"), _("Nom. surface area of cone tip")});
    else
        vars.push_back({1, ACpt.ConeInformation->Channel1Cal().Area, 2, QStringLiteral("cm2"),
                        _("Nom. surface area of cone tip")});
    if (f.MeasureVar2 != 0)
        vars.push_back(
            {2, f.MeasureVar2, 0, QStringLiteral("mm2"), _("Nom. surface area of friction casing")});
    else
        vars.push_back({2, ACpt.ConeInformation->Channel2Cal().Area, 2, QStringLiteral("cm2"),
                        _("Nom. surface area of friction casing")});
    ifSet(3, f.MeasureVar3, 3, "-", _("Net surface area quotient of cone tip"));
    ifSet(4, f.MeasureVar4, 2, "-", _("Net surface area quotient of friction casing"));
    // Kept in centimetres, written in millimetres; 0 too, for a file without it opens
    // with the preferences' distance and drops that many sleeve readings at the bottom.
    vars.push_back(
        {5, f.MeasureVar5 * 10, 2, QStringLiteral("mm"), _("Cone distance to centre of friction casing")});
    ifSet(6, f.MeasureVar6, 2, "-", _("Friction present"));
    ifSet(7, f.MeasureVar7, 2, "-", _("u1 present"));
    ifSet(8, f.MeasureVar8, 2, "-", _("u2 present"));
    ifSet(9, f.MeasureVar9, 2, "-", _("u3 present"));
    ifSet(10, f.MeasureVar10, 2, "-", _("Inclination measurement present"));
    ifSet(11, f.MeasureVar11, 2, "-", _("Use of back-flow compensator"));
    // Taken before the entry below reads MeasureVar12, since this call may have just set it to 4.
    const int code = MeasureVar12Code(ACpt);
    if (code >= 0)
        vars.push_back({12, f.MeasureVar12, 0, QStringLiteral("-"), MeasureVar12Text(code)});
    vars.push_back({13, ACpt.PreDrill, 2, QStringLiteral("m"), _("Pre-excavated depth")});
    // Without UseWaterlevel the sounding has no water level: reading 14 back would give it one.
    if (ACpt.UseWaterlevel)
        vars.push_back({14, ACpt.Waterlevel, 2, QStringLiteral("m"), _("WaterLevel")});
    vars.push_back({16, ACpt.PenetrationLength, 2, QStringLiteral("m"), _("Penetration Length")});
    ifSet(15, f.MeasureVar15, 2, "-", _("Water depth (for offshore activities)"));
    // Rounded and clamped, so any value outside 1..8 gives the end-depth text.
    vars.push_back({17, f.MeasureVar17, 0, QStringLiteral("-"),
                    GetStopCriteriaString(int(std::clamp<std::int64_t>(rtl::Round(f.MeasureVar17), -1, 9)))});
    ifSet(18, f.MeasureVar18, 2, "-", _("MeasureVar18"));
    ifSet(19, f.MeasureVar19, 2, "-", _("MeasureVar19"));

    struct ZeroReading {
        int Number;
        double TFactors::*Var;
        const char *Unit;
        const char *Quantity;
    };
    // The quantities are only marked here with N_; they are translated where they are written.
    static const ZeroReading zeroReadings[] = {
        {20, &TFactors::MeasureVar20, "MPa", i18n::N_("Zero measurement cone before penetration test")},
        {21, &TFactors::MeasureVar21, "MPa", i18n::N_("Zero measurement cone after penetration test")},
        {22, &TFactors::MeasureVar22, "MPa", i18n::N_("Zero measurement friction before penetration test")},
        {23, &TFactors::MeasureVar23, "MPa", i18n::N_("Zero measurement friction after penetration test")},
        {24, &TFactors::MeasureVar24, "MPa", i18n::N_("Zero measurement PPT u1 before penetration test")},
        {25, &TFactors::MeasureVar25, "MPa", i18n::N_("Zero measurement PPT u1 after penetration test")},
        {26, &TFactors::MeasureVar26, "MPa", i18n::N_("Zero measurement PPT u2 before penetration test")},
        {27, &TFactors::MeasureVar27, "MPa", i18n::N_("Zero measurement PPT u2 after penetration test")},
        {28, &TFactors::MeasureVar28, "MPa", i18n::N_("Zero measurement PPT u3 before penetration test")},
        {29, &TFactors::MeasureVar29, "MPa", i18n::N_("Zero measurement PPT u3 after penetration test")},
        {30, &TFactors::MeasureVar30, "degrees",
         i18n::N_("Zero measurement inclination before penetration test")},
        {31, &TFactors::MeasureVar31, "degrees",
         i18n::N_("Zero measurement inclination after penetration test")},
        {32, &TFactors::MeasureVar32, "degrees",
         i18n::N_("Zero measurement inclination NS before penetration test")},
        {33, &TFactors::MeasureVar33, "degrees",
         i18n::N_("Zero measurement inclination NS after penetration test")},
        {34, &TFactors::MeasureVar34, "degrees",
         i18n::N_("Zero measurement inclination EW before penetration test")},
        {35, &TFactors::MeasureVar35, "degrees",
         i18n::N_("Zero measurement inclination EW after penetration test")},
    };
    for (const ZeroReading &z : zeroReadings) {
        const double value = f.*z.Var;
        // The BRO file gives 31 to 35 in English whatever the language.
        const QString quantity = z.Number <= 30 || standard ? _(z.Quantity) : QString::fromLatin1(z.Quantity);
        // In the standard variant the zero readings 20 to 30 are written even when 0. Otherwise,
        // and for 31 to 35, only non-zero readings are written.
        if (value != 0 || (standard && z.Number <= 30))
            vars.push_back({z.Number, value, 2, QString::fromLatin1(z.Unit), quantity});
    }
    const double TFactors::*const freeVars[] = {&TFactors::MeasureVar36, &TFactors::MeasureVar37,
                                                &TFactors::MeasureVar38, &TFactors::MeasureVar39,
                                                &TFactors::MeasureVar40};
    // Free variables 36 to 40 are named "MeasureVar" with their number, untranslated, and only
    // non-zero values are written.
    for (int i = 0; i < 5; ++i)
        ifSet(36 + i, f.*freeVars[i], 2, "-", QStringLiteral("MeasureVar") + IntToStr(36 + i));
    ifSet(41, f.MeasureVar41, 2, "km", _("Mileage"));
    return vars;
}

} // namespace gefexport
