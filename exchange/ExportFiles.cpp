#include "exchange/ExportFiles.h"

#include "model/MainWindowState.h"
#include "platform/RunTime.h"
#include "platform/TextFile.h"
#include "platform/Translation.h"

namespace exportfiles
{

std::vector<std::size_t> ExportedRowIndices(std::size_t count, int interval)
{
    const std::size_t step = interval < 1 ? 1 : std::size_t(interval);
    std::vector<std::size_t> rows;
    for (std::size_t k = 0; k < count; k += step)
        rows.push_back(k);
    if (count > 0 && rows.back() != count - 1)
        rows.push_back(count - 1);
    return rows;
}

std::optional<double> ValueOnRow(const TSignal *ASignal, std::size_t row)
{
    if (!ASignal || row >= ASignal->ValueList.size())
        return std::nullopt;
    return ASignal->ValueList[row].Value;
}

QString FixedText(double value, int decimals)
{
    return rtl::FloatToStrF(value, rtl::ffFixed, 4, decimals);
}

QString DayMonthYearText(rtl::TDateTime date)
{
    int year = 0;
    int month = 0;
    int day = 0;
    rtl::DecodeDate(date, year, month, day);
    return QStringLiteral("%1.%2.%3").arg(day).arg(month).arg(year);
}

QString WriteFailureText(const QString &FileName, const QString &reason)
{
    return i18n::_("File could not be saved") + QLatin1Char('\n') + FileName + QLatin1Char('\n') + reason;
}

bool WriteExportLines(const QString &FileName, const QStringList &lines)
{
    QString reason;
    if (textfile::writeLines(FileName, lines, &reason))
        return true;
    if (MainWindow)
        MainWindow->ShowError(WriteFailureText(FileName, reason));
    return false;
}

} // namespace exportfiles
