// One fuzz target per reader of outside files. A target takes the raw bytes of
// one input, puts them where the reader expects a file and reads it the way the
// program does. The same target runs under libFuzzer (each target its own
// program, built with clang by fuzz/run.sh) and inside the reader tests, which
// replay the seed corpus and every input of fuzz/crashes through it.
//
//   TARVANE_FUZZ_TARGET(plot_settings_xml)
//   {
//       const QString file = fuzz::writeInput("settings.xml", data, size);
//       ...
//   }
#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <string>

class TCpt;
class TImport;
class TMainWindowState;
class TScriptedMainWindow;

namespace fuzz
{

using TargetFunction = void (*)(const uint8_t *data, size_t size);

// Called by TARVANE_FUZZ_TARGET; the replay tests look targets up by name.
bool registerTarget(const char *name, TargetFunction function);
const std::map<std::string, TargetFunction> &targets();

// A folder of this process for the files the targets make; removed at exit.
// Targets never write anywhere else.
QString workFolder();

// Writes the input into the work folder under fileName (a bare name; folders
// below the work folder are made as needed) and returns its full path.
QString writeInput(const QString &fileName, const uint8_t *data, size_t size);

// Removes every file and folder below the work folder, so one input never sees
// the files of the one before.
void clearWorkFolder();

// The program-wide state of a test run, becoming MainWindow while it lives. The
// choice questions (sleeve area, magneto full scale, temperature sensor, friction
// ratio) are answered from the input's first bytes, so every branch is reachable.
std::unique_ptr<TScriptedMainWindow> stateAnsweringFrom(const uint8_t *data, size_t size);

// The byte at index, 0 beyond the input.
uint8_t byteAt(const uint8_t *data, size_t size, size_t index);

// Whether an error says why: the program shows its text to the user, and an error
// of no text (or only blanks) tells the user nothing.
bool hasReason(const std::exception &error);

// Runs Read as a command of the program does: an error of one of the Refusals, which
// the program shows to the user as the reason a file is not read, ends it. Any other
// error, and a refusal without a reason, is a fault: it is thrown on, and fails the
// target as a crash does.
template <class... Refusals, class Read> void refusingWithAReason(Read read)
{
    try {
        read();
    } catch (const std::exception &error) {
        const bool refusal = (... || (dynamic_cast<const Refusals *>(&error) != nullptr));
        if (!refusal || !hasReason(error))
            throw;
    }
}

// What the open routine runs on a sounding its reader has read: the signals made
// from the raw ones, the raw values, the depths when asked, the filter when the
// preferences say so, and the derived values.
void runComputations(TImport &reader, TCpt &sounding, const TMainWindowState &state, bool updateDepth);

} // namespace fuzz

#define TARVANE_FUZZ_CONCAT_(a, b) a##b
#define TARVANE_FUZZ_CONCAT(a, b) TARVANE_FUZZ_CONCAT_(a, b)

#ifdef TARVANE_FUZZ_ENTRY
// A libFuzzer program: the target is its entry point.
#define TARVANE_FUZZ_TARGET(name)                                                                            \
    static void TARVANE_FUZZ_CONCAT(fuzzTarget_, name)(const uint8_t *data, size_t size);                    \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)                                  \
    {                                                                                                        \
        TARVANE_FUZZ_CONCAT(fuzzTarget_, name)(data, size);                                                  \
        return 0;                                                                                            \
    }                                                                                                        \
    static void TARVANE_FUZZ_CONCAT(fuzzTarget_, name)(const uint8_t *data, size_t size)
#else
// Inside the reader tests: the target registers itself by name.
#define TARVANE_FUZZ_TARGET(name)                                                                            \
    static void TARVANE_FUZZ_CONCAT(fuzzTarget_, name)(const uint8_t *data, size_t size);                    \
    [[maybe_unused]] static const bool TARVANE_FUZZ_CONCAT(fuzzRegistered_, name) =                          \
        ::fuzz::registerTarget(#name, TARVANE_FUZZ_CONCAT(fuzzTarget_, name));                               \
    static void TARVANE_FUZZ_CONCAT(fuzzTarget_, name)(const uint8_t *data, size_t size)
#endif
