// A coordinate list (a sounding number, X, Y and Z per line, separated by semicolons
// or commas), looked up for the soundings of the open windows as the coordinate
// command does. The numbers asked for are fixed ones and the first field of the
// input's first line, so that matches are reachable.
#include "fuzz/FuzzTarget.h"

#include "model/CPTUtilRouts.h"
#include "model/MySysUtils.h"

#include <QByteArray>
#include <QStringList>

TARVANE_FUZZ_TARGET(coordinate_list)
{
    const QString file = fuzz::writeInput("coordinates.csv", data, size);
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QByteArray firstLine = bytes.left(bytes.indexOf('\n'));
    const QString firstNumber = QString::fromLatin1(firstLine.left(firstLine.indexOf(';')));
    // A list the line readers refuse (past a limit, UTF-16 text) is refused with the
    // reason, which the program shows.
    fuzz::refusingWithAReason<EInOutError>([&] {
        GetXYZcoors(file, {QStringLiteral("S1"), QStringLiteral("1"), firstNumber});
    });
    fuzz::clearWorkFolder();
}
