// The .xlsx workbook of the spreadsheet import: the first worksheet is read, then
// column A is searched for the data rows and every cell of those rows is asked for
// its value, as the import does.
#include "fuzz/FuzzTarget.h"

#include "platform/RunTime.h"
#include "platform/XlsxReader.h"

TARVANE_FUZZ_TARGET(xlsx_import)
{
    const QString file = fuzz::writeInput("book.xlsx", data, size);
    xlsx::TXlsxSheet sheet;
    QString reason;
    if (xlsx::ReadFirstWorksheet(file, sheet, &reason)) {
        int first = 0;
        for (int row = 1; row <= 10 && first == 0; ++row) {
            double value = 0;
            if (rtl::TryStrToFloat(sheet.Cell(row, 1).ValueText(), value) && value > 0)
                first = row;
        }
        for (int row = first; first > 0 && row < first + 100000; ++row) {
            const xlsx::TXlsxCell &depth = sheet.Cell(row, 1);
            if (depth.Kind != xlsx::TXlsxCell::Number || !(depth.NumberValue > 0))
                break;
            for (int column = 2; column <= 7; ++column)
                (void)sheet.Cell(row, column).ValueText();
        }
    }
    fuzz::clearWorkFolder();
}
