// The program-wide state for tests: questions are answered from a script, messages and
// status texts are recorded instead of shown. Create one per test (it becomes
// MainWindow); it starts with the program's separators "." and ",".
//
// A message is expected once the test has read it: through messages() (all of them)
// or texts(kind) (those of that kind); a confirmation answered from
// ConfirmationAnswers is expected too. When the state goes away it hands every message
// nobody read to UnexpectedMessages, which the test mains set to fail the test, so an
// error nobody asked about cannot pass unseen.
#pragma once

#include "model/MainWindowState.h"

#include <deque>
#include <functional>
#include <utility>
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

    // Set by a caller that lets any message pass unread (the fuzz targets, whose
    // inputs may make any of them).
    bool AnyMessagesExpected = false;
    // Called with the messages no test read, when the state is destroyed.
    static inline std::function<void(const std::vector<Message> &)> UnexpectedMessages;

    ~TScriptedMainWindow() override
    {
        std::vector<Message> unread;
        for (std::size_t i = 0; i < FMessages.size(); ++i)
            if (!FSeen[i])
                unread.push_back(FMessages[i]);
        if (!unread.empty() && !AnyMessagesExpected && UnexpectedMessages)
            UnexpectedMessages(unread);
    }

    // Everything shown, in order; marks them all expected.
    const std::vector<Message> &messages() const
    {
        FSeen.assign(FMessages.size(), true);
        return FMessages;
    }
    // Forgets the messages read so far, so that the next look sees only new ones; an
    // unread message stays, to be reported when the state goes away.
    void clearMessages()
    {
        std::vector<Message> unread;
        for (std::size_t i = 0; i < FMessages.size(); ++i)
            if (!FSeen[i])
                unread.push_back(FMessages[i]);
        FMessages = std::move(unread);
        FSeen.assign(FMessages.size(), false);
    }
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

    // The texts of one kind, in order; marks them expected.
    std::vector<QString> texts(MessageKind kind) const
    {
        std::vector<QString> result;
        for (std::size_t i = 0; i < FMessages.size(); ++i)
            if (FMessages[i].Kind == kind) {
                result.push_back(FMessages[i].Text);
                FSeen[i] = true;
            }
        return result;
    }

    void ShowInformation(const QString &text) override { record({MessageKind::Information, text, 0}, false); }
    void ShowError(const QString &text) override { record({MessageKind::Error, text, 0}, false); }
    TModalResult ShowConfirmation(const QString &text, TMsgDlgButtons buttons) override
    {
        record({MessageKind::Confirmation, text, buttons}, !ConfirmationAnswers.empty());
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
    std::vector<Message> FMessages;
    mutable std::vector<bool> FSeen;

    void record(const Message &message, bool expected)
    {
        FMessages.push_back(message);
        FSeen.push_back(expected);
    }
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
