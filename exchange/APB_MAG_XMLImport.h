// The importer of APB magneto-cone test files: the magnetometer axes and the two
// inclinations, one sample per data line, and the header from the root's attributes.
//
// The file declares its channels in "ChannelId" items (a code and the channel number
// the data lines use); only the five known pairs of code and number make signals.
// Each "DataLine" holds the depth in its "BaseData" and one reading per "ChannelData".
// The equipment writes -999999999 for a missing reading.
#pragma once

#include "gefio/gefimport.h"
#include "model/import.h"
#include "model/sounding.h"
#include "platform/RunTime.h"

#include <QString>

class TXMLAPBTestType;

class TAPB_MAG_XMLImport : public TImport
{
  public:
    // Reads nothing yet.
    TAPB_MAG_XMLImport(const QString &FileName, TCpt *ASounding);

    // Reads the file into the sounding and returns True. Throws EXMLDocError for a file
    // that cannot be read or is not well-formed, and rtl::EConvertError when an integer
    // attribute it reads is absent, empty or not an integer; the sounding is then left
    // as it was.
    bool import() override;

    // A date and time written year first ("2016-03-21T14:05:37", "2016-03-21 14:05:37"),
    // either part alone; the time alone lands on day 0. The clock's now for a text it
    // cannot read.
    static rtl::TDateTime ExtractDateTime(const QString &TimeDate);

    TSignal *Create_MagX();
    TSignal *Create_MagY();
    TSignal *Create_MagZ();
    TSignal *Create_inc_x();
    TSignal *Create_inc_y();

  private:
    // Everything import takes from the file, read whole before the sounding changes.
    struct TContents;
    static TContents ReadContents(const TXMLAPBTestType &Test);
    void CreateSignals(const TContents &Contents);
    void AddSamples(const TContents &Contents);

    QString FName;
    // The signals are those of GEF files, with the file's own short caption for the
    // magnetometer axes.
    TGefImport F_GefFactories;
};
