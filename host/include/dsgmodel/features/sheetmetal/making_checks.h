#pragma once

#include <optional>
#include <string>

#include "dsgmodel/feature.h"
#include "dsgmodel/features/sheetmetal/hem.h"

// Why a sheet-metal feature of a kind without a class of its own makes nothing, in the words of
// `RDxFeature::WhyNothingIsMade`: each such kind has one check of its values and inputs, which its
// making, its edits and its compute all ask. Empty for a feature of another kind, or one that can
// be made.
KX_HOST_API std::wstring MBxWhySheetMetalMakesNothing(const RDxFeature& feature);

// The sizes of a hem as its check judges them, in database units; one that is missing is not
// judged. A client's definition that holds them before there is a hem asks the same check.
struct MBxHemSizes {
  MBxHemShape shape = MBxHemShape::kSingle;
  std::optional<double> lengthOrRadius;
  std::optional<double> gap;
  std::optional<double> angle;
  std::optional<double> bendRadius;
};
KX_HOST_API std::wstring MBxWhyHemMakesNothing(const MBxHemSizes& sizes);

// The same for a fold.
struct MBxFoldSizes {
  std::optional<double> angle;
  std::optional<double> bendRadius;
};
KX_HOST_API std::wstring MBxWhyFoldMakesNothing(const MBxFoldSizes& sizes);

// The same for the one size that each of these judges: a bend radius, of a bend, a hem or a fold;
// a rip's gap; the gap of a corner seam, or of the corners of a flange or a contour flange.
KX_HOST_API std::wstring MBxWhyBendRadiusMakesNothing(std::optional<double> radius);
KX_HOST_API std::wstring MBxWhyRipGapMakesNothing(std::optional<double> gap);
KX_HOST_API std::wstring MBxWhyCornerGapMakesNothing(std::optional<double> gap);
