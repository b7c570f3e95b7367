#pragma once

#include <optional>
#include <string>

#include "annomodel/dimensions.h"

class RDxUnitManager;

// How many of the style's unit of length make one centimetre: the style's own unit, or else the
// document's. Nothing for a unit that the host does not know.
KX_HOST_API std::optional<double> DUxUnitsPerCentimetre(const DUxDimensionStyle* style,
                                                        const RDxUnitManager& units);

// A value and its tolerance as a dimension prints them: the value (already in the unit it is
// shown in) at `precision` places with a full stop, then the tolerance, whose differences are
// scaled by `factor`, at `tolerancePrecision` places in the form of its method:
// "+0.020 -0.010", "±0.050", "4.020/3.990", "MAX", "MIN", "H7/g6", or a basic value in brackets.
KX_HOST_API std::wstring DUxFormatDimensionValue(double value, int precision,
                                                 const DUxDimTolerance& tolerance,
                                                 int tolerancePrecision, double factor);

// The text of the dimension as it reads now: its string with "<DimensionValue/>" replaced by
// the value shown (the override, else the measure in the style's unit, angles in degrees) with
// its tolerance; nothing at all for a hidden value. Nothing when it cannot be measured.
KX_HOST_API std::optional<std::wstring> DUxPrintDimension(const DUx3DDimension& dimension,
                                                          const RDxUnitManager& units);

// Whether the dimension measures an angle, which it shows in degrees.
KX_HOST_API bool DUxMeasuresAngle(const DUx3DDimension& dimension);

// How many of the units that the dimension shows its value in make one database unit: degrees
// for an angle, else the style's unit of length. Nothing for a unit that the host does not know.
KX_HOST_API std::optional<double> DUxShownUnitsPerDatabaseUnit(const DUx3DDimension& dimension,
                                                               const RDxUnitManager& units);

// The value shown, in database units: the override, else the measure.
KX_HOST_API std::optional<double> DUxShownDimensionValue(const DUx3DDimension& dimension);

// The placeholder of the value in a dimension's text.
inline constexpr wchar_t kDimensionValueTag[] = L"<DimensionValue/>";
