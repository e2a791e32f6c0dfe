/*
 * Collects a curve's points, then prints them as one dashed path: Print walks each segment,
 * carries the unfinished dash or gap length L into the next segment and flips Filled whenever L is
 * used up, so the pattern runs on across vertices.
 */
#include "plot/PrintLine.h"

#include "platform/PageCanvas.h"
#include "plot/MyCanvasRout.h"

#include <cmath>

namespace
{

constexpr double DashLength = 10;

// Round half to even; False for a position that is no page position.
bool roundPoint(double x, double y, int &ux, int &uy)
{
    return RoundToUnits(x, ux) && RoundToUnits(y, uy);
}

} // namespace

TDotLine::TDotLine(PageCanvas &ACanvas, TColor AColor, int ALineWidth)
    : FCanvas(&ACanvas), FColor(AColor), FLineWidth(ALineWidth)
{
}

void TDotLine::AddPoint(double X, double Y)
{
    FPoints.emplace_back(X, Y);
}

void TDotLine::Print()
{
    // With no points nothing is drawn and the pen is left as it was.
    if (FPoints.empty())
        return;
    FCanvas->Pen.Color = FColor;
    FCanvas->Pen.Width = FLineWidth;
    FCanvas->Pen.Style = psSolid;
    // A point that cannot be rounded to units is skipped, and the pen stays where it was.
    auto moveOrDraw = [this](bool draw, double x, double y) {
        int ux, uy;
        if (!roundPoint(x, y, ux, uy))
            return;
        if (draw)
            FCanvas->LineTo(ux, uy);
        else
            FCanvas->MoveTo(ux, uy);
    };
    moveOrDraw(false, FPoints[0].X(), FPoints[0].Y());
    // L is what remains of the current dash or gap.
    double L = DashLength;
    for (std::size_t i = 1; i < FPoints.size(); ++i) {
        const TXYPoints &from = FPoints[i - 1];
        const TXYPoints &to = FPoints[i];
        const double dx = to.X() - from.X();
        const double dy = to.Y() - from.Y();
        // A zero-length segment skips the loop, so the division below never sees 0.
        const double length = std::sqrt(dx * dx + dy * dy);
        double S = length;
        double x = from.X();
        double y = from.Y();
        while (S > 0) {
            // Trace for a 25-unit segment starting a fresh dash: draw 10, toggle, move 10, toggle,
            // then draw the last 5, leaving L = 5 for the next segment.
            if (S > L) {
                x += L * dx / length;
                y += L * dy / length;
                moveOrDraw(Filled, x, y);
                S -= L;
                L = 0;
            } else {
                moveOrDraw(Filled, to.X(), to.Y());
                L -= S;
                S = 0;
            }
            // A remainder of 0.1 units or less counts as used up, so no sliver of a dash or gap is
            // drawn.
            if (L <= 0.1) {
                Filled = !Filled;
                L = DashLength;
            }
        }
    }
}
