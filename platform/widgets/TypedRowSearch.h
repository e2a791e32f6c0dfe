// Typing in a grid goes to the next row whose cell in the current column starts with
// what was typed, as in any table: keys typed within the input interval make one text;
// a new text, or one key typed again, starts at the row after the current one. Grids
// whose texts Qt's own search cannot see (made only when asked for) search with this.
#pragma once

#include <QElapsedTimer>
#include <QString>

#include <functional>

class TTypedRowSearch
{
  public:
    // The row (from 0, of `rows`) to go to after `search` was typed with `current` the
    // current row (-1: none), or -1 when no row's text starts with what was typed;
    // `textOf` gives the text of a row's cell in the current column.
    int Next(const QString &search, int current, int rows, const std::function<QString(int row)> &textOf);

  private:
    QString FTyped;
    QElapsedTimer FTypedAt;
};
