#include "model/ProgramSettings.h"

#include "model/CPTUtilRouts.h"
#include "model/MainWindowState.h"
#include "platform/RunTime.h"
#include "platform/TextFile.h"
#include "platform/Translation.h"
#include "platform/XmlFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QXmlStreamWriter>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace
{

const QString True = QStringLiteral("True");
const QString False = QStringLiteral("False");

// A required element is missing: reading ends there.
struct EMissingElement {
};

QString FlagText(bool value)
{
    return value ? True : False;
}

// ---------------------------------------------------------------- the constants' table

enum class TForm { Flag, Real, Text, Date, BroFlag };

struct TConstField {
    const char *Element;
    TForm Form;
    bool TConstValues::*Flag = nullptr;
    double TConstValues::*Real = nullptr;
    QString TConstValues::*Text = nullptr;
};

TConstField FlagField(const char *e, bool TConstValues::*f)
{
    return {e, TForm::Flag, f, nullptr, nullptr};
}
TConstField BroFlagField(const char *e, bool TConstValues::*f)
{
    return {e, TForm::BroFlag, f, nullptr, nullptr};
}
TConstField RealField(const char *e, double TConstValues::*f)
{
    return {e, TForm::Real, nullptr, f, nullptr};
}
TConstField DateField(const char *e, double TConstValues::*f)
{
    return {e, TForm::Date, nullptr, f, nullptr};
}
TConstField TextField(const char *e, QString TConstValues::*f)
{
    return {e, TForm::Text, nullptr, nullptr, f};
}

using C = TConstValues;

const std::vector<TConstField> &UnitWeightFields()
{
    static const std::vector<TConstField> fields = {
        RealField("gammadry06", &C::f_gammadry06),
        RealField("gammadry08", &C::f_gammadry08),
        RealField("gammadry11", &C::f_gammadry11),
        RealField("gammadry14", &C::f_gammadry14),
        RealField("gammadry20", &C::f_gammadry20),
        RealField("gammadry30", &C::f_gammadry30),
        RealField("gammadry40", &C::f_gammadry40),
        RealField("gammadry50", &C::f_gammadry50),
        RealField("gammadry100", &C::f_gammadry100),
        RealField("gammadry100p", &C::f_gammadry100p),
        RealField("gammasaturated06", &C::f_gammasaturated06),
        RealField("gammasaturated08", &C::f_gammasaturated08),
        RealField("gammasaturated11", &C::f_gammasaturated11),
        RealField("gammasaturated14", &C::f_gammasaturated14),
        RealField("gammasaturated20", &C::f_gammasaturated20),
        RealField("gammasaturated30", &C::f_gammasaturated30),
        RealField("gammasaturated40", &C::f_gammasaturated40),
        RealField("gammasaturated50", &C::f_gammasaturated50),
        RealField("gammasaturated100", &C::f_gammasaturated100),
        RealField("gammasaturated100p", &C::f_gammasaturated100p),
    };
    return fields;
}

const std::vector<TConstField> &FormulaFields()
{
    static const std::vector<TConstField> fields = {
        RealField("drAmin", &C::f_drAmin),
        RealField("drAmax", &C::f_drAmax),
        RealField("drBmin", &C::f_drBmin),
        RealField("drBmax", &C::f_drBmax),
        RealField("drCmin", &C::f_drCmin),
        RealField("drCmax", &C::f_drCmax),
        RealField("icA", &C::f_icA),
        RealField("icB", &C::f_icB),
        RealField("phiA", &C::f_phiA),
        RealField("phiB", &C::f_phiB),
        RealField("SuNkmin", &C::f_SuNkmin),
        RealField("SuNkmax", &C::f_SuNkmax),
        RealField("N60Pa", &C::f_N60Pa),
        RealField("AlphaTip", &C::f_AlphaTip),
        RealField("AlphaSleeve", &C::f_AlphaSleeve),
    };
    return fields;
}

// The delivery defaults, "MT101_kvk" to "MT1110", in the file's order.
const std::vector<TConstField> &DeliveryFields()
{
    static const std::vector<TConstField> fields = {
        TextField("MT101_kvk", &C::f_MT101_kvk), TextField("MT101_naam", &C::f_MT101_naam),
        TextField("MT102", &C::f_MT102),         TextField("MT103", &C::f_MT103),
        TextField("MT104", &C::f_MT104_naam),    DateField("MT105", &C::f_MT105),
        TextField("MT106", &C::f_MT106_naam),    DateField("MT107", &C::f_MT107),
        TextField("MT108", &C::f_MT108),         BroFlagField("MT109", &C::f_MT109),
        BroFlagField("MT110", &C::f_MT110),      BroFlagField("MT111", &C::f_MT111),
        DateField("MT112", &C::f_MT112),         DateField("MT113", &C::f_MT113),
        DateField("MT114", &C::f_MT114),         TextField("MT115", &C::f_MT115),
        TextField("MT116", &C::f_MT116),         TextField("MT117", &C::f_MT117),
        TextField("MT118", &C::f_MT118),         TextField("MT119", &C::f_MT119),
        TextField("MT120", &C::f_MT120),         TextField("MT121", &C::f_MT121),
        TextField("MT122", &C::f_MT122),         TextField("MT123", &C::f_MT123),
        TextField("MT124", &C::f_MT124),         TextField("MT125", &C::f_MT125),
        TextField("MT126", &C::f_MT126),         TextField("MT127", &C::f_MT127),
        TextField("MT128", &C::f_MT128),         TextField("MT1000", &C::f_MT1000),
        TextField("MT1001", &C::f_MT1001),       TextField("MT1002", &C::f_MT1002),
        TextField("MT1003", &C::f_MT1003),       TextField("MT1004", &C::f_MT1004),
        TextField("MT1005", &C::f_MT1005),       TextField("MT1006", &C::f_MT1006),
        TextField("MT1007", &C::f_MT1007),       TextField("MT1008", &C::f_MT1008),
        TextField("MT1009", &C::f_MT1009),       TextField("MT1010", &C::f_MT1010),
        TextField("MT1011", &C::f_MT1011),       TextField("MT1012", &C::f_MT1012),
        TextField("MT1013", &C::f_MT1013),       TextField("MT1014", &C::f_MT1014),
        TextField("MT1015", &C::f_MT1015),       TextField("MT1016", &C::f_MT1016),
        TextField("MT1017", &C::f_MT1017),       TextField("MT1018", &C::f_MT1018),
        TextField("MT1019", &C::f_MT1019),       TextField("MT1020", &C::f_MT1020),
        TextField("MT1100", &C::f_MT1100),       TextField("MT1101", &C::f_MT1101),
        TextField("MT1102", &C::f_MT1102),       TextField("MT1103", &C::f_MT1103),
        TextField("MT1104", &C::f_MT1104),       TextField("MT1105", &C::f_MT1105),
        TextField("MT1106", &C::f_MT1106),       TextField("MT1107", &C::f_MT1107),
        TextField("MT1108", &C::f_MT1108),       TextField("MT1109", &C::f_MT1109),
        TextField("MT1110", &C::f_MT1110),
    };
    return fields;
}

struct TFilterSwitch {
    const char *Element;
    bool TConstValues::*Field;
};
const TFilterSwitch FilterSwitches[] = {
    {"qc", &C::f_filterqc}, {"fs", &C::f_filterfs}, {"u", &C::f_filteru}, {"QstQt", &C::f_filterqstqt}};

// ---------------------------------------------------------------- reading

// The first child element of that local name; the null element when there is none.
QDomElement Child(const QDomElement &parent, const char *name)
{
    const QString wanted = QString::fromLatin1(name);
    for (QDomElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        if (e.localName() == wanted || (e.localName().isEmpty() && e.tagName() == wanted))
            return e;
    return QDomElement();
}

// The text of a value that is not read, as the message shows it: a text as long as a
// settings file allows would fill the screen.
QString Quoted(const QString &text)
{
    constexpr qsizetype shown = 40;
    return QLatin1Char('"') + (text.size() > shown ? text.left(shown) + QChar(0x2026) : text) +
           QLatin1Char('"');
}

// Why a text is no real: written as one but too large to hold, or no number at all.
QString NoRealText(const QString &element, const QString &text)
{
    static const QRegularExpression real(
        QStringLiteral("^ *[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)? *$"));
    return (real.match(text).hasMatch()
                ? i18n::_("%1 holds %2, a number beyond what it can hold: it keeps its default.")
                : i18n::_("%1 holds %2, which is no number: it keeps its default."))
        .arg(element, Quoted(text));
}

// Why a text is no integer: digits beyond the 32 bits it holds, a number written
// otherwise (2.5, 1E3), or no number.
QString NoIntegerText(const QString &element, const QString &text)
{
    static const QRegularExpression digits(QStringLiteral("^ *[+-]?[0-9]+$"));
    double real = 0;
    if (digits.match(text).hasMatch())
        return i18n::_("%1 holds %2, a number beyond what it can hold: it keeps its default.")
            .arg(element, Quoted(text));
    if (rtl::TryStrToFloat(text, real, QLatin1Char('.')))
        return i18n::_("%1 holds %2, which is not written as a whole number: it keeps its default.")
            .arg(element, Quoted(text));
    return i18n::_("%1 holds %2, which is no number: it keeps its default.").arg(element, Quoted(text));
}

// A number that does not convert keeps the field's value, and why is added to
// `badValues`: one bad value must not cost the values after it, and the user is told
// which one the program did not take.
void ReadField(TConstValues &cv, const QDomElement &e, const TConstField &field, QStringList &badValues)
{
    const QString text = e.text();
    switch (field.Form) {
    case TForm::Flag:
        cv.*field.Flag = text == True;
        break;
    case TForm::BroFlag:
        // Files of older versions hold "JA" (yes) here.
        cv.*field.Flag = text == True || text.toUpper() == QLatin1String("JA");
        break;
    case TForm::Real: {
        double value = 0;
        if (rtl::TryStrToFloat(text, value, QLatin1Char('.')))
            cv.*field.Real = value;
        else
            badValues << NoRealText(QString::fromLatin1(field.Element), text);
        break;
    }
    case TForm::Date:
        cv.*field.Real = MyStr3ToDate(text);
        break;
    case TForm::Text:
        cv.*field.Text = text;
        break;
    }
}

void ReadFields(TConstValues &cv, const QDomElement &parent, const std::vector<TConstField> &fields,
                QStringList &badValues)
{
    for (const TConstField &field : fields) {
        const QDomElement e = Child(parent, field.Element);
        if (!e.isNull())
            ReadField(cv, e, field, badValues);
    }
}

void ReadConstValues(TMainWindowState &state, const QDomElement &constValues, QStringList &badValues)
{
    TConstValues &cv = *state.ConstValues;
    ReadFields(cv, constValues, {FlagField("filterbool", &C::f_filterbool)}, badValues);
    const QDomElement filters = Child(constValues, "filtersignals");
    if (!filters.isNull())
        for (const TFilterSwitch &s : FilterSwitches)
            if (!Child(filters, s.Element).isNull())
                cv.*s.Field = true;
    const QDomElement factor = Child(constValues, "filterfactor");
    if (!factor.isNull() && !rtl::TryStrToInt(factor.text(), cv.f_filterfactor))
        badValues << NoIntegerText(QStringLiteral("filterfactor"), factor.text());
    ReadFields(
        cv, constValues,
        {FlagField("shiftfsbool", &C::f_shiftfsbool), FlagField("correctdepthbool", &C::f_correctdepthbool)},
        badValues);
    state.SetOptionChecked(TMainOption::CorrectDepth, cv.f_correctdepthbool);
    ReadFields(cv, constValues,
               {RealField("shiftfscm", &C::f_shiftfscm), RealField("shiftfscm15", &C::f_shiftfscm15),
                RealField("shift_module_signals", &C::f_shift_module_signals)},
               badValues);
    ReadFields(cv, constValues, UnitWeightFields(), badValues);
    ReadFields(cv, constValues, FormulaFields(), badValues);
    ReadFields(cv, constValues,
               {TextField("Standard", &C::f_standard), FlagField("StandardBool", &C::f_standardbool)},
               badValues);
    ReadFields(cv, constValues, DeliveryFields(), badValues);
}

// The project folder named in the file when it exists, else the folder "project" beside
// the program when that exists, else none. A folder that is not there is never shown
// as the project folder: the commands that propose a folder then take one the user
// can write (StartFolder.h), and a first run, which stores no folder, stays without.
QString ExistingProjectFolder(const QString &stored)
{
    if (!stored.isEmpty() && QDir(stored).exists())
        return stored;
    const QString besideProgram = QCoreApplication::applicationDirPath() + QStringLiteral("/project");
    return QDir(besideProgram).exists() ? besideProgram : QString();
}

void ReadDocument(TMainWindowState &state, const QDomElement &root, QStringList &badValues)
{
    const QDomElement language = Child(root, "Language");
    if (!language.isNull())
        i18n::UseLanguage(language.text());
    TConstValues &cv = *state.ConstValues;
    ReadFields(cv, root,
               {TextField("companyid_CompanyName", &C::f_CompanyName),
                TextField("companyid_CompanyNumber", &C::f_CompanyNumber),
                TextField("companyid_LandCode", &C::f_LandCode)},
               badValues);
    const QDomElement logo = Child(root, "CompanyLogo");
    if (!logo.isNull())
        state.CompanyLogo = logo.text();
    const QDomElement constValues = Child(root, "ConstValues");
    if (!constValues.isNull())
        ReadConstValues(state, constValues, badValues);

    const QDomElement projectDir = Child(root, "ProjectDir");
    if (projectDir.isNull())
        throw EMissingElement();
    state.ProjectDir = ExistingProjectFolder(projectDir.text());
    if (Child(root, "Taskbar").isNull())
        throw EMissingElement();
    const QDomElement plotType = Child(root, "PlotType");
    if (!plotType.isNull())
        state.SetPlotType(plotType.text() == QLatin1String("DutchPlot") ? DutchPlot : InternationalPlot);
    const QDomElement gefFileType = Child(root, "GefFileType");
    if (!gefFileType.isNull())
        state.GefFileType = gefFileType.text() == QLatin1String("GEFStandard") ? GEFStandard : GEF_Bro;
}

// ---------------------------------------------------------------- writing

void WriteField(QXmlStreamWriter &xml, const TConstValues &cv, const TConstField &field)
{
    const QString name = QString::fromLatin1(field.Element);
    switch (field.Form) {
    case TForm::Flag:
    case TForm::BroFlag:
        xml.writeTextElement(name, FlagText(cv.*field.Flag));
        break;
    case TForm::Real:
        xml.writeTextElement(name, rtl::FloatToStr(cv.*field.Real, QLatin1Char('.')));
        break;
    case TForm::Date:
        // Day first, whatever the user's date format: MyStr3ToDate reads it back.
        xml.writeTextElement(name, rtl::FormatDateTime(QStringLiteral("dd-mm-yyyy"), cv.*field.Real));
        break;
    case TForm::Text:
        xml.writeTextElement(name, cv.*field.Text);
        break;
    }
}

void WriteFields(QXmlStreamWriter &xml, const TConstValues &cv, const std::vector<TConstField> &fields)
{
    for (const TConstField &field : fields)
        WriteField(xml, cv, field);
}

void WriteConstValues(QXmlStreamWriter &xml, const TConstValues &cv)
{
    xml.writeStartElement(QStringLiteral("ConstValues"));
    WriteFields(xml, cv,
                {FlagField("shiftfsbool", &C::f_shiftfsbool), FlagField("filterbool", &C::f_filterbool)});
    xml.writeStartElement(QStringLiteral("filtersignals"));
    for (const TFilterSwitch &s : FilterSwitches)
        if (cv.*s.Field)
            xml.writeEmptyElement(QString::fromLatin1(s.Element));
    xml.writeEndElement();
    xml.writeTextElement(QStringLiteral("filterfactor"), rtl::IntToStr(cv.f_filterfactor));
    WriteFields(xml, cv,
                {FlagField("correctdepthbool", &C::f_correctdepthbool),
                 RealField("shiftfscm", &C::f_shiftfscm), RealField("shiftfscm15", &C::f_shiftfscm15),
                 RealField("shift_module_signals", &C::f_shift_module_signals),
                 TextField("Standard", &C::f_standard), FlagField("StandardBool", &C::f_standardbool)});
    WriteFields(xml, cv, UnitWeightFields());
    WriteFields(xml, cv, FormulaFields());
    WriteFields(xml, cv, DeliveryFields());
    xml.writeEndElement();
}

} // namespace

QString ProgramSettingsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Tarvane");
}

QString ProgramSettingsFileName()
{
    return ProgramSettingsFolder() + QStringLiteral("/Tarvane.xml");
}

void MakeProgramSettingsFolder()
{
    // The whole path: on a new account the configuration folder itself (~/.config,
    // or the one XDG_CONFIG_HOME names) may not exist yet, and the settings would be
    // lost at every close.
    const QString folder = ProgramSettingsFolder();
    if (QDir(folder).exists())
        return;
    if (!QDir().mkpath(folder))
        throw EProgramSettingsError(QStringLiteral("The folder %1 could not be made")
                                        .arg(QDir::toNativeSeparators(folder))
                                        .toStdString());
}

namespace
{

// The last read refused its file, or values of it, and could not move it aside: the
// file stays as it is. Which file, whether the rest of it was read, and why.
bool Refused = false;
bool RefusedInPart = false;
QString RefusedFile;
QString RefusedReason;

// Renames From to To unless a file (or a link) of that name is there; errno set
// when it did not.
bool RenameWithoutReplacing(const QByteArray &From, const QByteArray &To)
{
    if (::renameat2(AT_FDCWD, From.constData(), AT_FDCWD, To.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // A file system that cannot rename without replacing: a second name, then the
    // first one dropped.
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    if (::link(From.constData(), To.constData()) != 0)
        return false;
    return ::unlink(From.constData()) == 0;
}

// A settings file that could not be read, or not whole, moved aside in its folder under a name
// no file has ("Tarvane.unread.xml", else "Tarvane.unread-2.xml", ...), so that the
// settings can be saved again and what the user had is kept for the user to look
// at. The name it has now; empty when it is no regular file (a named pipe, a
// device, a folder: left where it is) or could not be moved (a folder that may not
// be written).
QString MoveAside(const QString &fileName)
{
    const QFileInfo info(fileName);
    if (!info.isFile())
        return {};
    const QString stem = info.dir().filePath(info.completeBaseName() + QStringLiteral(".unread"));
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    for (int n = 1; n <= 1000; ++n) {
        const QString aside = stem + (n > 1 ? QLatin1Char('-') + QString::number(n) : QString()) + suffix;
        if (RenameWithoutReplacing(QFile::encodeName(fileName), QFile::encodeName(aside)))
            return aside;
        if (errno != EEXIST)
            break;
    }
    return {};
}

// Tells why the file, or values of it (inPart), was not read, with what became of it:
// moved aside, so the settings are saved anew under its name, or left as it is (and
// never written).
void Refuse(TMainWindowState &state, const QString &fileName, const QString &headline, const QString &reason,
            bool inPart = false)
{
    const QString aside = MoveAside(fileName);
    const QString file = QDir::toNativeSeparators(fileName);
    QStringList lines{headline};
    if (!reason.isEmpty())
        lines << reason;
    if (!aside.isEmpty()) {
        lines << i18n::_("%1 is kept as %2, and the settings are saved anew in %1.")
                     .arg(file, QDir::toNativeSeparators(aside));
    } else {
        Refused = true;
        RefusedInPart = inPart;
        RefusedFile = fileName;
        RefusedReason = reason.isEmpty() ? headline : reason;
        lines << i18n::_("%1 is left as it is, and the settings are not saved in it.").arg(file);
    }
    state.ShowError(lines.join(QLatin1Char('\n')));
}

} // namespace

bool ProgramSettingsFileRefused()
{
    return Refused;
}

void ReadProgramSettings(TMainWindowState &state, const QString &fileName)
{
    Refused = false;
    RefusedInPart = false;
    RefusedFile.clear();
    RefusedReason.clear();
    QDomDocument document;
    if (!QFile::exists(fileName))
        return;
    // Writing the settings over a file that is not read would replace what may be
    // the user's only copy of them by the defaults: such a file is moved aside, or,
    // where it cannot be, left alone.
    if (xmlfile::isOversizeSettingsFile(fileName)) {
        Refuse(state, fileName, xmlfile::settingsTooLargeText(fileName), QString());
        return;
    }
    const QString notRead = i18n::_("The program settings could not be read: they keep their defaults.");
    QString reason;
    if (!xmlfile::load(fileName, true, document, &reason)) {
        Refuse(state, fileName, notRead, reason);
        return;
    }
    const QDomElement root = document.documentElement();
    if (root.localName() != QLatin1String("Tarvane")) {
        Refuse(state, fileName, notRead,
               i18n::_("%1 is no settings file of this program: its root element is <%2>.")
                   .arg(QFileInfo(fileName).fileName(), root.nodeName()));
        return;
    }
    QStringList badValues;
    try {
        ReadDocument(state, root, badValues);
    } catch (const EMissingElement &) {
    }
    // The next save would write the defaults of the values not read over the user's
    // texts: the file is kept aside as one not read at all.
    if (!badValues.isEmpty())
        Refuse(state, fileName,
               badValues.size() == 1 ? i18n::_("A program setting could not be read:")
                                     : i18n::_("Some program settings could not be read:"),
               badValues.join(QLatin1Char('\n')), true);
}

QByteArray BuildProgramSettings(const TMainWindowState &state)
{
    const TConstValues &cv = *state.ConstValues;
    QByteArray lf;
    QXmlStreamWriter xml(&lf);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument(QStringLiteral("1.0"));
    xml.writeDefaultNamespace(QStringLiteral("Tarvane"));
    xml.writeStartElement(QStringLiteral("Tarvane"));
    xml.writeTextElement(QStringLiteral("Language"), i18n::GetCurrentLanguage());
    xml.writeTextElement(QStringLiteral("ProjectDir"), state.ProjectDir);
    xml.writeTextElement(QStringLiteral("companyid_CompanyName"), cv.f_CompanyName);
    xml.writeTextElement(QStringLiteral("companyid_CompanyNumber"), cv.f_CompanyNumber);
    xml.writeTextElement(QStringLiteral("companyid_LandCode"), cv.f_LandCode);
    xml.writeTextElement(QStringLiteral("PlotType"), state.PlotType() == InternationalPlot
                                                         ? QStringLiteral("InternationalPlot")
                                                         : QStringLiteral("DutchPlot"));
    xml.writeTextElement(QStringLiteral("GefFileType"), state.GefFileType == GEF_Bro
                                                            ? QStringLiteral("GEF_Bro")
                                                            : QStringLiteral("GEFStandard"));
    xml.writeTextElement(QStringLiteral("CompanyLogo"), state.CompanyLogo);
    xml.writeTextElement(QStringLiteral("Taskbar"), True);
    WriteConstValues(xml, cv);
    xml.writeEndElement();
    xml.writeEndDocument();
    if (xml.hasError())
        throw EProgramSettingsError("The program settings could not be put together");
    lf.replace("\n", "\r\n");
    return lf;
}

void WriteProgramSettings(const TMainWindowState &state)
{
    if (Refused)
        throw EProgramSettingsError(
            (RefusedInPart ? i18n::_("%1 was not read whole at the start, and is left as it is: %2")
                           : i18n::_("%1 could not be read at the start, and is left as it is: %2"))
                .arg(QDir::toNativeSeparators(RefusedFile), RefusedReason)
                .toStdString());
    // The whole document first: a failure here must not leave a half-written file.
    const QByteArray document = BuildProgramSettings(state);
    MakeProgramSettingsFolder();
    QString reason;
    if (!textfile::writeBytes(ProgramSettingsFileName(), document, &reason))
        throw EProgramSettingsError(QStringLiteral("%1 could not be written: %2")
                                        .arg(QDir::toNativeSeparators(ProgramSettingsFileName()), reason)
                                        .toStdString());
}
