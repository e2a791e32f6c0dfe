// The ribbon's print commands: a page range of the active window, every window's
// pages, and the active window's data table.
#pragma once

#include <QString>
#include <memory>

class QInputDialog;
class QWidget;
class TMainWindow;

// Pages From..To of a window's continuous numbering, where 1..G are sheet pages and
// G + 1..G + D dissipation pages, split into the two kinds (an empty run has
// First > Last).
struct TPrintPages {
    int PlotFirst = 1;
    int PlotLast = 0;
    int DispFirst = 1;
    int DispLast = 0;
    bool operator==(const TPrintPages &) const = default;
};
TPrintPages MapPrintRange(int From, int To, int G, int D);

// The depth interval of the data table from the input box's answer: 10 for an
// answer that is not a whole number of at least 1.
int DataTableInterval(const QString &Answer);

// The input box "Print data" asks the interval in, proposing 10, wide enough to show
// its title whole beside the title bar's buttons in every language.
std::unique_ptr<QInputDialog> MakeDataIntervalBox(QWidget *parent);

// "&Print graph", "Pr&int all graphs", "P&rint data".
void print1Click(TMainWindow &Main);
void Printall1Click(TMainWindow &Main);
void drawdataClick(TMainWindow &Main);
