// The program's own GEF reader: every header question, the data separator, the
// fields of every data line and the interval of their lengths, as the importers ask
// them.
#include "fuzz/FuzzTarget.h"

#include "gefio/MyGEF_routines.h"
#include "model/MySysUtils.h"
#include "platform/RunTime.h"
#include "support/ScriptedMainWindow.h"

#include <vector>

namespace
{

void askHeader(TMyGefReader &reader)
{
    reader.get_my_projectid_type();
    reader.get_my_testid();
    reader.get_my_projectname();
    reader.get_my_fileowner();
    reader.get_my_companyid_naam();
    reader.get_my_companyid_nummer();
    reader.get_my_companyid_landcode();
    reader.get_my_zid_hoogtetype();
    reader.get_my_zid_z();
    reader.get_my_xyid_kaarttype();
    reader.get_my_xyid_x();
    reader.get_my_xyid_y();
    reader.get_my_REPORTCODE();
    reader.ReportKind();
    reader.IsVersion100CptReport();
    reader.get_my_get_parent_reference();
    reader.get_my_parent_value();
    for (int n = 1; !reader.get_my_child_reference(n).isEmpty(); ++n) {
    }
    for (int nr = 1; nr <= 42; ++nr) {
        reader.get_my_measurementvar_waarde(nr);
        reader.get_my_measurementvar_grootheid(nr);
    }
    for (const int nr : {1, 3, 4, 5, 6, 101, 104, 105, 1014})
        for (int sub = 1; sub <= 3; ++sub)
            reader.get_my_measurementtext_tekst(nr, sub);
}

// An impossible date or time of day is an error the importers pass on.
void askDates(TMyGefReader &reader)
{
    for (auto question :
         {&TMyGefReader::get_my_startdate, &TMyGefReader::get_my_filedate, &TMyGefReader::get_my_starttime}) {
        try {
            (reader.*question)();
        } catch (const rtl::EConvertError &) {
        }
    }
}

void readData(TMyGefReader &reader)
{
    const int columns = reader.get_my_column();
    const QString separator = reader.GetSeperatorStr();
    const int firstScan = reader.get_my_firstscan();
    const int lastScan = reader.get_my_lastscan();
    // The importers ask the columns they read; the file's count decides how many.
    for (int r = 1; r <= std::min(columns, 64); ++r) {
        reader.get_my_columninfo_nummer(r);
        reader.get_my_Columnvoid(r);
    }
    const double lengthVoid = reader.get_my_Columnvoid(1);
    if (!reader.get_my_BeginData())
        return;
    // The open's interval is taken from the first field of every line, read as its
    // column pass reads the fields.
    std::vector<double> fields;
    std::vector<double> lengths;
    const qsizetype lines = std::min<qint64>(qint64(lastScan) - firstScan + 1, reader.DataLineCount() + 1);
    for (qsizetype i = 0; i < lines; ++i) {
        const QStringView line = reader.ReadLine();
        for (int field = 0; field < 4; ++field)
            TMyGefReader::get_my_data(line, field, separator);
        TMyGefReader::ReadDataFieldsAsWritten(line, separator, fields);
        if (!fields.empty())
            lengths.push_back(fields.front());
    }
    TMyGefReader::SamplingIntervalOfLengths(lengths, lengthVoid);
}

} // namespace

TARVANE_FUZZ_TARGET(gef_reader)
{
    auto state = fuzz::stateAnsweringFrom(data, size);
    const QString file = fuzz::writeInput("reader.gef", data, size);
    TMyGefReader reader;
    bool opened = false;
    fuzz::refusingWithAReason<EInOutError>([&] {
        reader.open_my_gef_to_read(file);
        opened = true;
    });
    if (opened) {
        askHeader(reader);
        askDates(reader);
        readData(reader);
        reader.close_my_gef_to_read();
    }
    fuzz::clearWorkFolder();
}
