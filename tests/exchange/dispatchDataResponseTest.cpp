// The registry's dispatch response: values and attributes under their namespace
// prefixes, the two procedure elements kept apart, and integers that refuse a text.
#include "exchange/dispatchDataResponse.h"

#include "ExchangeTestFiles.h"
#include "platform/RunTime.h"

#include <gtest/gtest.h>

using exchange_test::Fixture;

namespace
{

// The one fixture file. Its delivery accountable party holds text where an integer is read, which
// IntegersRefuseText relies on.
constexpr const char *kFile = "bro_dispatch_cpt_one_object_bad_party.xml";

// Loads the fixture anew on each call and returns its dispatch document's CPT_O object.
TXMLCPT_OType Object()
{
    return LoaddispatchDataResponse(Fixture(kFile)).Get_DispatchDocument().Get_CPT_O();
}

TEST(DispatchDataResponse, ObjectValues)
{
    const TXMLDispatchDataResponseType response = LoaddispatchDataResponse(Fixture(kFile));
    EXPECT_EQ(response.Get_ResponseType(), "dispatch");
    EXPECT_EQ(response.Get_DispatchTime(), "2019-05-06T10:11:12+02:00");
    const TXMLCPT_OType cpt = response.Get_DispatchDocument().Get_CPT_O();
    EXPECT_EQ(cpt.Get_BroId(), "CPT000000000001");
    EXPECT_EQ(cpt.Get_Id(), "BRO_0001");
    EXPECT_EQ(cpt.Get_QualityRegime(), "IMBRO");
    // The code space is an attribute and the context is its text; both are read as strings.
    EXPECT_EQ(cpt.Get_DeliveryContext().Get_CodeSpace(), "urn:bro:cpt:DeliveryContext");
    EXPECT_EQ(cpt.Get_DeliveryContext().Text(), "publiekeTaak");
    EXPECT_EQ(cpt.Get_StandardizedLocation().Get_Location().Get_Pos(), "52.1 5.1");
    EXPECT_EQ(cpt.Get_StandardizedLocation().Get_Location().Get_SrsName(), "urn:ogc:def:crs:EPSG::4258");
    EXPECT_EQ(cpt.Get_DeliveredVerticalPosition().Get_Offset().Get_Uom(), "m");
    // The offset's text is kept as written, "-1.23", with its unit as an attribute.
    EXPECT_EQ(cpt.Get_DeliveredVerticalPosition().Get_Offset().Text(), "-1.23");
}

TEST(DispatchDataResponse, Survey)
{
    const TXMLConePenetrometerSurveyType survey = Object().Get_ConePenetrometerSurvey();
    EXPECT_EQ(survey.Get_Id(), "BRO_0003");
    EXPECT_EQ(survey.Get_Parameters().Get_ConeResistance(), "ja");
    EXPECT_EQ(survey.Get_Parameters().Get_FrictionRatio(), "nee");
    // Absent values read as empty text.
    EXPECT_EQ(survey.Get_Parameters().Get_Temperature(), "");
    EXPECT_EQ(survey.Get_FinalProcessingDate().Get_VoidReason(), "");
    EXPECT_EQ(survey.Get_Trajectory().Get_FinalDepth().Get_Uom(), "m");
    // An absent element is told by Exists, unlike absent values, which read as empty text.
    EXPECT_FALSE(survey.Get_Trajectory().Get_PredrilledDepth().Exists());
    EXPECT_EQ(survey.Get_ConePenetrometer().Get_Description(), "CP15");

    // The survey's procedure is not the test's.
    EXPECT_EQ(survey.Get_Procedure_().Get_ExpertCorrectionPerformed(), "nee");
    const TXMLConePenetrationTestType test = survey.Get_ConePenetrationTest();
    // The test's procedure is nil: its nil attribute reads "true".
    EXPECT_EQ(test.Get_Procedure_().Get_Nil_(), "true");
    EXPECT_EQ(test.Get_PhenomenonTime().Get_Type_(), "simple");
    EXPECT_EQ(test.Get_PhenomenonTime().Get_TimeInstant().Get_TimePosition(), "2019-04-01");
    // The result values stay one text; the encoding gives the separators to split it by.
    EXPECT_EQ(test.Get_CptResult().Get_Values(), "0.0,1.2;0.02,1.3");
    EXPECT_EQ(test.Get_CptResult().Get_ElementType().Get_Href(), "urn:bro:cpt:cptResult");
    EXPECT_EQ(test.Get_CptResult().Get_Encoding().Get_TextEncoding().Get_BlockSeparator(), ";");
}

TEST(DispatchDataResponse, IntegersRefuseText)
{
    const TXMLCPT_OType cpt = Object();
    // These getters convert on each call. A text throws rtl::EConvertError from the getter, while
    // the cone surface quotient's unit reads as the integer 1.
    EXPECT_THROW(cpt.Get_DeliveryAccountableParty(), rtl::EConvertError);
    const TXMLConePenetrometerType cone = cpt.Get_ConePenetrometerSurvey().Get_ConePenetrometer();
    EXPECT_EQ(cone.Get_ConeSurfaceQuotient().Get_Uom(), 1);
    EXPECT_THROW(cone.Get_FrictionSleeveSurfaceQuotient().Get_Uom(), rtl::EConvertError);
}

TEST(DispatchDataResponse, NotWellFormed)
{
    QTemporaryDir dir;
    const QByteArray whole = exchange_test::ReadFixture(kFile);
    // The first 200 bytes of the fixture cut the XML short, and loading a document that is not
    // well formed throws EXMLDocError.
    const QString cut = exchange_test::WriteFile(dir, QStringLiteral("cut.xml"), whole.left(200));
    EXPECT_THROW(LoaddispatchDataResponse(cut), EXMLDocError);
}

} // namespace
