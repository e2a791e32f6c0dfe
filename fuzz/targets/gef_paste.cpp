// "Paste a sounding": the input is read as a second GEF file whose data columns
// become new signals of an open sounding, then the derived signals are filled and
// computed again as the sounding window does before it redraws.
#include "fuzz/FuzzTarget.h"
#include "fuzz/TemplateSounding.h"

#include "gefio/gefimport.h"
#include "model/sounding.h"
#include "support/ScriptedMainWindow.h"

#include <stdexcept>

TARVANE_FUZZ_TARGET(gef_paste)
{
    auto state = fuzz::stateAnsweringFrom(data, size);
    TCpt sounding;
    if (fuzz::openTemplateSounding(sounding, *state)) {
        const QString file = fuzz::writeInput("pasted.gef", data, size);
        // The importer of a paste has the open sounding and no file name of its own.
        TGefImport importer(QString(), &sounding);
        // The paste command lets the error reach the program's handler, which shows it.
        fuzz::refusingWithAReason<std::runtime_error>([&] {
            if (importer.my_GEF_ImportExtended(file)) {
                importer.FillDerivedSignalsAfterCPTPast();
                sounding.CalculateDerived();
            }
        });
    }
    fuzz::clearWorkFolder();
}
