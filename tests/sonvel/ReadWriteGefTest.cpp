// A GEF file read with read_gef and written again with write_gef.
#include "SonvelTestSupport.h"
#include "TempFolder.h"
#include "support/Samples.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace
{

class ReadWriteGefTest : public GefLibraryTest
{
  protected:
    void SetUp() override
    {
        GefLibraryTest::SetUp();
        // The reader's temporary files go into the test's own folder.
        const char *tmp = std::getenv("TMP");
        if (tmp != nullptr)
            savedTmp = tmp;
        setenv("TMP", folder.file("").c_str(), 1);
    }
    void TearDown() override
    {
        if (savedTmp.empty())
            unsetenv("TMP");
        else
            setenv("TMP", savedTmp.c_str(), 1);
        GefLibraryTest::TearDown();
    }

    // Reads the text as a GEF file and returns what write_gef makes of it.
    std::string rewritten(const std::string &text)
    {
        const std::string in = folder.file("in.gef"), out = folder.file("out.gef");
        writeBytes(in, text);
        EXPECT_EQ(read_gef(in.c_str()), 1);
        EXPECT_EQ(write_gef(out.c_str()), 1);
        return readBytes(out);
    }

    TempFolder folder;
    std::string savedTmp;
};

std::string withoutLine(std::string text, const std::string &line)
{
    const size_t at = text.find(line);
    if (at != std::string::npos)
        text.erase(at, line.size());
    return text;
}

TEST_F(ReadWriteGefTest, WrittenFileReadsBackToTheSameBytes)
{
    std::string file = readBytes(TARVANE_TEST_DATA_DIR "/gef_written_every_keyword_separated_data.gef");
    ASSERT_FALSE(file.empty());
    // The reader applies these corrections to the data and drops them.
    file = withoutLine(file, "#COLUMNAMPLIFIER= 2, 0.100000, 2.000000, 1, 100, mV\r\n");
    file = withoutLine(file, "#COLUMNOFFSET= 3, 5, 0.25 \r\n");
    file = withoutLine(file, "#COLUMNPOWERSUPPLY= 2, 0.500000, 1.000000, 3, V\r\n");
    EXPECT_EQ(rewritten(file), file);
    EXPECT_TRUE(takeErrors().empty());
}

TEST_F(ReadWriteGefTest, ConvertedCptReportIsWrittenAsVersion110)
{
    const std::string file = "#GEFID= 1, 1, 0\r\n"
                             "#COLUMN= 2\r\n"
                             "#COLUMNINFO= 1, m, penetration length, 1\r\n"
                             "#COLUMNINFO= 2, MPa, cone resistance, 2\r\n"
                             "#LASTSCAN= 3\r\n"
                             "#REPORTCODE= GEF-CPT-Report, 1, 0, 0\r\n"
                             "#EOH=\r\n"
                             "0.0 1.0\r\n"
                             "-0.02 2.0\r\n"
                             "-0.04 3.0\r\n";
    const std::string written = rewritten(file);
    EXPECT_EQ(written, "#GEFID= 1, 1, 0\r\n"
                       "#COLUMN= 2\r\n"
                       "#COLUMNINFO= 1, m, penetration length, 1\r\n"
                       "#COLUMNINFO= 2, MPa, cone resistance, 2\r\n"
                       "#DATAFORMAT= ASCII\r\n"
                       "#DATATYPE= REAL8\r\n"
                       "#LASTSCAN= 3\r\n"
                       "#ZID= 31000, 0.00, 0.01\r\n"
                       "#MEASUREMENTTEXT= 9, Maaiveld, Startniveau\r\n"
                       "#REPORTCODE= GEF-CPT-Report, 1, 1, 0\r\n"
                       "#OS= DOS\r\n"
                       "#EOH=\r\n"
                       // the conversion negates the falling column, 0 included
                       "-0.0000e+00 1.0000e+00 \r\n"
                       "2.0000e-02 2.0000e+00 \r\n"
                       "4.0000e-02 3.0000e+00 \r\n");
    // Stamped once: a second write keeps what the first wrote.
    const std::string again = folder.file("again.gef");
    EXPECT_EQ(write_gef(again.c_str()), 1);
    EXPECT_EQ(readBytes(again), written);
}

// Writing what was read from a written file changes nothing: every line the
// writer makes reads back to the same record. The real files come from many
// makers (cpt.gef is left out: its data block does not read).
TEST_F(ReadWriteGefTest, RealFilesWrittenTwiceGiveTheSameBytes)
{
    SKIP_WITHOUT_SAMPLES();
    for (const char *name :
         {"2323535_BR03.GEF", "AZZ158_gem_rotterdam.gef", "CPT-F3b-i3-23913-completion-CPT.GEF",
          "CPT-F3b-i3-23913-completion-DISS.GEF", "example_diss.gef", "gef_file_short.gef", "header.gef",
          "minimal.gef", "tabs.gef"}) {
        SCOPED_TRACE(name);
        const std::string sample = samples::dir() + "/" + name;
        if (!fileExists(sample))
            GTEST_SKIP() << "samples not available";
        read_gef(sample.c_str());
        const std::string first = folder.file("first.gef"), second = folder.file("second.gef");
        const std::vector<GefError> reading = takeErrors();
        ASSERT_EQ(write_gef(first.c_str()), 1)
            << ::testing::PrintToString(reading) << ::testing::PrintToString(takeErrors());
        read_gef(first.c_str());
        ASSERT_EQ(write_gef(second.c_str()), 1);
        EXPECT_EQ(readBytes(second), readBytes(first));
        takeErrors();
    }
}

} // namespace
