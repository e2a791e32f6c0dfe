// "Temperature sensor": the kind of temperature sensor of a cone, asked for each
// temperature signal the zero-one reader makes. "Use" answers this once; "Use for all"
// (also Escape) answers every later one of the run, until "Use" is pressed again. The
// choice stays from one showing to the next. One instance for the whole run.
#pragma once

#include <QDialog>

class QPushButton;
class TRadioGroup;

class TSelectTempCalcMethodeForm : public QDialog
{
    Q_OBJECT
  public:
    explicit TSelectTempCalcMethodeForm(QWidget *parent = nullptr);

    bool UseForAll() const { return F_UseForAll; }
    void SetUseForAll(bool Value) { F_UseForAll = Value; }

    // Items "Geopoint conus" (the GeoPoint cone) and "KRxCFPTxy temperature sensor"
    // (the temperature cones of the zero-one cone list, preselected).
    TRadioGroup *TSensorTypeRadioGroup;
    QPushButton *UseButton;
    QPushButton *UseForAllButton;

  protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

  private:
    void UseButtonClick();
    void UseForAllButtonClick();

    bool F_UseForAll = false;
};
