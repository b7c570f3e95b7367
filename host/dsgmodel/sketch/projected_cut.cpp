/*
 * Draws the curves of a section into a sketch and remembers which face each came from. Draw adopts
 * the curves and their points as reference geometry that depends on this node, and FreeGeometries
 * lets them go again.
 */
#include "dsgmodel/sketch/projected_cut.h"

#include <utility>

#include "dsgmodel/sketch/curve2.h"
#include "dsgmodel/sketch/point2.h"
#include "dsgmodel/sketch/shape_builder.h"
#include "idl/sketch/projected_cuts.h"

RSE_DEFINE_OBJECT(RDxProjectCutEdges);

LONG RDxProjectCutEdges::GetTypeCode() const {
  return kProjectedCutObject;
}

RDxNodes RDxProjectCutEdges::GetGeometries() const {
  return RDxFragment::GetImmediateDependents(*this, RDxFragment::IsKind<RDxGeometry2>);
}

// Points and foreign geometry have no entry and give a null entity.
MIxENTITY RDxProjectCutEdges::GetSourceOf(const RDxGeometry2& geometry) const {
  const auto source = sources_->find(geometry.GetNodeId());
  return source == sources_->end() ? MIxENTITY() : MIxENTITY(source->second);
}

void RDxProjectCutEdges::Draw(const MIxSection& section) {
  RDxShapeBuilder builder(*sketch_.Get());
  // Works on a copy that starts with the earlier entries and is stored once at the end.
  std::map<RDxNodeId, MIxFACE> sources = *sources_;
  for (const auto& [shape, face] : section) {
    RDxCurve2* curve = builder.Add(*shape);
    sources[curve->GetNodeId()] = face;
    Adopt(*curve);
    for (RDxPoint2* point : curve->GetRawPointUses()) {
      Adopt(*point);
    }
  }
  sources_.Set(std::move(sources));
}

// Undoes Adopt; the map of sources is left alone, so GetSourceOf still answers for freed curves.
void RDxProjectCutEdges::FreeGeometries() {
  for (RDxGeometry2* geometry : Dependents().Items<RDxGeometry2>()) {
    geometry->SetGeomFlag(RDxGeometry::kReferenceFlag, false);
    geometry->RemoveDependency(this);
  }
}

// Curves that meet share a point, which Draw then passes here more than once; the check keeps it
// from being added again.
void RDxProjectCutEdges::Adopt(RDxGeometry2& geometry) {
  if (!Dependents().Contains(&geometry)) {
    geometry.SetGeomFlag(RDxGeometry::kReferenceFlag, true);
    geometry.AddDependency(this);
  }
}
