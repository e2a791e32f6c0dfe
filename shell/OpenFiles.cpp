#include "shell/OpenFiles.h"

#include "editor/formsounding.h"
#include "exchange/APB_MAG_XMLImport.h"
#include "gefio/BRSImport.h"
#include "gefio/DispImport.h"
#include "gefio/GeoTechImport.h"
#include "gefio/MyGEF_routines.h"
#include "gefio/ZqmImport.h"
#include "gefio/gefimport.h"
#include "model/CPTUtilRouts.h"
#include "model/MySysUtils.h"
#include "model/dissipation.h"
#include "model/factors.h"
#include "model/import.h"
#include "model/sounding.h"
#include "platform/BWFileFinder.h"
#include "platform/NumberTexts.h"
#include "platform/Progress.h"
#include "platform/TextFile.h"
#include "platform/Translation.h"
#include "platform/widgets/BusyRun.h"
#include "platform/widgets/MdiCascade.h"
#include "platform/widgets/Ribbon.h"
#include "platform/widgets/SelectFsDialogForm.h"
#include "shell/FormMainWindow.h"
#include "shell/OrgCopy.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <memory>
#include <utility>

using i18n::_;
using i18n::N_;

namespace
{

bool Matches(const QString &AFile, const char *mask)
{
    return TBWFileFinder::MatchesMask(AFile, QString::fromLatin1(mask));
}

// The parts of a GEF open, as shares of its progress bar, roughly as a large
// sounding's open divides its time: the reading of the file's text up to TextShare,
// its header and data up to ReadingShare, the computations up to SheetsFrom, the
// window and its sheets after.
constexpr double TextShare = 0.1;
constexpr double ReadingShare = 0.3;
constexpr double SheetsFrom = 0.4;

// Two lengths in centimetres, with the decimals (two at least) that tell them apart: a
// mean step of 1.996 cm and a first step of 2.004 cm must not both read "2 cm".
std::pair<QString, QString> DistinctCentimetres(double a, double b)
{
    constexpr int MostDecimals = 6;
    QString pattern = QStringLiteral("0.##");
    QString textA, textB;
    for (int decimals = 2; decimals <= MostDecimals; ++decimals, pattern += QLatin1Char('#')) {
        textA = rtl::FormatFloat(pattern, 100 * a);
        textB = rtl::FormatFloat(pattern, 100 * b);
        if (textA != textB)
            break;
    }
    return {textA, textB};
}

// The folder of a file with its trailing separator.
QString FolderOf(const QString &AFile)
{
    return QFileInfo(AFile).absolutePath() + QLatin1Char('/');
}

// One call of the open routine: the file, its main window and the roads.
class TOpenRoutine
{
  public:
    TOpenRoutine(TMainWindow &Main, const QString &AFile)
        : Main(Main), AFile(AFile), KeepMaximized(DocumentWindowsMaximized(Main))
    {
    }

    void Run();
    // Whether the file got a window of its own.
    bool Opened() const { return FOpened; }

  private:
    void Status(const char *text) { Main.SetStatusText(_(text)); }
    // A field file's status text, then " - " and why the file was not read where the
    // reader said why (a limit passed, UTF-16 text, a log changed while it was read).
    void Status(const char *text, const QString &reason)
    {
        Main.SetStatusText(_(text) + (reason.isEmpty() ? QString() : QStringLiteral(" - ") + reason));
    }
    // "This is not a valid GEF-file", the name of the refused file and why.
    void Refused(const QString &FileName, const QString &Reason);
    // A failure that escaped a GEF reader, said in the user's words where we can.
    static QString ReasonOf(const std::exception &Failure);
    // What the read of the sounding did not take as its header has it, each part led
    // by " - ": the scans the file holds when its header names another number (or
    // none), the columns with values that were not read, the data lines that could
    // not be read, and that the file holds no value but voids. Empty when the sounding
    // is all the file holds.
    static QString LossesText(const TGefImport &Reader);
    static QString ScanCountsText(const TGefImport::TScanCounts &Counts);
    static QString UnreadColumnsText(const TGefImport::TUnreadColumns &Columns);
    // What a dissipation test just read did not have, led by " - "; empty for nothing.
    static QString TestText(const TGefImport &Reader, const QString &TestFile);
    // "This is not a valid GEF-file", the name of the refused file and why.
    static QString RefusedText(const QString &FileName, const QString &Reason);
    // "This is not a valid *.D*-DISSIPATION-file" and why, as the file opened by itself
    // is refused; the file's name where the reason gives none.
    static QString RefusedTestText(const QString &FileName, const QString &Reason);
    // The reader's derived signals, then the computations every import ends with.
    void Computations(TImport &Reader, TCpt &Sounding, bool UpdateDepth = false);
    // Tip and sleeve areas (mm²) from the cone's calibrations.
    static void AreasFromCone(TCpt &Sounding);
    TSoundingForm *MakeWindow();
    void Cascade();

    void OpenZeroOneDissipationFile();
    void OpenZeroOneFile();
    void OpenGeotechFile();
    void OpenSingleSounding(TImport &Reader, std::unique_ptr<TCpt> Owned, const char *FailureText);
    void OpenFieldLogFile();
    void OpenAPBFile();
    void OpenGefFile();
    void OpenGefSounding(TGefImport &Reader, std::unique_ptr<TCpt> Sounding);
    void OpenGefDissipationFile(TGefImport &Reader, std::unique_ptr<TCpt> Sounding);

    // Windows the user keeps maximized stay so: the new one opens maximized on top of
    // them, and only windows the user laid out side by side are cascaded.
    static bool DocumentWindowsMaximized(const TMainWindow &Main);

    TMainWindow &Main;
    const QString AFile;
    const bool KeepMaximized;
    bool FOpened = false;
};

void TOpenRoutine::Run()
{
    // Every file gets its own status: the previous file's text is no word on this one.
    Main.SetStatusText(QString());
    const bool gefName = QFileInfo(AFile).suffix().compare(QLatin1String("GEF"), Qt::CaseInsensitive) == 0;
    // A name given on the command line may name nothing.
    if (!QFileInfo::exists(AFile)) {
        if (gefName)
            Refused(AFile, _("does not exist"));
        else
            Main.SetStatusText(_("Could not read the file ") + AFile + QStringLiteral(" - ") +
                               _("does not exist"));
        return;
    }
    if (gefName) {
        OpenGefFile();
        return;
    }
    if (Matches(AFile, "*.d*") && CheckIf_is_D_file(AFile))
        OpenZeroOneDissipationFile();
    else if (Matches(AFile, "*.0*") && Is_it_a_zeroFile(AFile))
        OpenZeroOneFile();
    else if (Matches(AFile, "*.cpt"))
        OpenGeotechFile();
    else if (Matches(AFile, "*.BRS"))
        OpenFieldLogFile();
    else if (Is_it_APB_mag_file(AFile))
        OpenAPBFile();
    else
        Main.SetStatusText(_("Could not open the file ") + AFile + QStringLiteral(" - ") +
                           _("is not a kind of file the program opens"));
}

void TOpenRoutine::Refused(const QString &FileName, const QString &Reason)
{
    Main.SetStatusText(RefusedText(FileName, Reason));
}

QString TOpenRoutine::RefusedText(const QString &FileName, const QString &Reason)
{
    QString text = _("This is not a valid GEF-file") + QStringLiteral(": ") + QFileInfo(FileName).fileName();
    if (!Reason.isEmpty())
        text += QStringLiteral(" - ") + Reason;
    return text;
}

QString TOpenRoutine::RefusedTestText(const QString &FileName, const QString &Reason)
{
    return _("This is not a valid *.D*-DISSIPATION-file") + QStringLiteral(" - ") +
           (Reason.isEmpty() ? QFileInfo(FileName).fileName() : Reason);
}

QString TOpenRoutine::ReasonOf(const std::exception &Failure)
{
    if (dynamic_cast<const rtl::EConvertError *>(&Failure))
        return _("has an impossible date or time");
    // The readers' other failures say what is wrong with the file ("The file declares
    // 100 columns, more than its 3 scans hold").
    return QString::fromUtf8(Failure.what());
}

void TOpenRoutine::Computations(TImport &Reader, TCpt &Sounding, bool UpdateDepth)
{
    Reader.CalcSignals();
    Sounding.Calculate();
    if (UpdateDepth)
        Sounding.UpdateDepthValues();
    const TConstValues &constants = *Main.ConstValues;
    if (constants.f_filterbool)
        Sounding.Filter(constants.f_filterfactor);
    Sounding.CalculateDerived();
}

void TOpenRoutine::AreasFromCone(TCpt &Sounding)
{
    Sounding.factors->MeasureVar1 = Sounding.ConeInformation->Channel1Cal().Area * 100;
    Sounding.factors->MeasureVar2 = Sounding.ConeInformation->Channel2Cal().Area * 100;
}

TSoundingForm *TOpenRoutine::MakeWindow()
{
    FOpened = true;
    return MakeSoundingWindow(Main);
}

bool TOpenRoutine::DocumentWindowsMaximized(const TMainWindow &Main)
{
    const QMdiSubWindow *active = Main.MdiArea->activeSubWindow();
    if (!active)
        active = Main.MdiArea->currentSubWindow();
    // The first window opens maximized.
    return !active || active->isMaximized();
}

void TOpenRoutine::Cascade()
{
    if (KeepMaximized)
        return;
    CascadeDocumentWindows(*Main.MdiArea);
}

// ---------------------------------------------------------------- zero-one files

void TOpenRoutine::OpenZeroOneDissipationFile()
{
    auto sounding = std::make_unique<TCpt>();
    auto test = std::make_unique<TDissipation>(sounding.get());
    TDispImport reader(AFile, sounding.get(), test.get());
    try {
        if (reader.import()) {
            Computations(reader, *sounding);
            sounding->ChildFileNames->append(AFile);
            TSoundingForm *form = MakeWindow();
            form->sounding(std::move(sounding));
            form->sounding(std::move(test));
            Cascade();
            Status(N_("*.D*-DISSIPATION-file opened"));
        } else {
            Status(N_("This is not a valid *.D*-DISSIPATION-file"), reader.RefusalReason());
        }
    } catch (const std::exception &e) {
        Status(N_("This is not a valid GEF-file"), QString::fromUtf8(e.what()));
    } catch (...) {
        Status(N_("This is not a valid GEF-file"));
    }
}

void TOpenRoutine::OpenZeroOneFile()
{
    const QString oneFile = GetOneFileName(AFile);
    auto owned = std::make_unique<TCpt>();
    TCpt *sounding = owned.get();
    sounding->Magnetometer = Main.OpenZeroOneWithMagSignalsXYZ;
    sounding->Ec_Conus = Main.OptionChecked(TMainOption::ConductivityModule);
    TZqmImport reader(AFile, oneFile, sounding, true);
    try {
        if (!reader.import()) {
            Status(N_("This is not a valid Zero-One-file"), reader.RefusalReason());
            return;
        }
        AreasFromCone(*sounding);
        Computations(reader, *sounding, true);
        TSoundingForm *form = MakeWindow();
        sounding->SetOneFileName(AFile);
        form->sounding(std::move(owned));

        const QStringList tests = GetPPDFileList(AFile);
        *sounding->ChildFileNames = tests;
        // The sounding opens without a test that is refused, but not without a word:
        // each is named with the reason it gets when it is opened by itself.
        QStringList refused;
        for (const QString &name : tests) {
            auto test = std::make_unique<TDissipation>(sounding);
            TDispImport testReader(name, sounding, test.get());
            QString reason;
            try {
                if (testReader.import()) {
                    form->sounding(std::move(test));
                    continue;
                }
                reason = testReader.RefusalReason();
            } catch (const std::exception &e) {
                // The window is open: a test that fails ends only itself.
                reason = QString::fromUtf8(e.what());
            }
            refused << RefusedTestText(name, reason);
        }
        // Zero-one cones measure no cone resistance during a dissipation test.
        form->Settings.dispqcplot = false;
        Cascade();
        QString status = _("Zero-One-file opened");
        for (const QString &text : refused)
            status += QStringLiteral(" - ") + text;
        Main.SetStatusText(status);
        if (!refused.isEmpty())
            Main.ShowError(refused.join(QLatin1Char('\n')));
    } catch (const std::exception &e) {
        Status(N_("This is not a valid GEF-file"), QString::fromUtf8(e.what()));
    } catch (...) {
        Status(N_("This is not a valid GEF-file"));
    }
}

// ---------------------------------------------------------------- Geotech, field log

void TOpenRoutine::OpenGeotechFile()
{
    auto owned = std::make_unique<TCpt>();
    TGeoTechImport reader(AFile, owned.get());
    OpenSingleSounding(reader, std::move(owned), N_("This is not a valid CPT-file"));
}

// Geotech and APB files: one sounding whose cone areas come from its cone. A file the
// reader declines shows nothing, and the window gets no status.
void TOpenRoutine::OpenSingleSounding(TImport &Reader, std::unique_ptr<TCpt> Owned, const char *FailureText)
{
    TCpt *sounding = Owned.get();
    try {
        if (!Reader.import())
            return;
        AreasFromCone(*sounding);
        Computations(Reader, *sounding);
        TSoundingForm *form = MakeWindow();
        sounding->SetOneFileName(AFile);
        form->sounding(std::move(Owned));
    } catch (const std::exception &e) {
        Status(FailureText, QString::fromUtf8(e.what()));
    } catch (...) {
        Status(FailureText);
    }
}

void TOpenRoutine::OpenFieldLogFile()
{
    auto owned = std::make_unique<TCpt>();
    TCpt *sounding = owned.get();
    TBRSImport reader(AFile, sounding);
    Main.SetStatusText(_("Opening file: ") + QFileInfo(AFile).fileName());
    try {
        if (!reader.import()) {
            Status(N_("Error opening a BRS-file"));
            return;
        }
        Computations(reader, *sounding);
        sounding->CreateSignalStringList();
        TSoundingForm *form = MakeWindow();
        form->sounding(std::move(owned));
        Cascade();
        const QStringList tests = reader.NumberOfPPDsQXBlogfile(AFile);
        for (int number = 1; number <= tests.size(); ++number) {
            auto test = std::make_unique<TDissipation>(sounding);
            reader.ImportPPDQXBLogfile(test.get(), sounding, AFile, number);
            form->sounding(std::move(test));
        }
        Status(N_("BRS-file opened"));
    } catch (const std::exception &e) {
        Status(N_("Error opening a BRS-file"), QString::fromUtf8(e.what()));
    } catch (...) {
        Status(N_("Error opening a BRS-file"));
    }
}

// ---------------------------------------------------------------- APB files

void TOpenRoutine::OpenAPBFile()
{
    auto owned = std::make_unique<TCpt>();
    TAPB_MAG_XMLImport reader(AFile, owned.get());
    OpenSingleSounding(reader, std::move(owned), N_("This is not a valid APB xml file"));
}

// ---------------------------------------------------------------- GEF files

void TOpenRoutine::OpenGefFile()
{
    auto sounding = std::make_unique<TCpt>();
    TGefImport reader(AFile, sounding.get());

    // A copy that cannot be made does not keep the file from opening; the status says so.
    QString copyFailure;
    try {
        KeepOrgCopy(AFile, &Main);
    } catch (const std::exception &e) {
        copyFailure = _("No copy in ORG of ") + AFile + QStringLiteral(": ") + QString::fromUtf8(e.what());
    }
    if (!copyFailure.isEmpty())
        Main.SetStatusText(QString());

    bool dissipation = false;
    if (QFileInfo::exists(AFile)) {
        TMyGefReader header;
        try {
            const progress::TStep reading(0, TextShare);
            header.open_my_gef_to_read(AFile);
        } catch (const EInOutError &e) {
            // The reader's own reason (the limit passed, what kind of file it is);
            // a file not opened needs no copy, nor a word on it.
            Refused(AFile, ReasonOf(e));
            return;
        }
        // GEF 1.0.0 files name their kind in the procedure code.
        dissipation = header.IsDissipationReport();
        // The import reads the same lines, without reading the file again.
        reader.UseFileReadBefore(header.FileText());
        header.close_my_gef_to_read();
    }
    if (dissipation)
        OpenGefDissipationFile(reader, std::move(sounding));
    else
        OpenGefSounding(reader, std::move(sounding));

    if (!copyFailure.isEmpty()) {
        const QString opened = Main.StatusText();
        Main.SetStatusText(opened.isEmpty() ? copyFailure : opened + QStringLiteral(" - ") + copyFailure);
    }
}

QString TOpenRoutine::LossesText(const TGefImport &Reader)
{
    QString text;
    const TGefImport::TScanCounts &counts = Reader.ScanCounts();
    if (!counts.LastScanGiven || counts.Named() != counts.Held)
        text += QStringLiteral(" - ") + ScanCountsText(counts);
    if (!Reader.UnreadColumns().empty())
        text += UnreadColumnsText(Reader.UnreadColumns());
    const std::int64_t skipped = Reader.SkippedDataLines();
    if (skipped > 0)
        text += QStringLiteral(" - ") +
                (skipped == 1 ? _("1 data line could not be read and was skipped")
                              : _("%1 data lines could not be read and were skipped").arg(skipped));
    // The interval every value per scan is computed with is not the first step.
    if (const TMyGefReader::TSamplingInterval &interval = Reader.IntervalTaken(); interval.MeanStep) {
        const auto [mean, first] = DistinctCentimetres(interval.Interval, interval.FirstStep);
        text += QStringLiteral(" - ") + _("the interval is the mean step, %1 cm, as the first step, %2 cm, "
                                          "is far from the usual step")
                                            .arg(mean, first);
    }
    // The window opens on the file's header, but there is nothing to draw.
    if (Reader.HoldsOnlyVoids())
        text += QStringLiteral(" - ") + _("the file holds nothing but void values");
    return text;
}

QString TOpenRoutine::UnreadColumnsText(const TGefImport::TUnreadColumns &Columns)
{
    const auto numbers = [](const std::vector<int> &columns) {
        QStringList list;
        for (const int column : columns)
            list << QString::number(column);
        return list.join(QStringLiteral(", "));
    };
    QString text;
    if (Columns.WithoutColumnInfo.size() == 1)
        text += QStringLiteral(" - ") +
                _("column %1 has no #COLUMNINFO and was not read").arg(Columns.WithoutColumnInfo.front());
    else if (!Columns.WithoutColumnInfo.empty())
        text += QStringLiteral(" - ") +
                _("columns %1 have no #COLUMNINFO and were not read").arg(numbers(Columns.WithoutColumnInfo));
    if (Columns.WithoutQuantity.size() == 1)
        text += QStringLiteral(" - ") + _("column %1 has no quantity in its #COLUMNINFO and was not read")
                                            .arg(Columns.WithoutQuantity.front());
    else if (!Columns.WithoutQuantity.empty())
        text +=
            QStringLiteral(" - ") + _("columns %1 have no quantity in their #COLUMNINFO and were not read")
                                        .arg(numbers(Columns.WithoutQuantity));
    return text;
}

QString TOpenRoutine::TestText(const TGefImport &Reader, const QString &TestFile)
{
    if (!Reader.TestWithoutLastScan())
        return {};
    return QStringLiteral(" - ") + _("%1 has no #LASTSCAN").arg(QFileInfo(TestFile).fileName());
}

QString TOpenRoutine::ScanCountsText(const TGefImport::TScanCounts &Counts)
{
    // Every scan the file holds was read; the header's count is only named.
    if (!Counts.LastScanGiven)
        return Counts.Held == 1 ? _("the file has no #LASTSCAN and holds 1 scan")
                                : _("the file has no #LASTSCAN and holds %1 scans").arg(Counts.Held);
    const std::int64_t named = Counts.Named();
    if (Counts.FirstScan != 1) {
        if (named <= 0)
            return _("#FIRSTSCAN and #LASTSCAN name no scans, the file holds %1").arg(Counts.Held);
        return _("#FIRSTSCAN and #LASTSCAN name %1 scans, the file holds %2").arg(named).arg(Counts.Held);
    }
    if (named == 1)
        return _("#LASTSCAN names 1 scan, the file holds %1").arg(Counts.Held);
    return _("#LASTSCAN names %1 scans, the file holds %2").arg(named).arg(Counts.Held);
}

void TOpenRoutine::OpenGefSounding(TGefImport &Reader, std::unique_ptr<TCpt> Owned)
{
    TCpt *sounding = Owned.get();
    try {
        {
            const progress::TStep reading(TextShare, ReadingShare);
            if (!Reader.my_GEF_import()) {
                Refused(AFile, Reader.RefusalReason());
                return;
            }
        }
        // Every text that says the sounding opened says what of the file it lacks.
        const QString losses = LossesText(Reader);
        {
            const progress::TStep computing(ReadingShare, SheetsFrom);
            Computations(Reader, *sounding);
        }
        TSoundingForm *form = MakeWindow();
        {
            const progress::TStep drawing(SheetsFrom, 1);
            form->sounding(std::move(Owned));
        }
        Cascade();
        QString opened = _("GEF-file opened");
        Main.SetStatusText(opened + losses);

        // The children lie beside their sounding, whatever folders the file names.
        const QStringList children = *sounding->ChildFileNames;
        for (const QString &child : children) {
            const QString fullName = FolderOf(sounding->OneFileName()) + textfile::fileNamePart(child);
            Reader.SetFileName(fullName);
            if (QFileInfo::exists(fullName)) {
                auto test = std::make_unique<TDissipation>(sounding);
                if (Reader.my_GEF_ImportDisp(test.get())) {
                    form->sounding(std::move(test));
                    opened = _("GEF-FILE & GEF-DISSIPATION-file opened");
                    Main.SetStatusText(opened + losses + TestText(Reader, fullName));
                } else {
                    // The sounding did open: the refused test follows what it lacks.
                    Main.SetStatusText(opened + losses + QStringLiteral(" - ") +
                                       RefusedText(fullName, Reader.RefusalReason()));
                }
            } else {
                Main.ShowInformation(_("GEF-DISSIPATION-file (%1) is not available").arg(fullName));
            }
        }
    } catch (const std::exception &e) {
        Refused(Reader.FileName(), ReasonOf(e));
    } catch (...) {
        Refused(Reader.FileName(), QString());
    }
}

void TOpenRoutine::OpenGefDissipationFile(TGefImport &Reader, std::unique_ptr<TCpt> Owned)
{
    TCpt *sounding = Owned.get();
    try {
        auto test = std::make_unique<TDissipation>(sounding);
        if (!Reader.my_GEF_ImportDisp(test.get())) {
            Refused(AFile, Reader.RefusalReason());
            return;
        }
        // The test has named its sounding; read it.
        Reader.SetFileName(sounding->OneFileName());
        if (!Reader.my_GEF_import()) {
            Refused(AFile, Reader.RefusalReason());
            return;
        }
        Computations(Reader, *sounding);
        TSoundingForm *form = MakeWindow();
        form->sounding(std::move(Owned));
        form->sounding(std::move(test));
        Cascade();
        Main.SetStatusText(_("GEF-DISSIPATION-file opened") + LossesText(Reader) + TestText(Reader, AFile));
    } catch (const std::exception &e) {
        Refused(AFile, ReasonOf(e));
    } catch (...) {
        Refused(AFile, QString());
    }
}

} // namespace

TSoundingForm *MakeSoundingWindow(TMainWindow &Main)
{
    auto *form = new TSoundingForm(&Main);
    Main.MdiArea->addSubWindow(form);
    form->showMaximized();
    return form;
}

bool OpenCPTFile(TMainWindow &Main, const QString &AFile)
{
    // The readers catch their own failures; what reaches here failed before any reader
    // ran (the first line or the GEF header could not be read).
    try {
        const TBusyRun busy(&Main, QFileInfo(AFile).fileName());
        KeepMemoryForOpening(AFile);
        TOpenRoutine routine(Main, AFile);
        routine.Run();
        return routine.Opened();
    } catch (...) {
        Main.SetStatusText(_("Could not read the file ") + AFile);
    }
    return false;
}

void TellFilesNotOpened(TMainWindow &Main, const QStringList &Refusals)
{
    if (!Refusals.isEmpty())
        Main.ShowError(Refusals.join(QLatin1Char('\n')));
}

void OpenFileCommand(TMainWindow &Main, QStringList *Refusals)
{
    Main.SelectFsDialogForm->SetUseForAll(false);
    Main.ClearFsAreaUseForAll();
    QStringList files;
    if (!Main.StartFile.isEmpty()) {
        files << Main.StartFile;
        Main.StartFile.clear();
    } else {
        Main.OpenZQM->setWindowTitle(_("Open"));
        Main.OpenZQM->setDirectory(Main.LastUsedDir);
        // The dialog starts without a name: the names chosen last time would take in
        // whatever the user types next.
        if (auto *name = Main.OpenZQM->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            name->clear();
        if (Main.OpenZQM->exec() != QDialog::Accepted) {
            Main.SetStatusText(_("open file(s) canceled"));
            return;
        }
        files = Main.OpenZQM->selectedFiles();
        files.sort(Qt::CaseInsensitive);
    }

    Main.InitImportRfForm();
    Main.OpenZeroOneWithMagSignalsXYZ = Main.MagnetometerAction->isChecked();
    QStringList refusals;
    for (const QString &name : files) {
        const bool opened = OpenCPTFile(Main, name);
        Main.LastUsedDir = FolderOf(name);
        // A file that did not open is no document to come back to. Its status says why;
        // the next file's status would take its place.
        if (opened) {
            Main.TarvaneRibbon->AddRecentItem(name);
            continue;
        }
        const QString status = Main.StatusText();
        refusals << (status.isEmpty() ? _("Could not open the file ") + name : status);
    }
    if (Refusals)
        *Refusals << refusals;
    else if (files.size() > 1)
        TellFilesNotOpened(Main, refusals);
}
