/*
 * Loads a file's document element and wraps it as the dispatch response.
 */
#include "exchange/dispatchDataResponse.h"

TXMLDispatchDataResponseType LoaddispatchDataResponse(const QString &FileName)
{
    return TXMLDispatchDataResponseType(LoadXMLDocumentElement(FileName, true));
}
