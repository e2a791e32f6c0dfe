/*
 * Defines each list as N_-marked English keys, and AddItems translates each key as it fills a box,
 * so the lists hold no translated text. Because a box's index is the stored value, reordering or
 * inserting items changes the meaning of values already stored in soundings. A stored value past a
 * list's last item selects nothing in its box.
 */
#include "editor/HeaderItems.h"

#include "platform/Translation.h"

using i18n::N_;

namespace header_items
{

// Eight systems, stored as 0 to 7; a value of 8 or more selects nothing.
const QStringList CoordinateSystems = {N_("Own coordinate system"),
                                       N_("Geographic coordinate system"),
                                       N_("SPCS"),
                                       N_("RD"),
                                       N_("UTM-3N"),
                                       N_("UTM-9N"),
                                       N_("Belgian Bessel"),
                                       N_("Gauss-Kruger")};
// Ten criteria, 0 to 9; the editor takes the index from MeasureVar17 after rounding it.
const QStringList StopCriteria = {N_("End depth reached"),
                                  N_("Max. penetration force"),
                                  N_("Max. cone value"),
                                  N_("Max. friction value"),
                                  N_("Max.pore pressure value"),
                                  N_("Max. inclination value"),
                                  N_("Obstacle"),
                                  N_("Danger of buckling"),
                                  N_("Malfunction"),
                                  N_("Other, namely:")};
// The classes themselves are numbers; only "plus" reads differently per language.
const QStringList ApplicationClasses = {N_("1 plus"), "1", "2", "3", "4", "5", "6", "7"};
const QStringList RigTypes = {N_("Crawler based"), N_("Stand-alone"), N_("Trailer"), N_("Truck"),
                              N_("Crawler-truck")};
// Three items, 0 to 2, so a stored reaction force of 3 or more shows no choice.
const QStringList ReactionForces = {N_("Ballast"), N_("Anchoring"), N_("Other, namely")};
// Eleven items (0 to 10) against eight horizontal ones: the two lists are numbered independently,
// so one index names different methods in MT42 and MT43.
const QStringList VerticalMethods = {N_("MAH2 AHN2"),
                                     N_("MAH3 AHN3"),
                                     N_("MRG1 RTKGPS 0 tot 4 cm"),
                                     N_("MRG2 RTKGPS 4 tot 10 cm"),
                                     N_("MDGN RTKGPS 10 tot 20 cm"),
                                     N_("MDGM RTKGPS 20 tot 100 cm"),
                                     N_("METZ tachymetrie 0 tot 10 cm"),
                                     N_("MTA2 tachymetrie 10 tot 50 cm"),
                                     N_("MWP1 waterpassing 0 tot 2 cm"),
                                     N_("MWP2 waterpassing 2 tot 4 cm"),
                                     N_("MWP3 waterpassing 4 tot 10 cm")};
const QStringList HorizontalMethods = {
    N_("LDGP DGPS 50 tot 200 cm"),       N_("LDGM GPS 200 tot 1000 cm"),     N_("LRG1 RTKGPS 0 tot 2 cm"),
    N_("LRG2 RTKGPS 2 tot 5 cm"),        N_("LRG3 RTKGPS 5 tot 10 cm"),      N_("LRG4 RTKGPS 10 tot 50 cm"),
    N_("LMETZ tachymetrie 0 tot 10 cm"), N_("LTA2 tachymetrie 10 tot 50 cm")};

} // namespace header_items
