// AGS 3, the data-transfer format of the British geotechnical community: groups
// ("**PROJ") followed by their heading line ("*PROJ_ID",...) and data lines, every
// field between double quotes, commas between the fields. A sounding becomes four
// groups: the project (PROJ), the hole (HOLE), one STCN line per qc sample with the
// channels the sounding has, and the water strike (WSTK). No unit lines are written.
#pragma once

#include "model/sounding.h"

#include <QString>
#include <QStringList>

class TAGSExport
{
  public:
    // The lines of the AGS file of the sounding.
    static QStringList Lines(const TCpt &ASounding);

    // Writes the sounding as FileName and returns True; a file that cannot be written
    // is shown as an error, keeps what was there and returns False.
    bool Export(const QString &FileName, const TCpt &ASounding);
};

// A field as AGS writes it: between double quotes, a double quote inside doubled, so
// that a remark such as 12" pipe does not end its field early.
QString AgsField(const QString &value);
