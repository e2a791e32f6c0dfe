// The APB magneto-cone test file: one XML document, root "APBTest", whose values are
// attributes. Its elements are in no namespace although the root declares some, so it
// is read without namespace processing. Read-only: nothing writes these files.
#pragma once

#include "exchange/XMLNode.h"

// "ChannelCode" and "Value" of the per-channel lists.
class TXMLChannelValueNode : public TXMLNode
{
  public:
    using TXMLNode::TXMLNode;
    // Both getters read the attribute again on each call; nothing is cached in the node.
    QString Get_ChannelCode() const { return AttributeText("ChannelCode"); }
    // For a "ChannelId" item this is the channel number the "ChannelData" readings carry as their
    // "Id", and DeclaredChannels matches it against the five known numbers.
    int Get_Value() const { return AttributeInt("Value"); }
};

// This and the six types below add no member; being distinct types, they let each collection alias
// name its own item type.
class TXMLUseFactorType : public TXMLChannelValueNode
{
    using TXMLChannelValueNode::TXMLChannelValueNode;
};
class TXMLChannelIdType : public TXMLChannelValueNode
{
    using TXMLChannelValueNode::TXMLChannelValueNode;
};
class TXMLNominalValueType : public TXMLChannelValueNode
{
    using TXMLChannelValueNode::TXMLChannelValueNode;
};
class TXMLExcitationType : public TXMLChannelValueNode
{
    using TXMLChannelValueNode::TXMLChannelValueNode;
};
class TXMLSensitivityType : public TXMLChannelValueNode
{
    using TXMLChannelValueNode::TXMLChannelValueNode;
};
class TXMLScalingFactorType : public TXMLChannelValueNode
{
    using TXMLChannelValueNode::TXMLChannelValueNode;
};
class TXMLScalingOffsetType : public TXMLChannelValueNode
{
    using TXMLChannelValueNode::TXMLChannelValueNode;
};

// Here "Value" is read as an integer, while TXMLZeroOffsetsAfterType reads the same attribute as
// text.
class TXMLZeroOffsetsBeforeType : public TXMLNode
{
  public:
    using TXMLNode::TXMLNode;
    QString Get_Name() const { return AttributeText("Name"); }
    int Get_Value() const { return AttributeInt("Value"); }
};

class TXMLZeroOffsetsAfterType : public TXMLNode
{
  public:
    using TXMLNode::TXMLNode;
    QString Get_Name() const { return AttributeText("Name"); }
    // Text, unlike the integer of TXMLZeroOffsetsBeforeType, so a value that is no integer can
    // still be taken as written.
    QString Get_Value() const { return AttributeText("Value"); }
};

// "APBBaseData" and "BaseData".
class TXMLBaseDataNode : public TXMLNode
{
  public:
    using TXMLNode::TXMLNode;
    int Get_Id() const { return AttributeInt("Id"); }
    QString Get_Prefix() const { return AttributeText("Prefix"); }
    // For "BaseData" this is the depth of the line as text; ReadContents converts it with
    // StrToFloatDef and takes 0 when it cannot be read.
    QString Get_Value() const { return AttributeText("Value"); }
};
class TXMLAPBBaseDataType : public TXMLBaseDataNode
{
    using TXMLBaseDataNode::TXMLBaseDataNode;
};
class TXMLBaseDataType : public TXMLBaseDataNode
{
    using TXMLBaseDataNode::TXMLBaseDataNode;
};

// Wraps the "APBBaseData" child of a line's "mBaseDataList"; ReadContents does not read it.
class TXMLMBaseDataListType : public TXMLNode
{
  public:
    using TXMLNode::TXMLNode;
    TXMLAPBBaseDataType Get_APBBaseData() const { return TXMLAPBBaseDataType(ChildElement("APBBaseData")); }
};

class TXMLChannelDataType : public TXMLNode
{
  public:
    using TXMLNode::TXMLNode;
    // The channel number of the reading, looked up in kChannels by AddSamples; a number outside
    // the five known ones drops the reading.
    int Get_Id() const { return AttributeInt("Id"); }
    // The reading as text; ReadContents takes kMissing for text it cannot convert.
    QString Get_Value() const { return AttributeText("Value"); }
};

using TXMLUseFactorTypeList = TXMLNodeCollection<TXMLUseFactorType>;
using TXMLChannelIdTypeList = TXMLNodeCollection<TXMLChannelIdType>;
using TXMLNominalValueTypeList = TXMLNodeCollection<TXMLNominalValueType>;
using TXMLExcitationTypeList = TXMLNodeCollection<TXMLExcitationType>;
using TXMLSensitivityTypeList = TXMLNodeCollection<TXMLSensitivityType>;
using TXMLScalingFactorTypeList = TXMLNodeCollection<TXMLScalingFactorType>;
using TXMLScalingOffsetTypeList = TXMLNodeCollection<TXMLScalingOffsetType>;
using TXMLZeroOffsetsBeforeTypeList = TXMLNodeCollection<TXMLZeroOffsetsBeforeType>;
using TXMLZeroOffsetsAfterTypeList = TXMLNodeCollection<TXMLZeroOffsetsAfterType>;
using TXMLChannelDataTypeList = TXMLNodeCollection<TXMLChannelDataType>;

// One depth step: the depth in "BaseData", one reading per "ChannelData".
class TXMLDataLineType : public TXMLNode
{
  public:
    using TXMLNode::TXMLNode;
    int Get_SeqNr() const { return AttributeInt("SeqNr"); }
    // "Filled" and "Processed" stay text; they are not converted to booleans.
    QString Get_Filled() const { return AttributeText("Filled"); }
    QString Get_Processed() const { return AttributeText("Processed"); }
    TXMLMBaseDataListType Get_MBaseDataList() const
    {
        return TXMLMBaseDataListType(ChildElement("mBaseDataList"));
    }
    TXMLBaseDataType Get_BaseData() const { return TXMLBaseDataType(ChildElement("BaseData")); }
    // One item per "ChannelData" child of the line, so a line may carry any number of readings,
    // none included.
    TXMLChannelDataTypeList Get_ChannelData() const
    {
        return TXMLChannelDataTypeList(ChildElements("ChannelData"));
    }
};
using TXMLDataLineTypeList = TXMLNodeCollection<TXMLDataLineType>;

// The root "APBTest" element: its attributes form the header, and its child lists hold the channel
// declarations, the calibration values and the data lines.
class TXMLAPBTestType : public TXMLNode
{
  public:
    using TXMLNode::TXMLNode;

    QString Get_TestOperator() const { return AttributeText("TestOperator"); }
    // import stores this as the sounding's ground level.
    int Get_ReferenceLevel() const { return AttributeInt("ReferenceLevel"); }
    int Get_Drilled() const { return AttributeInt("Drilled"); }
    int Get_StartDepth() const { return AttributeInt("StartDepth"); }
    QString Get_StopCriterium() const { return AttributeText("StopCriterium"); }
    int Get_TestClass() const { return AttributeInt("TestClass"); }
    // import stores the two diameters in the areas of the first and second channel calibrations.
    int Get_DiamTip() const { return AttributeInt("DiamTip"); }
    int Get_DiamMantle() const { return AttributeInt("DiamMantle"); }
    // "IsEmailed" and "IsExported" are read as text, not as booleans.
    QString Get_IsEmailed() const { return AttributeText("IsEmailed"); }
    QString Get_IsExported() const { return AttributeText("IsExported"); }
    int Get_NrOfSubTests() const { return AttributeInt("NrOfSubTests"); }
    int Get_LocationX() const { return AttributeInt("LocationX"); }
    int Get_LocationY() const { return AttributeInt("LocationY"); }
    int Get_LocationZ() const { return AttributeInt("LocationZ"); }
    int Get_DOP() const { return AttributeInt("DOP"); }
    // import turns the test number into the sounding number text.
    int Get_TestNr() const { return AttributeInt("TestNr"); }
    // Parsed by ExtractDateTime into both the start date and the start time.
    QString Get_DateAndTime() const { return AttributeText("DateAndTime"); }
    QString Get_MagnetoType() const { return AttributeText("MagnetoType"); }
    // import sets this as the cone serial number.
    QString Get_MagnetoNr() const { return AttributeText("MagnetoNr"); }
    int Get_WaterDepth() const { return AttributeInt("WaterDepth"); }

    TXMLUseFactorTypeList Get_UseFactor() const { return TXMLUseFactorTypeList(ChildElements("UseFactor")); }
    // The code and number pairs that decide which signals the import makes.
    TXMLChannelIdTypeList Get_ChannelId() const { return TXMLChannelIdTypeList(ChildElements("ChannelId")); }
    // ReadContents reads none of the calibration lists from here down to "ScalingOffset".
    TXMLNominalValueTypeList Get_NominalValue() const
    {
        return TXMLNominalValueTypeList(ChildElements("NominalValue"));
    }
    TXMLExcitationTypeList Get_Excitation() const
    {
        return TXMLExcitationTypeList(ChildElements("Excitation"));
    }
    TXMLSensitivityTypeList Get_Sensitivity() const
    {
        return TXMLSensitivityTypeList(ChildElements("Sensitivity"));
    }
    TXMLScalingFactorTypeList Get_ScalingFactor() const
    {
        return TXMLScalingFactorTypeList(ChildElements("ScalingFactor"));
    }
    TXMLScalingOffsetTypeList Get_ScalingOffset() const
    {
        return TXMLScalingOffsetTypeList(ChildElements("ScalingOffset"));
    }
    TXMLZeroOffsetsBeforeTypeList Get_ZeroOffsetsBefore() const
    {
        return TXMLZeroOffsetsBeforeTypeList(ChildElements("ZeroOffsetsBefore"));
    }
    // Every "DataLine" child, each one depth step of the test.
    TXMLDataLineTypeList Get_DataLine() const { return TXMLDataLineTypeList(ChildElements("DataLine")); }
    TXMLZeroOffsetsAfterTypeList Get_ZeroOffsetsAfter() const
    {
        return TXMLZeroOffsetsAfterTypeList(ChildElements("ZeroOffsetsAfter"));
    }
};

// The document element of an APB file. Throws EXMLDocError when the file cannot be read,
// is larger than 16 MiB or holds more than 500,000 elements and attributes (more than
// any test holds; the parsed document would need gigabytes), or is not well-formed.
TXMLAPBTestType LoadAPBTest(const QString &FileName);
