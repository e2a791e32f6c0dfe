// Sounding windows on soundings built in memory, with the user's configuration folder
// pointed at a temporary folder so that no real default plot settings are read.
#pragma once

#include "editor/formsounding.h"
#include "model/sounding.h"
#include "platform/RunTime.h"
#include "platform/widgets/StringGrid.h"
#include "support/ScriptedMainWindow.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QScrollBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <memory>

namespace sounding_form_test
{

inline TSignal &AddSignal(TCpt &cpt, TSignalIdent kind, const QString &shortCaption, TFormatId format,
                          bool storedInFiles = true)
{
    auto signal = std::make_unique<TSignal>();
    signal->SignalIdent = kind;
    signal->ShortSignalUnitStr = shortCaption;
    signal->SignalUnitStr = shortCaption;
    signal->FormatId = format;
    signal->StoreInFile = storedInFiles;
    signal->Color = 0x0000FF;
    cpt.IdentSet.set(kind);
    return *cpt.AddSignal(std::move(signal));
}

// Samples every 2 cm down to `depth` metres.
inline void AddSamples(TSignal &signal, double depth, double value)
{
    const long count = long(rtl::Round(depth * 50));
    for (long i = 0; i <= count; ++i) {
        const double position = i * 0.02;
        signal.AddSignalValueGef(value + 0.1 * (i % 7), position, position);
    }
}

// A sounding of that file with penetration length, qc and (unless told) fs.
inline std::unique_ptr<TCpt> MakeSounding(const QString &fileName, double depth = 10, bool withFs = true)
{
    auto cpt = std::make_unique<TCpt>();
    cpt->FileName = fileName;
    cpt->SoundingNr = QStringLiteral("S1");
    AddSamples(AddSignal(*cpt, TSignalIdent::PenetrationLength_Signal, "Length [m]", fi4_3), depth, 0);
    AddSamples(AddSignal(*cpt, TSignalIdent::qc, "qc [MPa]", fi4_3), depth, 5);
    if (withFs)
        AddSamples(AddSignal(*cpt, TSignalIdent::fs, "fs [MPa]", fi4_4), depth, 0.05);
    return cpt;
}

// A shown grid's columns are each at least as wide as Qt's own measure of their
// heading and of the texts of all their rows (the row headings for column 0), and
// where they do not fit the grid scrolls sideways.
inline void ExpectEveryColumnShowsItsTextsWhole(TStringGrid &grid)
{
    grid.horizontalHeader()->setResizeContentsPrecision(-1);
    EXPECT_GE(grid.ColWidth(0), grid.verticalHeader()->sizeHint().width());
    int total = grid.ColWidth(0);
    for (int col = 1; col < grid.ColCount(); ++col) {
        SCOPED_TRACE(grid.Cells(col, 0).toStdString());
        EXPECT_GE(grid.ColWidth(col), grid.horizontalHeader()->sectionSizeHint(col - 1));
        // The table's own measure of a column (protected in QTableView, public above it).
        EXPECT_GE(grid.ColWidth(col), static_cast<QAbstractItemView &>(grid).sizeHintForColumn(col - 1));
        total += grid.ColWidth(col);
    }
    if (total > grid.width()) {
        EXPECT_GT(grid.horizontalScrollBar()->maximum(), 0);
    }
}

class SoundingFormTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        FHadConfig = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        FOldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(Config.path()));
    }
    void TearDown() override
    {
        if (FHadConfig)
            qputenv("XDG_CONFIG_HOME", FOldConfig);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }

    // A path in the temporary sounding folder.
    QString InFolder(const QString &name) const { return Folder.path() + QLatin1Char('/') + name; }

    TScriptedMainWindow State;
    QTemporaryDir Folder;
    QTemporaryDir Config;

  private:
    bool FHadConfig = false;
    QByteArray FOldConfig;
};

} // namespace sounding_form_test
