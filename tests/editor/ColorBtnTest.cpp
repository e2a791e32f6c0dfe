// The colour button: its face colour, its repaints, double clicks, and the caption
// moved when pressed and embossed when disabled.
#include "editor/ColorBtn.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>

#include <gtest/gtest.h>
#include <optional>

namespace
{

class PaintCounter : public QObject
{
  public:
    int Paints = 0;

  protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++Paints;
        return false;
    }
};

void Settle()
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 50)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

void Send(QWidget &target, QEvent::Type type, Qt::MouseButtons buttons)
{
    const QPointF pos(10, 10);
    QMouseEvent event(type, pos, target.mapToGlobal(pos), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(&target, &event);
}

// Distinct colours for the caption and the two emboss colours, and hard-edged text.
void DistinctPalette(TColorBtn &button)
{
    QPalette palette = button.palette();
    palette.setColor(QPalette::ButtonText, QColor(0, 0, 0));
    palette.setColor(QPalette::Light, QColor(0, 255, 0));
    palette.setColor(QPalette::Dark, QColor(255, 0, 255));
    button.setPalette(palette);
    QFont font = button.font();
    font.setPixelSize(24);
    font.setStyleStrategy(QFont::NoAntialias);
    button.setFont(font);
    button.SetButtonColor(clWhite);
}

// The bounding box of the pixels of one colour inside the face (frames left out).
std::optional<QRect> PixelsOf(const QImage &image, const QColor &colour)
{
    std::optional<QRect> box;
    for (int y = 6; y < image.height() - 6; ++y)
        for (int x = 6; x < image.width() - 6; ++x)
            if (image.pixelColor(x, y) == colour)
                box = box ? box->united(QRect(x, y, 1, 1)) : QRect(x, y, 1, 1);
    return box;
}

TEST(ColorBtn, ANewColourRepaintsOnceTheSameColourNot)
{
    TColorBtn button;
    EXPECT_EQ(button.ButtonColor(), clBtnFace);
    EXPECT_FALSE(button.Frame3D());
    button.resize(100, 40);
    button.show();
    Settle();
    PaintCounter counter;
    button.installEventFilter(&counter);

    button.SetButtonColor(clRed);
    Settle();
    EXPECT_EQ(counter.Paints, 1);
    button.SetButtonColor(clRed);
    Settle();
    EXPECT_EQ(counter.Paints, 1);
    // Frame3D only stores.
    button.Set3DFrame(true);
    Settle();
    EXPECT_EQ(counter.Paints, 1);
    EXPECT_TRUE(button.Frame3D());
    button.removeEventFilter(&counter);

    EXPECT_EQ(button.grab().toImage().pixelColor(50, 20), QColor(255, 0, 0));
    // The default face is the style's button colour.
    TColorBtn plain;
    plain.resize(100, 40);
    EXPECT_EQ(plain.grab().toImage().pixelColor(50, 20), plain.palette().color(QPalette::Button));
}

TEST(ColorBtn, ADoubleClickGivesTwoClicks)
{
    TColorBtn button("Change");
    button.resize(100, 40);
    button.show();
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&clicks] { ++clicks; });
    // The sequence a double click arrives in: press, release, double click, release.
    Send(button, QEvent::MouseButtonPress, Qt::LeftButton);
    Send(button, QEvent::MouseButtonRelease, Qt::NoButton);
    Send(button, QEvent::MouseButtonDblClick, Qt::LeftButton);
    Send(button, QEvent::MouseButtonRelease, Qt::NoButton);
    EXPECT_EQ(clicks, 2);
}

TEST(ColorBtn, PressedMovesTheCaptionDisabledEmbossesIt)
{
    TColorBtn button("H");
    button.resize(120, 50);
    DistinctPalette(button);
    const QColor text(0, 0, 0), light(0, 255, 0), dark(255, 0, 255);

    const QImage up = button.grab().toImage();
    const std::optional<QRect> caption = PixelsOf(up, text);
    ASSERT_TRUE(caption);
    EXPECT_FALSE(PixelsOf(up, light));
    EXPECT_FALSE(PixelsOf(up, dark));
    // Centred: the leftover space differs by at most the pixel the halves round off.
    EXPECT_NEAR(caption->center().x(), 60, 4);

    button.setDown(true);
    const std::optional<QRect> pressed = PixelsOf(button.grab().toImage(), text);
    ASSERT_TRUE(pressed);
    EXPECT_EQ(pressed->topLeft(), caption->topLeft() + QPoint(1, 1));
    button.setDown(false);

    // Disabled: the caption twice, the highlight one pixel right and down, the shadow
    // over it in the caption's own place.
    button.setEnabled(false);
    const QImage disabled = button.grab().toImage();
    const std::optional<QRect> shadow = PixelsOf(disabled, dark);
    const std::optional<QRect> highlight = PixelsOf(disabled, light);
    ASSERT_TRUE(shadow);
    ASSERT_TRUE(highlight);
    EXPECT_EQ(shadow->topLeft(), caption->topLeft());
    EXPECT_EQ(highlight->bottomRight(), shadow->bottomRight() + QPoint(1, 1));
    EXPECT_FALSE(PixelsOf(disabled, text));
}

} // namespace
