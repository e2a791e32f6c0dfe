/*
 * Paints a fixed 516 by 200 pixel logo: a white image with a dark blue frame and one bold line of
 * text centred in it.
 */
#include "plot/BuiltInLogo.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPen>
#include <QString>

QImage BuiltInLogo()
{
    QImage image(516, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor blue(0x1F, 0x3A, 0x68);
    painter.setPen(QPen(blue, 8));
    // The frame is inset by half the 8-pixel pen, so the stroke lies wholly inside the image.
    painter.drawRect(QRectF(4, 4, 508, 192));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(96);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(0, 0, 516, 200), Qt::AlignCenter, QStringLiteral("Tarvane"));
    return image;
}
