#include "exchange/SoundingTextExport.h"

#include "exchange/ExportFiles.h"
#include "model/MainWindowState.h"
#include "model/MySysUtils.h"
#include "platform/Translation.h"

namespace textexport
{

using exportfiles::FixedText;
using exportfiles::ValueOnRow;

namespace
{

constexpr QChar Tab = QLatin1Char('\t');
constexpr int IdatFieldWidth = 8;

QString HeaderLine(const char *label, const QString &value)
{
    return i18n::_(label) + QLatin1Char(' ') + value;
}

QString IdatField(const QString &text)
{
    return MakeStrFixedLengthWithSpaceAfter(IdatFieldWidth, text);
}

} // namespace

QStringList TabSeparatedLines(const TCpt &ASounding, const TSignalSet &Signals, int interval)
{
    QStringList lines;
    lines << HeaderLine(i18n::N_("Project number:"), ASounding.JobNumber);
    lines << HeaderLine(i18n::N_("Test number:"), ASounding.SoundingNr);
    lines << HeaderLine(i18n::N_("Client:"), ASounding.ClientName);
    lines << HeaderLine(i18n::N_("Location:"), ASounding.Location);
    lines << HeaderLine(i18n::N_("Date:"), exportfiles::DayMonthYearText(ASounding.StartDate));
    lines << HeaderLine(i18n::N_("Cone number:"), ASounding.ConeNumber);
    lines << QString();

    std::vector<const TSignal *> columns;
    QString heads = i18n::_("Depth") + Tab;
    for (const auto &signal : ASounding.SignalList) {
        if (!Signals.test(signal->SignalIdent))
            continue;
        columns.push_back(signal.get());
        heads += TCpt::getSignalStr(signal->SignalIdent) + Tab;
    }
    lines << heads;

    if (ASounding.SignalList.empty())
        return lines;
    const TSignal &leading = *ASounding.SignalList.front();
    for (std::size_t row : exportfiles::ExportedRowIndices(leading.ValueList.size(), interval)) {
        QString line = FixedText(leading.ValueList[row].Length, 2) + Tab;
        for (const TSignal *column : columns)
            line += FixedText(ValueOnRow(column, row).value_or(0.0), 6) + Tab;
        lines << line;
    }
    return lines;
}

bool ExportTabSeparated(const QString &FileName, const TCpt &ASounding, const TSignalSet &Signals,
                        int interval)
{
    return exportfiles::WriteExportLines(FileName, TabSeparatedLines(ASounding, Signals, interval));
}

bool CanExportIdat(const TCpt &ASounding)
{
    return ASounding.getSignal(TSignalIdent::qc) && ASounding.getSignal(TSignalIdent::fs) &&
           ASounding.getSignal(TSignalIdent::Rf);
}

QStringList IdatLines(const TCpt &ASounding)
{
    const TSignal *qc = ASounding.getSignal(TSignalIdent::qc);
    const TSignal *fs = ASounding.getSignal(TSignalIdent::fs);
    const TSignal *rf = ASounding.getSignal(TSignalIdent::Rf);
    const TSignal *inclination = ASounding.getSignal(TSignalIdent::i_res);
    const QString cone = ASounding.ConeInformation
                             ? ASounding.ConeInformation->ZQMConeTypeStr() + QLatin1Char('.') +
                                   ASounding.ConeInformation->ConeSerialnr()
                             : QStringLiteral(".");

    QStringList lines;
    lines << QStringLiteral("Objekt Nr.: ") + ASounding.JobNumber;
    lines << QStringLiteral("DS Nr.: ") + ASounding.SoundingNr;
    lines << QStringLiteral("Bauherr: ") + ASounding.ClientName;
    lines << QStringLiteral("Bauwerk: ") + ASounding.JobDescription;
    lines << QStringLiteral("Bauort: ") + ASounding.Location;
    lines << QStringLiteral("Datum: ") + exportfiles::DayMonthYearText(ASounding.StartDate);
    lines << QStringLiteral("Konus: ") + cone;
    lines << QString();
    // "Neigung" is named whether or not the sounding has an inclination column.
    lines << QStringLiteral("Tiefe\tqc\tfs\tfs/qc\tNeigung");
    QString units = QStringLiteral("[m]\t[MN/m\u00B2]\t[MN/m\u00B2]\t[]");
    if (inclination)
        units += QStringLiteral("\t[\u00B0]");
    lines << units;

    const QString noValue(IdatFieldWidth, QLatin1Char(' '));
    for (std::size_t row = 0; row < qc->ValueList.size(); ++row) {
        const TValueRecord &sample = qc->ValueList[row];
        QString line = IdatField(FixedText(sample.Length, 2)) + IdatField(FixedText(sample.Value, 3));
        const auto fsValue = ValueOnRow(fs, row);
        line += IdatField(fsValue ? FixedText(*fsValue, 3) : QStringLiteral("0.000"));
        const auto rfValue = ValueOnRow(rf, row);
        line += rfValue ? IdatField(FixedText(*rfValue, 2)) : noValue;
        if (inclination) {
            const auto inclinationValue = ValueOnRow(inclination, row);
            line += inclinationValue ? IdatField(FixedText(*inclinationValue, 1)) : noValue;
        }
        lines << line;
    }
    return lines;
}

bool ExportIdat(const QString &FileName, const TCpt &ASounding)
{
    if (ASounding.SignalList.empty())
        return true;
    if (!CanExportIdat(ASounding)) {
        if (MainWindow)
            MainWindow->ShowInformation(QString::fromLatin1(IdatNeedsQcFsRfText));
        return false;
    }
    return exportfiles::WriteExportLines(FileName, IdatLines(ASounding));
}

} // namespace textexport
