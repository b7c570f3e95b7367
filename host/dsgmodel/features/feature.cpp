#include "dsgmodel/feature.h"

#include <algorithm>
#include <functional>
#include <numbers>
#include <ranges>

#include "annomodel/feature_dimension.h"
#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "dsgmodel/body.h"
#include "dsgmodel/brep_id.h"
#include "dsgmodel/features/body_sets.h"
#include "dsgmodel/features/patterns/core_cavity/core_cavity.h"
#include "dsgmodel/features/patterns/move.h"
#include "dsgmodel/features/placed/chamfer.h"
#include "dsgmodel/features/placed/fillet.h"
#include "dsgmodel/features/placed/shell.h"
#include "dsgmodel/features/placed/thread.h"
#include "dsgmodel/features/sheetmetal/making_checks.h"
#include "dsgmodel/features/sketched/emboss.h"
#include "dsgmodel/features/surfaces/boundary_patch.h"
#include "dsgmodel/features/surfaces/face_offset.h"
#include "dsgmodel/features/surfaces/knit.h"
#include "dsgmodel/features/surfaces/mid_surface.h"
#include "dsgmodel/features/surfaces/ruled_surface.h"
#include "dsgmodel/features/surfaces/thicken.h"
#include "dsgmodel/features/swept/coil.h"
#include "dsgmodel/features/swept/loft.h"
#include "dsgmodel/features/thickness_overrides.h"
#include "dsgmodel/part.h"
#include "dsgmodel/profile/profile.h"
#include "modelquery/apart.h"
#include "modelquery/shape.h"
#include "paramcore/browser_util.h"
#include "paramcore/node_set.h"

RSE_DEFINE_OBJECT(RDxFeature);
RSE_DEFINE_OBJECT(RDxBaseSolidCollector);

namespace {

std::optional<RDxOperationEnum> OperationOfCode(LONG code) {
  switch (code) {
    case kJoinOperation:
      return RDxOperationEnum::kJoin;
    case kCutOperation:
      return RDxOperationEnum::kCut;
    case kIntersectOperation:
      return RDxOperationEnum::kIntersect;
    case kSurfaceOperation:
      return RDxOperationEnum::kSurface;
    case kNewBodyOperation:
      return RDxOperationEnum::kNewBody;
    default:
      return std::nullopt;
  }
}

bool IsAboveZero(double value) {
  return value > 0;
}

bool IsNotZero(double value) {
  return value != 0;
}

bool IsNotBelowZero(double value) {
  return value >= 0;
}

bool IsAFraction(double value) {
  return value >= 0 && value <= 1;
}

bool IsAPercent(double value) {
  return value >= 0 && value <= 100;
}

bool IsLessThanHalfATurn(double angle) {
  return angle > 0 && angle < std::numbers::pi;
}

// The value at the slot, where there is one, fits.
template <RDxStateSlot<RDxReal> kSlot, bool (*kFits)(double)>
bool ValueFits(const RDxFeature& feature) {
  const RDxReal* value = feature.GetState(kSlot);
  return !value || kFits(value->GetValue());
}

// The profile at the slot, where there is one, still bounds something.
template <RDxStateSlot<RDxProfile> kSlot>
bool BoundsSomething(const RDxFeature& feature) {
  const RDxProfile* profile = feature.GetState(kSlot);
  return !profile || !profile->IsEmpty();
}

bool ShellFaceSetsFit(const RDxFeature& shell) {
  const RDxThicknessOverrideSet* set = shell.GetState(RDxShell::kOverrides);
  return !set || std::ranges::all_of(set->GetOverrides(), [](const RDxThicknessOverride* each) {
    const RDxReal* thickness = each->GetThickness();
    return !thickness || IsAboveZero(thickness->GetValue());
  });
}

// A thread over its whole length has no length of its own to judge.
bool ThreadLengthFits(const RDxFeature& thread) {
  return thread.GetValue(RDxThread::kFullLength).value_or(true) ||
         ValueFits<RDxThread::kLength, IsAboveZero>(thread);
}

// Every profile among its boundaries still goes round something.
bool PatchBoundariesRemain(const RDxFeature& patch) {
  const auto remains = [](const RDxNode* boundary) {
    const auto* profile = KxMetaCast<RDxSketch2dGeomTraverser>(boundary);
    return !profile || !profile->IsEmpty();
  };
  if (const RDxWireSet* wires = patch.GetState(RDxBoundaryPatch::kWireSet)) {
    return remains(wires->GetProfile());
  }
  const RDxBoundaryLoopSet* loops = patch.GetState(RDxBoundaryPatch::kLoopSet);
  return !loops || std::ranges::all_of(loops->GetLoops(), remains);
}

// The set of bodies at the slot, where there is one, still holds a body.
template <RDxStateSlot<RDxBodyStateSet> kSlot>
bool HoldsABody(const RDxFeature& feature) {
  const RDxBodyStateSet* bodies = feature.GetState(kSlot);
  return !bodies || !bodies->GetBodies().empty();
}

// An assembly's mid surface keeps the bodies of its occurrences apart from that set.
bool MidSurfaceInputsRemain(const RDxFeature& feature) {
  return !KxIsA<RDxPart>(feature.GetFragment()->GetContainer()) ||
         HoldsABody<RDxMidSurfaceStates::kInputs>(feature);
}

// The bodies that it splits are still there, and some surface that splits them.
bool CoreCavityInputsRemain(const RDxFeature& feature) {
  const auto matched = [&](RDxStateSlot<RDxMatchedBody> slot) {
    const RDxMatchedBody* body = feature.GetState(slot);
    return !body || body->GetBody();
  };
  return HoldsABody<APIRDxCoreCavity::kFirstSurfaces>(feature) &&
         matched(APIRDxCoreCavity::kFirstBody) && matched(APIRDxCoreCavity::kSecondBody);
}

// Whether a coil of the type is sized by the value at the slot: each type by two of pitch, height
// and revolutions. The third may stay from a type before.
bool IsSizedBy(RDxCoilTypeEnum type, RDxStateSlot<RDxReal> slot) {
  using enum RDxCoilTypeEnum;
  if (slot.position == RDxCoil::kPitch.position) {
    return type != kRevolutionAndHeight;
  }
  if (slot.position == RDxCoil::kHeight.position) {
    return type == kRevolutionAndHeight || type == kPitchAndHeight;
  }
  return type != kPitchAndHeight;
}

template <RDxStateSlot<RDxReal> kSlot>
bool CoilValueFits(const RDxFeature& coil) {
  const std::optional<RDxCoilTypeEnum> type = coil.GetValue(RDxCoil::kCoilType);
  return !type || !IsSizedBy(*type, kSlot) || ValueFits<kSlot, IsAboveZero>(coil);
}

// What makes nothing for kinds without a class of their own, and why. Every row of a kind is its
// check, asked in order.
struct MakingCheck {
  const UTxGUID* guid;
  bool (*canBeMade)(const RDxFeature&);
  const wchar_t* fault;
};
constexpr MakingCheck kMakingChecks[] = {
    {&RDxFillet::g_guid, &RDxFilletValuesFit, L"its radii do not fit its edges"},
    {&RDxLoft::g_guid, &RDxLoftWiresRemain, L"a section or rail has no curve"},
    {&RDxCoil::g_guid, &RDxCoilProfileRemains, L"its profile bounds nothing"},
    {&RDxCoil::g_guid, &CoilValueFits<RDxCoil::kPitch>, L"its pitch is not greater than 0"},
    {&RDxCoil::g_guid, &CoilValueFits<RDxCoil::kHeight>, L"its height is not greater than 0"},
    {&RDxCoil::g_guid, &CoilValueFits<RDxCoil::kRevolution>,
     L"its revolutions are not more than 0"},
    {&RDxShell::g_guid, &ValueFits<RDxShell::kThickness, IsAboveZero>,
     L"its thickness is not greater than 0"},
    {&RDxShell::g_guid, &ShellFaceSetsFit, L"the thickness of a face set is not greater than 0"},
    {&RDxShell::g_guid, &ValueFits<RDxShell::kTolerance, IsAPercent>,
     L"its tolerance is not between 0 and 100 percent"},
    {&RDxThicken::g_guid, &ValueFits<RDxThicken::kTolerance, IsAPercent>,
     L"its tolerance is not between 0 and 100 percent"},
    {&RDxFaceOffsetStates::g_guid, &ValueFits<RDxFaceOffsetStates::kTolerance, IsAFraction>,
     L"its tolerance is not between 0 and 1"},
    {&RDxKnit::g_guid, &ValueFits<RDxKnit::kTolerance, IsNotBelowZero>,
     L"its tolerance is below 0"},
    {&RDxThicken::g_guid, &ValueFits<RDxThicken::kDistance, IsNotZero>, L"its distance is 0"},
    {&RDxBoundaryPatch::g_guid, &PatchBoundariesRemain, L"a boundary goes round nothing"},
    {&RDxBoundaryPatch3d::g_guid, &PatchBoundariesRemain, L"a boundary goes round nothing"},
    {&RDxRuledSurface::g_guid, &ValueFits<RDxRuledSurface::kDistance, IsAboveZero>,
     L"its distance is not greater than 0"},
    {&RDxChamfer::g_guid, &ValueFits<RDxChamfer::kDistance, IsAboveZero>,
     L"its distance is not greater than 0"},
    {&RDxChamfer::g_guid, &ValueFits<RDxChamfer::kSecondDistance, IsAboveZero>,
     L"its second distance is not greater than 0"},
    {&RDxChamfer::g_guid, &ValueFits<RDxChamfer::kAngle, IsLessThanHalfATurn>,
     L"its angle is not between 0 and 180 deg"},
    {&RDxThread::g_guid, &ThreadLengthFits, L"its length is not greater than 0"},
    {&APIRDxCoreCavity::g_guid, &ValueFits<APIRDxCoreCavity::kTolerance, IsAboveZero>,
     L"its tolerance is not greater than 0"},
    {&RDxTransformation::g_guid, &HoldsABody<RDxTransformation::kBodies>,
     L"every body that it moves is gone"},
    {&RDxMidSurfaceStates::g_guid, &MidSurfaceInputsRemain,
     L"every body that it is the middle of is gone"},
    {&APIRDxCoreCavity::g_guid, &CoreCavityInputsRemain,
     L"a body that it splits, or every surface that splits them, is gone"},
    {&RDxEmboss::g_guid, &BoundsSomething<RDxEmboss::kProfile>, L"its profile bounds nothing"},
    {&RDxEmboss::g_guid, &ValueFits<RDxEmboss::kDepth, IsAboveZero>,
     L"its depth is not greater than 0"},
    {&RDxEmboss::g_guid, &ValueFits<RDxEmboss::kSketchPlaneDepth, IsAboveZero>,
     L"its depth is not greater than 0"},
};

RDxPart* PartThatLists(const RDxFeature& feature) {
  return KxMetaCast<RDxPart>(feature.GetFragment()->GetContainer());
}

// The body of the first face, edge or vertex that the node's inputs name, in the order of the
// inputs and depth first: a hole's sketch point comes to the face that its sketch lies on before
// the face that ends it. Another feature or a body is what the inputs take, not where they lie,
// so the search does not go past them.
RDxBody* BodyNamedBefore(const RDxNode& node, const std::function<bool(const RDxBody*)>& wanted,
                         RDxNodeSet& reached) {
  for (RDxNode* input : node.Dependencies()) {
    if (!reached.Insert(input) || KxIsA<RDxFeature>(input) || KxIsA<RDxBody>(input)) {
      continue;
    }
    if (const auto* id = KxMetaCast<RDxBrepId>(input); id && wanted(id->GetBody())) {
      return id->GetBody();
    }
    if (RDxBody* body = BodyNamedBefore(*input, wanted, reached)) {
      return body;
    }
  }
  return nullptr;
}

}  // namespace

HRESULT RDxFeature::SetParameter(RDxStateSlot<RDxReal> slot, const RDxParameterInput& input,
                                 RDxUnitKind kind) {
  RDxReal* parameter = GetState(slot);
  if (parameter) {
    Touch();
    return RDxParamUtil::SetParameter(*parameter, input);
  }
  KX_TRY(RDxParamUtil::MakeModelParameter(*GetFragment(), input, kind, parameter));
  SetState(slot, parameter);
  AddAttribute<UCxFeatureDimensionStateAttr>(parameter);
  return S_OK;
}

std::vector<ZmGePoint3d> RDxFeature::LocateDimension(const RDxReal& parameter) const {
  if (parameter.GetUnitType().BaseType() == RDxBaseType::Of(RDxBaseQuantity::kLength)) {
    return {ZmGePoint3d::kOrigin, {parameter.GetValue(), 0, 0}};
  }
  return {ZmGePoint3d::kOrigin};
}

HRESULT RDxFeature::SetOperation(LONG code, std::span<RDxBody* const> bodies) {
  using enum RDxOperationEnum;
  const std::optional<RDxOperationEnum> operation = OperationOfCode(code);
  KX_REQUIRE(operation, E_INVALIDARG);
  operation_.Set(operation);
  Touch();
  if (operation == kNewBody || operation == kSurface) {
    return StartBody(operation == kNewBody);
  }
  const RDxBodies chosen =
      bodies.empty() ? ChooseBodies() : RDxBodies(bodies.begin(), bodies.end());
  if (chosen.empty()) {
    return operation == kJoin ? StartBody(true) : E_FAIL;
  }
  if (operation == kJoin && chosen == RDxBodies{GetStartedBody()}) {
    return StartBody(true);
  }
  KX_TRY(GiveUpStartedBody());
  return SetAffectedBodies(chosen);
}

HRESULT RDxFeature::StartBody(bool solid) {
  const RDxBody* started = GetStartedBody();
  if (started && started->IsSolid() == solid) {
    return S_OK;
  }
  KX_TRY(GiveUpStartedBody());
  Affect({});
  GetFragment()->Create<RDxBody>(std::nullopt, solid)->AddDependency(this);
  Touch();
  return S_OK;
}

HRESULT RDxFeature::SetAffectedBodies(std::span<RDxBody* const> bodies) {
  KX_REQUIRE(!GetStartedBody(), E_FAIL);
  RDxBodies distinct;
  for (RDxBody* body : bodies) {
    KX_REQUIRE(CanAffect(body), E_INVALIDARG);
    if (std::ranges::count(distinct, body) == 0) {
      distinct.push_back(body);
    }
  }
  Affect(distinct);
  return S_OK;
}

std::optional<MIxShape> RDxFeature::MakeToolShape() const {
  return std::nullopt;
}

std::wstring RDxFeature::WhyNothingIsMade() const {
  for (const MakingCheck& check : kMakingChecks) {
    if (*check.guid == GetTemplateGUID() && !check.canBeMade(*this)) {
      return check.fault;
    }
  }
  return MBxWhySheetMetalMakesNothing(*this);
}

HRESULT RDxFeature::RefuseWhatMakesNothing() const {
  const std::wstring fault = WhyNothingIsMade();
  if (!fault.empty()) {
    return KxFailBecause(E_INVALIDARG, L"nothing can be made of " + GetName() + L": " + fault);
  }
  return S_OK;
}

RDxShapeAfter RDxFeature::GetShapeAfter(const RDxBody& /*body*/, const MIxShape& before) const {
  const std::optional<RDxOperationEnum>& operation = GetOperation();
  const bool join = operation == RDxOperationEnum::kJoin;
  const bool cut = operation == RDxOperationEnum::kCut;
  // A join of several bodies makes them one, which no body's own measure tells.
  if (!(cut || (join && GetAffectedBodies().size() == 1))) {
    return RDxShapeAfter::Unknown();
  }
  const std::optional<MIxShape> tool = MakeToolShape();
  const MIxShape* const pair[] = {&before, tool ? &*tool : nullptr};
  if (!tool || !tool->VolumeMoments() || !MIxLieApart(pair)) {
    return RDxShapeAfter::Unknown();
  }
  return join ? RDxShapeAfter::Made(before.JoinedApart(*tool)) : RDxShapeAfter::Unchanged();
}

RDxBody* RDxFeature::GetStartedBody() const {
  return RDxFragment::GetImmediateKindOfSuccessor<RDxBody>(*this);
}

RDxBodies RDxFeature::GetAffectedBodies() const {
  RDxBodies bodies = *affected_;
  std::erase_if(bodies, [](const RDxBody* body) { return body->IsDeleted(); });
  return bodies;
}

RDxBodies RDxFeature::GetOutputBodies() const {
  RDxBody* started = GetStartedBody();
  return started ? RDxBodies{started} : GetAffectedBodies();
}

RDxBody* RDxFeature::GetOutputBody() const {
  const RDxBodies bodies = GetOutputBodies();
  return bodies.empty() ? nullptr : bodies.front();
}

bool RDxFeature::IsSurfaceFeature() const {
  const RDxBody* body = GetOutputBody();
  return body && !body->IsSolid();
}

HRESULT RDxFeature::Compute() {
  KX_REQUIRE(affected_->empty() || !GetAffectedBodies().empty(), E_FAIL);
  KX_TRY(RDxInstance::Compute());
  return RefuseWhatMakesNothing();
}

void RDxFeature::OnCreated() {
  if (GetTemplate().stem) {
    SetName(GetFragment()->NextName(GetTemplate().stem));
    ShowInBrowser();
  }
  if (RDxPart* part = PartThatLists(*this)) {
    part->features_.Append(this);
  }
}

void RDxFeature::OnDeleting() {
  if (RDxPart* part = PartThatLists(*this)) {
    part->features_.Remove(this);
  }
}

void RDxFeature::OnStateDropped(const RDxNode& state) {
  for (UCxFeatureDimensionStateAttr* dimension : UCxFeatureDimensionsOf(*this)) {
    if (dimension->GetFeatureDimReal() == &state) {
      RemoveAttribute(*dimension);
    }
  }
}

RDxLossResponse RDxFeature::OnInputDeleted(const RDxNode& input) const {
  const RDxBodies bodies = GetAffectedBodies();
  const bool oneOfSeveral = bodies.size() > 1 && std::ranges::count(bodies, &input) > 0;
  return oneOfSeveral ? RDxLossResponse::kCarryOn : RDxLossResponse::kFallSick;
}

bool RDxFeature::CanAffect(const RDxBody* body) const {
  return body && !body->IsDeleted() && body->GetFragment() == GetFragment() &&
         RDxBrowserUtil::IsAnyNode1AboveAnyNode2(*body, *this);
}

RDxBody* RDxFeature::GetSolidUnderInputs() const {
  RDxNodeSet reached;
  const auto affectable = [&](const RDxBody* body) { return CanAffect(body) && body->IsSolid(); };
  return BodyNamedBefore(*this, affectable, reached);
}

RDxBodies RDxFeature::ChooseBodies() const {
  if (RDxBodies affected = GetAffectedBodies(); !affected.empty()) {
    return affected;
  }
  // A feature acts on the solid that its inputs lie on; failing that, on the last one before it.
  if (RDxBody* under = GetSolidUnderInputs()) {
    return {under};
  }
  const RDxPart* part = PartThatLists(*this);
  const RDxBodies solids = part ? part->GetSolidBodies() : RDxBodies();
  for (RDxBody* solid : solids | std::views::reverse) {
    if (CanAffect(solid)) {
      return {solid};
    }
  }
  return {};
}

HRESULT RDxFeature::GiveUpStartedBody() {
  RDxBody* started = GetStartedBody();
  return started ? started->Delete() : S_OK;
}

void RDxFeature::Affect(const RDxBodies& bodies) {
  ReplaceDependencies(GetAffectedBodies(), bodies);
  affected_.Set(bodies);
}
