// A field log file (".BRS") as the open routine reads it: the sounding, then each of
// its dissipation tests.
#include "fuzz/FieldFileInput.h"
#include "fuzz/FuzzTarget.h"

#include "gefio/BRSImport.h"
#include "model/ModelError.h"
#include "model/MySysUtils.h"
#include "model/dissipation.h"
#include "support/ScriptedMainWindow.h"

#include <memory>

TARVANE_FUZZ_TARGET(field_log_import)
{
    auto state = fuzz::stateAnsweringFrom(data, size);
    fuzz::takeSettingsFrom(*state, fuzz::byteAt(data, size, 12));
    const QString file = fuzz::writeInput(QStringLiteral("S1.BRS"), data, size);
    auto sounding = std::make_unique<TCpt>();
    TBRSImport reader(file, sounding.get());
    // These three end in the open routine's "Error opening a BRS-file".
    fuzz::refusingWithAReason<EInOutError, rtl::EConvertError, EModelError>([&] {
        if (reader.import()) {
            fuzz::runComputations(reader, *sounding, *state, false);
            sounding->CreateSignalStringList();
            const QStringList tests = reader.NumberOfPPDsQXBlogfile(file);
            for (int number = 1; number <= tests.size(); ++number) {
                TDissipation test(sounding.get());
                reader.ImportPPDQXBLogfile(&test, sounding.get(), file, number);
            }
        }
    });
    fuzz::clearWorkFolder();
}
