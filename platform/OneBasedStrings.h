// Strings addressed from 1, as the Delphi run time's Copy, Delete and Pos are,
// and its Trim.
#pragma once

#include <QString>

namespace rtl
{

// Copy(s, index, count): count characters from the 1-based index; any index and count
// are accepted (out of range gives the part that exists, possibly empty).
QString Copy(const QString &s, int index, int count);
// Removes count characters from the 1-based index; nothing when index is out of range.
void Delete(QString &s, int index, int count);
// 1-based position of the first sub in s; 0 when absent.
int Pos(const QString &sub, const QString &s);
// Removes blanks and control characters (code <= 32) at both ends.
QString Trim(const QString &s);

} // namespace rtl
