// Sounding windows in the real main window, opened as the Open command opens them
// (added and shown, then bound), from copies of the bundled example.
#pragma once

#include "DialogAnswers.h"
#include "ShellFixture.h"

#include "editor/formsounding.h"

#include <QByteArrayList>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QTemporaryDir>
#include <functional>

namespace ribbon_test
{

inline void WaitMs(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

inline QByteArray ReadFile(const QString &name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QByteArrayList WithoutOffsets(const QByteArray &file)
{
    QByteArrayList lines = file.split('\n');
    lines.removeIf([](const QByteArray &line) { return line.contains("Offcm>"); });
    return lines;
}

class RibbonTest : public ShellTest
{
  protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        W = MakeWindow();
        W->show();
    }

    QString Path(const QString &name) const { return Folder.path() + QLatin1Char('/') + name; }

    // A plot-settings file for the sounding file `name`.
    void WritePlotSettings(const QString &name, const std::function<void(TSettings &)> &change)
    {
        QDir().mkpath(Path("XML"));
        TSettings settings;
        change(settings);
        settings.exportXML(Path("XML/" + name + ".xml"), true);
    }

    // The example opened under this name; its window is the active one.
    TSoundingForm *Open(const QString &name)
    {
        QFile::copy(QStringLiteral(TARVANE_SOURCE_DIR "/examples/example.gef"), Path(name));
        W->OpenCPTFile(Path(name));
        return W->ActiveSoundingForm();
    }

    // A window on a sounding built in memory, added and bound as the open routine does.
    TSoundingForm *OpenInMemory(std::unique_ptr<TCpt> cpt)
    {
        auto *form = new TSoundingForm(W.get());
        W->MdiArea->addSubWindow(form);
        form->show();
        form->sounding(std::move(cpt));
        return form;
    }

    std::unique_ptr<TMainWindow> W;
    QTemporaryDir Folder;
};

// qc and fs only, on two metres.
inline std::unique_ptr<TCpt> QcFsSounding(const QString &fileName)
{
    auto cpt = std::make_unique<TCpt>();
    cpt->FileName = fileName;
    for (TSignalIdent kind : {TSignalIdent::PenetrationLength_Signal, TSignalIdent::qc, TSignalIdent::fs}) {
        auto signal = std::make_unique<TSignal>();
        signal->SignalIdent = kind;
        signal->ShortSignalUnitStr = TCpt::getSignalStr(kind);
        signal->StoreInFile = true;
        for (int i = 0; i <= 100; ++i)
            signal->AddSignalValueGef(1 + 0.01 * (i % 5), i * 0.02, i * 0.02);
        cpt->IdentSet.set(kind);
        cpt->AddSignal(std::move(signal));
    }
    return cpt;
}

// A signal of this kind with the samples of the sounding's length.
inline void AddSignalOfKind(TCpt &cpt, TSignalIdent kind)
{
    auto signal = std::make_unique<TSignal>();
    signal->SignalIdent = kind;
    signal->ShortSignalUnitStr = TCpt::getSignalStr(kind);
    signal->StoreInFile = true;
    for (int i = 0; i <= 100; ++i)
        signal->AddSignalValueGef(0.5 + 0.01 * (i % 5), i * 0.02, i * 0.02);
    cpt.IdentSet.set(kind);
    cpt.AddSignal(std::move(signal));
}

// qc and fs and a signal of every kind a signal toggle of the ribbon plots.
inline std::unique_ptr<TCpt> EverySignalSounding(const QString &fileName)
{
    using K = TSignalIdent;
    auto cpt = QcFsSounding(fileName);
    for (K kind : {K::u2,          K::i_res,       K::Qst,    K::Qt_a,      K::MagX,          K::Temperature,
                   K::Ec_GeoPoint, K::Er_GeoPoint, K::Rf,     K::u0,        K::uqc,           K::Qt,
                   K::qe,          K::qn,          K::du,     K::rovztotal, K::rovzeffective, K::bq,
                   K::qnorm,       K::fnorm,       K::soilfr, K::IFA,       K::drmin,         K::drmax,
                   K::sumin,       K::ic,          K::n60,    K::sumin_qt,  K::SoundingSpeed})
        AddSignalOfKind(*cpt, kind);
    return cpt;
}

} // namespace ribbon_test
