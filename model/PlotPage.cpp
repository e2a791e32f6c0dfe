/*
 * Maps every signal kind to its display name, settings-file element name and tab-caption piece,
 * and maps such names back to kinds so a TPage can be filled from name lists. kPageNames holds one
 * row per kind and is indexed directly by the kind's value, which a compile-time check guards. A
 * name is looked up in the table's matching column first, then in a short list of further accepted
 * names. TPage keeps only an ordered vector of kinds: the setters replace or patch it, and the
 * getters read it or join its caption pieces.
 */
#include "model/PlotPage.h"

#include "platform/Translation.h"

#include <array>

namespace
{

using enum TSignalIdent;

constexpr const char *kNoName = "??";

// NoPiece adds no text to the caption, Plain adds the caption text as it stands, and Translated
// passes it through i18n::_ when the caption is built.
enum CaptionKind { NoPiece, Plain, Translated };

struct PageNames {
    TSignalIdent kind;
    const char *display;
    const char *xml;
    CaptionKind captionKind;
    const char *caption;
};

// One row per kind, in the order of TSignalIdent.
constexpr std::array<PageNames, 77> kPageNames = {{
    {PenetrationLength_Signal, kNoName, kNoName, NoPiece, ""},
    {Depth_Signal, kNoName, kNoName, NoPiece, ""},
    {qc, "qc", "qc", Plain, "qc"},
    {qc_a, "qc_a", "qc_a", Plain, "qc_a"},
    {Qt_a, "Qt", "Qt", Plain, "Qt"},
    {Qt_Hydr, "qt_hydr", "qt_hydr", Plain, "qt_hydr"},
    {fs, "fs", "fs", Plain, "fs"},
    {fs_SubCone, "fs_SubCone", "fs_SubCone", Plain, "fs_SubCone"},
    {Rf, "Rf", "Rf", Plain, "Rf"},
    {u1, "u1", "u1", Plain, "u1"},
    {u2, "u2", "u2", Plain, "u2"},
    {u3, "u3", "u3", Plain, "u3"},
    {Temperature, "Temperature", "Temperature", Translated, "Temperature"},
    {Temperature2, kNoName, kNoName, NoPiece, ""},
    {Qst, "Qst", "Qst", Plain, "Qst"},
    {Qt, "qt", "qt", Plain, "qt"},
    {i_res, "I", "I", Plain, "I"},
    {i_x, "I_x", "I_x", Plain, "I_x"},
    {i_y, "I_y", "I_y", Plain, "I_y"},
    {NoSignal, "NoSignal", "NoSignal", Plain, "NoSignal"},
    {unorm, "unorm", "unorm", Plain, "unorm"},
    {n60, "N60", "N60", Plain, "N60"},
    {ic, "ic", "ic", Plain, "ic"},
    {sumin, "Su_min", "Su_min", Plain, "Su_min"},
    {sumax, "Su_max", "Su_max", Plain, "Su_max"},
    {sumin_qt, "Su_min_qt", "Su_min_qt", NoPiece, ""},
    {sumax_qt, "Su_max_qt", "Su_max_qt", NoPiece, ""},
    {qe, "qe", "qe", Plain, "qe"},
    {rovztotal, "rovztotal", "rovztotal", Plain, "rovztotal"},
    {rovzeffective, "rovzeffective", "rovzeffective", Plain, "rovzeffective"},
    {qn, "qn", "qn", Plain, "qn"},
    {bq, "Bq", "Bq", Plain, "Bq"},
    {qnorm, "qnorm", "qnorm", Plain, "qnorm"},
    {fnorm, "fnorm", "fnorm", Plain, "fnorm"},
    {soilfr, "soilfr", "soilfr", Plain, "soilfr"},
    {soilbq, "soilbq", "soilbq", Plain, "soilbq"},
    {soilavg, "soilavg", "soilavg", Plain, "soilavg"},
    {drmax, "Dr_cons", "Dr_cons", Plain, "Dr_cons"},
    {drmin, "Dr_over-cons", "Dr_over-cons", Plain, "Dr_over-cons"},
    {IFA, "IFA", "IFA", Plain, "IFA"},
    {du, "du", "du", Plain, "du"},
    {rt, kNoName, kNoName, NoPiece, ""},
    {ft, kNoName, kNoName, NoPiece, ""},
    {uqc, "uqc", "uqc", Plain, "uqc"},
    {u0, "uo", "uo", Plain, "uo"},
    {SampleTime, kNoName, kNoName, NoPiece, ""},
    {SoundingSpeed, "vs", "vs", Plain, "vs"},
    {Ec_GeoPoint, "Ec", "Ec", Plain, "Ec"},
    {Specific_resistance, "Specific_resistance", "Specific_resistance", Plain, "Specific_resistance"},
    {Er_GeoPoint, "Er", "Er", Plain, "Er"},
    {Ec_Temp, kNoName, "EC_Temperature", NoPiece, ""},
    {L_Ec, "L_Ec", "L_Ec", Plain, "L_Ec"},
    {U_Ec, "U_Ec", "U_Ec", Plain, "U_Ec"},
    {L_Er, "L_Er", "L_Er", Plain, "L_Er"},
    {U_Er, "U_Er", "U_Er", Plain, "U_Er"},
    {QcPlusFs, kNoName, kNoName, NoPiece, ""},
    {MagX, "MagX", "MagX", Plain, "MagX"},
    {MagY, "MagY", "MagY", Plain, "MagY"},
    {MagZ, "MagZ", "MagZ", Plain, "MagZ"},
    {MagX2, "MagX2", "MagX2", Plain, "MagX2"},
    {MagY2, "MagY2", "MagY2", Plain, "MagY2"},
    {MagZ2, "MagZ2", "MagZ2", Plain, "MagZ2"},
    {MagX2_X1_diff, "Mag_X_Diff", "Mag_X_Diff", Plain, "Mag_X_Diff"},
    {MagY2_Y1_diff, "Mag_Y_Diff", "Mag_Y_Diff", Plain, "Mag_Y_Diff"},
    {MagZ2_Z1_diff, "Mag_Z_Diff", "Mag_Z_Diff", Plain, "Mag_Z_Diff"},
    {MagResultant_B1, "MagRt_up", "MagRt_up", Plain, "MagRt up"},
    {MagResultant_B2, "MagRt_down", "MagRt_down", Plain, "MagRt down"},
    {MagResultant_B2_B1, "Mag_B2_B1", "Mag_B2_B1", Plain, "Mag_B2_B1"},
    {VertMagGradient, "Vert.gradient", "Vert.gradient", Translated, i18n::N_("Vert.gradient")},
    {TotalMagGradient, "Total.gradient", "Total.gradient", Translated, i18n::N_("Total.gradient")},
    {VertMagGradient_Z2_Z1, "Mag_Z2_Z1", "Bz2_min_Bz1", Plain, "Mag_Z2_Z1"},
    {MagResultant_Hor_H2, "Mag_Res_Hor2", "Mag_Res_Hor2", Plain, "Mag_Res_Hor2"},
    {MagResultant_Hor_H1, "Mag_Res_Hor1", "Mag_Res_Hor1", Plain, "Mag_Res_Hor1"},
    {MagResultant_Hor_H2_inc, "Mag_Res_Hor2_Angle", "Mag_Res_Hor2_Angle", Plain, "Mag_Res_Hor2_Angle"},
    {MagResultant_Hor_H1_inc, "Mag_Res_Hor1_Angle", "Mag_Res_Hor1_Angle", Plain, "Mag_Res_Hor1_Angle"},
    {MagResultant_H2_inc_Min_MagResultant_Hor_H1_inc, "Angle H2 - Angle H1", "Angle_H2_min_Angle_H1", NoPiece,
     ""},
    {Gamma_radiation, "Gamma radiation", "Gamma_radiation", Plain, "Gamma radiation"},
}};

// Each row's kind must equal its index, because namesOf indexes the table by the kind's value; a
// row inserted out of place or left out stops the build through the static_assert below.
constexpr bool tableFollowsKindOrder()
{
    for (std::size_t i = 0; i < kPageNames.size(); ++i) {
        if (static_cast<std::size_t>(kPageNames[i].kind) != i)
            return false;
    }
    return true;
}
static_assert(tableFollowsKindOrder(), "one row per kind, in kind order");

struct FurtherName {
    const char *name;
    TSignalIdent kind;
};

// The window's list of the sounding's signals shows their short names, so a page set
// from that list meets these besides the display names.
constexpr FurtherName kFurtherDisplayNames[] = {
    {"Qt hydr.", Qt_Hydr},
    {"Specific resistance", Specific_resistance},
    {"Ec Temperature", Ec_Temp},
    {"B1 resultant (up)", MagResultant_B1},
    {"B2 resultant (down)", MagResultant_B2},
    {"B2 - B1", MagResultant_B2_B1},
    {"Vertical magnetic field gradient", VertMagGradient},
    {"Total magnetic field gradient", TotalMagGradient},
    {"Bz2 - Bz1", VertMagGradient_Z2_Z1},
};

// Further names a settings file may hold for some magnetometer columns.
constexpr FurtherName kFurtherXMLNames[] = {
    {"Magnetic field Resultant", MagResultant_B2},
    {"B2 - B1", MagResultant_B2_B1},
    {"Mag_Z2_Z1", VertMagGradient_Z2_Z1},
    {"Bz2 - Bz1", VertMagGradient_Z2_Z1},
    {"Vertical magnetic field gradient", VertMagGradient},
    {"Total magnetic field gradient", TotalMagGradient},
};

// Takes the row at the kind's numeric value, which the static_assert makes the row of that kind.
const PageNames &namesOf(TSignalIdent AKind)
{
    return kPageNames[static_cast<std::size_t>(AKind)];
}

// Searches the chosen column with an exact, case-sensitive match, then the further list; the first
// match wins, so a table name takes precedence over a further name. Example: the XML name
// "Mag_Z2_Z1" is not in the xml column, whose entry for that kind is "Bz2_min_Bz1", so it is found
// in kFurtherXMLNames as VertMagGradient_Z2_Z1.
template <typename Further>
std::optional<TSignalIdent> findKind(const QString &AName, const char *PageNames::*column,
                                     const Further &further)
{
    for (const PageNames &row : kPageNames) {
        const char *name = row.*column;
        if (QLatin1String(name) != QLatin1String(kNoName) && AName == QLatin1String(name))
            return row.kind;
    }
    for (const FurtherName &entry : further) {
        if (AName == QLatin1String(entry.name))
            return entry.kind;
    }
    return std::nullopt;
}

} // namespace

QString TPage::displayName(TSignalIdent AKind)
{
    return QString::fromLatin1(namesOf(AKind).display);
}

QString TPage::xmlName(TSignalIdent AKind)
{
    return QString::fromLatin1(namesOf(AKind).xml);
}

std::optional<TSignalIdent> TPage::kindOfDisplayName(const QString &AName)
{
    return findKind(AName, &PageNames::display, kFurtherDisplayNames);
}

std::optional<TSignalIdent> TPage::kindOfXMLName(const QString &AName)
{
    return findKind(AName, &PageNames::xml, kFurtherXMLNames);
}

void TPage::setSignalArray(const ArrayOfTSignalIdent &ASignalArray)
{
    FSignalArray = ASignalArray;
}

void TPage::setSignalArray(const QStringList &AStringList)
{
    setFromNames(AStringList, &TPage::kindOfDisplayName);
}

void TPage::setSignalArrayXML(const QStringList &AStringList)
{
    setFromNames(AStringList, &TPage::kindOfXMLName);
}

// Replaces the kinds position by position from a name list, using kindOf to turn each name into a
// kind; the array takes the list's length even when some names are unknown.
void TPage::setFromNames(const QStringList &ANames, std::optional<TSignalIdent> (*kindOf)(const QString &))
{
    if (ANames.isEmpty())
        return;
    // Positions the old array did not have start as the first kind; an unknown name
    // leaves its position as it stands.
    FSignalArray.resize(static_cast<std::size_t>(ANames.size()), TSignalIdent::PenetrationLength_Signal);
    // Example: old kinds {qc, fs} and names {"qc", "x", "Rf"} give {qc, fs, Rf}; "x" is unknown,
    // so position 1 keeps fs.
    for (qsizetype i = 0; i < ANames.size(); ++i) {
        if (const auto kind = kindOf(ANames[i]))
            FSignalArray[static_cast<std::size_t>(i)] = *kind;
    }
}

// Together with getSignalCount returning 1 for an empty page, position 0 of an empty page reads as
// NoSignal.
TSignalIdent TPage::getSignal(int Nr) const
{
    if (Nr < 0 || static_cast<std::size_t>(Nr) >= FSignalArray.size())
        return TSignalIdent::NoSignal;
    return FSignalArray[static_cast<std::size_t>(Nr)];
}

int TPage::getSignalCount() const
{
    return FSignalArray.empty() ? 1 : static_cast<int>(FSignalArray.size());
}

QString TPage::getString() const
{
    QString caption;
    // The comma goes between positions even when a piece is empty, so {PenetrationLength_Signal,
    // qc} gives ",qc" and {Temperature} gives the translated word.
    for (std::size_t i = 0; i < FSignalArray.size(); ++i) {
        const PageNames &names = namesOf(FSignalArray[i]);
        if (names.captionKind == Translated)
            caption += i18n::_(names.caption);
        else if (names.captionKind == Plain)
            caption += QLatin1String(names.caption);
        if (i + 1 < FSignalArray.size())
            caption += QLatin1Char(',');
    }
    return caption;
}

QString TPage::getStringElem(int Id) const
{
    // vector::at throws std::out_of_range for an Id outside the stored kinds; getSignal returns
    // NoSignal instead.
    return displayName(FSignalArray.at(static_cast<std::size_t>(Id)));
}

QString TPage::getStringElemXML(int Id) const
{
    return xmlName(FSignalArray.at(static_cast<std::size_t>(Id)));
}
