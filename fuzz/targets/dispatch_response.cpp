// The registry's dispatch response of one CPT, read and every part of the object
// asked for as a program that takes it would ask.
#include "fuzz/FuzzTarget.h"

#include "exchange/XMLNode.h"
#include "exchange/dispatchDataResponse.h"
#include "platform/RunTime.h"

TARVANE_FUZZ_TARGET(dispatch_response)
{
    const QString file = fuzz::writeInput("dispatch.xml", data, size);
    // What the reader raises for a document it cannot read, and the integers for a
    // text that is none.
    fuzz::refusingWithAReason<EXMLDocError, rtl::EConvertError>([&] {
        const TXMLDispatchDataResponseType response = LoaddispatchDataResponse(file);
        (void)response.Get_ResponseType();
        (void)response.Get_DispatchTime();
        const TXMLCPT_OType cpt = response.Get_DispatchDocument().Get_CPT_O();
        (void)cpt.Get_Id();
        (void)cpt.Get_BroId();
        (void)cpt.Get_DeliveryContext().Get_CodeSpace();
        (void)cpt.Get_StandardizedLocation().Get_Location().Get_Pos();
        (void)cpt.Get_DeliveredVerticalPosition().Get_Offset().Text();
        const TXMLConePenetrometerSurveyType survey = cpt.Get_ConePenetrometerSurvey();
        (void)survey.Get_Parameters().Get_ConeResistance();
        (void)survey.Get_Trajectory().Get_FinalDepth().Get_Uom();
        const TXMLConePenetrationTestType test = survey.Get_ConePenetrationTest();
        (void)test.Get_PhenomenonTime().Get_TimeInstant().Get_TimePosition();
        (void)test.Get_CptResult().Get_Values();
        (void)test.Get_CptResult().Get_Encoding().Get_TextEncoding().Get_BlockSeparator();
        const TXMLConePenetrometerType cone = survey.Get_ConePenetrometer();
        (void)cone.Get_ConeSurfaceQuotient().Get_Uom();
        (void)cone.Get_FrictionSleeveSurfaceQuotient().Get_Uom();
        (void)cpt.Get_DeliveryAccountableParty();
    });
    fuzz::clearWorkFolder();
}
