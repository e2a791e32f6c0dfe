// The .xlsx workbook of the spreadsheet import, read by the import's own code: the
// first worksheet, its columns found for the chosen signals (by a row of headings or by
// position) and the rows left out below the data named, then every sample read into a
// scratch sounding; and the same workbook read by the export's check of what it wrote.
// The last byte of the input chooses the signals.
#include "fuzz/FuzzTarget.h"

#include "exchange/XlsxImport.h"
#include "gefio/gefimport.h"
#include "model/sounding.h"
#include "platform/XlsxReader.h"
#include "support/ScriptedMainWindow.h"

TARVANE_FUZZ_TARGET(xlsx_import)
{
    auto state = fuzz::stateAnsweringFrom(data, size);
    const QString file = fuzz::writeInput("book.xlsx", data, size);
    xlsx::TXlsxSheet sheet;
    QString reason;
    if (xlsx::ReadFirstWorksheet(file, sheet, &reason)) {
        const unsigned char choice = size > 0 ? data[size - 1] : 0;
        xlsximport::TExcelSignals chosen;
        chosen.qc = true;
        chosen.fs = choice & 1;
        chosen.u = choice & 2;
        chosen.ires = choice & 4;
        chosen.qst = choice & 8;
        chosen.qt_a = choice & 16;
        xlsximport::TSheetColumns columns;
        TCpt sounding;
        TGefImport reader(file, &sounding);
        // The command shows it as the reason the workbook could not be imported.
        fuzz::refusingWithAReason<xlsximport::EExcelImportError>([&] {
            if (xlsximport::FindColumns(sheet, chosen, columns, reason) && columns.FirstRow > 0) {
                reason = xlsximport::ReadingNoteText(sheet, columns);
                xlsximport::ReadColumns(sheet, columns, reader, sounding);
            }
        });
    }
    xlsx::CheckFirstWorksheet(file, &reason);
    fuzz::clearWorkFolder();
}
