#include "exchange/APBTest.h"

#include "platform/Translation.h"

TXMLAPBTestType LoadAPBTest(const QString &FileName)
{
    // A test of a hundred metres at 1 cm is some 10,000 data lines of about 30
    // elements and attributes in 450 bytes: 300,000 of them in 4.5 MB.
    const xmlfile::Limits limits{qint64(16) << 20, 500000, i18n::_("APB test file")};
    return TXMLAPBTestType(LoadXMLDocumentElement(FileName, limits, false));
}
