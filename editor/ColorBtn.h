// A push button whose face is a colour of the program's choice: the change-for-all
// dialog turns its "Change" buttons red when the value beside them was edited. It
// keeps a push button's caption, font, clicks and default and focus handling, and
// paints itself:
//   - a frame in the window-frame colour around a focused or default button;
//   - pressed: a shadow rectangle, and the style's sunken frame only with Frame3D;
//     not pressed: the style's raised button frame;
//   - the face filled with ButtonColor;
//   - the caption centred on one line, one pixel right and down while pressed, and
//     embossed when disabled (highlight one pixel right and down, shadow on top);
//   - the focus rectangle four pixels inside a focused button.
#pragma once

#include "platform/Graphics.h"

#include <QPushButton>

// The style's button face, whatever colour that is: the default ButtonColor.
constexpr TColor clBtnFace = TColor(0xFF00000F);

class TColorBtn : public QPushButton
{
    Q_OBJECT
  public:
    explicit TColorBtn(QWidget *parent = nullptr);
    explicit TColorBtn(const QString &text, QWidget *parent = nullptr);

    // The face colour, a colour value ($00BBGGRR) or clBtnFace. A change repaints
    // the button; the same colour again does not.
    TColor ButtonColor() const { return FButtonColor; }
    void SetButtonColor(TColor value);
    // A 3-D frame also while the button is pressed; takes effect at the next paint.
    bool Frame3D() const { return F3DFrame; }
    void Set3DFrame(bool value) { F3DFrame = value; }

  protected:
    void paintEvent(QPaintEvent *event) override;
    // A double click counts as a second press, so fast clicks all count.
    void mouseDoubleClickEvent(QMouseEvent *event) override;

  private:
    QColor FaceColour() const;
    // Draws the caption centred in R (offsets truncated), embossed when disabled.
    void DrawButtonText(class QPainter &painter, const QRect &R) const;

    bool F3DFrame = false;
    TColor FButtonColor = clBtnFace;
};
