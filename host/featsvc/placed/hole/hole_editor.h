#pragma once

#include <string_view>

#include "featsvc/placed/hole_operations.h"

// Makes and edits the holes of a part.
class KxHoleEditor final : public IKxHoleOperations {
 public:
  HRESULT CreateHole(RDxFragment& fragment, const KxHoleInputs& inputs, RDxFeature*& hole) override;
  HRESULT SetHoleShape(RDxFeature& hole, const KxHoleShape& shape) override;
  HRESULT SetHoleExtent(RDxFeature& hole, const KxHoleExtent& extent) override;
  HRESULT SetHoleTerminationFlag(RDxFeature& hole, bool flag) override;
  HRESULT SetHoleDrillPointType(RDxFeature& hole, LONG code) override;
  HRESULT SetHoleCenterPoints(RDxFeature& hole, const std::vector<RDxIPoint2>& points) override;
  HRESULT SetHolePlacement(RDxFeature& hole, const KxHolePlacementRecord& placement) override;
  HRESULT SetHoleLinearDirection(RDxFeature& hole, bool first, bool reversed) override;

  HRESULT GetHolePlacementPlane(const RDxFeature& hole, FBxPathedObject& plane) override;
  HRESULT GetHoleConcentricReference(const RDxFeature& hole, FBxPathedObject& face,
                                     FBxPathedObject& edge) override;
  HRESULT GetHoleLinearReference(const RDxFeature& hole, FBxPathedObject& edge,
                                 bool first) override;
  HRESULT GetHolePlacementPoint(const RDxFeature& hole, FBxPathedObject& point) override;
  HRESULT GetHolePointDirection(const RDxFeature& hole, FBxPathedObject& plane,
                                FBxPathedObject& axis, FBxPathedObject& edge) override;

  HRESULT SetHoleThread(RDxFeature& hole, const NMxThreadInfo& thread) override;
  HRESULT RemoveHoleThread(RDxFeature& hole) override;
};

// E_INVALIDARG for a placement whose inputs are missing, or whose sketch points are deleted or lie
// in another document than the fragment; the reason names `argument`.
HRESULT KxCheckHolePlacement(const RDxFragment& fragment, const KxHolePlacementRecord& placement,
                             std::wstring_view argument);
// Writes every state of a new hole but its operation, within the caller's transaction;
// E_INVALIDARG for a hole that cannot exist.
HRESULT KxWriteHoleStates(RDxFeature& hole, const KxHoleInputs& inputs);
// The same in two steps, for a slot, which writes its own states between them.
HRESULT KxWriteHoleStatesUnchecked(RDxFeature& hole, const KxHoleInputs& inputs);
HRESULT KxCheckHoleCanExist(const RDxFeature& hole);

// The extent edits that a hole takes, for the family of extent edits. Each is one transaction.
namespace KxHoleExtentEdits {

// A PartFeatureExtentDirectionEnum; E_INVALIDARG for another code.
HRESULT SetDirection(RDxFeature& hole, LONG direction);
// A face or a work plane, for a hole drilled to a termination; E_FAIL for another hole.
HRESULT SetToEnd(RDxFeature& hole, const KxExtentEnd& end);

}  // namespace KxHoleExtentEdits
