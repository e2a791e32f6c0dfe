// The bore-code internals: code-text lines, the split positions of each use
// and the NEN 5104 layer-code rules.
#include "GefBoreCodes.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using namespace sonvel;

// Each case is one code-text line and the entry parseCodeTextLine must return: whether there is
// one, its code and, if given, its description.
TEST(GefCodeTextLineTest, CodeAndDescription)
{
    // One line of input with the expected result; the last two fields matter only when an entry is
    // expected.
    struct Case {
        const char *line;
        bool entry;
        const char *code;
        const char *description; // nullptr: none
    };
    // An empty line and a line of separators alone give no entry, while a code with nothing or
    // only separators after it gives an entry without a description.
    const Case cases[] = {
        {"Z;zand", true, "Z", "zand"},     {"ZS1;zwak siltig;", true, "ZS1", "zwak siltig"},
        {";;S2;a;b;c", true, "S2", "a;b"}, // cut at the last ";"
        {"G1", true, "G1", nullptr},       {"G1;", true, "G1", nullptr},
        {"G1;;", true, "G1", nullptr},     {"  ;x", true, "  ", "x"}, // codes are taken as written
        {"", false, nullptr, nullptr},     {";;;", false, nullptr, nullptr},
    };
    for (const Case &c : cases) {
        // The line goes in exactly as written, so leading spaces and separators reach the parser.
        const auto entry = parseCodeTextLine(c.line);
        // ASSERT ends the test on a mismatch, so the dereferences below never touch an absent
        // entry.
        ASSERT_EQ(entry.has_value(), c.entry) << c.line;
        // A case that rightly has no entry has nothing more to compare.
        if (!entry)
            continue;
        EXPECT_EQ(entry->code, c.code) << c.line;
        EXPECT_EQ(entry->description.has_value(), c.description != nullptr) << c.line;
        // This guard keeps the dereference valid when the presence check above has already failed,
        // because EXPECT lets the test run on.
        if (entry->description && c.description != nullptr) {
            EXPECT_EQ(*entry->description, c.description) << c.line;
        }
    }
}

// splitCode gives the pieces of a code joined by single spaces, and each use (Text, LayerCheck,
// Parts) splits at its own positions.
TEST(GefSplitCodeTest, PositionsOfEachUse)
{
    struct Case {
        const char *code;
        GefSplitUse use;
        const char *split;
    };
    // The same code "ZKH1G2X9Y1" splits differently under Text and LayerCheck, and the Parts cases
    // depend on the letter case of each letter; an empty code stays empty.
    const Case cases[] = {
        {"ZS1H2", GefSplitUse::Text, "Z S1 H2"},
        {"VMG1", GefSplitUse::Text, "VM G1"},
        {"GSH1", GefSplitUse::Text, "GS H1"},
        {"ZKH1G2X9Y1", GefSplitUse::Text, "ZK H1 G2 X9Y1"}, // 2, 4 and 6 only
        {"ZS1H2G3K4", GefSplitUse::Text, "Z S1 H2 G3 K4"},
        {"ZKH1G2X9Y1", GefSplitUse::LayerCheck, "ZK H1 G2 X9 Y1"},
        {"KS1G1H1", GefSplitUse::LayerCheck, "K S1 G1 H1"},
        {"Zkh1g2x9y1", GefSplitUse::Parts, "Z k h1 g2 x9 y1"},
        {"ZKh1", GefSplitUse::Parts, "Z Kh 1"}, // "Zk" in exactly that case only
        {"Vmg1", GefSplitUse::Parts, "V m g1"},
        {"Z", GefSplitUse::Parts, "Z"},
        {"", GefSplitUse::Text, ""},
    };
    // The code labels each failure, so a wrong split names its case.
    for (const Case &c : cases)
        EXPECT_EQ(splitCode(c.code, c.use), c.split) << c.code;
}

// isValidLayerCode judges each code by its main letter: sand, clayey sand, clay, loam, peat and
// gravel each allow their own following parts, in their own order and with their own grades.
TEST(GefLayerCodeTest, Nen5104Rules)
{
    struct Case {
        const char *code;
        bool valid;
    };
    // Within each group the accepted codes come first, then the refused ones; a leading lowercase
    // letter is accepted ("zs2h1", "nbe"), and a bare main letter is refused.
    const Case cases[] = {
        // sand
        {"Zs1h2", true},
        {"Zs1", true},
        {"Zs4g3h3", true},
        {"Zs1g2", true},
        {"zs2h1", true},
        {"Z", false},
        {"Zs5", false},
        {"Zh1", false},
        {"Zs1h1g1", false},
        {"Zs1g1h1h2", false},
        {"Zs1x1", false},
        // sand, clayey
        {"Zk", true},
        {"Zkg1", true},
        {"Zkh3", true},
        {"Zkg1h1", true},
        {"Zkh1g1", false},
        {"Zkg1h1h1", false},
        // clay
        {"Ks2", true},
        {"Kz3", true},
        {"Ks1h1", true},
        {"Kz3g2", true},
        {"Ks1g1h1", true},
        {"Ks1g1h1h2", false},
        {"Ks5", false},
        {"Kz4", false},
        {"Ks1g1g2", false},
        {"K", false},
        // loam
        {"Lz1", true},
        {"Lz3h2", true},
        {"Lz2", false},
        {"Ls1", false},
        // peat
        {"Vmg1", true},
        {"Vm", true},
        {"Vmh1", false},
        {"Vmg1g2", false},
        {"Vk1", true},
        {"Vz3g1", true},
        {"Vk2", false},
        {"Vk1h1", false},
        {"V", false},
        // gravel
        {"Gz2h1", true},
        {"Gz4", true},
        {"Gs", true},
        {"Gsh3", true},
        {"Gz5", false},
        {"Gz1g1", false},
        {"Gsg1", false},
        {"G", false},
        // no soil, other letters, and a code of many parts
        {"NBE", true},
        {"nbe", true},
        {"GM", true},
        {"Q1", false},
        {"S1", false},
        {"", false},
        {"Zs1h1h1h1h1h1h1h1h1h1h1h1", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(isValidLayerCode(c.code), c.valid) << c.code;
    // A code of 3000 copies of one letter, far longer than any listed case, must still come back
    // refused.
    EXPECT_FALSE(isValidLayerCode(std::string(3000, 'Z')));
}

} // namespace
