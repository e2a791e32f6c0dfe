// The corner of a table (where its row and column headings meet) painted as a heading
// with a text of its own, as the grids show the text of their cell (0, 0) there.
#pragma once

#include <QObject>

class QAbstractButton;
class QString;

class TGridCorner : public QObject
{
  public:
    // Paints `button` (the table's corner button) with `text`, read at each paint;
    // owned by the button.
    TGridCorner(QAbstractButton *button, const QString *text);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    QAbstractButton *FButton;
    const QString *FText;
};
