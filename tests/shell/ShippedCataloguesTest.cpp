// The program with the catalogues it ships: every language switch leaves no text of
// the main window, the header editor or a sounding window in English where the
// language has a translation for it.
#include "RibbonFixture.h"

#include "editor/DataEditor.h"
#include "editor/ExportSignalsDialog.h"
#include "editor/FilterDialog.h"
#include "editor/FormChangeForAll.h"
#include "editor/HeaderEditor.h"
#include "editor/HeaderRows.h"
#include "editor/RemarkEditDlg.h"
#include "editor/UxoExportDialog.h"
#include "model/SettingsXML.h"
#include "model/sounding.h"
#include "platform/Messages.h"
#include "platform/Translation.h"
#include "platform/widgets/ImportRfForm.h"
#include "platform/widgets/MessageBoxes.h"
#include "platform/widgets/Ribbon.h"
#include "platform/widgets/SelectFsDialogForm.h"
#include "platform/widgets/SelectMagFSDialogForm.h"
#include "platform/widgets/SelectTempCalcMethodeForm.h"
#include "platform/widgets/SourceGrid.h"
#include "platform/widgets/StringGrid.h"
#include "shell/EditConstValuesForm.h"
#include "shell/IntervalPathForm.h"
#include "shell/NewCptForm.h"
#include "shell/OneOrAllForm.h"
#include "shell/PrintCommands.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QStyle>
#include <QTabBar>
#include <QTableWidget>
#include <QTimer>

#include <cstring>
#include <vector>

using namespace ribbon_test;

namespace
{

struct LocaleDirReset {
    ~LocaleDirReset()
    {
        i18n::UseLanguage(QStringLiteral("en"));
        i18n::setLocaleDir(QString());
    }
};

// What a texts walk takes: with allPages also the pages not in front (the ribbon's
// other pages, the header editor's other tabs); with data also what grids and
// editable lists hold.
struct TTextWalk {
    bool allPages = false;
    bool data = true;
};

// The column heads of a table, and the corner text of a grid with fixed cells.
QStringList ColumnHeads(const QTableWidget &table)
{
    QStringList heads;
    if (!table.horizontalHeader()->isHidden())
        for (int col = 0; col < table.columnCount(); ++col)
            heads << table.model()->headerData(col, Qt::Horizontal).toString();
    if (auto *grid = qobject_cast<const TStringGrid *>(&table))
        heads << grid->Cells(0, 0);
    return heads;
}

// Every text a user can read on the widget and its shown children. Dialogs that are
// built once and kept hidden set their texts when they are shown.
QStringList ShownTexts(const QWidget &root, TTextWalk walk = {})
{
    QStringList texts{root.windowTitle()};
    for (const QWidget *w : root.findChildren<QWidget *>()) {
        if (!walk.allPages && !w->isVisible())
            continue;
        if (auto *table = qobject_cast<const QTableWidget *>(w))
            texts << ColumnHeads(*table);
        if (auto *grid = qobject_cast<const TStringGrid *>(w); grid && walk.data)
            for (int col = 0; col < grid->ColCount(); ++col)
                for (int row = 0; row < grid->RowCount(); ++row)
                    texts << grid->Cells(col, row);
        if (auto *label = qobject_cast<const QLabel *>(w))
            texts << label->text();
        if (auto *button = qobject_cast<const QAbstractButton *>(w))
            texts << button->text();
        if (auto *group = qobject_cast<const QGroupBox *>(w))
            texts << group->title();
        if (auto *tabs = qobject_cast<const QTabBar *>(w))
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i);
        if (auto *box = qobject_cast<const QComboBox *>(w); box && (walk.data || !box->isEditable()))
            for (int i = 0; i < box->count(); ++i)
                texts << box->itemText(i);
        texts << w->toolTip();
    }
    texts.removeAll(QString());
    return texts;
}

// The shown texts that are still a key of the interface catalogue with another text
// in the current language.
QStringList Untranslated(const QWidget &root, bool allPages = false)
{
    QStringList left;
    for (const QString &text : ShownTexts(root, {.allPages = allPages}))
        if (i18n::_(text) != text)
            left << text;
    left.removeDuplicates();
    return left;
}

TEST_F(RibbonTest, EveryLanguageTranslatesTheRibbonStatusHeaderEditorAndWindows)
{
    LocaleDirReset reset;
    i18n::setLocaleDir(QStringLiteral(TARVANE_BUILD_LOCALE_DIR));
    TSoundingForm *form = Open("a.gef");
    const QString path = form->windowTitle();

    struct Case {
        void (TMainWindowState::*switchTo)();
        const char *status;
        const char *firstPage;
        const char *graphTab;
    };
    const Case cases[] = {
        {&TMainWindowState::nl1Click, "Taal gewijzigd naar Nederlands", "Start", "Grafiek"},
        {&TMainWindowState::de1Click, "Sprache zu Deutsch gewechselt", "Start", "Diagramm"},
        {&TMainWindowState::be1Click, "Langue changée en français", "Accueil", "Graphique"},
    };
    for (const Case &c : cases) {
        (W.get()->*c.switchTo)();
        SCOPED_TRACE(i18n::GetCurrentLanguage().toStdString());
        EXPECT_EQ(W->StatusText(), QString::fromUtf8(c.status));
        EXPECT_EQ(W->TarvaneRibbon->ShownPageCaption(0), QString::fromUtf8(c.firstPage));
        EXPECT_EQ(W->TarvaneRibbon->ShownPageCaption(1), i18n::_("Measured signals"));
        EXPECT_NE(W->TarvaneRibbon->ShownPageCaption(1), QStringLiteral("Measured signals"));
        EXPECT_EQ(form->PageControl_Charts_data->tabText(0), QString::fromUtf8(c.graphTab));
        EXPECT_EQ(form->windowTitle(), path);
        EXPECT_EQ(Untranslated(*W).join(" | ").toStdString(), "");
        // Every ribbon page, with its hints and box items.
        EXPECT_EQ(Untranslated(*W->TarvaneRibbon, true).join(" | ").toStdString(), "");
        EXPECT_EQ(W->findChild<QComboBox *>(QStringLiteral("OrientationRibbonComboBox"))->itemText(1),
                  i18n::_("Landscape"));
        EXPECT_NE(i18n::_("Landscape"), QStringLiteral("Landscape"));
        if (CPTHeaderDockForm) {
            // All three grids: row captions, list items.
            EXPECT_EQ(Untranslated(*CPTHeaderDockForm, true).join(" | ").toStdString(), "");
            EXPECT_EQ(CPTHeaderDockForm->HeaderStringGrid->Cells(0, 1), i18n::_("Project name"));
            EXPECT_NE(i18n::_("Project name"), QStringLiteral("Project name"));
        }
        EXPECT_EQ(Untranslated(*form).join(" | ").toStdString(), "");
    }

    W->endefault1Click();
    EXPECT_EQ(W->StatusText(), QStringLiteral("Language changed to english"));
    EXPECT_EQ(W->TarvaneRibbon->ShownPageCaption(1), QStringLiteral("Measured signals"));
    EXPECT_EQ(form->PageControl_Charts_data->tabText(0), QStringLiteral("Graph"));
}

// The message boxes' buttons and titles speak the program language.
TEST_F(RibbonTest, MessageBoxButtonsAndTitlesAreTranslated)
{
    LocaleDirReset reset;
    i18n::setLocaleDir(QStringLiteral(TARVANE_BUILD_LOCALE_DIR));
    struct Case {
        const char *language;
        const char *title;
        QStringList buttons; // Yes, No, Cancel, Yes to all, No to all
    };
    const Case cases[] = {
        {"nl", "Bevestigen", {"Ja", "Nee", "Annuleren", "Ja op alles", "Nee op alles"}},
        {"de", "Bestätigen", {"Ja", "Nein", "Abbrechen", "Ja für alle", "Nein für alle"}},
        {"fr", "Confirmer", {"Oui", "Non", "Annuler", "Oui pour tout", "Non pour tout"}},
        {"en", "Confirm", {"Yes", "No", "Cancel", "Yes to all", "No to all"}},
    };
    TMessageBoxPresenter presenter;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language);
        i18n::UseLanguage(QString::fromLatin1(c.language));
        QString title;
        QStringList shown;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            for (auto button : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel, QMessageBox::YesToAll,
                                QMessageBox::NoToAll})
                shown << box->button(button)->text();
            box->button(QMessageBox::No)->click();
        });
        const int answer =
            presenter.Present({QStringLiteral("Save?"), msg::mtConfirmation,
                               msg::mbYes | msg::mbNo | msg::mbCancel | msg::mbYesToAll | msg::mbNoToAll});
        EXPECT_EQ(answer, msg::mrNo);
        EXPECT_EQ(title, QString::fromUtf8(c.title));
        QStringList expected;
        for (const QString &b : c.buttons)
            expected << b;
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(msg::ButtonCaption(msg::mbOK), i18n::_("OK"));
    }
}

// What of a ribbon item's text does not fit the item: its text when cut, else empty.
QString CutText(const QWidget &item)
{
    const QFontMetrics metrics(item.font());
    if (auto *box = qobject_cast<const QComboBox *>(&item)) {
        // The frame and the arrow take about 24 pixels of a list.
        for (int i = 0; i < box->count(); ++i)
            if (metrics.horizontalAdvance(box->itemText(i)) + 24 > box->width())
                return box->itemText(i);
        return QString();
    }
    QString text;
    if (auto *button = qobject_cast<const QAbstractButton *>(&item))
        text = button->text();
    if (auto *label = qobject_cast<const QLabel *>(&item))
        text = label->text();
    if (text.isEmpty())
        return QString();
    if (metrics.horizontalAdvance(text) > item.width() || item.width() < item.sizeHint().width())
        return text;
    return QString();
}

// At 1600 pixels every ribbon page fits the window in every language, and no caption,
// check box or list item is cut.
TEST_F(RibbonTest, TheRibbonFits1600PixelsInEveryLanguage)
{
    LocaleDirReset reset;
    i18n::setLocaleDir(QStringLiteral(TARVANE_BUILD_LOCALE_DIR));
    Open("a.gef");
    W->ViewCPTInfoAction->trigger();
    W->resize(1600, 1000);
    for (void (TMainWindowState::*switchTo)() :
         {&TMainWindowState::endefault1Click, &TMainWindowState::nl1Click, &TMainWindowState::de1Click,
          &TMainWindowState::be1Click}) {
        (W.get()->*switchTo)();
        SCOPED_TRACE(i18n::GetCurrentLanguage().toStdString());
        for (int page = 0; page < W->TarvaneRibbon->PageCount(); ++page) {
            W->TarvaneRibbon->SetCurrentPage(page);
            QApplication::processEvents();
            const TRibbonPage *shown = W->TarvaneRibbon->Page(page);
            EXPECT_LE(shown->sizeHint().width(), 1600) << page;
            EXPECT_LE(shown->width(), W->TarvaneRibbon->width()) << page;
            QStringList cut;
            for (const QWidget *item : shown->findChildren<QWidget *>())
                if (item->isVisible() && !CutText(*item).isEmpty())
                    cut << CutText(*item);
            EXPECT_EQ(cut.join(" | ").toStdString(), "") << page;
        }
    }
    W->TarvaneRibbon->SetCurrentPage(0);
}

// The translations of a compiled catalogue (.mo): what a text may read in that language.
// The catalogue lists the words a language writes as in English ("Filter", "GEF") as
// translations of their own, so an English text that is not listed is caught.
QSet<QString> Translations(const QString &moFile)
{
    QFile file(moFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray mo = file.readAll();
    const auto word = [&mo](qsizetype at) {
        quint32 value = 0;
        if (at >= 0 && at + 4 <= mo.size())
            std::memcpy(&value, mo.constData() + at, 4);
        return qsizetype(value);
    };
    QSet<QString> translations;
    const qsizetype count = word(8);
    const qsizetype table = word(16);
    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype length = word(table + 8 * i);
        const qsizetype offset = word(table + 8 * i + 4);
        for (const QByteArray &form : mo.mid(offset, length).split('\0'))
            translations.insert(QString::fromUtf8(form));
    }
    return translations;
}

// The texts of a shown form that a user reads: title, labels, buttons, group titles, tabs,
// column heads and the items of lists that only offer their items. Grids and edits hold
// data.
QStringList FormTexts(const QWidget &form)
{
    return ShownTexts(form, {.data = false});
}

// The Scale grid's row of the magnetometer's range.
int MagnetometerScaleRow()
{
    for (std::size_t i = 0; i < HeaderScaleRows.size(); ++i)
        if (HeaderScaleRows[i].Min == &TSettings::magmin)
            return int(i) + 1;
    return -1;
}

// The column heads that do not show whole in their columns.
QStringList CutHeads(const QHeaderView &headings)
{
    const QFontMetrics metrics(headings.font());
    const int margins = 2 * headings.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &headings);
    QStringList cut;
    for (int col = 0; col < headings.count(); ++col) {
        const QString head = headings.model()->headerData(col, Qt::Horizontal).toString();
        if (!headings.isSectionHidden(col) &&
            metrics.horizontalAdvance(head) + margins > headings.sectionSize(col))
            cut << head;
    }
    return cut;
}

// The texts of a table's cells and row heads that do not show whole in their columns,
// every row (the tables measured are small), each within the margins the table draws
// its texts in; a cell that holds an editor shows that instead.
QStringList CutCells(const QTableWidget &table)
{
    const QFontMetrics metrics(table.font());
    const int margins = 2 * (table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table) + 1);
    QStringList cut;
    for (int row = 0; row < table.rowCount(); ++row) {
        for (int col = 0; col < table.columnCount(); ++col) {
            const QTableWidgetItem *cell = table.item(row, col);
            if (cell == nullptr || table.isColumnHidden(col) || table.cellWidget(row, col) != nullptr)
                continue;
            if (metrics.horizontalAdvance(cell->text()) + margins > table.columnWidth(col))
                cut << cell->text();
        }
        const QHeaderView &rowHeads = *table.verticalHeader();
        const QString head = table.model()->headerData(row, Qt::Vertical).toString();
        if (!rowHeads.isHidden() &&
            QFontMetrics(rowHeads.font()).horizontalAdvance(head) + 8 > rowHeads.width())
            cut << head;
    }
    return cut;
}

// What of a form's texts does not show whole, each measured with its widget's font: the
// window title beside the title bar's icon and buttons, captions, group titles, list
// items, column heads, the cells of tables and what a read-only box shows.
QStringList CutTexts(const QWidget &form)
{
    QStringList cut;
    // An icon and two or three buttons share the title bar with the title.
    constexpr int titleBar = 120;
    if (QFontMetrics(form.font()).horizontalAdvance(form.windowTitle()) + titleBar > form.width())
        cut << form.windowTitle();
    for (const QWidget *w : form.findChildren<QWidget *>()) {
        if (!w->isVisible())
            continue;
        const QFontMetrics metrics(w->font());
        if (const QString text = CutText(*w); !text.isEmpty())
            cut << text;
        if (auto *group = qobject_cast<const QGroupBox *>(w))
            if (metrics.horizontalAdvance(group->title()) + 16 > group->width())
                cut << group->title();
        if (auto *edit = qobject_cast<const QLineEdit *>(w); edit && edit->isReadOnly())
            if (metrics.horizontalAdvance(edit->text()) + 8 > edit->width())
                cut << edit->text();
        if (auto *headings = qobject_cast<const QHeaderView *>(w);
            headings && headings->orientation() == Qt::Horizontal)
            cut << CutHeads(*headings);
        if (auto *grid = qobject_cast<const TStringGrid *>(w))
            if (metrics.horizontalAdvance(grid->Cells(0, 0)) + 8 > grid->verticalHeader()->width())
                cut << grid->Cells(0, 0);
        if (auto *table = qobject_cast<const QTableWidget *>(w))
            cut << CutCells(*table);
        // A tab too narrow for its head shows it cut short.
        if (auto *tabs = qobject_cast<const QTabBar *>(w)) {
            const int padding = tabs->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabs);
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->isTabVisible(i) &&
                    metrics.horizontalAdvance(tabs->tabText(i)) + padding > tabs->tabRect(i).width())
                    cut << tabs->tabText(i);
        }
    }
    cut.removeAll(QString());
    cut.removeDuplicates();
    return cut;
}

// Every form a user meets, shown in each program language, reads that language and shows
// its texts whole. A text with a letter in it must be a translation of the language's
// catalogues (a word the language writes as English is listed there as its own
// translation), so an English text, in the catalogue or not, is caught; the column heads
// of the data editor are signal captions, translated by the sheet catalogue.
TEST_F(RibbonTest, EveryFormReadsItsLanguageAndShowsItsTextsWhole)
{
    LocaleDirReset reset;
    i18n::setLocaleDir(QStringLiteral(TARVANE_BUILD_LOCALE_DIR));
    // Signal symbols ("qc", "Rf", "v;z") are the same in every language by design, and so
    // are these units and symbols.
    QSet<QString> same{"MPa", "kg/cm\u00B2", "I res", "qc + fs", "u/qc", "v;z", "v;z'",
                       "Su",  "Ic",          "t",     "Mx",      "My",   "Mz",  "Mr"};
    for (int kind = 0; kind < SignalIdentCount; ++kind)
        same.insert(TCpt::getSignalStr(TSignalIdent(kind)));
    struct Language {
        void (TMainWindowState::*switchTo)();
        const char *code;
        const char *plotDomain;
        // A column head of the data editor and the title of "New".
        const char *length;
        const char *newTitle;
    };
    // English first, as the program starts: a form kept for the run has columns no
    // narrower than the widest heading it showed before.
    const Language languages[] = {
        {&TMainWindowState::endefault1Click, "en", nullptr, "Length", "New CPT"},
        {&TMainWindowState::nl1Click, "nl", "plotDutch", "Lengte", "Nieuwe sondering"},
        {&TMainWindowState::de1Click, "de", "plotGerman", "L\u00E4nge", nullptr},
        {&TMainWindowState::be1Click, "fr", "plotFrench", "Longueur", nullptr},
    };
    TSoundingForm *window = Open("a.gef");
    // Long-lived forms were built before the switch: they follow it when shown.
    TEditConstValues preferences(W.get());
    TIntervalPathForm exportSettings;
    TUxoForm uxo(W.get());
    UxoForm = &uxo;
    const struct UxoReset {
        ~UxoReset() { UxoForm = nullptr; }
    } uxoReset;

    for (const Language &language : languages) {
        (W.get()->*language.switchTo)();
        SCOPED_TRACE(language.code);
        QSet<QString> translations;
        if (language.plotDomain) {
            const QString folder =
                QStringLiteral(TARVANE_BUILD_LOCALE_DIR "/") + language.code + "/LC_MESSAGES/";
            translations = Translations(folder + "default.mo");
            ASSERT_GT(translations.size(), 500);
            translations += Translations(folder + language.plotDomain + ".mo");
        }
        // A text with a number put in ("Opmerking 3") reads as its translation ("Opmerking %1").
        const auto withNumber = [&translations](QString text) {
            return translations.contains(
                text.replace(QRegularExpression(QStringLiteral("\\d+")), QStringLiteral("%1")));
        };
        const auto check = [&](QWidget &form) {
            SCOPED_TRACE(form.metaObject()->className());
            QApplication::processEvents();
            if (language.plotDomain) {
                QStringList english;
                for (const QString &text : FormTexts(form))
                    if (text.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))) &&
                        !translations.contains(text) && !same.contains(text) && !withNumber(text))
                        english << text;
                english.removeDuplicates();
                EXPECT_EQ(english.join(" | ").toStdString(), "");
            }
            EXPECT_EQ(CutTexts(form).join(" | ").toStdString(), "");
        };

        QPointer<TEditDataNewForm> dataEditor = window->EditClick();
        ASSERT_TRUE(dataEditor);
        TOneOrAllForm_Form oneOrAll(W.get());
        // As "Centre magneto" asks it.
        oneOrAll.setWindowTitle(i18n::_("Centre magneto"));
        TExportSoundingForm chooser(W.get());
        chooser.Initiate(window->fssounding(), &window->Settings, 50);
        TFilterDialog filter(W.get());
        TRemarkEditDlg remark(W.get());
        remark.SetSettings(&window->Settings);
        TChangeForAllForm changeForAll(W.get(), W.get());
        // The input box of "Print data" (its title read "Insert…nterval").
        const std::unique_ptr<QInputDialog> intervalBox = MakeDataIntervalBox(W.get());
        const std::vector<QWidget *> forms = {intervalBox.get(),
                                              &preferences,
                                              &exportSettings,
                                              dataEditor.data(),
                                              &oneOrAll,
                                              &chooser,
                                              &filter,
                                              &remark,
                                              &changeForAll,
                                              W->ImportRfForm,
                                              W->SelectFsDialogForm,
                                              W->SelectMagFSDialogForm,
                                              W->SelectTempCalcMethodeForm,
                                              W->NewCptForm};
        for (QWidget *form : forms) {
            form->show();
            check(*form);
            form->hide();
        }
        // The data editor's heads and the calculator's operation.
        EXPECT_EQ(dataEditor->DataGridEdit->Cells(0, 0), QString::fromUtf8(language.length));
        dataEditor->DataGridMouseUp(Qt::LeftButton, 1, 1);
        dataEditor->CalcOperatorClick(QStringLiteral("*"));
        EXPECT_EQ(dataEditor->pluswaarde->text(), i18n::_("Selection") + " *");
        dataEditor->show();
        check(*dataEditor);
        dataEditor->CancelButtonClick();
        if (language.newTitle) {
            EXPECT_EQ(W->NewCptForm->windowTitle(), QString::fromUtf8(language.newTitle));
        }

        // The Scale page of the header editor: the magnetometer's ranges are its widest
        // values. Its texts are checked above; here what shows whole.
        W->ViewCPTInfoAction->trigger();
        ASSERT_TRUE(CPTHeaderDockForm);
        CPTHeaderDockForm->Bro1PageLMDPageControl->setCurrentWidget(CPTHeaderDockForm->ScaleLMDTabSheet);
        QApplication::processEvents();
        EXPECT_EQ(CutTexts(*CPTHeaderDockForm->ScaleLMDTabSheet).join(" | ").toStdString(), "");
        EXPECT_EQ(CPTHeaderDockForm->ScaleStringGrid->Cells(2, MagnetometerScaleRow()), "-160000");

        // The UXO export writes its column heads and title into the dialog it shows, and the
        // soundings' numbers, as long as a registry's.
        window->fssounding()->SoundingNr = QStringLiteral("CPT000000018687A");
        bool uxoShown = false;
        {
            DialogAnswers answers({[&](QDialog &dialog) {
                uxoShown = &dialog == &uxo;
                check(dialog);
                EXPECT_EQ(uxo.Cells(1, 0), i18n::_("CPT number"));
                EXPECT_EQ(uxo.Cells(1, 1), "CPT000000018687A");
                dialog.reject();
            }});
            W->UXO_export_Vallon_Action->trigger();
        }
        EXPECT_TRUE(uxoShown);
    }
}

// What of the Data tab does not show whole: the column heads, measured as the form walk
// measures them, the corner's head, and the texts of the cells (all rows, a small
// table), each measured with the margins the table draws its texts within.
QStringList DataTabCuts(const TSourceGrid &grid)
{
    QStringList cut = CutHeads(*grid.horizontalHeader());
    const QFontMetrics metrics(grid.font());
    if (metrics.horizontalAdvance(grid.Cells(0, 0)) + 8 > grid.verticalHeader()->width())
        cut << grid.Cells(0, 0);
    const int margins = 2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1);
    for (int col = 1; col < grid.ColCount(); ++col)
        for (int row = 1; row < grid.RowCount(); ++row)
            if (metrics.horizontalAdvance(grid.Cells(col, row)) + margins > grid.ColWidth(col))
                cut << grid.Cells(col, row);
    for (int row = 1; row < grid.RowCount(); ++row)
        if (QFontMetrics(grid.verticalHeader()->font()).horizontalAdvance(grid.Cells(0, row)) + 8 >
            grid.verticalHeader()->width())
            cut << grid.Cells(0, row);
    cut.removeDuplicates();
    return cut;
}

// The Data tab's heads are read on screen: they follow the program language, also
// through a switch, whatever language the sheets are drawn in (German showed "Depth m"
// and "Sampletime" under English sheets). Every head and value shows whole, also after
// an Apply of the data editor (which chooses the Graph tab: the table was laid out for
// the width of a tab not shown, equal and narrow, and conductivity's values read "3.…").
TEST_F(RibbonTest, TheDataTabHeadsReadTheProgramLanguage)
{
    LocaleDirReset reset;
    i18n::setLocaleDir(QStringLiteral(TARVANE_BUILD_LOCALE_DIR));
    auto cpt = QcFsSounding(Path("heads.gef"));
    for (const auto &[kind, caption] :
         {std::pair{TSignalIdent::Depth_Signal, "Depth m"}, std::pair{TSignalIdent::SampleTime, "Sampletime"},
          std::pair{TSignalIdent::Ec_GeoPoint, "Conductivity in S/m"}}) {
        AddSignalOfKind(*cpt, kind);
        cpt->SignalList.back()->ShortSignalUnitStr = QString::fromLatin1(caption);
    }
    // Conductivity as the GEF reader makes it: eight decimals.
    TSignal &conductivity = *cpt->SignalList.back();
    conductivity.FormatId = fi4_8;
    for (std::size_t i = 0; i < conductivity.ValueList.size(); ++i)
        conductivity.ValueList[i].Value = 3.12345678 + 0.001 * double(i % 7);
    TSoundingForm *form = OpenInMemory(std::move(cpt));
    ASSERT_EQ(form->Settings.PlotLanguage, "plotEnglish");
    form->showMaximized();
    struct Case {
        void (TMainWindowState::*switchTo)();
        QStringList heads; // length, qc, fs, depth, sample time, conductivity
    };
    const Case cases[] = {
        {&TMainWindowState::de1Click,
         {"Eindringl\u00E4nge m", "qc", "fs", "Tiefe m", "Messzeit", "Leitf\u00E4higkeit in S/m"}},
        {&TMainWindowState::nl1Click,
         {"Lengte m", "qc", "fs", "Diepte m", "Meettijd", "Geleidbaarheid in S/m"}},
        {&TMainWindowState::be1Click,
         {"Long. m", "qc", "fs", "Prof. m", "Temps mesure", "Conductivit\u00E9 en S/m"}},
        {&TMainWindowState::endefault1Click,
         {"Length m", "qc", "fs", "Depth m", "Sampletime", "Conductivity in S/m"}},
    };
    const auto showDataTab = [form] {
        form->PageControl_Charts_data->setCurrentWidget(form->TabSheet_cptData);
        QApplication::processEvents();
    };
    for (const Case &c : cases) {
        (W.get()->*c.switchTo)();
        SCOPED_TRACE(i18n::GetCurrentLanguage().toStdString());
        showDataTab();
        QStringList heads;
        for (int col = 0; col < form->DataGrid->ColCount(); ++col)
            heads << form->DataGrid->Cells(col, 0);
        EXPECT_EQ(heads.join(" | ").toStdString(), c.heads.join(" | ").toStdString());
        EXPECT_EQ(DataTabCuts(*form->DataGrid).join(" | ").toStdString(), "");

        // One conductivity typed into the data editor and applied.
        QPointer<TEditDataNewForm> editor = form->EditClick();
        ASSERT_TRUE(editor);
        QApplication::processEvents();
        const int conductivityColumn = 5;
        ASSERT_EQ(editor->DataGridEdit->Cells(conductivityColumn, 0), c.heads.value(conductivityColumn));
        editor->DataGridEdit->SetCells(conductivityColumn, 1, QStringLiteral("3.5"));
        editor->ApplyButtonClick();
        editor->CancelButtonClick();
        QApplication::processEvents();
        showDataTab();
        EXPECT_EQ(form->DataGrid->Cells(conductivityColumn, 1).toStdString(), "3.50000000");
        EXPECT_EQ(DataTabCuts(*form->DataGrid).join(" | ").toStdString(), "");
    }
}

// A refused file's status reads the program language from end to end: the refusal, the
// file that could not be opened and why.
TEST_F(RibbonTest, ARefusedFileIsToldInTheProgramLanguage)
{
    LocaleDirReset reset;
    i18n::setLocaleDir(QStringLiteral(TARVANE_BUILD_LOCALE_DIR));
    const QString file = Path("long.gef");
    {
        QFile long_(file);
        ASSERT_TRUE(long_.open(QIODevice::WriteOnly));
        long_.write("#GEFID= 1, 1, 0\r\n#REMARK= " + QByteArray(20000, 'x') + "\r\n#EOH=\r\n0.02 1\r\n");
    }
    struct Case {
        void (TMainWindowState::*switchTo)();
        QString status;
    };
    const Case cases[] = {
        {&TMainWindowState::nl1Click, "Dit is geen geldig GEF-bestand: long.gef - Kan " + file +
                                          " niet openen: long.gef heeft een kopregel van meer dan 20000 "
                                          "tekens, wat geen GEF-bestand heeft: "
                                          "het wordt niet gelezen."},
        {&TMainWindowState::de1Click,
         QString::fromUtf8("Dies ist keine gültige GEF-Datei: long.gef - ") + file +
             QString::fromUtf8(" kann nicht geöffnet werden: long.gef hat eine Kopfzeile mit mehr als 20000 "
                               "Zeichen, die keine GEF-Datei hat: sie wird nicht gelesen.")},
        {&TMainWindowState::be1Click,
         "Ce n'est pas un fichier GEF valide: long.gef - Impossible d'ouvrir " + file +
             QString::fromUtf8(" : long.gef a une ligne d'en-tête de plus de 20000 caractères, ce qu'aucun "
                               "fichier GEF n'a : il n'est pas lu.")},
    };
    for (const Case &c : cases) {
        (W.get()->*c.switchTo)();
        SCOPED_TRACE(i18n::GetCurrentLanguage().toStdString());
        W->OpenCPTFile(file);
        EXPECT_TRUE(W->SoundingForms().isEmpty());
        EXPECT_EQ(W->StatusText().toStdString(), c.status.toStdString());
    }
}

// The file dialogs' filters read the program language, those made before a switch too.
TEST_F(RibbonTest, FileDialogFiltersReadTheProgramLanguage)
{
    LocaleDirReset reset;
    i18n::setLocaleDir(QStringLiteral(TARVANE_BUILD_LOCALE_DIR));
    // Made in English, before any switch.
    ASSERT_EQ(W->SavePDFDialog->nameFilters(), QStringList{"Save as .pdf (*.pdf)"});
    struct Case {
        void (TMainWindowState::*switchTo)();
        const char *pdf;
        const char *excel;
    };
    const Case cases[] = {
        {&TMainWindowState::nl1Click, "Opslaan als .pdf (*.pdf)", "Excel 2007-bestand (*.xlsx)"},
        {&TMainWindowState::de1Click, "Als .pdf speichern (*.pdf)", "Excel-2007-Datei (*.xlsx)"},
        {&TMainWindowState::be1Click, "Enregistrer en .pdf (*.pdf)", "Fichier Excel 2007 (*.xlsx)"},
        {&TMainWindowState::endefault1Click, "Save as .pdf (*.pdf)", "excel 2007 file (*.xlsx)"},
    };
    for (const Case &c : cases) {
        (W.get()->*c.switchTo)();
        SCOPED_TRACE(i18n::GetCurrentLanguage().toStdString());
        EXPECT_EQ(W->SavePDFDialog->nameFilters().value(0), QString::fromUtf8(c.pdf));
        // Made on first use, after the first switch.
        EXPECT_EQ(W->OpenExcel->nameFilters().value(0), QString::fromUtf8(c.excel));
    }
}

// A program that starts in Dutch shows the header editor in Dutch too (it is made
// before the settings file names the language).
TEST_F(ShellTest, StartingInDutchTranslatesTheHeaderEditor)
{
    LocaleDirReset reset;
    i18n::setLocaleDir(QStringLiteral(TARVANE_BUILD_LOCALE_DIR));
    WriteSettings(
        QStringLiteral("<Language>nl</Language><ProjectDir>/tmp</ProjectDir><Taskbar>True</Taskbar>"));
    const std::unique_ptr<TMainWindow> window = MakeWindow();
    ASSERT_EQ(i18n::GetCurrentLanguage(), QStringLiteral("nl"));
    ASSERT_NE(CPTHeaderDockForm, nullptr);
    EXPECT_EQ(CPTHeaderDockForm->HeaderStringGrid->Cells(0, 1), QStringLiteral("Projectnaam"));
    EXPECT_EQ(CPTHeaderDockForm->windowTitle(), QStringLiteral("Informatie over project en sondering "));
    EXPECT_EQ(Untranslated(*CPTHeaderDockForm, true).join(" | ").toStdString(), "");
}

} // namespace
