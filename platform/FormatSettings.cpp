/*
 * Fills in the month names of TFormatSettings and provides one shared default instance; the other
 * fields take the defaults written in the header.
 */
#include "platform/FormatSettings.h"

namespace rtl
{

TFormatSettings::TFormatSettings()
    : ShortMonthNames{QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"),
                      QStringLiteral("Apr"), QStringLiteral("May"), QStringLiteral("Jun"),
                      QStringLiteral("Jul"), QStringLiteral("Aug"), QStringLiteral("Sep"),
                      QStringLiteral("Oct"), QStringLiteral("Nov"), QStringLiteral("Dec")},
      LongMonthNames{QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
                     QStringLiteral("April"),   QStringLiteral("May"),      QStringLiteral("June"),
                     QStringLiteral("July"),    QStringLiteral("August"),   QStringLiteral("September"),
                     QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")}
{
}

const TFormatSettings &DefaultFormatSettings()
{
    // Built on the first call and shared after that; callers get a const reference, so different
    // settings need a copy of their own.
    static const TFormatSettings fs;
    return fs;
}

} // namespace rtl
