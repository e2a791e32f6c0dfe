// A paint device that lists what is painted on it instead of drawing:
// lines with their end points and pen, rectangles and fills with their
// corners, pen and brush, texts with the top-left of their cell, angle,
// size, weight, colour and text, and images with their target rectangle.
// Coordinates are device coordinates (the painter's transform applied), so a
// stored page replayed at one unit per pixel lists page units.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QTransform>

#include <memory>
#include <vector>

class PageStore;

struct DrawCommand {
    enum Kind { Line, Rect, Text, Image };
    Kind kind = Line;

    // Line: p1 - p2. Rect: corners p1 (top-left) and p2 (bottom-right).
    // Text: p1 is the top-left of the text cell. Image: target p1 - p2.
    QPointF p1, p2;

    // Pen of lines and rectangle outlines; Qt::NoPen for a fill.
    QColor penColor;
    double penWidth = 0;
    Qt::PenStyle penStyle = Qt::SolidLine;

    // Brush of rectangles; Qt::NoBrush for an outline only.
    QColor brushColor;
    Qt::BrushStyle brushStyle = Qt::NoBrush;

    // Text
    QString text;
    QString family;
    int pixelSize = 0;
    int points = 0; // the point size whose em height is pixelSize units
    bool bold = false;
    double angle = 0; // degrees counter-clockwise on the page
    QColor textColor;
    double textWidth = 0; // advance width of the text, in device units

    // Image
    QSize imageSize;

    bool isFill() const { return kind == Rect && penStyle == Qt::NoPen; }
};

class RecordingPaintDevice : public QPaintDevice
{
  public:
    explicit RecordingPaintDevice(QSize size = QSize(2970, 4200), int dpi = 254);
    ~RecordingPaintDevice() override;

    QPaintEngine *paintEngine() const override;

    const std::vector<DrawCommand> &commands() const { return log; }
    std::vector<DrawCommand> lines() const { return ofKind(DrawCommand::Line); }
    std::vector<DrawCommand> rects() const { return ofKind(DrawCommand::Rect); }
    std::vector<DrawCommand> texts() const { return ofKind(DrawCommand::Text); }
    std::vector<DrawCommand> images() const { return ofKind(DrawCommand::Image); }
    // Texts whose text is exactly this.
    std::vector<DrawCommand> textsEqual(const QString &text) const;
    void clear() { log.clear(); }

    // Replays one stored page at one unit per device unit.
    static std::unique_ptr<RecordingPaintDevice> record(const PageStore &store, int page);

  protected:
    int metric(PaintDeviceMetric metric) const override;

  private:
    friend class RecordingPaintEngine;
    std::vector<DrawCommand> ofKind(DrawCommand::Kind kind) const;

    QSize size;
    int dpi;
    std::vector<DrawCommand> log;
    std::unique_ptr<QPaintEngine> engine;
};

// Renders one stored page into an image of one pixel per unit times scale,
// white paper, and saves it when a file name is given (for the eye).
QImage renderPage(const PageStore &store, int page, double scale = 1.0, const QString &pngFile = QString());
