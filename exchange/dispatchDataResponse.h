// The dispatch response in which the Dutch subsurface registry (BRO) delivers one
// registered cone penetration test ("dispatchDataResponse" holding one "CPT_O"). Read-only,
// and no command of the program reads such a document yet.
//
// The document uses the registry's CPT dispatch schema, version 1.1 (a namespace whose
// path is "/xsd/dscpt/1.1", on whatever host), with GML, SWE and xlink parts; elements
// and attributes are looked up by local name, so any prefixes do. Every element occurs
// once. Values are texts except the few read as integers, which throw
// rtl::EConvertError when they are not.
#pragma once

#include "exchange/XMLNode.h"

// clang-format off
class TXMLDeliveryContextType : public TXMLNode
{
  public:
    using TXMLNode::TXMLNode;
    // In GML a codeSpace attribute names the code list an element's value belongs to. This class
    // has a getter only for that attribute, not for the code in the element's own text.
    QString Get_CodeSpace() const { return AttributeText("codeSpace"); }
};

class TXMLSurveyPurposeType : public TXMLNode
{
  public:
    using TXMLNode::TXMLNode;
    // Reached through Get_SurveyPurpose of CPT_O; as with the other code classes here, only its
    // codeSpace has a getter.
    QString Get_CodeSpace() const { return AttributeText("codeSpace"); }
};

class TXMLResearchReportDateType : public TXMLNode
{
  public:
    using TXMLNode::TXMLNode;
    // The child "date" as text, unconverted; parsing it into a date is left to the caller.
    QString Get_Date() const { return ChildText("date"); }
};

class TXMLCptStandardType : public TXMLNode
{
  public:
    using TXMLNode::TXMLNode;
    // The CPT standard is a code of CPT_O, and this class reads only its codeSpace.
    QString Get_CodeSpace() const { return AttributeText("codeSpace"); }
};

class TXMLLocationType : public TXMLNode
{
  public:
    using TXMLNode::TXMLNode;
    // srsName names the coordinate reference system of Pos. Read the two together, since Pos gives
    // coordinates in that system only.
    QString Get_SrsName() const { return AttributeText("srsName"); }
    // The location's own gml id, separate from the ids of CPT_O, the survey and the test, which
    // have their own Get_Id.
    QString Get_Id() const { return AttributeText("id"); }
    // The coordinates as one text, separated by whitespace as a GML pos writes them; splitting and
    // converting them is left to the caller.
    QString Get_Pos() const { return ChildText("pos"); }
};

class TXMLCoordinateTransformationType : public TXMLNode
{
  public:
    using TXMLNode::TXMLNode;
    // Only the codeSpace of the transformation that led to the standardized location is read.
    QString Get_CodeSpace() const { return AttributeText("codeSpace"); }
};

class TXMLStandardizedLocationType : public TXMLNode
{
  public:
    using TXMLNode::TXMLNode;
    // Each call looks the child up again through ChildElement and builds a fresh wrapper. Keep the
    // returned node when reading several of its values.
    TXMLLocationType Get_Location() const { return TXMLLocationType(ChildElement("location")); }
    // The transformation is a sibling of the location, not a child of it, so it is reached from
    // here.
    TXMLCoordinateTransformationType Get_CoordinateTransformation() const { return TXMLCoordinateTransformationType(ChildElement("coordinateTransformation")); }
};

class TXMLHorizontalPositioningDateType : public TXMLNode
{
  public:
    using TXMLNode::TXMLNode;
    // The date of the horizontal positioning, as the text of its "date" child.
    QString Get_Date() const { return ChildText("date"); }
};

class TXMLHorizontalPositioningMethodType : public TXMLNode
{
  public:
    using TXMLNode::TXMLNode;
    // The positioning method is a code; only its codeSpace is read.
    QString Get_CodeSpace() const { return AttributeText("codeSpace"); }
};

class TXMLDeliveredLocationType : public TXMLNode
{
  public:
    using TXMLNode::TXMLNode;
    // Read by the same TXMLLocationType as the standardized location, so srsName says which system
    // each of the two uses.
    TXMLLocationType Get_Location() const { return TXMLLocationType(ChildElement("location")); }
    TXMLHorizontalPositioningDateType Get_HorizontalPositioningDate() const { return TXMLHorizontalPositioningDateType(ChildElement("horizontalPositioningDate")); }
    TXMLHorizontalPositioningMethodType Get_HorizontalPositioningMethod() const { return TXMLHorizontalPositioningMethodType(ChildElement("horizontalPositioningMethod")); }
};

class TXMLLocalVerticalReferencePointType : public TXMLNode
{
  public:
    using TXMLNode::TXMLNode;
    // The local vertical reference point is a code; only its codeSpace is read.
    QString Get_CodeSpace() const { return AttributeText("codeSpace"); }
};

class TXMLOffsetType : public TXMLNode
{
  public:
    using TXMLNode::TXMLNode;
    // The unit of the offset. The offset's value, the element's text, has no getter in this class.
    QString Get_Uom() const { return AttributeText("uom"); }
};

class TXMLVerticalDatumType : public TXMLNode
{
  public:
    using TXMLNode::TXMLNode;
    // Only the vertical datum's codeSpace is read here.
    QString Get_CodeSpace() const { return AttributeText("codeSpace"); }
};

class TXMLVerticalPositioningDateType : public TXMLNode
{
  public:
    using TXMLNode::TXMLNode;
    // The date of the vertical positioning, as the text of its "date" child.
    QString Get_Date() const { return ChildText("date"); }
};

class TXMLVerticalPositioningMethodType : public TXMLNode
{
  public:
    using TXMLNode::TXMLNode;
    // Only the vertical positioning method's codeSpace is read.
    QString Get_CodeSpace() const { return AttributeText("codeSpace"); }
};

class TXMLDeliveredVerticalPositionType : public TXMLNode
{
  public:
    using TXMLNode::TXMLNode;
    // The five children of the vertical position, each read through its own class. None of them
    // converts a value.
    TXMLLocalVerticalReferencePointType Get_LocalVerticalReferencePoint() const { return TXMLLocalVerticalReferencePointType(ChildElement("localVerticalReferencePoint")); }
    TXMLOffsetType Get_Offset() const { return TXMLOffsetType(ChildElement("offset")); }
    TXMLVerticalDatumType Get_VerticalDatum() const { return TXMLVerticalDatumType(ChildElement("verticalDatum")); }
    TXMLVerticalPositioningDateType Get_VerticalPositioningDate() const { return TXMLVerticalPositioningDateType(ChildElement("verticalPositioningDate")); }
    TXMLVerticalPositioningMethodType Get_VerticalPositioningMethod() const { return TXMLVerticalPositioningMethodType(ChildElement("verticalPositioningMethod")); }
};

class TXMLSampledFeatureType : public TXMLNode
{
  public:
    using TXMLNode::TXMLNode;
    // The nil attribute is found by its local name "nil", so an xsi:nil is found too. Its value,
    // such as "true", comes back as text.
    QString Get_Nil_() const { return AttributeText("nil"); }
};

class TXMLFinalProcessingDateType : public TXMLNode
{
  public:
    using TXMLNode::TXMLNode;
    // Only the voidReason child has a getter, so a caller gets the reason text and no date from
    // this class.
    QString Get_VoidReason() const { return ChildText("voidReason"); }
};

class TXMLCptMethodType : public TXMLNode
{
  public:
    using TXMLNode::TXMLNode;
    // Only the cone penetration method's codeSpace is read.
    QString Get_CodeSpace() const { return AttributeText("codeSpace"); }
};

class TXMLQualityClassType : public TXMLNode
{
  public:
    using TXMLNode::TXMLNode;
    // Only the quality class's codeSpace is read.
    QString Get_CodeSpace() const { return AttributeText("codeSpace"); }
};

class TXMLStopCriterionType : public TXMLNode
{
  public:
    using TXMLNode::TXMLNode;
    // Only the stop criterion's codeSpace is read.
    QString Get_CodeSpace() const { return AttributeText("codeSpace"); }
};

class TXMLPredrilledDepthType : public TXMLNode
{
  public:
    using TXMLNode::TXMLNode;
    // The unit of the predrilled depth; its number, the element's text, has no getter here.
    QString Get_Uom() const { return AttributeText("uom"); }
};

class TXMLFinalDepthType : public TXMLNode
{
  public:
    using TXMLNode::TXMLNode;
    // The unit of the final depth; as with the predrilled depth, only the attribute is read.
    QString Get_Uom() const { return AttributeText("uom"); }
};

class TXMLTrajectoryType : public TXMLNode
{
  public:
    using TXMLNode::TXMLNode;
    // The two depths of the trajectory, each with its own unit attribute.
    TXMLPredrilledDepthType Get_PredrilledDepth() const { return TXMLPredrilledDepthType(ChildElement("predrilledDepth")); }
    TXMLFinalDepthType Get_FinalDepth() const { return TXMLFinalDepthType(ChildElement("finalDepth")); }
};

class TXMLConeSurfaceAreaType : public TXMLNode
{
  public:
    using TXMLNode::TXMLNode;
    // The unit of the cone surface area.
    QString Get_Uom() const { return AttributeText("uom"); }
};

class TXMLConeSurfaceQuotientType : public TXMLNode
{
  public:
    using TXMLNode::TXMLNode;
    int Get_Uom() const { return AttributeInt("uom"); }
};

class TXMLConeToFrictionSleeveDistanceType : public TXMLNode
{
  public:
    using TXMLNode::TXMLNode;
    // The unit of the distance from cone to friction sleeve.
    QString Get_Uom() const { return AttributeText("uom"); }
};

class TXMLFrictionSleeveSurfaceAreaType : public TXMLNode
{
  public:
    using TXMLNode::TXMLNode;
    // The unit of the friction sleeve's surface area.
    QString Get_Uom() const { return AttributeText("uom"); }
};

class TXMLFrictionSleeveSurfaceQuotientType : public TXMLNode
{
  public:
    using TXMLNode::TXMLNode;
    int Get_Uom() const { return AttributeInt("uom"); }
};

class TXMLConeResistanceBeforeType : public TXMLNode
{
  public:
    using TXMLNode::TXMLNode;
    // The unit of the cone resistance measured before the test.
    QString Get_Uom() const { return AttributeText("uom"); }
};

class TXMLConeResistanceAfterType : public TXMLNode
{
  public:
    using TXMLNode::TXMLNode;
    // The unit of the cone resistance after the test; comparing it with the one before is left to
    // the caller.
    QString Get_Uom() const { return AttributeText("uom"); }
};

class TXMLInclinationResultantBeforeType : public TXMLNode
{
  public:
    using TXMLNode::TXMLNode;
    // The unit of the resultant inclination before the test.
    QString Get_Uom() const { return AttributeText("uom"); }
};

class TXMLInclinationResultantAfterType : public TXMLNode
{
  public:
    using TXMLNode::TXMLNode;
    // The unit of the resultant inclination after the test.
    QString Get_Uom() const { return AttributeText("uom"); }
};

class TXMLLocalFrictionBeforeType : public TXMLNode
{
  public:
    using TXMLNode::TXMLNode;
    // The unit of the local friction before the test.
    QString Get_Uom() const { return AttributeText("uom"); }
};

class TXMLLocalFrictionAfterType : public TXMLNode
{
  public:
    using TXMLNode::TXMLNode;
    // The unit of the local friction after the test.
    QString Get_Uom() const { return AttributeText("uom"); }
};

class TXMLPorePressureU1BeforeType : public TXMLNode
{
  public:
    using TXMLNode::TXMLNode;
    // The unit of the u1 pore pressure before the test.
    QString Get_Uom() const { return AttributeText("uom"); }
};

class TXMLPorePressureU1AfterType : public TXMLNode
{
  public:
    using TXMLNode::TXMLNode;
    // The unit of the u1 pore pressure after the test.
    QString Get_Uom() const { return AttributeText("uom"); }
};

class TXMLZeroLoadMeasurementType : public TXMLNode
{
  public:
    using TXMLNode::TXMLNode;
    // Each zero-load quantity has a before and an after element, and only the uom of each can be
    // read here.
    TXMLConeResistanceBeforeType Get_ConeResistanceBefore() const { return TXMLConeResistanceBeforeType(ChildElement("coneResistanceBefore")); }
    TXMLConeResistanceAfterType Get_ConeResistanceAfter() const { return TXMLConeResistanceAfterType(ChildElement("coneResistanceAfter")); }
    TXMLInclinationResultantBeforeType Get_InclinationResultantBefore() const { return TXMLInclinationResultantBeforeType(ChildElement("inclinationResultantBefore")); }
    TXMLInclinationResultantAfterType Get_InclinationResultantAfter() const { return TXMLInclinationResultantAfterType(ChildElement("inclinationResultantAfter")); }
    TXMLLocalFrictionBeforeType Get_LocalFrictionBefore() const { return TXMLLocalFrictionBeforeType(ChildElement("localFrictionBefore")); }
    TXMLLocalFrictionAfterType Get_LocalFrictionAfter() const { return TXMLLocalFrictionAfterType(ChildElement("localFrictionAfter")); }
    TXMLPorePressureU1BeforeType Get_PorePressureU1Before() const { return TXMLPorePressureU1BeforeType(ChildElement("porePressureU1Before")); }
    TXMLPorePressureU1AfterType Get_PorePressureU1After() const { return TXMLPorePressureU1AfterType(ChildElement("porePressureU1After")); }
};

class TXMLConePenetrometerType : public TXMLNode
{
  public:
    using TXMLNode::TXMLNode;
    // The description as the child's text.
    QString Get_Description() const { return ChildText("description"); }
    // The penetrometer type is read as a child text, not through a code class.
    QString Get_ConePenetrometerType() const { return ChildText("conePenetrometerType"); }
    TXMLConeSurfaceAreaType Get_ConeSurfaceArea() const { return TXMLConeSurfaceAreaType(ChildElement("coneSurfaceArea")); }
    TXMLConeSurfaceQuotientType Get_ConeSurfaceQuotient() const { return TXMLConeSurfaceQuotientType(ChildElement("coneSurfaceQuotient")); }
    TXMLConeToFrictionSleeveDistanceType Get_ConeToFrictionSleeveDistance() const { return TXMLConeToFrictionSleeveDistanceType(ChildElement("coneToFrictionSleeveDistance")); }
    TXMLFrictionSleeveSurfaceAreaType Get_FrictionSleeveSurfaceArea() const { return TXMLFrictionSleeveSurfaceAreaType(ChildElement("frictionSleeveSurfaceArea")); }
    TXMLFrictionSleeveSurfaceQuotientType Get_FrictionSleeveSurfaceQuotient() const { return TXMLFrictionSleeveSurfaceQuotientType(ChildElement("frictionSleeveSurfaceQuotient")); }
    // The zero-load readings taken before and after the test.
    TXMLZeroLoadMeasurementType Get_ZeroLoadMeasurement() const { return TXMLZeroLoadMeasurementType(ChildElement("zeroLoadMeasurement")); }
};

class TXMLTimeInstantType : public TXMLNode
{
  public:
    using TXMLNode::TXMLNode;
    // The time instant's gml id.
    QString Get_Id() const { return AttributeText("id"); }
    // The time position as text, unconverted.
    QString Get_TimePosition() const { return ChildText("timePosition"); }
};

class TXMLPhenomenonTimeType : public TXMLNode
{
  public:
    using TXMLNode::TXMLNode;
    // The type attribute, found by its local name.
    QString Get_Type_() const { return AttributeText("type"); }
    // The same TXMLTimeInstantType as Get_TimeInstant of ResultTime; the two are separate elements
    // with one layout.
    TXMLTimeInstantType Get_TimeInstant() const { return TXMLTimeInstantType(ChildElement("TimeInstant")); }
};

class TXMLResultTimeType : public TXMLNode
{
  public:
    using TXMLNode::TXMLNode;
    QString Get_Type_() const { return AttributeText("type"); }
    // The instant of the result time, read alike but separate from the phenomenon time's.
    TXMLTimeInstantType Get_TimeInstant() const { return TXMLTimeInstantType(ChildElement("TimeInstant")); }
};

class TXMLProcedureType : public TXMLNode
{
  public:
    using TXMLNode::TXMLNode;
    // The test's procedure can be read here only for nil. The survey's child "procedure" is read
    // by TXMLProcedureType2.
    QString Get_Nil_() const { return AttributeText("nil"); }
};

class TXMLObservedPropertyType : public TXMLNode
{
  public:
    using TXMLNode::TXMLNode;
    // Only the nil attribute of the observed property is read.
    QString Get_Nil_() const { return AttributeText("nil"); }
};

class TXMLFeatureOfInterestType : public TXMLNode
{
  public:
    using TXMLNode::TXMLNode;
    // Only the nil attribute of the feature of interest is read.
    QString Get_Nil_() const { return AttributeText("nil"); }
};

class TXMLElementCountType : public TXMLNode
{
  public:
    using TXMLNode::TXMLNode;
    // The element count's type attribute; the count itself has no getter here.
    QString Get_Type_() const { return AttributeText("type"); }
};

class TXMLElementType : public TXMLNode
{
  public:
    using TXMLNode::TXMLNode;
    // The name given to the record of values in the result.
    QString Get_Name() const { return AttributeText("name"); }
    QString Get_Type_() const { return AttributeText("type"); }
    // The href attribute by its local name, so an xlink:href is found.
    QString Get_Href() const { return AttributeText("href"); }
};

class TXMLTextEncodingType : public TXMLNode
{
  public:
    using TXMLNode::TXMLNode;
    // The three separators say how to split the values text. With token "," and block ";",
    // "0.0,1.2;0.02,1.3" is two rows of two fields each.
    QString Get_DecimalSeparator() const { return AttributeText("decimalSeparator"); }
    QString Get_TokenSeparator() const { return AttributeText("tokenSeparator"); }
    QString Get_BlockSeparator() const { return AttributeText("blockSeparator"); }
};

class TXMLEncodingType : public TXMLNode
{
  public:
    using TXMLNode::TXMLNode;
    // The TextEncoding child, which holds the separators that the values text is written with.
    TXMLTextEncodingType Get_TextEncoding() const { return TXMLTextEncodingType(ChildElement("TextEncoding")); }
};

class TXMLCptResultType : public TXMLNode
{
  public:
    using TXMLNode::TXMLNode;
    // All measurements as one text. Nothing here splits it; use the separators of
    // Get_Encoding().Get_TextEncoding().
    QString Get_Values() const { return ChildText("values"); }
    // Only the type attribute of the element count can be read.
    TXMLElementCountType Get_ElementCount() const { return TXMLElementCountType(ChildElement("elementCount")); }
    // The description of the values record, with its name, type and href.
    TXMLElementType Get_ElementType() const { return TXMLElementType(ChildElement("elementType")); }
    TXMLEncodingType Get_Encoding() const { return TXMLEncodingType(ChildElement("encoding")); }
};

class TXMLConePenetrationTestType : public TXMLNode
{
  public:
    using TXMLNode::TXMLNode;
    // The test's gml id.
    QString Get_Id() const { return AttributeText("id"); }
    TXMLPhenomenonTimeType Get_PhenomenonTime() const { return TXMLPhenomenonTimeType(ChildElement("phenomenonTime")); }
    TXMLResultTimeType Get_ResultTime() const { return TXMLResultTimeType(ChildElement("resultTime")); }
    // Returns the nil-only TXMLProcedureType, unlike the survey's Get_Procedure_.
    TXMLProcedureType Get_Procedure_() const { return TXMLProcedureType(ChildElement("procedure")); }
    TXMLObservedPropertyType Get_ObservedProperty() const { return TXMLObservedPropertyType(ChildElement("observedProperty")); }
    TXMLFeatureOfInterestType Get_FeatureOfInterest() const { return TXMLFeatureOfInterestType(ChildElement("featureOfInterest")); }
    // The result holding the values and their encoding.
    TXMLCptResultType Get_CptResult() const { return TXMLCptResultType(ChildElement("cptResult")); }
};

class TXMLProcedureType2 : public TXMLNode
{
  public:
    using TXMLNode::TXMLNode;
    // Each answer is the child's text, unconverted to a boolean.
    QString Get_InterruptionProcessingPerformed() const { return ChildText("interruptionProcessingPerformed"); }
    QString Get_ExpertCorrectionPerformed() const { return ChildText("expertCorrectionPerformed"); }
    QString Get_SignalProcessingPerformed() const { return ChildText("signalProcessingPerformed"); }
};

class TXMLParametersType : public TXMLNode
{
  public:
    using TXMLNode::TXMLNode;
    // Each parameter comes back as its child's text as the document writes it; no value here is
    // converted.
    QString Get_PenetrationLength() const { return ChildText("penetrationLength"); }
    QString Get_Depth() const { return ChildText("depth"); }
    QString Get_ElapsedTime() const { return ChildText("elapsedTime"); }
    QString Get_ConeResistance() const { return ChildText("coneResistance"); }
    QString Get_CorrectedConeResistance() const { return ChildText("correctedConeResistance"); }
    QString Get_NetConeResistance() const { return ChildText("netConeResistance"); }
    QString Get_MagneticFieldStrengthX() const { return ChildText("magneticFieldStrengthX"); }
    QString Get_MagneticFieldStrengthY() const { return ChildText("magneticFieldStrengthY"); }
    QString Get_MagneticFieldStrengthZ() const { return ChildText("magneticFieldStrengthZ"); }
    QString Get_MagneticFieldStrengthTotal() const { return ChildText("magneticFieldStrengthTotal"); }
    QString Get_ElectricalConductivity() const { return ChildText("electricalConductivity"); }
    QString Get_InclinationEW() const { return ChildText("inclinationEW"); }
    QString Get_InclinationNS() const { return ChildText("inclinationNS"); }
    QString Get_InclinationX() const { return ChildText("inclinationX"); }
    QString Get_InclinationY() const { return ChildText("inclinationY"); }
    QString Get_InclinationResultant() const { return ChildText("inclinationResultant"); }
    QString Get_MagneticInclination() const { return ChildText("magneticInclination"); }
    QString Get_MagneticDeclination() const { return ChildText("magneticDeclination"); }
    QString Get_LocalFriction() const { return ChildText("localFriction"); }
    QString Get_PoreRatio() const { return ChildText("poreRatio"); }
    QString Get_Temperature() const { return ChildText("temperature"); }
    QString Get_PorePressureU1() const { return ChildText("porePressureU1"); }
    QString Get_PorePressureU2() const { return ChildText("porePressureU2"); }
    QString Get_PorePressureU3() const { return ChildText("porePressureU3"); }
    // The last parameter; like the others, it is text for the caller to convert.
    QString Get_FrictionRatio() const { return ChildText("frictionRatio"); }
};

class TXMLConePenetrometerSurveyType : public TXMLNode
{
  public:
    using TXMLNode::TXMLNode;
    // The survey's gml id.
    QString Get_Id() const { return AttributeText("id"); }
    // Text, unconverted.
    QString Get_DissipationTestPerformed() const { return ChildText("dissipationTestPerformed"); }
    TXMLSampledFeatureType Get_SampledFeature() const { return TXMLSampledFeatureType(ChildElement("sampledFeature")); }
    TXMLFinalProcessingDateType Get_FinalProcessingDate() const { return TXMLFinalProcessingDateType(ChildElement("finalProcessingDate")); }
    TXMLCptMethodType Get_CptMethod() const { return TXMLCptMethodType(ChildElement("cptMethod")); }
    TXMLQualityClassType Get_QualityClass() const { return TXMLQualityClassType(ChildElement("qualityClass")); }
    TXMLStopCriterionType Get_StopCriterion() const { return TXMLStopCriterionType(ChildElement("stopCriterion")); }
    TXMLTrajectoryType Get_Trajectory() const { return TXMLTrajectoryType(ChildElement("trajectory")); }
    TXMLConePenetrometerType Get_ConePenetrometer() const { return TXMLConePenetrometerType(ChildElement("conePenetrometer")); }
    TXMLConePenetrationTestType Get_ConePenetrationTest() const { return TXMLConePenetrationTestType(ChildElement("conePenetrationTest")); }
    // The survey's procedure, with the processing answers, is read through TXMLProcedureType2.
    TXMLProcedureType2 Get_Procedure_() const { return TXMLProcedureType2(ChildElement("procedure")); }
    // The list of which parameters the test measured.
    TXMLParametersType Get_Parameters() const { return TXMLParametersType(ChildElement("parameters")); }
};

class TXMLRegistrationStatusType : public TXMLNode
{
  public:
    using TXMLNode::TXMLNode;
    // Only the registration status's codeSpace is read.
    QString Get_CodeSpace() const { return AttributeText("codeSpace"); }
};

class TXMLRegistrationHistoryType : public TXMLNode
{
  public:
    using TXMLNode::TXMLNode;
    // The registration times as texts, unconverted.
    QString Get_ObjectRegistrationTime() const { return ChildText("objectRegistrationTime"); }
    QString Get_RegistrationCompletionTime() const { return ChildText("registrationCompletionTime"); }
    // The four flags below come back as texts, not converted to booleans.
    QString Get_Corrected() const { return ChildText("corrected"); }
    QString Get_UnderReview() const { return ChildText("underReview"); }
    QString Get_Deregistered() const { return ChildText("deregistered"); }
    QString Get_Reregistered() const { return ChildText("reregistered"); }
    // The status is a code element; its codeSpace is read through its own class.
    TXMLRegistrationStatusType Get_RegistrationStatus() const { return TXMLRegistrationStatusType(ChildElement("registrationStatus")); }
};

class TXMLCPT_OType : public TXMLNode
{
  public:
    using TXMLNode::TXMLNode;
    // The gml id attribute of CPT_O, not its registry id, which Get_BroId reads.
    QString Get_Id() const { return AttributeText("id"); }
    QString Get_BroId() const { return ChildText("broId"); }
    // The only child of CPT_O read with ChildInt; every other value of CPT_O stays text.
    int Get_DeliveryAccountableParty() const { return ChildInt("deliveryAccountableParty"); }
    QString Get_QualityRegime() const { return ChildText("qualityRegime"); }
    QString Get_AdditionalInvestigationPerformed() const { return ChildText("additionalInvestigationPerformed"); }
    TXMLDeliveryContextType Get_DeliveryContext() const { return TXMLDeliveryContextType(ChildElement("deliveryContext")); }
    TXMLSurveyPurposeType Get_SurveyPurpose() const { return TXMLSurveyPurposeType(ChildElement("surveyPurpose")); }
    TXMLResearchReportDateType Get_ResearchReportDate() const { return TXMLResearchReportDateType(ChildElement("researchReportDate")); }
    TXMLCptStandardType Get_CptStandard() const { return TXMLCptStandardType(ChildElement("cptStandard")); }
    TXMLStandardizedLocationType Get_StandardizedLocation() const { return TXMLStandardizedLocationType(ChildElement("standardizedLocation")); }
    TXMLDeliveredLocationType Get_DeliveredLocation() const { return TXMLDeliveredLocationType(ChildElement("deliveredLocation")); }
    TXMLDeliveredVerticalPositionType Get_DeliveredVerticalPosition() const { return TXMLDeliveredVerticalPositionType(ChildElement("deliveredVerticalPosition")); }
    // The survey holds the test, its result and the penetrometer.
    TXMLConePenetrometerSurveyType Get_ConePenetrometerSurvey() const { return TXMLConePenetrometerSurveyType(ChildElement("conePenetrometerSurvey")); }
    TXMLRegistrationHistoryType Get_RegistrationHistory() const { return TXMLRegistrationHistoryType(ChildElement("registrationHistory")); }
};

class TXMLDispatchDocumentType : public TXMLNode
{
  public:
    using TXMLNode::TXMLNode;
    // The document wraps exactly one CPT_O, the registered test.
    TXMLCPT_OType Get_CPT_O() const { return TXMLCPT_OType(ChildElement("CPT_O")); }
};

class TXMLDispatchDataResponseType : public TXMLNode
{
  public:
    using TXMLNode::TXMLNode;
    // The response's type and time, as texts.
    QString Get_ResponseType() const { return ChildText("responseType"); }
    QString Get_DispatchTime() const { return ChildText("dispatchTime"); }
    // The dispatched document, from which Get_CPT_O goes on.
    TXMLDispatchDocumentType Get_DispatchDocument() const { return TXMLDispatchDocumentType(ChildElement("dispatchDocument")); }
};
// clang-format on

// The document element of a dispatch response. Throws EXMLDocError when the file cannot
// be read or is not well-formed.
TXMLDispatchDataResponseType LoaddispatchDataResponse(const QString &FileName);
