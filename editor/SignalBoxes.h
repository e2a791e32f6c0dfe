// The six signal boxes that "New CPT" and the spreadsheet import's "SignalSelect" both
// offer: qc, fs, u, I res, Qst and Qt, each ticking one signal the new sounding gets.
// Their texts are the same in every program language. A dialog takes the boxes' states
// into its choice only when "Ok" is pressed, so the choice is the one last taken.
#pragma once

#include <array>

class QCheckBox;
class QWidget;

// Which of the six signals are chosen, in the order qc, fs, u, I res, Qst, Qt.
using TSignalChoice = std::array<bool, 6>;

class TSignalBoxes
{
  public:
    QCheckBox *qccheck = nullptr;
    QCheckBox *fscheck = nullptr;
    QCheckBox *ucheck = nullptr;
    QCheckBox *irescheck = nullptr;
    QCheckBox *QstCheck = nullptr;
    QCheckBox *QtCheck = nullptr;

    // The choice last taken.
    bool qcbool() const { return FTaken[0]; }
    bool fsbool() const { return FTaken[1]; }
    bool ubool() const { return FTaken[2]; }
    bool iresbool() const { return FTaken[3]; }
    bool qstbool() const { return FTaken[4]; }
    bool qt_abool() const { return FTaken[5]; }
    // How many of the six are chosen (0 to 6).
    int GetSignalCount() const;

  protected:
    explicit TSignalBoxes(const TSignalChoice &Taken) : FTaken(Taken) {}

    // The six boxes in Parent, ticked as Ticked says; the dialog places them.
    void MakeSignalBoxes(QWidget *Parent, const TSignalChoice &Ticked);
    // The boxes in the order of TSignalChoice.
    std::array<QCheckBox *, 6> SignalBoxes() const;
    // The boxes' states become the choice.
    void TakeSignalBoxes();

  private:
    TSignalChoice FTaken;
};
