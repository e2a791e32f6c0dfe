// Routines around soundings that the readers, writers and the shell share.
#pragma once

#include "platform/RunTime.h"

#include <QString>

// The date of a text day, separator, month, separator, year: the separator is the first
// of ".", "/" and "-" that the text holds; the month is a number or an English short
// month name in any letter case ("5-Mar-2021"); a two-digit year lies within 50 years of
// the current one. 0 for a text that is not such a date.
rtl::TDateTime MyStr3ToDate(const QString &DateStr);

// The one file of a zero file: the first character of the extension becomes "1"
// (S1.012 gives S1.112); a name without extension gets "1" appended.
QString GetOneFileName(const QString &OneFileName);
