/*
 * Builds and runs the dialog in which the user ticks the signal kinds of one sounding to export,
 * and writes that export through textexport::ExportTabSeparated. A static table of rows ties each
 * check box to its caption, the kinds it contributes, the kind whose presence enables it and the
 * TSettings flag that pre-ticks it, and the constructor lays out one grid line per row from that
 * table. The caller binds a sounding with Initiate, then updateParameters enables and ticks the
 * boxes from the settings. Every tick or untick goes through SelectBoxToggled, which keeps
 * FSignals, FAdded and the count Number in step. Ok marks the choice as accepted, and only then
 * does exportAscii write the kinds gathered in FSignals.
 */
#include "editor/formexportsounding.h"

#include "exchange/SoundingTextExport.h"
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

// The program-wide instance; it stays nullptr until code outside this file assigns it.
TExportSoundingForm *ExportSoundingForm = nullptr;

namespace
{

using enum TSignalIdent;
using i18n::_;

using BoxField = QCheckBox *TExportSoundingForm::*;

// One row of the dialog: the box, its caption (translated unless Greek), the letter
// drawn before it, its description, whether the group is measured or derived, the
// kinds ticking it adds, the kind whose presence enables it and the plot flag that
// pre-ticks it.
struct TExportBoxRow {
    // Pointer to the form member that receives this row's box when the constructor creates it;
    // both tables reach the boxes only through such pointers.
    BoxField box;
    const char *caption;
    // False for the two captions given as Greek code points, which go to the screen untranslated.
    bool translateCaption;
    // The member that receives the letter label, or nullptr for rows without one; only three rows
    // use it.
    QLabel *TExportSoundingForm::*greekLabel;
    const char *greekLetter;
    const char *description;
    bool measured;
    // The kinds set in FSignals when the box is ticked, and so the amount the box adds to Number;
    // KindsToAdd may replace them for the inclination and pore-pressure rows.
    std::vector<TSignalIdent> kinds;
    // RowPresent tests this kind in the sounding's IdentSet; for rows with several kinds it is the
    // first of them, so soil id needs soilfr and Su needs sumin.
    TSignalIdent presentWhen;
    // The TSettings flag read to pre-tick the box and cleared when the sounding lacks the kind;
    // the six magnetometer rows share MagnetoXYZplot.
    bool TSettings::*flag;
};

using F = TExportSoundingForm;
using S = TSettings;

// Screen order, top to bottom. The inclination and pore-pressure boxes decide part of
// their kinds from the sounding when they are ticked (KindsToAdd).
const std::array<TExportBoxRow, TExportSoundingForm::RowCount> &Rows()
{
    // Built on the first call and kept for the program's life. A box member is only created if it
    // has a row here, and only updated if it also has an entry in UpdateOrder.
    static const std::array<TExportBoxRow, TExportSoundingForm::RowCount> rows{{
        {&F::qcselect, "qc", true, nullptr, nullptr, "Cone resistance", true, {qc}, qc, &S::qcplot},
        {&F::fsselect, "fs", true, nullptr, nullptr, "Local friction", true, {fs}, fs, &S::fsplot},
        {&F::rfselect, "Rf", true, nullptr, nullptr, "Friction ratio", false, {Rf}, Rf, &S::rfplot},
        {&F::Iresselect, "I", true, nullptr, nullptr, "Inclination", true, {i_res}, i_res, &S::Iresplot},
        {&F::uselect, "u", true, nullptr, nullptr, "Dynamic pore pressure", true, {u2}, u2, &S::uplot},
        {&F::u0select,
         "uo",
         true,
         nullptr,
         nullptr,
         "Equilibrium pore pressure",
         false,
         {u0},
         u0,
         &S::u0plot},
        {&F::uqcselect,
         "u/qc",
         true,
         nullptr,
         nullptr,
         "Dynamic pore pressure ratio",
         false,
         {uqc},
         uqc,
         &S::uqcplot},
        {&F::qtselect,
         "qt",
         true,
         nullptr,
         nullptr,
         "Corrected cone resistance",
         false,
         {Qt},
         Qt,
         &S::qtplot},
        {&F::qeselect,
         "qe",
         true,
         nullptr,
         nullptr,
         "Effective cone resistance",
         false,
         {qe},
         qe,
         &S::qeplot},
        {&F::qnselect, "qn", true, nullptr, nullptr, "Net cone resistance", false, {qn}, qn, &S::qnplot},
        {&F::duselect,
         "u",
         true,
         &F::deltalabel,
         "\u03B4",
         "Excess pore pressure",
         false,
         {du},
         du,
         &S::duplot},
        {&F::rovztotalselect,
         "v;z",
         true,
         &F::rolabel1,
         "\u03C3",
         "Total vertical stress",
         false,
         {rovztotal},
         rovztotal,
         &S::rovztotalplot},
        {&F::rovzeffectiveselect,
         "v;z'",
         true,
         &F::rolabel2,
         "\u03C3",
         "Effective vertical stress",
         false,
         {rovzeffective},
         rovzeffective,
         &S::rovzeffectiveplot},
        {&F::bqselect, "Bq", true, nullptr, nullptr, "Pore pressure ratio", false, {bq}, bq, &S::bqplot},
        {&F::qnormselect,
         "qnorm",
         true,
         nullptr,
         nullptr,
         "Normalised cone resistance",
         false,
         {qnorm},
         qnorm,
         &S::qnormplot},
        {&F::fnormselect,
         "fnorm",
         true,
         nullptr,
         nullptr,
         "Normalised local friction",
         false,
         {fnorm},
         fnorm,
         &S::fnormplot},
        {&F::soilselect,
         "soil id",
         true,
         nullptr,
         nullptr,
         "Soil classification (A4 only)",
         false,
         {soilfr, soilbq, soilavg},
         soilfr,
         &S::soilplot},
        {&F::IFAselect,
         "\u03A6",
         false,
         nullptr,
         nullptr,
         "Internal friction angle (IFA)",
         false,
         {IFA},
         IFA,
         &S::IFAplot},
        {&F::drselect,
         "Dr (cons)",
         true,
         nullptr,
         nullptr,
         "Relative density (normally consolidated)",
         false,
         {drmin},
         drmin,
         &S::drplot},
        {&F::drnonconsselect,
         "Dr (over-cons)",
         true,
         nullptr,
         nullptr,
         "Relative density (normally/over consolidated)",
         false,
         {drmax},
         drmax,
         &S::drnonconsplot},
        {&F::suselect,
         "Su",
         true,
         nullptr,
         nullptr,
         "Undrained shear strength",
         false,
         {sumin, sumax},
         sumin,
         &S::suplot},
        {&F::Su_f_qtCheckBox,
         "Su",
         true,
         nullptr,
         nullptr,
         "Undrained shear strength ( Su = f(qt, ROVZ))",
         false,
         {sumin_qt, sumax_qt},
         sumin_qt,
         &S::suplot_qt},
        {&F::icselect,
         "Ic",
         true,
         nullptr,
         nullptr,
         "Soil behaviour type index (A4 only)",
         false,
         {ic},
         ic,
         &S::icplot},
        {&F::n60select,
         "N60",
         true,
         nullptr,
         nullptr,
         "Equivalent SPT N60 value",
         false,
         {n60},
         n60,
         &S::n60plot},
        {&F::qstselect, "Qst", true, nullptr, nullptr, "Total friction", true, {Qst}, Qst, &S::qstplot},
        {&F::Qt_aselect, "Qt", true, nullptr, nullptr, "Total force", true, {Qt_a}, Qt_a, &S::qt_aplot},
        {&F::vsselect,
         "vs",
         true,
         nullptr,
         nullptr,
         "Sounding speed",
         true,
         {SoundingSpeed},
         SoundingSpeed,
         &S::vsplot},
        {&F::TemperatureCheckBox,
         "t",
         true,
         nullptr,
         nullptr,
         "Temperature",
         true,
         {Temperature},
         Temperature,
         &S::TemperaturePlot},
        {&F::MxCheckBox,
         "Mx",
         true,
         nullptr,
         nullptr,
         "Magnetic field X direction",
         true,
         {MagX},
         MagX,
         &S::MagnetoXYZplot},
        {&F::MyCheckBox,
         "My",
         true,
         nullptr,
         nullptr,
         "Magnetic field Y direction",
         true,
         {MagY},
         MagY,
         &S::MagnetoXYZplot},
        {&F::MzCheckBox,
         "Mz",
         true,
         nullptr,
         nullptr,
         "Magnetic field Z direction",
         true,
         {MagZ},
         MagZ,
         &S::MagnetoXYZplot},
        {&F::MresultantCheckBox,
         "Mr",
         true,
         nullptr,
         nullptr,
         "Magnetic field resultant",
         false,
         {MagResultant_B2},
         MagResultant_B2,
         &S::MagnetoXYZplot},
        {&F::MVGradCheckBox,
         "V gradient",
         true,
         nullptr,
         nullptr,
         "Magnetic vertical gradient",
         false,
         {VertMagGradient},
         VertMagGradient,
         &S::MagnetoXYZplot},
        {&F::MTgradCheckBox,
         "T gradient",
         true,
         nullptr,
         nullptr,
         "Magnetic total(resultant) gradient",
         false,
         {TotalMagGradient},
         TotalMagGradient,
         &S::MagnetoXYZplot},
        {&F::EcCheckBox,
         "Ec",
         true,
         nullptr,
         nullptr,
         "Conductivity",
         true,
         {Ec_GeoPoint},
         Ec_GeoPoint,
         &S::ecplot},
        {&F::ErCheckBox,
         "Er",
         true,
         nullptr,
         nullptr,
         "Permittivity",
         true,
         {Er_GeoPoint},
         Er_GeoPoint,
         &S::erplot},
        {&F::GammaCheckBox,
         "\u0263\u0263",
         false,
         nullptr,
         nullptr,
         "Gamma",
         true,
         {Gamma_radiation},
         Gamma_radiation,
         &S::GammaPlot},
    }};
    return rows;
}

// The order in which updateParameters walks the boxes. It matters: the magnetometer
// boxes share one plot flag, which a missing kind clears for the boxes after it.
const std::array<BoxField, TExportSoundingForm::RowCount> &UpdateOrder()
{
    // Example: for a sounding with MagY and MagZ but no MagX, MxCheckBox is disabled and
    // MagnetoXYZplot is set false, so My and Mz then read false and start unticked, even when the
    // settings had the flag on.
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

// Index of the row whose box member is box, found by a linear search; it returns rows.size() when
// no row holds that member.
std::size_t RowOf(BoxField box)
{
    const auto &rows = Rows();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (rows[row].box == box)
            return row;
    }
    return rows.size();
}

// The pore-pressure kinds the u box stands for; any one of them makes that box present.
constexpr TSignalIdent PorePressureKinds[] = {u1, u2, u3};

} // namespace

TExportSoundingForm::TExportSoundingForm(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(_("Choose parameters (signals)"));
    // Small type, as the dialog has always had, so that 37 rows and their descriptions
    // fit its width.
    QFont small = font();
    // Set on the dialog before any child is made, so the labels and boxes made below inherit the
    // 8-point size.
    small.setPointSize(8);
    setFont(small);

    SelectPlotSignalBox = new QGroupBox(_("Select parameters to print"));
    auto *grid = new QGridLayout(SelectPlotSignalBox);
    grid->setVerticalSpacing(2);
    // Translated once and shared by every row's kind label.
    const QString measured = _("Measured");
    const QString derived = _("Derived");
    const auto &rows = Rows();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const TExportBoxRow &r = rows[row];
        // The grid line equals the table row index, which the toggled lambda captures to find the
        // matching Rows and FAdded entries.
        const int line = int(row);
        // The caption stands left of the box, a Greek letter left of the caption.
        auto *boxCell = new QHBoxLayout;
        boxCell->setSpacing(1);
        boxCell->addStretch(1);
        if (r.greekLabel) {
            QLabel *letter = new QLabel(QString::fromUtf8(r.greekLetter), SelectPlotSignalBox);
            // Stores the label in the member the row names, for example deltalabel for the excess
            // pore pressure row.
            this->*r.greekLabel = letter;
            boxCell->addWidget(letter);
        }
        const QString caption = r.translateCaption ? _(r.caption) : QString::fromUtf8(r.caption);
        QCheckBox *box = new QCheckBox(caption, SelectPlotSignalBox);
        // Right-to-left puts the caption on the left of the tick mark, next to any letter label
        // before it.
        box->setLayoutDirection(Qt::RightToLeft);
        this->*r.box = box;
        boxCell->addWidget(box);
        grid->addLayout(boxCell, line, 0);
        grid->addWidget(new QLabel(_(r.description), SelectPlotSignalBox), line, 1);
        QLabel *kind = new QLabel(r.measured ? measured : derived, SelectPlotSignalBox);
        // Green for measured groups, yellow for derived ones.
        kind->setStyleSheet(r.measured ? QStringLiteral("color: #008000") : QStringLiteral("color: #DDDD17"));
        grid->addWidget(kind, line, 2);
        // toggled, not clicked: a state set by code counts as a choice too, which is how
        // updateParameters fills Signals.
        connect(box, &QCheckBox::toggled, this,
                [this, row](bool checked) { SelectBoxToggled(row, checked); });
    }
    // Column 1, the description, takes the spare width; the box and kind columns keep their hinted
    // widths.
    grid->setColumnStretch(1, 1);

    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(SelectPlotSignalBox);
    // Only the rows scroll, downwards: every row is shown whole across, even where the
    // fonts make it wider than the dialog's usual width.
    scroll->setMinimumWidth(SelectPlotSignalBox->sizeHint().width() + 2 * scroll->frameWidth() +
                            scroll->verticalScrollBar()->sizeHint().width());

    OkButton = new QPushButton(_("Ok"), this);
    CancelButton = new QPushButton(_("Cancel"), this);
    // Enter pressed in the dialog triggers Ok.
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

    // The height defaults to 570; on a screen shorter than that it is 100 less than the screen, so
    // a 500-pixel screen gives 400. The width is at least 535, or the layout's minimum hint when
    // the rows need more.
    int height = 570;
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        if (screen->geometry().height() < 570)
            height = screen->geometry().height() - 100;
        resize(qMax(535, minimumSizeHint().width()), height);
        // Centres the dialog in the screen's available area, which leaves out the parts the
        // desktop reserves.
        move(available.center() - rect().center());
    } else {
        // Without a screen only the size is set; the position is left to the window system.
        resize(qMax(535, minimumSizeHint().width()), height);
    }
}

// Binds the sounding, the settings and the limit Max on ticked kinds for this run. It does not
// touch the boxes, so updateParameters is what makes them reflect this sounding.
void TExportSoundingForm::Initiate(TCpt *ASounding, TSettings *ASettings, int AMax)
{
    F_Sounding = ASounding;
    F_Settings = ASettings;
    Max = AMax;
    // Cleared so that this run writes nothing until Ok is pressed again.
    FExportBool = false;
}

// A row counts as present when the bound sounding has its presentWhen kind; with no sounding bound
// every row is absent, and updateParameters then disables every box.
bool TExportSoundingForm::RowPresent(std::size_t row) const
{
    if (!F_Sounding)
        return false;
    // The u box is present with any of u1, u2 or u3, not only the u2 in its table row.
    if (Rows()[row].box == &F::uselect) {
        for (TSignalIdent kind : PorePressureKinds) {
            if (F_Sounding->IdentSet.test(kind))
                return true;
        }
        return false;
    }
    return F_Sounding->IdentSet.test(Rows()[row].presentWhen);
}

// Returns the kinds a tick adds. Example: inclination on a sounding with an i_x signal gives
// i_res, i_x and i_y, three towards Max; without i_x it gives only i_res.
std::vector<TSignalIdent> TExportSoundingForm::KindsToAdd(std::size_t row) const
{
    const TExportBoxRow &r = Rows()[row];
    if (r.box == &F::Iresselect && F_Sounding && F_Sounding->getSignal(i_x))
        return {i_res, i_x, i_y};
    if (r.box == &F::uselect && F_Sounding) {
        // The pore pressures the sounding has, so that a sounding measured with u1 or u3
        // alone exports its pore pressure too.
        std::vector<TSignalIdent> kinds;
        for (TSignalIdent kind : PorePressureKinds) {
            if (F_Sounding->getSignal(kind))
                kinds.push_back(kind);
        }
        // A sounding with none of the three keeps the table's u2.
        if (!kinds.empty())
            return kinds;
    }
    return r.kinds;
}

// Keeps FSignals, Number and FAdded[row] consistent: a tick records exactly what it set, so an
// untick removes those same kinds even if KindsToAdd would now give others.
void TExportSoundingForm::SelectBoxToggled(std::size_t row, bool checked)
{
    std::vector<TSignalIdent> &added = FAdded[row];
    if (checked) {
        // The limit is checked before adding, so a box with several kinds can pass it: with Max 5
        // and Number 4, ticking soil id adds three kinds and leaves Number at 7.
        if (Number >= Max) {
            // Over the limit the box is unticked again; that change finds nothing added.
            (this->*Rows()[row].box)->setChecked(false);
            return;
        }
        added = KindsToAdd(row);
        for (TSignalIdent kind : added)
            FSignals.set(kind);
        Number += int(added.size());
        return;
    }
    // Unticking a box that added nothing, because it was refused at the limit or never ticked,
    // changes nothing here.
    for (TSignalIdent kind : added)
        FSignals.reset(kind);
    Number -= int(added.size());
    added.clear();
}

// Enables and ticks each box from ASettings in UpdateOrder, and writes false back into ASettings
// for kinds the sounding lacks. setChecked fires toggled, so FSignals and Number fill through
// SelectBoxToggled.
void TExportSoundingForm::updateParameters(TSettings &ASettings)
{
    for (BoxField field : UpdateOrder()) {
        const std::size_t row = RowOf(field);
        const TExportBoxRow &r = Rows()[row];
        QCheckBox *box = this->*field;
        if (RowPresent(row)) {
            // Only these two boxes are enabled again here; the others keep whatever enabled state
            // they already had.
            if (field == &F::ErCheckBox || field == &F::GammaCheckBox)
                box->setEnabled(true);
            // Setting the state a box already has emits no toggled, so a box that is already
            // ticked adds nothing a second time.
            box->setChecked(ASettings.*r.flag);
        } else {
            box->setEnabled(false);
            ASettings.*r.flag = false;
        }
    }
}

// Marks the choice as accepted before closing; exportAscii checks this flag.
void TExportSoundingForm::OkButtonClick()
{
    FExportBool = true;
    accept();
}

void TExportSoundingForm::CancelButtonClick()
{
    FExportBool = false;
    reject();
}

// Writes nothing and returns false unless Ok closed the latest run and a sounding is bound;
// interval is handed to the writer unchanged.
bool TExportSoundingForm::exportAscii(const QString &AFileName, int interval)
{
    if (!FExportBool || !F_Sounding)
        return false;
    return textexport::ExportTabSeparated(AFileName, *F_Sounding, FSignals, interval);
}

// Writes the bound sounding through ExportIdat regardless of the boxes and of Ok; it returns false
// when no sounding is bound.
bool TExportSoundingForm::exportAsciiIdat(const QString &AFileName)
{
    if (!F_Sounding)
        return false;
    return textexport::ExportIdat(AFileName, *F_Sounding);
}
