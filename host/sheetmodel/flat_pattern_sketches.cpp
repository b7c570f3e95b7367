/*
 * Ties a marked planar sketch to a copy of itself through a constraint node that holds both.
 * Either sketch finds that node by walking its own dependents. Following the mark makes copy and
 * constraint together or deletes the constraint, while recopying swaps the copy's geometry and
 * leaves the sketch and its constraint in place.
 */
#include "sheetmodel/flat_pattern_sketches.h"

#include <utility>
#include <vector>

#include "apikit/early_return.h"
#include "paramcore/fragment.h"
#include "sheetmodel/styles.h"
#include "sketchsvc/sketches/geometry_copier.h"

RSE_DEFINE_OBJECT(MBxFPTransposeSketchConstraint);
RSE_DEFINE_OBJECT(MBxTransposeSketchCopyNodeAttribute);

MBxFPTransposeSketchConstraint::MBxFPTransposeSketchConstraint(RDxPlanarSketch& source,
                                                               RDxPlanarSketch& copy)
    : source_(this, &source), copy_(this, &copy) {}

// Reports the copy and never the source. The list is empty once the copy is null.
RDxNodes MBxFPTransposeSketchConstraint::GetOwnedNodes() const {
  RDxPlanarSketch* copy = GetCopiedSketch();
  return copy ? RDxNodes{copy} : RDxNodes{};
}

namespace {

// The getter says which end of the constraint must be this sketch, so a source is not mistaken for
// a copy.
template <class Getter>
MBxFPTransposeSketchConstraint* ConstraintOn(const RDxPlanarSketch& sketch, Getter getter) {
  for (RDxNode* dependent : sketch.Dependents()) {
    auto* constraint = KxMetaCast<MBxFPTransposeSketchConstraint>(dependent);
    if (constraint && !constraint->IsDeleted() && (constraint->*getter)() == &sketch) {
      return constraint;
    }
  }
  return nullptr;
}

// Copies each piece of the source into the copy, and marks each copy with the piece it copies.
void CopyGeometry(const RDxPlanarSketch& source, RDxPlanarSketch& copy) {
  KxGeometryCopier copier(copy);
  std::vector<std::pair<RDxGeometry2*, RDxGeometry2*>> copied;
  for (RDxGeometry2* original : source.GetGeometries().Items()) {
    // One original per call, so that whatever the call makes can be marked with that original.
    for (RDxGeometry2* made : copier.CopyAll({original})) {
      made->AddAttribute<MBxTransposeSketchCopyNodeAttribute>(original);
      copied.emplace_back(original, made);
    }
  }
  // A point that serves curves stays a helper, as the copier leaves it when it copies them all.
  for (auto& [original, made] : copied) {
    // This waits for a second pass because a curve copied later may come to depend on a point
    // copied earlier.
    made->SetHelper(original->IsHelper() && !made->Dependents().empty());
  }
}

}  // namespace

MBxFPTransposeSketchConstraint* MBxGetFlatPatternCopyOf(const RDxPlanarSketch& source) {
  return ConstraintOn(source, &MBxFPTransposeSketchConstraint::GetSourceSketch);
}

MBxFPTransposeSketchConstraint* MBxGetFlatPatternSourceOf(const RDxPlanarSketch& copy) {
  return ConstraintOn(copy, &MBxFPTransposeSketchConstraint::GetCopiedSketch);
}

// Repeated calls change nothing: a marked sketch that has its constraint and an unmarked one
// without are both left with S_OK. A sketch that is itself a copy is passed over, so copies are
// not copied in turn.
HRESULT MBxFollowFlatPatternMark(RDxPlanarSketch& sketch) {
  RDxFragment& part = *sketch.GetFragment();
  KX_REQUIRE(MBxUserSettingsAttribute::Of(part) && !sketch.IsFPTransCopiedSketch(), S_OK);
  MBxFPTransposeSketchConstraint* constraint = MBxGetFlatPatternCopyOf(sketch);
  if (!sketch.IsFPTransSourceSketch()) {
    return constraint ? constraint->Delete() : S_OK;
  }
  KX_REQUIRE(!constraint, S_OK);
  RDxPlanarSketch* copy = RDxPlanarSketch::Create(part, sketch.GetTransform()->GetTransform());
  copy->SetFlag(RDxPlanarSketch::kFPTransCopyFlag, true);
  copy->SetName(part.NextName(L"Sketch"));
  copy->ShowInBrowser();
  CopyGeometry(sketch, *copy);
  part.Create<MBxFPTransposeSketchConstraint>(sketch, *copy);
  return S_OK;
}

HRESULT MBxRecopyFlatPatternSketch(RDxPlanarSketch& copy) {
  const MBxFPTransposeSketchConstraint* constraint = MBxGetFlatPatternSourceOf(copy);
  const RDxPlanarSketch* source = constraint ? constraint->GetSourceSketch() : nullptr;
  KX_REQUIRE(source, E_FAIL);
  // Gathered first, so that the deletion does not alter the collection during the walk.
  RDxNodes former;
  for (RDxGeometry2* geometry : copy.GetGeometries().Items()) {
    former.push_back(geometry);
  }
  // A failure here returns before new pieces would join the old ones.
  KX_TRY(RDxFragment::DeleteNodes(former));
  CopyGeometry(*source, copy);
  return S_OK;
}
