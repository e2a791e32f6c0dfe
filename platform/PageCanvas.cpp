/*
 * Turns the sheets' canvas calls into QPainter commands and keeps pen, brush, font and pen
 * position between calls. Text goes through printable, which remaps Latin-1 codes under the Greek
 * charset. It is then measured through qtFont, which finds or builds the Qt font for the current
 * Font, and advance, which caches widths per font. Drawing calls do nothing without a painter, but
 * measuring still works.
 */
#include "platform/PageCanvas.h"

#include "platform/RecordedImages.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QRectF>

#include <cstdint>
#include <cstdlib>

namespace
{

// Sheets ask for Arial; the set-up installs Liberation Sans, which has its
// metrics, so texts measure the same everywhere.
void registerArialSubstitute()
{
    // The static initialiser runs the lambda once per process, so the substitution is checked and
    // inserted only when the first canvas is built.
    static const bool done = [] {
        if (!QFont::substitutes(QStringLiteral("Arial")).contains(QStringLiteral("Liberation Sans")))
            QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
        return true;
    }();
    (void)done;
}

// Code page 1253 where it differs from 1252 in the upper half; the letters
// from 0xC0 on follow U+0390 apart from the unused 0xD2 and 0xFF.
QChar greekForLatin1(QChar c)
{
    const ushort u = c.unicode();
    // Codes from 0xC0 to 0xFE other than 0xD2 map by a fixed offset; 0xD2, 0xFF and codes not in
    // the switch come back unchanged.
    if (u >= 0xC0 && u <= 0xFE && u != 0xD2)
        return QChar(ushort(0x0390 + (u - 0xC0)));
    switch (u) {
    case 0xA1:
        return QChar(ushort(0x0385));
    case 0xA2:
        return QChar(ushort(0x0386));
    case 0xAF:
        return QChar(ushort(0x2015));
    case 0xB4:
        return QChar(ushort(0x0384));
    case 0xB8:
        return QChar(ushort(0x0388));
    case 0xB9:
        return QChar(ushort(0x0389));
    case 0xBA:
        return QChar(ushort(0x038A));
    case 0xBC:
        return QChar(ushort(0x038C));
    case 0xBE:
        return QChar(ushort(0x038E));
    case 0xBF:
        return QChar(ushort(0x038F));
    default:
        return c;
    }
}

// The most widths cached for one font before that font's cache is emptied.
constexpr qsizetype MeasuredTextsKept = 4096;

} // namespace

PageCanvas::PageCanvas(QPainter *painter) : painter(painter)
{
    registerArialSubstitute();
}

void PageCanvas::Reset(QPainter *newPainter, RecordedImages *newImages)
{
    painter = newPainter;
    images = newImages;
    Pen = TPen();
    Brush = TBrush();
    Font = TFont();
    penPos = QPoint(0, 0);
}

int PageCanvas::MulDiv(int number, int numerator, int denominator)
{
    // A zero denominator gives -1 instead of dividing.
    if (denominator == 0)
        return -1;
    const std::int64_t product = std::int64_t(number) * numerator;
    std::int64_t quotient = product / denominator;
    // Example: FontSizeToUnits(8) is MulDiv(8, 254, 72). 2032 / 72 is 28 remainder 16, and 2 * 16
    // = 32 < 72, so the result stays 28.
    const std::int64_t remainder = product % denominator;
    // Halves round away from zero.
    if (2 * std::llabs(remainder) >= std::llabs(std::int64_t(denominator)))
        quotient += ((product < 0) != (denominator < 0)) ? -1 : 1;
    return int(quotient);
}

PageCanvas::TQtFont &PageCanvas::qtFont() const
{
    const auto isFont = [this](const TQtFont &known) {
        return known.Name == Font.Name && known.Size == Font.Size && known.Style == Font.Style;
    };
    // The font found last is tried first, since consecutive texts mostly share one. When the scan
    // finds no match it leaves lastFont at fonts.size().
    if (lastFont < fonts.size() && isFont(fonts[lastFont]))
        return fonts[lastFont];
    for (lastFont = 0; lastFont < fonts.size(); ++lastFont) {
        if (isFont(fonts[lastFont]))
            return fonts[lastFont];
    }
    const QFont font = QtFont();
    // lastFont now equals the index of the entry appended here, so the next lookup of this font
    // succeeds at the first check.
    fonts.push_back(TQtFont{Font.Name, Font.Size, Font.Style, font, QFontMetrics(font), {}});
    return fonts.back();
}

int PageCanvas::advance(const QString &text) const
{
    TQtFont &qt = qtFont();
    const auto known = qt.Widths.constFind(text);
    if (known != qt.Widths.constEnd())
        return *known;
    const int width = qt.Metrics.horizontalAdvance(text);
    // Texts that are not numbers and names (a long run of remarks) are few; a
    // full list starts again rather than grow without end.
    if (qt.Widths.size() >= MeasuredTextsKept)
        qt.Widths.clear();
    qt.Widths.insert(text, width);
    return width;
}

QFont PageCanvas::QtFont() const
{
    QFont font(Font.Name);
    // qMax keeps the pixel size at 1 or more when a size of 0 or below gives 0 or negative units.
    font.setPixelSize(qMax(1, FontSizeToUnits(Font.Size)));
    font.setBold(Font.Style.testFlag(fsBold));
    font.setItalic(Font.Style.testFlag(fsItalic));
    font.setUnderline(Font.Style.testFlag(fsUnderline));
    font.setStrikeOut(Font.Style.testFlag(fsStrikeOut));
    // Unhinted outlines scale linearly, so a page measured while it is
    // recorded lays out the same at every zoom.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void PageCanvas::applyPen()
{
    if (lastPen && lastPen->first.Color == Pen.Color && lastPen->first.Width == Pen.Width &&
        lastPen->first.Style == Pen.Style) {
        // setPen is needed even when the pen is cached, because drawTextCell leaves a pen in the
        // font colour on the painter.
        painter->setPen(lastPen->second);
        return;
    }
    QPen pen(ColorToQColor(Pen.Color));
    pen.setWidth(qMax(1, Pen.Width));
    pen.setStyle(PenStyleToQt(Pen.Style));
    // Solid lines get round caps and joins so that joined segments meet without gaps; dashed
    // styles use flat caps.
    if (Pen.Style == psSolid || Pen.Style == psInsideFrame) {
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
    } else {
        pen.setCapStyle(Qt::FlatCap);
    }
    painter->setPen(pen);
    lastPen.emplace(Pen, pen);
}

void PageCanvas::applyBrush()
{
    painter->setBrush(QBrush(ColorToQColor(Brush.Color), BrushStyleToQt(Brush.Style)));
}

void PageCanvas::MoveTo(int x, int y)
{
    penPos = QPoint(x, y);
}

void PageCanvas::LineTo(int x, int y)
{
    const QPoint to(x, y);
    if (painter) {
        applyPen();
        painter->drawLine(penPos, to);
    }
    penPos = to;
}

void PageCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    if (!painter)
        return;
    applyPen();
    applyBrush();
    painter->drawRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
}

void PageCanvas::FillRect(int left, int top, int right, int bottom)
{
    // A clear brush fills nothing; unlike Rectangle, no pen is applied.
    if (!painter || Brush.Style == bsClear)
        return;
    painter->fillRect(QRectF(QPointF(left, top), QPointF(right, bottom)).normalized(),
                      QBrush(ColorToQColor(Brush.Color), BrushStyleToQt(Brush.Style)));
}

QString PageCanvas::printable(const QString &text) const
{
    // Only the Greek charset changes characters. Each character is mapped on its own, so the
    // length stays the same.
    if (Font.Charset != GREEK_CHARSET)
        return text;
    QString out = text;
    for (QChar &c : out)
        c = greekForLatin1(c);
    return out;
}

void PageCanvas::drawTextCell(int x, int y, const QString &text)
{
    const TQtFont &qt = qtFont();
    const QFont &font = qt.Font;
    const QFontMetrics &metrics = qt.Metrics;
    if (Brush.Style != bsClear)
        painter->fillRect(QRect(x, y, advance(text), metrics.height()), ColorToQColor(Brush.Color));
    painter->setFont(font);
    painter->setPen(QPen(ColorToQColor(Font.Color)));
    // drawText takes a baseline, so adding the ascent puts the top of the cell at y.
    painter->drawText(QPoint(x, y + metrics.ascent()), text);
}

void PageCanvas::TextOut(int x, int y, const QString &text)
{
    if (!painter || text.isEmpty())
        return;
    drawTextCell(x, y, printable(text));
}

void PageCanvas::TextRect(const QRect &clip, int x, int y, const QString &text)
{
    if (!painter || text.isEmpty())
        return;
    painter->save();
    painter->setClipRect(clip, Qt::IntersectClip);
    drawTextCell(x, y, printable(text));
    painter->restore();
}

void PageCanvas::TextOutRotated(int x, int y, int escapement, const QString &text)
{
    if (!painter || text.isEmpty())
        return;
    painter->save();
    painter->translate(x, y);
    // Counter-clockwise on paper is clockwise in numbers when y runs down.
    painter->rotate(-escapement / 10.0);
    // Drawing at the origin after translate turns the text about (x, y); for example, escapement
    // 900 rotates by -90 degrees and the text runs upwards.
    drawTextCell(0, 0, printable(text));
    painter->restore();
}

int PageCanvas::TextWidth(const QString &text) const
{
    // The mapped text is measured, so widths match what TextOut draws.
    return advance(printable(text));
}

int PageCanvas::TextHeight(const QString &) const
{
    return qtFont().Metrics.height();
}

QSize PageCanvas::TextExtent(const QString &text) const
{
    return QSize(TextWidth(text), TextHeight(text));
}

void PageCanvas::StretchDraw(int left, int top, int right, int bottom, const QImage &image)
{
    if (!painter || image.isNull())
        return;
    // When a RecordedImages is set, the image passes through StandIn before it is recorded.
    painter->drawImage(QRectF(QPointF(left, top), QPointF(right, bottom)).normalized(),
                       images ? images->StandIn(image) : image);
}
