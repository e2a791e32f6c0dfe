// The program's message boxes: information, errors and confirmations.
//
// Every message the program shows goes through MessageDlg. Who shows it is a
// presenter: the program installs one that opens real message boxes
// (platform/widgets/MessageBoxes.h), tests install a TMessageRecorder that keeps
// every message and answers confirmations from a script. Nothing here needs
// widgets, so the layers below the user interface can ask questions too.
#pragma once

#include <QString>
#include <deque>
#include <vector>

namespace msg
{

enum TMsgDlgType { mtInformation, mtError, mtConfirmation, mtWarning };

// Buttons of a message box; combine them with |.
enum TMsgDlgBtn : unsigned {
    mbOK = 1u << 0,
    mbYes = 1u << 1,
    mbNo = 1u << 2,
    mbCancel = 1u << 3,
    mbNoToAll = 1u << 4,
    mbYesToAll = 1u << 5,
};
using TMsgDlgButtons = unsigned;

// The answers, with the numbers that code stores (a sounding window keeps its save
// answer as one of them).
enum TModalResult : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrYes = 6,
    mrNo = 7,
    mrNoToAll = 13,
    mrYesToAll = 14,
};

// The caption of a button and the title of a box of the given type, in the program
// language (the English texts are the catalogue's keys).
QString ButtonCaption(TMsgDlgBtn button);
QString TitleOf(TMsgDlgType type);

struct TMessage {
    QString Text;
    TMsgDlgType Type = mtInformation;
    TMsgDlgButtons Buttons = mbOK;
};

class TMessagePresenter
{
  public:
    virtual ~TMessagePresenter() = default;
    // Shows the message and returns the button chosen.
    virtual int Present(const TMessage &message) = 0;
};

// Installs the presenter (not owned; nullptr restores the fallback) and returns
// the one installed before.
TMessagePresenter *SetMessagePresenter(TMessagePresenter *presenter);
TMessagePresenter *MessagePresenter();

int MessageDlg(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons);
void ShowInformation(const QString &text);
void ShowError(const QString &text);
// A confirmation with the given buttons; returns the modal result of the answer.
int Confirm(const QString &text, TMsgDlgButtons buttons);

// Test presenter: records every message and answers from a script. A message that
// finds the script empty gets the first of its buttons in the order Yes, OK, No,
// Cancel, Yes to all, No to all, and is counted as unscripted.
class TMessageRecorder : public TMessagePresenter
{
  public:
    TMessageRecorder();
    ~TMessageRecorder() override;

    int Present(const TMessage &message) override;

    void Answer(int modalResult) { FAnswers.push_back(modalResult); }
    const std::vector<TMessage> &Messages() const { return FMessages; }
    int CountOf(TMsgDlgType type) const;
    int UnscriptedCount() const { return FUnscripted; }
    void Clear();

  private:
    TMessagePresenter *FPrevious = nullptr;
    std::vector<TMessage> FMessages;
    std::deque<int> FAnswers;
    int FUnscripted = 0;
};

} // namespace msg
