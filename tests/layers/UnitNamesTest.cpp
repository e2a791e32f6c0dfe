// Every unit says what it holds: its name does (the plain-name rule below), or the
// file map in ARCHITECTURE.md does. A unit is the stem of a .h/.cpp/.c file in a
// layer folder ("editor/formsoundingDraw.cpp" is the unit formsoundingDraw); the
// rule and the map are written down together under "## File map" in
// ARCHITECTURE.md, and this test keeps them true: an oddly named unit missing from
// the map fails, and so does a map row that names no file any more.
#include <gtest/gtest.h>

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

const fs::path SourceDir = TARVANE_SOURCE_DIR;
const char *const MapHeading = "## File map";

// The folders whose units are checked; platform/widgets is a layer of its own.
const std::vector<std::string> &LayerFolders()
{
    static const std::vector<std::string> folders = {
        "platform", "platform/widgets", "model",  "sonvel", "gefio",
        "plot",     "exchange",         "editor", "shell",  "app"};
    return folders;
}

// The plain-name rule: CamelCase with a capital first, letters and digits only, and
// none of the old program's affixes (form…/Form…, My…, …Rout/…Routs/…Routines/
// _routines anywhere, …Form, …New).
bool IsPlainName(const std::string &stem)
{
    static const std::regex camelCase("^[A-Z][A-Za-z0-9]*$");
    static const std::regex oldPrefix("^(Form|My)[A-Z0-9].*");
    static const std::regex oldWord(".*Rout(s|ines)?([A-Z0-9].*)?$");
    static const std::regex oldSuffix(".*[a-z0-9](Form|New)$");
    return std::regex_match(stem, camelCase) && !std::regex_match(stem, oldPrefix) &&
           !std::regex_match(stem, oldWord) && !std::regex_match(stem, oldSuffix);
}

struct Unit {
    std::string folder;
    std::string stem;
    std::set<std::string> files;
};

std::vector<Unit> UnitsOf(const std::string &folder)
{
    std::vector<Unit> units;
    std::set<fs::path> paths;
    for (const auto &entry : fs::directory_iterator(SourceDir / folder)) {
        const std::string extension = entry.path().extension().string();
        if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp" || extension == ".c"))
            paths.insert(entry.path());
    }
    for (const fs::path &path : paths) {
        const std::string stem = path.stem().string();
        if (units.empty() || units.back().stem != stem)
            units.push_back({folder, stem, {}});
        units.back().files.insert(folder + "/" + path.filename().string());
    }
    return units;
}

// One name of the map: `editor/formsounding.*` (the unit), `plot/CPTplot*` (every unit
// whose name starts so), `soundingRaw.cpp` (in the folder of the name before it).
struct MapEntry {
    std::string text;
    std::string folder;
    std::string name;
    bool prefix = false;

    bool Covers(const std::string &unitFolder, const std::string &stem) const
    {
        return unitFolder == folder && (prefix ? stem.rfind(name, 0) == 0 : stem == name);
    }
};

std::string ReadArchitecture()
{
    std::ifstream in(SourceDir / "ARCHITECTURE.md");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The names in the first cell of each row of the table under "## File map".
std::vector<MapEntry> MapEntries()
{
    static const std::regex backticked("`([^`]+)`");
    std::istringstream in(ReadArchitecture());
    std::vector<MapEntry> entries;
    bool inMap = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("## ", 0) == 0) {
            inMap = line.rfind(MapHeading, 0) == 0;
            continue;
        }
        if (!inMap || line.rfind("| `", 0) != 0)
            continue;
        const std::string firstCell = line.substr(1, line.find('|', 1) - 1);
        std::string folder;
        for (std::sregex_iterator it(firstCell.begin(), firstCell.end(), backticked), end; it != end; ++it) {
            MapEntry entry;
            entry.text = (*it)[1].str();
            std::string name = entry.text;
            const auto slash = name.rfind('/');
            if (slash != std::string::npos) {
                folder = name.substr(0, slash);
                name = name.substr(slash + 1);
            }
            entry.folder = folder;
            if (name.size() > 2 && name.compare(name.size() - 2, 2, ".*") == 0) {
                name.resize(name.size() - 2);
            } else if (!name.empty() && name.back() == '*') {
                name.pop_back();
                entry.prefix = true;
            } else if (const auto dot = name.rfind('.'); dot != std::string::npos) {
                name.resize(dot);
            }
            entry.name = name;
            entries.push_back(entry);
        }
    }
    return entries;
}

std::string Joined(const std::set<std::string> &files)
{
    std::string joined;
    for (const std::string &file : files)
        joined += (joined.empty() ? "" : ", ") + file;
    return joined;
}

TEST(UnitNames, TheFileMapIsThere)
{
    EXPECT_NE(ReadArchitecture().find(MapHeading), std::string::npos)
        << "ARCHITECTURE.md has no \"" << MapHeading << "\" section";
    EXPECT_FALSE(MapEntries().empty())
        << "the table under \"" << MapHeading << "\" in ARCHITECTURE.md names no unit";
}

TEST(UnitNames, EveryUnitIsPlainlyNamedOrInTheFileMap)
{
    const std::vector<MapEntry> entries = MapEntries();
    for (const std::string &folder : LayerFolders())
        for (const Unit &unit : UnitsOf(folder)) {
            if (IsPlainName(unit.stem))
                continue;
            bool listed = false;
            for (const MapEntry &entry : entries)
                listed = listed || entry.Covers(unit.folder, unit.stem);
            EXPECT_TRUE(listed) << "The unit " << unit.folder << "/" << unit.stem << " ("
                                << Joined(unit.files)
                                << ") does not say what it holds and is not in the file map. Rename it after "
                                   "what it holds, or add the row \"| `"
                                << unit.folder << "/" << unit.stem
                                << ".*` | what it holds |\" to the table under \"" << MapHeading
                                << "\" in ARCHITECTURE.md.";
        }
}

TEST(UnitNames, EveryNameInTheFileMapIsAUnit)
{
    for (const MapEntry &entry : MapEntries()) {
        bool found = false;
        if (fs::is_directory(SourceDir / entry.folder))
            for (const Unit &unit : UnitsOf(entry.folder))
                found = found || entry.Covers(unit.folder, unit.stem);
        EXPECT_TRUE(found) << "The file map in ARCHITECTURE.md (\"" << MapHeading << "\") names `"
                           << entry.text << "`, which is no unit in "
                           << (entry.folder.empty() ? "any folder" : entry.folder)
                           << ": correct its row to the unit's new name, or remove the row.";
    }
}

// The rule itself, on the names it is meant to tell apart.
TEST(UnitNames, ThePlainNameRule)
{
    for (const char *plain : {"DataEditor", "XlsxReader", "UxoFiles", "GefExport", "APBTest",
                              "FormatSettings", "NumberTexts", "NewSounding", "Routing", "SoundingUtils"})
        EXPECT_TRUE(IsPlainName(plain)) << plain;
    for (const char *odd :
         {"formsounding", "uCPTHeaderDockForm", "formeditdataNew", "Uxo_exportForm", "UXO_files_routs",
          "MyGEF_routines", "CPTUtilRouts", "CPTUtilRoutsGef", "PlotRoutinesDriver", "MyCanvasRout",
          "FormMainWindow", "SelectSignalsForm", "DataEditorNew", "gefimport", "main", "sonvel_read"})
        EXPECT_FALSE(IsPlainName(odd)) << odd;
}

} // namespace
