// The canvas a sheet draws on: one page of 0.1 mm units, origin top-left,
// y downwards. It keeps the pen, brush, font and pen position between calls
// the way the sheets expect (a curve joins the previous point, a text takes
// the font the last call set), and turns each call into QPainter commands on
// the page being recorded.
//
// Font sizes are in points; a size becomes an em height of
// MulDiv(size, 254, 72) units, set as a pixel size so that the recorded page
// replays at the same size on every device whatever its resolution.
#pragma once

#include "platform/Graphics.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPen>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>
#include <vector>

class QPainter;
class RecordedImages;

class PageCanvas
{
  public:
    struct TPen {
        TColor Color = clBlack;
        int Width = 1;
        TPenStyle Style = psSolid;
    };
    struct TBrush {
        TColor Color = clWhite;
        TBrushStyle Style = bsSolid;
    };
    // Charset 161 is the Greek character set: Latin-1 letters of the text
    // then print as the Greek letters of the same code (the sheets write
    // "ó" to get a sigma).
    static constexpr int DEFAULT_CHARSET = 1;
    static constexpr int GREEK_CHARSET = 161;
    struct TFont {
        QString Name = QStringLiteral("Arial");
        int Size = 8;
        TFontStyles Style;
        TColor Color = clBlack;
        int Charset = DEFAULT_CHARSET;
    };

    TPen Pen;
    TBrush Brush;
    TFont Font;

    // Without a painter the canvas measures texts but draws nothing.
    explicit PageCanvas(QPainter *painter = nullptr);

    // The state of a fresh page: pen black, width 1, solid; brush white,
    // solid; font "Arial", black, plain; pen at (0, 0). With images, the
    // images drawn are recorded as their stand-ins (see RecordedImages).
    void Reset(QPainter *painter, RecordedImages *images = nullptr);

    QPoint PenPos() const { return penPos; }
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    // Outline in the pen, interior in the brush.
    void Rectangle(int x1, int y1, int x2, int y2);
    // The rectangle in the brush, no outline.
    void FillRect(int left, int top, int right, int bottom);
    // Writes the text with the top-left of its cell at (x, y); a brush that
    // is not clear fills the cell first (opaque text).
    void TextOut(int x, int y, const QString &text);
    // As TextOut, turned counter-clockwise by escapement tenths of a degree
    // about the unturned top-left; Font itself is not changed.
    void TextOutRotated(int x, int y, int escapement, const QString &text);
    // As TextOut, nothing of it drawn outside the rectangle.
    void TextRect(const QRect &clip, int x, int y, const QString &text);
    int TextWidth(const QString &text) const;
    int TextHeight(const QString &text) const;
    QSize TextExtent(const QString &text) const;
    // The image stretched into the rectangle.
    void StretchDraw(int left, int top, int right, int bottom, const QImage &image);

    // The Qt font for the current Font (pixel size, family, style).
    QFont QtFont() const;

    static int MulDiv(int number, int numerator, int denominator);
    static int FontSizeToUnits(int points) { return MulDiv(points, 254, 72); }

  private:
    void applyPen();
    void applyBrush();
    QString printable(const QString &text) const;
    void drawTextCell(int x, int y, const QString &text);
    // The width of the text in the current font, measured once per font.
    int advance(const QString &text) const;

    // The Qt fonts of the Fonts used, with their metrics and the widths of the
    // texts measured in them: a sheet writes thousands of texts, most of them
    // the same scale numbers, in a handful of fonts.
    struct TQtFont {
        QString Name;
        int Size;
        TFontStyles Style;
        QFont Font;
        QFontMetrics Metrics;
        QHash<QString, int> Widths;
    };
    TQtFont &qtFont() const;

    QPainter *painter;
    RecordedImages *images = nullptr;
    QPoint penPos;
    mutable std::vector<TQtFont> fonts;
    mutable std::size_t lastFont = 0;
    // The Qt pen of the last Pen applied, for the next segment in the same pen.
    std::optional<std::pair<TPen, QPen>> lastPen;
};
