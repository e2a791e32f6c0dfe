// The road a user takes most often, in-process and without windows: open a GEF
// sounding as the open command does (the report-code look that sends dissipation
// files elsewhere, the import, the raw and filtered signals, the derived ones),
// draw all its standard sheets with every plot flag on, and the checks that the
// road really produced a sounding. Shared by the benchmarks and by the test that
// keeps their results unchanged.
#pragma once

#include "gefio/MyGEF_routines.h"
#include "gefio/gefimport.h"
#include "model/MainWindowState.h"
#include "model/SettingsXML.h"
#include "model/import.h"
#include "model/sounding.h"
#include "platform/PageStore.h"
#include "plot/BuiltInLogo.h"
#include "plot/MyCanvasRout.h"
#include "plot/PlotRoutines.h"
#include "support/NoSheetTabs.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QString>

namespace mainroad
{

// Opens the file into the sounding; False when the import refuses it or the file
// is a dissipation test (which the open command opens another way).
inline bool Open(const QString &path, TCpt &sounding, const TMainWindowState &state)
{
    KeepMemoryForOpening(path);
    TGefImport importer(path, &sounding);
    bool dissipation = false;
    {
        // As the open command does: the import takes the lines the report-code check
        // read, and nothing else keeps them once the import's reader lets them go.
        TMyGefReader header;
        header.open_my_gef_to_read(path);
        dissipation = header.IsDissipationReport();
        importer.UseFileReadBefore(header.FileText());
        header.close_my_gef_to_read();
    }
    if (dissipation)
        return false;
    if (!importer.my_GEF_import())
        return false;
    importer.CalcSignals();
    sounding.Calculate();
    if (state.ConstValues->f_filterbool)
        sounding.Filter(state.ConstValues->f_filterfactor);
    sounding.CalculateDerived();
    return true;
}

// Empty when the road made qc with `scans` samples, a signal for the sleeve
// friction and the inclination columns and the derived signals; else what is
// missing. A file whose data block was not found opens with no samples and
// must not be timed as if it had been read.
inline QString RoadShortfall(const TCpt &sounding, int scans)
{
    const TSignal *qc = sounding.getSignal(TSignalIdent::qc);
    if (qc == nullptr || qc->ValueList.empty())
        return QStringLiteral("the road made no qc samples");
    if (int(qc->ValueList.size()) != scans)
        return QStringLiteral("qc has %1 samples instead of %2").arg(qc->ValueList.size()).arg(scans);
    for (TSignalIdent kind : {TSignalIdent::fs, TSignalIdent::i_res, TSignalIdent::Rf, TSignalIdent::qn,
                              TSignalIdent::ic, TSignalIdent::soilfr}) {
        const TSignal *signal = sounding.getSignal(kind);
        if (signal == nullptr || signal->ValueList.empty())
            return QStringLiteral("the road made no %1 samples").arg(TCpt::getSignalStrXML(kind));
    }
    return {};
}

// The logo the sheets carry when no company logo file exists.
using ::BuiltInLogo;

// Every plot flag on, A4, the series drawn from ground level.
inline TSettings AllFlagsSettings()
{
    TSettings settings;
    for (int flag = 0; flag < PlotFlagCount; ++flag)
        settings.setPlotFlag(TPlotFlag(flag), true);
    settings.PlotSize = ps_a4;
    settings.StartPlotAt = QStringLiteral("Groundlevel");
    return settings;
}

// All standard sheets of the sounding into the store (emptied first), A4 portrait.
inline void DrawAllSheets(TCpt &sounding, TSettings &settings, const QImage *logo, PageStore &store)
{
    PaperSizeFlags = TPaperSizeFlags();
    store.Clear();
    store.SetPaperType(pA4);
    store.SetOrientation(poPortrait);
    TNoSheetTabs tabs;
    store.BeginDoc();
    try {
        PlotASounding(sounding, settings, logo, nullptr, store, tabs);
    } catch (...) {
        store.EndDoc();
        throw;
    }
    store.EndDoc();
}

} // namespace mainroad
