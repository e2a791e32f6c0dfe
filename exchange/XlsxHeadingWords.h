// The words and units of the headings of a worksheet the spreadsheet import reads:
// what a heading names (a length, a depth, a level, a signal, a row number), and the
// units it gives.
#pragma once

#include <QString>
#include <QStringList>

namespace xlsximport
{

// The words of a heading outside its brackets, folded to lower case. Blanks, "_", "/"
// and brackets break words: "depth_m", "Depth/m" and "Profundidad(m)" give "depth" or
// "profundidad" and the unit; "Diepte t.o.v. maaiveld [m]" gives "diepte", "t.o.v.",
// "maaiveld".
QStringList HeadingWords(const QString &heading);

// What a heading names of the columns of lengths.
enum class TLengthName { None, Length, Depth };

// "Length [m]", "Sondeertrajectlengte [m]", "Penetration depth [m]" name the length;
// "Depth (m)", "depth_m", "Corrected depth [m]", "Diepte t.o.v. NAP" a depth: a word
// of either kind wherever it stands, the length's first.
TLengthName LengthNameOf(const QString &heading);

// The unit of length a heading gives other than metres, as the heading writes it:
// "cm" of "Depth [cm]", "CM" of "Depth [CM]", "feet" of "Depth (feet)", "cm" of
// "depth_cm", "cm" of "cm". The unit is the first word in the bracket that ends the
// heading (the word after "in" in "(in cm)"), else the word after its last "_" or "/",
// else the heading when it is only a unit. Empty for metres ("[m]", "[m NAP]"), for no
// unit and for a word that is no unit of length.
QString OtherLengthUnit(const QString &heading);

// A unit of pressure a heading gives other than MPa, as the heading writes it: "kPa"
// of "qc [kPa]", "kN/m²" of "fs (kN/m²)", "bar". Empty for MPa (also written MN/m² or
// N/mm²) and for none.
QString OtherPressureUnit(const QString &heading);

// The pore pressure u2, by the order of ChosenInOrder.
constexpr int PorePressure = 2;

// The signal a symbol stands for, -1 for u1, u3 and any other text.
int SignalOfSymbol(const QString &symbol);

// A text that is only a unit: "[m]", "(MPa)".
bool IsUnitText(const QString &text);

// A heading that is only a unit ("[m]", "(MPa)") or a unit of length ("m", "cm"): over
// column A it heads the lengths by their unit, as a title would.
bool IsUnitHeading(const QString &text);

// A cell that holds only a unit, bracketed or bare: "[m]", "(MPa)", "cm", "kPa",
// "N/mm²". A row of them under the headings gives the columns' units.
bool IsUnitCell(const QString &text);

// The names users give the signals' columns in words, in the program's four languages
// ("Conusweerstand [MPa]", "Plaatselijke wrijving", "Mantelreibung"), folded to lower
// case. They make a row of headings as a symbol does; the signals are still read by
// their symbols, or by position.
bool NamesASignalInWords(const QString &heading);

// A heading that names a level below a datum rather than a depth below the surface:
// "z [m NAP]", "Diepte t.o.v. NAP", "Diepte [m -NAP]", "mNAP", and the Belgian and
// German datums TAW and NN. Its column is never read as a depth, whatever it holds.
bool NamesALevel(const QString &heading);

// A heading that names a row number, a date or a time: its column holds no lengths,
// whatever its values look like.
bool NamesARowNumberOrTime(const QString &heading);

// The symbol of a signal the import knows ("qc", "fs", "u", "u1", "u2", "u3", "I",
// "Qst", "Qt") that a heading names, alone or in brackets, compared as written: the
// first one, or empty. "Cone resistance (qc) in MPa" gives "qc"; "(u/qc)", "(I(x))",
// "qt" and a unit in square brackets ("[Qt]") name none.
QString SymbolOfHeading(const QString &heading);

} // namespace xlsximport
