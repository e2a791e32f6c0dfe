/*
 * Paints a push button by hand, shrinking one rectangle R inward step by step: an optional focus
 * outline, then a dark or bevelled frame, then the face fill. It then centres the caption in a
 * rectangle derived from R. SetButtonColor and Set3DFrame only change state; paintEvent reads that
 * state at the next repaint.
 */
#include "editor/ColorBtn.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>

TColorBtn::TColorBtn(QWidget *parent) : QPushButton(parent) {}

TColorBtn::TColorBtn(const QString &text, QWidget *parent) : QPushButton(text, parent) {}

void TColorBtn::SetButtonColor(TColor value)
{
    // An unchanged colour returns before update(), so it schedules no repaint.
    if (value == FButtonColor)
        return;
    FButtonColor = value;
    update();
}

QColor TColorBtn::FaceColour() const
{
    // clBtnFace is a marker rather than a colour value, so it maps to the palette's Button colour;
    // any other value is converted.
    return FButtonColor == clBtnFace ? palette().color(QPalette::Button) : ColorToQColor(FButtonColor);
}

void TColorBtn::mouseDoubleClickEvent(QMouseEvent *event)
{
    mousePressEvent(event);
}

void TColorBtn::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect client = rect();
    QRect R = client;
    const bool pressed = isDown();
    const bool focused = hasFocus();
    // Focused, or the button Return presses in its dialog.
    const bool isFocused = focused || isDefault();

    QStyleOptionButton frame;
    frame.initFrom(this);
    frame.features = QStyleOptionButton::None;
    frame.state |= pressed ? QStyle::State_Sunken : QStyle::State_Raised;
    if (!isEnabled())
        frame.state &= ~QStyle::State_Enabled;
    // The frame flags adjust the rectangle to the face inside the frame.
    const int frameWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, this);

    // Trace for a focused, unpressed 75x23 button with frameWidth 2: the outline shrinks R to
    // (1,1) 73x21, and the bevel leaves (3,3) 69x17 for the fill.
    painter.setBrush(Qt::NoBrush);
    if (isFocused) {
        painter.setPen(QPen(palette().color(QPalette::WindowText), 0));
        painter.drawRect(R.adjusted(0, 0, -1, -1));
        R.adjust(1, 1, -1, -1);
    }
    if (pressed) {
        painter.setPen(QPen(palette().color(QPalette::Dark), 0));
        painter.drawRect(R.adjusted(0, 0, -1, -1));
        R.adjust(1, 1, -1, -1);
        // Without F3DFrame, a pressed button has only the dark rectangle, and the face fills
        // everything inside it.
        if (F3DFrame) {
            frame.rect = R;
            style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &frame, &painter, this);
            R.adjust(frameWidth, frameWidth, -frameWidth, -frameWidth);
        }
    } else {
        frame.rect = R;
        style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &frame, &painter, this);
        R.adjust(frameWidth, frameWidth, -frameWidth, -frameWidth);
    }

    painter.fillRect(R, FaceColour());
    // The caption area is one pixel larger on every side than the filled face.
    R.adjust(-1, -1, 1, 1);

    // A focused or default button centres its caption in the client area less the outline,
    // ignoring the frame insets.
    if (isFocused)
        R = client.adjusted(1, 1, -1, -1);
    if (pressed)
        R.translate(1, 1);
    painter.setFont(font());
    DrawButtonText(painter, R);

    // A default button without focus keeps its outline but gets no focus rectangle.
    if (isFocused && focused) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = client.adjusted(4, 4, -4, -4);
        focus.backgroundColor = FaceColour();
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void TColorBtn::DrawButtonText(QPainter &painter, const QRect &R) const
{
    const QString caption = text();
    if (caption.isEmpty())
        return;
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextShowMnemonic;
    const QSize size = painter.fontMetrics().size(flags, caption);
    // Halves truncated toward zero: an odd pixel left over goes to the right or bottom.
    const int x = R.left() + (R.width() - size.width() + 1) / 2;
    const int y = R.top() + (R.height() - size.height() + 1) / 2;
    const QRect box(QPoint(x, y), size);
    // The light copy goes first, offset by one pixel, so the dark text lies on top; return skips
    // the normal pen.
    if (!isEnabled()) {
        painter.setPen(palette().color(QPalette::Light));
        painter.drawText(box.translated(1, 1), flags, caption);
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawText(box, flags, caption);
        return;
    }
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(box, flags, caption);
}
