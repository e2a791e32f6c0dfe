// What a form last put into its grid cells and editors, to tell what the user changed
// since: a form writes back only those, so a value it shows rounded is not written back
// rounded and an untouched box writes nothing.
#pragma once

#include <QHash>
#include <QString>

class QWidget;
class TStringGrid;

class TFilledMarks
{
  public:
    void Clear() { FShown.clear(); }

    // The current content becomes the mark.
    void MarkCell(const TStringGrid *Grid, int Col, int Row);
    void MarkEditor(const QWidget *Editor);

    // True when the content differs from its mark; never for what has no mark.
    bool CellChanged(const TStringGrid *Grid, int Col, int Row) const;
    bool EditorChanged(const QWidget *Editor) const;

  private:
    QHash<QString, QString> FShown;
};
