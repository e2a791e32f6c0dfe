// "Importing from Excel ": a new sounding from the first worksheet of an .xlsx
// workbook, read as exchange/XlsxImport.h describes. The command asks for the
// workbook, the sounding's file name and the signals the columns hold.
//
// The sounding gets the chosen file name and opens in a new window; nothing is written
// until it is saved. Old binary workbooks (.xls) are refused with a message.
#pragma once

#include "platform/RunTime.h"

#include <QString>

class TMainWindow;

namespace excelimport
{

// The name proposed for the new sounding: the workbook's folder + "ExcelCPT " +
// year-month-day + " " + hour "h" minute "m" second "s.GEF", without leading zeros.
QString ProposedFileName(const QString &Workbook, rtl::TDateTime Now);

} // namespace excelimport

// The command: the workbook, the sounding's file name and the signal choice, then the
// new sounding window. A workbook that cannot be read, or a cell that holds no number,
// ends in an error message naming the workbook and leaves no window. Rows holding
// numbers below the end of the data, which are not read, are named in a message
// after the window opens.
void Import2Click(TMainWindow &Main);
