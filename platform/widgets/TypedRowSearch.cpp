/*
 * Finds the row typing should go to: keys typed within the application's keyboard input interval
 * add up to one text, which is matched case-insensitively against each row's text, wrapping round
 * past the last row.
 */
#include "platform/widgets/TypedRowSearch.h"

#include <QApplication>

int TTypedRowSearch::Next(const QString &search, int current, int rows,
                          const std::function<QString(int row)> &textOf)
{
    if (rows <= 0)
        return -1;
    bool skipRow = false;
    // restart() both measures the time since the previous key and starts the clock again, so each
    // key restarts the interval; an empty search always begins a new text.
    if (search.isEmpty() || !FTypedAt.isValid() ||
        FTypedAt.restart() > QApplication::keyboardInputInterval()) {
        if (!FTypedAt.isValid())
            FTypedAt.start();
        FTyped = search;
        skipRow = current >= 0;
    } else {
        FTyped += search;
    }
    // One key typed again starts at the next row.
    if (FTyped.size() > 1 && FTyped.count(FTyped.back()) == FTyped.size())
        skipRow = true;
    int row = current >= 0 ? current : 0;
    if (skipRow)
        row = row < rows - 1 ? row + 1 : 0;
    for (int step = 0; step < rows; ++step) {
        const int at = (row + step) % rows;
        if (textOf(at).startsWith(FTyped, Qt::CaseInsensitive))
            return at;
    }
    return -1;
}
