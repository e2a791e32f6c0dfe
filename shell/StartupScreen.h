// The splash shown while the main window is made: a picture with the version text.
// It closes after one second, or at once on a click on the version text; the
// picture covers the whole panel, so a click on it does nothing.
#pragma once

#include <QDialog>
#include <QFrame>

class QLabel;
class QLineEdit;
class QTimer;

// The white panel behind the picture; a click on it closes the splash (only
// reachable where the picture leaves it uncovered).
class TSplashPanel : public QFrame
{
    Q_OBJECT
  public:
    using QFrame::QFrame;
  signals:
    void Clicked();

  protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

class TStartupScreen : public QDialog
{
    Q_OBJECT
  public:
    explicit TStartupScreen(QWidget *parent = nullptr);

    TSplashPanel *Panel1;
    QLabel *Image1;
    QLineEdit *StartUpLMDMemo;
    QTimer *Timer1;

    void Timer1Timer();
    void StartUpLMDMemoClick();
    void Panel1Click();

    // The built-in splash picture.
    static QPixmap Picture(const QSize &size);

  protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
};
