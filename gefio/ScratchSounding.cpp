/*
 * Builds a scratch sounding that shares no objects with its target, and later moves a finished
 * read back onto that target. SoundingFor must run before the read and MoveInto after it. The
 * cone, factors and child list are the three objects that need care, because a clone shares them
 * with its original.
 */
#include "gefio/ScratchSounding.h"

#include "model/ConeInformation.h"
#include "model/factors.h"

namespace scratch
{

std::unique_ptr<TCpt> SoundingFor(const TCpt &Target)
{
    std::unique_ptr<TCpt> sounding = Target.clone();
    // A clone shares these three with its original; the scratch must not.
    sounding->ConeInformation = std::make_shared<TConeInfoObject>();
    // The fresh cone object is filled from the target's cone, so the scratch starts from the same
    // cone data.
    Target.ConeInformation->AssignTo(*sounding->ConeInformation);
    sounding->factors = std::make_shared<TFactors>(*Target.factors);
    sounding->ChildFileNames = std::make_shared<QStringList>(*Target.ChildFileNames);
    // What a clone leaves at a new sounding's values.
    sounding->IdentSet = Target.IdentSet;
    sounding->Delivery_framework = Target.Delivery_framework;
    sounding->Acquisition_framework = Target.Acquisition_framework;
    sounding->Measurer_horizontal_location = Target.Measurer_horizontal_location;
    sounding->Measurer_horizontal_location_number = Target.Measurer_horizontal_location_number;
    sounding->Date_measurement_horizontal_location = Target.Date_measurement_horizontal_location;
    sounding->Measurer_vertical_location = Target.Measurer_vertical_location;
    sounding->Measurer_vertical_location_number = Target.Measurer_vertical_location_number;
    sounding->Date_measurement_vertical_location = Target.Date_measurement_vertical_location;
    sounding->Surface_qualification = Target.Surface_qualification;
    sounding->Reaction_force = Target.Reaction_force;
    sounding->MT42 = Target.MT42;
    sounding->MT43 = Target.MT43;
    sounding->Ec_Conus = Target.Ec_Conus;
    sounding->HydraulicSensor = Target.HydraulicSensor;
    sounding->TempSensorType = Target.TempSensorType;
    sounding->MagnetoFullScale = Target.MagnetoFullScale;
    sounding->MagnetoInterfaceUsed = Target.MagnetoInterfaceUsed;
    sounding->DepthCorrected = Target.DepthCorrected;
    sounding->SignalStringList = Target.SignalStringList;
    return sounding;
}

// The target's three shared objects are kept aside first. They then receive the scratch's
// contents, so every copy that shares them sees what was read.
void MoveInto(TCpt &Scratch, TCpt &Target)
{
    const std::shared_ptr<TConeInfoObject> cone = Target.ConeInformation;
    const std::shared_ptr<TFactors> factors = Target.factors;
    const std::shared_ptr<QStringList> children = Target.ChildFileNames;
    Scratch.ConeInformation->AssignTo(*cone);
    *factors = *Scratch.factors;
    *children = *Scratch.ChildFileNames;
    // After the move the target holds the scratch's own pointers, and the three lines below put
    // the shared objects back.
    Target = std::move(Scratch);
    Target.ConeInformation = cone;
    Target.factors = factors;
    Target.ChildFileNames = children;
}

} // namespace scratch
