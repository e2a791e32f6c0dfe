// Routines around soundings that the readers, writers and the shell share: dates of the
// settings file and the file routines of the open routine, the coordinate import and
// the project tree. The file-kind test that needs the GEF reader is in
// gefio/CPTUtilRoutsGef.h, the routines on windows in editor/CPTUtilRoutsEditor.h.
#pragma once

#include "platform/RunTime.h"

#include <QString>
#include <QStringList>
#include <map>

// The date of a text day, separator, month, separator, year: the separator is the first
// of ".", "/" and "-" that the text holds; the month is a number or an English short
// month name in any letter case ("5-Mar-2021"); a two-digit year lies within 50 years of
// the current one. 0 for a text that is not such a date.
rtl::TDateTime MyStr3ToDate(const QString &DateStr);

// True when the file exists and its first line contains "<APBTest xmlns:". Throws
// EInOutError when an existing file cannot be read.
bool Is_it_APB_mag_file(const QString &AFile);

// The dissipation files of a zero-one sounding: the files beside it matching "*.D*"
// (any letter case), in name order, whose first line names the zero file, as
// "Cpt : S1.012" or "Project filename = C:\old\S1.012". The name is compared after its
// last "\" or "/", in its exact letter case; NUL bytes and a UTF-16 byte-order mark
// are left out of the line first, so that a test saved as UTF-16 text is listed (its
// reader refuses it, saying why). Folders and files that cannot be read are passed
// over; the list may be empty.
QStringList GetPPDFileList(const QString &Zerofile);

// The one file of a zero file: the first character of the extension becomes "1"
// ("D:\p\S1.012" gives "D:\p\S1.112"); a name without extension gets "1" appended.
// The extension starts at the last "." after the last "\" or "/".
QString GetOneFileName(const QString &OneFileName);

// Looks ASoundingNr up in the coordinate list AFileName: lines "number;x;y;z", or
// "number,x,y,z" in a line without ";". The number is compared exactly; in the numbers
// a "," is the decimal sign where ";" separates ("S12;1000,5;2000;1,25"). True with the
// coordinates of the first line of that number whose x, y and z are all numbers; False
// with X, Y and Z untouched when there is none or the file does not exist. Throws
// EInOutError when the file cannot be read.
bool GetXYZcoor(double &X, double &Y, double &Z, const QString &AFileName, const QString &ASoundingNr);

struct TXYZ {
    double X = 0;
    double Y = 0;
    double Z = 0;
};
// As GetXYZcoor for several soundings at once: the file is read once, line by line
// (a list takes a piece of it in memory, not its size), and the reading stops when
// every number has its line. A number without a line is not in the result, nor is
// any for a name of no file or of a folder. A list that cannot be read (a pipe, a
// device, UTF-16 text) or is past the limits of the line readers
// (textfile::forEachLine: a line, the lines, the text) throws EInOutError with the
// reason.
std::map<QString, TXYZ> GetXYZcoors(const QString &AFileName, const QStringList &ASoundingNrs);

// The part of AStr before the first AChar; that part and the AChar are taken off AStr.
// Without AChar in it, the whole text, and AStr stays as it is.
QString GetSubmapStr(QString &AStr, QChar AChar);
