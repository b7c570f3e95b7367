// What a derived part leaves its part when its link breaks: the reference objects and parameter
// copies that it brought become plain objects of the part, which follow nothing.

#include <algorithm>

#include "apikit/early_return.h"
#include "asmmodel/qbind/qbind.h"
#include "compmodel/derived_components.h"
#include "dsgmodel/geometry3.h"
#include "dsgmodel/part.h"
#include "dsgmodel/work/ucs.h"
#include "paramcore/fragment.h"
#include "partmodel/derived_parameters.h"

namespace {

void ClearMarks(RDxGeometry& geometry) {
  if (geometry.IsGeomFlagOn(RDxGeometry::kDerivedFlag))
    geometry.SetGeomFlag(RDxGeometry::kDerivedFlag, false);
}

// Shows the node among the part's own, where the derived part showed it.
void ShowAsOwn(RDxNode& node, RDxDerivedPart& derived) {
  const RDxNodes parents = node.GetBrowserParents();
  if (std::ranges::find(parents, &derived) == parents.end())
    return;
  node.RemoveFromBrowser(&derived);
  node.ShowInBrowser();
}

void Release(RDxNode& node, RDxDerivedPart& derived, RDxDerivedPartCopier* copier) {
  if (auto* sketch = KxMetaCast<RDxPlanarSketch>(&node)) {
    sketch->SetFlag(RDxSketch::kReferenceSketchFlag, false);
    sketch->RemoveDependency(&derived);
    for (RDxGeometry2* geometry : sketch->GetGeometries().Items())
      ClearMarks(*geometry);
  } else if (auto* sketch3d = KxMetaCast<RDxSketch3d>(&node)) {
    sketch3d->SetFlag(RDxSketch::kReferenceSketchFlag, false);
    sketch3d->RemoveDependency(&derived);
    // Every piece was marked as the source's; as the part's own each is free.
    for (RDxGeometry3* geometry : sketch3d->GetGeometries()) {
      geometry->SetGeomFlag(RDxGeometry::kReferenceFlag, false);
      ClearMarks(*geometry);
    }
  } else if (auto* system = KxMetaCast<RDxUCS>(&node)) {
    if (RDxUCSPlacement* placement = system->GetPlacement())
      placement->RemoveDependency(&derived);
    ClearMarks(*system);
    for (RDxGeometry3* member : {static_cast<RDxGeometry3*>(system->GetPlaneYZ()),
                                 static_cast<RDxGeometry3*>(system->GetPlaneXZ()),
                                 static_cast<RDxGeometry3*>(system->GetPlaneXY()),
                                 static_cast<RDxGeometry3*>(system->GetAxisX()),
                                 static_cast<RDxGeometry3*>(system->GetAxisY()),
                                 static_cast<RDxGeometry3*>(system->GetAxisZ()),
                                 static_cast<RDxGeometry3*>(system->GetOrigin())})
      ClearMarks(*member);
  } else if (auto* half = KxMetaCast<RDxCompInterfaceDefinition>(&node)) {
    half->SetDerived(false);
    half->RemoveDependency(&derived);
    // Its value and limits held the source's; as the part's own they are its model parameters.
    const RDxAssyConstraintLimits* limits = half->GetLimits();
    for (RDxReal* parameter : {half->GetValue(), limits ? limits->GetLower() : nullptr,
                               limits ? limits->GetUpper() : nullptr}) {
      if (parameter)
        parameter->SetRole(RDxParameterRole::kModel);
    }
  } else if (auto* feature = KxMetaCast<RDxGeometry3>(&node); feature && !feature->GetSketch3d()) {
    if (copier)
      feature->RemoveDependency(copier);
    ClearMarks(*feature);
  } else if (auto* geometry = KxMetaCast<RDxGeometry>(&node)) {
    ClearMarks(*geometry);
  }
  ShowAsOwn(node, derived);
}

}  // namespace

HRESULT RDxKxUtil::LeaveBroughtAsOwn(RDxDerivedPart& derived) {
  RDxDerivedPartCopier* copier = GetWorkFeatureCopier(derived);
  RDxNodes copiers;
  for (const auto& [node, original] : derived.GetBrought()) {
    Release(*node, derived, copier);
    derived.ForgetBrought(*node);
  }
  if (copier)
    copiers.push_back(copier);
  if (RDxDerivedCopier* parameters = derived.GetDerivedPartCopier()) {
    parameters->LeaveCopiesAsOwn();
    derived.SetDerivedPartCopier(nullptr);
    copiers.push_back(parameters);
  }
  return copiers.empty() ? S_OK : RDxFragment::DeleteNodes(copiers);
}
