// A Geotech cone file (".cpt") as the open routine reads it.
#include "fuzz/FieldFileInput.h"
#include "fuzz/FuzzTarget.h"

#include "gefio/GeoTechImport.h"
#include "model/ModelError.h"
#include "model/MySysUtils.h"
#include "support/ScriptedMainWindow.h"

#include <memory>

TARVANE_FUZZ_TARGET(geotech_import)
{
    auto state = fuzz::stateAnsweringFrom(data, size);
    fuzz::takeSettingsFrom(*state, fuzz::byteAt(data, size, 12));
    const QString file = fuzz::writeInput(QStringLiteral("S1.cpt"), data, size);
    auto sounding = std::make_unique<TCpt>();
    TGeoTechImport reader(file, sounding.get());
    // These three end in the open routine's "This is not a valid CPT-file".
    fuzz::refusingWithAReason<EInOutError, rtl::EConvertError, EModelError>([&] {
        if (reader.import()) {
            fuzz::areasFromCone(*sounding);
            fuzz::runComputations(reader, *sounding, *state, false);
        }
    });
    fuzz::clearWorkFolder();
}
