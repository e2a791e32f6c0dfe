/*
 * Converts $00BBGGRR colour values to and from QColor and maps the sheets' pen and brush styles
 * onto Qt's.
 */
#include "platform/Graphics.h"

QColor ColorToQColor(TColor color)
{
    const auto v = static_cast<unsigned>(color);
    // $0080FF gives red 0xFF, green 0x80, blue 0; the top byte is ignored.
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

TColor QColorToColor(const QColor &color)
{
    // Converted to RGB first, so HSV or CMYK colours convert too; alpha is dropped.
    const QColor rgb = color.toRgb();
    return TColor(rgb.red() | (rgb.green() << 8) | (rgb.blue() << 16));
}

Qt::PenStyle PenStyleToQt(TPenStyle style)
{
    switch (style) {
    case psDash:
        return Qt::DashLine;
    case psDot:
        return Qt::DotLine;
    case psDashDot:
        return Qt::DashDotLine;
    case psDashDotDot:
        return Qt::DashDotDotLine;
    case psClear:
        return Qt::NoPen;
    case psSolid:
    case psInsideFrame:
        break;
    }
    // psSolid, psInsideFrame and values outside the enumeration all draw solid.
    return Qt::SolidLine;
}

Qt::BrushStyle BrushStyleToQt(TBrushStyle style)
{
    switch (style) {
    case bsClear:
        return Qt::NoBrush;
    case bsHorizontal:
        return Qt::HorPattern;
    case bsVertical:
        return Qt::VerPattern;
    case bsFDiagonal:
        return Qt::FDiagPattern;
    case bsBDiagonal:
        return Qt::BDiagPattern;
    case bsCross:
        return Qt::CrossPattern;
    case bsDiagCross:
        return Qt::DiagCrossPattern;
    case bsSolid:
        break;
    }
    return Qt::SolidPattern;
}
