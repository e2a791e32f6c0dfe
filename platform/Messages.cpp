/*
 * Sends every message through one presenter held in a file-local pointer. That pointer starts at a
 * presenter that writes to Qt's log and returns the default answer. MessageDlg wraps the text,
 * type and buttons into a TMessage and hands it on; ShowInformation, ShowError and Confirm only
 * fix the type and buttons. TMessageRecorder installs itself when it is built and puts back the
 * presenter it replaced when it is destroyed.
 */
#include "platform/Messages.h"

#include "platform/Translation.h"

#include <QtGlobal>

namespace msg
{

namespace
{

// Picks the answer by the first button present in a fixed order: mbNo | mbCancel gives mrNo, and
// an empty button set gives mrOk.
int DefaultAnswer(TMsgDlgButtons buttons)
{
    if (buttons & mbYes)
        return mrYes;
    if (buttons & mbOK)
        return mrOk;
    if (buttons & mbNo)
        return mrNo;
    if (buttons & mbCancel)
        return mrCancel;
    if (buttons & mbYesToAll)
        return mrYesToAll;
    if (buttons & mbNoToAll)
        return mrNoToAll;
    return mrOk;
}

// Before the program installs its message boxes (and in tools without a screen) a
// message must not vanish: it goes to Qt's log and takes the default answer.
class TLogPresenter : public TMessagePresenter
{
  public:
    int Present(const TMessage &message) override
    {
        if (message.Type == mtError)
            qCritical("%s", qUtf8Printable(message.Text));
        else
            qWarning("%s", qUtf8Printable(message.Text));
        return DefaultAnswer(message.Buttons);
    }
};

TLogPresenter LogPresenter;
// Never null, because SetMessagePresenter turns nullptr into the fallback; MessageDlg therefore
// calls through it without a check.
TMessagePresenter *CurrentPresenter = &LogPresenter;

} // namespace

TMessagePresenter *SetMessagePresenter(TMessagePresenter *presenter)
{
    TMessagePresenter *previous = CurrentPresenter;
    CurrentPresenter = presenter ? presenter : &LogPresenter;
    // The fallback is reported as nullptr, so a caller that reinstalls what it got back restores
    // the fallback through the nullptr path.
    return previous == &LogPresenter ? nullptr : previous;
}

TMessagePresenter *MessagePresenter()
{
    return CurrentPresenter;
}

int MessageDlg(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons)
{
    return CurrentPresenter->Present(TMessage{text, type, buttons});
}

void ShowInformation(const QString &text)
{
    MessageDlg(text, mtInformation, mbOK);
}

void ShowError(const QString &text)
{
    MessageDlg(text, mtError, mbOK);
}

int Confirm(const QString &text, TMsgDlgButtons buttons)
{
    return MessageDlg(text, mtConfirmation, buttons);
}

TMessageRecorder::TMessageRecorder()
{
    FPrevious = SetMessagePresenter(this);
}

TMessageRecorder::~TMessageRecorder()
{
    // Restores only while this recorder is still installed: if another presenter was installed
    // after it, putting FPrevious back would replace that one.
    if (CurrentPresenter == this)
        SetMessagePresenter(FPrevious);
}

int TMessageRecorder::Present(const TMessage &message)
{
    FMessages.push_back(message);
    // The message is recorded before any answer is chosen. Scripted answers are used in the order
    // Answer added them.
    if (FAnswers.empty()) {
        ++FUnscripted;
        return DefaultAnswer(message.Buttons);
    }
    int answer = FAnswers.front();
    FAnswers.pop_front();
    return answer;
}

int TMessageRecorder::CountOf(TMsgDlgType type) const
{
    int n = 0;
    for (const TMessage &m : FMessages)
        if (m.Type == type)
            ++n;
    return n;
}

void TMessageRecorder::Clear()
{
    FMessages.clear();
    FAnswers.clear();
    FUnscripted = 0;
}

QString ButtonCaption(TMsgDlgBtn button)
{
    switch (button) {
    case mbOK:
        return i18n::_("OK");
    case mbYes:
        return i18n::_("Yes");
    case mbNo:
        return i18n::_("No");
    case mbCancel:
        return i18n::_("Cancel");
    case mbNoToAll:
        return i18n::_("No to all");
    case mbYesToAll:
        return i18n::_("Yes to all");
    }
    return {};
}

QString TitleOf(TMsgDlgType type)
{
    switch (type) {
    case mtInformation:
        return i18n::_("Information");
    case mtError:
        return i18n::_("Error");
    case mtConfirmation:
        return i18n::_("Confirm");
    case mtWarning:
        return i18n::_("Warning");
    }
    return {};
}

} // namespace msg
