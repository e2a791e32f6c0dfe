// A zero-one dissipation file opened by itself: the test, and the sounding its first
// line names, read from beside it. The input holds the dissipation file, then after a
// file separator the zero file, then after another the one file; the zero file is
// written under the name the dissipation file gives it.
#include "fuzz/FieldFileInput.h"
#include "fuzz/FuzzTarget.h"

#include "gefio/DispImport.h"
#include "model/CPTUtilRouts.h"
#include "model/ModelError.h"
#include "model/MySysUtils.h"
#include "model/dissipation.h"
#include "platform/TextFile.h"
#include "support/ScriptedMainWindow.h"

#include <memory>

namespace
{

// The zero file's name as the reader takes it from the first line.
QString namedZeroFile(const QByteArray &DissipationFile)
{
    // The first line as the reader takes it: within the first 4 kB, up to CR or LF.
    QByteArray first = DissipationFile.left(4096);
    for (qsizetype i = 0; i < first.size(); ++i) {
        if (first[i] == '\r' || first[i] == '\n') {
            first.truncate(i);
            break;
        }
    }
    if (first.startsWith("\xEF\xBB\xBF"))
        first.remove(0, 3);
    QString line = textfile::fromCp1252(first);
    line.remove(0, line.left(3).toUpper().contains(QLatin1String("CPT")) ? 6 : 19);
    return textfile::fileNamePart(line);
}

} // namespace

TARVANE_FUZZ_TARGET(zero_one_dissipation)
{
    auto state = fuzz::stateAnsweringFrom(data, size);
    fuzz::takeSettingsFrom(*state, fuzz::byteAt(data, size, 12));
    const QList<QByteArray> parts = fuzz::splitInput(data, size, 3);
    const QString testName = QStringLiteral("S1.D01");
    const QString testFile = fuzz::writeFile(testName, parts[0]);
    const QString zeroName = namedZeroFile(parts[0]);
    // A name the work folder cannot hold (a control character, too long) stays unwritten;
    // one with a NUL byte is not even asked for, as no file system takes it.
    if (!zeroName.isEmpty() && !zeroName.contains(QChar(0)) &&
        zeroName.compare(testName, Qt::CaseInsensitive) != 0) {
        const QString zeroFile = fuzz::writeFile(zeroName, parts[1]);
        const QString oneName = QFileInfo(GetOneFileName(zeroFile)).fileName();
        if (oneName.compare(testName, Qt::CaseInsensitive) != 0)
            fuzz::writeFile(oneName, parts[2]);
    }

    auto sounding = std::make_unique<TCpt>();
    TDissipation test(sounding.get());
    TDispImport reader(testFile, sounding.get(), &test);
    // These three end in the open routine's "This is not a valid GEF-file"; a file it
    // does not read gives False, and says why where it could not be read.
    fuzz::refusingWithAReason<EInOutError, rtl::EConvertError, EModelError>([&] {
        if (reader.import())
            fuzz::runComputations(reader, *sounding, *state, false);
    });
    fuzz::clearWorkFolder();
}
