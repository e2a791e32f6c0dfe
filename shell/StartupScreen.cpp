/*
 * Builds the frameless, always-on-top splash dialog: a white panel, a label over all of it showing
 * a picture painted once at the dialog's size, and a read-only line edit at its lower right. The
 * dialog accepts by three paths: the one-second timer started in showEvent, a mouse release on the
 * line edit seen by the event filter, and the panel's Clicked signal. The filter swallows every
 * mouse press, release and double click on the label, so clicks on the picture never fall through
 * to the panel under it.
 */
#include "shell/StartupScreen.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTimer>

namespace
{
// The line edit's box, 329+83 by 267+39, ends at 412 by 306, just inside this size.
constexpr int ClientWidth = 412;
constexpr int ClientHeight = 307;
} // namespace

// Emits Clicked on any release, whatever the button, after QFrame has handled it.
void TSplashPanel::mouseReleaseEvent(QMouseEvent *event)
{
    QFrame::mouseReleaseEvent(event);
    emit Clicked();
}

TStartupScreen::TStartupScreen(QWidget *parent) : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFixedSize(ClientWidth, ClientHeight);

    Panel1 = new TSplashPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 0, ClientWidth, ClientHeight);
    // Without auto-fill the panel would not paint the white Window colour of its palette.
    Panel1->setAutoFillBackground(true);
    QPalette white = Panel1->palette();
    white.setColor(QPalette::Window, Qt::white);
    Panel1->setPalette(white);

    Image1 = new QLabel(Panel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, ClientWidth, ClientHeight);
    Image1->setScaledContents(true);
    // Painted at exactly the label's size, so the scaling leaves it unstretched.
    Image1->setPixmap(Picture(QSize(ClientWidth, ClientHeight)));
    Image1->installEventFilter(this);

    StartUpLMDMemo = new QLineEdit(Panel1);
    StartUpLMDMemo->setObjectName(QStringLiteral("StartUpLMDMemo"));
    StartUpLMDMemo->setGeometry(329, 267, 83, 39);
    StartUpLMDMemo->setReadOnly(true);
    StartUpLMDMemo->setFrame(false);
    StartUpLMDMemo->setAlignment(Qt::AlignCenter);
    QFont large = StartUpLMDMemo->font();
    large.setPointSize(14);
    large.setBold(true);
    StartUpLMDMemo->setFont(large);
    StartUpLMDMemo->setText(QStringLiteral("V2.70"));
    StartUpLMDMemo->installEventFilter(this);

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TStartupScreen::Timer1Timer);
    connect(Panel1, &TSplashPanel::Clicked, this, &TStartupScreen::Panel1Click);

    // rect().center() of 412 by 307 is (205,153), so a screen centre of (960,520) puts the top
    // left at (755,367); with no primary screen the position is left to Qt.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

// The timer runs from the moment the splash is on screen.
void TStartupScreen::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    Timer1->start();
}

bool TStartupScreen::eventFilter(QObject *watched, QEvent *event)
{
    const bool mouse = event->type() == QEvent::MouseButtonPress ||
                       event->type() == QEvent::MouseButtonRelease ||
                       event->type() == QEvent::MouseButtonDblClick;
    if (watched == Image1 && mouse)
        return true; // the picture takes the click: it must not reach the panel
    // The event is not consumed: after the accept it still reaches the line edit.
    if (watched == StartUpLMDMemo && event->type() == QEvent::MouseButtonRelease)
        StartUpLMDMemoClick();
    return QDialog::eventFilter(watched, event);
}

void TStartupScreen::Timer1Timer()
{
    // Stopped first so the repeating timer cannot call accept again.
    Timer1->stop();
    accept();
}

void TStartupScreen::StartUpLMDMemoClick()
{
    accept();
}

void TStartupScreen::Panel1Click()
{
    accept();
}

QPixmap TStartupScreen::Picture(const QSize &size)
{
    QPixmap picture(size);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(24, 62, 112));
    sky.setColorAt(1, QColor(204, 207, 249));
    p.fillRect(picture.rect(), sky);

    // A cone resistance trace over a soil column, the program's daily work.
    const int left = 250, right = size.width() - 30, top = 40, bottom = size.height() - 60;
    // For 412 by 307 the plot box runs from x 250 to 382 and y 40 to 247; the grid lines fall
    // every 20 px from 40 to 240, eleven in all.
    p.fillRect(QRect(left, top, right - left, bottom - top), QColor(255, 255, 255, 200));
    p.setPen(QPen(QColor(120, 120, 120), 1));
    for (int y = top; y <= bottom; y += 20)
        p.drawLine(left, y, right, y);
    QPainterPath trace;
    const double values[] = {0.1, 0.15, 0.5, 0.45, 0.2, 0.25, 0.8, 0.9, 0.6, 0.3, 0.35, 0.7, 0.95};
    const int count = int(std::size(values));
    for (int i = 0; i < count; ++i) {
        // x stays 5 px inside both edges: value 0 gives 255 and value 1 gives right-5, 377; the 13
        // points are spread evenly down the box, 207/12 = 17.25 px apart.
        const QPointF point(left + values[i] * (right - left - 10) + 5,
                            top + double(i) * (bottom - top) / (count - 1));
        i == 0 ? trace.moveTo(point) : trace.lineTo(point);
    }
    p.setPen(QPen(QColor(200, 30, 30), 2));
    p.drawPath(trace);

    p.setPen(Qt::white);
    QFont title(QStringLiteral("Liberation Sans"), 34, QFont::Bold);
    p.setFont(title);
    p.drawText(QRect(20, 60, 220, 60), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Tarvane"));
    QFont subtitle(QStringLiteral("Liberation Sans"), 11);
    p.setFont(subtitle);
    p.drawText(QRect(22, 120, 220, 50), Qt::AlignLeft | Qt::TextWordWrap,
               QStringLiteral("Cone penetration tests"));
    return picture;
}
