/*
 * Records a page's painting as a list of DrawCommand entries instead of pixels.
 * RecordingPaintDevice lends QPainter a RecordingPaintEngine, whose draw calls map each point
 * through the painter's current transform and append one command per primitive to the device's
 * log. The engine keeps only the latest pen, brush and transform from updateState, and every draw
 * uses them. record replays a stored page onto a fresh device for ofKind and textsEqual to filter,
 * while renderPage paints the same page into a real image.
 */
#include "support/RecordingPaintDevice.h"

#include "platform/PageCanvas.h"
#include "platform/PageStore.h"

#include <QLineF>
#include <QPaintEngineState>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QTextItem>

#include <cmath>

class RecordingPaintEngine : public QPaintEngine
{
  public:
    explicit RecordingPaintEngine(RecordingPaintDevice *device) : QPaintEngine(AllFeatures), device(device) {}

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    // Only pen, brush and transform are kept; clipping, opacity and other state never reach the
    // log.
    void updateState(const QPaintEngineState &state) override
    {
        const DirtyFlags flags = state.state();
        if (flags & DirtyPen)
            pen = state.pen();
        if (flags & DirtyBrush)
            brush = state.brush();
        if (flags & DirtyTransform)
            transform = state.transform();
    }

    void drawLines(const QLineF *lines, int count) override
    {
        for (int i = 0; i < count; ++i)
            addLine(lines[i].p1(), lines[i].p2());
    }

    void drawRects(const QRectF *rects, int count) override
    {
        for (int i = 0; i < count; ++i) {
            // The rectangle's corners are mapped one by one, so under a rotation p1 and p2 are no
            // longer its top-left and bottom-right.
            DrawCommand c = withPen(DrawCommand::Rect);
            c.p1 = transform.map(rects[i].topLeft());
            c.p2 = transform.map(rects[i].bottomRight());
            c.brushColor = brush.color();
            c.brushStyle = brush.style();
            device->log.push_back(c);
        }
    }

    void drawPolygon(const QPointF *points, int count, PolygonDrawMode mode) override
    {
        // A polygon becomes its edges only, no fill: n points give n-1 lines, plus a closing line
        // unless PolylineMode; a triangle in OddEvenMode gives three lines.
        for (int i = 1; i < count; ++i)
            addLine(points[i - 1], points[i]);
        if (mode != PolylineMode && count > 2)
            addLine(points[count - 1], points[0]);
    }

    // Qt hands fills of rectangles over as paths.
    void drawPath(const QPainterPath &path) override
    {
        // A path that is an axis-aligned rectangle is recorded as one Rect with pen and brush; any
        // other path becomes its flattened subpaths as open polylines.
        const QRectF bounds = path.boundingRect();
        if (isRectangle(path, bounds)) {
            drawRects(&bounds, 1);
            return;
        }
        for (const QPolygonF &polygon : path.toSubpathPolygons())
            drawPolygon(polygon.constData(), int(polygon.size()), PolylineMode);
    }

    void drawPixmap(const QRectF &r, const QPixmap &pm, const QRectF &) override { addImage(r, pm.size()); }

    void drawImage(const QRectF &r, const QImage &image, const QRectF &, Qt::ImageConversionFlags) override
    {
        addImage(r, image.size());
    }

    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
        // One text of mixed scripts arrives in pieces: join a piece that
        // goes on where the last one ended.
        const QPointF start = transform.map(p);
        // A piece joins the previous text only under the same transform and within 1e-6 device
        // units of where that text ended.
        if (!device->log.empty() && device->log.back().kind == DrawCommand::Text &&
            transform == lastTextTransform && std::abs(start.x() - lastTextEnd.x()) < 1e-6 &&
            std::abs(start.y() - lastTextEnd.y()) < 1e-6) {
            DrawCommand &last = device->log.back();
            last.text += item.text();
            // hypot(m11, m12) is how far the transform stretches the x axis, so the width is in
            // device units.
            last.textWidth += item.width() * std::hypot(transform.m11(), transform.m12());
            lastTextEnd = transform.map(QPointF(p.x() + item.width(), p.y()));
            return;
        }
        lastTextTransform = transform;
        lastTextEnd = transform.map(QPointF(p.x() + item.width(), p.y()));
        DrawCommand c;
        c.kind = DrawCommand::Text;
        const QFont font = item.font();
        // The baseline point is raised by the ascent before mapping, so p1 is the cell's top-left.
        c.p1 = transform.map(QPointF(p.x(), p.y() - item.ascent()));
        const QPointF axis = transform.map(QPointF(1, 0)) - transform.map(QPointF(0, 0));
        // Negated because y runs downward: after rotate(-90) the x axis maps to (0, -1), atan2
        // gives -90 and the angle becomes 90, counter-clockwise.
        c.angle = -std::atan2(axis.y(), axis.x()) * 180.0 / M_PI;
        // Snaps rounding noise and -0 to exactly 0, so unrotated text compares equal to 0.
        if (std::abs(c.angle) < 1e-9)
            c.angle = 0;
        const double scale = std::hypot(axis.x(), axis.y());
        c.text = item.text();
        c.family = font.family();
        c.pixelSize = font.pixelSize();
        // Takes the smallest point size from 1 to 1000 that converts to this pixel size; points
        // stays 0 when none does.
        for (int points = 1; points <= 1000; ++points)
            if (PageCanvas::FontSizeToUnits(points) == c.pixelSize) {
                c.points = points;
                break;
            }
        c.bold = font.bold();
        c.textColor = pen.color();
        c.textWidth = item.width() * scale;
        device->log.push_back(c);
    }

  private:
    static bool isRectangle(const QPainterPath &path, const QRectF &bounds)
    {
        const int n = path.elementCount();
        // Four elements for an open rectangle, five when it closes back on its start.
        if (n < 4 || n > 5)
            return false;
        for (int i = 0; i < n; ++i) {
            const QPainterPath::Element e = path.elementAt(i);
            // The first element must be the move, all others lines, and every vertex must lie
            // exactly on the bounds' edges.
            if ((i == 0) != e.isMoveTo() || (i > 0 && !e.isLineTo()))
                return false;
            if ((e.x != bounds.left() && e.x != bounds.right()) ||
                (e.y != bounds.top() && e.y != bounds.bottom()))
                return false;
        }
        return true;
    }

    DrawCommand withPen(DrawCommand::Kind kind) const
    {
        DrawCommand c;
        c.kind = kind;
        c.penColor = pen.color();
        c.penWidth = pen.widthF();
        c.penStyle = pen.style();
        return c;
    }

    void addLine(QPointF a, QPointF b)
    {
        DrawCommand c = withPen(DrawCommand::Line);
        c.p1 = transform.map(a);
        c.p2 = transform.map(b);
        device->log.push_back(c);
    }

    void addImage(const QRectF &r, QSize size)
    {
        DrawCommand c;
        c.kind = DrawCommand::Image;
        c.p1 = transform.map(r.topLeft());
        c.p2 = transform.map(r.bottomRight());
        c.imageSize = size;
        device->log.push_back(c);
    }

    RecordingPaintDevice *device;
    QPen pen;
    QBrush brush;
    QTransform transform;
    QTransform lastTextTransform;
    QPointF lastTextEnd;
};

RecordingPaintDevice::RecordingPaintDevice(QSize size, int dpi) : size(size), dpi(dpi) {}

RecordingPaintDevice::~RecordingPaintDevice() = default;

QPaintEngine *RecordingPaintDevice::paintEngine() const
{
    // Qt asks for the engine through a const method, so the engine is made on first call and lives
    // as long as the device.
    auto *self = const_cast<RecordingPaintDevice *>(this);
    if (!engine)
        self->engine = std::make_unique<RecordingPaintEngine>(self);
    return engine.get();
}

int RecordingPaintDevice::metric(PaintDeviceMetric m) const
{
    switch (m) {
    case PdmWidth:
        return size.width();
    case PdmHeight:
        return size.height();
    case PdmWidthMM:
        // Millimetres follow from units and dpi, truncated: the default 2970 by 4200 units at 254
        // dpi give 297 by 420 mm.
        return int(size.width() * 25.4 / dpi);
    case PdmHeightMM:
        return int(size.height() * 25.4 / dpi);
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return dpi;
    case PdmNumColors:
        return 0x7fffffff;
    case PdmDepth:
        return 32;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    default:
        return QPaintDevice::metric(m);
    }
}

std::vector<DrawCommand> RecordingPaintDevice::ofKind(DrawCommand::Kind kind) const
{
    std::vector<DrawCommand> out;
    for (const DrawCommand &c : log)
        if (c.kind == kind)
            out.push_back(c);
    return out;
}

std::vector<DrawCommand> RecordingPaintDevice::textsEqual(const QString &text) const
{
    std::vector<DrawCommand> out;
    for (const DrawCommand &c : log)
        if (c.kind == DrawCommand::Text && c.text == text)
            out.push_back(c);
    return out;
}

std::unique_ptr<RecordingPaintDevice> RecordingPaintDevice::record(const PageStore &store, int page)
{
    // The device takes the page's size, so the page is replayed at one page unit per device unit.
    auto device = std::make_unique<RecordingPaintDevice>(store.PageSize(page));
    QPainter painter(device.get());
    store.PaintPage(page, painter);
    // Ending the painter before returning makes sure every draw call has reached the log.
    painter.end();
    return device;
}

QImage renderPage(const PageStore &store, int page, double scale, const QString &pngFile)
{
    const QSize size = store.PageSize(page);
    // The image size is the page size times scale, rounded: 2970 by 4200 at 0.5 gives 1485 by 2100
    // pixels.
    QImage image(int(std::lround(size.width() * scale)), int(std::lround(size.height() * scale)),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The target rectangle is the whole image, so the page is scaled to fill it.
    store.PaintPage(page, painter, QRectF(0, 0, image.width(), image.height()));
    painter.end();
    if (!pngFile.isEmpty())
        image.save(pngFile, "PNG");
    return image;
}
