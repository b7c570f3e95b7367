#pragma once

#include <string>
#include <vector>

#include "dsgmodel/features/patterns/move_face.h"
#include "geomlib/matrix.h"
#include "modelquery/entity.h"
#include "objpaths/pathed_object.h"

// All that makes a face move. The inputs are what clients picked: faces; a work axis, a straight
// edge or a flat face for the direction; a work plane or a flat face for the plane; a work point or
// a vertex for each point. Those that its move type does not use are left empty.
struct KxMoveFaceInputs {
  std::vector<FBxPathedObject> faces;
  LONG moveType = kFreeMoveFace;
  bool option = true;
  std::wstring distanceText;  // Counts when it is not empty; else the distance in centimetres.
  double distance = 0;
  bool reversed = false;
  FBxPathedObject direction;
  FBxPathedObject plane;
  bool planeGiven = false;
  FBxPathedObject fromPoint;
  FBxPathedObject toPoint;
  ZmGeMatrix3d transformation;
};

// Makes and edits face moves. An input of the wrong kind or of another part gives E_INVALIDARG, as
// do no faces, an unknown move type, or an edit that a move of its type does not take.
class IKxMoveFaceOperations {
 public:
  virtual ~IKxMoveFaceOperations() = default;

  virtual HRESULT CreateMoveFaceFeature(const KxMoveFaceInputs& inputs, RDxFeature*& feature) = 0;
  // Keeps the option of the move.
  virtual HRESULT RedefineMoveFace(RDxFeature& move, const KxMoveFaceInputs& inputs) = 0;
  virtual HRESULT SetMoveFaceFaces(RDxFeature& move, const std::vector<FBxPathedObject>& faces) = 0;
  // Each of these three keeps the faces, and makes the move one of its own type.
  virtual HRESULT SetMoveFaceDirectionAndDistance(RDxFeature& move, const std::wstring& text,
                                                  double distance, const FBxPathedObject& direction,
                                                  bool reversed) = 0;
  virtual HRESULT SetMoveFacePlanar(RDxFeature& move, const FBxPathedObject& fromPoint,
                                    const FBxPathedObject& toPoint, const FBxPathedObject& plane,
                                    bool planeGiven) = 0;
  virtual HRESULT SetMoveFaceFree(RDxFeature& move, const ZmGeMatrix3d& transformation) = 0;
  virtual HRESULT SetMoveFaceDirection(RDxFeature& move, const FBxPathedObject& direction) = 0;
  virtual HRESULT SetMoveFaceReverse(RDxFeature& move, bool reversed) = 0;
  virtual HRESULT SetMoveFacePlane(RDxFeature& move, const FBxPathedObject& plane) = 0;
  // The from point when `from` is set, else the to point.
  virtual HRESULT SetMoveFacePoint(RDxFeature& move, const FBxPathedObject& point, bool from) = 0;
  virtual HRESULT SetMoveFaceTransformation(RDxFeature& move,
                                            const ZmGeMatrix3d& transformation) = 0;

  // Where an edge starts and ends. E_INVALIDARG for an edge that is no more.
  virtual HRESULT GetEdgeEndPoints(const MIxEDGE& edge, ZmGePoint3d& start, ZmGePoint3d& end) = 0;
};
