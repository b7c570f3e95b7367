/*
 * Creates rips and edits them from client values. Each call first checks its input with the
 * helpers of the unnamed namespace, and only then opens a transaction that writes the states of
 * the feature. CreateRip and ModifyRip share Check and Apply, so a new rip and a modified one obey
 * the same rules; the narrower setters change one state each. Apply relies on Check having passed,
 * because it dereferences the decoded codes without testing them.
 */
#include "rip_editor.h"

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "dsgmodel/body.h"
#include "dsgmodel/brep_id.h"
#include "featsvc/sheetmetal/face_operations.h"
#include "worksvc/input_geometry.h"

namespace {

constexpr wchar_t kEditRipName[] = L"Edit Rip";

// One row ties a client's code to the model's rip type; the two lookups below read the same rows
// in opposite directions.
struct RipTypeCode {
  LONG code;
  MBxRipType type;
};

constexpr RipTypeCode kRipTypeCodes[] = {
    {kSinglePointRipType, MBxRipType::kSinglePoint},
    {kPointToPointRipType, MBxRipType::kPointToPoint},
    {kFaceExtentsRipType, MBxRipType::kFaceExtents},
};

// A rip has no class of its own here: it is an RDxFeature whose template GUID is that of MBxRip.
// The public edits call this before they write rip states to a feature.
bool IsRip(const RDxFeature& rip) {
  return rip.GetTemplateGUID() == MBxRip::g_guid && !rip.IsDeleted();
}

// Text wins whatever the number is. Without text the number must be above zero, so empty text with
// 0.0 counts as no gap, while empty text with 0.2 is one.
bool HasGap(const KxFeatureValue& gap) {
  return !gap.text.empty() || gap.number > 0.0;
}

// The tests run from left to right, so a null face or a face without a body gives false before the
// fragment is read.
bool IsFaceIn(const RDxFragment& fragment, const MIxFACE& face) {
  return face && face.Body() && face.Body()->GetFragment() == &fragment;
}

// Within the caller's transaction: the helper that follows the point that the client gave.
RDxPoint3* MakePoint(RDxFragment& fragment, const KxRipPoint& point) {
  // The first reference that is set decides, in the order entity, sketch point, vertex, edge. The
  // edge is taken without a test, so the caller must have ruled out an empty point.
  if (point.entity) {
    return KxRequireInput(KxMetaCast<RDxPoint3>(point.entity));
  }
  const KxInputGeometry geometry(fragment);
  if (point.sketchPoint) {
    return geometry.Point(KxWorkInput(point.sketchPoint));
  }
  if (point.vertex) {
    return geometry.Point(KxWorkInput(point.vertex));
  }
  return RDxGeometryOf<RDxEdgePointId>(fragment, point.edge, 0.5);
}

HRESULT SetFace(RDxFeature& rip, const MIxFACE& face) {
  // The face state and the list of affected bodies change together; were only one written, the rip
  // would cut a body other than the one its face lies on.
  rip.SetState(MBxRip::kFace, RDxGeometryOf<RDxFaceId, RDxFace>(*rip.GetFragment(), face));
  RDxBody* const bodies[] = {face.Body()};
  return rip.SetAffectedBodies(bodies);
}

void SetPoint(RDxFeature& rip, RDxStateSlot<RDxPoint3> slot, const KxRipPoint& point) {
  // An empty point clears the slot, so that a point left from an earlier rip type does not stay
  // behind.
  if (point.IsEmpty()) {
    rip.ClearState(slot);
  } else {
    rip.SetState(slot, MakePoint(*rip.GetFragment(), point));
  }
}

HRESULT RefuseFace() {
  return KxRefuseArgument(E_INVALIDARG, L"face", KxArgumentFault::kWrongKind,
                          L"a face of a body of this document");
}

// A point of the rip's own document, which `argument` names.
HRESULT CheckPointIn(const RDxFragment& fragment, const KxRipPoint& point,
                     std::wstring_view argument) {
  // A vertex is preferred to an edge, as in MakePoint.
  const MIxENTITY& entity = point.vertex ? point.vertex : point.edge;
  const RDxPlanarSketch* sketch = point.sketchPoint ? point.sketchPoint.GetPlanarSketch() : nullptr;
  // References that are not set pass, so this alone accepts an empty point; callers test for
  // emptiness themselves. A vertex or edge without a body is refused, since its document cannot be
  // told.
  const bool own = (!point.entity || point.entity->GetFragment() == &fragment) &&
                   (!entity || (entity.Body() && entity.Body()->GetFragment() == &fragment)) &&
                   (!sketch || sketch->GetFragment() == &fragment);
  KX_REQUIRE(own, KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kOtherDocument));
  return S_OK;
}

HRESULT RefuseDirection() {
  return KxRefuseArgument(E_INVALIDARG, L"direction", KxArgumentFault::kUnknownCode);
}

// The checks that every rip passes before the model is touched.
HRESULT Check(const RDxFragment& fragment, const KxRipValues& values) {
  KX_REQUIRE(IsFaceIn(fragment, values.face), RefuseFace());
  KX_REQUIRE(KxOffsetDirectionOfCode(values.offsetDirection), RefuseDirection());
  const std::optional<MBxRipType> type = KxRipTypeOfCode(values.ripType);
  KX_REQUIRE(type, KxRefuseArgument(E_INVALIDARG, L"RipType", KxArgumentFault::kUnknownCode));
  // A rip over the face's extents needs neither points nor a gap, so the remaining checks are for
  // the two point types.
  if (type == MBxRipType::kFaceExtents) {
    return S_OK;
  }
  KX_REQUIRE(!values.first.IsEmpty(), KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kGone));
  // For a single-point rip a missing second point is fine, and one that is given is neither
  // checked nor used.
  KX_REQUIRE(type == MBxRipType::kSinglePoint || !values.second.IsEmpty(),
             KxRefuseArgument(E_INVALIDARG, L"endPoint", KxArgumentFault::kGone));
  KX_REQUIRE(HasGap(values.gap),
             KxRefuseArgument(E_INVALIDARG, L"gap", KxArgumentFault::kNotGiven));
  const bool single = type == MBxRipType::kSinglePoint;
  KX_TRY(CheckPointIn(fragment, values.first, single ? L"point" : L"startPoint"));
  return single ? S_OK : CheckPointIn(fragment, values.second, L"endPoint");
}

// Within the caller's transaction: every state that the values decide, which the rip's own check
// then judges.
HRESULT Apply(RDxFeature& rip, const KxRipValues& values) {
  // The optionals are dereferenced untested here and two lines below; Check has refused unknown
  // codes.
  const MBxRipType type = *KxRipTypeOfCode(values.ripType);
  rip.SetValue(MBxRip::kRipType, type);
  rip.SetValue(MBxRip::kOffsetDirection, *KxOffsetDirectionOfCode(values.offsetDirection));
  // Points that the type does not use are written as empty, which clears them. Changing a
  // point-to-point rip to a single-point one thus keeps the first slot and clears the second.
  const bool atPoints = type != MBxRipType::kFaceExtents;
  SetPoint(rip, MBxRip::kFirstPoint, atPoints ? values.first : KxRipPoint{});
  SetPoint(rip, MBxRip::kSecondPoint,
           type == MBxRipType::kPointToPoint ? values.second : KxRipPoint{});
  // After Check, a missing gap can occur just for the face-extents type, and then the old
  // parameter value must go.
  if (HasGap(values.gap)) {
    KX_TRY(KxNameTheProperty(
        rip.SetParameter(MBxRip::kGap, values.gap.Input(), RDxUnitKind::kLength), L"Gap"));
  } else {
    rip.ClearState(MBxRip::kGap);
  }
  KX_TRY(SetFace(rip, values.face));
  // This comes last because it judges the rip as a whole, with all its new states in place.
  return rip.RefuseWhatMakesNothing();
}

}  // namespace

std::optional<MBxRipType> KxRipTypeOfCode(LONG code) {
  // An unknown code gives nullopt, which Check reports as a refusal of RipType.
  for (const RipTypeCode& row : kRipTypeCodes) {
    if (row.code == code) {
      return row.type;
    }
  }
  return std::nullopt;
}

// Returns 0 for a type that has no row.
LONG KxCodeOfRipType(MBxRipType type) {
  for (const RipTypeCode& row : kRipTypeCodes) {
    if (row.type == type) {
      return row.code;
    }
  }
  return 0;
}

HRESULT KxRipEditor::CreateRip(const KxRipValues& values, RDxFeature*& rip) {
  rip = nullptr;
  // The fragment is reached through the face's body, so both must exist before the next line
  // dereferences them.
  KX_REQUIRE(values.face && values.face.Body(), RefuseFace());
  RDxFragment& fragment = *values.face.Body()->GetFragment();
  KX_TRY(Check(fragment, values));
  RDxFeature* made = nullptr;
  KX_TRY(fragment.GetContainer()->Transact(L"Rip", [&]() -> HRESULT {
    made = fragment.Create<RDxFeature>(MBxRip::kTemplate);
    return Apply(*made, values);
  }));
  // The caller's pointer stays null unless the whole transaction succeeded.
  rip = made;
  return S_OK;
}

HRESULT KxRipEditor::SetRipFace(RDxFeature& rip, const MIxFACE& face) {
  KX_REQUIRE(IsRip(rip), E_INVALIDARG);
  KX_REQUIRE(IsFaceIn(*rip.GetFragment(), face), RefuseFace());
  return rip.Transact(kEditRipName, [&] { return SetFace(rip, face); });
}

HRESULT KxRipEditor::SetRipPoint(RDxFeature& rip, bool first, const KxRipPoint& point) {
  KX_REQUIRE(IsRip(rip), E_INVALIDARG);
  // Clearing a point is not offered here; SetPoint would take an empty one as a request to clear.
  KX_REQUIRE(!point.IsEmpty(), KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kNotGiven));
  KX_TRY(CheckPointIn(*rip.GetFragment(), point, {}));
  return rip.Transact(kEditRipName, [&] {
    SetPoint(rip, first ? MBxRip::kFirstPoint : MBxRip::kSecondPoint, point);
  });
}

HRESULT KxRipEditor::SetRipOffsetDirection(RDxFeature& rip, LONG direction) {
  const std::optional<MBxOffsetDirectionType> side = KxOffsetDirectionOfCode(direction);
  // The code is decoded above, but a feature that is no rip is still reported first.
  KX_REQUIRE(IsRip(rip), E_INVALIDARG);
  KX_REQUIRE(side, RefuseDirection());
  return rip.Transact(kEditRipName, [&] { rip.SetValue(MBxRip::kOffsetDirection, *side); });
}

HRESULT KxRipEditor::ModifyRip(RDxFeature& rip, const KxRipValues& values) {
  KX_REQUIRE(IsRip(rip), E_INVALIDARG);
  // The values replace the rip's whole definition, so a caller must pass the parts it wants to
  // keep as well.
  KX_TRY(Check(*rip.GetFragment(), values));
  return rip.Transact(kEditRipName, [&] { return Apply(rip, values); });
}
