// The program's presenter of messages: real modal message boxes.
#pragma once

#include "platform/Messages.h"

class QWidget;

class TMessageBoxPresenter : public msg::TMessagePresenter
{
  public:
    // parent: the window the boxes are centred on (may be nullptr).
    explicit TMessageBoxPresenter(QWidget *parent = nullptr) : FParent(parent) {}
    void SetParent(QWidget *parent) { FParent = parent; }
    int Present(const msg::TMessage &message) override;

  private:
    QWidget *FParent;
};
