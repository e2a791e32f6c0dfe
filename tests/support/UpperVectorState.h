// What the tests of the vector state do to it: Qt drawing as the program's windows
// do before any sounding is opened, and a routine that leaves the upper halves of
// the vector registers in use.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>

namespace vectortest
{

// Puts ones into the upper half of ymm0, as a routine of the C library or of Qt that
// ends without vzeroupper leaves it. Only where the processor has AVX.
inline void UseUpperHalves()
{
#if defined(__x86_64__) || defined(__i386__)
    if (__builtin_cpu_supports("avx")) {
        static const float one = 1.0f;
        __asm__ volatile("vbroadcastss %0, %%ymm0" : : "m"(one) : "xmm0");
    }
#endif
}

// What the program's windows do before any sounding is opened.
inline void DrawWithQt()
{
    QImage image(400, 300, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(QFont(QStringLiteral("Arial"), 10));
    painter.drawText(20, 20, QStringLiteral("qc [MPa]"));
    painter.drawLine(0, 0, 399, 299);
}

} // namespace vectortest
