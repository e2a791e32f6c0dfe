// Placeholder definitions so the declarations link; replaced by the real routines.
#include "platform/RunTime.h"

#include <cmath>

namespace rtl
{

TFormatSettings::TFormatSettings() {}
const TFormatSettings &DefaultFormatSettings()
{
    static const TFormatSettings fs;
    return fs;
}
std::int64_t Round(double value)
{
    return std::int64_t(std::nearbyint(value));
}
std::int64_t Trunc(double value)
{
    return std::int64_t(std::trunc(value));
}
QString IntToStr(std::int64_t value)
{
    return QString::number(value);
}
QString FloatToStr(double, const TFormatSettings &)
{
    return {};
}
QString FloatToStr(double, QChar)
{
    return {};
}
QString FloatToStrF(double, TFloatFormat, int, int, const TFormatSettings &)
{
    return {};
}
QString FloatToStrF(double, TFloatFormat, int, int, QChar)
{
    return {};
}
QString FormatFloat(const QString &, double, const TFormatSettings &)
{
    return {};
}
QString FormatFloat(const QString &, double, QChar)
{
    return {};
}
QString Format(const QString &, std::initializer_list<FormatArg>, const TFormatSettings &)
{
    return {};
}
bool TryStrToFloat(const QString &, double &, QChar)
{
    return false;
}
bool TryStrToFloat(const QString &, double &, const TFormatSettings &)
{
    return false;
}
double StrToFloat(const QString &, QChar)
{
    return 0;
}
double StrToFloat(const QString &, const TFormatSettings &)
{
    return 0;
}
double StrToFloatDef(const QString &, double d, QChar)
{
    return d;
}
double StrToFloatDef(const QString &, double d, const TFormatSettings &)
{
    return d;
}
bool TryStrToInt(const QString &, int &)
{
    return false;
}
int StrToInt(const QString &)
{
    return 0;
}
int StrToIntDef(const QString &, int d)
{
    return d;
}
bool TryStrToInt64(const QString &, std::int64_t &)
{
    return false;
}
std::int64_t StrToInt64(const QString &)
{
    return 0;
}
bool IsLeapYear(int)
{
    return false;
}
int DaysInAMonth(int, int)
{
    return 0;
}
bool IsValidDate(int, int, int)
{
    return false;
}
bool IsValidTime(int, int, int, int)
{
    return false;
}
bool TryEncodeDate(int, int, int, TDateTime &)
{
    return false;
}
TDateTime EncodeDate(int, int, int)
{
    return 0;
}
bool TryEncodeTime(int, int, int, int, TDateTime &)
{
    return false;
}
TDateTime EncodeTime(int, int, int, int)
{
    return 0;
}
void DecodeDate(TDateTime, int &, int &, int &) {}
void DecodeTime(TDateTime, int &, int &, int &, int &) {}
void DecodeDateTime(TDateTime, int &, int &, int &, int &, int &, int &, int &) {}
TDateTime Now()
{
    return 0;
}
TDateTime Date()
{
    return 0;
}
void setClockForTests(TDateTime) {}
void resetClockForTests() {}
QString FormatDateTime(const QString &, TDateTime, const TFormatSettings &)
{
    return {};
}
QString DateToStr(TDateTime, const TFormatSettings &)
{
    return {};
}
QString TimeToStr(TDateTime, const TFormatSettings &)
{
    return {};
}
QString DateTimeToStr(TDateTime, const TFormatSettings &)
{
    return {};
}
bool TryStrToDate(const QString &, TDateTime &, const TFormatSettings &)
{
    return false;
}
TDateTime StrToDate(const QString &, const TFormatSettings &)
{
    return 0;
}
QString Copy(const QString &, int, int)
{
    return {};
}
void Delete(QString &, int, int) {}
int Pos(const QString &, const QString &)
{
    return 0;
}
QString Trim(const QString &s)
{
    return s;
}

} // namespace rtl
