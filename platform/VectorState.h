// The state of the processor's wide vector registers at the start of numeric work.
// On x86-64 processors with AVX, code that leaves the upper halves of the vector
// registers in use (Qt's string hashing does for short keys, and Qt hashes strings
// all the time once its GUI is up) makes every later SSE instruction of
// the process pay a transition penalty on some processors: the log, pow and
// divisions of the open road and the derived signals then run 5 to 20 times
// slower. Nothing we call is sure to clear that state again, so the numeric work clears it
// itself at its entries: the open road, the derived signals, the sheet drawing and
// the exports. Clearing changes no value (the lower halves, which SSE uses, stay)
// and costs a few cycles; on a processor without AVX nothing is done.
#pragma once

#include <optional>

namespace vectorstate
{

// Marks the upper halves of the vector registers unused (vzeroupper) where the
// processor has AVX; nothing elsewhere. Call it at the entry of numeric work,
// after whatever may have used them (Qt's drawing and its string hash).
void ClearUpperState();

// Whether the upper halves of the first 16 vector registers are in use now, as
// the processor reports it (XGETBV 1); nothing when the processor cannot say.
std::optional<bool> UpperStateInUse();

// The entries of numeric work that tests watch: each clears the state (as
// ClearUpperState) and then tells the listener, when one is set, its name and
// whether the upper halves are in use before and after the clearing.
enum class TEntry { Import, Calculate, CalcSignals, CalculateDerived };
void EnterNumericWork(TEntry entry);
using TEntryListener = void (*)(TEntry entry, std::optional<bool> inUseBefore,
                                std::optional<bool> inUseAfter);
// Sets the listener (tests); null: none, as in the program.
void SetEntryListener(TEntryListener listener);

} // namespace vectorstate
