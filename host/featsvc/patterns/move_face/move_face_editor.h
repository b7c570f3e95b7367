#pragma once

#include "featsvc/patterns/move_face_operations.h"

// Makes and edits the face moves of a part.
class KxMoveFaceEditor final : public IKxMoveFaceOperations {
 public:
  HRESULT CreateMoveFaceFeature(const KxMoveFaceInputs& inputs, RDxFeature*& feature) override;
  HRESULT RedefineMoveFace(RDxFeature& move, const KxMoveFaceInputs& inputs) override;
  HRESULT SetMoveFaceFaces(RDxFeature& move, const std::vector<FBxPathedObject>& faces) override;
  HRESULT SetMoveFaceDirectionAndDistance(RDxFeature& move, const std::wstring& text,
                                          double distance, const FBxPathedObject& direction,
                                          bool reversed) override;
  HRESULT SetMoveFacePlanar(RDxFeature& move, const FBxPathedObject& fromPoint,
                            const FBxPathedObject& toPoint, const FBxPathedObject& plane,
                            bool planeGiven) override;
  HRESULT SetMoveFaceFree(RDxFeature& move, const ZmGeMatrix3d& transformation) override;
  HRESULT SetMoveFaceDirection(RDxFeature& move, const FBxPathedObject& direction) override;
  HRESULT SetMoveFaceReverse(RDxFeature& move, bool reversed) override;
  HRESULT SetMoveFacePlane(RDxFeature& move, const FBxPathedObject& plane) override;
  HRESULT SetMoveFacePoint(RDxFeature& move, const FBxPathedObject& point, bool from) override;
  HRESULT SetMoveFaceTransformation(RDxFeature& move, const ZmGeMatrix3d& transformation) override;
  HRESULT GetEdgeEndPoints(const MIxEDGE& edge, ZmGePoint3d& start, ZmGePoint3d& end) override;
};
