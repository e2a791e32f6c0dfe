// The coordinate and UXO commands: which soundings an import changes, the exact bytes
// of the coordinate list, the bore plan and the UXO files, what is asked, and that a
// cancelled question writes nothing.
#include "shell/CoordinateCommands.h"

#include "editor/SoundingFormFixture.h"
#include "editor/UxoExportDialog.h"
#include "exchange/UxoFiles.h"
#include "model/MySysUtils.h"
#include "platform/RunTime.h"
#include "platform/TextFile.h"
#include "support/FailingDisk.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <functional>
#include <memory>
#include <vector>

namespace
{

using namespace sounding_form_test;

// Answers every question from a script and records what was asked.
class TScriptedCoordinateQuestions : public TCoordinateQuestions
{
  public:
    // The file chosen; empty: Cancel.
    QString ImportAnswer;
    // The file named for both the coordinate list and the bore plan. Empty means Cancel, as for
    // ImportAnswer, and nothing is written then.
    QString ExportAnswer;
    // The base name for the UXO files: each written component adds its own ending, so "out"
    // becomes "out.magZ.uxo".
    QString UxoAnswer;
    // Runs on the UXO dialog before it is left with Save (true) or Cancel (false).
    std::function<void(TUxoForm &)> OnUxoForm;
    // Chooses the button ExportUxo clicks. With false the form is not accepted, the command stops
    // there, and no file name is asked for.
    bool UxoSave = true;

    // One entry per question, in the order asked. Each override pushes first, so tests can compare
    // the whole sequence, across several commands too.
    std::vector<QString> Asked;
    // Title and Proposed are shared by the export and UXO file questions. Each question overwrites
    // them, so a test reads them right after the question it checks.
    QString Title;
    QString Proposed;
    // Taken when the form is shown and before OnUxoForm runs. A caption that stays empty proves
    // the UXO form was never shown.
    QString UxoCaption;
    QStringList UxoHeadings;

    // The chosen name is set even on Cancel. Only the return value tells the command whether to go
    // on.
    bool ImportFileName(QString &chosen) override
    {
        Asked.push_back(QStringLiteral("import"));
        chosen = ImportAnswer;
        return !chosen.isEmpty();
    }
    bool ExportFileName(const QString &title, const QString &proposed, QString &chosen) override
    {
        Asked.push_back(QStringLiteral("export"));
        Title = title;
        Proposed = proposed;
        chosen = ExportAnswer;
        return !chosen.isEmpty();
    }
    bool ExportUxo(TUxoForm &form) override
    {
        Asked.push_back(QStringLiteral("uxo form"));
        UxoCaption = form.windowTitle();
        UxoHeadings.clear();
        // The headings of the four columns are row 0 of the grid, read before the script can
        // change any cell.
        for (int col = 0; col < 4; ++col)
            UxoHeadings << form.Cells(col, 0);
        if (OnUxoForm)
            OnUxoForm(form);
        // The form is shown and its Save button updated after the script's edits, so the click
        // meets the form as a user would after making those edits.
        form.show();
        form.UpdateSaveButton();
        (UxoSave ? form.SaveButton : form.CancelButton)->click();
        // Accepted only when the Save click accepted the dialog. This return decides whether the
        // command goes on to ask for the file name.
        return form.result() == QDialog::Accepted;
    }
    bool UxoFileName(const QString &title, const QString &proposed, QString &chosen) override
    {
        Asked.push_back(QStringLiteral("uxo file"));
        Title = title;
        Proposed = proposed;
        chosen = UxoAnswer;
        return !chosen.isEmpty();
    }
};

// A signal of that kind with these samples (length, working value).
TSignal &AddSamplesAt(TCpt &cpt, TSignalIdent kind, const std::vector<std::pair<double, double>> &samples)
{
    // Every signal made here has unit "nT" and format fi4_3. Each sample passes its length twice
    // to AddSignalValueGef. For example, {0.02, 12345.678} gives one value at 0.02, which the
    // Vallon file shows as "-0,020" and "12345,68".
    TSignal &signal = AddSignal(cpt, kind, QStringLiteral("nT"), fi4_3);
    for (const auto &[length, value] : samples)
        signal.AddSignalValueGef(value, length, length);
    return signal;
}

QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as an empty array, so a missing file and an empty one
    // compare the same.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray Cp1252(const QStringList &lines)
{
    // Every line, the last included, ends in CRLF before the conversion: {"a", "b"} becomes
    // "a\r\nb\r\n". This matches the header part of the UXO files.
    return textfile::toCp1252(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

class CoordinateCommandsTest : public SoundingFormTest
{
  protected:
    // Each test gets a fresh UXO form. Context hands this same form to every command in the test,
    // so its cells and check boxes carry over from one export to the next.
    void SetUp() override
    {
        SoundingFormTest::SetUp();
        Uxo = std::make_unique<TUxoForm>();
    }

    // A window on a sounding of that number; `prepare` adds to the sounding first.
    TSoundingForm &Open(const QString &number, const std::function<void(TCpt &)> &prepare = {})
    {
        // The sounding's file is number.GEF in the test folder, which is the name the UXO file
        // question proposes. Project "Prj" and job "J1" give the proposed "Prj.csv" and the grid's
        // project cell. `prepare` runs after these, so it can override them.
        auto cpt = MakeSounding(InFolder(number + QStringLiteral(".GEF")), 0.1);
        cpt->SoundingNr = number;
        cpt->ProjectName = QStringLiteral("Prj");
        cpt->JobNumber = QStringLiteral("J1");
        cpt->StartDate = rtl::EncodeDate(2021, 3, 5);
        cpt->StartTime = rtl::EncodeTime(9, 4, 3, 0);
        if (prepare)
            prepare(*cpt);
        // The window takes ownership of the sounding. Sounding(i) reads it back through fssounding
        // in opening order.
        Windows.push_back(std::make_unique<TSoundingForm>());
        Windows.back()->sounding(std::move(cpt));
        return *Windows.back();
    }
    // No bounds check: i must be below the number of windows opened.
    TCpt &Sounding(std::size_t i) { return *Windows[i]->fssounding(); }

    // Built fresh for each command: windows in opening order, and the last one opened as the
    // active window, or null with none open. Folder is left unset, so proposed names carry no
    // folder unless a test sets it.
    TCoordinateContext Context()
    {
        TCoordinateContext context;
        for (const auto &window : Windows)
            context.Windows << window.get();
        context.Active = Windows.empty() ? nullptr : Windows.back().get();
        context.Ask = &Ask;
        context.Uxo = Uxo.get();
        // Redraws counts the calls, so a test can tell one redraw for all windows from one per
        // window.
        context.RedrawAll = [this] { ++Redraws; };
        context.ShowInHeaderEditor = [this](TSoundingForm *form) { HeaderEditorShown.push_back(form); };
        return context;
    }

    QString WriteList(const QString &text)
    {
        const QString path = InFolder(QStringLiteral("coordinates.txt"));
        // EXPECT rather than ASSERT, since a fatal assertion cannot stand in a function that
        // returns a value. Every call writes the same coordinates.txt, so each case replaces the
        // last one's list.
        EXPECT_TRUE(textfile::writeText(path, text));
        return path;
    }

    TScriptedCoordinateQuestions Ask;
    std::unique_ptr<TUxoForm> Uxo;
    std::vector<std::unique_ptr<TSoundingForm>> Windows;
    int Redraws = 0;
    std::vector<TSoundingForm *> HeaderEditorShown;
};

} // namespace

TEST_F(CoordinateCommandsTest, WithoutAWindowNothingIsAsked)
{
    // With no window Active is null, and none of the five commands asks, redraws or shows
    // anything. This differs from a cancelled import with a window open, which still redraws.
    for (auto command : {&ImportCoorActionExecute, &ExportXYZActionExecute, &BorePlanActionExecute,
                         &UXO_export_Vallon_ActionExecute, &UXO_export_Sensys_ActionExecute})
        command(Context());
    EXPECT_TRUE(Ask.Asked.empty());
    EXPECT_EQ(Redraws, 0);
    EXPECT_TRUE(State.messages().empty());
}

TEST_F(CoordinateCommandsTest, ImportLooksUpEachSoundingNumber)
{
    struct Case {
        const char *list;
        bool changed;
    };
    // Semicolons and commas both separate fields. The number match is case-sensitive. A fifth
    // field is ignored. A line whose fields do not all read as numbers changes nothing. With two
    // S12 lines the first is taken: the second holds exactly the reset values 1, 2, 3, yet 155.25
    // is expected.
    const Case cases[] = {
        {"S12;155.25;463.5;-1.2\r\n", true},
        {"S12,155.25,463.5,-1.2\r\n", true},
        {"s12;1;2;3\r\n", false},
        {"X1;1;2;3\r\nS12;155.25;463.5;-1.2;rest\nS12;1;2;3\r\n", true},
        {"S12;155,25;abc;1\r\n", false},
        {"", false},
    };
    Open(QStringLiteral("S12"));
    for (const Case &c : cases) {
        // Each case starts from 1, 2, 3, so "unchanged" can be checked against known values.
        TCpt &cpt = Sounding(0);
        cpt.XID_EW = 1;
        cpt.YID_NS = 2;
        cpt.GroundLevel = 3;
        Ask.ImportAnswer = WriteList(QString::fromLatin1(c.list));
        ImportCoorActionExecute(Context());
        EXPECT_EQ(cpt.XID_EW, c.changed ? 155.25 : 1) << c.list;
        EXPECT_EQ(cpt.YID_NS, c.changed ? 463.5 : 2) << c.list;
        EXPECT_EQ(cpt.GroundLevel, c.changed ? -1.2 : 3) << c.list;
        // A list without the sounding says so.
        EXPECT_EQ(State.messages().size(), c.changed ? 0u : 1u) << c.list;
        if (!c.changed) {
            EXPECT_EQ(State.messages()[0].Text, "coordinates.txt holds no coordinates of the open soundings");
        }
        State.clearMessages();
    }
    // The import reports only through messages and never through the status bar.
    EXPECT_TRUE(State.StatusTexts.empty());
}

TEST_F(CoordinateCommandsTest, ImportSetsEveryWindowThenRedrawsAndRefreshesTheHeaderEditor)
{
    Open(QStringLiteral("A"));
    Open(QStringLiteral("B"));
    Open(QStringLiteral("C"));
    Sounding(1).XID_EW = 7;
    // The list names C and A but not B, so B's 7 stays. A single question serves all three
    // windows, and there is one redraw in all.
    Ask.ImportAnswer = WriteList(QStringLiteral("C;3;30;-3\r\nA;1;10;-1\r\n"));
    ImportCoorActionExecute(Context());
    EXPECT_EQ(Ask.Asked, std::vector<QString>{"import"});
    EXPECT_EQ(Sounding(0).XID_EW, 1);
    EXPECT_EQ(Sounding(0).YID_NS, 10);
    EXPECT_EQ(Sounding(0).GroundLevel, -1);
    EXPECT_EQ(Sounding(1).XID_EW, 7);
    EXPECT_EQ(Sounding(2).XID_EW, 3);
    EXPECT_EQ(Sounding(2).GroundLevel, -3);
    EXPECT_EQ(Redraws, 1);
    // The header editor is refreshed once, with the active window, which is the last one opened.
    EXPECT_EQ(HeaderEditorShown, std::vector<TSoundingForm *>{Windows.back().get()});
}

TEST_F(CoordinateCommandsTest, CancelledImportStillRedrawsAndRefreshesTheHeaderEditor)
{
    Open(QStringLiteral("S12"));
    Sounding(0).XID_EW = 5;
    // No ImportAnswer means Cancel, yet the redraw and the header editor refresh still each happen
    // once.
    ImportCoorActionExecute(Context());
    EXPECT_EQ(Ask.Asked, std::vector<QString>{"import"});
    EXPECT_EQ(Sounding(0).XID_EW, 5);
    EXPECT_EQ(Redraws, 1);
    EXPECT_EQ(HeaderEditorShown, std::vector<TSoundingForm *>{Windows.front().get()});
}

TEST_F(CoordinateCommandsTest, ImportOfAFolderFindsNothing)
{
    Open(QStringLiteral("S12"));
    Ask.ImportAnswer = InFolder(QStringLiteral("folder.txt"));
    // The subfolder is created so that the folder itself exists. It has a list's name and ends up
    // with the same message as an empty list.
    ASSERT_TRUE(QDir().mkpath(Ask.ImportAnswer + QStringLiteral("/x")));
    // A folder is no list: nothing found, and said so; the windows still redrawn.
    ImportCoorActionExecute(Context());
    EXPECT_EQ(Redraws, 1);
    ASSERT_EQ(State.messages().size(), 1u);
    EXPECT_EQ(State.messages()[0].Text, "folder.txt holds no coordinates of the open soundings");
}

// A long list is read once for all windows, line by line: lines of every kind of
// end, a line far longer than any coordinate line though within the limit of the
// line readers (passed over whole, its number at its start included), and the
// soundings' lines after them.
TEST_F(CoordinateCommandsTest, ALongListIsReadOnceForAllWindows)
{
    Open(QStringLiteral("A"));
    Open(QStringLiteral("B"));
    Open(QStringLiteral("C"));
    // The second line starts with "B;" but carries a 9990-digit field. B's expected 20 and -2 show
    // that this line is not the one taken for B. A lone "\r" ends the first line.
    QString list = QStringLiteral("X;1;1;1\rB;") + QString(9990, QLatin1Char('9')) + QStringLiteral(";2;2\n");
    // 20000 filler lines whose numbers match no window.
    for (int i = 0; i < 20000; ++i)
        list += QStringLiteral("N%1;1;2;3\r\n").arg(i);
    // The last line, B's, has no line end and is still read; "A" ends in a lone "\r".
    list += QStringLiteral("C;3;30;-3\nA;1;10;-1\rB;2;20;-2");
    Ask.ImportAnswer = WriteList(list);
    ImportCoorActionExecute(Context());
    EXPECT_EQ(Sounding(0).YID_NS, 10);
    EXPECT_EQ(Sounding(1).YID_NS, 20);
    EXPECT_EQ(Sounding(1).GroundLevel, -2);
    EXPECT_EQ(Sounding(2).YID_NS, 30);
    EXPECT_TRUE(State.messages().empty());
}

TEST_F(CoordinateCommandsTest, CoordinateListOfEveryWindow)
{
    Open(QStringLiteral("A"), [](TCpt &cpt) {
        cpt.XID_EW = 10.5;
        cpt.YID_NS = 20;
        cpt.GroundLevel = 1.25;
    });
    Open(QStringLiteral("B"), [](TCpt &cpt) {
        cpt.ProjectName = QStringLiteral("Other");
        cpt.XID_EW = 155000.25;
        cpt.YID_NS = 463000.5;
        cpt.GroundLevel = -0.5;
    });
    Ask.ExportAnswer = InFolder(QStringLiteral("list.csv"));
    // The old content is longer than the new list. The exact byte match below shows the file is
    // replaced, not written over in place.
    ASSERT_TRUE(textfile::writeText(Ask.ExportAnswer, QStringLiteral("an older, longer list\r\n")));
    ExportXYZActionExecute(Context());
    EXPECT_EQ(Ask.Title, QStringLiteral("Save"));
    // "Prj.csv" is proposed although the active window, B, belongs to project "Other".
    EXPECT_EQ(Ask.Proposed, QStringLiteral("Prj.csv"));
    // One line per window in opening order: number;X;Y;ground level, with "." decimals and CRLF.
    EXPECT_EQ(FileBytes(Ask.ExportAnswer), QByteArray("A;10.5;20;1.25\r\nB;155000.25;463000.5;-0.5\r\n"));
    EXPECT_TRUE(State.messages().empty());
    EXPECT_EQ(State.StatusTexts, std::vector<QString>{"CSV-file saved - " + Ask.ExportAnswer});
}

// The main window gives the folder the user can write (a first run has no project
// folder, and the dialog started in the root folder): both lists are proposed there.
TEST_F(CoordinateCommandsTest, ListsAreProposedInTheGivenFolder)
{
    Open(QStringLiteral("A"));
    TCoordinateContext context = Context();
    context.Folder = Folder.path();
    // With Folder set, the proposed names become full paths in it. ExportAnswer is empty, so both
    // questions are cancelled and only the proposals are checked.
    ExportXYZActionExecute(context);
    EXPECT_EQ(Ask.Proposed, InFolder(QStringLiteral("Prj.csv")));
    BorePlanActionExecute(context);
    EXPECT_EQ(Ask.Proposed, InFolder(QStringLiteral("Prj_bore_plan.csv")));
}

TEST_F(CoordinateCommandsTest, BorePlanWithAndWithoutPrefixes)
{
    Open(QStringLiteral("A"), [](TCpt &cpt) {
        cpt.XID_EW = 10.5;
        cpt.YID_NS = 20;
    });
    Ask.ExportAnswer = InFolder(QStringLiteral("plan.csv"));
    BorePlanActionExecute(Context());
    EXPECT_EQ(Ask.Title, QStringLiteral("Save bore plan"));
    EXPECT_EQ(Ask.Proposed, QStringLiteral("Prj_bore_plan.csv"));
    // The bore plan line is X;Y;number with comma decimals and no ground level.
    EXPECT_EQ(FileBytes(Ask.ExportAnswer), QByteArray("10,5;20;A\r\n"));

    Sounding(0).XID_EW_Str = QStringLiteral("E");
    Sounding(0).YID_NS_Str = QStringLiteral("N");
    BorePlanActionExecute(Context());
    // The prefixes are put before the numbers with no separator. The same file is replaced, not
    // appended to.
    EXPECT_EQ(FileBytes(Ask.ExportAnswer), QByteArray("E10,5;N20;A\r\n"));
    // The program's number texts still use ".".
    EXPECT_EQ(rtl::FloatToStr(10.5), QStringLiteral("10.5"));
    // The comma comes from the bore plan's own formatting: the shared number texts and the
    // coordinate list still use "." after it.
    EXPECT_EQ(rtl::StrToFloat(QStringLiteral("10.5")), 10.5);
    EXPECT_EQ(CoordinateListLines({&Sounding(0)}), QStringList{"A;10.5;20;0"});
}

TEST_F(CoordinateCommandsTest, CancelledOrFailedExportKeepsWhatWasThere)
{
    Open(QStringLiteral("A"));
    const QString blocker = InFolder(QStringLiteral("plain-file"));
    ASSERT_TRUE(textfile::writeText(blocker, QStringLiteral("x")));
    // ExportAnswer is still empty here, so both questions are cancelled and nothing is written.
    ExportXYZActionExecute(Context());
    BorePlanActionExecute(Context());
    EXPECT_EQ(Ask.Asked, (std::vector<QString>{"export", "export"}));

    // A path under a plain file cannot be created, so both writes fail and the blocking file stays
    // as it was.
    Ask.ExportAnswer = blocker + QStringLiteral("/list.csv");
    ExportXYZActionExecute(Context());
    BorePlanActionExecute(Context());
    EXPECT_EQ(FileBytes(blocker), QByteArray("x"));
    // Each failure is shown with the file and the system's reason.
    QString reason;
    // The system's reason is found by a trial write to the same path, so the test names no
    // platform text.
    ASSERT_FALSE(textfile::writeLines(Ask.ExportAnswer, {QStringLiteral("x")}, &reason));
    const QString shown = QStringLiteral("Cannot write %1: %2").arg(Ask.ExportAnswer, reason);
    EXPECT_EQ(State.texts(TScriptedMainWindow::MessageKind::Error), (std::vector<QString>{shown, shown}));
    // The failed writes leave the program's number texts with ".".
    EXPECT_EQ(rtl::FloatToStr(0.5), QStringLiteral("0.5"));
}

// ------------------------------------------------------------------ UXO

namespace
{

// The offsets are stored as texts, empty ones included. The Vallon grid copies them as they stand.
void SetOffsets(TCpt &cpt, const char *x, const char *y)
{
    cpt.LocalGrid_X_Offset = QString::fromLatin1(x);
    cpt.LocalGrid_Y_Offset = QString::fromLatin1(y);
}

} // namespace

// A name is the user's: each file is named as chosen, accents and blanks included,
// in a folder named so too.
TEST_F(CoordinateCommandsTest, FilesAreNamedAsChosenInAnyFolder)
{
    Open(QStringLiteral("Zoë"), [](TCpt &cpt) { AddSamplesAt(cpt, TSignalIdent::MagZ, {{0, 3}}); });
    const QString folder = InFolder(QStringLiteral("Café Zuid"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const struct {
        const char *What;
        void (*Command)(const TCoordinateContext &);
        QString TScriptedCoordinateQuestions::*Answer;
        const char *Chosen;
        const char *Written;
    } cases[] = {
        {"coordinates", &ExportXYZActionExecute, &TScriptedCoordinateQuestions::ExportAnswer, "Zoë één.csv",
         "Zoë één.csv"},
        {"bore plan", &BorePlanActionExecute, &TScriptedCoordinateQuestions::ExportAnswer, "Zoë één plan.csv",
         "Zoë één plan.csv"},
        {"UXO Vallon", &UXO_export_Vallon_ActionExecute, &TScriptedCoordinateQuestions::UxoAnswer,
         "Zoë één V", "Zoë één V.magZ.uxo"},
        {"UXO Sensys", &UXO_export_Sensys_ActionExecute, &TScriptedCoordinateQuestions::UxoAnswer,
         "Zoë één S", "Zoë één S.magZ.uxo"},
    };
    for (const auto &c : cases) {
        // A pointer to member picks which answer the case fills. fromUtf8 reads the accented
        // literals.
        Ask.*c.Answer = folder + QLatin1Char('/') + QString::fromUtf8(c.Chosen);
        c.Command(Context());
        // The CSV files keep exactly the chosen name. The UXO files add ".magZ.uxo", the only
        // component checked at first.
        EXPECT_TRUE(QFileInfo::exists(folder + QLatin1Char('/') + QString::fromUtf8(c.Written))) << c.What;
        EXPECT_TRUE(State.texts(TScriptedMainWindow::MessageKind::Error).empty()) << c.What;
    }
    QStringList written;
    for (const auto &c : cases)
        written << QString::fromUtf8(c.Written);
    written.sort();
    // The folder holds the four files and nothing else, so no file is left beside them. The list
    // is sorted to match the name-ordered listing.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name), written);
}

TEST_F(CoordinateCommandsTest, VallonFillsTheGridFromTheSoundingsAndWritesTheirSamples)
{
    Open(QStringLiteral("S12"), [](TCpt &cpt) {
        SetOffsets(cpt, "1.5", "");
        AddSamplesAt(cpt, TSignalIdent::MagZ, {{0, 3}, {0.02, 12345.678}});
    });
    Ask.UxoAnswer = InFolder(QStringLiteral("out"));
    UXO_export_Vallon_ActionExecute(Context());

    EXPECT_EQ(Ask.Asked, (std::vector<QString>{"uxo form", "uxo file"}));
    EXPECT_EQ(Ask.UxoCaption, QStringLiteral("Export UXO Vallon"));
    EXPECT_EQ(Ask.UxoHeadings, (QStringList{"Project number", "CPT number", "x Offset [m]", "y Offset [m]"}));
    // A heading row plus one row per window.
    EXPECT_EQ(Uxo->RowCount(), 2);
    EXPECT_EQ(Uxo->Cells(0, 1), QStringLiteral("J1"));
    EXPECT_EQ(Uxo->Cells(1, 1), QStringLiteral("S12"));
    EXPECT_EQ(Uxo->Cells(2, 1), QStringLiteral("1.5"));
    EXPECT_EQ(Uxo->Cells(3, 1), QString());
    EXPECT_EQ(Ask.Title, QStringLiteral("Save UXO Vallon"));
    // The UXO question proposes the sounding's own file path.
    EXPECT_EQ(Ask.Proposed, InFolder(QStringLiteral("S12.GEF")));

    // Only "Mag. Z" is checked at first.
    EXPECT_EQ(QDir(Folder.path()).entryList({"out*"}, QDir::Files), QStringList{"out.magZ.uxo"});
    // Each Vallon data line holds the x offset with three decimals, the empty y offset as 0, the
    // length negated with three decimals, the value with two, then the sounding number and six
    // tabs. Thus 12345.678 becomes "12345,68", and length 0 gives "0,000" without a sign.
    EXPECT_EQ(FileBytes(InFolder(QStringLiteral("out.magZ.uxo"))),
              Cp1252(UxoHeaderLinesVallon(Sounding(0))) +
                  "[072]\t1,500\t0\t0,000\t3,00\tS12\t\t\t\t\t\t\r\n"
                  "[072]\t1,500\t0\t-0,020\t12345,68\tS12\t\t\t\t\t\t\r\n");
    EXPECT_TRUE(State.messages().empty());
    // It wrote without a word before.
    EXPECT_EQ(State.StatusText(), "UXO-file(s) saved - " + InFolder(QStringLiteral("out.magZ.uxo")));
}

TEST_F(CoordinateCommandsTest, SensysNumbersTheTracksAndKeepsTheOffsetCells)
{
    Open(QStringLiteral("S12"), [](TCpt &cpt) {
        SetOffsets(cpt, "9", "9");
        AddSamplesAt(cpt, TSignalIdent::MagZ, {{0.02, 12345.678}});
    });
    // Without magnetometer signals: in the borehole table, without data lines.
    Open(QStringLiteral("S13"));
    // Typed into the grid: x offset "1,5" in the first data row, and a new CPT number for the
    // second row.
    Ask.OnUxoForm = [](TUxoForm &form) {
        form.SetCells(2, 1, QStringLiteral("1,5"));
        form.SetCells(1, 2, QStringLiteral("Renamed"));
    };
    Ask.UxoAnswer = InFolder(QStringLiteral("out"));
    UXO_export_Sensys_ActionExecute(Context());
    EXPECT_EQ(Ask.UxoCaption, QStringLiteral("Export UXO Sensys"));
    EXPECT_EQ(Ask.Title, QStringLiteral("Save UXO Sensys"));
    const QByteArray expected = Cp1252(UxoHeaderLinesSensys(Sounding(0), {"S12", "Renamed"})) +
                                "[072]1,500\t0\t0,020\t12345,68\t1\t\t\t\t\t\t\r\n";
    // Sensys lists every window in the borehole table by track number from 1, with the typed name.
    // S13 appears there though it has no data lines.
    EXPECT_TRUE(expected.contains("[031]1\tS12\r\n[031]2\tRenamed\r\n[031]###ENDE###"));
    const QString file = InFolder(QStringLiteral("out.magZ.uxo"));
    // The Sensys data line follows "[072]" with no tab, keeps the length positive, and ends in the
    // track number instead of the sounding number. The sounding's "9" offsets do not appear: x
    // comes from the typed cell, and the empty y cell is written as 0.
    EXPECT_EQ(FileBytes(file), expected);

    // The offset cells stay from one Sensys export to the next; the second run replaces
    // the file instead of adding to it.
    Ask.OnUxoForm = [](TUxoForm &form) { form.SetCells(1, 2, QStringLiteral("Renamed")); };
    // The script no longer types the x offset. The kept "1,5" and the identical bytes show the
    // cells persist and the file is replaced.
    UXO_export_Sensys_ActionExecute(Context());
    EXPECT_EQ(Uxo->Cells(2, 1), QStringLiteral("1,5"));
    EXPECT_EQ(FileBytes(file), expected);

    // Vallon takes them from the soundings again.
    UXO_export_Vallon_ActionExecute(Context());
    // Vallon fills the offset cells again from the sounding's "9".
    EXPECT_EQ(Uxo->Cells(2, 1), QStringLiteral("9"));
}

TEST_F(CoordinateCommandsTest, OnlyCheckedComponentsAreWritten)
{
    Open(QStringLiteral("S12"), [](TCpt &cpt) {
        AddSamplesAt(cpt, TSignalIdent::MagZ, {{0.02, 1}});
        AddSamplesAt(cpt, TSignalIdent::MagResultant_B1, {{0.02, 2}});
        AddSamplesAt(cpt, TSignalIdent::MagResultant_B2, {{0.02, 3}});
        AddSamplesAt(cpt, TSignalIdent::MagResultant_B2_B1, {{0.02, 4}});
    });
    // click toggles each box: Mag. Z, checked at first, goes off, and resultant goes on.
    Ask.OnUxoForm = [](TUxoForm &form) {
        form.MagZCheckBox->click();
        form.MagResultantCheckBox->click();
    };
    Ask.UxoAnswer = InFolder(QStringLiteral("out"));
    UXO_export_Vallon_ActionExecute(Context());
    // Of B1 2, B2 3 and the difference 4, the file holds 4, the difference signal's sample.
    EXPECT_EQ(QDir(Folder.path()).entryList({"out*"}, QDir::Files), QStringList{"out.magResultant.uxo"});
    // With the first sensor's resultant the difference of the two is written.
    EXPECT_TRUE(FileBytes(InFolder(QStringLiteral("out.magResultant.uxo")))
                    .endsWith("[072]\t0\t0\t-0,020\t4,00\tS12\t\t\t\t\t\t\r\n"));
    // The boxes keep their states for the next export.
    EXPECT_FALSE(Uxo->MagZCheckBox->isChecked());
    // The form keeps its boxes' states, so the next export starts with these.
    EXPECT_TRUE(Uxo->MagResultantCheckBox->isChecked());
}

TEST_F(CoordinateCommandsTest, EachSoundingWritesTheSignalItsConeHas)
{
    Open(QStringLiteral("S1"), [](TCpt &cpt) {
        AddSamplesAt(cpt, TSignalIdent::MagX, {{0.02, 1}});
        AddSamplesAt(cpt, TSignalIdent::MagX2, {{0.02, 2}});
        AddSamplesAt(cpt, TSignalIdent::MagX2_X1_diff, {{0.02, 3}});
        AddSamplesAt(cpt, TSignalIdent::MagY, {{0.02, 5}});
    });
    Open(QStringLiteral("S2"), [](TCpt &cpt) {
        AddSamplesAt(cpt, TSignalIdent::MagX, {{0.04, 6}});
        AddSamplesAt(cpt, TSignalIdent::MagX2_X1_diff, {{0.04, 7}});
        AddSamplesAt(cpt, TSignalIdent::MagY2, {{0.04, 8}});
    });
    // setChecked sets each state outright, whatever the form kept.
    Ask.OnUxoForm = [](TUxoForm &form) {
        form.MagZCheckBox->setChecked(false);
        form.MagXCheckBox->setChecked(true);
        form.MagYCheckBox->setChecked(true);
    };
    Ask.UxoAnswer = InFolder(QStringLiteral("out"));
    UXO_export_Sensys_ActionExecute(Context());
    const QStringList header = UxoHeaderLinesSensys(Sounding(0), {"S1", "S2"});
    // S1 has X, X2 and the difference, and writes the difference, 3. S2 lacks X2, so its MagX
    // value, 6, is written although it has a difference signal. Track numbers follow the window
    // order.
    EXPECT_EQ(FileBytes(InFolder(QStringLiteral("out.magX.uxo"))),
              Cp1252(header) + "[072]0\t0\t0,020\t3,00\t1\t\t\t\t\t\t\r\n"
                               "[072]0\t0\t0,040\t6,00\t2\t\t\t\t\t\t\r\n");
    // S2 has MagY2 but no difference signal: no lines of it.
    EXPECT_EQ(FileBytes(InFolder(QStringLiteral("out.magY.uxo"))),
              Cp1252(header) + "[072]0\t0\t0,020\t5,00\t1\t\t\t\t\t\t\r\n");
    // Mag. Z was unchecked, so no magZ file is made.
    EXPECT_FALSE(QFileInfo::exists(InFolder(QStringLiteral("out.magZ.uxo"))));
    // With several files the status gives the folder, then the file names separated by commas.
    EXPECT_EQ(State.StatusText(),
              "UXO-file(s) saved - " + InFolder(QString()) + ": out.magX.uxo, out.magY.uxo");

    // Nothing checked: nothing written, and the user is told why.
    Ask.OnUxoForm = [](TUxoForm &form) {
        for (QCheckBox *box :
             {form.MagXCheckBox, form.MagYCheckBox, form.MagZCheckBox, form.MagResultantCheckBox})
            box->setChecked(false);
    };
    Ask.UxoAnswer = InFolder(QStringLiteral("none"));
    UXO_export_Sensys_ActionExecute(Context());
    // No component checked: no file of that name is made, and an information message says why.
    EXPECT_TRUE(QDir(Folder.path()).entryList({"none*"}, QDir::Files).isEmpty());
    EXPECT_EQ(State.texts(TScriptedMainWindow::MessageKind::Information),
              std::vector<QString>{"No component was chosen: no UXO file was written."});
}

TEST_F(CoordinateCommandsTest, CancelledUxoExportWritesNothing)
{
    Open(QStringLiteral("S12"), [](TCpt &cpt) { AddSamplesAt(cpt, TSignalIdent::MagZ, {{0.02, 1}}); });
    Ask.UxoAnswer = InFolder(QStringLiteral("out"));
    Ask.UxoSave = false;
    UXO_export_Vallon_ActionExecute(Context());
    // Cancel on the form ends the export before the file question.
    EXPECT_EQ(Ask.Asked, std::vector<QString>{"uxo form"});
    Ask.UxoSave = true;
    Ask.UxoAnswer.clear();
    UXO_export_Sensys_ActionExecute(Context());
    // Save with an empty file name: both questions are asked, and Asked keeps the earlier run's
    // entry.
    EXPECT_EQ(Ask.Asked, (std::vector<QString>{"uxo form", "uxo form", "uxo file"}));
    EXPECT_TRUE(QDir(Folder.path()).entryList({"out*"}, QDir::Files).isEmpty());
}

TEST_F(CoordinateCommandsTest, UxoFileThatCannotBeWrittenIsShownAndEndsTheExport)
{
    Open(QStringLiteral("S12"), [](TCpt &cpt) {
        AddSamplesAt(cpt, TSignalIdent::MagX, {{0.02, 1}});
        AddSamplesAt(cpt, TSignalIdent::MagZ, {{0.02, 1}});
    });
    Ask.OnUxoForm = [](TUxoForm &form) {
        form.MagXCheckBox->setChecked(true);
        form.MagZCheckBox->setChecked(true);
    };
    const QString blocker = InFolder(QStringLiteral("plain-file"));
    ASSERT_TRUE(textfile::writeText(blocker, QStringLiteral("x")));
    // The UXO base lies under a plain file, so no component file can be made.
    Ask.UxoAnswer = blocker + QStringLiteral("/out");
    UXO_export_Vallon_ActionExecute(Context());
    EXPECT_EQ(FileBytes(blocker), QByteArray("x"));
    // The first component's file fails; the export tells it once and stops there.
    const QString failed = Ask.UxoAnswer + QStringLiteral(".magX.uxo");
    QString reason;
    ASSERT_FALSE(textfile::writeLines(failed, {QStringLiteral("x")}, &reason));
    // Only one error, for magX, the first component: the export stops there and does not try magZ.
    EXPECT_EQ(State.texts(TScriptedMainWindow::MessageKind::Error),
              std::vector<QString>{QStringLiteral("Cannot write %1: %2").arg(failed, reason)});
    EXPECT_EQ(rtl::FloatToStr(0.5), QStringLiteral("0.5"));
}

TEST_F(CoordinateCommandsTest, UxoExportOnANearlyFullDiskKeepsTheOldFile)
{
    // Each sounding's lines once rewrote the whole file: the header went through, the
    // data did not, and a header-only file took the old one's place.
    for (const char *number : {"S12", "S13"})
        Open(QString::fromLatin1(number), [](TCpt &cpt) {
            AddSamplesAt(cpt, TSignalIdent::MagZ, {{0.02, 1}, {0.04, 2}, {0.06, 3}, {0.08, 4}});
        });
    const QString file = InFolder(QStringLiteral("out.magZ.uxo"));
    ASSERT_TRUE(textfile::writeText(file, QStringLiteral("old run\r\n")));
    const qsizetype header = Cp1252(UxoHeaderLinesVallon(Sounding(0))).size();
    Ask.UxoAnswer = InFolder(QStringLiteral("out"));
    {
        // The limit holds only within this block. The header plus 100 bytes cannot take both
        // soundings' eight data lines.
        const failing_disk::FileSizeLimit nearlyFull(rlim_t(header + 100));
        UXO_export_Vallon_ActionExecute(Context());
    }
    const auto errors = State.texts(TScriptedMainWindow::MessageKind::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].startsWith(QStringLiteral("Cannot write %1: ").arg(file)))
        << errors[0].toStdString();
    // The failed export leaves the old file's bytes untouched.
    EXPECT_EQ(FileBytes(file), QByteArray("old run\r\n"));
    // Hidden entries are listed too, so nothing left behind by the failed write can pass unseen.
    EXPECT_EQ(QDir(Folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"out.magZ.uxo"});
    // With room again the export writes both soundings.
    UXO_export_Vallon_ActionExecute(Context());
    // Two soundings of four samples each give eight data lines.
    EXPECT_EQ(FileBytes(file).count("[072]"), 8);
}

// Soundings whose signals hold no sample (a file whose only data line could not be
// read): neither variant asks anything or writes a file, and the user is told why.
TEST_F(CoordinateCommandsTest, UxoOfSoundingsWithoutSamplesIsRefused)
{
    const auto empty = [](TCpt &cpt) {
        // Every signal MakeSounding made loses its samples, and a sample-less MagZ signal is
        // added.
        for (const auto &signal : cpt.SignalList)
            signal->ValueList.clear();
        AddSignal(cpt, TSignalIdent::MagZ, "Z [nT]", fi4_3);
    };
    Open(QStringLiteral("S1"), empty);
    Open(QStringLiteral("S2"), empty);
    Ask.UxoAnswer = InFolder(QStringLiteral("out"));
    for (auto command : {&UXO_export_Vallon_ActionExecute, &UXO_export_Sensys_ActionExecute}) {
        // Cleared on each pass, so each variant must show exactly its own one error.
        State.clearMessages();
        command(Context());
        EXPECT_EQ(State.texts(TScriptedMainWindow::MessageKind::Error),
                  std::vector<QString>{
                      "File could not be saved\nThe sounding has no samples, so there is nothing to save."});
        // The UXO form was never shown, and no status or file followed.
        EXPECT_TRUE(Ask.UxoCaption.isEmpty());
        EXPECT_TRUE(State.StatusTexts.empty());
        EXPECT_EQ(QDir(Folder.path()).entryList({"*.uxo"}, QDir::Files), QStringList());
    }
}
