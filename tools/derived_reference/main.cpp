// Writes the reference table of the derived signals (see DerivedReference.h) that
// gefio_tests compares with tests/data/derived_values_three_soundings.txt. Run it on
// purpose only, after a change meant to move derived values:
//
//   tools/record-derived-reference.sh [build folder]
//
// or by hand: derived_reference <samples folder> <table file>.
#include "DerivedReference.h"

#include "support/ScriptedMainWindow.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: derived_reference <samples folder> <table file>\n");
        return 2;
    }
    TScriptedMainWindow state;
    const QStringList lines = derivedreference::Lines(QString::fromLocal8Bit(argv[1]));
    QFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    for (const QString &line : lines)
        file.write(line.toUtf8() + '\n');
    file.close();
    std::printf("%lld lines written to %s\n", static_cast<long long>(lines.size()), argv[2]);
    return file.error() == QFileDevice::NoError ? 0 : 1;
}
