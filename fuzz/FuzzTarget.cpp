/*
 * Keeps the process-wide pieces every target uses: a name-to-function table filled by the target
 * macro, and a temporary work folder made on first use. Targets write their input into that folder
 * with writeInput and empty it with clearWorkFolder between inputs. stateAnsweringFrom turns the
 * first twelve input bytes into scripted answers for the choice questions. runComputations repeats
 * the open routine's steps on a freshly read sounding, in a fixed order.
 */
#include "fuzz/FuzzTarget.h"

#include "model/ConstValues.h"
#include "model/import.h"
#include "model/sounding.h"
#include "support/ScriptedMainWindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace fuzz
{

namespace
{

// A function-local static is built on first call, so targets registering from static initialisers
// in other files never find the table unbuilt.
std::map<std::string, TargetFunction> &registry()
{
    static std::map<std::string, TargetFunction> targets;
    return targets;
}

QTemporaryDir &temporaryFolder()
{
    // QTemporaryDir replaces the XXXXXX with random characters and, by default, removes the folder
    // when this static is destroyed at exit.
    static QTemporaryDir folder(QDir::tempPath() + "/tarvane-fuzz-XXXXXX");
    return folder;
}

// One answer from one byte: the item from the low bits, the check box and
// "Use for all" from the two high bits.
TChoiceAnswer answerFrom(uint8_t byte, int items)
{
    // For example, byte 0x45 (69) with two items gives item 69 % 2 = 1, the check box on (0x40
    // set) and "Use for all" off.
    return TChoiceAnswer{byte % items, (byte & 0x40) != 0, (byte & 0x80) != 0};
}

} // namespace

uint8_t byteAt(const uint8_t *data, size_t size, size_t index)
{
    // Reading zero past the end lets short or empty inputs still yield every answer.
    return index < size ? data[index] : 0;
}

bool hasReason(const std::exception &error)
{
    return !QString::fromUtf8(error.what()).trimmed().isEmpty();
}

void runComputations(TImport &reader, TCpt &sounding, const TMainWindowState &state, bool updateDepth)
{
    // Signals come first and derived values last, after any filter.
    reader.CalcSignals();
    sounding.Calculate();
    if (updateDepth)
        sounding.UpdateDepthValues();
    if (state.ConstValues->f_filterbool)
        sounding.Filter(state.ConstValues->f_filterfactor);
    sounding.CalculateDerived();
}

bool registerTarget(const char *name, TargetFunction function)
{
    // A second target of the same name replaces the first; the result exists only so the macro can
    // initialise a static bool with it.
    registry()[name] = function;
    return true;
}

const std::map<std::string, TargetFunction> &targets()
{
    return registry();
}

QString workFolder()
{
    return temporaryFolder().path();
}

QString writeInput(const QString &fileName, const uint8_t *data, size_t size)
{
    const QString path = workFolder() + "/" + fileName;
    // Names holding slashes get their folders made here.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // When the file cannot be opened nothing is written, but the path is still returned.
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
    return path;
}

void clearWorkFolder()
{
    QDir folder(workFolder());
    const QFileInfoList entries =
        folder.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QFileInfo &entry : entries) {
        // A link to a folder is removed as a link, not followed, so nothing outside the work
        // folder is deleted.
        if (entry.isDir() && !entry.isSymLink())
            QDir(entry.absoluteFilePath()).removeRecursively();
        else
            QFile::remove(entry.absoluteFilePath());
    }
}

std::unique_ptr<TScriptedMainWindow> stateAnsweringFrom(const uint8_t *data, size_t size)
{
    auto state = std::make_unique<TScriptedMainWindow>();
    // Any input may make any message; none fails the replay.
    state->AnyMessagesExpected = true;
    // Each question may be asked more than once in one file; three answers each.
    for (size_t round = 0; round < 3; ++round) {
        // Four bytes per round, so the three rounds read bytes 0 to 11.
        const size_t base = round * 4;
        state->FsAreaAnswers.push_back(answerFrom(byteAt(data, size, base), 2));
        state->MagnetoFullScaleAnswers.push_back(answerFrom(byteAt(data, size, base + 1), 3));
        state->TemperatureSensorAnswers.push_back(answerFrom(byteAt(data, size, base + 2), 2));
        // Yes, No, or closed otherwise (-1).
        TChoiceAnswer rf = answerFrom(byteAt(data, size, base + 3), 3);
        // Items 0, 1, 2 become -1, 0, 1; for example byte 7 gives 7 % 3 = 1, so No.
        rf.ItemIndex -= 1;
        state->ImportRfAnswers.push_back(rf);
    }
    // Since byte % 2 equals byte & 1, this is Yes exactly when the first sleeve-area answer picks
    // item 1.
    state->UnscriptedConfirmation = (byteAt(data, size, 0) & 1) ? mrYes : mrNo;
    return state;
}

} // namespace fuzz
