// A zero-one sounding as the open routine reads it: the zero file, the one file its
// name names, and the dissipation tests beside it. The input holds the zero file, then
// after a file separator the one file, then after another a dissipation file.
#include "fuzz/FieldFileInput.h"
#include "fuzz/FuzzTarget.h"

#include "gefio/DispImport.h"
#include "gefio/ZqmImport.h"
#include "model/CPTUtilRouts.h"
#include "model/ModelError.h"
#include "model/MySysUtils.h"
#include "model/dissipation.h"
#include "support/ScriptedMainWindow.h"

#include <memory>

TARVANE_FUZZ_TARGET(zero_one_import)
{
    auto state = fuzz::stateAnsweringFrom(data, size);
    fuzz::takeSettingsFrom(*state, fuzz::byteAt(data, size, 12));
    const QList<QByteArray> parts = fuzz::splitInput(data, size, 3);
    const QString zeroFile = fuzz::writeFile(QStringLiteral("S1.012"), parts[0]);
    const QString oneFile = GetOneFileName(zeroFile);
    fuzz::writeFile(QFileInfo(oneFile).fileName(), parts[1]);
    if (!parts[2].isEmpty())
        fuzz::writeFile(QStringLiteral("S1.D01"), parts[2]);

    auto sounding = std::make_unique<TCpt>();
    sounding->Magnetometer = state->OpenZeroOneWithMagSignalsXYZ;
    sounding->Ec_Conus = state->OptionChecked(TMainOption::ConductivityModule);
    // The open routine asks Is_it_a_zeroFile first; the reader is read here whatever
    // the first line, so that the converted layout is reached as well.
    TZqmImport reader(zeroFile, oneFile, sounding.get(), true);
    // These three end in the open routine's "This is not a valid GEF-file".
    fuzz::refusingWithAReason<EInOutError, rtl::EConvertError, EModelError>([&] {
        if (reader.import()) {
            fuzz::areasFromCone(*sounding);
            fuzz::runComputations(reader, *sounding, *state, true);
            for (const QString &name : GetPPDFileList(zeroFile)) {
                TDissipation test(sounding.get());
                TDispImport testReader(name, sounding.get(), &test);
                testReader.import();
            }
        }
    });
    fuzz::clearWorkFolder();
}
