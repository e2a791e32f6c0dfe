// The layers may only use what lies below them. The link graph already refuses
// an upward call; this test refuses an upward #include, which would compile
// against a header of a layer that is not linked (and often still link, when
// the header is all inline). Every #include "…" of every source file is
// checked against the table below.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace
{

namespace fs = std::filesystem;

// A layer and the layers its files may include (itself included). sonvel
// depends on nothing of ours; gefio and exchange reach it through its C
// header only, which is its own folder.
const std::map<std::string, std::set<std::string>> &AllowedIncludes()
{
    static const std::map<std::string, std::set<std::string>> allowed = {
        {"sonvel", {"sonvel"}},
        {"platform", {"platform"}},
        {"model", {"platform", "model"}},
        {"gefio", {"platform", "model", "gefio", "sonvel"}},
        {"plot", {"platform", "model", "plot"}},
        {"exchange", {"platform", "model", "gefio", "plot", "exchange", "sonvel"}},
        {"platform/widgets", {"platform", "platform/widgets"}},
        {"editor",
         {"platform", "model", "gefio", "plot", "exchange", "platform/widgets", "editor", "sonvel"}},
        {"shell",
         {"platform", "model", "gefio", "plot", "exchange", "platform/widgets", "editor", "shell", "sonvel"}},
    };
    return allowed;
}

// The layer of a path relative to the source folder ("platform/widgets/x.h"
// is in platform/widgets, "model/sounding.h" in model), or "" outside them.
std::string LayerOf(const std::string &relative)
{
    if (relative.rfind("platform/widgets/", 0) == 0)
        return "platform/widgets";
    const std::string first = relative.substr(0, relative.find('/'));
    return AllowedIncludes().count(first) != 0 && first.size() < relative.size() ? first : "";
}

struct Violation {
    std::string file;
    int line;
    std::string include;
};

std::vector<Violation> UpwardIncludesIn(const fs::path &sourceDir, const std::string &layer)
{
    static const std::regex includeLine(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<Violation> found;
    const std::set<std::string> &allowed = AllowedIncludes().at(layer);
    for (const auto &entry : fs::recursive_directory_iterator(sourceDir / layer)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h" && extension != ".c"))
            continue;
        const std::string relative = fs::relative(entry.path(), sourceDir).generic_string();
        if (LayerOf(relative) != layer)
            continue; // platform/widgets is walked on its own
        std::ifstream in(entry.path());
        std::string text;
        for (int number = 1; std::getline(in, text); ++number) {
            std::smatch match;
            if (!std::regex_search(text, match, includeLine))
                continue;
            const std::string target = LayerOf(match[1].str());
            if (!target.empty() && allowed.count(target) == 0)
                found.push_back({relative, number, match[1].str()});
        }
    }
    return found;
}

TEST(LayerIncludes, NoLayerIncludesAHeaderOfALayerAboveIt)
{
    const fs::path sourceDir = TARVANE_SOURCE_DIR;
    for (const auto &[layer, allowed] : AllowedIncludes()) {
        if (!fs::is_directory(sourceDir / layer))
            continue;
        for (const Violation &v : UpwardIncludesIn(sourceDir, layer))
            ADD_FAILURE() << v.file << ":" << v.line << " includes \"" << v.include << "\", above the layer "
                          << layer;
    }
}

TEST(LayerIncludes, TheLayerOfAPath)
{
    EXPECT_EQ(LayerOf("platform/widgets/Ribbon.h"), "platform/widgets");
    EXPECT_EQ(LayerOf("platform/RunTime.h"), "platform");
    EXPECT_EQ(LayerOf("shell/FormMainWindow.h"), "shell");
    EXPECT_EQ(LayerOf("sounding.h"), "");
    EXPECT_EQ(LayerOf("support/Samples.h"), "");
}

} // namespace
