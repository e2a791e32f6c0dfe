/*
 * Builds the line lists of the two sounding text exports and writes them through
 * exportfiles::WriteExportLines. TabSeparatedLines and IdatLines only assemble strings, reading
 * lengths and values from an exportfiles::TExportTable made over a list of signal columns.
 * ExportTabSeparated and ExportIdat first call vectorstate::ClearUpperState, then check for
 * samples (and, for iDat, for qc, fs and Rf), and only then build and write the lines. Numbers go
 * through FixedText with a fixed count of decimals per column.
 */
#include "exchange/SoundingTextExport.h"

#include "exchange/ExportFiles.h"
#include "model/MySysUtils.h"
#include "platform/Translation.h"
#include "platform/VectorState.h"

namespace textexport
{

using exportfiles::FixedText;
using exportfiles::TExportTable;

namespace
{

constexpr QChar Tab = QLatin1Char('\t');
// Width of every iDat field, the blank noValue included. Values and blanks must share this width,
// or the later columns of a line would shift.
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

    // The first signal of the list gives the rows even when it is not chosen, so the
    // table keeps the sounding's lengths; it is column 0 and is not written.
    if (ASounding.SignalList.empty()) {
        // Without signals there are no columns and no rows, only the heads line, which still ends
        // in a tab.
        lines << i18n::_("Depth") + Tab;
        return lines;
    }
    std::vector<const TSignal *> columns{ASounding.SignalList.front().get()};
    QString heads = i18n::_("Depth") + Tab;
    // Example: list [qc, fs, u2] with only fs chosen gives columns [qc, fs] and heads
    // "Depth\tfs\t", and qc still sets the rows. A chosen first signal is both column 0 and a
    // written column.
    for (const auto &signal : ASounding.SignalList) {
        if (!Signals.test(signal->SignalIdent))
            continue;
        columns.push_back(signal.get());
        heads += TCpt::getSignalStr(signal->SignalIdent) + Tab;
    }
    lines << heads;

    const TExportTable table(columns);
    for (std::size_t row : exportfiles::ExportedRowIndices(table.RowCount(), interval)) {
        // Each line starts with the table's length for that row, not with a signal value. Columns
        // from 1 on are the chosen signals in list order.
        QString line = FixedText(table.Length(row), 2) + Tab;
        for (std::size_t column = 1; column < columns.size(); ++column) {
            const auto value = table.Value(row, column);
            // An absent value still gets its tab, so every line has as many fields as the heads
            // line.
            if (value)
                line += FixedText(*value, 6);
            line += Tab;
        }
        lines << line;
    }
    return lines;
}

exportfiles::TWriteResult ExportTabSeparated(const QString &FileName, const TCpt &ASounding,
                                             const TSignalSet &Signals, int interval)
{
    // The state is cleared before the checks, so it is cleared even when no file is written.
    vectorstate::ClearUpperState();
    if (!exportfiles::HasSamples(ASounding))
        return exportfiles::NoSamplesFailure(FileName);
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
    // The cone field is the cone type and serial number joined by a dot, or a lone "." when the
    // sounding has no cone information.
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

    // One line per length of any of the four; a channel without a sample at a length
    // leaves its field blank.
    const QString noValue(IdatFieldWidth, QLatin1Char(' '));
    const TExportTable table({qc, fs, rf, inclination});
    // Table columns 0 to 3 are qc, fs, Rf and inclination, in the order passed above. They take 3,
    // 3, 2 and 1 decimals, and the depth takes 2.
    const auto field = [&](std::size_t row, std::size_t column, int decimals) {
        const auto value = table.Value(row, column);
        return value ? IdatField(FixedText(*value, decimals)) : noValue;
    };
    for (std::size_t row = 0; row < table.RowCount(); ++row) {
        QString line = IdatField(FixedText(table.Length(row), 2)) + field(row, 0, 3) + field(row, 1, 3) +
                       field(row, 2, 2);
        // Only with an inclination signal does a line get a fifth field, just as the units line
        // gets a fifth unit.
        if (inclination)
            line += field(row, 3, 1);
        lines << line;
    }
    return lines;
}

exportfiles::TWriteResult ExportIdat(const QString &FileName, const TCpt &ASounding)
{
    vectorstate::ClearUpperState();
    if (!exportfiles::HasSamples(ASounding))
        return exportfiles::NoSamplesFailure(FileName);
    // The channel check comes after the sample check, so a sounding lacking both is reported as
    // having no samples rather than refused.
    if (!CanExportIdat(ASounding))
        return exportfiles::TWriteResult::Refusal(QString::fromLatin1(IdatNeedsQcFsRfText));
    return exportfiles::WriteExportLines(FileName, IdatLines(ASounding));
}

} // namespace textexport
