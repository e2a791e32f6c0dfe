// A dashed polyline in page units: dashes and gaps of 10 units (1 mm) that
// run on across the vertices, so the pattern follows the curve as one path.
// One object per curve: points are added while the curve is walked, then
// the line is printed once.
#pragma once

#include "platform/Graphics.h"

#include <vector>

class PageCanvas;

class TXYPoints
{
  public:
    TXYPoints(double AX, double AY) : FX(AX), FY(AY) {}
    double X() const { return FX; }
    double Y() const { return FY; }

  private:
    double FX;
    double FY;
};

class TDotLine
{
  public:
    TDotLine(PageCanvas &ACanvas, TColor AColor, int ALineWidth);

    // X and Y in page units.
    void AddPoint(double X, double Y);
    void Print();
    int PointCount() const { return int(FPoints.size()); }

    // Dash phase: True while a dash is drawn. Never reset, so a second Print
    // goes on with the phase the first one left.
    bool Filled = true;

  private:
    PageCanvas *FCanvas;
    TColor FColor;
    int FLineWidth;
    std::vector<TXYPoints> FPoints;
};
