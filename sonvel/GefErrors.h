#pragma once
// The error store: every problem the library finds becomes one record here,
// since the library never shows a message and never throws. Callers read the
// records one by one, ask for the last one or the most severe level, or have
// the store written as a log file.
#include <cstdint>
#include <string>
#include <vector>

namespace sonvel
{

enum class GefKey : int32_t;

// Levels: 1..4 are faults against the GEF syntax, 11..14 against a report
// standard; the level modulo 10 is its class, 1 the most severe.
enum GefLevel : int32_t {
    kGefSevere = 1,
    kGefError = 2,
    kGefMinor = 3,
    kGefWarning = 4,
    kStandardSevere = 11,
    kStandardError = 12,
    kStandardMinor = 13,
    kStandardWarning = 14,
};

struct GefErrorRecord {
    int32_t code = -1;
    int32_t keyword = 0; // keyword code, or 0 when the record carries a text
    int64_t number = 0;  // 64 bits so that sizes in messages are never cut
    int64_t field = 0;
    int32_t level = 0;
    std::string text; // at most kTextLength characters
    // Why a file could not be written (error 40), when that is known.
    std::string reason;
    // The step of the write that failed, as the message names it ("opened", "synced",
    // "closed"; GefSafeFile::failedStep).
    std::string step = "opened";
};

class GefErrorStore
{
  public:
    static constexpr size_t kCapacity = 1000;
    static constexpr size_t kTextLength = 127;
    static constexpr size_t kMessageLength = 511;

    // Records an error that names a keyword. 1 when stored, 0 when the store
    // is full. Operations that refuse after recording return this result.
    int record(int32_t code, GefKey keyword, int64_t number, int64_t field, int32_t level);
    // Records an error that carries a text instead of a keyword.
    int recordText(int32_t code, const char *text, int64_t number, int64_t field, int32_t level);
    int recordText(int32_t code, const std::string &text, int64_t number, int64_t field, int32_t level)
    {
        return recordText(code, text.c_str(), number, field, level);
    }

    // Records error 40: the file cannot be written, for the reason given (the
    // system's words, or what the file is), which its message names, with the step
    // that failed: "File x.gef cannot be synced: Input/output error."
    int recordFileNotWritten(const char *fileName, const std::string &reason, const char *step = "opened");

    // A reset of the record: the last error is forgotten, the records stay.
    void forgetLast();

    // get_error_code: the code at the code position, which moves on; 0 at the end.
    int32_t nextCode();
    // get_error_text: the message of the record at the text position.
    const char *nextText(int32_t code);
    int32_t lastCode() const;
    const char *lastText();
    int32_t lastLevel() const;
    // Most severe level class of all records, or of those after the recent
    // position; both move the recent position to the end. -1 when none.
    int32_t levelAll();
    int32_t levelRecent();

    // Writes the store as a log file, CR LF line ends. Records error 40 with its
    // reason and returns false when the file cannot be written.
    bool writeLog(const char *fileName);

    size_t size() const { return records_.size(); }
    const GefErrorRecord &at(size_t index) const { return records_[index]; }
    std::string message(const GefErrorRecord &record) const;

  private:
    int store(GefErrorRecord record);
    int32_t mostSevereFrom(size_t begin);

    std::vector<GefErrorRecord> records_;
    size_t codePosition_ = 0;
    size_t textPosition_ = 0;
    size_t recentPosition_ = 0;
    bool hasLast_ = false;
    GefErrorRecord last_;
    std::string messageBuffer_;
};

// Name of a level for the log ("GEF SEVERE" ...), empty for other numbers.
const char *levelName(int32_t level);

} // namespace sonvel
