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
    try {
        if (!reader.my_GEF_import())
            return false;
        runComputations(reader, sounding, state, false);
        return true;
    } catch (const std::runtime_error &) {
        // "This is not a valid GEF-file".
        return false;
    }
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
        try {
            written = write(exporter, sounding, workFolder() + "/written.gef");
        } catch (const std::runtime_error &) {
            // The save command shows the reason; the old file stays.
        }
        if (!written.isEmpty() && QFileInfo(written).isFile()) {
            TCpt again;
            open(written, again, *state);
        }
    }
    clearWorkFolder();
}

} // namespace fuzz
