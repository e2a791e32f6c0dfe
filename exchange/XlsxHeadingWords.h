// The words and units of the headings of a worksheet the spreadsheet import reads:
// what a heading names (a length, a depth, a signal, or something else the import
// never reads: a level, an inclination, a time, a row number, a friction ratio), and
// the unit it gives.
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

// What a heading names that the import never reads, neither as a signal nor as a
// depth, whatever its other words ("Wrijvingsgetal" is no friction, "Inclination z" no
// depth z).
enum class TOtherName {
    None,
    // "z [m NAP]", "Diepte t.o.v. NAP", "Diepte [m -NAP]", "mNAP", "Höhe [m NN]",
    // "Peil [m TAW]": a level below or above a datum, not a depth below the surface.
    Level,
    // "Inclination", "Helling", "Neigung", "Inclinaison", "Inclinatie".
    Inclination,
    // "Tijd", "Time", "Zeit", "Temps", "Datum", "Date".
    Time,
    // "Nr", "No.", "#", "ID", "Nummer".
    RowNumber,
    // "Wrijvingsgetal", "Friction ratio", "Reibungsverhältnis", "Rapport de frottement", "Rf".
    FrictionRatio,
    // What is computed from the signals: a corrected or net cone resistance (also
    // "Conusweerstand gecorrigeerd", "qc corrected": said to be corrected in any word
    // order), a pore pressure ratio.
    Derived
};
TOtherName OtherNameOf(const QString &heading);

// The kind of unit a heading gives.
enum class TUnitKind {
    None,
    // m, meter, metre.
    Metres,
    // Another unit of length: cm, mm, dm, km, ft, feet, foot, in, inch.
    OtherLength,
    // A unit of pressure: MPa (also written MN/m² or N/mm²) or another (kPa, bar).
    Pressure,
    // °, deg, degrees, graden.
    Angle,
    // s, sec, seconds, min, ms, h.
    Time,
    // N, kN, MN.
    Force,
    // %, °C: a unit of none of the quantities the import reads.
    Other
};

// The unit a heading gives, as the heading writes it ("cm" of "Depth [cm]", "kPa" of
// "qc [kPa]", "°" of "Inclination in ° (I)").
struct THeadingUnit {
    QString Text;
    TUnitKind Kind = TUnitKind::None;
    // MPa, MN/m² or N/mm²: the unit of qc, fs and u2.
    bool IsMPa() const;
    // kN: the unit of Qst and Qt.
    bool IsKiloNewton() const;
};

// A pressure unit anywhere in the heading ("kN/m²" of "fs (kN/m²)", "MPa" of "Cone
// resistance in MPa (qc)"), one that is not MPa before MPa; else "°" or "%" anywhere;
// else the first word in the bracket that ends the heading (the word after "in" in
// "(in cm)"), else the last word after "in" or a comma ("Depth in feet", "Depth, cm"),
// else the word after its last "_" or "/" ("depth_cm"), else the heading when it is
// only a unit of length ("cm"). None for no unit, and for a word that is no unit.
THeadingUnit UnitOf(const QString &heading);

// The pore pressure u2 and the inclination I res, by the order of ChosenInOrder.
constexpr int PorePressure = 2;
constexpr int InclinationSignal = 3;

// The signal a symbol stands for, -1 for u1, u3 and any other text.
int SignalOfSymbol(const QString &symbol);

// A text that is only a unit: "[m]", "(MPa)".
bool IsUnitText(const QString &text);

// A heading that is only a unit ("[m]", "(MPa)") or a unit of length ("m", "cm"): over
// column A it heads the lengths by their unit, as a title would.
bool IsUnitHeading(const QString &text);

// A cell that holds only a unit, bracketed or bare: "[m]", "(MPa)", "cm", "kPa",
// "N/mm²", "%", "°", "-". A row of them under the headings gives the columns' units.
bool IsUnitCell(const QString &text);

// The signal a heading names in words, in the program's four languages
// ("Conusweerstand [MPa]" qc, and "Conus" when it is the whole heading but for its
// unit; "Plaatselijke wrijving" and "Mantelreibung" fs, "Waterspanning" and "Pore
// pressure" the one pore pressure u2, "Totale wrijving" and "Total friction" Qst,
// "Total force" Qt), by the order of ChosenInOrder; -1 for none. The words are looked
// for at the start of a word:
// "Wrijvingsweerstand" names fs, and so does "Wrijvingsgetal" here, which OtherNameOf
// names a friction ratio. A heading with the symbol of another quantity in brackets
// ("Net cone resistance (qn)", "Equilibrium pore pressure (u0)") names none.
int SignalInWords(const QString &heading);

// The symbol of a signal the import knows ("qc", "fs", "u", "u1", "u2", "u3", "I",
// "Qst", "Qt") that a heading names, alone or in brackets, compared as written: the
// first one, or empty. "Cone resistance (qc) in MPa" gives "qc"; "(u/qc)", "(I(x))",
// "qt" and a unit in square brackets ("[Qt]") name none.
QString SymbolOfHeading(const QString &heading);

} // namespace xlsximport
