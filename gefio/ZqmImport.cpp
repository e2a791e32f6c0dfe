#include "gefio/ZqmImport.h"

#include "gefio/ScratchSounding.h"

#include "model/ImportSignals.h"
#include "model/MainWindowState.h"
#include "model/MySysUtils.h"
#include "model/factors.h"
#include "platform/TextFile.h"
#include "platform/Translation.h"

#include <QFileInfo>
#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

using rtl::Copy;
using rtl::Pos;

namespace
{

constexpr int kToEnd = std::numeric_limits<int>::max();
// Values of the header follow a label of 19 columns; the calibrations of the standard
// layout follow a shorter one.
constexpr int kValueColumn = 20;
constexpr int kCalibrationColumn = 17;
constexpr int kOperatorColumn = 17;
constexpr std::uint32_t clRed = 0x0000FF;

// Line n (from 1) of the file; lines missing at the end read as empty.
QString LineAt(const QStringList &Lines, int n)
{
    return n >= 1 && n <= Lines.size() ? Lines[n - 1] : QString();
}

QString ValueAt(const QStringList &Lines, int n, int Column = kValueColumn)
{
    return Copy(LineAt(Lines, n), Column, kToEnd);
}

// A header number: leading blanks, sign, digits with ".", exponent; anything after it,
// blanks too, makes it invalid. An invalid number reads as 0.
double HeaderNumber(const QString &Text, bool *Valid = nullptr)
{
    double value = 0;
    bool ok = !Text.isEmpty() && Text.back().unicode() > ' ' && rtl::TryStrToFloat(Text, value);
    if (Valid)
        *Valid = ok;
    return ok ? value : 0;
}

// Hands each line of a file of the sounding to Take as it is read, once the file is
// known to be within the limits of the line readers (textfile::forEachLineCountedFirst):
// a file past one keeps nothing of it, and no file is held whole. Lines, when given,
// learns how many lines there are before the first is taken. EInOutError with the
// reason when it cannot be read.
void ForEachFileLine(const QString &FileName, const textfile::TTakeLine &Take,
                     const textfile::TLinesCounted &Lines = {})
{
    QString reason;
    if (!textfile::forEachLineCountedFirst(FileName, textfile::TBlankLines::AtTheEndDropped, Take, &reason,
                                           Lines))
        throw EInOutError(FieldFileReason(FileName, reason).toStdString());
}

// A header value quoted in a reason is cut to this many characters.
constexpr qsizetype kQuotedLength = 40;

QString Quoted(const QString &Value)
{
    return Value.size() <= kQuotedLength ? Value : Value.left(kQuotedLength) + QChar(0x2026);
}

// A header value the whole file fails on, named with its file and line.
[[noreturn]] void RefuseHeaderValue(const QString &FileName, int Line, const QString &Reason)
{
    throw rtl::EConvertError(i18n::_("%1, line %2: %3")
                                 .arg(QFileInfo(FileName).fileName(), QString::number(Line), Reason)
                                 .toStdString());
}

// GeoPoint cones write their 0-degree slope starting with "0".
bool IsGeoPointLine(QByteArrayView Line)
{
    return Line.contains("Slope 0 Degrees   :0");
}

TZeroFileLines ReadZeroFile(const QString &FileName)
{
    TZeroFileLines zero;
    bool operatorFound = false;
    ForEachFileLine(FileName, [&](QByteArrayView bytes) {
        const QString line = textfile::fromCp1252(bytes);
        if (zero.Lines.size() < TZeroFileLines::Numbered)
            zero.Lines << line;
        zero.GeoPoint = zero.GeoPoint || IsGeoPointLine(bytes);
        if (!operatorFound && Pos(QStringLiteral("Operator"), line) > 0) {
            operatorFound = true;
            zero.Operator = GetParameterFromLines(QStringLiteral("Operator"), {line}, kOperatorColumn);
        }
        return true;
    });
    return zero;
}

// Hands each line of the one file to Take; false when there is none. One that is
// there but is not read (no regular file, past a limit of the line readers) throws
// with the reason, as a zero file does. Every line is a scan: the lines are counted
// first (Lines), so that a file past a limit is refused before a scan is kept, and
// the samples of one within them are room made for at once.
bool ReadOneFile(const QString &FileName, const std::function<void(const QString &Line)> &Take,
                 const textfile::TLinesCounted &Lines = {})
{
    if (!QFileInfo::exists(FileName))
        return false;
    ForEachFileLine(
        FileName,
        [&](QByteArrayView line) {
            Take(textfile::fromCp1252(line));
            return true;
        },
        Lines);
    return true;
}

// The readings of one field of the one file for one signal, a reading per line,
// gathered as a sample list keeps them: no numbers while every reading so far is 0, so
// that a field that is 0 on every line costs nothing.
struct TLazyReadings {
    std::vector<double> Numbers;

    // The reading of line `row` (from 0), every line before it given; the file was
    // counted to hold `room` lines.
    void Take(std::size_t row, double reading, std::size_t room)
    {
        if (Numbers.empty()) {
            if (samplelist::SameBits(reading, 0.0))
                return;
            Numbers.reserve(std::max(room, row + 1));
            Numbers.assign(row, 0.0);
        }
        Numbers.push_back(reading);
    }
    void Release() { std::vector<double>().swap(Numbers); }
};

// What a signal reads of each line: the field of its channel, and the one before it.
struct TOneFileReadings {
    TLazyReadings Sources1;
    TLazyReadings Sources2;
};

// Gives each signal of the sounding a sample per row, at the row's position (the rows
// shared by them all), with its readings as Srcvalue1 and Srcvalue2 (Time, RealValue and
// Value 0). A signal's readings go as soon as it has them. Columns equal to one a
// signal before it holds are shared: the values, 0 until the sounding is computed, are
// one column for them all.
void HandOver(TCpt &Sounding, const std::shared_ptr<TSampleList::TPositions> &Rows,
              std::vector<TOneFileReadings> &Readings)
{
    const std::size_t count = Rows->size();
    // Srcvalue1 of a signal whose every reading is 0.
    std::vector<double> zeros;
    TEqualColumns met;
    for (std::size_t k = 0; k < Readings.size(); ++k) {
        TSampleList &samples = Sounding.SignalList[k]->ValueList;
        const std::size_t before = samples.size();
        TOneFileReadings &read = Readings[k];
        if (read.Sources1.Numbers.empty() && zeros.empty())
            zeros.assign(count, 0.0);
        samples.AppendReadings(Rows, {}, read.Sources1.Numbers.empty() ? zeros : read.Sources1.Numbers,
                               count);
        read.Sources1.Release();
        if (!read.Sources2.Numbers.empty()) {
            samplelist::TColumnWriter sources2 = samples.Sources2();
            std::copy(read.Sources2.Numbers.begin(), read.Sources2.Numbers.end(), sources2.data() + before);
        }
        read.Sources2.Release();
        samples.ShareEqualColumns(met);
    }
}

void SetConeType(TCpt &Sounding, const QString &Letter)
{
    const QString kind = Letter.toUpper();
    TConeInfoObject &cone = *Sounding.ConeInformation;
    if (kind == QLatin1String("C"))
        cone.SetConeType(ctCompression);
    else if (kind == QLatin1String("S"))
        cone.SetConeType(ctSubtraction);
    else if (kind == QLatin1String("M"))
        cone.SetConeType(ctMechanical);
    else if (kind == QLatin1String("T"))
        cone.SetConeType(ctDiscTriple);
    else if (kind == QLatin1String("D"))
        cone.SetConeType(ctDiscDouble);
}

void SetPreDrill(TCpt &Sounding, const QString &Text)
{
    bool valid = false;
    Sounding.PreDrill = HeaderNumber(Text, &valid);
    Sounding.UsePreDrill = valid;
}

void SetCalibration(TChannelCal &Channel, double Value)
{
    Channel.SingleCalValue = Value;
    Channel.ChannelType = chSingleCalvalue;
}

// The six slopes of the inclinometer from line First on.
void SetSlopes(TCpt &Sounding, const QStringList &Lines, int First)
{
    TChannel4Cal &channel = Sounding.ConeInformation->Channel4Cal();
    double TChannel4Cal::*const slopes[] = {
        &TChannel4Cal::Slope0_or_Xmin20,  &TChannel4Cal::Slope5_or_X0,  &TChannel4Cal::Slope10_or_X20,
        &TChannel4Cal::Slope15_or_Ymin20, &TChannel4Cal::Slope20_or_Y0, &TChannel4Cal::Slope25_or_Y20,
    };
    for (int i = 0; i < 6; ++i) {
        channel.*slopes[i] = HeaderNumber(ValueAt(Lines, First + i));
        if (i == 0)
            channel.Channel4Type = ch4Inclination;
    }
}

// The BRO delivery fields a zero-one sounding starts with.
void SetDeliveryFields(TCpt &Sounding)
{
    const TConstValues &constants = *MainWindow->ConstValues;
    Sounding.MT101_naam.clear();
    Sounding.MT101_kvk = QStringLiteral("0");
    Sounding.MT104_naam = constants.CompanyName();
    Sounding.MT106_naam = constants.CompanyName();
    Sounding.MT104_kvk = constants.CompanyNumber();
    Sounding.MT106_kvk = constants.CompanyNumber();
    Sounding.MT105 = Sounding.StartDate;
    Sounding.MT107 = Sounding.StartDate;
    Sounding.MT112 = Sounding.StartDate;
    Sounding.MT113 = Sounding.StartDate;
    Sounding.MT114 = Sounding.StartDate;
}

bool ContainsAny(const QString &Text, std::initializer_list<const char *> Parts)
{
    for (const char *part : Parts)
        if (Text.contains(QLatin1String(part)))
            return true;
    return false;
}

} // namespace

TZqmImport::TZqmImport(const QString &AFilenameZeroFile, const QString &AFilenameOneFile, TCpt *ASounding,
                       bool StoreFirstDataLine_at_zero_cm)
    : TImport(ASounding), F_FilenameZeroFile(AFilenameZeroFile), F_FilenameOneFile(AFilenameOneFile),
      F_StoreFirstDataLine_at_zero_cm(StoreFirstDataLine_at_zero_cm)
{
}

bool TZqmImport::import()
{
    // Both files are read into a scratch sounding; the target gets it only when both
    // were read, so a header without its data, or a file that fails halfway, leaves
    // the target as it was.
    scratch::TRead read(F_Sounding);
    F_RefusalReason.clear();
    if (!ImportBoth())
        return false;
    read.Commit();
    return true;
}

QString FieldFileReason(const QString &Path, const QString &Reason)
{
    const QString name = QFileInfo(Path).fileName();
    // Every reason of the line readers begins with the file's name, in every language.
    if (Reason.startsWith(name + QLatin1Char(' ')))
        return Reason;
    if (Reason.isEmpty())
        return i18n::_("%1 could not be read.").arg(name);
    return i18n::_("%1 could not be read: %2").arg(name, Reason);
}

bool TZqmImport::RefuseZeroFile()
{
    F_RefusalReason =
        i18n::_("%1 is no zero file: its first line holds neither \"Client\" nor only \"CONVERTED\"")
            .arg(QFileInfo(F_FilenameZeroFile).fileName());
    return false;
}

bool TZqmImport::RefuseMissingOneFile()
{
    F_RefusalReason =
        i18n::_("%1 has no data file: %2 is missing")
            .arg(QFileInfo(F_FilenameZeroFile).fileName(), QFileInfo(F_FilenameOneFile).fileName());
    return false;
}

bool TZqmImport::ImportBoth()
{
    if (!ImportZeroFile())
        return false;
    const TConeType coneType = F_Sounding->ConeInformation->ConeType();
    if (coneType == ctDiscDouble || coneType == ctDiscTriple) {
        if (!ImportDiscOneFile(coneType))
            return false;
    } else {
        if (F_Sounding->getSignal(TSignalIdent::i_x) && F_Sounding->getSignal(TSignalIdent::i_y))
            Create_Depth_Signal();
        if (!ImportOneFile())
            return false;
    }
    if (MainWindow->ConstValues->f_shiftfsbool)
        F_Sounding->ShiftFS(F_Sounding->factors->MeasureVar5);
    F_Sounding->ShiftMagEc(F_Sounding->factors->MeasureVar42);
    return true;
}

bool TZqmImport::ImportZeroFile()
{
    // Read once: the layout, the cone's make and the operator are looked up in it.
    const TZeroFileLines zero = ReadZeroFile(F_FilenameZeroFile);
    const QStringList &lines = zero.Lines;
    const bool geoPoint = zero.GeoPoint;
    F_Sounding->Operator = zero.Operator;
    if (LineAt(lines, 1) == QLatin1String("CONVERTED"))
        return ImportConvertedZeroFile(zero);
    if (Pos(QStringLiteral("Client"), LineAt(lines, 1)) == 0)
        return RefuseZeroFile();

    TCpt &cpt = *F_Sounding;
    TConeInfoObject &cone = *cpt.ConeInformation;
    cpt.ClientName = ValueAt(lines, 1);
    cpt.ProjectName = cpt.ClientName;
    cpt.JobNumber = ValueAt(lines, 2);

    cpt.ConeNumber = ValueAt(lines, 3);
    QString coneText = cpt.ConeNumber;
    cpt.HydraulicSensor = GetHydraulicSensor(coneText);
    SplitConeFilename(cpt, coneText);
    ExtractConeAreas(cpt);
    cone.SetConeSignals(ExtractZQMConeSignalsFromZQM(coneText, geoPoint));

    SetPreDrill(cpt, ValueAt(lines, 4));
    SetConeType(cpt, Copy(LineAt(lines, 5), kValueColumn, 1));
    cpt.Application_class = cone.ConeType() == ctMechanical ? Application_class_7 : Application_class_3;
    cpt.StartDate = ExtractDateTime(ValueAt(lines, 7));
    SetDeliveryFields(cpt);
    // A start time that is no time, an empty one too, fails the whole file.
    const QString startTime = ValueAt(lines, 8);
    double time = 0;
    if (!rtl::TryStrToTime(startTime, time))
        RefuseHeaderValue(F_FilenameZeroFile, 8,
                          i18n::_("the start time \"%1\" is not a time").arg(Quoted(startTime)));
    cpt.StartTime = time;
    cpt.Location = ValueAt(lines, 9);
    cpt.SoundingNr = ValueAt(lines, 10);
    cpt.GroundLevel = HeaderNumber(ValueAt(lines, 11));

    SetCalibration(cone.Channel1Cal(), HeaderNumber(ValueAt(lines, 13, kCalibrationColumn)) / 10);
    SetCalibration(cone.Channel2Cal(), HeaderNumber(ValueAt(lines, 14, kCalibrationColumn)) / 10);
    SetCalibration(cone.Channel3Cal(), HeaderNumber(ValueAt(lines, 15, kCalibrationColumn)) / 10);
    SetCalibration(cone.Channel5Cal(), HeaderNumber(ValueAt(lines, 16, kCalibrationColumn)) * 100);
    SetSlopes(cpt, lines, 18);

    FillSignalListFromConeInfo(cpt, MainWindow->PlotType());
    return true;
}

bool TZqmImport::ImportConvertedZeroFile()
{
    return ImportConvertedZeroFile(ReadZeroFile(F_FilenameZeroFile));
}

bool TZqmImport::ImportConvertedZeroFile(const TZeroFileLines &zero)
{
    const QStringList &lines = zero.Lines;
    const bool geoPoint = zero.GeoPoint;
    if (LineAt(lines, 1) != QLatin1String("CONVERTED"))
        return RefuseZeroFile();

    TCpt &cpt = *F_Sounding;
    TConeInfoObject &cone = *cpt.ConeInformation;
    cpt.JobNumber = ValueAt(lines, 2);
    cpt.JobDescription = ValueAt(lines, 3);
    cpt.Location = ValueAt(lines, 4);
    cpt.SoundingNr = ValueAt(lines, 6);

    cpt.ConeNumber = ValueAt(lines, 7);
    SplitConeFilename(cpt, cpt.ConeNumber);
    ExtractConeAreas(cpt);
    cone.SetConeSignals(ExtractZQMConeSignalsFromZQM(cpt.ConeNumber, geoPoint));

    SetPreDrill(cpt, ValueAt(lines, 8));
    SetConeType(cpt, Copy(LineAt(lines, 11), kValueColumn, 1));
    const QString channels = ValueAt(lines, 12);
    if (!rtl::TryStrToInt(channels, cpt.NrChannels))
        RefuseHeaderValue(
            F_FilenameZeroFile, 12,
            i18n::_("the number of channels \"%1\" is not a whole number").arg(Quoted(channels)));
    cpt.StartDate = ExtractDateTime(ValueAt(lines, 13));
    cpt.GroundLevel = HeaderNumber(ValueAt(lines, 14));
    cpt.Waterlevel = HeaderNumber(ValueAt(lines, 15));
    SetCalibration(cone.Channel1Cal(), HeaderNumber(ValueAt(lines, 16)));
    SetCalibration(cone.Channel2Cal(), HeaderNumber(ValueAt(lines, 17)));
    SetCalibration(cone.Channel3Cal(), HeaderNumber(ValueAt(lines, 18)));
    SetSlopes(cpt, lines, 19);

    FillSignalListFromConeInfo(cpt, MainWindow->PlotType());
    return true;
}

bool TZqmImport::ImportOneFile()
{
    TCpt &cpt = *F_Sounding;
    // Every signal of a line lies at the line's length: one column of positions for
    // them all, and the readings of each signal gathered until the file is read.
    const auto rows = std::make_shared<TSampleList::TPositions>();
    std::vector<TOneFileReadings> readings(cpt.SignalList.size());
    std::size_t room = 0;
    const auto take = [&](const QString &line) {
        if (F_StoreFirstDataLine_at_zero_cm) {
            F_StoreFirstDataLine_at_zero_cm = false;
            cpt.PenetrationLength = 0;
        } else {
            cpt.PenetrationLength += cpt.DepthInterval_cm / 100;
        }
        const std::size_t row = rows->size();
        rows->push_back({cpt.PenetrationLength, cpt.PenetrationLength});
        for (std::size_t k = 0; k < readings.size(); ++k) {
            const int p = ChannelIDToDataStringPos(cpt.SignalList[k]->SignalSource, line);
            readings[k].Sources1.Take(row, GetValueFromDigitiserLine(line, p), room);
            readings[k].Sources2.Take(row, GetValueFromDigitiserLine(line, p - 1), room);
        }
    };
    const auto makeRoom = [&](qsizetype lines) {
        room = std::size_t(std::max<qsizetype>(lines, 1));
        rows->reserve(room);
    };
    if (!ReadOneFile(F_FilenameOneFile, take, makeRoom))
        return RefuseMissingOneFile();
    // An empty file still gives one (empty) line.
    if (rows->empty())
        take(QString());
    HandOver(cpt, rows, readings);
    return true;
}

bool TZqmImport::ImportDiscOneFile(TConeType Sort)
{
    if (!QFileInfo::exists(F_FilenameOneFile))
        return RefuseMissingOneFile();
    // Line of the step → field read and signal list position fed.
    struct DiscLine {
        int Field;
        int SignalNr;
    };
    constexpr DiscLine discLines[] = {{3, 1}, {1, 0}, {2, 2}};
    const int linesPerStep = Sort == ctDiscTriple ? 3 : 2;
    // A cone text that gives fewer signals than the step has lines would feed signals
    // that are not there.
    if (static_cast<int>(F_Sounding->SignalList.size()) < linesPerStep) {
        // A one file that cannot be read is still refused with its reason.
        ReadOneFile(F_FilenameOneFile, [](const QString &) {});
        F_RefusalReason = i18n::_("%1 names the disc cone \"%2\", whose signals are fewer than the lines of "
                                  "its step")
                              .arg(QFileInfo(F_FilenameZeroFile).fileName(), Quoted(F_Sounding->ConeNumber));
        return false;
    }
    F_Sounding->DepthInterval_cm = 20;
    int k = 0;
    const auto take = [&](const QString &line) {
        if (k == 0)
            F_Sounding->PenetrationLength += 0.2;
        AddDiscDigitiserLine(line, discLines[k].Field, discLines[k].SignalNr);
        k = (k + 1) % linesPerStep;
    };
    ReadOneFile(F_FilenameOneFile, take);
    // A step cut short by the end of the file reads empty lines.
    while (k != 0)
        take(QString());
    return true;
}

void TZqmImport::AddDiscDigitiserLine(const QString &Line, int Pos, int SignalNr)
{
    TCpt &cpt = *F_Sounding;
    cpt.SignalList.at(SignalNr)->AddSignalValue(GetValueFromDigitiserLine(Line, Pos), 0,
                                                cpt.PenetrationLength, cpt.PenetrationLength);
}

double TZqmImport::ExtractDateTime(const QString &TimeDate)
{
    return ::ExtractDateTime(TimeDate);
}

void TZqmImport::SplitConeFilename(TCpt &ASounding, const QString &FileName)
{
    TConeInfoObject &cone = *ASounding.ConeInformation;
    const int dot = Pos(QStringLiteral("."), FileName);
    if (dot > 0) {
        cone.SetZQMConeTypeStr(Copy(FileName, 1, dot - 1));
        cone.SetConeSerialnr(Copy(FileName, dot + 1, kToEnd));
    } else {
        cone.SetZQMConeTypeStr(FileName);
    }
}

void TZqmImport::ExtractConeAreas(TCpt &ASounding)
{
    TConeInfoObject &cone = *ASounding.ConeInformation;
    TChannelCal &tip = cone.Channel1Cal();
    TChannelCal &sleeve = cone.Channel2Cal();
    const QString type = cone.ZQMConeTypeStr().toUpper();
    const double shift15 = MainWindow->ConstValues->f_shiftfscm15;
    tip.Area = 1;
    sleeve.Area = 1;
    if (ContainsAny(type, {"KL1", "KN1", "KR1"})) {
        tip.Area = 10;
        sleeve.Area = 150;
    } else if (ContainsAny(type, {"KV1", "RJN"})) {
        tip.Area = 10;
        sleeve.Area = 0;
    } else if (type.contains(QLatin1String("KN5"))) {
        tip.Area = 15;
        sleeve.Area = 225;
        ASounding.factors->MeasureVar5 = shift15;
    } else {
        const int item = MainWindow->SelectFsArea(i18n::_("fs area for:") + ASounding.ConeNumber);
        tip.Area = 15;
        if (item == 1) {
            sleeve.Area = 200;
        } else {
            sleeve.Area = 225;
            ASounding.factors->MeasureVar5 = shift15;
        }
    }
}

TZQMConeSignals TZqmImport::ExtractZQMConeSignalsFromZQM(const QString &Str, bool GeoPointFile)
{
    using enum TZQMConeSignals;
    const QString s = Str.toUpper();
    auto has = [&s](const char *part) { return s.contains(QLatin1String(part)); };
    if (has("CFPTXY"))
        return CFIIPT;
    if (has("KB1W"))
        return CT_A;
    if (ContainsAny(s, {"KL1W", "KL5W", "KN1W", "KN5W"}))
        return CFTemp;
    if (has("CFIPE"))
        return CFIPE;
    if (has("CFIIP"))
        return GeoPointFile ? CFIP : CFIIP;
    if (has("CFIPT"))
        return CFIPT;
    if (has("CFIPF"))
        return CFIPF;
    if (has("CFIIT"))
        return CFIIT;
    if (has("CFIP"))
        return CFIP;
    if (has("CFIE"))
        return CFIE;
    if (has("CFII"))
        return GeoPointFile ? CFI : CFII;
    if (has("CFIT"))
        return CFIT;
    if (has("CFI"))
        return CFI;
    if (has("CFT"))
        return CFT_D;
    if (has("CFP") || has("CP"))
        return CFP;
    if (has("FF"))
        return FF;
    if (has("CF"))
        return CF;
    if ((has("CT") && has("KV1")) || has("RJN2W") || has("RJN1W"))
        return CT_C;
    if (has("CI"))
        return CI;
    if (has("KZ1W"))
        return CT_D;
    return C;
}

bool TZqmImport::GetHydraulicSensor(QString &TempStr)
{
    TempStr = TempStr.toUpper();
    const int dot = Pos(QStringLiteral("."), TempStr);
    const int typeLength = dot > 0 ? dot - 1 : static_cast<int>(TempStr.size());
    const int h = Pos(QStringLiteral("H"), TempStr);
    if (h > 0 && h == typeLength) {
        rtl::Delete(TempStr, h, 1);
        return true;
    }
    return false;
}

bool TZqmImport::IsGeoPointFile(const QString &AFilenameZeroFile)
{
    // An unreadable file is reported by the header read that follows.
    bool geoPoint = false;
    textfile::forEachLine(AFilenameZeroFile, textfile::TBlankLines::AtTheEndDropped,
                          [&](QByteArrayView line) {
                              geoPoint = IsGeoPointLine(line);
                              return !geoPoint;
                          });
    return geoPoint;
}

TSignal *TZqmImport::Create_Depth_Signal()
{
    auto signal = std::make_unique<TSignal>();
    signal->SignalIdent = TSignalIdent::Depth_Signal;
    signal->CalcMethod = Calcm3000;
    signal->SignalSource = ch5;
    signal->FormatId = fi4_3;
    signal->Color = clRed;
    signal->SignalUnitStr = i18n::DGetText(QLatin1String(i18n::kCaptionDomain), "Depth in m");
    signal->ShortSignalUnitStr = i18n::DGetText(QLatin1String(i18n::kCaptionDomain), "Depth m");
    signal->StoreInFile = true;
    F_Sounding->IdentSet.set(TSignalIdent::Depth_Signal);
    return F_Sounding->AddSignal(std::move(signal));
}

bool Is_it_a_zeroFile(const QString &AFile)
{
    QString line;
    return QFileInfo(AFile).isFile() && textfile::readFirstLine(AFile, line) &&
           line.contains(QLatin1String("Client Name       :"));
}

int GetValueFromDigitiserLine(const QString &Line, int Position)
{
    // Walks the line once: the time field of a long line lies after as many fields as
    // the line has characters, and cutting off one field at a time would copy the rest
    // of the line for each.
    qsizetype start = 0;
    for (int k = 1; k < Position; ++k) {
        const qsizetype bar = Line.indexOf(QLatin1Char('|'), start);
        if (bar < 0)
            return 0;
        start = bar + 1;
    }
    const qsizetype bar = Line.indexOf(QLatin1Char('|'), start);
    if (bar < 0)
        return 0;
    int value = 0;
    return rtl::TryStrToInt(Line.mid(start, bar - start), value) ? value : 0;
}

int GetTimepos(const QString &Line)
{
    return static_cast<int>(Line.count(QLatin1Char('|')));
}

int ChannelIDToDataStringPos(TSignalSource SigSource, const QString &Line)
{
    switch (SigSource) {
    case ch1:
        return 1;
    case ch2:
        return 2;
    case ch3:
        return 3;
    case ch4:
        return 4;
    case ch5:
        return 5;
    case ch6:
        return 6;
    case ch7:
        return 7;
    case ch8:
        return 8;
    case timepos:
        return GetTimepos(Line);
    case chNA:
        return 0;
    }
    return 0;
}
