// The importer of cone penetration tests written by Geotech field equipment (".cpt").
//
// The file is Windows-1252 text. Header values are written as a key, "=", the value and
// a comma, anywhere on a line ("HD=12-05-2011 08:30:00,HQ=Jan,HN=1234,"); each key is
// looked for in the whole file and the first line holding it wins. The header ends at
// the first line that is exactly "#". Every later line is one record of keyed values,
// each followed by a comma, in any order:
//   D= depth (m)   QC= cone resistance (MPa)   FS= sleeve friction (kPa)
//   U= pore pressure (kPa)   TA= inclination (degrees)   B= penetration speed (mm/s)
// -999999, an absent key or a value that is no number means "no value". The value of a
// key runs to the next comma; a value that no comma follows reads as empty, which the
// equipment produces for the last value of a record it cut short.
#pragma once

#include "gefio/gefimport.h"
#include "model/import.h"
#include "model/sounding.h"
#include "platform/RunTime.h"

#include <QString>
#include <QStringList>

#include <array>

class TGeoTechImport : public TImport
{
  public:
    // Reads nothing yet.
    TGeoTechImport(const QString &FileName, TCpt *ASounding);

    const QString &FileName() const { return FName; }
    TCpt *ACpt() const { return F_Sounding; }

    // Reads header and records into the sounding and shifts the sleeve friction by the
    // tip-to-sleeve distance. The interval is the first step of the qc depths; a first
    // step that is not positive (a depth repeated, or going back) is no step, and the
    // interval is then the one TMyGefReader::SamplingIntervalOfLengths finds. Returns
    // True; a missing or unreadable cone area ("MC=", "MD=", "MA=") or a file that does
    // not exist throws rtl::EConvertError, a file that cannot be read EInOutError, a
    // sleeve shift that fails EModelError, each naming the file and why. The sounding
    // changes only when the whole file was read.
    bool import() override;

    // Sounding speed in cm/s, stored in files.
    TSignal *CreateSoundingSpeed();

    // The header value of key ParStr: in the first line of the file that holds the key,
    // the text after it up to the next comma; empty when no line holds it, no comma
    // follows, or the file does not exist. The file is read anew on every call.
    static QString GetValueStr(const QString &ParStr, const QString &GeotechFile);
    // The value of key ParStr in one record, read as GetValueStr reads a line.
    static QString GetMeasValueStr(const QString &ParStr, const QString &line);
    // "dd-mm-yyyy hh:nn:ss" as a date and time; the clock's now for a text it cannot read.
    static rtl::TDateTime ExtractDateTime(const QString &TimeDate);

  private:
    class TRecordReader;

    void ImportInto();
    // The values of the keys "HD=", "HQ=", "HN=", "MC=", "MD=", "MA=", "HK=", "HJ=".
    void ReadHeader(const std::array<QString, 8> &Values);

    QString FName;
};
