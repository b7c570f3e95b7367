#include "core/object_kinds.h"

#include "dsgmodel/geometry3_kinds.h"
#include "dsgmodel/sketch/point2.h"
#include "dsgmodel/sketch/sketch.h"
#include "dsgmodel/topology.h"
#include "paramcore/parameters/real.h"
#include "paramcore/parameters/simple_values.h"

bool KxIsTopologyOrSketch(const RSeMetaType& meta) {
  return KxIsA<RDxPlanarSketch, RDxSketch3d, RDxFace, RDxEdge, RDxMatchedLoop, RDxVertex>(meta);
}

bool KxIsConeTorusOrVectorMeta(const RSeMetaType& meta) {
  return KxIsA<RDxGenCone, RDxTorus, RDxVector3>(meta);
}

bool KxIsUnexposedGeometry(const RSeIDed* object) {
  if (const auto* point = KxMetaCast<RDxPoint2>(object)) {
    return point->IsGeomFlagOn(RDxGeometry::kInternalFlag);
  }
  const auto* geometry = KxMetaCast<RDxGeometry3>(object);
  if (KxIsA<RDxPoint3, RDxLine3>(geometry)) {
    return !geometry->IsWorkGeometry() && !geometry->GetSketch3d();
  }
  if (KxIsA<RDxPlane>(geometry)) {
    return !geometry->IsWorkPlane();
  }
  if (KxIsA<RDxRefSpline3, RDxCircle3>(geometry)) {
    return !geometry->GetSketch3d();
  }
  return geometry && KxIsConeTorusOrVectorMeta(geometry->GetMeta());
}

bool KxIsRealOrBoolRef(const RSeIDed* object) {
  return KxIsA<RDxReal, RDxBool>(object);
}
