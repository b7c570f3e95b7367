#pragma once

#include "featsvc/patterns/move_face_operations.h"

class RDxAssembly;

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

// Writes a new move within the caller's transaction as the primitive of an assembly's move: its
// faces, edges and vertices lie on the parts that the assembly's occurrences place, and are kept
// by each occurrence's path and their stored names; its work features are the assembly's own. The
// same face of one occurrence is kept once. E_INVALIDARG as the part's, and for an entity of no
// occurrence that the assembly sees. The editor's edits take such a primitive as they take a
// part's move.
HRESULT KxWriteMoveFaceInAssembly(RDxFeature& move, const RDxAssembly& assembly,
                                  const KxMoveFaceInputs& inputs);
