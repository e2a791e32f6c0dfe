// The one splitter of a file's bytes into lines, as the pieces of the file come in:
// lines end at CR LF, LF or CR (a CR LF cut by the end of a piece is still one line
// end), and runs of lines that end at once, which padded files hold by the million,
// are passed over sixteen bytes at a time. The GEF reader and the line readers of the
// field files split with it; what a line is to them (its limits, whether it is kept)
// stays with each.
#pragma once

#include <QtGlobal>

#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace linesplit
{

inline bool IsLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

// The first CR or LF at or after From; Size when there is none.
inline qsizetype NextLineEnd(const char *Bytes, qsizetype From, qsizetype Size)
{
    qsizetype i = From;
#if defined(__SSE2__)
    // Sixteen bytes at a time: a data line is found in a few steps.
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    for (; i + 16 <= Size; i += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(Bytes + i));
        const unsigned found =
            unsigned(_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, cr), _mm_cmpeq_epi8(bytes, lf))));
        if (found != 0)
            return i + std::countr_zero(found);
    }
#endif
    for (; i < Size; ++i) {
        if (IsLineEnd(Bytes[i]))
            return i;
    }
    return Size;
}

// Splits the bytes of one file, handed in as its pieces come, telling a sink what it
// finds, in the order of the file:
//   bool Run(const char *Bytes, qsizetype Count)  bytes of the line being read (no
//                                                 line end; a line may come in runs)
//   bool EndLine(const char *LineEnd)             the line read ends, at its CR or LF,
//                                                 or at the file's end (nullptr)
//   bool EmptyLines(qsizetype Count)              Count lines that ended at once
// A sink's false stops the split there (Take and Finish then give false).
class TLineSplitter
{
  public:
    // Takes the next piece of the file, Size bytes from Bytes.
    template <typename TSink> bool Take(const char *Bytes, qsizetype Size, TSink &Sink)
    {
        qsizetype r = 0;
        while (r < Size) {
            if (FAtLineStart) {
                qsizetype empty = 0;
                r = PassEmptyLines(Bytes, r, Size, empty);
                if (empty > 0 && !Sink.EmptyLines(empty))
                    return false;
                if (r == Size)
                    break;
            }
            const qsizetype end = NextLineEnd(Bytes, r, Size);
            if (end > r && !Sink.Run(Bytes + r, end - r))
                return false;
            FAtLineStart = false;
            if (end == Size)
                break;
            FAfterCr = Bytes[end] == '\r';
            FAtLineStart = true;
            r = end + 1;
            if (!Sink.EndLine(Bytes + end))
                return false;
        }
        return true;
    }

    // The end of the file: the last line, when it has no line end, ends there.
    template <typename TSink> bool Finish(TSink &Sink) { return FAtLineStart || Sink.EndLine(nullptr); }

  private:
    // Passes over the lines that end at once from R on (the LF of a CR LF is no line
    // of its own), counting them into Empty; where the next line starts, or Size.
    // Most lines start with text, or with the LF of the CR LF before them: those are
    // looked at here, on the way of every line.
    qsizetype PassEmptyLines(const char *Bytes, qsizetype R, qsizetype Size, qsizetype &Empty)
    {
        if (!FAfterCr && !IsLineEnd(Bytes[R]))
            return R;
        if (FAfterCr && R + 1 < Size && Bytes[R] == '\n' && !IsLineEnd(Bytes[R + 1])) {
            FAfterCr = false;
            return R + 1;
        }
        return PassEmptyLinesFrom(Bytes, R, Size, Empty);
    }
    // The same for any bytes, runs of LF or CR LF sixteen bytes at a time.
    qsizetype PassEmptyLinesFrom(const char *Bytes, qsizetype R, qsizetype Size, qsizetype &Empty);

    bool FAtLineStart = true;
    // The last line ended with a CR: an LF that follows belongs to it.
    bool FAfterCr = false;
};

} // namespace linesplit
