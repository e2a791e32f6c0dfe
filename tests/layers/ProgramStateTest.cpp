// Every variable that lives for the whole run is named in ARCHITECTURE.md, under
// "## Program-wide and file-scope state", with what it holds and why it is not
// passed along instead. This test finds such variables in the product sources
// (ProgramStateScan.h says which and what it cannot see): one that the list does
// not name fails, and so does a row that names one that is gone.
#include "layers/ProgramStateScan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{

namespace fs = std::filesystem;
using programstate::StatesIn;
using State = programstate::TState;

// Gathers the variables that the scanner reports for the product sources and checks them against
// the table rows of ARCHITECTURE.md in both directions. ProductFiles lists the sources as sorted
// paths relative to SourceDir, ReadSource hands each one's text to StatesIn, and ListedStates
// turns every table row into file, name and line entries. SameState pairs a found entry with a row
// by file and name alone, so the two sides only have to spell those the same way.
const fs::path SourceDir = TARVANE_SOURCE_DIR;
// Matched as the start of a "## " line, so text after the heading on the same line still opens the
// list.
const char *const ListHeading = "## Program-wide and file-scope state";

// The product code; platform/widgets lies inside platform.
const std::vector<std::string> &ProductFolders()
{
    // A function-local static const, which the scanner passes over as const; it is built once, on
    // the first call.
    static const std::vector<std::string> folders = {"platform", "model",  "sonvel", "gefio", "plot",
                                                     "exchange", "editor", "shell",  "app"};
    return folders;
}

std::vector<std::string> ProductFiles()
{
    std::vector<std::string> files;
    for (const std::string &folder : ProductFolders())
        for (const auto &entry : fs::recursive_directory_iterator(SourceDir / folder)) {
            const std::string extension = entry.path().extension().string();
            // The extension check is exact and case-sensitive, so ".hpp" or ".H" files are not
            // scanned.
            if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp" || extension == ".c"))
                files.push_back(fs::relative(entry.path(), SourceDir).generic_string());
        }
    // Sorted because directory iteration order is unspecified, so failures come out in a stable
    // path order.
    std::sort(files.begin(), files.end());
    return files;
}

std::string ReadSource(const std::string &file)
{
    // Read in binary so the scanner sees the bytes as stored, line endings included; a file that
    // cannot be opened gives empty text and so no states.
    std::ifstream in(SourceDir / file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<State> StatesInProduct()
{
    std::vector<State> found;
    for (const std::string &file : ProductFiles())
        for (const State &state : StatesIn(ReadSource(file), file))
            found.push_back(state);
    return found;
}

std::string ReadArchitecture()
{
    // A missing ARCHITECTURE.md reads as an empty string, which makes TheListIsThere fail and
    // leaves every found variable unlisted.
    std::ifstream in(SourceDir / "ARCHITECTURE.md");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The rows of the table under the heading: the file in the first cell, every
// backticked name of the second cell.
std::vector<State> ListedStates()
{
    static const std::regex backticked("`([^`]+)`");
    std::istringstream in(ReadArchitecture());
    std::vector<State> listed;
    bool inList = false;
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        // Every level-2 heading closes the list, or reopens it if it is the list heading; "### "
        // subheadings do not match "## " and so stay inside the list.
        if (line.rfind("## ", 0) == 0) {
            inList = line.rfind(ListHeading, 0) == 0;
            continue;
        }
        // Only rows whose first cell opens with a backtick count, which skips the table's header
        // and separator rows.
        if (!inList || line.rfind("| `", 0) != 0)
            continue;
        // For "| `a.cpp` | `x`, `y` | holds |" firstEnd is 10, so firstCell is " `a.cpp` " and
        // secondCell is " `x`, `y` "; a row with no second bar leaves secondEnd at npos and
        // secondCell runs to the line's end.
        const std::size_t firstEnd = line.find('|', 1);
        const std::size_t secondEnd = line.find('|', firstEnd + 1);
        const std::string firstCell = line.substr(1, firstEnd - 1);
        const std::string secondCell = line.substr(firstEnd + 1, secondEnd - firstEnd - 1);
        std::smatch file;
        // The first backticked span of the first cell is the file; a first cell without one drops
        // the row.
        if (!std::regex_search(firstCell, file, backticked))
            continue;
        // Each backticked name in the second cell becomes its own entry with the row's file and
        // line, so the example row yields `x` and `y`; a second cell without backticks yields
        // nothing.
        for (std::sregex_iterator it(secondCell.begin(), secondCell.end(), backticked), end; it != end; ++it)
            listed.push_back({file[1].str(), (*it)[1].str(), lineNumber});
    }
    return listed;
}

// The line is left out because the scanner's line is in the source and the list's line is in
// ARCHITECTURE.md.
bool SameState(const State &a, const State &b)
{
    return a.file == b.file && a.name == b.name;
}

TEST(ProgramState, TheListIsThere)
{
    EXPECT_NE(ReadArchitecture().find(ListHeading), std::string::npos)
        << "ARCHITECTURE.md has no \"" << ListHeading << "\" section";
    EXPECT_FALSE(ListedStates().empty())
        << "the table under \"" << ListHeading << "\" in ARCHITECTURE.md names nothing";
}

TEST(ProgramState, EveryProgramWideVariableIsListed)
{
    const std::vector<State> listed = ListedStates();
    // Each found entry is checked on its own, so a variable found twice in one file fails twice if
    // unlisted.
    for (const State &state : StatesInProduct()) {
        bool named = false;
        for (const State &row : listed)
            named = named || SameState(row, state);
        EXPECT_TRUE(named) << state.file << ":" << state.line << ": `" << state.name
                           << "` lives for the whole run (a namespace-scope, static or thread_local variable "
                              "that is not const) and is not in the list of program-wide state. Pass it "
                              "along instead, make it const, or add the row \"| `"
                           << state.file << "` | `" << state.name
                           << "` | what it holds | why it is program-wide |\" to the table under \""
                           << ListHeading << "\" in ARCHITECTURE.md (or the name to the row of that file).";
    }
}

TEST(ProgramState, EveryListedVariableIsThere)
{
    const std::vector<State> found = StatesInProduct();
    // A name listed in two rows of the same file passes twice; nothing rejects duplicate rows.
    for (const State &row : ListedStates()) {
        bool there = false;
        for (const State &state : found)
            there = there || SameState(row, state);
        EXPECT_TRUE(there) << "ARCHITECTURE.md:" << row.line << ": the list of program-wide state (\""
                           << ListHeading << "\") names `" << row.name << "` in " << row.file
                           << ", which is no program-wide variable there any more: correct the row to its "
                              "new file or name, or remove the name.";
    }
}

// The scanner on the forms it must tell apart.
TEST(ProgramState, TheScannerFindsWhatLivesForTheRun)
{
    // The sample mixes forms that must be found with look-alikes: `icon` counts because a `const
    // QIcon *` can be repointed, while `fixedName`, `Names` and `FixedThing` are `*const`, and the
    // text inside comments, string literals, character literals and the macro yields nothing.
    const std::string source = R"(
#include <map>
#define MACRO_VARIABLE int hidden = 0;
// int commented = 0;
namespace outer {
int counter = 0;
const int limit = 3;
constexpr double factor = 2.0;
const char *name = "x; int fake = 0;";
const char *const fixedName = "y";
static std::map<int, int> cache, other;
static const std::map<int, int> table = {{1, 2}};
std::vector<int> braced{1, 2};
int Function(int a, int b = 3);
static void Helper() { static int calls = 0; static const int once = 1; static_cast<void>(calls); }
struct Holder {
    static int shared;
    static const int fixed = 2;
    static int Get();
    int perObject = 0;
    void Member() { static QString last; }
};
int Holder::shared = 0;
namespace {
thread_local int perThread;
std::mutex guard;
QMutex lock(0);
}
auto lambda = [] { static int inLambda = 0; return inLambda; };
struct { int a; } anonymous;
Q_DECLARE_METATYPE(Holder)
TReal &TReal::operator=(const TReal &other) { return *this; }
extern TMainWindowState *MainWindow;
void WithDefault(const QString &text = "x", int n = 1'000);
template <> inline int fieldAs<int>(const GefInstance &in, int field) { return in.intValue(field); }
enum class Kind { One, Two };
class TForm : public QDialog {
    Q_OBJECT
  public:
    TForm() : FBox{nullptr}, FCount(0) { static const QIcon *icon = new QIcon(); }
  private slots:
    void Click();
  private:
    static TForm *Last;
    QCheckBox *FBox;
};
const char *const Names[] = {"a", "b"};
const QString Raw = R"x(static int notAVariable = 0;)x";
char OpenBrace = '{';
Thing *const FixedThing = nullptr;
QString Cached()
{
    static QRegularExpression pattern("[0-9]+");
    return QString();
}
}
)";
    // Collected into a set, so the order of results and repeated names do not matter, and
    // EXPECT_EQ shows both sets when they differ.
    std::set<std::string> names;
    for (const State &state : StatesIn(source, "sample.cpp"))
        names.insert(state.name);
    // Names inside classes and functions carry their prefixes, but `inLambda`, inside a lambda
    // body, carries none.
    const std::set<std::string> expected = {"counter",
                                            "name",
                                            "cache",
                                            "other",
                                            "braced",
                                            "Helper::calls",
                                            "Holder::shared",
                                            "Holder::Member::last",
                                            "perThread",
                                            "guard",
                                            "lock",
                                            "lambda",
                                            "inLambda",
                                            "anonymous",
                                            "TForm::TForm::icon",
                                            "TForm::Last",
                                            "OpenBrace",
                                            "Cached::pattern"};
    EXPECT_EQ(names, expected);
}

} // namespace
