// Text, number and date routines that the readers, writers, grids and exports share.
// Numbers use the program's format: decimal ".", no thousands separator.
#pragma once

#include "model/ConeInformation.h"
#include "platform/RunTime.h"

#include <QString>
#include <QStringList>
#include <stdexcept>

// A text file that could not be opened or read.
class EInOutError : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};

// The number in `Str`, read with either decimal sign: the first "," counts as ".". No
// thousands separators; `Default` for any text that is not a number ("1,234.5" too).
// Not the run time's rtl::StrToFloatDef, which takes the decimal separator it is given.
double StrToFloatDef(const QString &Str, double Default);

// True when `AStr` is a number in the program's format.
bool IsNumber(const QString &AStr);

// `Str` padded with blanks up to `ALenght` characters; a longer text is returned as is.
QString MakeStrFixedLengthWithSpaceAfter(int ALenght, const QString &Str);

// Fixed-point text of a signal value: rounded to the significant digits of the format
// and written with its decimals; an integer part longer than the significant digits
// gives the scientific form.
QString MyFormatFloatToStrFixedDotSap(double Value, TFormatId FormatID);

// The clock's date and time as "YYYY-MM-DD HH_MM_SS", for names of export files.
QString GetDateTimeString();

// The date and time of a text "dd-mm-yyyy hh:nn:ss" (either part may be missing), read
// by character positions; the clock's now for a text it cannot read.
rtl::TDateTime ExtractDateTime(const QString &TimeDate);

// From the first line of the text file that contains `parameter`, the characters from
// the 1-based position `ParameterValuePos` to the end of the line; empty when no line
// contains it. Throws EInOutError when the file cannot be read.
QString GetParameterFromTextFile(const QString &parameter, const QString &Filename, int ParameterValuePos);
// The same of the lines of a file read before.
QString GetParameterFromLines(const QString &parameter, const QStringList &Lines, int ParameterValuePos);
