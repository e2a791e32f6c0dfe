// A sounding read from the input, written as standard GEF through the GEF library
// and read back, as saving and opening again do. Whatever values the sounding
// holds, the library either writes a file the reader takes or refuses with an
// error the save command shows.
#include "fuzz/FuzzTarget.h"
#include "fuzz/WrittenSounding.h"

#include "gefio/GefExport.h"

TARVANE_FUZZ_TARGET(gef_write_standard)
{
    fuzz::writeAndReadBack(data, size, [](TExportGef &exporter, TCpt &sounding, const QString &file) {
        exporter.WriteGefFile(sounding, file, nullptr);
        return StandardCptFileName(file, sounding.DepthCorrected);
    });
}
