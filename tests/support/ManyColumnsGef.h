// A GEF sounding of many columns, made in memory for the test that opens it and the
// benchmark that times its open: penetration length, qc, fs and `more` further
// columns of cone resistance (quantity 2), over a few scans every 2 cm. Each further
// column becomes a signal of its own, so the open's cost per column shows.
#pragma once

#include <QByteArray>

namespace manycolumns
{

inline QByteArray GefFile(int more, int scans = 12)
{
    const int columns = 3 + more;
    QByteArray text = "#GEFID= 1, 1, 0\r\n#COLUMN= " + QByteArray::number(columns) + "\r\n" +
                      "#COLUMNINFO= 1, m, sondeertrajectlengte, 1\r\n"
                      "#COLUMNINFO= 2, MPa, conusweerstand, 2\r\n"
                      "#COLUMNINFO= 3, MPa, plaatselijke wrijving, 3\r\n";
    for (int c = 4; c <= columns; ++c)
        text += "#COLUMNINFO= " + QByteArray::number(c) + ", MPa, conusweerstand, 2\r\n";
    text += "#LASTSCAN= " + QByteArray::number(scans) + "\r\n#EOH=\r\n";
    for (int s = 1; s <= scans; ++s) {
        text += QByteArray::number(0.02 * s, 'f', 2) + " 1.5 0.01";
        for (int c = 4; c <= columns; ++c)
            text += " 1." + QByteArray::number(s);
        text += "\r\n";
    }
    return text;
}

} // namespace manycolumns
