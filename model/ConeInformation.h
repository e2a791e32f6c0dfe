// Cone configuration and the number formats of signal values.
#pragma once

// Fixed-point format of a signal's values in grids: significant digits and decimals
// (see MyFormatFloatToStrFixedDotSap).
enum TFormatId { fi4_0, fi4_1, fi4_2, fi4_3, fi4_4, fi4_8, fi5_0 };
