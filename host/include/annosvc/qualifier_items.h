#pragma once

#include <memory>

#include "geomlib/point.h"
#include "objpaths/pathed_object.h"

// How one piece of geometry takes part in an annotation: the point of it that is meant.
enum class DUx3daItemRecipe : LONG {
  kNone = 0,
  kPointOnFace = 1,
  kPointOnEdge = 2,
  kEdgeCenter = 3,
  kVertex = 4,
  kWorkPoint = 5,
  kWorkAxis = 6,
  kWorkPlane = 7,
  kSketchPoint = 8,
  kSketchCurve = 9,
};

// What the recipes of an annotation's items name.
struct DUx3daAnnotationRecipe {
  // Where on another annotation an item lies: the annotation's own point, or a side of its frame.
  enum class EPositionOnAnno : LONG {
    kDefault = 0,
    kUpperSide = 3,
    kRightSide = 4,
    kLowerSide = 5,
    kLeftSide = 6,
  };
};

// The geometry of one item of an annotation, with the point at which it is taken and, once the
// annotation's kind is chosen, how it takes part.
class KX_HOST_API UCx3DADimQualifierItem {
 public:
  // `position` is the point code on another annotation, 0 on the model.
  static std::shared_ptr<UCx3DADimQualifierItem> Create(const ZmGePoint3d& point,
                                                        FBxPathedObject geometry, LONG position,
                                                        LONG reserved);

  const ZmGePoint3d& GetSelectedPoint() const { return point_; }
  const FBxPathedObject& GetGeometry() const { return geometry_; }
  LONG GetPositionOnAnno() const { return position_; }

  void SetActiveRecipe(LONG kind, DUx3daItemRecipe recipe) {
    kind_ = kind;
    recipe_ = recipe;
  }
  LONG GetActiveKind() const { return kind_; }
  DUx3daItemRecipe GetActiveRecipe() const { return recipe_; }

  UCx3DADimQualifierItem(const ZmGePoint3d& point, FBxPathedObject geometry, LONG position)
      : point_(point), geometry_(std::move(geometry)), position_(position) {}

 private:
  ZmGePoint3d point_;
  FBxPathedObject geometry_;
  LONG position_;
  LONG kind_ = 0;
  DUx3daItemRecipe recipe_ = DUx3daItemRecipe::kNone;
};

namespace DUx3dAnnotationUtil {

// How the geometry takes part in an annotation of the kind, from a fixed table by the kind of
// geometry: a circular or elliptical edge by its centre for linear and angular dimensions.
// False for geometry that no annotation is attached to.
KX_HOST_API bool GetQualifierItemRecipe(const FBxPathedObject& geometry, LONG kind,
                                        DUx3daItemRecipe& recipe);

}  // namespace DUx3dAnnotationUtil
