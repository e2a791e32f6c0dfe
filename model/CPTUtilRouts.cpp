#include "model/CPTUtilRouts.h"

#include <QStringList>
#include <algorithm>

using rtl::Copy;
using rtl::Pos;

namespace
{
// The program settings file may hold dates written with month names; they are read as
// English whatever the user's language.
const QStringList ShortMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
} // namespace

rtl::TDateTime MyStr3ToDate(const QString &DateStr)
{
    rtl::TFormatSettings fs = rtl::DefaultFormatSettings();
    QString separator;
    if (DateStr.contains(QLatin1Char('.')))
        separator = QStringLiteral(".");
    else if (DateStr.contains(QLatin1Char('/')))
        separator = QStringLiteral("/");
    else if (DateStr.contains(QLatin1Char('-')))
        separator = QStringLiteral("-");
    else
        separator = fs.DateSeparator;

    QString rest = DateStr;
    const int first = Pos(separator, rest);
    const QString day = Copy(rest, 1, first - 1);
    rest = Copy(rest, first + 1, rest.size());
    const int second = Pos(separator, rest);
    QString month = Copy(rest, 1, second - 1);
    const QString year = Copy(rest, second + 1, rest.size());

    int monthNumber = 0;
    if (!rtl::TryStrToInt(month, monthNumber)) {
        for (int i = 0; i < ShortMonthNames.size(); ++i) {
            if (month.compare(ShortMonthNames.at(i), Qt::CaseInsensitive) == 0) {
                month = QString::number(i + 1);
                break;
            }
        }
    }

    fs.DateSeparator = QLatin1Char('-');
    fs.ShortDateFormat = QStringLiteral("dd/mm/yy");
    rtl::TDateTime date = 0;
    if (rtl::TryStrToDate(day + QLatin1Char('-') + month + QLatin1Char('-') + year, date, fs))
        return date;
    return 0;
}

QString GetOneFileName(const QString &OneFileName)
{
    QString result = OneFileName;
    const qsizetype nameStart =
        std::max(result.lastIndexOf(QLatin1Char('/')), result.lastIndexOf(QLatin1Char('\\'))) + 1;
    const qsizetype dot = result.lastIndexOf(QLatin1Char('.'));
    if (dot >= nameStart && dot + 1 < result.size())
        result[dot + 1] = QLatin1Char('1');
    else
        result += QLatin1Char('1');
    return result;
}
