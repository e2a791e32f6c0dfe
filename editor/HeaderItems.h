// Items of the header boxes that the header editor and the change-for-all dialog both
// offer, each list in index order: an item's index is the value stored in the sounding
// (a coordinate system, a stop criterion, a BRO code). English keys, translated by the
// box that shows them.
#pragma once

#include <QStringList>

namespace header_items
{

// TCoordinateLevel: OwnC ... GK.
extern const QStringList CoordinateSystems;
// Measurement variable 17.
extern const QStringList StopCriteria;
// TApplicationclass.
extern const QStringList ApplicationClasses;
// TUnit_type.
extern const QStringList RigTypes;
// TReactionForce; rf_unknown has no item.
extern const QStringList ReactionForces;
// TMethVerPos and TMethHorPos.
extern const QStringList VerticalMethods;
extern const QStringList HorizontalMethods;

} // namespace header_items
