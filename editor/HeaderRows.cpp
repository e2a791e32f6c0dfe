/*
 * Builds the editor's row tables from small factories that capture member pointers, so one generic
 * walk over THeaderRow can show or store any field of TCpt without knowing which field it is. Text
 * rows work on strings through Show and Store, with the settings passed alongside for the few
 * values kept there. Editor rows work on the form's widgets through Fill and Write. HeaderInfoRows
 * and HeaderBroRows capture the form and its widgets by pointer, so the returned rows are usable
 * only while that form lives. HeaderScaleRows instead binds each plot range to two TSettings
 * members and their defaults.
 */
#include "editor/HeaderRows.h"

#include "editor/HeaderEditor.h"
#include "editor/HeaderWidgets.h"
#include "model/factors.h"
#include "model/sounding.h"
#include "platform/RunTime.h"
#include "platform/Translation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>

using i18n::N_;
using namespace header_widgets;

namespace
{

// --- numbers --------------------------------------------------------------------------

QString Fixed52(double value)
{
    // Fixed notation with two decimals, e.g. 1.5 shows as "1.50".
    return rtl::FloatToStrF(value, rtl::ffFixed, 5, 2);
}

// A cell that is not a number in the program's format (decimal ".") gives the default.
double Number(const QString &text, double defaultValue = 0)
{
    // An empty cell is not a number either, so it too stores the default: 0 for a Metres row, for
    // example.
    return rtl::StrToFloatDef(text, defaultValue);
}

// --- text rows ------------------------------------------------------------------------

THeaderRow Text(const char *caption, QString TCpt::*field)
{
    // Only the member pointer is captured, so one lambda serves any QString field of TCpt. The
    // settings argument is ignored, and Show always yields a value, so even an empty field
    // overwrites the cell.
    return {.Caption = caption,
            .Show = [field](const TCpt &c, const TSettings *) { return std::optional(c.*field); },
            .Store = [field](TCpt &c, TSettings *, const QString &text) { c.*field = text; }};
}

// A name that the sounding keeps twice: the BRO field and the field the GEF writer reads.
THeaderRow NameInBoth(const char *caption, QString TCpt::*field, QString TCpt::*alsoInto)
{
    // Text supplies the caption and Show, so the cell shows only field; a change made to alsoInto
    // elsewhere does not appear here.
    THeaderRow row = Text(caption, field);
    // Store is replaced so that one edit writes the same text into both fields.
    row.Store = [field, alsoInto](TCpt &c, TSettings *, const QString &text) {
        c.*field = text;
        c.*alsoInto = text;
    };
    return row;
}

// A registration number, also kept as a whole number (0 when the text is none). An
// empty cell keeps the stored number.
THeaderRow NumberInBoth(const char *caption, QString TCpt::*field, std::int32_t TCpt::*alsoInto)
{
    // As in NameInBoth, the cell shows only the text field, never the number.
    THeaderRow row = Text(caption, field);
    row.Store = [field, alsoInto](TCpt &c, TSettings *, const QString &text) {
        // Returning before both writes means that clearing the cell cannot blank either the text
        // or the number.
        if (text.isEmpty())
            return;
        c.*field = text;
        // A text that is not a whole number is still stored as text but sets the number to 0:
        // "12ab" keeps "12ab" and 0.
        c.*alsoInto = rtl::StrToIntDef(text, 0);
    };
    return row;
}

// A level or length in metres, shown with two decimals.
THeaderRow Metres(const char *caption, double TCpt::*field)
{
    // An empty or unreadable cell stores 0, not the old value.
    return {.Caption = caption,
            .Show = [field](const TCpt &c, const TSettings *) { return std::optional(Fixed52(c.*field)); },
            .Store = [field](TCpt &c, TSettings *, const QString &text) { c.*field = Number(text); }};
}

// A coordinate, shown in full.
THeaderRow Coordinate(const char *caption, const char *rdCaption, double TCpt::*field)
{
    // FloatToStr keeps full precision, so filling and storing an untouched coordinate does not
    // round it to two decimals the way a Metres row would.
    return {.Caption = caption,
            .RdCaption = rdCaption,
            .Show = [field](const TCpt &c,
                            const TSettings *) { return std::optional(rtl::FloatToStr(c.*field)); },
            .Store = [field](TCpt &c, TSettings *, const QString &text) { c.*field = Number(text); }};
}

// A cone area: the channel's calibration and the measurement variable hold the same.
THeaderRow ConeArea(const char *caption, TChannelCal &(TConeInfoObject::*channel)(),
                    const TChannelCal &(TConeInfoObject::*shown)() const, double TFactors::*variable)
{
    // Show receives a const TCpt, so it needs the const accessor shown; Store needs the mutable
    // channel accessor to assign Area.
    return {.Caption = caption,
            .Show = [shown](const TCpt &c, const TSettings *) -> std::optional<QString> {
                // Without cone information the cell is left as it is rather than showing 0.
                if (!c.ConeInformation)
                    return std::nullopt;
                // Only the cone's calibration is shown; the copy in the factors is not read back.
                return Fixed52(((*c.ConeInformation).*shown)().Area);
            },
            .Store =
                [channel, variable](TCpt &c, TSettings *, const QString &text) {
                    // Each holder is written only if it is present; with neither present the edit
                    // is dropped.
                    const double area = Number(text);
                    if (c.ConeInformation)
                        ((*c.ConeInformation).*channel)().Area = area;
                    // The measurement variable gets the same area, so both holders stay equal
                    // after any edit from this row.
                    if (c.factors)
                        (*c.factors).*variable = area;
                }};
}

// Captioned and editable, but the header editor neither fills nor writes it: the
// change-for-all dialog writes the field.
THeaderRow CaptionOnly(const char *caption)
{
    return {.Caption = caption};
}

// --- editor rows ----------------------------------------------------------------------

// A row whose editor its own handler fills or writes (or a button).
THeaderRow OwnEditor(const char *caption, QWidget *editor)
{
    // With no Fill and no Write, the walks leave this editor to its own handler.
    return {.Caption = caption, .Editor = editor};
}

// A list whose item index is the stored enumeration value; nothing chosen writes nothing.
template <typename Enum> THeaderRow Choice(const char *caption, QComboBox *box, Enum TCpt::*field)
{
    // ItemIndex turns a stored value beyond the list into -1: a stored 9 in an eight-item box
    // selects nothing.
    return {.Caption = caption,
            .Editor = box,
            .Fill = [box, field](const TCpt &c) { box->setCurrentIndex(ItemIndex(int(c.*field), box)); },
            .Write =
                [box, field](TCpt &c) {
                    // With nothing selected the field keeps its value, so that stored 9 survives
                    // an untouched write-back.
                    if (box->currentIndex() >= 0)
                        c.*field = Enum(box->currentIndex());
                }};
}

// A list whose item text is stored. The sounding's own text is shown, so that an
// untouched box never carries another sounding's choice.
THeaderRow TextChoice(const char *caption, QComboBox *box, QString TCpt::*field)
{
    // findText matches exactly and case-sensitively by default; a stored text that is no item
    // gives -1 and selects nothing.
    return {.Caption = caption,
            .Editor = box,
            .Fill = [box, field](const TCpt &c) { box->setCurrentIndex(box->findText(c.*field)); },
            .Write = [box, field](TCpt &c) { c.*field = box->currentText(); }};
}

THeaderRow Check(const char *caption, QCheckBox *box, bool TCpt::*field)
{
    return {.Caption = caption,
            .Editor = box,
            .Fill = [box, field](const TCpt &c) { box->setChecked(c.*field); },
            .Write = [box, field](TCpt &c) { c.*field = box->isChecked(); }};
}

// ToDate drops the time of day and FromDate writes whole days, so a stored 45000.75 shows as day
// 45000 and is written back as 45000.0.
THeaderRow Date(const char *caption, QDateEdit *picker, rtl::TDateTime TCpt::*field)
{
    return {.Caption = caption,
            .Editor = picker,
            .Fill = [picker, field](const TCpt &c) { picker->setDate(ToDate(c.*field)); },
            .Write = [picker, field](TCpt &c) { c.*field = FromDate(picker->date()); }};
}

} // namespace

// ------------------------------------------------------------------- Info

std::vector<THeaderRow> HeaderInfoRows(TCPTHeaderDockForm &Form)
{
    // The lambdas capture this pointer, so every row that uses it depends on the form outliving
    // the returned vector.
    TCPTHeaderDockForm *form = &Form;
    return {
        {.Caption = N_("Project name"),
         .Show =
             [](const TCpt &c, const TSettings *) {
                 // A sounding with only a client name shows that name here.
                 return std::optional(c.ProjectName.isEmpty() ? c.ClientName : c.ProjectName);
             },
         .Store =
             [](TCpt &c, TSettings *, const QString &text) {
                 // Both names receive the text, so after one edit they are equal and the fallback
                 // no longer matters.
                 c.ClientName = text;
                 c.ProjectName = text;
             }},
        Text(N_("Project number"), &TCpt::JobNumber),
        Text(N_("Test number"), &TCpt::SoundingNr),
        Text(N_("Cone number"), &TCpt::ConeNumber),
        Text(N_("Location"), &TCpt::Location),
        Text(N_("Operator"), &TCpt::Operator),
        // The pickers write their field as soon as they change (StartDatePickerChange).
        {.Caption = N_("Date"),
         .Editor = form->StartDatePicker,
         .Fill = [form](const TCpt &c) { form->StartDatePicker->setDate(ToDate(c.StartDate)); }},
        {.Caption = N_("Start time"),
         .Editor = form->StartTimePicker,
         .Fill = [form](const TCpt &c) { form->StartTimePicker->setTime(ToTime(c.StartTime)); }},
        // Shown only: the length follows from the samples.
        {.Caption = N_("Penetration Length"),
         .Show = [](const TCpt &c,
                    const TSettings *) { return std::optional(Fixed52(c.PenetrationLength)); }},
        // An empty cell or 0 switches the pre-drill off.
        {.Caption = N_("Pre drilling length"),
         .Show =
             [](const TCpt &c, const TSettings *) {
                 // Both conditions are needed: UsePreDrill true with PreDrill 0 shows an empty
                 // cell, as does a length kept while the pre-drill is off.
                 return std::optional(c.UsePreDrill && c.PreDrill != 0 ? Fixed52(c.PreDrill) : QString());
             },
         .Store =
             [](TCpt &c, TSettings *, const QString &text) {
                 // An unreadable text also gives 0 through Number, so "abc" switches the pre-drill
                 // off too.
                 c.PreDrill = text.isEmpty() ? 0 : Number(text);
                 // The flag follows the length, so the two cannot disagree after a store.
                 c.UsePreDrill = c.PreDrill != 0;
             }},
        {.Caption = N_("Pre drilling text"),
         .Show = [](const TCpt &,
                    const TSettings *s) { return std::optional(s ? s->PredrillText : QString()); },
         .Store =
             [](TCpt &, TSettings *s, const QString &text) {
                 // Without settings the text is dropped, and Show then gives an empty cell.
                 if (s)
                     s->PredrillText = text;
             }},
        // Shown when set or not 0: a level of 0 that is not set stays empty. An empty
        // cell switches the level off and keeps the value.
        {.Caption = N_("Water/Collapse level"),
         .Show =
             [](const TCpt &c, const TSettings *) {
                 // Example: UseWaterlevel false with Waterlevel 1.2 still shows "1.20".
                 return std::optional(c.UseWaterlevel || c.Waterlevel != 0 ? Fixed52(c.Waterlevel)
                                                                           : QString());
             },
         .Store =
             [](TCpt &c, TSettings *, const QString &text) {
                 c.UseWaterlevel = !text.isEmpty();
                 // A text that is not a number switches the level on at 0: "x" stores 0 with
                 // UseWaterlevel true.
                 if (!text.isEmpty())
                     c.Waterlevel = Number(text);
             }},
        // The settings' casing, which the sheets draw; the sounding keeps it for its file.
        {.Caption = N_("Casing length"),
         .Show = [](const TCpt &,
                    const TSettings *s) { return std::optional(s ? Fixed52(s->CasingDepth) : QString()); },
         .Store =
             [](TCpt &c, TSettings *s, const QString &text) {
                 // The sounding is written first and the settings copy follows it, so both get the
                 // same number; an empty cell sets both to 0.
                 c.CasingDepth = Number(text);
                 if (s)
                     s->CasingDepth = c.CasingDepth;
             }},
        Metres(N_("Ground level"), &TCpt::GroundLevel),
        Coordinate(N_("Coordinate N-S"), N_("Coordinate Y"), &TCpt::YID_NS),
        Coordinate(N_("Coordinate E-W"), N_("Coordinate X"), &TCpt::XID_EW),
        // The system box writes its field in its own handler (CoorSysComboBoxChange);
        // the write-back then only redraws. Both are filled by SetCoordinateSystem.
        {.Caption = N_("Coordinate system"), .Editor = form->CoorSysComboBox, .Write = [](TCpt &) {}},
        {.Caption = N_("Own coordinate system"),
         .Editor = form->OwnCoordinateEdit,
         .Write = [form](TCpt &c) { c.XYIDSystem = form->OwnCoordinateEdit->text(); }},
        // Likewise the reference level (RefLevelComboBoxChange, SetReferenceLevel).
        {.Caption = N_("Reference level"), .Editor = form->RefLevelComboBox, .Write = [](TCpt &) {}},
        {.Caption = N_("Own reference level"),
         .Editor = form->OwnReferenceEdit,
         .Write = [form](TCpt &c) { c.ZidSystem = form->OwnReferenceEdit->text(); }},
        Text(N_("Remark 1"), &TCpt::Remark),
        Text(N_("Remark 2"), &TCpt::Remark2),
        OwnEditor(N_("Remark on level"), form->RemarkDepthButton),
        ConeArea(N_("Area tip"), &TConeInfoObject::Channel1Cal, &TConeInfoObject::Channel1Cal,
                 &TFactors::MeasureVar1),
        ConeArea(N_("Area sleeve"), &TConeInfoObject::Channel2Cal, &TConeInfoObject::Channel2Cal,
                 &TFactors::MeasureVar2),
        // Filled by FillPorePressureBox, written by UpdatePorePressureFilterPos.
        OwnEditor(N_("Filter loc. pore pressure"), form->PorePressureComboBox),
    };
}

// ------------------------------------------------------------------- Extra GEF

std::vector<THeaderRow> HeaderBroRows(TCPTHeaderDockForm &Form)
{
    TCPTHeaderDockForm *form = &Form;
    // The stop-criteria lambdas capture only this box, not the form.
    QComboBox *stop = form->StopCriteriaComboBox;
    return {
        // Measurement variable 17, rounded half to even.
        {.Caption = N_("Stop criteria"),
         .Editor = stop,
         .Fill =
             [stop](const TCpt &c) {
                 // Without factors the value is -1 and nothing is selected. With factors, 2.5
                 // rounds to 2 and 3.5 to 4, and a value of 10 or more lies past the ten items and
                 // also selects nothing.
                 const int value = c.factors ? int(rtl::Round(c.factors->MeasureVar17)) : -1;
                 stop->setCurrentIndex(ItemIndex(value, stop));
             },
         .Write =
             [stop](TCpt &c) {
                 // Unlike Choice, an empty selection is written too: a currentIndex of -1 stores
                 // -1 in MeasureVar17.
                 if (c.factors)
                     c.factors->MeasureVar17 = stop->currentIndex();
             }},
        CaptionOnly(N_("Stop criteria other")),
        Choice(N_("Application class"), form->ApplicationClassComboBox, &TCpt::Application_class),
        // The blank after "of" is a no-break space: that is the catalogue's key.
        Text(N_("Name of\u00A0CPT penetrometer rig"), &TCpt::CPT_Unit_name),
        Choice(N_("Type of CPT penetrometer rig"), form->Type_CPT_rigComboBox, &TCpt::Unit_type),
        CaptionOnly(N_("Other type of rig")),
        // A whole number; an empty cell keeps the stored force.
        {.Caption = N_("Maximum pushing force [kN]"),
         .Show = [](const TCpt &c,
                    const TSettings *) { return std::optional(rtl::IntToStr(c.CapacityOfTheRig)); },
         .Store =
             [](TCpt &c, TSettings *, const QString &text) {
                 // A text that is not a whole number stores 0, and Show then displays "0".
                 if (!text.isEmpty())
                     c.CapacityOfTheRig = rtl::StrToIntDef(text, 0);
             }},
        Choice(N_("Reaction force provided by"), form->ReactionForceComboBox, &TCpt::Reaction_force),
        Text(N_("Unusual circumstances"), &TCpt::MT11_unusual_circumstances),
        Check(N_("Correction method used"), form->CorUsedCheckBox, &TCpt::MT20),
        Check(N_("Method for processing interruptions used"), form->BewerkOnderbrCheckBox, &TCpt::MT21),
        Choice(N_("Method for the determination of the zid"), form->MethVerPosComboBox, &TCpt::MT42),
        Choice(N_("Method for the determination of the xyid"), form->MethHorPosComboBox, &TCpt::MT43),
        Text(N_("Source owner name"), &TCpt::MT101_naam),
        // An empty cell keeps the stored number.
        {.Caption = N_("Source owner number"),
         .Show = [](const TCpt &c, const TSettings *) { return std::optional(c.MT101_kvk); },
         .Store =
             [](TCpt &c, TSettings *, const QString &text) {
                 // The text is stored without any check, so any non-empty text replaces the
                 // number.
                 if (!text.isEmpty())
                     c.MT101_kvk = text;
             }},
        TextChoice(N_("Delivery framework"), form->KaderAanleveringComboBox, &TCpt::Delivery_framework),
        TextChoice(N_("Acquisition framework"), form->KaderInwinningComboBox, &TCpt::Acquisition_framework),
        NameInBoth(N_("Measurer horizontal location"), &TCpt::MT104_naam,
                   &TCpt::Measurer_horizontal_location),
        NumberInBoth(N_("Measurer horizontal location number"), &TCpt::MT104_kvk,
                     &TCpt::Measurer_horizontal_location_number),
        Date(N_("Date measurement horizontal location"), form->HorPosMeasurementDateTimePicker, &TCpt::MT105),
        NameInBoth(N_("Measurer vertical location"), &TCpt::MT106_naam, &TCpt::Measurer_vertical_location),
        NumberInBoth(N_("Measurer vertical location number"), &TCpt::MT106_kvk,
                     &TCpt::Measurer_vertical_location_number),
        Date(N_("Date measurement vertical location"), form->VertPosMeasurementDateTimePicker, &TCpt::MT107),
        Text(N_("Surface qualification"), &TCpt::Surface_qualification),
        Check(N_("Dissipation test"), form->PPDUitgevoerdMT109CheckBox, &TCpt::MT109),
        Check(N_("Conducted expert correction"), form->ExpertCorrecMT110CheckBox, &TCpt::MT110),
        Check(N_("Conducted extra investigation"), form->AanvullendOnderzoekMT111CheckBox, &TCpt::MT111),
        Date(N_("Date report"), form->ReportDateMT112DateTimePicker, &TCpt::MT112),
        Date(N_("Date last adjustments"), form->LastModificationMT113DateTimePicker, &TCpt::MT113),
        Date(N_("Date investigation"), form->AanvullendonderzoekMT114DateTimePicker, &TCpt::MT114),
    };
}

// ------------------------------------------------------------------- Scale

const std::vector<TScaleRow> HeaderScaleRows = {
    {"qc,qt,qe,qn", false, "MPa", &TSettings::qcmin, &TSettings::qcmax, 0, 20},
    {"fs", false, "MPa", &TSettings::fsmin, &TSettings::fsmax, 0, 0.5},
    {"Rf", false, "%", &TSettings::rfmin, &TSettings::rfmax, 0, 10},
    {"u,u,uo", false, "MPa", &TSettings::umin, &TSettings::umax, -0.2, 0.8},
    {"v;z, -v;z'", false, "MPa", &TSettings::rovzmin, &TSettings::rovzmax, 0, 500},
    {"u/qc", false, "", &TSettings::uqcmin, &TSettings::uqcmax, -1, 4},
    {"Bq", false, "", &TSettings::bqmin, &TSettings::bqmax, -0.2, 0.8},
    {"IFA", false, "\u00B0", &TSettings::ifamin, &TSettings::ifamax, 0, 50},
    {"Ic", false, "", &TSettings::icmin, &TSettings::icmax, 0, 5},
    {"Su", false, "kPa", &TSettings::sumin2, &TSettings::sumax2, 0, 1000, true},
    {"Dr", false, "%", &TSettings::drmin2, &TSettings::drmax2, 0, 100},
    {"N60", false, "", &TSettings::n60min, &TSettings::n60max, 0, 50},
    {"qnorm", false, "", &TSettings::qnormmin, &TSettings::qnormmax, 0, 500},
    {"fnorm", false, "%", &TSettings::fnormmin, &TSettings::fnormmax, 0, 10},
    {N_("I (inclination)"), true, "\u00B0", &TSettings::imin, &TSettings::imax, 0, 15},
    {"Qst,Qt [kN]", false, "kN", &TSettings::qstmin, &TSettings::qstmax, 0, 50},
    {N_("Magnatic XYZ"), true, "nT", &TSettings::magmin, &TSettings::magmax, -160000, 40000},
    {N_("Magnatic X"), true, "nT", &TSettings::magXmin, &TSettings::magXmax, -100000, 100000},
    {N_("Magnatic Y"), true, "nT", &TSettings::magYmin, &TSettings::magYmax, -100000, 100000},
    {N_("Magnatic Z"), true, "nT", &TSettings::magZmin, &TSettings::magZmax, -100000, 100000},
    {N_("Temperature"), true, "\u00B0C", &TSettings::tempmin, &TSettings::tempmax, 0, 30},
    {N_("Conductivity"), true, "S/m", &TSettings::ecmin, &TSettings::ecmax, 0, 500},
    {N_("Permitivity"), true, "", &TSettings::ermin, &TSettings::ermax, 0, 50},
};
