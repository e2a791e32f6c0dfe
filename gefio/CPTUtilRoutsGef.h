// The file-kind test of the project tree: the routine of CPTUtilRouts that reads a GEF
// header, so it sits above the model with the program's own GEF reader.
#pragma once

#include "model/sounding.h"

#include <QString>

// The kind of a file, by its first line and then by its GEF report code:
// - first line "CONVERTED", or beginning with "Client": a zero file (CPT0_1);
// - beginning with "Cpt" or "Project filename": a dissipation file of a zero-one
//   sounding (PPD0_1) (all compared in exact letter case);
// - else the report code of the GEF header, or its procedure code when it has no report
//   code: "GEF-DISS-Report" GEF_PPD, "GEF-CPT-Report" GEF (in any letter case);
//   anything else Unknown.
// A folder or a file that cannot be read is Unknown. The GEF reader's failures reach
// the caller.
TCPTFileType GetFileType(const QString &AFile);
