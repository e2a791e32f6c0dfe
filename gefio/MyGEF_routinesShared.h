// What the parts of the program's own GEF reader share: the trimming of header
// values and data fields, the number reading with a default, and the line finding
// the file's opening calls. Internal to the MyGEF_routines unit.
#pragma once

#include "gefio/GefFileBytes.h"
#include "gefio/MyGEF_routines.h"
#include "model/MySysUtils.h"

#include <QString>
#include <QStringView>

namespace gefreader
{

inline bool IsBlankOrTab(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// Writers pad values with blanks and tabs ("#LASTSCAN= 50" followed by a tab); they
// are no part of a value or of a list item.
inline QString TrimBlanksAndTabs(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsBlankOrTab(text[begin]))
        ++begin;
    while (end > begin && IsBlankOrTab(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

inline double NumberOr(const QString &text, double Default)
{
    return rtl::StrToFloatDef(text, Default);
}

// The text without the blanks and control characters around it (as rtl::Trim),
// as a view on it.
inline QStringView TrimmedView(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].unicode() <= ' ')
        ++begin;
    while (end > begin && text[end - 1].unicode() <= ' ')
        --end;
    return text.mid(begin, end - begin);
}

// The lines of File.Text and what is counted of them (MyGEF_routinesData.cpp).
void FindLines(TGefFileText &File, const geffile::TLeftOut &LeftOut);

} // namespace gefreader
