/*
 * Implements a pattern's boundary setting in two forms: a live one over an existing pattern and a
 * transient one that only holds values. The live setting serves two kinds of pattern, told apart
 * by whether the model has a feature owner. For a feature, a put reads the current boundary
 * inputs, replaces one and sends the whole set to SetPatternBoundary. For a sketch pattern, the
 * puts of boundary, inclusion type and point only hold the value in this object, and the getters
 * prefer it to the pattern's own. Copy turns a live setting into a transient one.
 */
#include "sketch/patterns/boundary_setting.h"

#include <string_view>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "core/arguments/input_ids.h"
#include "core/arguments/measures.h"
#include "core/arguments/objects.h"
#include "core/arguments/texts.h"
#include "core/arguments/variants.h"
#include "core/explained_refusal.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/features/patterns/base/pattern.h"
#include "dsgmodel/profile/profile.h"
#include "dsgmodel/sketch/pattern2.h"
#include "featsvc/feature_creator.h"
#include "featsvc/patterns/pattern_operations.h"
#include "features/base/feature_owner.h"
#include "features/base/topology_listing.h"
#include "features/patterns/base/pattern_definition.h"
#include "features/patterns/base/pattern_entities.h"
#include "parameters/units/value_text.h"

namespace {

// The inclusion type of a recorded boundary condition.
PatternBoundaryInclusionTypeEnum InclusionOfCondition(int condition) {
  // Reverses the codes that ReadRest in apply.cpp writes into the request: 1 for the centroid and
  // 2 for the point. Every other code reads as geometry inside the boundary.
  switch (condition) {
    case 1:
      return kCentroidInsideBoundary;
    case 2:
      return kPointSideOfBoundary;
    default:
      return kGeometryInsideBoundary;
  }
}

HRESULT RefuseFlip() {
  return KxRefuseArgument(E_INVALIDARG, L"flip", KxArgumentFault::kWrongType, L"a Boolean");
}

// Takes a plain LONG, since the value may come from a client or a stored integer and need not be
// one of the enumerators.
bool IsInclusionType(LONG value) {
  return value == kGeometryInsideBoundary || value == kCentroidInsideBoundary ||
         value == kPointSideOfBoundary;
}

// Nothing held is a success with a null result, not an error.
HRESULT HandOutHeld(IDispatch* held, IDispatch** value) {
  KX_CLEAR_OUT(value);
  return held ? KxHandOut(held, value) : S_OK;
}

// A pattern feature keeps the inclusion type as clients give it.
std::optional<PatternBoundaryInclusionTypeEnum> InclusionOfFeature(const RDxPattern& pattern) {
  // An absent value and an unknown code both give nullopt, so a client is never handed a number
  // outside the enumeration.
  const std::optional<int> held = pattern.GetValue(RDxPattern::kBoundaryInclusion);
  if (!held || !IsInclusionType(*held)) {
    return std::nullopt;
  }
  return static_cast<PatternBoundaryInclusionTypeEnum>(*held);
}

// A pattern keeps an inclusion type, point, offset and flip only with its boundary: a value for a
// pattern without one, or whose boundary can no longer be read, would be dropped with the rest.
HRESULT RequireBoundary(const KxPatternBoundaryInputs& inputs) {
  return inputs.boundary ? S_OK : KxFailBecause(E_FAIL, L"the pattern has no boundary");
}

}  // namespace

CKxPatternBoundarySetting::CKxPatternBoundarySetting(KxObject& owner, KxBoundarySettingOwner& model)
    : KxAutomation(owner), model_(model) {}

// The puts for a sketch pattern call this only to make sure that the pattern still exists; they do
// not change it.
HRESULT CKxPatternBoundarySetting::GetPattern(RDx2dSketchPattern*& pattern) const {
  pattern = model_.GetBoundaryPattern();
  return pattern ? S_OK : E_FAIL;
}

// Gives the feature's pattern for reading, without starting an edit. The pointer is null after
// every failure, and GetBoundaryData relies on that.
HRESULT CKxPatternBoundarySetting::GetFeaturePattern(RDxPattern*& pattern) const {
  pattern = nullptr;
  const KxFeatureOwner* owner = model_.GetBoundaryFeatureOwner();
  KX_REQUIRE(owner, E_FAIL);
  RDxFeature* feature = nullptr;
  KX_TRY(owner->GetFeatureToRead(feature));
  pattern = KxMetaCast<RDxPattern>(feature);
  return pattern ? S_OK : E_FAIL;
}

// Opens the feature for editing and gives the pattern together with the operations that change it.
// Every write to a feature pattern passes through here, so this is where patterns outside a part
// are refused.
HRESULT CKxPatternBoundarySetting::BeginBoundaryEdit(RDxPattern*& pattern,
                                                     IKxPatternEdits*& edits) const {
  pattern = nullptr;
  edits = nullptr;
  const KxFeatureOwner* owner = model_.GetBoundaryFeatureOwner();
  // Tested before BeginEdit, so that a refused pattern starts no edit.
  KX_REQUIRE(owner && owner->IsPartFeature(),
             KxFailBecause(E_FAIL, L"only a part's pattern takes a boundary"));
  RDxFeature* feature = nullptr;
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(owner->BeginEdit(feature, creator));
  pattern = KxMetaCast<RDxPattern>(feature);
  KX_REQUIRE(pattern, E_FAIL);
  edits = &creator->Patterns();
  return S_OK;
}

// Collects all current inputs, because SetPatternBoundary takes the complete set and a field left
// unread would not be carried over. The boundary and the point also go into the caller's own
// pointers, which hold the objects until the service call is over.
HRESULT CKxPatternBoundarySetting::ReadFeatureBoundary(const RDxPattern& pattern,
                                                       KxPatternBoundaryInputs& inputs,
                                                       CComPtr<IDispatch>& boundary,
                                                       CComPtr<IDispatch>& point) {
  KX_TRY(get_Boundary(&boundary));
  KX_TRY(get_BoundaryPoint(&point));
  inputs.boundary = boundary;
  inputs.point = point;
  // A code that the pattern keeps without reading it stays as it is.
  inputs.inclusionType =
      pattern.GetValue(RDxPattern::kBoundaryInclusion).value_or(kGeometryInsideBoundary);
  // Without a stored offset the inputs keep their default.
  if (const std::optional<double> offset = KxValueOf(pattern, RDxPattern::kBoundaryOffset)) {
    inputs.offset = *offset;
  }
  inputs.flipOffset = pattern.GetValue(RDxPattern::kBoundaryOffsetFlip).value_or(false);
  return S_OK;
}

// Only the number is kept. The text of an expression is dropped once it has been evaluated, so
// what reaches the pattern is a value.
HRESULT CKxPatternBoundarySetting::ReadOffset(const VARIANT& value, double& offset) {
  CCalvoraPvtFactory* factory = Factory();
  KX_REQUIRE(factory, E_FAIL);
  std::wstring text;
  bool isText = false;
  return KxVariantToExpression(factory, value, RDxUnitKind::kLength, text, offset, isText,
                               KxParameterText::kExpression);
}

// Looks in one of three places: the feature's stored boundary, the profile held by put_Boundary,
// or the sketch pattern's own profile. A pattern without a boundary gives null and S_OK, which
// ReadFeatureBoundary and Copy depend on.
HRESULT CKxPatternBoundarySetting::get_Boundary(IDispatch** value) {
  KX_CLEAR_OUT(value);
  if (const KxFeatureOwner* owner = model_.GetBoundaryFeatureOwner()) {
    RDxPattern* pattern = nullptr;
    KX_TRY(GetFeaturePattern(pattern));
    if (!pattern->HasBoundary()) {
      return S_OK;
    }
    CCalvoraPvtFactory* factory = Factory();
    KX_REQUIRE(factory, E_FAIL);
    RDxNode* boundary = pattern->GetState(RDxPattern::kBoundary);
    // A feature's boundary is either a set of faces, handed out as a collection, or a single
    // profile. Any other node is an error.
    if (const auto* faces = KxMetaCast<RDxFaceSet>(boundary)) {
      CComPtr<FaceCollection> listed;
      const KxListingRule rule = {.dead = KxDeadReference::kEndsInNone,
                                  .eachFound = false,
                                  .occurrence = owner->Occurrence()};
      KX_TRY(KxListFaceSet(*factory, *faces, rule, &listed));
      // The listing may succeed without making a collection; the result then stays null.
      return listed ? KxHandOut(listed, value) : S_OK;
    }
    KX_REQUIRE(KxIsA<RDxProfile>(boundary), E_FAIL);
    return factory->GetObjectFromRefInContext(boundary, owner->Occurrence(), KX_IID_AND_OUT(value));
  }
  // The held profile comes first, so that a client reads back what it has just put although the
  // pattern does not have it yet.
  if (profile_) {
    return KxHandOut(profile_, value);
  }
  RDx2dSketchPattern* pattern = nullptr;
  KX_TRY(GetPattern(pattern));
  RDxNode* profile = pattern->GetBoundaryProfile();
  if (!profile) {
    return S_OK;
  }
  CCalvoraPvtFactory* factory = Factory();
  KX_REQUIRE(factory, E_FAIL);
  return factory->GetObjectFromRef(profile, KX_IID_AND_OUT(value));
}

// For a feature the new boundary is written at once; for a sketch pattern it is checked and held.
// Null is refused in both cases, so this call cannot remove a boundary.
HRESULT CKxPatternBoundarySetting::put_Boundary(IDispatch* value) {
  KX_REQUIRE(value, KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kNotGiven));
  if (model_.GetBoundaryFeatureOwner()) {
    RDxPattern* pattern = nullptr;
    IKxPatternEdits* edits = nullptr;
    KX_TRY(BeginBoundaryEdit(pattern, edits));
    KxPatternBoundaryInputs inputs;
    CComPtr<IDispatch> boundary, point;
    KX_TRY(ReadFeatureBoundary(*pattern, inputs, boundary, point));
    // Replaces only the boundary; point, inclusion type, offset and flip go back as they were
    // read. RequireBoundary is not called here, because this is how a pattern gets its first
    // boundary.
    inputs.boundary = value;
    return edits->SetPatternBoundary(*pattern, inputs);
  }
  RDx2dSketchPattern* pattern = nullptr;
  KX_TRY(GetPattern(pattern));
  // The second test catches a profile object that still answers to the interface but has no
  // internal object behind it.
  KX_REQUIRE(KxAnswers(value, kProfileId) && KxGetInternalObject(value),
             KxRefuseArgument(E_FAIL, {}, KxArgumentFault::kWrongKind, L"a profile"));
  profile_ = value;
  return S_OK;
}

// Unlike get_Boundary, this fails when there is nothing to report, because no enumerator stands
// for "none".
HRESULT CKxPatternBoundarySetting::get_BoundaryInclusionType(
    PatternBoundaryInclusionTypeEnum* value) {
  constexpr std::wstring_view kNoBoundary = L"the pattern has no boundary yet";
  KX_REQUIRE(value, E_INVALIDARG);
  if (model_.GetBoundaryFeatureOwner()) {
    RDxPattern* pattern = nullptr;
    KX_TRY(GetFeaturePattern(pattern));
    const std::optional<PatternBoundaryInclusionTypeEnum> inclusion = InclusionOfFeature(*pattern);
    KX_REQUIRE(inclusion, KxFailBecause(E_FAIL, kNoBoundary));
    return KxGetValue(*inclusion, value);
  }
  // A separate flag is needed because each enumerator is a valid choice, so inclusion_ alone could
  // not show whether a client has set it.
  if (inclusionHeld_) {
    return KxGetValue(inclusion_, value);
  }
  RDx2dSketchPattern* pattern = nullptr;
  KX_TRY(GetPattern(pattern));
  const RDxPattern2BoundaryConstraint* constraint = pattern->GetBoundaryConstraint();
  KX_REQUIRE(constraint, KxFailBecause(E_FAIL, kNoBoundary));
  return KxGetValue(InclusionOfCondition(constraint->GetBoundaryCondition()), value);
}

HRESULT CKxPatternBoundarySetting::put_BoundaryInclusionType(
    PatternBoundaryInclusionTypeEnum value) {
  if (model_.GetBoundaryFeatureOwner()) {
    RDxPattern* pattern = nullptr;
    IKxPatternEdits* edits = nullptr;
    KX_TRY(BeginBoundaryEdit(pattern, edits));
    KxPatternBoundaryInputs inputs;
    CComPtr<IDispatch> boundary, point;
    KX_TRY(ReadFeatureBoundary(*pattern, inputs, boundary, point));
    // Tested after reading, since only the inputs show whether a boundary is there, and before the
    // service call.
    KX_TRY(RequireBoundary(inputs));
    inputs.inclusionType = value;
    return edits->SetPatternBoundary(*pattern, inputs);
  }
  RDx2dSketchPattern* pattern = nullptr;
  KX_TRY(GetPattern(pattern));
  inclusion_ = value;
  // From here on the getter answers with the held value and no longer looks at the pattern's
  // constraint.
  inclusionHeld_ = true;
  return S_OK;
}

// Follows the same order as get_Boundary: the feature's stored point, the held point, then the one
// in the sketch pattern's constraint. No point is a success with null.
HRESULT CKxPatternBoundarySetting::get_BoundaryPoint(IDispatch** value) {
  KX_CLEAR_OUT(value);
  if (const KxFeatureOwner* owner = model_.GetBoundaryFeatureOwner()) {
    RDxPattern* pattern = nullptr;
    KX_TRY(GetFeaturePattern(pattern));
    RDxNode* point = pattern->GetState(RDxPattern::kBoundaryPoint);
    if (!point) {
      return S_OK;
    }
    CCalvoraPvtFactory* factory = Factory();
    KX_REQUIRE(factory, E_FAIL);
    return KxGetPatternEntityObject(point, *factory, owner->Occurrence(), value);
  }
  if (point_) {
    return KxHandOut(point_, value);
  }
  // Asks the model directly instead of through GetPattern, so a missing pattern gives null here
  // and not E_FAIL.
  const RDx2dSketchPattern* pattern = model_.GetBoundaryPattern();
  const RDxPattern2BoundaryConstraint* constraint =
      pattern ? pattern->GetBoundaryConstraint() : nullptr;
  RDxGeometry2* point = constraint ? constraint->GetBoundaryPoint() : nullptr;
  if (!point) {
    return S_OK;
  }
  CCalvoraPvtFactory* factory = Factory();
  KX_REQUIRE(factory, E_FAIL);
  return factory->GetSketchGeometryObject(RDxIGeometry2(point), nullptr, KX_IID_AND_OUT(value));
}

// Null is refused, so a point can be replaced here but not removed.
HRESULT CKxPatternBoundarySetting::put_BoundaryPoint(IDispatch* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  if (model_.GetBoundaryFeatureOwner()) {
    RDxPattern* pattern = nullptr;
    IKxPatternEdits* edits = nullptr;
    KX_TRY(BeginBoundaryEdit(pattern, edits));
    KxPatternBoundaryInputs inputs;
    CComPtr<IDispatch> boundary, point;
    KX_TRY(ReadFeatureBoundary(*pattern, inputs, boundary, point));
    KX_TRY(RequireBoundary(inputs));
    inputs.point = value;
    return edits->SetPatternBoundary(*pattern, inputs);
  }
  RDx2dSketchPattern* pattern = nullptr;
  KX_TRY(GetPattern(pattern));
  // The kind of object is not tested here. ReadRest, when it reads this setting, turns anything
  // but a sketch entity into empty geometry.
  point_ = value;
  return S_OK;
}

HRESULT CKxPatternBoundarySetting::get_BoundaryOffset(VARIANT* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  // The caller's variant may be uninitialised, and CComVariant::Detach clears its target before
  // writing. Setting a plain type first makes that clearing harmless and leaves a defined
  // "missing" value if a later step fails.
  value->vt = VT_ERROR;
  value->scode = DISP_E_PARAMNOTFOUND;
  if (!model_.GetBoundaryFeatureOwner()) {
    // A sketch pattern has no offset and answers with the integer 0.
    CComVariant zero(LONG{0});
    return zero.Detach(value);
  }
  RDxPattern* pattern = nullptr;
  KX_TRY(GetFeaturePattern(pattern));
  RDxReal* offset = pattern->GetState(RDxPattern::kBoundaryOffset);
  KX_REQUIRE(offset, E_FAIL);
  CCalvoraPvtFactory* factory = Factory();
  KX_REQUIRE(factory, E_FAIL);
  // A feature gives its parameter object, not a number; GetBoundaryData is the call that returns
  // the plain value.
  CComPtr<IDispatch> parameter;
  KX_TRY(factory->GetObjectFromRef(offset, KX_IID_AND_OUT(&parameter)));
  CComVariant held(parameter);
  // Detach moves the variant's reference to the caller, so none is added or released here.
  return held.Detach(value);
}

// Offsets exist only for features, so a sketch pattern answers E_NOTIMPL although its getter
// succeeds with 0.
HRESULT CKxPatternBoundarySetting::put_BoundaryOffset(VARIANT value) {
  KX_REQUIRE(model_.GetBoundaryFeatureOwner(), E_NOTIMPL);
  RDxPattern* pattern = nullptr;
  IKxPatternEdits* edits = nullptr;
  KX_TRY(BeginBoundaryEdit(pattern, edits));
  double offset = 0;
  // The value is converted before the inputs are read, so one that cannot be read ends the call
  // with the boundary unchanged.
  KX_TRY(ReadOffset(value, offset));
  KxPatternBoundaryInputs inputs;
  CComPtr<IDispatch> boundary, point;
  KX_TRY(ReadFeatureBoundary(*pattern, inputs, boundary, point));
  KX_TRY(RequireBoundary(inputs));
  inputs.offset = offset;
  return edits->SetPatternBoundary(*pattern, inputs);
}

HRESULT CKxPatternBoundarySetting::get_FlipBoundaryOffset(VARIANT_BOOL* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  if (!model_.GetBoundaryFeatureOwner()) {
    return KxGetFlag(false, value);
  }
  RDxPattern* pattern = nullptr;
  KX_TRY(GetFeaturePattern(pattern));
  return KxGetFlag(pattern->GetValue(RDxPattern::kBoundaryOffsetFlip).value_or(false), value);
}

HRESULT CKxPatternBoundarySetting::put_FlipBoundaryOffset(VARIANT_BOOL value) {
  KX_REQUIRE(model_.GetBoundaryFeatureOwner(), E_NOTIMPL);
  RDxPattern* pattern = nullptr;
  IKxPatternEdits* edits = nullptr;
  KX_TRY(BeginBoundaryEdit(pattern, edits));
  KxPatternBoundaryInputs inputs;
  CComPtr<IDispatch> boundary, point;
  KX_TRY(ReadFeatureBoundary(*pattern, inputs, boundary, point));
  KX_TRY(RequireBoundary(inputs));
  // Any value other than VARIANT_FALSE counts as true, so a client that passes 1 instead of -1 is
  // understood.
  inputs.flipOffset = value != VARIANT_FALSE;
  return edits->SetPatternBoundary(*pattern, inputs);
}

// Makes a transient setting with the present values, which can then change without touching the
// pattern. Failing to create the object is an error; failing to read a single value need not be.
HRESULT CKxPatternBoundarySetting::Copy(PatternBoundarySetting** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(Factory(), E_FAIL);
  const CComPtr<CKxTransientPatternBoundarySetting> copy =
      KxNew<CKxTransientPatternBoundarySetting>(*this);
  KX_REQUIRE(copy, E_FAIL);
  // The copy keeps what was read before a value failed.
  KX_TRY(KxOnlyExhaustion([&]() -> HRESULT {
    // The KX_TRY lines leave only the lambda, so the first failed read skips the rest and the copy
    // is still handed out. For a pattern without a boundary, the null boundary is copied, the
    // inclusion type fails, and point, offset and flip keep the copy's initial values.
    CComPtr<IDispatch> boundary;
    KX_TRY(get_Boundary(&boundary));
    KX_TRY(copy->put_Boundary(boundary));
    PatternBoundaryInclusionTypeEnum inclusion = kGeometryInsideBoundary;
    KX_TRY(get_BoundaryInclusionType(&inclusion));
    copy->HoldInclusionType(inclusion);
    CComPtr<IDispatch> point;
    KX_TRY(get_BoundaryPoint(&point));
    KX_TRY(copy->put_BoundaryPoint(point));
    // A sketch pattern has neither offset nor flip, so its copy is complete here.
    if (!model_.GetBoundaryFeatureOwner()) {
      return S_OK;
    }
    RDxPattern* pattern = nullptr;
    KX_TRY(GetFeaturePattern(pattern));
    const RDxReal* offset = pattern->GetState(RDxPattern::kBoundaryOffset);
    KX_REQUIRE(offset, E_FAIL);
    std::wstring expression;
    KX_TRY(KxGetParameterExpression(*Factory(), *offset, expression));
    // The copy gets the expression and its value, not the live parameter object that
    // get_BoundaryOffset hands out and that belongs to the pattern.
    copy->HoldOffset(std::move(expression), offset->GetValue());
    VARIANT_BOOL flip = VARIANT_FALSE;
    KX_TRY(get_FlipBoundaryOffset(&flip));
    return copy->put_FlipBoundaryOffset(flip);
  }()));
  return KxHandOut(copy, result);
}

// Sets all boundary values of a feature pattern in one service call; a sketch pattern fails at the
// first step. A missing inclusion type, offset or flip is filled with the pattern's present value,
// whereas a missing point is passed on as null.
HRESULT CKxPatternBoundarySetting::SetBoundaryData(VARIANT boundary, VARIANT inclusionType,
                                                   VARIANT point, VARIANT offset, VARIANT flip) {
  RDxPattern* pattern = nullptr;
  KX_TRY(GetFeaturePattern(pattern));
  KxPatternBoundaryInputs inputs;
  CComPtr<IDispatch> boundaryObject;
  KX_TRY(KxNameTheArgument(KxConvertVariant(boundary, boundaryObject), L"boundary"));
  inputs.boundary = boundaryObject;
  if (KxIsMissing(inclusionType)) {
    PatternBoundaryInclusionTypeEnum current = kGeometryInsideBoundary;
    // This fails for a pattern with no recorded inclusion type, so the argument can be left out
    // only where there is a value to keep.
    KX_TRY(get_BoundaryInclusionType(&current));
    inputs.inclusionType = current;
  } else {
    KX_TRY(
        KxNameTheArgument(KxConvertVariant(inclusionType, inputs.inclusionType), L"inclusionType"));
  }
  CComPtr<IDispatch> pointObject;
  if (!KxIsMissing(point)) {
    KX_TRY(KxNameTheArgument(KxConvertVariant(point, pointObject), L"point"));
  }
  inputs.point = pointObject;
  if (KxIsMissing(offset)) {
    if (const std::optional<double> held = KxValueOf(*pattern, RDxPattern::kBoundaryOffset)) {
      inputs.offset = *held;
    }
  } else {
    double number = 0;
    KX_TRY(KxNameTheArgument(ReadOffset(offset, number), L"offset"));
    inputs.offset = number;
  }
  if (KxIsMissing(flip)) {
    inputs.flipOffset = pattern->GetValue(RDxPattern::kBoundaryOffsetFlip).value_or(false);
  } else {
    bool flag = false;
    // Whatever the conversion reports, the client gets the one refusal that names the flip.
    KX_REQUIRE(SUCCEEDED(KxConvertVariant(flip, flag)), RefuseFlip());
    inputs.flipOffset = flag;
  }
  IKxPatternEdits* edits = nullptr;
  // The edit starts only after all arguments have been read, so a refused argument starts none.
  // The call also fetches the pattern again, this time for editing.
  KX_TRY(BeginBoundaryEdit(pattern, edits));
  return edits->SetPatternBoundary(*pattern, inputs);
}

// Only the boundary pointer is required; a null pointer for any other value means that the client
// does not want it. The call stops at the first failure, with the earlier results already written.
HRESULT CKxPatternBoundarySetting::GetBoundaryData(IDispatch** boundary,
                                                   PatternBoundaryInclusionTypeEnum* inclusionType,
                                                   IDispatch** point, double* offset,
                                                   VARIANT_BOOL* flip) {
  KX_REQUIRE(boundary, E_INVALIDARG);
  KX_TRY(get_Boundary(boundary));
  if (inclusionType) {
    KX_TRY(get_BoundaryInclusionType(inclusionType));
  }
  if (point) {
    KX_TRY(get_BoundaryPoint(point));
  }
  RDxPattern* pattern = nullptr;
  if (model_.GetBoundaryFeatureOwner()) {
    // The pattern stays null for a sketch pattern, and offset and flip then read as 0 and false.
    GetFeaturePattern(pattern);
  }
  if (offset) {
    *offset = pattern ? KxValueOf(*pattern, RDxPattern::kBoundaryOffset).value_or(0) : 0;
  }
  if (flip) {
    const bool flipped =
        pattern && pattern->GetValue(RDxPattern::kBoundaryOffsetFlip).value_or(false);
    *flip = flipped ? VARIANT_TRUE : VARIANT_FALSE;
  }
  return S_OK;
}

HRESULT CKxTransientPatternBoundarySetting::get_Boundary(IDispatch** value) {
  return HandOutHeld(boundary_, value);
}

// Takes any object, and null as well. Copy relies on this when the pattern has no boundary.
HRESULT CKxTransientPatternBoundarySetting::put_Boundary(IDispatch* value) {
  boundary_ = value;
  return S_OK;
}

HRESULT CKxTransientPatternBoundarySetting::get_BoundaryInclusionType(
    PatternBoundaryInclusionTypeEnum* value) {
  return KxGetValue(inclusion_, value);
}

HRESULT CKxTransientPatternBoundarySetting::put_BoundaryInclusionType(
    PatternBoundaryInclusionTypeEnum value) {
  // Refuses codes outside the three inclusion types, and the held value then stays as it was.
  KX_REQUIRE(IsInclusionType(value),
             KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kUnknownCode));
  inclusion_ = value;
  return S_OK;
}

HRESULT CKxTransientPatternBoundarySetting::get_BoundaryPoint(IDispatch** value) {
  return HandOutHeld(point_, value);
}

HRESULT CKxTransientPatternBoundarySetting::put_BoundaryPoint(IDispatch* value) {
  // Null clears the point, unlike in the live setting; Copy passes null when the pattern has none.
  point_ = value;
  return S_OK;
}

HRESULT CKxTransientPatternBoundarySetting::get_BoundaryOffset(VARIANT* value) {
  return offset_.HandOut(value);
}

// A refused value leaves the offset as it was.
HRESULT CKxTransientPatternBoundarySetting::put_BoundaryOffset(VARIANT value) {
  return offset_.Read(Factory(), value);
}

HRESULT CKxTransientPatternBoundarySetting::get_FlipBoundaryOffset(VARIANT_BOOL* value) {
  return KxGetFlag(flip_, value);
}

HRESULT CKxTransientPatternBoundarySetting::put_FlipBoundaryOffset(VARIANT_BOOL value) {
  flip_ = value != VARIANT_FALSE;
  return S_OK;
}

HRESULT CKxTransientPatternBoundarySetting::Copy(PatternBoundarySetting** result) {
  // The result is cleared although copying is not offered, so the caller does not go on with a
  // stale pointer.
  KX_CLEAR_OUT(result);
  return E_NOTIMPL;
}

// Applies the arguments one after another, so a refusal leaves the earlier ones already set,
// whereas the live setting sends all of them together. The boundary is replaced each time; any
// other argument left out keeps its held value.
HRESULT CKxTransientPatternBoundarySetting::SetBoundaryData(VARIANT boundary, VARIANT inclusionType,
                                                            VARIANT point, VARIANT offset,
                                                            VARIANT flip) {
  CComPtr<IDispatch> object;
  KX_TRY(KxNameTheArgument(KxConvertVariant(boundary, object), L"boundary"));
  KX_TRY(KxNameTheArgument(put_Boundary(object), L"boundary"));
  if (!KxIsMissing(inclusionType)) {
    LONG inclusion = 0;
    KX_TRY(KxNameTheArgument(KxConvertVariant(inclusionType, inclusion), L"inclusionType"));
    inclusion_ = static_cast<PatternBoundaryInclusionTypeEnum>(inclusion);
  }
  if (!KxIsMissing(point)) {
    CComPtr<IDispatch> pointObject;
    KX_TRY(KxNameTheArgument(KxConvertVariant(point, pointObject), L"point"));
    KX_TRY(put_BoundaryPoint(pointObject));
  }
  if (!KxIsMissing(offset)) {
    std::wstring text;
    double number = 0;
    KX_TRY(KxGetStringOrDouble(offset, number, text));
    // With no text the number is held directly. A text goes through the same reading as
    // put_BoundaryOffset, and a refusal of it is reported as E_FAIL.
    if (text.empty()) {
      offset_.SetNumber(number);
    } else {
      // A refused text leaves the offset as it was.
      KX_TRY(KxRecode(KxNameTheArgument(offset_.Read(Factory(), offset), L"offset"), E_FAIL));
    }
  }
  if (!KxIsMissing(flip)) {
    CComVariant plain;
    // Script clients often pass variants by reference, so the value is resolved before its type is
    // tested. No conversion follows: the integer 1 is refused, and only a real Boolean passes.
    KX_TRY(KxUtil::DereferenceVariant(flip, plain));
    KX_REQUIRE(plain.vt == VT_BOOL, RefuseFlip());
    flip_ = plain.boolVal != VARIANT_FALSE;
  }
  return S_OK;
}

// Answers from the held fields alone and needs no pattern. The offset comes as its number, even if
// it was given as a text.
HRESULT CKxTransientPatternBoundarySetting::GetBoundaryData(
    IDispatch** boundary, PatternBoundaryInclusionTypeEnum* inclusionType, IDispatch** point,
    double* offset, VARIANT_BOOL* flip) {
  KX_REQUIRE(boundary, E_INVALIDARG);
  KX_TRY(get_Boundary(boundary));
  if (inclusionType) {
    *inclusionType = inclusion_;
  }
  if (point) {
    KX_TRY(get_BoundaryPoint(point));
  }
  if (offset) {
    *offset = offset_.Number();
  }
  if (flip) {
    *flip = flip_ ? VARIANT_TRUE : VARIANT_FALSE;
  }
  return S_OK;
}
