// A question the program asks (a message box, or any dialog shown modally) stands in
// front of every window of the program. A window that stays on top (the undocked data
// editor, a floating tool form) would stand in front of the question and hide it, while
// the question, modal, keeps the user from that window's buttons. So while a modal
// window blocks it, a window stays on top no longer; once the question is answered it
// stays on top again.
#pragma once

#include <QObject>

class TQuestionsInFront : public QObject
{
  public:
    // Watches every window of the application while it lives.
    TQuestionsInFront();
    ~TQuestionsInFront() override;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
