#include "fuzz/WrittenSounding.h"

#include "fuzz/FuzzTarget.h"
#include "gefio/GefExport.h"
#include "gefio/gefimport.h"
#include "model/ConstValues.h"
#include "model/sounding.h"
#include "support/ScriptedMainWindow.h"

#include <QFileInfo>

#include <stdexcept>

namespace fuzz
{

namespace
{

// Opens the file as the open routine does; false when the reader refuses it.
bool open(const QString &file, TCpt &sounding, const TMainWindowState &state)
{
    TGefImport reader(file, &sounding);
    bool opened = false;
    // "This is not a valid GEF-file", with the reason.
    refusingWithAReason<std::runtime_error>([&] {
        if (reader.my_GEF_import()) {
            runComputations(reader, sounding, state, false);
            opened = true;
        }
    });
    return opened;
}

} // namespace

void writeAndReadBack(const uint8_t *data, size_t size, const SoundingWriter &write)
{
    auto state = stateAnsweringFrom(data, size);
    const QString input = writeInput("sounding.gef", data, size);
    TCpt sounding;
    if (open(input, sounding, *state)) {
        TExportGef exporter(state->GefFileType);
        QString written;
        // The save command shows the reason; the old file stays.
        refusingWithAReason<std::runtime_error>(
            [&] { written = write(exporter, sounding, workFolder() + "/written.gef"); });
        if (!written.isEmpty() && QFileInfo(written).isFile()) {
            TCpt again;
            open(written, again, *state);
        }
    }
    clearWorkFolder();
}

} // namespace fuzz
