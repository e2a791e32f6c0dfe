// Soundings built in memory for the export tests, and the bytes of the files written.
#pragma once

#include "model/sounding.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace export_test
{

// A signal of that kind with one sample per value, placed at the given lengths.
inline TSignal &AddSignal(TCpt &cpt, TSignalIdent kind, const std::vector<double> &lengths,
                          const std::vector<double> &values)
{
    auto signal = std::make_unique<TSignal>();
    signal->SignalIdent = kind;
    for (std::size_t i = 0; i < values.size(); ++i)
        signal->AddSignalValueGef(values[i], lengths[i], lengths[i]);
    cpt.IdentSet.set(kind);
    return *cpt.AddSignal(std::move(signal));
}

// Lengths 0, step, 2 step, ... for `count` samples.
inline std::vector<double> Lengths(std::size_t count, double step = 0.02)
{
    std::vector<double> lengths;
    for (std::size_t i = 0; i < count; ++i)
        lengths.push_back(double(i) * step);
    return lengths;
}

// The header of the example used throughout: J1, S12, Acme, Delft, 12 March 2021, C7.
inline void SetExampleHeader(TCpt &cpt)
{
    cpt.JobNumber = QStringLiteral("J1");
    cpt.SoundingNr = QStringLiteral("S12");
    cpt.ClientName = QStringLiteral("Acme");
    cpt.Location = QStringLiteral("Delft");
    cpt.StartDate = rtl::EncodeDate(2021, 3, 12);
    cpt.ConeNumber = QStringLiteral("C7");
}

inline QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// The lines of a written file, split at CR LF (the last, empty part dropped).
inline QList<QByteArray> FileLines(const QString &path)
{
    QList<QByteArray> lines = FileBytes(path).split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    for (QByteArray &line : lines) {
        EXPECT_TRUE(line.endsWith('\r')) << line.toStdString();
        line.chop(1);
    }
    return lines;
}

} // namespace export_test
