#pragma once

#include <vector>

#include "dsgmodel/feature.h"
#include "dsgmodel/sketch/sketch.h"
#include "dsgmodel/topology.h"
#include "idl/features/sheetmetal/unfold.h"
#include "paramcore/node.h"
#include "sheetmodel/bends.h"

// What an unfold or a refold keeps: the feature that its group node wraps, the bends that it
// flattens or folds back, the face that stays in place and the sketches that it carries along.
// This host records them and shapes nothing: a body that an unfold or a refold touches has no
// shape that it can measure.

class MBxURCopySketchConstraint;

// The bends of an unfold or a refold, in the order they were given.
class KX_HOST_API MBxBendSet : public RDxNode {
  RSE_OBJECT(MBxBendSet, RDxNode);

  MBxBendSet() = default;
  explicit MBxBendSet(const std::vector<MBxBendRecord*>& bends);

  // Those that are still there.
  std::vector<MBxBendRecord*> GetBends() const;

 protected:
  RDxLossResponse OnInputDeleted(const RDxNode&) const override {
    return RDxLossResponse::kCarryOn;
  }
};

// The planar sketches that an unfold or a refold carries along, each with its copy.
class KX_HOST_API MBxUnconsumedSketchXformStateSet : public RDxNode {
  RSE_OBJECT(MBxUnconsumedSketchXformStateSet, RDxNode);

  MBxUnconsumedSketchXformStateSet() = default;
  explicit MBxUnconsumedSketchXformStateSet(const std::vector<RDxPlanarSketch*>& sketches);

  // The carried sketches that are still there, in order.
  std::vector<RDxPlanarSketch*> GetSketches() const;

 protected:
  RDxLossResponse OnInputDeleted(const RDxNode&) const override {
    return RDxLossResponse::kCarryOn;
  }
};

// A sketch that an unfold or a refold carries along, and the copy of it that the feature lays out.
// The copy goes with the constraint, and the constraint with its feature or its source.
class KX_HOST_API MBxURCopySketchConstraint : public RDxNode {
  RSE_OBJECT(MBxURCopySketchConstraint, RDxNode);

  MBxURCopySketchConstraint() = default;
  MBxURCopySketchConstraint(RDxFeature& feature, RDxPlanarSketch& source, RDxPlanarSketch& copy);

  // Null once it is gone.
  RDxFeature* GetFeature() const { return feature_.Get(); }
  RDxPlanarSketch* GetSourceSketch() const { return source_.Get(); }
  RDxPlanarSketch* GetCopiedSketch() const { return copy_.Get(); }

 protected:
  RDxNodes GetOwnedNodes() const override;

 private:
  RDxLink<RDxFeature> feature_{this};
  RDxLink<RDxPlanarSketch> source_{this};
  RDxLink<RDxPlanarSketch> copy_{this};
};

// The states of the feature that an unfold or a refold wraps.
struct MBxUnfoldingStates {
  static constexpr RDxStateSlot<RDxFace> kStationaryFace = {0};
  // Present when the face that stays is the one across this edge from the stored face.
  static constexpr RDxStateSlot<RDxEdge> kStationaryEdge = {1};
  static constexpr RDxStateSlot<MBxUnconsumedSketchXformStateSet> kSketches = {2};
  static constexpr RDxStateSlot<MBxBendSet> kBends = {3};
};

// The feature that an unfold wraps.
struct MBxUnfold : MBxUnfoldingStates {
  static constexpr UTxGUID g_guid = KxGuid("2F6B0E1D-8C47-4A39-9B52-71D3E8A46C05");
  static constexpr RDxTemplate kTemplate = {g_guid, nullptr, kUnfoldFeatureObject};
};

// The feature that a refold wraps.
struct MBxRefold : MBxUnfoldingStates {
  static constexpr UTxGUID g_guid = KxGuid("9A1C54E7-3B28-4F6D-8E05-C4B7D2193F80");
  static constexpr RDxTemplate kTemplate = {g_guid, nullptr, kRefoldFeatureObject};
};

// The copy constraint of a sketch that a feature carries, or null.
KX_HOST_API MBxURCopySketchConstraint* MBxGetCopyConstraintOf(const RDxPlanarSketch& source,
                                                              const RDxFeature& feature);
// The copy constraint whose copy the sketch is, or null.
KX_HOST_API MBxURCopySketchConstraint* MBxGetCopyConstraintOfCopy(const RDxPlanarSketch& copy);

// What clients read of the bends of the feature that an unfold or a refold wraps; false for a
// feature of another kind.
KX_HOST_API bool MBxGetAPIBendsFromUnfoldFeature(const RDxFeature& feature,
                                                 std::vector<MBxAPIBend>& bends);
KX_HOST_API bool MBxGetAPIBendsFromRefoldFeature(const RDxFeature& feature,
                                                 std::vector<MBxAPIBend>& bends);
