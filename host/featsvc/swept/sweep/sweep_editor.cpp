/*
 * Creates sweep features and edits them by writing the slots of RDxSweep, each set of writes
 * inside one transaction. A full definition runs through Check and Apply, or CheckSolid and
 * ApplySolid for a sweep that moves a body; these set the slots that the chosen kind uses and
 * clear those of the other kinds. The single-property methods share the same helpers but touch
 * only a few slots. The apply helpers open no transaction and dereference converted codes and
 * input pointers untested, so the matching check has to pass first.
 */
#include "sweep_editor.h"

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "dsgmodel/sketch/point2.h"
#include "dsgmodel/sketch/sketch.h"
#include "featsvc/model_paths.h"

namespace {

// Every edit passes this one name to its transaction, whichever property it changes; the two
// create methods pass "Sweep" instead.
constexpr wchar_t kEditSweepName[] = L"Edit Sweep";

// Both the template GUID and the class must match. A solid sweep passes too, so a method that
// needs one has to ask IsSolidSweep.
bool IsSweep(const RDxFeature& sweep) {
  return sweep.GetTemplateGUID() == RDxSweep::g_guid && KxIsA<RDxSweep>(&sweep);
}

// The internal value of a code among `count` that follow `first`.
template <class Enum>
std::optional<Enum> FromCode(LONG code, LONG first, LONG count) {
  // Both bounds are tested before the subtraction. With first 10 and count 3, the codes 10, 11 and
  // 12 give 0, 1 and 2, while 9 and 13 give nullopt.
  if (code < first || code >= first + count) {
    return std::nullopt;
  }
  // This relies on the internal enum counting from 0 in the same order as the public codes;
  // reordering either one would silently map a code to another meaning.
  return static_cast<Enum>(code - first);
}

// Accepts three consecutive codes. Callers that have not run a check must test the optional before
// they dereference it.
std::optional<RDxSweepOrientEnum> OrientationOf(LONG code) {
  return FromCode<RDxSweepOrientEnum>(code, kNormalToPathSweepOrientation, 3);
}

// Same scheme as OrientationOf, with its own first code, so an orientation code passed here by
// mistake is not mapped correctly.
std::optional<RDxSweepScaleEnum> ScaleOf(LONG code) {
  return FromCode<RDxSweepScaleEnum>(code, kXSweepScaling, 3);
}

// Twists are points of the part's sketches, in a plane or in space, each with a direction.
HRESULT CheckTwists(const RDxFragment& fragment, std::span<RDxNode* const> points,
                    std::span<const ZmGeVector3d> directions) {
  // Points and directions are paired by index, so the counts must agree, and an empty list is
  // refused because a twisted sweep needs at least one point.
  KX_REQUIRE(!points.empty() && points.size() == directions.size(), E_INVALIDARG);
  for (RDxNode* point : points) {
    const auto* spatial = KxMetaCast<RDxPoint3>(point);
    // A 3D point counts only if it belongs to a 3D sketch; a point of a planar sketch needs no
    // such test.
    const bool sketched = KxIsA<RDxPoint2>(point) || (spatial && spatial->GetSketch3d());
    KX_REQUIRE(sketched && point->GetFragment() == &fragment, E_INVALIDARG);
  }
  return S_OK;
}

// Reads the inputs and writes nothing, so it can run before a transaction opens. What it accepts
// is what lets ApplyShape dereference the path, the guide rail and the converted codes.
HRESULT Check(const RDxFragment& fragment, const KxSweepInputs& inputs) {
  const auto* profile = KxMetaCast<RDxProfile>(inputs.profile);
  KX_REQUIRE(profile && profile->GetFragment() == &fragment && inputs.path, E_INVALIDARG);
  // The scale code must be valid for every type of sweep, although ApplyShape writes it for a
  // guide rail alone.
  KX_REQUIRE(OrientationOf(inputs.orientation) && ScaleOf(inputs.scale), E_INVALIDARG);
  switch (inputs.type) {
    case RDxSweepTypeEnum::kPath:
      return S_OK;
    case RDxSweepTypeEnum::kPathAndGuideRail:
      return inputs.guideRail ? S_OK : E_INVALIDARG;
    case RDxSweepTypeEnum::kPathAndGuideSurface:
      // Either form of guide surface is enough; when both are given, SetGuideSurface takes the
      // plane.
      return inputs.guidePlane || !inputs.guideFaces.empty() ? S_OK : E_INVALIDARG;
    case RDxSweepTypeEnum::kPathAndSectionTwists:
      return CheckTwists(fragment, inputs.twistPoints, inputs.twistDirections);
    default:
      return E_INVALIDARG;
  }
}

// The guide surface of a sweep of that kind: a plane, or else faces.
void SetGuideSurface(RDxFeature& sweep, std::span<const MIxFACE> faces, RDxPlane* plane) {
  // The two slots exclude each other: filling one clears the other, so a sweep never keeps an old
  // plane beside new faces. With a plane given, the faces are ignored.
  if (plane) {
    sweep.SetState(RDxSweep::kGuidePlane, plane);
    sweep.ClearState(RDxSweep::kGuideFaces);
  } else {
    sweep.ClearState(RDxSweep::kGuidePlane);
    sweep.SetState(RDxSweep::kGuideFaces, RDxFaceSet::Create(*sweep.GetFragment(), faces));
  }
}

// Within the caller's transaction: a chain that the sweep follows, over curves of a sketch in a
// plane or of a 3D sketch, each kept in a slot of its own, which clears the other. E_INVALIDARG for
// a chain of neither.
HRESULT SetChain(RDxFeature& sweep, const RDxLoop3& chain, RDxStateSlot<RDxPath> planar,
                 RDxStateSlot<RDxPath3> spatial) {
  RDxFragment& fragment = *sweep.GetFragment();
  // A chain without traversals is taken as one over 3D sketch curves; RDxPath3::Create then
  // decides, and its null result means that the chain is of neither kind.
  if (chain.GetTraversals().empty()) {
    RDxPath3* path = RDxPath3::Create(fragment, chain);
    KX_REQUIRE(path, E_INVALIDARG);
    sweep.ClearState(planar);
    sweep.SetState(spatial, path);
    return S_OK;
  }
  RDxPath* path = nullptr;
  // The path is made before either slot is touched, so a failure here leaves this function's two
  // slots as they were.
  KX_TRY(KxMakeModelPath(fragment, chain, path));
  sweep.ClearState(spatial);
  sweep.SetState(planar, path);
  return S_OK;
}

// The path that the sweep follows.
HRESULT SetPath(RDxFeature& sweep, const RDxLoop3& chain) {
  return SetChain(sweep, chain, RDxSweep::kPath, RDxSweep::kPath3);
}

// The guide rail.
HRESULT SetGuideRail(RDxFeature& sweep, const RDxLoop3& chain) {
  return SetChain(sweep, chain, RDxSweep::kGuideRail, RDxSweep::kGuideRail3);
}

// Clears both slots because SetChain may have filled either one, depending on the kind of chain.
void ClearGuideRail(RDxFeature& sweep) {
  sweep.ClearState(RDxSweep::kGuideRail);
  sweep.ClearState(RDxSweep::kGuideRail3);
}

// Writes every state that the inputs decide but the operation, within the caller's transaction.
HRESULT ApplyShape(RDxFeature& sweep, const KxSweepInputs& inputs) {
  RDxFragment& fragment = *sweep.GetFragment();
  // The path comes first, and making it can still fail after Check has passed, since Check only
  // tests that a chain is there.
  KX_TRY(SetPath(sweep, *inputs.path));
  sweep.SetState(RDxSweep::kProfile, KxMetaCast<RDxProfile>(inputs.profile));
  // The twist axis, the direction and the swept body belong to solid sweeps. Clearing them lets
  // RedefineSweep turn a solid sweep into a profile sweep, after which IsSolidSweep no longer
  // holds.
  for (const RDxStateSlot<RDxNode> slot : {RDxSweep::kTwistAxis, RDxSweep::kDirection}) {
    sweep.ClearState(slot);
  }
  sweep.ClearState(RDxSweep::kSweptBody);
  sweep.ClearState(RDxSweep::kSweptBodyFlag);
  sweep.SetValue(RDxSweep::kSweepType, inputs.type);
  // Dereferenced without a test: Check has already refused codes that do not convert.
  sweep.SetValue(RDxSweep::kOrientation, *OrientationOf(inputs.orientation));
  const bool rail = inputs.type == RDxSweepTypeEnum::kPathAndGuideRail;
  const bool surface = inputs.type == RDxSweepTypeEnum::kPathAndGuideSurface;
  // From here each optional input is either written or cleared according to the type, so that
  // nothing from an earlier definition survives a redefinition.
  if (rail) {
    KX_TRY(SetGuideRail(sweep, *inputs.guideRail));
    sweep.SetValue(RDxSweep::kScale, *ScaleOf(inputs.scale));
  } else {
    ClearGuideRail(sweep);
    sweep.ClearState(RDxSweep::kScale);
  }
  if (surface) {
    SetGuideSurface(sweep, inputs.guideFaces, inputs.guidePlane);
  } else {
    sweep.ClearState(RDxSweep::kGuidePlane);
    sweep.ClearState(RDxSweep::kGuideFaces);
  }
  if (inputs.type == RDxSweepTypeEnum::kPathAndSectionTwists) {
    sweep.SetState(RDxSweep::kTwistPoints, RDxPointDirStateSet::Create(fragment, inputs.twistPoints,
                                                                       inputs.twistDirections));
  } else {
    sweep.ClearState(RDxSweep::kTwistPoints);
  }
  // Taper and twist are kept only for a plain path and for section twists. With a rail or a guide
  // surface the angles in the inputs are ignored and the old parameters cleared.
  if (rail || surface) {
    sweep.ClearState(RDxSweep::kTaper);
    sweep.ClearState(RDxSweep::kTwist);
  } else {
    KX_TRY(KxNameTheProperty(
        sweep.SetParameter(RDxSweep::kTaper, inputs.taper.Input(), RDxUnitKind::kAngle),
        L"TaperAngle"));
    KX_TRY(KxNameTheProperty(
        sweep.SetParameter(RDxSweep::kTwist, inputs.twist.Input(), RDxUnitKind::kAngle),
        L"TwistAngle"));
  }
  return S_OK;
}

// Writes every state that the inputs decide, within the caller's transaction.
HRESULT Apply(RDxFeature& sweep, const KxSweepInputs& inputs) {
  // The shape is written before the operation, and a failure in it returns before SetOperation
  // runs.
  KX_TRY(ApplyShape(sweep, inputs));
  return sweep.SetOperation(inputs.operation, inputs.bodies);
}

// The swept body slot alone tells a solid sweep from one with a profile; kSweepType cannot, as
// ApplySolid writes kPath there.
bool IsSolidSweep(const RDxFeature& sweep) {
  return IsSweep(sweep) && sweep.GetState(RDxSweep::kSweptBody);
}

// The node that stands for an entity in the sweep's part; null for an empty one.
HRESULT EntityNode(RDxFragment& fragment, const KxSweepEntity& entity, RDxNode*& node) {
  node = nullptr;
  // A brep entity takes precedence over a node. It is tried as an edge, then as a face, and any
  // other kind is refused. The set made for it is a new node of the fragment, which is why callers
  // come here inside a transaction.
  if (entity.brep) {
    if (const MIxEDGE edge(entity.brep); edge) {
      node = RDxEdgeSet::Create(fragment, std::span(&edge, 1));
    } else if (const MIxFACE face(entity.brep); face) {
      node = RDxFaceSet::Create(fragment, std::span(&face, 1));
    }
    return node ? S_OK : KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kWrongKind);
  }
  // An empty entity passes this test and yields a null node with S_OK; only a node of another
  // fragment is refused.
  KX_REQUIRE(!entity.node || entity.node->GetFragment() == &fragment,
             KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kOtherDocument));
  node = entity.node;
  return S_OK;
}

// An empty entity clears the slot rather than leaving it alone. Callers that want to keep the
// present value must not call this.
HRESULT SetEntity(RDxFeature& sweep, RDxStateSlot<RDxNode> slot, const KxSweepEntity& entity) {
  RDxNode* node = nullptr;
  KX_TRY(EntityNode(*sweep.GetFragment(), entity, node));
  if (node) {
    sweep.SetState(slot, node);
  } else {
    sweep.ClearState(slot);
  }
  return S_OK;
}

HRESULT CheckSolid(const RDxFragment& fragment, const KxSolidSweepInputs& inputs) {
  KX_REQUIRE(inputs.body && inputs.body->GetFragment() == &fragment && inputs.path, E_INVALIDARG);
  const std::optional<RDxSweepOrientEnum> orientation = OrientationOf(inputs.orientation);
  KX_REQUIRE(orientation, E_INVALIDARG);
  // A direction is demanded only by the kDirection orientation. Whether the entity is of a usable
  // kind is not tested here but later, in EntityNode.
  KX_REQUIRE(*orientation != RDxSweepOrientEnum::kDirection || inputs.direction, E_INVALIDARG);
  return S_OK;
}

// Writes every state of a solid sweep, within the caller's transaction. It shapes nothing.
HRESULT ApplySolid(RDxFeature& sweep, const KxSolidSweepInputs& inputs) {
  KX_TRY(SetPath(sweep, *inputs.path));
  const RDxSweepOrientEnum orientation = *OrientationOf(inputs.orientation);
  // Clears what belongs to profile sweeps: rail, profile, taper, scale, guide surface and twist
  // points. A new state of that kind added to ApplyShape needs clearing here as well.
  ClearGuideRail(sweep);
  sweep.ClearState(RDxSweep::kProfile);
  sweep.ClearState(RDxSweep::kTaper);
  sweep.ClearState(RDxSweep::kScale);
  sweep.ClearState(RDxSweep::kGuidePlane);
  sweep.ClearState(RDxSweep::kGuideFaces);
  sweep.ClearState(RDxSweep::kTwistPoints);
  sweep.SetState(RDxSweep::kSweptBody, inputs.body);
  sweep.SetValue(RDxSweep::kSweptBodyFlag, inputs.flag);
  sweep.SetValue(RDxSweep::kSweepType, RDxSweepTypeEnum::kPath);
  sweep.SetValue(RDxSweep::kOrientation, orientation);
  KX_TRY(KxNameTheProperty(
      sweep.SetParameter(RDxSweep::kTwist, inputs.twist.Input(), RDxUnitKind::kAngle),
      L"TwistAngle"));
  // An empty axis clears the slot, unlike in SetSolidSweepTwist, where it leaves the axis
  // unchanged.
  KX_TRY(KxNameTheProperty(SetEntity(sweep, RDxSweep::kTwistAxis, inputs.twistAxis), L"TwistAxis"));
  // For the other orientations an empty entity is passed, so a direction given with them is
  // dropped and an old one removed.
  KX_TRY(KxNameTheProperty(
      SetEntity(sweep, RDxSweep::kDirection,
                orientation == RDxSweepOrientEnum::kDirection ? inputs.direction : KxSweepEntity{}),
      L"DirectionEntity"));
  return sweep.SetOperation(inputs.operation, inputs.bodies);
}

}  // namespace

HRESULT KxSweepEditor::CreateSolidSweep(RDxFragment& fragment, const KxSolidSweepInputs& inputs,
                                        RDxFeature*& sweep) {
  // The result is null from the start and is set only once the transaction has succeeded, so a
  // caller never receives a feature from a failed creation.
  sweep = nullptr;
  KX_TRY(CheckSolid(fragment, inputs));
  RDxFeature* made = nullptr;
  // The container runs the transaction because there is no feature yet; edits go through the
  // feature's own Transact.
  KX_TRY(fragment.GetContainer()->Transact(L"Sweep", [&]() -> HRESULT {
    made = fragment.Create<RDxSweep>();
    return ApplySolid(*made, inputs);
  }));
  sweep = made;
  return S_OK;
}

// Takes only a sweep that is already solid, so a profile sweep cannot be turned into one here.
HRESULT KxSweepEditor::RedefineSolidSweep(RDxFeature& sweep, const KxSolidSweepInputs& inputs) {
  KX_REQUIRE(IsSolidSweep(sweep), E_INVALIDARG);
  KX_TRY(CheckSolid(*sweep.GetFragment(), inputs));
  return sweep.Transact(kEditSweepName, [&] { return ApplySolid(sweep, inputs); });
}

HRESULT KxSweepEditor::SetSolidSweepBodyFlag(RDxFeature& sweep, bool flag) {
  KX_REQUIRE(IsSolidSweep(sweep), E_INVALIDARG);
  return sweep.Transact(kEditSweepName, [&] { sweep.SetValue(RDxSweep::kSweptBodyFlag, flag); });
}

// The body is a reference, so this method can replace the swept body but not remove it, and the
// sweep stays solid.
HRESULT KxSweepEditor::SetSolidSweepBody(RDxFeature& sweep, RDxBody& body) {
  KX_REQUIRE(IsSolidSweep(sweep) && body.GetFragment() == sweep.GetFragment(), E_INVALIDARG);
  return sweep.Transact(kEditSweepName, [&] { sweep.SetState(RDxSweep::kSweptBody, &body); });
}

HRESULT KxSweepEditor::SetSolidSweepOrientation(RDxFeature& sweep, LONG orientation,
                                                const KxSweepEntity& direction) {
  const std::optional<RDxSweepOrientEnum> internal = OrientationOf(orientation);
  KX_REQUIRE(IsSolidSweep(sweep) && internal, E_INVALIDARG);
  // True when the new orientation uses a direction. Then a direction must be supplied, even if the
  // sweep already has one; otherwise the stored one is cleared.
  const bool keeps = *internal == RDxSweepOrientEnum::kDirection;
  KX_REQUIRE(!keeps || direction, E_INVALIDARG);
  return sweep.Transact(kEditSweepName, [&]() -> HRESULT {
    sweep.SetValue(RDxSweep::kOrientation, *internal);
    return SetEntity(sweep, RDxSweep::kDirection, keeps ? direction : KxSweepEntity{});
  });
}

HRESULT KxSweepEditor::SetSolidSweepTwistAxis(RDxFeature& sweep, const KxSweepEntity& axis) {
  // An empty axis is refused, because SetEntity would take it as a request to clear the slot.
  KX_REQUIRE(IsSolidSweep(sweep) && axis, E_INVALIDARG);
  return sweep.Transact(kEditSweepName,
                        [&] { return SetEntity(sweep, RDxSweep::kTwistAxis, axis); });
}

HRESULT KxSweepEditor::SetSolidSweepTwist(RDxFeature& sweep, const KxFeatureValue& twist,
                                          const KxSweepEntity& axis) {
  KX_REQUIRE(IsSolidSweep(sweep), E_INVALIDARG);
  return sweep.Transact(kEditSweepName, [&]() -> HRESULT {
    KX_TRY(sweep.SetParameter(RDxSweep::kTwist, twist.Input(), RDxUnitKind::kAngle));
    // An empty axis means that only the angle changes; the stored axis is kept.
    return axis ? SetEntity(sweep, RDxSweep::kTwistAxis, axis) : S_OK;
  });
}

HRESULT KxSweepEditor::SetSolidSweepDirectionEntity(RDxFeature& sweep,
                                                    const KxSweepEntity& direction) {
  // The sweep must already have the kDirection orientation, so SetSolidSweepOrientation has to
  // come first when it has another.
  KX_REQUIRE(IsSolidSweep(sweep) && direction &&
                 sweep.GetValue(RDxSweep::kOrientation) == RDxSweepOrientEnum::kDirection,
             E_INVALIDARG);
  return sweep.Transact(kEditSweepName,
                        [&] { return SetEntity(sweep, RDxSweep::kDirection, direction); });
}

HRESULT KxCheckSweepInputs(const RDxFragment& fragment, const KxSweepInputs& inputs) {
  return Check(fragment, inputs);
}

// Opens no transaction and repeats no check; both are up to the caller, as is the operation.
HRESULT KxWriteSweepShape(RDxFeature& sweep, const KxSweepInputs& inputs) {
  return ApplyShape(sweep, inputs);
}

HRESULT KxSweepEditor::CreateSweep(RDxFragment& fragment, const KxSweepInputs& inputs,
                                   RDxFeature*& sweep) {
  sweep = nullptr;
  KX_TRY(Check(fragment, inputs));
  RDxFeature* made = nullptr;
  KX_TRY(fragment.GetContainer()->Transact(L"Sweep", [&]() -> HRESULT {
    made = fragment.Create<RDxSweep>();
    return Apply(*made, inputs);
  }));
  sweep = made;
  return S_OK;
}

// Replaces the whole definition: states that the new inputs do not use are cleared rather than
// kept.
HRESULT KxSweepEditor::RedefineSweep(RDxFeature& sweep, const KxSweepInputs& inputs) {
  KX_REQUIRE(IsSweep(sweep), E_INVALIDARG);
  KX_TRY(Check(*sweep.GetFragment(), inputs));
  return sweep.Transact(kEditSweepName, [&] { return Apply(sweep, inputs); });
}

HRESULT KxSweepEditor::SetSweepOperation(RDxFeature& sweep, LONG operation) {
  KX_REQUIRE(IsSweep(sweep), E_INVALIDARG);
  return sweep.Transact(kEditSweepName, [&] { return sweep.SetOperation(operation); });
}

HRESULT KxSweepEditor::SetSweepPath(RDxFeature& sweep, RDxLoop3& path) {
  KX_REQUIRE(IsSweep(sweep), E_INVALIDARG);
  // The chain is validated inside the transaction, while its path is being made, so a chain of
  // neither kind fails there.
  return sweep.Transact(kEditSweepName, [&]() -> HRESULT { return SetPath(sweep, path); });
}

HRESULT KxSweepEditor::SetSweepProfile(RDxFeature& sweep, RSeIDed* profile, LONG) {
  // The cast leaves null for a node that is not a profile, and the next test refuses it before the
  // fragment is compared.
  auto* closed = KxMetaCast<RDxProfile>(profile);
  KX_REQUIRE(IsSweep(sweep) && closed && closed->GetFragment() == sweep.GetFragment(),
             E_INVALIDARG);
  return sweep.Transact(kEditSweepName, [&] { sweep.SetState(RDxSweep::kProfile, closed); });
}

HRESULT KxSweepEditor::SetSweepProfileOrientation(RDxFeature& sweep, LONG orientation,
                                                  const KxFeatureValue* taper) {
  const std::optional<RDxSweepOrientEnum> internal = OrientationOf(orientation);
  KX_REQUIRE(IsSweep(sweep) && internal, E_INVALIDARG);
  return sweep.Transact(kEditSweepName, [&]() -> HRESULT {
    sweep.SetValue(RDxSweep::kOrientation, *internal);
    // A null taper leaves the stored angle as it is, which is what SetSweepOrientation relies on.
    return taper ? sweep.SetParameter(RDxSweep::kTaper, taper->Input(), RDxUnitKind::kAngle) : S_OK;
  });
}

HRESULT KxSweepEditor::SetSweepGuideRail(RDxFeature& sweep, RDxLoop3& rail, LONG scale) {
  const std::optional<RDxSweepScaleEnum> internal = ScaleOf(scale);
  KX_REQUIRE(IsSweep(sweep) && internal, E_INVALIDARG);
  return sweep.Transact(kEditSweepName, [&]() -> HRESULT {
    // The rail is made first, since it is the step that can fail; the scale and the type are
    // written only after it succeeds.
    KX_TRY(SetGuideRail(sweep, rail));
    sweep.SetValue(RDxSweep::kScale, *internal);
    sweep.ClearState(RDxSweep::kGuidePlane);
    sweep.ClearState(RDxSweep::kGuideFaces);
    sweep.SetValue(RDxSweep::kSweepType, RDxSweepTypeEnum::kPathAndGuideRail);
    return S_OK;
  });
}

HRESULT KxSweepEditor::SetSweepGuideSurface(RDxFeature& sweep, std::span<const MIxFACE> faces,
                                            RDxPlane* plane) {
  KX_REQUIRE(IsSweep(sweep) && (plane || !faces.empty()), E_INVALIDARG);
  return sweep.Transact(kEditSweepName, [&] {
    SetGuideSurface(sweep, faces, plane);
    // The rail, its scale and both angles go, matching what ApplyShape leaves for a sweep with a
    // guide surface.
    ClearGuideRail(sweep);
    sweep.ClearState(RDxSweep::kScale);
    sweep.ClearState(RDxSweep::kTaper);
    sweep.ClearState(RDxSweep::kTwist);
    sweep.SetValue(RDxSweep::kSweepType, RDxSweepTypeEnum::kPathAndGuideSurface);
  });
}

HRESULT KxSweepEditor::SetSweepSectionTwists(RDxFeature& sweep, std::span<RDxNode* const> points,
                                             std::span<const ZmGeVector3d> directions,
                                             LONG orientation, const KxFeatureValue& taper) {
  const std::optional<RDxSweepOrientEnum> internal = OrientationOf(orientation);
  KX_REQUIRE(IsSweep(sweep) && internal, E_INVALIDARG);
  RDxFragment& fragment = *sweep.GetFragment();
  KX_TRY(CheckTwists(fragment, points, directions));
  return sweep.Transact(kEditSweepName, [&]() -> HRESULT {
    sweep.SetState(RDxSweep::kTwistPoints,
                   RDxPointDirStateSet::Create(fragment, points, directions));
    ClearGuideRail(sweep);
    sweep.ClearState(RDxSweep::kScale);
    sweep.ClearState(RDxSweep::kGuidePlane);
    sweep.ClearState(RDxSweep::kGuideFaces);
    sweep.SetValue(RDxSweep::kOrientation, *internal);
    sweep.SetValue(RDxSweep::kSweepType, RDxSweepTypeEnum::kPathAndSectionTwists);
    KX_TRY(sweep.SetParameter(RDxSweep::kTaper, taper.Input(), RDxUnitKind::kAngle));
    // A sweep that had a rail or a guide surface may have no twist parameter, so one is made from
    // a default value; an existing twist is kept.
    return sweep.GetState(RDxSweep::kTwist)
               ? S_OK
               : sweep.SetParameter(RDxSweep::kTwist, KxFeatureValue{}.Input(),
                                    RDxUnitKind::kAngle);
  });
}

HRESULT KxSweepEditor::SetSweepTwistPoints(RDxFeature& sweep, std::span<RDxNode* const> points,
                                           std::span<const ZmGeVector3d> directions) {
  // Replaces the points of a sweep that already has section twists; another kind has to be changed
  // through SetSweepSectionTwists, which also writes the type.
  KX_REQUIRE(IsSweep(sweep) &&
                 sweep.GetValue(RDxSweep::kSweepType) == RDxSweepTypeEnum::kPathAndSectionTwists,
             E_INVALIDARG);
  RDxFragment& fragment = *sweep.GetFragment();
  KX_TRY(CheckTwists(fragment, points, directions));
  return sweep.Transact(kEditSweepName, [&] {
    sweep.SetState(RDxSweep::kTwistPoints,
                   RDxPointDirStateSet::Create(fragment, points, directions));
  });
}

HRESULT KxSweepEditor::SetSweepScaleMode(RDxFeature& sweep, LONG scale) {
  const std::optional<RDxSweepScaleEnum> internal = ScaleOf(scale);
  KX_REQUIRE(IsSweep(sweep) && internal, E_INVALIDARG);
  return sweep.Transact(kEditSweepName, [&] { sweep.SetValue(RDxSweep::kScale, *internal); });
}

HRESULT KxSweepEditor::SetSweepOrientation(RDxFeature& sweep, LONG orientation) {
  return SetSweepProfileOrientation(sweep, orientation, nullptr);
}

HRESULT KxSweepEditor::SetSweepTaperAngle(RDxFeature& sweep, const KxFeatureValue& taper) {
  KX_REQUIRE(IsSweep(sweep), E_INVALIDARG);
  return sweep.Transact(kEditSweepName, [&] {
    return sweep.SetParameter(RDxSweep::kTaper, taper.Input(), RDxUnitKind::kAngle);
  });
}

HRESULT KxSweepEditor::SetSweepTwistAngle(RDxFeature& sweep, const KxFeatureValue& twist) {
  KX_REQUIRE(IsSweep(sweep), E_INVALIDARG);
  return sweep.Transact(kEditSweepName, [&] {
    return sweep.SetParameter(RDxSweep::kTwist, twist.Input(), RDxUnitKind::kAngle);
  });
}
