// UXO100: the text files that unexploded-ordnance surveys read into their Vallon or
// Sensys evaluation software. One record per line, each starting with a three-digit
// key in square brackets ("[001]"); fields separated by one tab; numbers with a
// decimal comma. The header (keys 001 to 071) describes the survey, the data lines
// (key 072) give x, y, depth or length, the magnetometer value in nT and the track.
//
// Vallon puts a tab after every key and a German label before each value, writes the
// penetration length negated (downwards negative) and names the track by the CPT
// number. Sensys writes the value straight after the key, lists the CPT numbers in a
// borehole table under key 031 and numbers the tracks from 1. Both readers expect the
// header lines exactly as written here, trailing blanks included, and neither has a
// line with the key 007 (Vallon repeats the creation date instead).
//
// The files are Windows-1252 with CR LF, each written whole in one go through the one
// safe-write wrapper.
#pragma once

#include "exchange/ExportFiles.h"
#include "model/sounding.h"

#include <QString>
#include <QStringList>

// `AStr` with a "0" in front when it is shorter than two characters: "5" gives "05".
QString FixedStrLength2(const QString &AStr);

// The value rounded to at most `precision` significant digits and `decimals` decimals
// and written with exactly `decimals` decimals and a decimal comma; more integer digits
// than `precision` give the exponent form. A zero has no minus sign.
QString UxoNumberText(double value, int precision, int decimals);
// Offsets and lengths: 123.4567 gives "123,460".
QString UxoLengthText(double value);
// Magnetometer values: 12345.678 gives "12345,68".
QString UxoValueText(double value);
// An offset cell as the data lines carry it: "0" for an empty cell, else the number
// it holds (either decimal sign, 0 when it is no number) as a length: "1,5" gives
// "1,500".
QString UxoOffsetText(const QString &cell);
// The creation date of the sounding's header, YYMMDDhhmmss from StartDate and
// StartTime, each part two digits; the year by its last two digits (1999 gives "99",
// 2024 "24").
QString UxoDateText(const TCpt &ACpt);

// The header lines of the two variants; `CptNumbers` fill the Sensys borehole table.
QStringList UxoHeaderLinesVallon(const TCpt &ACpt);
QStringList UxoHeaderLinesSensys(const TCpt &ACpt, const QStringList &CptNumbers);

// One data line per sample of the signal, in sample order; none without a signal.
QStringList UxoDataLinesVallon(const TSignal *ASignal, const QString &XOff, const QString &Track,
                               const QString &YOff);
QStringList UxoDataLinesSensys(const TSignal *ASignal, const QString &XOff, int Track, const QString &YOff);

// Replaces the file by these lines (a header followed by the data lines of every
// sounding) in one safe write. When it cannot be written, a failure "Cannot write
// <file>: <reason>"; the old file then stays as it was and nothing is left beside it.
exportfiles::TWriteResult WriteUXO_File(const QString &AFileName, const QStringList &ALines);
