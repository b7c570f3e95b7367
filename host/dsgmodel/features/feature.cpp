/*
 * Carries the behavior that features share: setting parameters and the operation, choosing the
 * bodies to act on, and failing the computation when nothing can be made. A feature either starts
 * a body, which then depends on it, or affects existing bodies, on which it depends. SetOperation
 * picks between the two and gives up the started body before it takes on others, while StartBody
 * lets go of the affected ones. Compute turns the text of WhyItMakesNothing into its error, and an
 * empty text means that there is no fault.
 */
#include "dsgmodel/feature.h"

#include <algorithm>
#include <functional>
#include <ranges>

#include "annomodel/feature_dimension.h"
#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "dsgmodel/body.h"
#include "dsgmodel/brep_id.h"
#include "dsgmodel/features/body_sets.h"
#include "dsgmodel/features/making_checks.h"
#include "dsgmodel/features/sheetmetal/making_checks.h"
#include "dsgmodel/part.h"
#include "modelquery/apart.h"
#include "modelquery/resolution.h"
#include "modelquery/shape.h"
#include "paramcore/browser_collector.h"
#include "paramcore/browser_util.h"
#include "paramcore/node_set.h"
#include "paramcore/parameters/real.h"
#include "paramcore/units/base_type.h"
#include "platform/atl/com_variant.h"
#include "sheetmodel/parent_features.h"

RSE_DEFINE_OBJECT(RDxFeature);
RSE_DEFINE_OBJECT(RDxBaseSolidCollector);

namespace {

// An unknown code gives no value, which SetOperation refuses as a bad argument.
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
    // Insert is false for a node reached before, so an input shared by several paths is searched
    // once and the recursion ends.
    if (!reached.Insert(input) || KxIsA<RDxFeature>(input) || KxIsA<RDxBody>(input)) {
      continue;
    }
    // An id whose body is not wanted does not end the search: its own inputs are searched next.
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

HRESULT RDxFeature::RefuseUnmeasurableLength(const RDxReal& parameter) {
  // Only lengths are judged. For a parameter of another unit, such as an angle, the reason stays
  // empty and any value passes.
  const std::wstring why =
      parameter.GetUnitType().BaseType() == RDxBaseType::Of(RDxBaseQuantity::kLength)
          ? MIxWhyLengthIsNotMeasurable(parameter.GetValue())
          : std::wstring();
  if (why.empty()) {
    return S_OK;
  }
  // A number given in database units is the value refused, by which the member names its input.
  return KxTellRefusedValue(KxFailBecauseOfArgument(E_INVALIDARG, L", " + why),
                            CComVariant(parameter.GetValue()));
}

HRESULT RDxFeature::SetParameter(RDxStateSlot<RDxReal> slot, const RDxParameterInput& input,
                                 RDxUnitKind kind) {
  RDxReal* parameter = GetState(slot);
  // A parameter already in the slot is changed in place, so nodes that depend on it stay attached,
  // and it keeps the dimension attribute it got when it was made.
  if (parameter) {
    Touch();
    KX_TRY(RDxParamUtil::SetParameter(*parameter, input));
    // The length can be judged only once the input has become a value, so the check follows the
    // assignment.
    return RefuseUnmeasurableLength(*parameter);
  }
  KX_TRY(RDxParamUtil::MakeModelParameter(*GetFragment(), input, kind, parameter));
  SetState(slot, parameter);
  // Added only for a new parameter; OnStateDropped takes the attribute away again when the
  // parameter is dropped.
  AddAttribute<UCxFeatureDimensionStateAttr>(parameter);
  return RefuseUnmeasurableLength(*parameter);
}

// A length spans two points along x: 25 gives (0, 0, 0) and (25, 0, 0). Other quantities have no
// extent and give the origin alone.
std::vector<ZmGePoint3d> RDxFeature::LocateDimension(const RDxReal& parameter) const {
  if (parameter.GetUnitType().BaseType() == RDxBaseType::Of(RDxBaseQuantity::kLength)) {
    return {ZmGePoint3d::kOrigin, {parameter.GetValue(), 0, 0}};
  }
  return {ZmGePoint3d::kOrigin};
}

HRESULT RDxFeature::SetOperation(LONG code, std::span<RDxBody* const> bodies) {
  using enum RDxOperationEnum;
  const std::optional<RDxOperationEnum> operation = OperationOfCode(code);
  KX_REQUIRE(operation,
             KxRefuseArgument(E_INVALIDARG, L"Operation", KxArgumentFault::kUnknownCode));
  operation_.Set(operation);
  Touch();
  // Both of these start a body, solid for a new body and not solid for a surface, and the bodies
  // passed in are not used.
  if (operation == kNewBody || operation == kSurface) {
    return StartBody(operation == kNewBody);
  }
  // An empty list from the caller means that the feature is to choose for itself.
  const RDxBodies chosen =
      bodies.empty() ? ChooseBodies() : RDxBodies(bodies.begin(), bodies.end());
  if (chosen.empty()) {
    // The first solid of a part comes about this way: a join with nothing to join to starts a
    // body, while a cut or an intersection has nothing to work on and fails.
    if (operation == kJoin) {
      return StartBody(true);
    }
    return KxFailBecause(E_FAIL, operation == kCut ? L"there is no body before it to cut"
                                                   : L"there is no body before it to intersect");
  }
  // Joining the feature to nothing but the body it started is the same as starting a solid.
  if (operation == kJoin && chosen == RDxBodies{GetStartedBody()}) {
    return StartBody(true);
  }
  // Has to come first, because SetAffectedBodies fails while there is a started body.
  KX_TRY(GiveUpStartedBody());
  return SetAffectedBodies(chosen);
}

HRESULT RDxFeature::StartBody(bool solid) {
  const RDxBody* started = GetStartedBody();
  // A body of the right kind is kept, and with it whatever depends on it; a change between solid
  // and surface deletes it and makes another.
  if (started && started->IsSolid() == solid) {
    return S_OK;
  }
  KX_TRY(GiveUpStartedBody());
  // Drops the dependencies on other bodies, so that the feature does not affect bodies and start
  // one at the same time.
  Affect({});
  // This dependency is what GetStartedBody follows to find the body among the successors of the
  // feature.
  GetFragment()->Create<RDxBody>(std::nullopt, solid)->AddDependency(this);
  Touch();
  return S_OK;
}

HRESULT RDxFeature::SetAffectedBodies(std::span<RDxBody* const> bodies) {
  KX_REQUIRE(!GetStartedBody(), E_FAIL);
  RDxBodies distinct;
  for (RDxBody* body : bodies) {
    // Every body is checked before Affect is called, so one unfit body leaves the former set as it
    // was.
    KX_REQUIRE(CanAffect(body), E_INVALIDARG);
    // Keeps the first of each: A, B, A becomes A, B. A repeated body would upset the tests that go
    // by the number of bodies, as in GetShapeAfter.
    if (std::ranges::count(distinct, body) == 0) {
      distinct.push_back(body);
    }
  }
  Affect(distinct);
  return S_OK;
}

// A feature that does not override this has no tool, and GetShapeAfter then answers Unknown for
// it.
std::optional<MIxShape> RDxFeature::MakeToolShape() const {
  return std::nullopt;
}

std::wstring RDxFeature::WhyNothingIsMade() const {
  std::wstring fault = RDxWhyPartKindMakesNothing(*this);
  // The checks for sheet metal are asked only when the kind of part gives no reason.
  return fault.empty() ? MBxWhySheetMetalMakesNothing(*this) : fault;
}

std::wstring RDxFeature::WhyItMakesNothing() const {
  const RDxBaseType length = RDxBaseType::Of(RDxBaseQuantity::kLength);
  // Lengths are looked at first, so that the message can name the one at fault: a parameter called
  // d3 gives "its length d3", and a nameless one "a length of it". The first unmeasurable length
  // found ends the search.
  for (const RDxNode* state : GetPresentStates()) {
    const auto* real = KxMetaCast<RDxReal>(state);
    if (real && real->GetUnitType().BaseType() == length &&
        !MIxIsMeasurableLength(real->GetValue())) {
      const std::wstring& name = real->GetName();
      return (name.empty() ? std::wstring(L"a length of it") : L"its length " + name) + L", " +
             MIxWhyLengthIsNotMeasurable(real->GetValue());
    }
  }
  return WhyNothingIsMade();
}

std::wstring RDxFeature::GetShownName() const {
  const auto* membership = KxFindAttribute<RDxBrowserCollectorChildAttribute>(this);
  const auto* parent = KxMetaCast<MBxParentFeature>(membership ? membership->GetParent() : nullptr);
  // The name of a parent feature wins even over a name of the feature's own. The owning node is
  // asked only when that own name is empty.
  if (parent) {
    return parent->GetName();
  }
  const RDxNode* owner = GetName().empty() ? GetOwningNode() : nullptr;
  return owner ? owner->GetName() : GetName();
}

HRESULT RDxFeature::RefuseWhatMakesNothing() const {
  const std::wstring fault = WhyItMakesNothing();
  if (!fault.empty()) {
    return KxFailBecause(E_INVALIDARG, L"nothing can be made of " + GetShownName() + L": " + fault);
  }
  return S_OK;
}

// Tells the shape after the feature without modelling it, where that is possible: when the tool
// and the body lie apart, a cut changes nothing and a join merely adds the tool. Other operations,
// or no operation, give Unknown.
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
  // The order of the tests matters: without a tool the second entry of the pair is null, and the
  // first test keeps it from MIxLieApart.
  if (!tool || !tool->VolumeMoments() || !MIxLieApart(pair)) {
    return RDxShapeAfter::Unknown();
  }
  return join ? RDxShapeAfter::JoinedApart(std::move(*tool)) : RDxShapeAfter::Unchanged();
}

RDxBody* RDxFeature::GetStartedBody() const {
  // There is at most one to find, since StartBody gives up the former body before it creates
  // another.
  return RDxFragment::GetImmediateKindOfSuccessor<RDxBody>(*this);
}

RDxBodies RDxFeature::GetAffectedBodies() const {
  RDxBodies bodies = *affected_;
  // Deleted bodies may linger in affected_, so they are taken out of the copy on each call and the
  // stored list is left alone.
  std::erase_if(bodies, [](const RDxBody* body) { return body->IsDeleted(); });
  return bodies;
}

bool RDxFeature::Affects(const RDxBody& body) const {
  // The test for deletion keeps this in step with GetAffectedBodies.
  return !body.IsDeleted() && std::ranges::count(*affected_, &body) > 0;
}

RDxNodes RDxFeature::GetShowingNodes() const {
  if (!RDxBody::IsShownInShape(*this)) {
    return {};
  }
  const RDxBodies bodies = GetAffectedBodies();
  return RDxNodes(bodies.begin(), bodies.end());
}

RDxBodies RDxFeature::GetOutputBodies() const {
  RDxBody* started = GetStartedBody();
  // A started body is the whole output; affected bodies count only when there is none.
  return started ? RDxBodies{started} : GetAffectedBodies();
}

RDxBody* RDxFeature::GetOutputBody() const {
  const RDxBodies bodies = GetOutputBodies();
  return bodies.empty() ? nullptr : bodies.front();
}

bool RDxFeature::IsSurfaceFeature() const {
  const RDxBody* body = GetOutputBody();
  // Only the first output body is asked, and a feature without one is not a surface feature.
  return body && !body->IsSolid();
}

HRESULT RDxFeature::Compute() {
  // Tells a feature that has lost all its bodies, which fails, from one that never had any, which
  // goes on.
  KX_REQUIRE(affected_->empty() || !GetAffectedBodies().empty(), E_FAIL);
  KX_TRY(RDxInstance::Compute());
  return RefuseWhatMakesNothing();
}

void RDxFeature::OnCreated() {
  // A template without a stem gives neither a name nor a browser entry, but the feature still
  // joins the list of its part.
  if (GetTemplate().stem) {
    SetName(GetFragment()->NextName(GetTemplate().stem));
    ShowInBrowser();
  }
  if (RDxPart* part = PartThatLists(*this)) {
    part->features_.Append(this);
  }
}

void RDxFeature::OnDeleting() {
  // Undoes the Append of OnCreated, so the part does not keep a deleted feature in its list.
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
  // A feature that affects A and B can do without A; one that affects A alone, or loses another
  // kind of input, falls sick. The input must not be marked deleted yet when this is asked, since
  // GetAffectedBodies would leave it out.
  const bool oneOfSeveral = bodies.size() > 1 && std::ranges::count(bodies, &input) > 0;
  return oneOfSeveral ? RDxLossResponse::kCarryOn : RDxLossResponse::kFallSick;
}

bool RDxFeature::CanAffect(const RDxBody* body) const {
  // The body has to stand above the feature in the browser, so a feature cannot act on a body that
  // comes after it.
  return body && !body->IsDeleted() && body->GetFragment() == GetFragment() &&
         RDxBrowserUtil::IsAnyNode1AboveAnyNode2(*body, *this);
}

RDxBody* RDxFeature::GetSolidUnderInputs() const {
  RDxNodeSet reached;
  // CanAffect refuses null, so it has to be asked before IsSolid. An id without a body is passed
  // over in this way.
  const auto affectable = [&](const RDxBody* body) { return CanAffect(body) && body->IsSolid(); };
  return BodyNamedBefore(*this, affectable, reached);
}

RDxBodies RDxFeature::ChooseBodies() const {
  // Bodies already affected are kept, so changing a join into a cut leaves the feature on the same
  // ones.
  if (RDxBodies affected = GetAffectedBodies(); !affected.empty()) {
    return affected;
  }
  // A feature acts on the solid that its inputs lie on, or else that what places it reaches;
  // failing that, on the last one before it.
  if (RDxBody* under = GetSolidUnderInputs()) {
    return {under};
  }
  const RDxPart* part = PartThatLists(*this);
  RDxBodies solids = part ? part->GetSolidBodies() : RDxBodies();
  std::erase_if(solids, [&](const RDxBody* solid) { return !CanAffect(solid); });
  // The one solid there is is taken whatever it reaches; asking would bound every hole in it.
  if (solids.size() == 1) {
    return solids;
  }
  // The latest solid reached wins: of A, B and C, a feature that reaches A and B takes B. If it
  // reaches none of them, C is taken below as the last.
  for (RDxBody* solid : solids | std::views::reverse) {
    if (Reaches(*solid)) {
      return {solid};
    }
  }
  return solids.empty() ? RDxBodies() : RDxBodies{solids.back()};
}

HRESULT RDxFeature::GiveUpStartedBody() {
  RDxBody* started = GetStartedBody();
  // Having no started body counts as success, so callers need not ask first.
  return started ? started->Delete() : S_OK;
}

void RDxFeature::Affect(const RDxBodies& bodies) {
  // The old bodies are read from affected_, so the dependencies have to be replaced before the new
  // list is stored.
  ReplaceDependencies(GetAffectedBodies(), bodies);
  affected_.Set(bodies);
}
