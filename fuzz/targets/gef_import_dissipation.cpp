// A GEF dissipation test and the sounding file it names, opened as the open routine
// opens a ".GEF" file. The input holds the opened file, then (after a line "#====#")
// the other file: the PARENT sounding of a test opened by itself, or the first CHILD
// test of a sounding. That file is written under the name the first file gives it,
// beside it in the work folder, so both roads are taken.
#include "fuzz/FuzzTarget.h"

#include "gefio/gefimport.h"
#include "model/ConstValues.h"
#include "model/MySysUtils.h"
#include "model/dissipation.h"
#include "model/sounding.h"
#include "platform/TextFile.h"
#include "support/ScriptedMainWindow.h"

#include <QFileInfo>

#include <cstring>
#include <stdexcept>

namespace
{

constexpr char kMarker[] = "\n#====#\n";

void Computations(TGefImport &reader, TCpt &sounding)
{
    reader.CalcSignals();
    sounding.Calculate();
    sounding.CalculateDerived();
}

// The name the opened file gives its companion, when it is a plain file name.
QString companionName(const QString &openedFile, bool dissipation)
{
    TMyGefReader header;
    header.open_my_gef_to_read(openedFile);
    const QString reference =
        dissipation ? header.get_my_get_parent_reference() : header.get_my_child_reference(1);
    header.close_my_gef_to_read();
    const QString name = textfile::fileNamePart(reference);
    if (name.isEmpty() || name.contains(QChar(0)) || name == QLatin1String("opened.gef"))
        return {};
    return name;
}

void openTest(const QString &file)
{
    TCpt sounding;
    TGefImport reader(file, &sounding);
    TDissipation test(&sounding);
    if (!reader.my_GEF_ImportDisp(&test))
        return;
    reader.SetFileName(sounding.OneFileName());
    if (!reader.my_GEF_import())
        return;
    Computations(reader, sounding);
}

void openSoundingWithTests(const QString &file)
{
    TCpt sounding;
    TGefImport reader(file, &sounding);
    if (!reader.my_GEF_import())
        return;
    Computations(reader, sounding);
    const QStringList children = *sounding.ChildFileNames;
    for (const QString &child : children) {
        const QString fullName = GefFolderOf(sounding.OneFileName()) + textfile::fileNamePart(child);
        reader.SetFileName(fullName);
        if (!QFileInfo::exists(fullName))
            continue;
        TDissipation test(&sounding);
        reader.my_GEF_ImportDisp(&test);
    }
}

} // namespace

TARVANE_FUZZ_TARGET(gef_import_dissipation)
{
    auto state = fuzz::stateAnsweringFrom(data, size);
    const uint8_t *marker = static_cast<const uint8_t *>(memmem(data, size, kMarker, sizeof kMarker - 1));
    const size_t firstSize = marker ? size_t(marker - data) : size;
    const QString file = fuzz::writeInput("opened.gef", data, firstSize);
    // The open routine shows "This is not a valid GEF-file" (or, for a file it cannot
    // read at all, "Could not read the file"). A test whose sounding has no signals
    // fails in addValue on the list index, by design, and shows the same.
    fuzz::refusingWithAReason<std::runtime_error, std::out_of_range>([&] {
        TMyGefReader header;
        header.open_my_gef_to_read(file);
        const bool dissipation = header.IsDissipationReport();
        header.close_my_gef_to_read();
        if (marker) {
            const QString name = companionName(file, dissipation);
            const size_t rest = firstSize + sizeof kMarker - 1;
            if (!name.isEmpty())
                fuzz::writeInput(name, data + rest, size - rest);
        }
        if (dissipation)
            openTest(file);
        else
            openSoundingWithTests(file);
    });
    fuzz::clearWorkFolder();
}
