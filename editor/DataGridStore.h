// The cells of the data editor's grid as numbers: per column the number of each row
// and how its cell shows it (the column's own format, the general form, or a text of
// its own that was typed, pasted or calculated), so that a sounding of hundreds of
// thousands of rows is no more texts than the rows in view. A cell keeps the number
// it was made from beside a text of its own: set back to that number's text, the
// cell has its number again, so showing a value never rounds it.
#pragma once

#include "platform/widgets/StringGrid.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

class TDataGridStore : public TCellStore
{
  public:
    // A column's text of a number.
    using TNumberText = std::function<QString(double Value)>;

    // Empty rows, a column per format (column 0 the row headings).
    void Reset(std::vector<TNumberText> Formats);
    int Columns() const { return int(FColumns.size()); }
    int Rows() const { return FRows; }

    QString Text(int col, int row) const override;
    // A text equal to that of the number behind the cell gives the cell its number back.
    void SetText(int col, int row, const QString &text) override;
    void InsertRows(int row, int count) override;
    void RemoveRows(int row, int count) override;

    // The cell shows the number in its column's format, or in the general form.
    void SetValue(int Col, int Row, double Value);
    void SetGeneral(int Col, int Row, double Value);
    // The number behind the cell while it shows it, else its text read strictly.
    bool Number(int Col, int Row, double &Value) const;
    bool IsEmpty(int Col, int Row) const;
    // Copies a cell of the column to another row: its number, how it shows it and its
    // own text.
    void Move(int Col, int FromRow, int ToRow);
    // Texts of the column among which is the widest it shows, without making the text
    // of every row: the texts of its smallest and largest number in its own format, and
    // its longest text of a number in the general form and of its own.
    QStringList WidestTexts(int Col) const;

    // Counts every change of the cells and rows since the store was made: the same
    // count, the same cells.
    std::uint64_t Changes() const { return FChanges; }

  private:
    // How a cell shows its number; OwnText is a flag beside the others: the text shown
    // instead of the number's.
    enum TShown : std::uint8_t { NoNumber = 0, InFormat = 1, InGeneral = 2, NumberShown = 3, OwnText = 4 };
    struct TColumn {
        TNumberText Format;
        std::vector<double> Values;
        std::vector<std::uint8_t> Shown;
        // Made for the first text of its own in the column; empty till then.
        std::vector<QString> Texts;
    };
    bool Inside(int Col, int Row) const;
    QString NumberText(const TColumn &Column, std::size_t At) const;
    void SetShown(int Col, int Row, double Value, std::uint8_t Shown);

    std::vector<TColumn> FColumns;
    int FRows = 0;
    std::uint64_t FChanges = 0;
};
