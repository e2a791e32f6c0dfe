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
    // The file was just written: a read that fails throws, and that is a fault, but
    // for a list past a limit of the line readers, which is refused naming it.
    try {
        GetXYZcoors(file, {QStringLiteral("S1"), QStringLiteral("1"), firstNumber});
    } catch (const EInOutError &e) {
        if (!QString::fromUtf8(e.what()).contains(QLatin1String("which no file of its kind has")))
            throw;
    }
    fuzz::clearWorkFolder();
}
