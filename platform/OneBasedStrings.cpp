/*
 * Delphi-style string helpers that take 1-based positions, turn them into QString's 0-based calls
 * and clamp input that is out of range.
 */
#include "platform/OneBasedStrings.h"

namespace rtl
{

QString Copy(const QString &s, int index, int count)
{
    if (index < 1) {
        index = 1;
    }
    if (count <= 0 || index > s.size()) {
        return {};
    }
    // Example: Copy("abcde", 4, 10) calls mid(3, min(10, 2)) and gives "de".
    return s.mid(index - 1, std::min<qsizetype>(count, s.size() - index + 1));
}

void Delete(QString &s, int index, int count)
{
    if (index < 1 || index > s.size() || count <= 0) {
        return;
    }
    s.remove(index - 1, std::min<qsizetype>(count, s.size() - index + 1));
}

int Pos(const QString &sub, const QString &s)
{
    if (sub.isEmpty()) {
        return 0;
    }
    // indexOf gives -1 when sub is absent, so the sum is 0.
    return int(s.indexOf(sub)) + 1;
}

QString Trim(const QString &s)
{
    int begin = 0;
    int end = s.size();
    while (begin < end && s[begin].unicode() <= ' ') {
        ++begin;
    }
    while (end > begin && s[end - 1].unicode() <= ' ') {
        --end;
    }
    return s.mid(begin, end - begin);
}

} // namespace rtl
