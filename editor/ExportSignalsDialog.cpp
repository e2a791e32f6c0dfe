/*
 * Builds the signal choice dialog from one table of rows. Each row ties a check box member to its
 * caption, description, kinds, presence test and plot flag, so building, presence, kinds and
 * pre-ticking all read the same row. Every state change of a box, whether by the user or by
 * updateParameters, goes through SelectBoxToggled. That method adds the row's kinds to the signal
 * set and the count, or removes exactly what that row added before. updateParameters walks the
 * boxes in a fixed order of its own and enables or clears each one from the bound sounding.
 * Initiate must bind a sounding first: with none bound, every row counts as absent.
 */
#include "editor/ExportSignalsDialog.h"

#include "platform/Translation.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace
{

using enum TSignalIdent;
using i18n::_;

using BoxField = QCheckBox *TExportSoundingForm::*;

// One row of the dialog: the box, its caption, its description, whether the group is
// measured or derived, the kinds ticking it adds, the kind whose presence enables it
// and the plot flag that pre-ticks it.
struct TExportBoxRow {
    // A pointer to the dialog member; the constructor stores the box it makes through it, and the
    // other methods compare it to pick out special rows.
    BoxField box;
    const char *caption;
    const char *description;
    bool measured;
    std::vector<TSignalIdent> kinds;
    // One kind tested in the sounding's IdentSet. The "u" row ignores it: RowPresent tests all
    // pore-pressure kinds for that row instead.
    TSignalIdent presentWhen;
    // Several magnetometer rows point at the same flag, so setting or clearing it through one row
    // affects them all.
    bool TSettings::*flag;
};

using F = TExportSoundingForm;
using S = TSettings;
// Chooses both the label text and its colour in the third column.
constexpr bool Measured = true;
constexpr bool Derived = false;

// Screen order, top to bottom. The inclination and pore-pressure boxes decide part of
// their kinds from the sounding when they are ticked (KindsToAdd).
const std::array<TExportBoxRow, TExportSoundingForm::RowCount> &Rows()
{
    // clang-format off
    static const std::array<TExportBoxRow, TExportSoundingForm::RowCount> rows{{
        {&F::qcselect,            "qc",             i18n::N_("Cone resistance"),                  Measured, {qc},       qc,       &S::qcplot},
        {&F::fsselect,            "fs",             i18n::N_("Local friction"),                   Measured, {fs},       fs,       &S::fsplot},
        {&F::rfselect,            "Rf",             i18n::N_("Friction ratio"),                   Derived,  {Rf},       Rf,       &S::rfplot},
        {&F::Iresselect,          "I",              i18n::N_("Inclination"),                      Measured, {i_res},    i_res,    &S::Iresplot},
        {&F::uselect,             "u",              i18n::N_("Dynamic pore pressure"),            Measured, {u2},       u2,       &S::uplot},
        {&F::u0select,            "uo",             i18n::N_("Equilibrium pore pressure"),        Derived,  {u0},       u0,       &S::u0plot},
        {&F::uqcselect,           "u/qc",           i18n::N_("Dynamic pore pressure ratio"),      Derived,  {uqc},      uqc,      &S::uqcplot},
        {&F::qtselect,            "qt",             i18n::N_("Corrected cone resistance"),        Derived,  {Qt},       Qt,       &S::qtplot},
        {&F::qeselect,            "qe",             i18n::N_("Effective cone resistance"),        Derived,  {qe},       qe,       &S::qeplot},
        {&F::qnselect,            "qn",             i18n::N_("Net cone resistance"),              Derived,  {qn},       qn,       &S::qnplot},
        {&F::duselect,            "u",              i18n::N_("Excess pore pressure"),             Derived,  {du},       du,       &S::duplot},
        {&F::rovztotalselect,     "v;z",            i18n::N_("Total vertical stress"),            Derived,  {rovztotal}, rovztotal, &S::rovztotalplot},
        {&F::rovzeffectiveselect, "v;z'",           i18n::N_("Effective vertical stress"),        Derived,  {rovzeffective}, rovzeffective, &S::rovzeffectiveplot},
        {&F::bqselect,            "Bq",             i18n::N_("Pore pressure ratio"),              Derived,  {bq},       bq,       &S::bqplot},
        {&F::qnormselect,         "qnorm",          i18n::N_("Normalised cone resistance"),       Derived,  {qnorm},    qnorm,    &S::qnormplot},
        {&F::fnormselect,         "fnorm",          i18n::N_("Normalised local friction"),        Derived,  {fnorm},    fnorm,    &S::fnormplot},
        {&F::soilselect,          i18n::N_("soil id"),        i18n::N_("Soil classification (A4 only)"),    Derived,  {soilfr, soilbq, soilavg}, soilfr, &S::soilplot},
        {&F::IFAselect,           "\u03A6",         i18n::N_("Internal friction angle (IFA)"),    Derived,  {IFA},      IFA,      &S::IFAplot},
        {&F::drselect,            i18n::N_("Dr (cons)"),      i18n::N_("Relative density (normally consolidated)"),      Derived, {drmin}, drmin, &S::drplot},
        {&F::drnonconsselect,     i18n::N_("Dr (over-cons)"), i18n::N_("Relative density (normally/over consolidated)"), Derived, {drmax}, drmax, &S::drnonconsplot},
        {&F::suselect,            "Su",             i18n::N_("Undrained shear strength"),         Derived,  {sumin, sumax}, sumin, &S::suplot},
        {&F::Su_f_qtCheckBox,     "Su",             i18n::N_("Undrained shear strength ( Su = f(qt, ROVZ))"), Derived, {sumin_qt, sumax_qt}, sumin_qt, &S::suplot_qt},
        {&F::icselect,            "Ic",             i18n::N_("Soil behaviour type index (A4 only)"), Derived, {ic},     ic,       &S::icplot},
        {&F::n60select,           "N60",            i18n::N_("Equivalent SPT N60 value"),         Derived,  {n60},      n60,      &S::n60plot},
        {&F::qstselect,           "Qst",            i18n::N_("Total friction"),                   Measured, {Qst},      Qst,      &S::qstplot},
        {&F::Qt_aselect,          "Qt",             i18n::N_("Total force"),                      Measured, {Qt_a},     Qt_a,     &S::qt_aplot},
        {&F::vsselect,            "vs",             i18n::N_("Sounding speed"),                   Measured, {SoundingSpeed}, SoundingSpeed, &S::vsplot},
        {&F::TemperatureCheckBox, "t",              i18n::N_("Temperature"),                      Measured, {Temperature}, Temperature, &S::TemperaturePlot},
        {&F::MxCheckBox,          "Mx",             i18n::N_("Magnetic field X direction"),       Measured, {MagX},     MagX,     &S::MagnetoXYZplot},
        {&F::MyCheckBox,          "My",             i18n::N_("Magnetic field Y direction"),       Measured, {MagY},     MagY,     &S::MagnetoXYZplot},
        {&F::MzCheckBox,          "Mz",             i18n::N_("Magnetic field Z direction"),       Measured, {MagZ},     MagZ,     &S::MagnetoXYZplot},
        {&F::MresultantCheckBox,  "Mr",             i18n::N_("Magnetic field resultant"),         Derived,  {MagResultant_B2}, MagResultant_B2, &S::MagnetoXYZplot},
        {&F::MVGradCheckBox,      i18n::N_("V gradient"),     i18n::N_("Magnetic vertical gradient"),       Derived,  {VertMagGradient}, VertMagGradient, &S::MagnetoXYZplot},
        {&F::MTgradCheckBox,      i18n::N_("T gradient"),     i18n::N_("Magnetic total(resultant) gradient"), Derived, {TotalMagGradient}, TotalMagGradient, &S::MagnetoXYZplot},
        {&F::EcCheckBox,          "Ec",             i18n::N_("Conductivity"),                     Measured, {Ec_GeoPoint}, Ec_GeoPoint, &S::ecplot},
        {&F::ErCheckBox,          "Er",             i18n::N_("Permittivity"),                     Measured, {Er_GeoPoint}, Er_GeoPoint, &S::erplot},
        {&F::GammaCheckBox,       "\u0263\u0263",   i18n::N_("Gamma"),                            Measured, {Gamma_radiation}, Gamma_radiation, &S::GammaPlot},
    }};
    // clang-format on
    return rows;
}

// The Greek letters drawn before three captions. They and the captions of the friction
// angle and gamma boxes are symbols, never translated.
struct TGreekLetter {
    BoxField box;
    QLabel *TExportSoundingForm::*label;
    const char *letter;
};
// Each letter label is made and stored only while its box's row is built. The three boxes are
// distinct, so each row gets at most one letter.
const TGreekLetter GreekLetters[] = {
    {&F::duselect, &F::deltalabel, "\u03B4"},
    {&F::rovztotalselect, &F::rolabel1, "\u03C3"},
    {&F::rovzeffectiveselect, &F::rolabel2, "\u03C3"},
};

// A symbol caption goes to the box as written; every other caption goes through the translation
// lookup.
bool CaptionIsSymbol(BoxField box)
{
    return box == &F::IFAselect || box == &F::GammaCheckBox;
}

// The order in which updateParameters walks the boxes. It matters: the magnetometer
// boxes share one plot flag, which a missing kind clears for the boxes after it.
const std::array<BoxField, TExportSoundingForm::RowCount> &UpdateOrder()
{
    // Lists the same 37 boxes as Rows, each once, so RowOf finds a row for every entry.
    static const std::array<BoxField, TExportSoundingForm::RowCount> order{{
        &F::n60select,
        &F::icselect,
        &F::suselect,
        &F::Su_f_qtCheckBox,
        &F::qeselect,
        &F::rovztotalselect,
        &F::rovzeffectiveselect,
        &F::qnselect,
        &F::bqselect,
        &F::qnormselect,
        &F::fnormselect,
        &F::soilselect,
        &F::drselect,
        &F::drnonconsselect,
        &F::IFAselect,
        &F::duselect,
        &F::qtselect,
        &F::uqcselect,
        &F::u0select,
        &F::uselect,
        &F::Iresselect,
        &F::rfselect,
        &F::fsselect,
        &F::qcselect,
        &F::qstselect,
        &F::Qt_aselect,
        &F::vsselect,
        &F::TemperatureCheckBox,
        &F::MxCheckBox,
        &F::MyCheckBox,
        &F::MzCheckBox,
        &F::MresultantCheckBox,
        &F::MVGradCheckBox,
        &F::MTgradCheckBox,
        &F::EcCheckBox,
        &F::ErCheckBox,
        &F::GammaCheckBox,
    }};
    return order;
}

// A linear search of Rows by member pointer.
std::size_t RowOf(BoxField box)
{
    const auto &rows = Rows();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (rows[row].box == box)
            return row;
    }
    // rows.size() means "not a row box"; no caller shown here passes such a box.
    return rows.size();
}

// Read by both RowPresent and KindsToAdd, so presence and what is added agree on the pore-pressure
// kinds.
constexpr TSignalIdent PorePressureKinds[] = {u1, u2, u3};

} // namespace

TExportSoundingForm::TExportSoundingForm(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(_("Choose parameters (signals)"));
    // Small type, as the dialog has always had, so that 37 rows and their descriptions
    // fit its width.
    QFont small = font();
    // Fixed at 8 points, whatever the application font is.
    small.setPointSize(8);
    setFont(small);

    SelectPlotSignalBox = new QGroupBox(_("Select parameters to print"));
    auto *grid = new QGridLayout(SelectPlotSignalBox);
    grid->setVerticalSpacing(2);
    const QString measured = _("Measured");
    const QString derived = _("Derived");
    const auto &rows = Rows();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const TExportBoxRow &r = rows[row];
        // The grid line equals the row index, so the screen order is the Rows order.
        const int line = int(row);
        // The caption stands left of the box, a Greek letter left of the caption.
        auto *boxCell = new QHBoxLayout;
        boxCell->setSpacing(1);
        boxCell->addStretch(1);
        for (const TGreekLetter &greek : GreekLetters) {
            if (greek.box != r.box)
                continue;
            QLabel *letter = new QLabel(QString::fromUtf8(greek.letter), SelectPlotSignalBox);
            // Stores the label into deltalabel, rolabel1 or rolabel2 through the member pointer.
            this->*greek.label = letter;
            boxCell->addWidget(letter);
        }
        // Example: "qc" is looked up for translation, while the friction angle caption keeps its
        // symbol as written.
        const QString caption = CaptionIsSymbol(r.box) ? QString::fromUtf8(r.caption) : _(r.caption);
        QCheckBox *box = new QCheckBox(caption, SelectPlotSignalBox);
        // The right-to-left direction is what places the caption text left of its box.
        box->setLayoutDirection(Qt::RightToLeft);
        this->*r.box = box;
        boxCell->addWidget(box);
        grid->addLayout(boxCell, line, 0);
        grid->addWidget(new QLabel(_(r.description), SelectPlotSignalBox), line, 1);
        QLabel *kind = new QLabel(r.measured ? measured : derived, SelectPlotSignalBox);
        // One colour for measured rows and another for derived ones, each set per label through a
        // style sheet.
        kind->setStyleSheet(r.measured ? QStringLiteral("color: #008000") : QStringLiteral("color: #DDDD17"));
        grid->addWidget(kind, line, 2);
        // toggled, not clicked: a state set by code counts as a choice too, which is how
        // updateParameters fills Signals.
        connect(box, &QCheckBox::toggled, this,
                [this, row](bool checked) { SelectBoxToggled(row, checked); });
    }
    // Only the description column takes extra width.
    grid->setColumnStretch(1, 1);

    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    // Rows never scroll sideways; the width set below is what keeps them whole.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(SelectPlotSignalBox);
    // Only the rows scroll, downwards: every row is shown whole across, even where the
    // fonts make it wider than the dialog's usual width.
    scroll->setMinimumWidth(SelectPlotSignalBox->sizeHint().width() + 2 * scroll->frameWidth() +
                            scroll->verticalScrollBar()->sizeHint().width());

    OkButton = new QPushButton(_("Ok"), this);
    CancelButton = new QPushButton(_("Cancel"), this);
    // Enter confirms the choice.
    OkButton->setDefault(true);
    connect(OkButton, &QPushButton::clicked, this, &TExportSoundingForm::OkButtonClick);
    connect(CancelButton, &QPushButton::clicked, this, &TExportSoundingForm::CancelButtonClick);
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(OkButton);
    buttons->addWidget(CancelButton);
    buttons->addStretch(1);

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(scroll, 1);
    layout->addLayout(buttons);

    // Example: on a screen 540 pixels high the dialog gets 440; on any screen at least 570 high it
    // keeps 570.
    int height = 570;
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        if (screen->geometry().height() < 570)
            height = screen->geometry().height() - 100;
        // At least 535 wide, or wider when the minimum size hint, which includes the scroll area's
        // minimum width, needs more.
        resize(qMax(535, minimumSizeHint().width()), height);
        // Centred on the screen's available area, not on its full geometry.
        move(available.center() - rect().center());
    } else {
        // Without a primary screen, the size is set but the dialog is not moved.
        resize(qMax(535, minimumSizeHint().width()), height);
    }
}

// Only rebinds the sounding, settings and limit. FSignals, Number and FAdded stay, so one choice
// can carry over to the next sounding.
void TExportSoundingForm::Initiate(TCpt *ASounding, TSettings *ASettings, int AMax)
{
    F_Sounding = ASounding;
    F_Settings = ASettings;
    Max = AMax;
    FExportBool = false;
}

bool TExportSoundingForm::RowPresent(std::size_t row) const
{
    // Nothing bound: every row is absent, which makes updateParameters disable every box.
    if (!F_Sounding)
        return false;
    // The pore-pressure row is present when any of u1, u2 or u3 is, not only its listed u2.
    if (Rows()[row].box == &F::uselect) {
        for (TSignalIdent kind : PorePressureKinds) {
            if (F_Sounding->IdentSet.test(kind))
                return true;
        }
        return false;
    }
    return F_Sounding->IdentSet.test(Rows()[row].presentWhen);
}

std::vector<TSignalIdent> TExportSoundingForm::KindsToAdd(std::size_t row) const
{
    const TExportBoxRow &r = Rows()[row];
    // Example: a sounding with an i_x signal gets {i_res, i_x, i_y} from one tick; without it,
    // only {i_res}.
    if (r.box == &F::Iresselect && F_Sounding && F_Sounding->getSignal(i_x))
        return {i_res, i_x, i_y};
    if (r.box == &F::uselect && F_Sounding) {
        // The pore pressures the sounding has, so that a sounding measured with u1 or u3
        // alone exports its pore pressure too.
        std::vector<TSignalIdent> kinds;
        // Example: a sounding with u1 and u3 gives {u1, u3}. With none of them, the loop leaves
        // the list empty and the row's {u2} is used.
        for (TSignalIdent kind : PorePressureKinds) {
            if (F_Sounding->getSignal(kind))
                kinds.push_back(kind);
        }
        if (!kinds.empty())
            return kinds;
    }
    return r.kinds;
}

void TExportSoundingForm::SelectBoxToggled(std::size_t row, bool checked)
{
    // A reference into FAdded, so what is stored here is exactly what the later untick removes.
    std::vector<TSignalIdent> &added = FAdded[row];
    if (checked) {
        // The limit is checked against the count before this box's kinds are added.
        if (Number >= Max) {
            // Over the limit the box is unticked again; that change finds nothing added.
            (this->*Rows()[row].box)->setChecked(false);
            return;
        }
        // The kinds are decided now, from the sounding bound at this moment, and kept so that a
        // later untick does not decide them again.
        added = KindsToAdd(row);
        for (TSignalIdent kind : added)
            FSignals.set(kind);
        Number += int(added.size());
        return;
    }
    // Removes only what this row's tick added, even if the sounding bound since then would give
    // other kinds.
    for (TSignalIdent kind : added)
        FSignals.reset(kind);
    Number -= int(added.size());
    added.clear();
}

void TExportSoundingForm::updateParameters(TSettings &ASettings)
{
    // The order matters because rows share a plot flag. Example: with MagY present but MagX
    // absent, the Mx row clears the shared flag first, so the My row then reads false and stays
    // unticked.
    for (BoxField field : UpdateOrder()) {
        const std::size_t row = RowOf(field);
        const TExportBoxRow &r = Rows()[row];
        QCheckBox *box = this->*field;
        if (RowPresent(row)) {
            // Only these two boxes are enabled again here. The other boxes keep whatever enabled
            // state they already have.
            if (field == &F::ErCheckBox || field == &F::GammaCheckBox)
                box->setEnabled(true);
            // Ticking sends toggled, which adds kinds through SelectBoxToggled. A box already in
            // the requested state sends no signal, so it keeps what it added earlier.
            box->setChecked(ASettings.*r.flag);
        } else {
            box->setEnabled(false);
            // Writes straight into the caller's settings, so an absent group is also unplotted
            // there.
            ASettings.*r.flag = false;
        }
    }
}

void TExportSoundingForm::OkButtonClick()
{
    // Set before accept, so a caller reading ExportBool after exec sees the confirmation.
    FExportBool = true;
    accept();
}

void TExportSoundingForm::CancelButtonClick()
{
    FExportBool = false;
    reject();
}
