// A GEF sounding opened as a ".GEF" file: the importer reads header, measurement
// variables and data columns, then the open routine adds the derived signals,
// calculates, filters when the preferences say so, and computes the derived values.
#include "fuzz/FuzzTarget.h"

#include "gefio/gefimport.h"
#include "model/ConstValues.h"
#include "model/sounding.h"
#include "support/ScriptedMainWindow.h"

#include <stdexcept>

TARVANE_FUZZ_TARGET(gef_import)
{
    auto state = fuzz::stateAnsweringFrom(data, size);
    // The filter with a factor from the input: the open routine runs it when set.
    state->ConstValues->f_filterbool = size > 4 && (data[4] & 1);
    state->ConstValues->f_filterfactor = size > 4 ? (data[4] >> 1) % 8 : 0;
    const QString file = fuzz::writeInput("sounding.gef", data, size);
    TCpt sounding;
    TGefImport reader(file, &sounding);
    // The open routine shows "This is not a valid GEF-file" for it, with the reason.
    fuzz::refusingWithAReason<std::runtime_error>([&] {
        if (reader.my_GEF_import())
            fuzz::runComputations(reader, sounding, *state, false);
    });
    fuzz::clearWorkFolder();
}
