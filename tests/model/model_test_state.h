// The program-wide state for model tests: the constants as the program starts with
// them, and questions that fail the test if a model routine asks one.
#pragma once

#include "model/MainWindowState.h"

#include <gtest/gtest.h>

namespace model_test
{

class ScopedMainWindow : public TMainWindowState
{
  public:
    void ShowInformation(const QString &text) override
    {
        ADD_FAILURE() << "information: " << text.toStdString();
    }
    void ShowError(const QString &text) override { ADD_FAILURE() << "error: " << text.toStdString(); }
    TModalResult ShowConfirmation(const QString &text, TMsgDlgButtons) override
    {
        ADD_FAILURE() << "confirmation: " << text.toStdString();
        return mrCancel;
    }

  protected:
    TChoiceAnswer AskFsArea(const QString &, const TChoiceAnswer &current) override
    {
        ADD_FAILURE() << "unexpected sleeve-area question";
        return current;
    }
    TChoiceAnswer AskMagnetoFullScale(const TChoiceAnswer &current) override
    {
        ADD_FAILURE() << "unexpected full-scale question";
        return current;
    }
    TChoiceAnswer AskTemperatureSensor(const TChoiceAnswer &current) override
    {
        ADD_FAILURE() << "unexpected temperature question";
        return current;
    }
    TChoiceAnswer AskImportRf() override
    {
        ADD_FAILURE() << "unexpected friction-ratio question";
        return {};
    }
};

} // namespace model_test
