// Numbers as text, byte for byte as the Delphi run time writes them (the program's
// files and sheets rely on it): FloatToStr, FloatToStrF, FormatFloat and Format. All
// of them go through the one decimal-digit form here, so a value reads the same
// wherever it is written.
#pragma once

#include "platform/FormatSettings.h"

#include <QChar>
#include <QString>
#include <cstdint>
#include <initializer_list>
#include <variant>

namespace rtl
{

enum TFloatFormat { ffGeneral, ffExponent, ffFixed, ffNumber };

QString IntToStr(std::int64_t value);

// General form with 15 significant digits: "16.5", "0.00001", "5E-6", "1E15".
QString FloatToStr(double value, const TFormatSettings &fs = DefaultFormatSettings());
QString FloatToStr(double value, QChar decimalSeparator);

// ffGeneral: shortest of fixed and scientific at `precision` digits, `digits` is the
//            minimum exponent width; ffExponent: d.ddddE+dd with precision digits
//            and at least `digits` exponent digits; ffFixed: `digits` decimals after
//            rounding to `precision` significant digits (general form when the integer
//            part is longer than precision); ffNumber: as ffFixed with thousands groups.
QString FloatToStrF(double value, TFloatFormat format, int precision, int digits,
                    const TFormatSettings &fs = DefaultFormatSettings());
QString FloatToStrF(double value, TFloatFormat format, int precision, int digits, QChar decimalSeparator);

// Picture formats: "0.00", "#0.0##", "#,##0.0", "0.000E+00", up to three sections
// separated by ";" (positive;negative;zero), literals in quotes.
QString FormatFloat(const QString &format, double value, const TFormatSettings &fs = DefaultFormatSettings());
QString FormatFloat(const QString &format, double value, QChar decimalSeparator);

// One argument of Format.
class FormatArg
{
  public:
    FormatArg(int v) : value_(std::int64_t(v)) {}
    FormatArg(unsigned v) : value_(std::int64_t(v)) {}
    FormatArg(long v) : value_(std::int64_t(v)) {}
    FormatArg(long long v) : value_(std::int64_t(v)) {}
    FormatArg(unsigned long v) : value_(std::int64_t(v)) {}
    FormatArg(unsigned long long v) : value_(std::int64_t(v)) {}
    FormatArg(double v) : value_(v) {}
    FormatArg(const QString &v) : value_(v) {}
    FormatArg(const char *v) : value_(QString::fromUtf8(v)) {}
    FormatArg(QChar v) : value_(QString(v)) {}

    const std::variant<std::int64_t, double, QString> &value() const { return value_; }

  private:
    std::variant<std::int64_t, double, QString> value_;
};

// Delphi Format: %[index:][-][width][.prec]type with types d u s f g e n x and %%;
// width and precision may be "*" (taken from the arguments).
// Throws EConvertError when the format and the arguments do not match.
QString Format(const QString &format, std::initializer_list<FormatArg> args,
               const TFormatSettings &fs = DefaultFormatSettings());

} // namespace rtl
