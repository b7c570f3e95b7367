/*
 * Places punch tools on the points of one sketch and edits their centers, template, representation
 * and flags. A transform map held by the punch carries the centers and the turning angle;
 * PlacePunchTool builds it together with the punch in one transaction, and SetPunchToolCenters
 * later changes the centers in that same map. The setters test first that the punch is not deleted
 * and then write in a transaction named for the edit.
 */
#include "punch_tool_editor.h"

#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "dsgmodel/sketch/sketch.h"
#include "paramcore/parameters/param_util.h"

namespace {

constexpr wchar_t kEditPunchToolName[] = L"Edit Punch Tool";
constexpr wchar_t kPlacePunchToolName[] = L"Punch Tool";

// Points of one sketch of the punch tool's part.
bool AreCentersOf(const MBRDxPunchToolFeature& punch, const RDxSketchOccGeoms& centers) {
  if (centers.empty()) {
    return false;
  }
  // The first point sets the sketch that the others have to share. It may be null here; the final
  // test catches that after the loop.
  const RDxPlanarSketch* sketch = centers.front().GetPlanarSketch();
  for (const RDxSketchOccGeom& center : centers) {
    const RDxGeometry2* geometry = center.GetGeometry();
    if (!geometry || geometry->IsDeleted() || center.GetPlanarSketch() != sketch) {
      return false;
    }
  }
  return sketch && sketch->GetFragment() == punch.GetFragment();
}

}  // namespace

HRESULT KxPunchToolEditor::SetPunchToolCenters(MBRDxPunchToolFeature& punch,
                                               const RDxSketchOccGeoms& centers) {
  KX_REQUIRE(!punch.IsDeleted() && AreCentersOf(punch, centers), E_INVALIDARG);
  RDxPunchToolTransformMap* map = punch.GetState(MBRDxPunchToolFeature::kTransformMap);
  // The centers live in the map, so a punch without one cannot take them. That is a fault of the
  // punch's state and not of the argument, hence E_FAIL.
  KX_REQUIRE(map, E_FAIL);
  return punch.Transact(kEditPunchToolName, [&] {
    map->SetCenterpoints(centers);
    map->Touch();
    // The punch is judged with the new centers already in the map, so a set that makes nothing is
    // refused from within the transaction.
    return punch.RefuseWhatMakesNothing();
  });
}

HRESULT KxPunchToolEditor::SetPunchAcrossBends(MBRDxPunchToolFeature& punch, bool across) {
  KX_REQUIRE(!punch.IsDeleted(), E_INVALIDARG);
  // The argument's position is not fixed but found by kind and role, and it then serves as the
  // slot to write. It must not be kept for use with another punch.
  const std::optional<std::size_t> position =
      punch.FindArgument(MBxPunchArgumentKind::kBool, MBxPunchArgumentRole::kPunchAcrossBends);
  KX_REQUIRE(position, KxFailBecause(E_FAIL,
                                     L"the punch tool's template has no choice of punching across "
                                     L"bends"));
  return punch.Transact(kEditPunchToolName,
                        [&] { punch.SetValue(RDxStateSlot<bool>{*position}, across); });
}

HRESULT KxPunchToolEditor::SetPunchUnfoldable(MBRDxPunchToolFeature& punch, bool unfoldable) {
  KX_REQUIRE(!punch.IsDeleted(), E_INVALIDARG);
  return punch.Transact(kEditPunchToolName, [&] { punch.SetUnfoldable(unfoldable); });
}

HRESULT KxPunchToolEditor::SetPunchRepresentation(MBRDxPunchToolFeature& punch,
                                                  const MBxPunchRepresentation& flags) {
  KX_REQUIRE(!punch.IsDeleted(), E_INVALIDARG);
  return punch.Transact(kEditPunchToolName, [&] { punch.SetRepresentation(flags); });
}

HRESULT KxPunchToolEditor::PlacePunchTool(const RDxSketchOccGeoms& centers, const UTxGUID& stamp,
                                          const std::wstring& angleExpression, double angle, bool,
                                          MBRDxPunchToolFeature*& punch) {
  punch = nullptr;
  KX_REQUIRE(!centers.empty(), E_INVALIDARG);
  // The first point's sketch supplies the fragment for the new objects and is also what the
  // transaction is opened on.
  const RDxPlanarSketch* sketch = centers.front().GetPlanarSketch();
  RDxFragment* fragment = sketch ? sketch->GetFragment() : nullptr;
  KX_REQUIRE(fragment, E_INVALIDARG);
  // The same point tests as in AreCentersOf, which cannot be used here because there is no punch
  // yet whose fragment could be compared.
  for (const RDxSketchOccGeom& center : centers) {
    const RDxGeometry2* geometry = center.GetGeometry();
    KX_REQUIRE(geometry && !geometry->IsDeleted() && center.GetPlanarSketch() == sketch,
               E_INVALIDARG);
  }
  MBRDxPunchToolFeature* made = nullptr;
  KX_TRY(sketch->Transact(kPlacePunchToolName, [&]() -> HRESULT {
    RDxReal* turn = nullptr;
    // The text outranks the number: with an expression given, angle is ignored; with empty text
    // and 1.5, the parameter is made from 1.5.
    const RDxParameterInput input =
        angleExpression.empty() ? RDxParameterInput(angle) : RDxParameterInput(angleExpression);
    KX_TRY(RDxParamUtil::MakeModelParameter(*fragment, input, RDxUnitKind::kAngle, turn));
    auto* map = fragment->CreateHelper<RDxPunchToolTransformMap>();
    map->SetState(RDxPunchToolTransformMap::kAngle, turn);
    map->SetCenterpoints(centers);
    made = fragment->Create<MBRDxPunchToolFeature>();
    // The map already has its angle and centers when the punch receives it, and the punch is
    // judged only after the template is set as well.
    made->SetState(MBRDxPunchToolFeature::kTransformMap, map);
    made->SetStampTemplate(stamp);
    return made->RefuseWhatMakesNothing();
  }));
  // The caller receives the punch only after the transaction has succeeded; otherwise the pointer
  // stays null.
  punch = made;
  return S_OK;
}

HRESULT KxPunchToolEditor::SetPunchToolTemplate(MBRDxPunchToolFeature& punch,
                                                const UTxGUID& stamp) {
  KX_REQUIRE(!punch.IsDeleted(), E_INVALIDARG);
  return punch.Transact(kEditPunchToolName, [&] { punch.SetStampTemplate(stamp); });
}
