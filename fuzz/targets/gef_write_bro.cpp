// A sounding read from the input, written as a BRO-delivery GEF file by the own
// line writer and read back, as saving and opening again do. Whatever values the
// sounding holds (huge, not-a-number, texts with separators), the writer either
// writes a file the reader takes or refuses with an error the save command shows.
#include "fuzz/FuzzTarget.h"
#include "fuzz/WrittenSounding.h"

#include "gefio/GefExport.h"

TARVANE_FUZZ_TARGET(gef_write_bro)
{
    fuzz::writeAndReadBack(data, size, [](TExportGef &exporter, TCpt &sounding, const QString &file) {
        exporter.Write_my_GefFile(sounding, file, nullptr);
        return BroCptFileName(file, sounding.DepthCorrected);
    });
}
