// read_gef on real GEF files made by others, read in place.
#include "ReadTestSupport.h"
#include "support/Samples.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace
{

using ReadSamplesTest = GefReadTest;

TEST_F(ReadSamplesTest, DissipationReportWithColumnTextReadsAllScans)
{
    SKIP_WITHOUT_SAMPLES();
    // get_data takes the column first and then the scan, both counted from 1.
    EXPECT_EQ(read_gef(samplePath("example_diss.gef").c_str()), 1);
    EXPECT_EQ(get_nr_scans(), 603);
    EXPECT_EQ(get_column(), 4);
    // This is the value in column 2 of scan 1.
    EXPECT_DOUBLE_EQ(get_data(2, 1), 36.721);
    EXPECT_DOUBLE_EQ(get_data(1, 603), 602.0);
    EXPECT_TRUE(takeErrors().empty());
}

TEST_F(ReadSamplesTest, Version100FileWithCptProcedureOf110NeedsNoConversion)
{
    SKIP_WITHOUT_SAMPLES();
    EXPECT_EQ(read_gef(samplePath("AZZ158_gem_rotterdam.gef").c_str()), 1);
    EXPECT_EQ(get_nr_scans(), 2980);
    EXPECT_DOUBLE_EQ(get_data(6, 2980), 3964.0);
    EXPECT_DOUBLE_EQ(get_data(1, 2980), 59.5);
    // No conversion message and no other error is recorded.
    EXPECT_TRUE(takeErrors().empty());
}

TEST_F(ReadSamplesTest, CptReportOfUnknownVersionIsReadButRefused)
{
    SKIP_WITHOUT_SAMPLES();
    // The result is 0, yet the header and all 695 scans stay readable afterwards.
    EXPECT_EQ(read_gef(samplePath("minimal.gef").c_str()), 0);
    EXPECT_EQ(get_last_error_code(), 58);
    EXPECT_EQ(get_error_level_last(), 12);
    EXPECT_STREQ(
        get_last_error_text(),
        " GEF 110: Unsupported source for conversion: 1, 1, 2 or unsupported destination: 1, 1, 0\n");
    EXPECT_EQ(get_nr_scans(), 695);
    EXPECT_DOUBLE_EQ(get_data(2, 1), 0.053);
    // The void value of column 3 is also kept from the header.
    EXPECT_DOUBLE_EQ(get_columnvoid(3), 9.999);
}

TEST_F(ReadSamplesTest, FallingVersion100CptIsConvertedTo110)
{
    SKIP_WITHOUT_SAMPLES();
    EXPECT_EQ(read_gef(samplePath("gef_file_short.gef").c_str()), 1);
    // 22 rows, whatever LASTSCAN claims.
    EXPECT_EQ(get_nr_scans(), 22);
    // LASTSCAN is kept as the header states it, unlike the scan count.
    EXPECT_EQ(get_lastscan(), 1251);
    EXPECT_DOUBLE_EQ(get_data(1, 1), 0.12);
    EXPECT_DOUBLE_EQ(get_data(1, 22), 25.08);
    EXPECT_DOUBLE_EQ(get_data(2, 22), 23.121);
    // The conversion is reported under code 2005 as information, at level 14, while the read still
    // returns 1.
    EXPECT_EQ(takeErrors(),
              (std::vector<GefError>{{2005, " GEF-CPT-Report 110: Information; Data succesfully converted "
                                            "into what GCR 1,1,0 demands.\n"}}));
    EXPECT_EQ(get_error_level_last(), 14);
    EXPECT_STREQ(get_measurementtext_tekst(9), "Maaiveld");
    EXPECT_STREQ(get_measurementtext_toelichting(9), "Startniveau");
    // These are the ZID values the record holds after the conversion.
    EXPECT_EQ(get_zid_hoogtetype(), 31000);
    EXPECT_DOUBLE_EQ(get_zid_z(), 0.0);
    EXPECT_DOUBLE_EQ(get_zid_epsz(), 0.01);
}

TEST_F(ReadSamplesTest, ConvertedCptIsWrittenAsVersion110AndReadsBack)
{
    SKIP_WITHOUT_SAMPLES();
    ASSERT_EQ(read_gef(samplePath("gef_file_short.gef").c_str()), 1);
    std::vector<double> lengths, cone;
    // Keeps the converted values to compare with the file read back.
    for (int32_t s = 1; s <= 22; ++s) {
        lengths.push_back(get_data(1, s));
        cone.push_back(get_data(2, s));
    }
    const std::string written = files.path() + "/short_110.gef";
    ASSERT_EQ(write_gef(written.c_str()), 1);

    // std::getline splits on LF only, so each written line keeps its trailing \r.
    std::ifstream in(written, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    auto has = [&](const std::string &line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    EXPECT_TRUE(has("#PROCEDURECODE= CPT-Report, 1, 1, 0\r"));
    EXPECT_TRUE(has("#ZID= 31000, 0.00, 0.01\r"));
    EXPECT_TRUE(has("#MEASUREMENTTEXT= 9, Maaiveld, Startniveau\r"));
    const auto eoh = std::find(lines.begin(), lines.end(), "#EOH=\r");
    ASSERT_NE(eoh, lines.end());
    // This expects exactly one line per scan after EOH.
    EXPECT_EQ(lines.end() - eoh - 1, 22);

    takeErrors();
    ASSERT_EQ(read_gef(written.c_str()), 1);
    // Nothing left to convert; as version 1.1.0 its procedure code no longer
    // makes it a CPT report.
    EXPECT_EQ(takeErrors(),
              (std::vector<GefError>{
                  {2005, " GEF-CPT-Report 110: 1,1,0 and higher requires Procedurecode: GEF-CPT-Report\n"}}));
    ASSERT_EQ(get_nr_scans(), 22);
    for (int32_t s = 1; s <= 22; ++s) {
        EXPECT_NEAR(get_data(1, s), lengths[size_t(s - 1)], 1e-9) << s;
        EXPECT_NEAR(get_data(2, s), cone[size_t(s - 1)], 1e-9) << s;
    }
    // The record read back reports version 1 in its procedure code.
    EXPECT_EQ(get_procedurecode_versie(), 1);
}

TEST_F(ReadSamplesTest, TabsAroundKeywordsAndCrLfLineEnds)
{
    SKIP_WITHOUT_SAMPLES();
    // Its REPORTCODE 1, 1, 1 is no known version: read, then refused.
    EXPECT_EQ(read_gef(samplePath("tabs.gef").c_str()), 0);
    EXPECT_EQ(get_last_error_code(), 58);
    EXPECT_EQ(get_nr_scans(), 16);
    EXPECT_EQ(get_column(), 3);
    // Tabs and CR LF line ends around the keywords still leave clean values.
    EXPECT_STREQ(get_fileowner(), "A. Nonymous");
    EXPECT_DOUBLE_EQ(get_data(3, 16), 30.0);
}

TEST_F(ReadSamplesTest, ColumnTextInLayoutFKeepsTheTexts)
{
    SKIP_WITHOUT_SAMPLES();
    EXPECT_EQ(read_gef(samplePath("CPT-F3b-i3-23913-completion-DISS.GEF").c_str()), 1);
    EXPECT_EQ(get_nr_scans(), 96);
    // This reads column 5 of scan 3.
    EXPECT_DOUBLE_EQ(get_data(5, 3), 13.1);
    EXPECT_TRUE(takeErrors().empty());
}

// Whatever the file, reading ends with a result and no crash (the sanitizer
// build runs this too).
TEST_F(ReadSamplesTest, EverySampleReadsWithoutCrash)
{
    SKIP_WITHOUT_SAMPLES();
    int files = 0;
    for (const auto &entry : std::filesystem::directory_iterator(samples::dir())) {
        const int32_t result = read_gef(entry.path().c_str());
        // Any result other than 0 or 1 fails.
        EXPECT_TRUE(result == 0 || result == 1) << entry.path();
        takeErrors();
        ++files;
    }
    // At least 11 sample files must be read.
    EXPECT_GE(files, 11);
    // Reading leaves no temporary files in the TMP folder.
    EXPECT_TRUE(tmpFolder.entries().empty());
}

} // namespace
