// The error store as a caller sees it: reading records, level queries, the log.
#include "SonvelTestSupport.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace
{

namespace fs = std::filesystem;

// Reads in binary mode so the log's CRLF line ends reach the comparison unchanged.
std::string readFile(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class ErrorStoreTest : public GefLibraryTest
{
  protected:
    void SetUp() override
    {
        GefLibraryTest::SetUp();
        // The folder name joins gtest's random seed and the test name, so no two tests or runs
        // share a log folder. TearDown closes the library first and then removes the folder.
        dir_ = fs::temp_directory_path() /
               ("sonvel-errors-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override
    {
        GefLibraryTest::TearDown();
        fs::remove_all(dir_);
    }

    // Three refusals of three levels.
    void recordThree()
    {
        // The editing record is opened first so the three setters have a record to work on. Each
        // setter returns 1 even though it records an error.
        ASSERT_EQ(init_gef_for_editing(2, 2), 1);
        EXPECT_EQ(set_gefid(1, 0, 0), 1);               // 24, level 1
        EXPECT_EQ(set_measurementtext(0, "x", "y"), 1); // 36, level 3
        EXPECT_EQ(set_filedate(0, 5, 1), 1);            // 25, level 4
    }

    fs::path dir_;
};

TEST_F(ErrorStoreTest, EmptyStoreAnswersNoErrors)
{
    // Before the first reset too: the store exists from init_gef on.
    EXPECT_EQ(get_error_code(), 0);
    // With nothing stored, get_error_code answers 0 and the texts answer "-", while the level and
    // last-error queries answer −1.
    EXPECT_STREQ(get_error_text(0), "-");
    EXPECT_EQ(get_error_level_all(), -1);
    EXPECT_EQ(get_error_level_recent(), -1);
    EXPECT_EQ(get_last_error_code(), -1);
    EXPECT_STREQ(get_last_error_text(), "-");
    EXPECT_EQ(get_error_level_last(), -1);
}

TEST_F(ErrorStoreTest, RecordsAreReadInOrderWithTheirMessages)
{
    recordThree();
    // get_error_code hands out the records in order, one per call, and keeps answering 0 once past
    // the third.
    EXPECT_EQ(get_error_code(), 24);
    EXPECT_STREQ(get_error_text(24), " GEF 100:\tRepeated keyword encountered: GEFID\n");
    EXPECT_EQ(get_error_code(), 36);
    EXPECT_STREQ(get_error_text(36),
                 " GEF 100: The number for keyword MEASUREMENTTEXT is outside the interval (1, 1500).\n");
    EXPECT_EQ(get_error_code(), 25);
    EXPECT_STREQ(get_error_text(25), " GEF 100:\tThe year should be written as yyyy.\n");
    EXPECT_EQ(get_error_code(), 0);
    EXPECT_EQ(get_error_code(), 0);
    EXPECT_STREQ(get_error_text(0), "-");
}

TEST_F(ErrorStoreTest, LastErrorFollowsEveryRecord)
{
    recordThree();
    EXPECT_EQ(get_last_error_code(), 25);
    EXPECT_EQ(get_error_level_last(), 4);
    EXPECT_STREQ(get_last_error_text(), " GEF 100:\tThe year should be written as yyyy.\n");
    // A reset forgets the last error but keeps the records.
    ASSERT_EQ(init_gef_for_editing(1, 1), 1);
    EXPECT_EQ(get_last_error_code(), -1);
    EXPECT_EQ(get_error_level_last(), -1);
    EXPECT_STREQ(get_last_error_text(), "-");
    EXPECT_EQ(takeErrors().size(), 3u);
}

TEST_F(ErrorStoreTest, TextForAnotherCodeSkipsThatRecord)
{
    recordThree();
    // Each get_error_text call uses up one record. Code 99 does not match the first record (code
    // 24), so it answers "Error encountered" and skips that record. The next two calls match 36
    // and 25, and a second 25 finds no record left.
    EXPECT_STREQ(get_error_text(99), "Error encountered");
    EXPECT_STREQ(get_error_text(36),
                 " GEF 100: The number for keyword MEASUREMENTTEXT is outside the interval (1, 1500).\n");
    EXPECT_STREQ(get_error_text(25), " GEF 100:\tThe year should be written as yyyy.\n");
    EXPECT_STREQ(get_error_text(25), "Error encountered");
}

TEST_F(ErrorStoreTest, LevelQueriesMoveTheRecentPosition)
{
    recordThree();
    // get_error_level_all returns the most severe (lowest) level of all records, 1 here. It also
    // moves the recent position to the end, so get_error_level_recent then answers −1.
    EXPECT_EQ(get_error_level_all(), 1);
    EXPECT_EQ(get_error_level_recent(), -1);
    // Column 251 is refused, adding one level-2 record that get_error_level_recent reports once.
    set_columninfo(251, "m", "length", 1); // 36, level 2
    EXPECT_EQ(get_error_level_recent(), 2);
    EXPECT_EQ(get_error_level_recent(), -1);
    EXPECT_EQ(get_error_level_all(), 1);
}

TEST_F(ErrorStoreTest, LogGroupsMessagesByLevelWithCrLf)
{
    recordThree();
    const fs::path log = dir_ / "errors.log";
    ASSERT_EQ(write_error_log(log.c_str()), 1);
    // Blocks come in order of level. Each block has a header naming its level, then its messages
    // with "\n" turned into "\r\n", then a blank line.
    EXPECT_EQ(readFile(log),
              "*** Errorlevel: GEF SEVERE (1) ***\r\n"
              " GEF 100:\tRepeated keyword encountered: GEFID\r\n"
              "\r\n"
              "*** Errorlevel: GEF MINOR (3) ***\r\n"
              " GEF 100: The number for keyword MEASUREMENTTEXT is outside the interval (1, 1500).\r\n"
              "\r\n"
              "*** Errorlevel: GEF WARNING (4) ***\r\n"
              " GEF 100:\tThe year should be written as yyyy.\r\n"
              "\r\n");
    // Writing the log changes nothing in the store.
    EXPECT_EQ(takeErrors().size(), 3u);
}

TEST_F(ErrorStoreTest, LogReplacesAnOlderFile)
{
    const fs::path log = dir_ / "errors.log";
    // No records exist here, so the older file is truncated to an empty log rather than kept
    // beside a new one; the folder still holds just one file.
    std::ofstream(log) << "old contents that are longer than the new log";
    ASSERT_EQ(write_error_log(log.c_str()), 1);
    EXPECT_EQ(readFile(log), "");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(ErrorStoreTest, UnwritableLogRecordsError40)
{
    const fs::path log = dir_ / "missing-folder" / "errors.log";
    // The parent folder does not exist, so write_error_log returns 0. The failure is recorded as
    // error 40 at level 1, with the system message naming the path.
    EXPECT_EQ(write_error_log(log.c_str()), 0);
    EXPECT_EQ(get_error_level_last(), 1);
    EXPECT_EQ(takeErrors(),
              (std::vector<GefError>{{40, " GEF 100: File " + log.string() +
                                              " cannot be opened: No such file or directory.\n"}}));
}

TEST_F(ErrorStoreTest, EachRecordKeepsItsOwnText)
{
    // A reset starts a new read; the records of the earlier one stay readable
    // with their own texts, not with the texts of later records.
    ASSERT_EQ(init_gef_for_editing(2, 2), 1);
    set_gefid(1, 2, 0);
    ASSERT_EQ(init_gef_for_editing(2, 2), 1);
    set_dataconversion(1, 1, -1, "ADD", "2", "", "", 0, "");
    set_gefid(1, 3, 0);
    // The two GEFID refusals carry the same text, and the scan −1 refusal between them keeps its
    // own text.
    EXPECT_EQ(takeErrors(),
              (std::vector<GefError>{
                  {42, " GEF 100: Unsupported ID, GEFID is currently supported up to 1, 1, 0\n"},
                  {42, " GEF 100: Zero or negative scan numbers are not allowed\n"},
                  {42, " GEF 100: Unsupported ID, GEFID is currently supported up to 1, 1, 0\n"},
              }));
}

TEST_F(ErrorStoreTest, EarlierMessagesSurviveALaterInit)
{
    recordThree();
    ASSERT_EQ(init_gef_for_editing(2, 2), 1);
    set_gefid(1, 2, 0);
    const std::vector<GefError> errors = takeErrors();
    // The three records from recordThree plus the GEFID refusal after the reset make four in all,
    // and the earlier texts are unchanged.
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_EQ(errors[0], (GefError{24, " GEF 100:\tRepeated keyword encountered: GEFID\n"}));
    EXPECT_EQ(errors[2], (GefError{25, " GEF 100:\tThe year should be written as yyyy.\n"}));
    EXPECT_EQ(errors[3].code, 42);
}

TEST_F(ErrorStoreTest, FullStoreKeepsTheFirstThousand)
{
    ASSERT_EQ(init_gef_for_editing(1, 1), 1);
    // 1001 level-3 records overfill a store that holds 1000. The extra record, the level-1 record
    // after it and the data conversion are all dropped, so the overall level stays 3.
    for (int i = 0; i < 1001; ++i)
        set_measurementtext(0, "x", "y");                                 // level 3
    set_gefid(1, 0, 0);                                                   // level 1, dropped
    EXPECT_EQ(set_dataconversion(0, 1, 1, "ADD", "2", "", "", 0, ""), 0); // refused, store full
    EXPECT_EQ(get_error_level_all(), 3);

    int codes = 0;
    // Counting calls until get_error_code answers 0 gives the number of kept records.
    while (get_error_code() != 0)
        ++codes;
    EXPECT_EQ(codes, 1000);

    const fs::path log = dir_ / "full.log";
    ASSERT_EQ(write_error_log(log.c_str()), 1);
    const std::string text = readFile(log);
    const std::string ending = "\r\n Too many errors, only 1000 of them are logged.\r\n";
    ASSERT_GE(text.size(), ending.size());
    // A full store ends the log with a blank line and the notice. rfind finding the only header at
    // offset 0 shows that every kept record sits in the one level-3 block.
    EXPECT_EQ(text.substr(text.size() - ending.size()), ending);
    EXPECT_EQ(text.rfind("*** Errorlevel: "), 0u); // one block only
}

TEST_F(ErrorStoreTest, EveryLevelBlockEndsWithTheFullNotice)
{
    ASSERT_EQ(init_gef_for_editing(1, 1), 1);
    // One level-4 record and 999 level-1 records fill the store to exactly 1000, which is already
    // enough for the notice.
    set_filedate(999, 1, 1); // level 4
    for (int i = 0; i < 999; ++i)
        set_gefid(1, 0, 0); // level 1
    const fs::path log = dir_ / "full.log";
    ASSERT_EQ(write_error_log(log.c_str()), 1);
    const std::string text = readFile(log);
    const std::string notice = " Too many errors, only 1000 of them are logged.\r\n";
    const size_t warningBlock = text.find("*** Errorlevel: GEF WARNING (4) ***\r\n");
    ASSERT_NE(warningBlock, std::string::npos);
    // The notice closes the level-1 block right before the level-4 header, and it also closes the
    // level-4 block at the end of the file.
    EXPECT_EQ(text.substr(warningBlock - notice.size(), notice.size()), notice);
    EXPECT_EQ(text.substr(text.size() - notice.size()), notice);
}

} // namespace
