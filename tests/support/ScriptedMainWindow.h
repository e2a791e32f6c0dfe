// The program-wide state for tests: questions are answered from a script, messages and
// status texts are recorded instead of shown. Create one per test (it becomes
// MainWindow); it starts with the program's separators "." and ",".
#pragma once

#include "model/MainWindowState.h"

#include <deque>
#include <vector>

class TScriptedMainWindow : public TMainWindowState
{
  public:
    enum class MessageKind { Information, Error, Confirmation };
    struct Message {
        MessageKind Kind;
        QString Text;
        TMsgDlgButtons Buttons = 0; // confirmations only
    };

    // Everything shown, in order.
    std::vector<Message> Messages;
    std::vector<QString> StatusTexts;
    int SaveProgramSettingsCalls = 0;

    // Answers to confirmations, taken in order; when none is left: UnscriptedConfirmation.
    std::deque<TModalResult> ConfirmationAnswers;
    TModalResult UnscriptedConfirmation = mrCancel;

    // Answers to the choice questions, taken in order; when none is left the question
    // keeps the preset choice and is not answered "Use for all" (friction ratio: No).
    std::deque<TChoiceAnswer> FsAreaAnswers;
    std::deque<TChoiceAnswer> MagnetoFullScaleAnswers;
    std::deque<TChoiceAnswer> TemperatureSensorAnswers;
    std::deque<TChoiceAnswer> ImportRfAnswers;
    // How often each question was really asked, and the last sleeve-area caption.
    int FsAreaAsked = 0;
    int MagnetoFullScaleAsked = 0;
    int TemperatureSensorAsked = 0;
    int ImportRfAsked = 0;
    QString LastFsAreaCaption;

    std::vector<QString> texts(MessageKind kind) const
    {
        std::vector<QString> result;
        for (const Message &m : Messages)
            if (m.Kind == kind)
                result.push_back(m.Text);
        return result;
    }

    void ShowInformation(const QString &text) override
    {
        Messages.push_back({MessageKind::Information, text, 0});
    }
    void ShowError(const QString &text) override { Messages.push_back({MessageKind::Error, text, 0}); }
    TModalResult ShowConfirmation(const QString &text, TMsgDlgButtons buttons) override
    {
        Messages.push_back({MessageKind::Confirmation, text, buttons});
        return take(ConfirmationAnswers, UnscriptedConfirmation);
    }

    void SetStatusText(const QString &text) override
    {
        TMainWindowState::SetStatusText(text);
        StatusTexts.push_back(text);
    }
    void SaveProgramSettings() override { ++SaveProgramSettingsCalls; }

  protected:
    TChoiceAnswer AskFsArea(const QString &caption, const TChoiceAnswer &current) override
    {
        ++FsAreaAsked;
        LastFsAreaCaption = caption;
        return take(FsAreaAnswers, unanswered(current));
    }
    TChoiceAnswer AskMagnetoFullScale(const TChoiceAnswer &current) override
    {
        ++MagnetoFullScaleAsked;
        return take(MagnetoFullScaleAnswers, unanswered(current));
    }
    TChoiceAnswer AskTemperatureSensor(const TChoiceAnswer &current) override
    {
        ++TemperatureSensorAsked;
        return take(TemperatureSensorAnswers, unanswered(current));
    }
    TChoiceAnswer AskImportRf() override
    {
        ++ImportRfAsked;
        return take(ImportRfAnswers, TChoiceAnswer{1, false, false});
    }

  private:
    template <typename T> static T take(std::deque<T> &queue, const T &fallback)
    {
        if (queue.empty())
            return fallback;
        T answer = queue.front();
        queue.pop_front();
        return answer;
    }
    static TChoiceAnswer unanswered(TChoiceAnswer current)
    {
        current.UseForAll = false;
        return current;
    }
};
