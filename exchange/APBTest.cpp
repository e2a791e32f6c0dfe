#include "exchange/APBTest.h"

TXMLAPBTestType LoadAPBTest(const QString &FileName)
{
    return TXMLAPBTestType(LoadXMLDocumentElement(FileName, false));
}
