// The GEF library through its C interface, as a program using it would: open
// the record, read the file, look at what came in, free the record. When the
// first byte of the input is odd, a successful read goes on through the data
// conversion and the operations on cone penetration test data, which work on
// whatever the file put into the matrix.
#include "fuzz/FuzzTarget.h"

#include "sonvel/sonvel.h"

#include <QByteArray>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace
{

// The library keeps its two temporary files of text data in the folder named
// by TMP: point it into the work folder for the one read.
class TemporaryFolderOfLibrary
{
  public:
    TemporaryFolderOfLibrary()
    {
        if (const char *old = std::getenv("TMP"))
            previous_ = old;
        ::setenv("TMP", fuzz::workFolder().toLocal8Bit().constData(), 1);
    }
    ~TemporaryFolderOfLibrary()
    {
        if (previous_)
            ::setenv("TMP", previous_->c_str(), 1);
        else
            ::unsetenv("TMP");
    }

  private:
    std::optional<std::string> previous_;
};

// Every text the library hands out is read to its end, so a text that is not
// terminated or already released shows up under the sanitizers.
// Numbers are noted too, so that no call is optimised away.
size_t touched = 0;
void touch(const char *text)
{
    if (text != nullptr)
        touched += std::strlen(text);
}
void note(double number)
{
    touched += size_t(number > 0);
}

void lookAtHeader()
{
    note(get_gefid_release());
    note(get_gefid_versie());
    note(get_gefid_update());
    touch(get_companyid_naam());
    touch(get_projectid_nummer());
    touch(get_dataformat());
    touch(get_datatype());
    touch(get_procedurecode_code());
    touch(get_columntext_tekst());
    note(get_firstscan());
    note(get_lastscan());
    note(get_columnseparator());
    for (int32_t n = 1; n <= 20; ++n) {
        touch(get_comment(n));
        touch(get_measurementtext_tekst(n));
        note(get_measurementvar_waarde(n));
        touch(get_dataconversion_method(n));
    }
    // Only the columns there are: each getter past them records an error.
    const int32_t columns = get_column_flag() != 0 ? std::min(get_column(), 250) : 0;
    for (int32_t c = 1; c <= columns; ++c) {
        touch(get_columninfo_eenheid(c));
        touch(get_columninfo_grootheid(c));
        note(get_columninfo_nummer(c));
        if (get_columnvoid_flag(c) != 0)
            note(get_columnvoid(c));
        note(get_columnminmax_min(c));
        note(get_columnminmax_max(c));
    }
}

void lookAtData()
{
    const int32_t scans = get_nr_scans();
    const int32_t columns = get_column();
    if (scans <= 0 || columns <= 0)
        return;
    double sum = 0;
    for (int32_t c = 1; c <= columns; ++c) {
        for (int32_t s = 1; s <= scans; ++s)
            sum += get_data(c, s);
    }
    // One past either end of the matrix is refused, not read.
    sum += get_data(columns + 1, 1) + get_data(1, scans + 1) + get_data(0, 0);
    note(sum);
    for (int32_t s = 1; s <= std::min(scans, 1000); ++s) {
        touch(get_columntext_text(s));
        touch(get_columntext_text_field(s, 1));
    }
}

void lookAtErrors()
{
    for (int32_t code = get_error_code(); code != 0; code = get_error_code())
        touch(get_error_text(code));
    touch(get_last_error_text());
    note(get_error_level_all());
    note(get_error_level_recent());
    note(get_error_level_last());
}

void convertAndOperate()
{
    volt2phys(0);
    calc_all_columnminmax();
    calc_rf(1);
    gca_shift_friction();
    gca_shift_rf();
    gca_add_diepte();
    gca_pre_excavate();
    gca_pre_excavate_corr();
    maak_tijdkolom(12);
    gcr_shift_columns();
}

} // namespace

TARVANE_FUZZ_TARGET(sonvel_read_gef)
{
    const bool operate = size > 0 && (data[0] & 1) != 0;
    const QString file = fuzz::writeInput("input.gef", data, size);
    {
        const TemporaryFolderOfLibrary folder;
        init_gef();
        const bool read = read_gef(file.toLocal8Bit().constData()) == 1;
        lookAtHeader();
        lookAtData();
        if (read && operate) {
            convertAndOperate();
            lookAtHeader();
            lookAtData();
        }
        lookAtErrors();
        free_gef();
    }
    fuzz::clearWorkFolder();
}
