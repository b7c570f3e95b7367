/*
 * Ties each geometry to its planar sketch: it depends on the sketch, enters the sketch's list when
 * created, leaves it when deleted, and passes its edits to the sketch's transactions.
 */
#include "dsgmodel/sketch/geometry2.h"

#include "dsgmodel/sketch/sketch.h"

RSE_DEFINE_OBJECT(RDxGeometry2);

RDxGeometry2::RDxGeometry2(RDxPlanarSketch& sketch) : sketch_(sketch) {
  AddDependency(&sketch);
}

RDxNode* RDxGeometry2::GetBrowserOwner() const {
  return &sketch_;
}

RDxConstraintState RDxGeometry2::GetConstraintState() const {
  // Driven geometry counts as fully constrained, whatever state is stored.
  return IsDriven() ? RDxConstraintState::kFully : *constraintState_;
}

void RDxGeometry2::OnCreated() {
  sketch_.geometries_.Append(this);
}

void RDxGeometry2::OnDeleting() {
  sketch_.geometries_.Remove(this);
}

HRESULT RDxGeometry2::Transact(std::wstring_view name, RSeEdit edit) const {
  return GetPlanarSketch()->Transact(name, std::move(edit));
}
