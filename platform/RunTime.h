// Run-time routines that behave as the Delphi run time does (the program's files and
// sheets rely on it), each in its own unit; this header brings them all:
// - FormatSettings: separators and patterns of the conversions, EConvertError;
// - Rounding: Round (half to even) and Trunc;
// - NumberTexts: FloatToStr, FloatToStrF, FormatFloat, Format, the one place that
//   writes numbers as text;
// - NumberParsing: StrToFloat, StrToInt and their Try and Def forms;
// - Dates: the 1899-12-30 day count, encoding, decoding, the clock;
// - DateTexts: FormatDateTime, DateToStr, StrToDate, StrToTime and their kin;
// - OneBasedStrings: Copy, Delete, Pos, Trim.
// Nothing here reads the process locale.
#pragma once

#include "platform/DateTexts.h"
#include "platform/Dates.h"
#include "platform/FormatSettings.h"
#include "platform/NumberParsing.h"
#include "platform/NumberTexts.h"
#include "platform/OneBasedStrings.h"
#include "platform/Rounding.h"
