#pragma once

#include <optional>

#include "dsgmodel/feature.h"
#include "dsgmodel/topology_sets.h"
#include "idl/features/sheetmetal/hem.h"
#include "paramcore/parameters/real.h"
#include "sheetmodel/styles.h"

// The shapes of a hem, as its state keeps them.
enum class MBxHemShape { kSingle, kTeardrop, kRolled, kDouble };

// Sheet folded back on itself along straight edges of a sheet-metal body. It keeps its inputs
// and shapes nothing, so the body that it changes cannot be measured.
struct MBxHem {
  static constexpr UTxGUID g_guid = KxGuid("3E9A61C4-58B2-4F07-A1D6-92C47E0B5F18");
  static constexpr RDxTemplate kTemplate = {g_guid, L"Hem", kHemFeatureObject};

  static constexpr RDxStateSlot<RDxEdgeSet> kEdges = {0};
  static constexpr RDxStateSlot<MBxHemShape> kShape = {1};
  // The length of a single or double hem, the radius of a teardrop or rolled one.
  static constexpr RDxStateSlot<RDxReal> kLengthOrRadius = {2};
  // Only single and double hems have a gap, only teardrop and rolled ones an angle.
  static constexpr RDxStateSlot<RDxReal> kGap = {3};
  static constexpr RDxStateSlot<RDxReal> kAngle = {4};
  static constexpr RDxStateSlot<RDxReal> kBendRadius = {5};
  static constexpr RDxStateSlot<bool> kDistanceReversed = {6};
  // An unfold method of its own; empty while it unfolds by the part's.
  static constexpr RDxStateSlot<MBxSheetMetalUnfoldStyle> kUnfoldStyle = {7};
};

// A hem's shape as clients read it: the parameters that the shape has, null for those it has not.
class KX_HOST_API MBxHemProfile {
 public:
  explicit MBxHemProfile(const RDxFeature& hem) : hem_(hem) {}

  std::optional<MBxHemShape> GetType() const { return hem_.GetValue(MBxHem::kShape); }
  RDxReal* GetGap() const;
  RDxReal* GetLength() const;
  RDxReal* GetRadius() const;
  RDxReal* GetAngle() const;
  bool GetRevDist() const { return hem_.GetValue(MBxHem::kDistanceReversed).value_or(false); }

 private:
  bool HasGapAndLength() const;

  const RDxFeature& hem_;
};
