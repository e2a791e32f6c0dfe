/*
 * Opens GEF files for the program's own reader and answers questions about them. Opening reads and
 * decodes the file with geffile::ReadText, FindLines splits the text into header lines and
 * data-line spans, and open_my_gef_read_before installs that text and resets the read position and
 * the per-file lookups. ReadLine moves one position across the header lines and then the data
 * lines, giving blank data lines as empty views. Header questions rewind and walk the header lines
 * through NextHeaderLine, so any data position is lost. GetSubItem and GefFolderOf are plain
 * string helpers.
 */
#include "gefio/MyGEF_routines.h"

#include "gefio/GefFileBytes.h"
#include "gefio/MyGEF_routinesShared.h"
#include "model/MySysUtils.h"
#include "platform/Progress.h"
#include "platform/TextFile.h"
#include "platform/Translation.h"

#include <algorithm>
#include <limits>

using gefreader::FindLines;
using gefreader::TrimBlanksAndTabs;
using rtl::Copy;

// --- Lifecycle and positioning ------------------------------------------------------

void TMyGefReader::open_my_gef_to_read(const QString &FileName)
{
    TGefFileText text;
    QString reason;
    geffile::TLeftOut leftOut;
    {
        // The text is read and decoded piece by piece, each reported within this part;
        // its lines are found in the rest.
        const progress::TStep reading(0, 0.8);
        // ReadText refuses unreadable, irregular or oversized files with a reason, which is raised
        // here together with the file name.
        if (!geffile::ReadText(FileName, text.Text, reason, leftOut))
            throw EInOutError(i18n::_("Cannot open %1: %2").arg(FileName, reason).toStdString());
    }
    text.FileName = FileName;
    FindLines(text, leftOut);
    open_my_gef_read_before(text);
}

void TMyGefReader::open_my_gef_read_before(const TGefFileText &Text)
{
    F_Text = Text;
    F_Position = 0;
    // These lookups hold header line indexes of the text they were built from, so every newly
    // installed text must empty them.
    F_NumberedKeys.clear();
    F_NumberedCommaKeys.clear();
    F_ColumnInfoLines.reset();
    F_Open = true;
}

void TMyGefReader::close_my_gef_to_read()
{
    if (!F_Open)
        throw EInOutError("File not open");
    F_Open = false;
    F_Text = TGefFileText();
    F_Position = 0;
    F_NumberedKeys.clear();
    F_NumberedCommaKeys.clear();
    F_ColumnInfoLines.reset();
}

bool TMyGefReader::get_my_BeginData()
{
    // The header end was found when the file was opened; the lines don't change.
    if (F_Text.EndOfHeader < 0) {
        // Without "#EOH=" the position is set to the end, so ReadLine then gives only empty views.
        F_Position = LineCount();
        return false;
    }
    F_Position = F_Text.EndOfHeader + 1;
    return true;
}

QStringView TMyGefReader::ReadLine()
{
    if (AtEnd())
        return {};
    const qsizetype line = F_Position++;
    const qsizetype headerLines = F_Text.HeaderLines.size();
    if (line < headerLines)
        return F_Text.HeaderLines.at(line);
    // Data line numbers count blank lines, but the spans hold only the non-blank ones. A number
    // with no span is therefore a blank line, and it is returned empty below.
    const auto dataLine = std::uint32_t(line - headerLines);
    const std::vector<TGefLineSpan> &spans = *F_Text.DataLines;
    // Lines are read in turn; after a jump the place is looked up.
    const bool inTurn = F_NextDataLine <= spans.size() &&
                        (F_NextDataLine == spans.size() || spans[F_NextDataLine].Line >= dataLine) &&
                        (F_NextDataLine == 0 || spans[F_NextDataLine - 1].Line < dataLine);
    if (!inTurn)
        F_NextDataLine = std::size_t(std::lower_bound(spans.begin(), spans.end(), dataLine,
                                                      [](const TGefLineSpan &span, std::uint32_t number) {
                                                          return span.Line < number;
                                                      }) -
                                     spans.begin());
    if (F_NextDataLine == spans.size() || spans[F_NextDataLine].Line != dataLine)
        return {};
    const TGefLineSpan &span = spans[F_NextDataLine++];
    return QStringView(F_Text.Text).mid(span.Start, span.Length);
}

const QString *TMyGefReader::NextHeaderLine()
{
    if (F_Position >= F_Text.HeaderLines.size())
        return nullptr;
    return &F_Text.HeaderLines.at(F_Position++);
}

qsizetype TMyGefReader::DataLineCount() const
{
    return F_Text.DataLineCount;
}

QString TMyGefReader::GetLineFromGef(const QString &Key, bool AddBlank)
{
    return TrimBlanksAndTabs(GetRawLineFromGef(Key, AddBlank));
}

QString TMyGefReader::GetRawLineFromGef(const QString &Key, bool AddBlank)
{
    const QString key = AddBlank ? Key + QLatin1Char(' ') : Key;
    Rewind();
    // The header lines end with the "#EOH=" line, so a key on it is found too.
    while (const QString *line = NextHeaderLine()) {
        if (line->contains(key))
            return Copy(*line, int(key.size()) + 1, std::numeric_limits<int>::max());
    }
    return {};
}

QString TMyGefReader::GetSubItem(const QString &Str, int ItemNr)
{
    // Not every writer puts a blank after the comma: "#ZID= 31000,-4.2500".
    if (ItemNr < 0)
        return {};
    qsizetype start = 0;
    // Example: "a, b,c" with ItemNr 2 puts the commas at 1 and 4, so start becomes 5. No comma
    // follows, so the result is "c".
    for (int i = 0; i < ItemNr; ++i) {
        const qsizetype comma = Str.indexOf(QLatin1Char(','), start);
        if (comma < 0)
            return {};
        start = comma + 1;
    }
    const qsizetype end = Str.indexOf(QLatin1Char(','), start);
    return TrimBlanksAndTabs(Str.mid(start, end < 0 ? -1 : end - start));
}

QString GefFolderOf(const QString &Path)
{
    // Example: "C:\data/x.gef" has its last delimiter at 7 and gives "C:\data/". A bare name gives
    // -1 + 1 = 0, so the result is "".
    const qsizetype cut = std::max(Path.lastIndexOf(QLatin1Char('\\')), Path.lastIndexOf(QLatin1Char('/')));
    return Path.left(cut + 1);
}
