#include "platform/LineSplitter.h"

namespace linesplit
{

namespace
{

// Whether the sixteen bytes at Bytes are Pair's two bytes eight times over (LF LF for
// a run of LF, CR LF for a run of CR LF).
bool SixteenOf(const char *Bytes, const char (&Pair)[2])
{
#if defined(__SSE2__)
    const __m128i pattern = _mm_set1_epi16(short(uchar(Pair[0]) | (uchar(Pair[1]) << 8)));
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(Bytes));
    return _mm_movemask_epi8(_mm_cmpeq_epi8(bytes, pattern)) == 0xFFFF;
#else
    for (int i = 0; i < 16; ++i) {
        if (Bytes[i] != Pair[i % 2])
            return false;
    }
    return true;
#endif
}

} // namespace

qsizetype TLineSplitter::PassEmptyLinesFrom(const char *Bytes, qsizetype R, qsizetype Size, qsizetype &Empty)
{
    static constexpr char kLfLf[2] = {'\n', '\n'};
    static constexpr char kCrLf[2] = {'\r', '\n'};
    while (R < Size) {
        if (!FAfterCr) {
            while (R + 16 <= Size && SixteenOf(Bytes + R, kLfLf)) {
                R += 16;
                Empty += 16;
            }
            while (R + 16 <= Size && SixteenOf(Bytes + R, kCrLf)) {
                R += 16;
                Empty += 8;
            }
            if (R == Size)
                break;
        }
        const char c = Bytes[R];
        if (c == '\n' && FAfterCr) {
            FAfterCr = false;
            ++R;
            continue;
        }
        if (!IsLineEnd(c)) {
            FAfterCr = false;
            break;
        }
        FAfterCr = c == '\r';
        ++Empty;
        ++R;
    }
    return R;
}

} // namespace linesplit
