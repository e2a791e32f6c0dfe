// AGS 3, the data-transfer format of the British geotechnical community, laid out as
// AGS 3.1 readers take it: each group is its group line ("**PROJ"), its heading line
// ("*PROJ_ID",...), its units line ("<UNITS>","m",...), its data lines and a blank
// line; every field between double quotes, commas between the fields, a double quote
// inside doubled; dates dd/mm/yyyy; a data line longer than 240 characters goes on in
// lines whose first field is "<CONT>". A sounding becomes four groups: the project
// (PROJ), the hole (HOLE), the cone data (STCN: one line per length of the channels the
// sounding has, an empty field where a channel has no sample there) and the water
// strike (WSTK).
#pragma once

#include "exchange/ExportFiles.h"
#include "model/sounding.h"

#include <QString>
#include <QStringList>

class TAGSExport
{
  public:
    // The lines of the AGS file of the sounding.
    static QStringList Lines(const TCpt &ASounding);

    // Writes the sounding as FileName; a file that cannot be written keeps what was
    // there and is Failed, and so is a sounding without a sample, without a file.
    exportfiles::TWriteResult Export(const QString &FileName, const TCpt &ASounding);
};

// A field as AGS writes it: between double quotes, a double quote inside doubled, so
// that a remark such as 12" pipe does not end its field early.
QString AgsField(const QString &value);
