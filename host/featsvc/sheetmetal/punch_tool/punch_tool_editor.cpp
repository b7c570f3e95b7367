#include "punch_tool_editor.h"

#include "apikit/early_return.h"
#include "dsgmodel/sketch/sketch.h"

namespace {

constexpr wchar_t kEditPunchToolName[] = L"Edit Punch Tool";

// Points of one sketch of the punch tool's part.
bool AreCentersOf(const MBRDxPunchToolFeature& punch, const RDxSketchOccGeoms& centers) {
  if (centers.empty()) {
    return false;
  }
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
  KX_REQUIRE(map, E_FAIL);
  return punch.Transact(kEditPunchToolName, [&] {
    map->SetCenterpoints(centers);
    map->Touch();
  });
}

HRESULT KxPunchToolEditor::SetPunchAcrossBends(MBRDxPunchToolFeature& punch, bool across) {
  KX_REQUIRE(!punch.IsDeleted(), E_INVALIDARG);
  const std::optional<std::size_t> position =
      punch.FindArgument(MBxPunchArgumentKind::kBool, MBxPunchArgumentRole::kPunchAcrossBends);
  KX_REQUIRE(position, E_FAIL);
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
