/*
 * Decides from sizes alone whether a sheet metal feature can make anything, and words the reason
 * if it cannot. MBxWhySheetMetalMakesNothing finds the check for a feature's template GUID in a
 * table; the check reads the feature's states and mostly hands plain values to the public
 * functions, which other features can call directly. An empty string means no objection
 * throughout, and a missing value passes.
 */
#include "dsgmodel/features/sheetmetal/making_checks.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "dsgmodel/features/making_checks.h"
#include "dsgmodel/features/sheetmetal/contour_flange.h"
#include "dsgmodel/features/sheetmetal/cut.h"
#include "dsgmodel/features/sheetmetal/fold.h"
#include "dsgmodel/features/sheetmetal/hem.h"
#include "dsgmodel/features/sheetmetal/rip.h"
#include "sheetmodel/corners.h"
#include "sheetmodel/options.h"

namespace {

constexpr double kTurn = 2 * std::numbers::pi;

std::optional<double> ValueOf(const RDxReal* parameter) {
  return parameter ? std::optional(parameter->GetValue()) : std::nullopt;
}

// A value that is missing is not judged; one that is not a number lies in no range.
bool IsWithin(std::optional<double> value, double above, double most) {
  return !value || (*value > above && *value <= most);
}

bool IsPositive(std::optional<double> value) {
  // The largest finite double as upper bound also turns infinity down.
  return IsWithin(value, 0, std::numeric_limits<double>::max());
}

bool IsPositive(const RDxReal* parameter) {
  return IsPositive(ValueOf(parameter));
}

std::wstring NotPositive(const wchar_t* what) {
  return std::wstring(L"its ") + what + L" is not greater than 0";
}

// The shape has to be known first, because it decides which of the other sizes are judged and
// within what range.
std::wstring WhyHemMakesNothing(const RDxFeature& hem) {
  const MBxHemProfile profile(hem);
  const std::optional<MBxHemShape> shape = profile.GetType();
  if (!shape) {
    return L"it has no shape";
  }
  return MBxWhyHemMakesNothing({.shape = *shape,
                                .lengthOrRadius = ValueOf(hem.GetState(MBxHem::kLengthOrRadius)),
                                .gap = ValueOf(profile.GetGap()),
                                .angle = ValueOf(profile.GetAngle()),
                                .bendRadius = ValueOf(hem.GetState(MBxHem::kBendRadius))});
}

std::wstring WhyFoldMakesNothing(const RDxFeature& fold) {
  return MBxWhyFoldMakesNothing({.angle = ValueOf(fold.GetState(MBxFold::kAngle)),
                                 .bendRadius = ValueOf(fold.GetState(MBxFold::kBendRadius))});
}

std::wstring WhyCornerRoundMakesNothing(const RDxFeature& round) {
  const RDxEdgeRadSet* sets = round.GetState(MBxFillet::kEdgeRads);
  // A missing set passes, as does a set without a radius, but one radius at or below 0 condemns
  // the whole feature.
  const bool positive =
      !sets || std::ranges::all_of(sets->GetEdgeRads(), [](const RDxEdgeRad* set) {
        return IsPositive(set->GetRadius());
      });
  return positive ? std::wstring() : NotPositive(L"radius");
}

std::wstring WhyCornerSeamMakesNothing(const RDxFeature& seam) {
  if (std::wstring gap = MBxWhyCornerGapMakesNothing(ValueOf(seam.GetState(MBxCorner::kGap)));
      !gap.empty()) {
    return gap;
  }
  const RDxReal* overlap = seam.GetState(MBxCorner::kPercentOverlap);
  // Both ends count as valid, so overlaps of 0 and 1 pass while 1.2 does not.
  const bool fraction = !overlap || (overlap->GetValue() >= 0 && overlap->GetValue() <= 1);
  return fraction ? std::wstring() : L"its overlap is not a fraction from 0 to 1";
}

std::wstring WhyContourFlangeMakesNothing(const RDxFeature& sheet) {
  const RDxPath* path = sheet.GetState(MBxContourFlange::kPath);
  if (path && path->IsEmpty()) {
    return L"its path has no curve";
  }
  if (const MBxFlangeDistanceExtent* extent = sheet.GetState(MBxContourFlange::kDistanceExtent)) {
    // Each distance is judged only where it is present, so an extent with just one of them can
    // pass.
    if (!IsPositive(extent->GetDistance()) || !IsPositive(extent->GetDistanceB())) {
      return NotPositive(L"distance");
    }
  }
  const MBxCornerState* corner = sheet.GetState(MBxOptionSlots::kCorner);
  return corner ? MBxWhyCornerGapMakesNothing(ValueOf(corner->GetGapSize())) : std::wstring();
}

std::wstring WhyRipMakesNothing(const RDxFeature& rip) {
  return MBxWhyRipGapMakesNothing(ValueOf(rip.GetState(MBxRip::kGap)));
}

std::wstring WhyCutMakesNothing(const RDxFeature& cut) {
  const RDxProfile* profile = cut.GetState(MBxCut::kProfile);
  if (profile && profile->IsEmpty()) {
    return L"its profile bounds nothing";
  }
  const std::optional<RDxTerminationEnum> termination = cut.GetValue(MBxCut::kTermination);
  // The distance matters only for these two terminations. A missing termination equals neither, so
  // a distance left over in the state is then ignored.
  const bool distance = termination == RDxTerminationEnum::kDistance ||
                        termination == RDxTerminationEnum::kOtherDistance;
  return !distance || IsPositive(cut.GetState(MBxCut::kDistance)) ? std::wstring()
                                                                  : NotPositive(L"distance");
}

// Pairs a feature's template GUID with its check. A new check needs its own row in the table
// below, or the lookup passes its feature without judging it.
struct SheetMetalCheck {
  const UTxGUID* guid;
  std::wstring (*why)(const RDxFeature&);
};

constexpr SheetMetalCheck kSheetMetalChecks[] = {
    {&MBxHem::g_guid, &WhyHemMakesNothing},
    {&MBxFold::g_guid, &WhyFoldMakesNothing},
    {&MBxFillet::g_guid, &WhyCornerRoundMakesNothing},
    // Its states are laid out as those of a chamfer of a part, which it is judged as.
    {&MBxChamfer::g_guid, &RDxWhyChamferMakesNothing},
    {&MBxCorner::g_guid, &WhyCornerSeamMakesNothing},
    {&MBxContourFlange::g_guid, &WhyContourFlangeMakesNothing},
    {&MBxRip::g_guid, &WhyRipMakesNothing},
    {&MBxCut::g_guid, &WhyCutMakesNothing},
};

}  // namespace

// The shape sorts the sizes: single and double hems are judged by length and gap, the others by
// radius and angle. The first size that fails gives the reason, and the bend radius comes last for
// all of them.
std::wstring MBxWhyHemMakesNothing(const MBxHemSizes& sizes) {
  const bool gapAndLength =
      sizes.shape == MBxHemShape::kSingle || sizes.shape == MBxHemShape::kDouble;
  if (!IsPositive(sizes.lengthOrRadius)) {
    return NotPositive(gapAndLength ? L"length" : L"radius");
  }
  if (gapAndLength && !IsPositive(sizes.gap)) {
    return NotPositive(L"gap");
  }
  // A rolled hem turns within a turn, a teardrop beyond a half turn.
  const double least = sizes.shape == MBxHemShape::kTeardrop ? std::numbers::pi : 0;
  // IsWithin includes its upper bound, so the next double below a full turn is passed to keep the
  // full turn out. A quarter turn suits a rolled hem but not a teardrop, which must exceed pi.
  if (!gapAndLength && !IsWithin(sizes.angle, least, std::nextafter(kTurn, 0))) {
    return L"its angle is out of the range of its shape";
  }
  return MBxWhyBendRadiusMakesNothing(sizes.bendRadius);
}

std::wstring MBxWhyFoldMakesNothing(const MBxFoldSizes& sizes) {
  // A fold by exactly pi is allowed, while 0 is not.
  if (!IsWithin(sizes.angle, 0, std::numbers::pi)) {
    return L"its fold angle is not above 0 and at most a half turn";
  }
  return MBxWhyBendRadiusMakesNothing(sizes.bendRadius);
}

std::wstring MBxWhyBendRadiusMakesNothing(std::optional<double> radius) {
  return IsPositive(radius) ? std::wstring() : NotPositive(L"bend radius");
}

std::wstring MBxWhyRipGapMakesNothing(std::optional<double> gap) {
  return IsPositive(gap) ? std::wstring() : NotPositive(L"gap");
}

std::wstring MBxWhyCornerGapMakesNothing(std::optional<double> gap) {
  return IsPositive(gap) ? std::wstring() : NotPositive(L"gap");
}

// A feature whose GUID is not in the table gets the same empty answer as one that passes its
// check.
std::wstring MBxWhySheetMetalMakesNothing(const RDxFeature& feature) {
  for (const SheetMetalCheck& check : kSheetMetalChecks) {
    if (*check.guid == feature.GetTemplateGUID()) {
      return check.why(feature);
    }
  }
  return {};
}
