/*
 * Builds the reference table of derived signals as text lines. Lines switches the program language
 * to English, runs AppendSounding for each name from SoundingNames, then restores the earlier
 * language. AppendSounding reads one file into a TCpt and runs the computing pipeline; when the
 * global constants switch filtering on, it filters before the derived values. It then samples
 * every signal at the lengths Positions picks from the cone resistance.
 */
#include "DerivedReference.h"

#include "gefio/gefimport.h"
#include "model/MainWindowState.h"
#include "model/sounding.h"
#include "platform/Translation.h"

#include <array>
#include <charconv>
#include <memory>
#include <optional>

namespace derivedreference
{

namespace
{

constexpr int PositionCount = 6;

std::string ToChars(double value, std::chars_format format, int precision)
{
    // 64 characters hold either form at the chosen precision, and result.ptr marks the end because
    // to_chars writes no terminator.
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format, precision);
    return std::string(buffer.data(), result.ptr);
}

// Sample indexes of the cone resistance: first, last and four evenly between.
std::vector<std::size_t> Positions(std::size_t count)
{
    std::vector<std::size_t> positions;
    for (int i = 0; i < PositionCount; ++i) {
        // Spreads six picks over the indexes: for 11 samples, (10*i)/5 gives 0, 2, 4, 6, 8, 10.
        const std::size_t index = (count - 1) * std::size_t(i) / (PositionCount - 1);
        // With fewer than six samples, picks repeat: for 3 samples the raw picks 0, 0, 0, 1, 1, 2
        // become 0, 1, 2.
        if (positions.empty() || positions.back() != index)
            positions.push_back(index);
    }
    return positions;
}

void AppendSounding(QStringList &lines, const QString &SamplesDir, const QString &name)
{
    auto sounding = std::make_unique<TCpt>();
    TGefImport reader(SamplesDir + QLatin1Char('/') + name, sounding.get());
    try {
        // A read or compute failure adds one line for that sounding and moves on to the next, so
        // the table differs from a good one.
        if (!reader.my_GEF_import()) {
            lines << name + QStringLiteral(" not read");
            return;
        }
        reader.CalcSignals();
        sounding->Calculate();
        if (MainWindow->ConstValues->f_filterbool)
            sounding->Filter(MainWindow->ConstValues->f_filterfactor);
        sounding->CalculateDerived();
    } catch (const std::exception &e) {
        lines << name + QStringLiteral(" failed: ") + QString::fromUtf8(e.what());
        return;
    }
    const TSignal *qc = sounding->getSignal(TSignalIdent::qc);
    if (qc == nullptr || qc->ValueList.empty()) {
        lines << name + QStringLiteral(" has no cone resistance");
        return;
    }
    lines << QStringLiteral("sounding ") + name + QStringLiteral(" signals ") +
                 QString::number(sounding->SignalList.size()) + QStringLiteral(" qc samples ") +
                 QString::number(qc->ValueList.size());
    for (std::size_t position : Positions(qc->ValueList.size())) {
        const double length = qc->ValueList[position].Length;
        lines << QStringLiteral("length ") + Exact(length);
        for (std::size_t s = 0; s < sounding->SignalList.size(); ++s) {
            const TSignal &signal = *sounding->SignalList[s];
            // Each signal line holds its list index, numeric identifier and short unit.
            QString line = QStringLiteral("  ") + QString::number(s) + QLatin1Char(' ') +
                           QString::number(Ord(signal.SignalIdent)) + QLatin1Char(' ') +
                           signal.ShortSignalUnitStr + QStringLiteral(" | ");
            std::optional<TValueRecord> sample;
            // Lengths must match bit for bit; a signal with no sample at that qc length prints
            // "none".
            for (const TValueRecord &record : signal.ValueList)
                if (record.Length == length) {
                    sample = record;
                    break;
                }
            if (!sample)
                line += QStringLiteral("none");
            else
                line += QStringLiteral("value ") + Exact(sample->Value) + QStringLiteral(" depth ") +
                        Exact(sample->Depth);
            lines << line;
        }
    }
}

} // namespace

const QStringList &SoundingNames()
{
    static const QStringList names = {
        QStringLiteral("CPT-F3b-i3-23913-completion-CPT.GEF"),
        QStringLiteral("2323535_BR03.GEF"),
        QStringLiteral("minimal.gef"),
    };
    return names;
}

QString Exact(double value)
{
    // Thirteen hex digits give all 52 fraction bits; 16 digits after the point give 17 significant
    // digits.
    return QString::fromStdString(ToChars(value, std::chars_format::hex, 13) + " (" +
                                  ToChars(value, std::chars_format::scientific, 16) + ")");
}

QStringList Lines(const QString &SamplesDir)
{
    // Some captions follow the program language: the table is in English whatever the
    // language an earlier test left behind.
    const QString language = i18n::GetCurrentLanguage();
    // Saves the current language first so it can be restored for later tests.
    i18n::UseLanguage(QStringLiteral("en"));
    QStringList lines;
    for (const QString &name : SoundingNames())
        AppendSounding(lines, SamplesDir, name);
    i18n::UseLanguage(language);
    return lines;
}

} // namespace derivedreference
