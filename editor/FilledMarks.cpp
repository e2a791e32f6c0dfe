/*
 * Records, per grid cell or editor, the text it held when last marked, and compares the current
 * content against that text. Keys combine the owner's object name with the cell position, or carry
 * an "editor:" prefix. A form marks right after filling and asks just before writing back.
 */
#include "editor/FilledMarks.h"

#include "platform/widgets/StringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>

namespace
{

// The state of an editor as one text, to compare with what the form put there.
QString EditorState(const QWidget *editor)
{
    // Both index and text count, so the same text at another index, or typed text, differs from
    // the mark.
    if (auto *box = qobject_cast<const QComboBox *>(editor))
        return QString::number(box->currentIndex()) + QLatin1Char('|') + box->currentText();
    if (auto *check = qobject_cast<const QCheckBox *>(editor))
        return check->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    if (auto *picker = qobject_cast<const QDateTimeEdit *>(editor))
        return picker->dateTime().toString(Qt::ISODateWithMs);
    if (auto *edit = qobject_cast<const QLineEdit *>(editor))
        return edit->text();
    // Any other widget gives an empty state, so it can never differ from its mark.
    return QString();
}

// Keys rest on object names, so two grids or editors with the same name share one mark.
QString CellKey(const TStringGrid *grid, int col, int row)
{
    return grid->objectName() + QLatin1Char(':') + QString::number(col) + QLatin1Char(':') +
           QString::number(row);
}

QString EditorKey(const QWidget *editor)
{
    return QStringLiteral("editor:") + editor->objectName();
}

} // namespace

void TFilledMarks::MarkCell(const TStringGrid *Grid, int Col, int Row)
{
    FShown.insert(CellKey(Grid, Col, Row), Grid->Cells(Col, Row));
}

void TFilledMarks::MarkEditor(const QWidget *Editor)
{
    FShown.insert(EditorKey(Editor), EditorState(Editor));
}

bool TFilledMarks::CellChanged(const TStringGrid *Grid, int Col, int Row) const
{
    const auto found = FShown.constFind(CellKey(Grid, Col, Row));
    // A missing key gives false before any comparison is made.
    return found != FShown.constEnd() && *found != Grid->Cells(Col, Row);
}

bool TFilledMarks::EditorChanged(const QWidget *Editor) const
{
    const auto found = FShown.constFind(EditorKey(Editor));
    return found != FShown.constEnd() && *found != EditorState(Editor);
}
