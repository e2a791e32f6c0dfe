// The APB magneto-cone XML file, imported into a new sounding as the open routine
// does.
#include "fuzz/FuzzTarget.h"

#include "exchange/APB_MAG_XMLImport.h"
#include "exchange/XMLNode.h"
#include "model/sounding.h"
#include "platform/RunTime.h"
#include "support/ScriptedMainWindow.h"

TARVANE_FUZZ_TARGET(apb_import)
{
    auto state = fuzz::stateAnsweringFrom(data, size);
    // Plot type decides the captions of the magnetometer signals.
    state->SetPlotType(size > 0 && (data[size - 1] & 1) ? DutchPlot : InternationalPlot);
    const QString file = fuzz::writeInput("test.xml", data, size);
    TCpt sounding;
    TAPB_MAG_XMLImport reader(file, &sounding);
    // What import raises for a file it cannot read; the open routine reports it.
    fuzz::refusingWithAReason<EXMLDocError, rtl::EConvertError>([&] { reader.import(); });
    fuzz::clearWorkFolder();
}
