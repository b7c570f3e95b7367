#pragma once

#include <memory>
#include <optional>

#include "dsgmodel/sketch/views.h"
#include "geomlib/plane.h"
#include "modelquery/entity.h"
#include "objpaths/pathed_object.h"

// Something outside a sketch that places it or is projected into it: a work feature, a face, an
// edge, a vertex, sketch geometry or a curve of a drawing. What lies in the same document is
// followed at once; what lies in another is read again whenever this node is computed.
class KX_HOST_API RDxSketchSource : public RDxNode {
  RSE_OBJECT(RDxSketchSource, RDxNode);

  RDxSketchSource(FBxPathedObject object, FBxPath sketchPath);

  // A helper for `object`, whose path starts where `sketchPath`, that of the sketch, does. Throws,
  // failing the open transaction with E_INVALIDARG, for an object that is out of the sketch's
  // reach.
  static RDxSketchSource* Create(RDxFragment& fragment, const FBxPathedObject& object,
                                 const FBxPath& sketchPath = {});

  const FBxPathedObject& GetPathedObject() const { return object_; }

  // Whether it is another component's, seen with the sketch through an assembly.
  bool IsCrossPart() const { return !sketchPath_.IsNull(); }

  // Each is null unless the source is of that kind and is there.
  MIxENTITY GetEntity() const;
  RDxIGeometry2 GetSketchGeometry() const;

  // From the space of the source to that of the sketch's component; none while a path is broken.
  std::optional<ZmGeMatrix3d> GetTransform() const;

  // In the space of the sketch's component; none for a source of another form.
  std::optional<ZmGePoint3d> GetPoint() const;
  std::optional<ZmGeLine3d> GetLine() const;
  std::optional<ZmGePlane> GetPlane() const;
  std::unique_ptr<ZmGeCurve3d> AllocCurve() const;

 private:
  void FollowLocalObject();
  std::unique_ptr<ZmGeCurve3d> AllocOwnCurve() const;

  template <class Value>
  std::optional<Value> Placed(Value value) const;

  const FBxPathedObject object_;
  const FBxPath sketchPath_;
};
