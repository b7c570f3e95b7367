/*
 * Gives automation clients the settings of a rectangular pattern, in two forms with the same
 * properties. The live form reads the pattern in the model at each call and passes its edits to
 * the host through EditPattern. The transient form keeps two direction records, an orientation and
 * a boundary setting in memory, and touches no pattern. Copy leads from the first to the second by
 * way of CopyFrom and CopyDirection, and ReadForCreation turns the second into the record that a
 * new pattern is made from. Properties of direction one and two come in pairs that differ in the
 * direction they name.
 */
#include "features/patterns/rectangular/rectangular_definition.h"

#include <cmath>

#include "apikit/argument_refusal.h"
#include "apikit/get_value.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/geometry3.h"
#include "dsgmodel/sketch/line2.h"
#include "dsgmodel/topology_sets.h"
#include "features/patterns/base/pattern_entities.h"
#include "idl/features/pattern_boundary.h"
#include "parameters/parameter_object.h"
#include "sketch/patterns/boundary_setting.h"

namespace {

using Rectangular = RDxRectangularPattern;

// Marks the value as a missing argument, the way automation does for an omitted optional
// parameter. Getters call it before anything can fail, so the caller's VARIANT is well formed on
// every later return. VariantInit doesn't free old content: the VARIANT is taken as a pure out
// parameter.
HRESULT SetMissing(VARIANT* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  VariantInit(value);
  value->vt = VT_ERROR;
  value->scode = DISP_E_PARAMNOTFOUND;
  return S_OK;
}

// Tests the range between the first and last enumerators, both included. It relies on the codes in
// between being contiguous, as do the two conversions below.
bool IsSpacingType(LONG type) {
  return type >= kDefaultRectangularPatternSpacing &&
         type <= kFitToPathLengthRectangularPatternSpacing;
}

// A direction along a line has no start point of its own.
bool IsLine(const RDxNode* entity) {
  return KxIsA<RDxLine3>(entity) || KxIsA<RDxLine2>(entity);
}

// A direction normal to a plane or a face runs along no curve, so it has no start point to ask.
bool IsAlongCurve(const RDxNode* entity) {
  return !KxIsA<RDxPlane>(entity) && !KxIsA<RDxFaceSet>(entity);
}

}  // namespace

// A direction counts as present when it has an entity. For the second one the pattern's own flag
// is asked first, so an entity state on a pattern that runs one way isn't taken for a second
// direction.
bool KxHasRectangularDirection(const RDxRectangularPattern& pattern, int direction) {
  if (direction == kSecondDirection && !pattern.HasDirectionTwo())
    return false;
  return pattern.GetState(Rectangular::DirectionOf(direction).entity) != nullptr;
}

// Client codes are the host's codes shifted by kDefaultRectangularPatternSpacing: host code 1
// becomes that constant plus 1. A pattern that has no spacing type stored reads as kSpacing.
RectangularPatternSpacingTypeEnum KxRectangularSpacingTypeOf(const RDxRectangularPattern& pattern,
                                                             int direction) {
  const RDxPatternSpacingEnum type =
      pattern.GetValue(Rectangular::DirectionOf(direction).spacingType)
          .value_or(RDxPatternSpacingEnum::kSpacing);
  return static_cast<RectangularPatternSpacingTypeEnum>(kDefaultRectangularPatternSpacing +
                                                        static_cast<LONG>(type));
}

// The inverse of KxRectangularSpacingTypeOf. The constant plus 1 gives host code 1 again, while a
// code outside the range gives -1 and not a shifted number that might look like another type.
RDxPatternSpacingEnum KxRectangularSpacingOf(LONG type) {
  // A code of no spacing type stays one, for the host to refuse.
  constexpr auto kNone = static_cast<RDxPatternSpacingEnum>(-1);
  return IsSpacingType(type)
             ? static_cast<RDxPatternSpacingEnum>(type - kDefaultRectangularPatternSpacing)
             : kNone;
}

// The orientation is read from direction one's states and serves for the whole pattern. A missing
// value, or one that matches neither direction code, reads as identical, so the client always gets
// one of three enumerators.
PatternOrientationEnum KxRectangularOrientationOf(const RDxRectangularPattern& pattern) {
  const int kept = pattern.GetValue(Rectangular::kDirectionOne.orientation).value_or(0);
  const bool byOne = kept == kDirectionOnePatternOrientation;
  const bool byTwo = kept == kDirectionTwoPatternOrientation;
  if (byOne)
    return kDirectionOnePatternOrientation;
  return byTwo ? kDirectionTwoPatternOrientation : kIdenticalPatternOrientation;
}

// The live definition.

CKxRectangularPatternFeatureDefinition::CKxRectangularPatternFeatureDefinition(
    CKxPartFeatureBase& feature)
    : KxRectangularDefinitionOf(KxFeatureOwner(feature)) {}

// Turns a failed lookup into null, so callers must test the result before use.
RDxPattern* CKxRectangularPatternFeatureDefinition::GetDistributionPattern() const {
  RDxRectangularPattern* pattern = nullptr;
  return SUCCEEDED(GetRectangular(pattern)) ? pattern : nullptr;
}

// Gives the count as a plain LONG, unlike GetCount, which gives the Parameter object behind it.
HRESULT CKxRectangularPatternFeatureDefinition::GetDistributionCount(int direction,
                                                                     VARIANT& count) {
  RDxRectangularPattern* pattern = nullptr;
  KX_TRY(GetRectangular(pattern));
  return CComVariant(static_cast<LONG>(pattern->GetDirectionCount(direction))).Detach(&count);
}

HRESULT CKxRectangularPatternFeatureDefinition::GetRectangular(
    RDxRectangularPattern*& pattern) const {
  return GetPattern(pattern);
}

// The model stores a flip and the client asks for the natural direction, so the value is negated:
// flip true gives natural false, and no stored flip gives natural true. Asking for a second
// direction that the pattern lacks is an error, not a default.
HRESULT CKxRectangularPatternFeatureDefinition::GetDefault(int direction,
                                                           VARIANT_BOOL* natural) const {
  KX_CLEAR_OUT(natural);
  RDxRectangularPattern* pattern = nullptr;
  KX_TRY(GetRectangular(pattern));
  KX_REQUIRE(direction == kFirstDirection || pattern->HasDirectionTwo(), E_FAIL);
  return KxGetFlag(!pattern->GetValue(Rectangular::DirectionOf(direction).flip).value_or(false),
                   natural);
}

// Gives the Parameter object that holds the count. A direction without an entity leaves the
// missing-argument mark in place and succeeds. A direction that is there but has no count
// parameter is E_FAIL.
HRESULT CKxRectangularPatternFeatureDefinition::GetCount(int direction, VARIANT* count) {
  KX_TRY(SetMissing(count));
  RDxRectangularPattern* pattern = nullptr;
  KX_TRY(GetRectangular(pattern));
  if (!KxHasRectangularDirection(*pattern, direction))
    return S_OK;
  RDxReal* parameter = pattern->GetState(Rectangular::DirectionOf(direction).count);
  KX_REQUIRE(parameter, E_FAIL);
  CComPtr<IDispatch> object;
  KX_TRY(KxGetParameterObject(Owner().Factory(), parameter, KX_IID_AND_OUT(&object)));
  return CComVariant(object).Detach(count);
}

// Works as GetCount does, but with a looser test: it looks at whether the pattern has a second
// direction, not at the entity. The spacing of a direction that has lost its entity can therefore
// still be read, where its count is given as missing.
HRESULT CKxRectangularPatternFeatureDefinition::GetSpacing(int direction, VARIANT* spacing) {
  KX_TRY(SetMissing(spacing));
  RDxRectangularPattern* pattern = nullptr;
  KX_TRY(GetRectangular(pattern));
  if (direction == kSecondDirection && !pattern->HasDirectionTwo())
    return S_OK;
  RDxReal* parameter = pattern->GetState(Rectangular::DirectionOf(direction).spacing);
  KX_REQUIRE(parameter, E_FAIL);
  CComPtr<IDispatch> object;
  KX_TRY(KxGetParameterObject(Owner().Factory(), parameter, KX_IID_AND_OUT(&object)));
  return CComVariant(object).Detach(spacing);
}

// An absent direction is a valid answer here, null with S_OK, because a null pointer can say so.
HRESULT CKxRectangularPatternFeatureDefinition::GetEntity(int direction, IDispatch** entity) {
  KX_CLEAR_OUT(entity);
  RDxRectangularPattern* pattern = nullptr;
  KX_TRY(GetRectangular(pattern));
  if (!KxHasRectangularDirection(*pattern, direction))
    return S_OK;
  return GetKeptEntity(pattern->GetState(Rectangular::DirectionOf(direction).entity), entity);
}

HRESULT CKxRectangularPatternFeatureDefinition::GetSpacingType(
    int direction, RectangularPatternSpacingTypeEnum* type) const {
  KX_CLEAR_OUT(type);
  RDxRectangularPattern* pattern = nullptr;
  KX_TRY(GetRectangular(pattern));
  // An enum has no value that means absent, so a direction that isn't there is E_FAIL, where
  // GetEntity would succeed with null.
  KX_REQUIRE(KxHasRectangularDirection(*pattern, direction), E_FAIL);
  return KxGetValue(KxRectangularSpacingTypeOf(*pattern, direction), type);
}

// Tells three cases apart. A missing second direction, a line, and a curve with no start point
// stored all succeed with null. A direction with no entity, or one normal to a plane or a face, is
// E_FAIL. Otherwise the stored point is handed out. The plane test has to come before the state is
// read, so that such a direction is refused and not reported as merely having no point.
HRESULT CKxRectangularPatternFeatureDefinition::GetStartPoint(int direction, IDispatch** point) {
  KX_CLEAR_OUT(point);
  RDxRectangularPattern* pattern = nullptr;
  KX_TRY(GetRectangular(pattern));
  if (direction == kSecondDirection && !pattern->HasDirectionTwo())
    return S_OK;
  const Rectangular::Direction& states = Rectangular::DirectionOf(direction);
  RDxNode* entity = pattern->GetState(states.entity);
  KX_REQUIRE(entity && IsAlongCurve(entity), E_FAIL);
  if (IsLine(entity))
    return S_OK;
  RDxNode* start = pattern->GetState(states.startPoint);
  if (!start)
    return S_OK;
  return GetKeptEntity(start, point);
}

HRESULT CKxRectangularPatternFeatureDefinition::GetMidPlane(int direction,
                                                            VARIANT_BOOL* value) const {
  KX_CLEAR_OUT(value);
  RDxRectangularPattern* pattern = nullptr;
  KX_TRY(GetRectangular(pattern));
  return KxGetFlag(pattern->GetValue(Rectangular::DirectionOf(direction).midPlane).value_or(false),
                   value);
}

HRESULT CKxRectangularPatternFeatureDefinition::get_DirectionOneDefault(VARIANT_BOOL* natural) {
  return GetDefault(kFirstDirection, natural);
}

// The client's value is passed on as a bool meaning natural, the opposite of the flip that
// GetDefault reads. The comparison with VARIANT_FALSE lets any nonzero value, such as 1, count as
// true.
HRESULT CKxRectangularPatternFeatureDefinition::put_DirectionOneDefault(VARIANT_BOOL natural) {
  return EditPattern([&](IKxPatternEdits& edits, RDxPattern& pattern) {
    return edits.SetPatternDirectionNatural(pattern, kFirstDirection, natural != VARIANT_FALSE);
  });
}

HRESULT CKxRectangularPatternFeatureDefinition::get_DirectionTwoDefault(VARIANT_BOOL* natural) {
  return GetDefault(kSecondDirection, natural);
}

HRESULT CKxRectangularPatternFeatureDefinition::put_DirectionTwoDefault(VARIANT_BOOL natural) {
  return EditPattern([&](IKxPatternEdits& edits, RDxPattern& pattern) {
    return edits.SetPatternDirectionNatural(pattern, kSecondDirection, natural != VARIANT_FALSE);
  });
}

HRESULT CKxRectangularPatternFeatureDefinition::get_OrientationMethod(
    PatternOrientationEnum* method) {
  KX_CLEAR_OUT(method);
  RDxRectangularPattern* pattern = nullptr;
  KX_TRY(GetRectangular(pattern));
  return KxGetValue(KxRectangularOrientationOf(*pattern), method);
}

HRESULT CKxRectangularPatternFeatureDefinition::put_OrientationMethod(
    PatternOrientationEnum method) {
  // The code goes to the editor as it is, which judges it.
  return EditPattern([&](IKxPatternEdits& edits, RDxPattern& pattern) {
    return edits.SetPatternOrientation(pattern, kFirstDirection, method);
  });
}

HRESULT CKxRectangularPatternFeatureDefinition::get_DirectionOneCount(VARIANT* count) {
  return GetCount(kFirstDirection, count);
}

// The Parameter that the getter gives is edited instead.
HRESULT CKxRectangularPatternFeatureDefinition::put_DirectionOneCount(VARIANT) {
  return E_NOTIMPL;
}

HRESULT CKxRectangularPatternFeatureDefinition::get_DirectionOneEntity(IDispatch** entity) {
  return GetEntity(kFirstDirection, entity);
}

// Null is refused before an edit begins, with the property's name in the refusal. There is no way
// to clear a direction through this setter.
HRESULT CKxRectangularPatternFeatureDefinition::put_DirectionOneEntity(IDispatch* entity) {
  KX_REQUIRE(entity,
             KxRefuseArgument(E_INVALIDARG, L"DirectionOneEntity", KxArgumentFault::kNotGiven));
  return EditPattern([&](IKxPatternEdits& edits, RDxPattern& pattern) {
    return edits.SetPatternDirectionEntity(pattern, kFirstDirection, entity);
  });
}

HRESULT CKxRectangularPatternFeatureDefinition::get_DirectionOneSpacingType(
    RectangularPatternSpacingTypeEnum* type) {
  return GetSpacingType(kFirstDirection, type);
}

// The code is converted but not checked here: one outside the range reaches the editor as -1. The
// transient definition refuses the same code itself with E_INVALIDARG.
HRESULT CKxRectangularPatternFeatureDefinition::put_DirectionOneSpacingType(
    RectangularPatternSpacingTypeEnum type) {
  return EditPattern([&](IKxPatternEdits& edits, RDxPattern& pattern) {
    return edits.SetPatternSpacingType(pattern, kFirstDirection, KxRectangularSpacingOf(type));
  });
}

HRESULT CKxRectangularPatternFeatureDefinition::get_DirectionOneStartPoint(IDispatch** point) {
  return GetStartPoint(kFirstDirection, point);
}

HRESULT CKxRectangularPatternFeatureDefinition::put_DirectionOneStartPoint(IDispatch* point) {
  KX_REQUIRE(point,
             KxRefuseArgument(E_INVALIDARG, L"DirectionOneStartPoint", KxArgumentFault::kNotGiven));
  return EditPattern([&](IKxPatternEdits& edits, RDxPattern& pattern) {
    return edits.SetPatternStartPoint(pattern, kFirstDirection, point);
  });
}

HRESULT CKxRectangularPatternFeatureDefinition::get_DirectionOneSpacing(VARIANT* spacing) {
  return GetSpacing(kFirstDirection, spacing);
}

HRESULT CKxRectangularPatternFeatureDefinition::put_DirectionOneSpacing(VARIANT) {
  return E_NOTIMPL;
}

HRESULT CKxRectangularPatternFeatureDefinition::get_DirectionOneMidPlane(VARIANT_BOOL* value) {
  return GetMidPlane(kFirstDirection, value);
}

HRESULT CKxRectangularPatternFeatureDefinition::put_DirectionOneMidPlane(VARIANT_BOOL value) {
  return EditPattern([&](IKxPatternEdits& edits, RDxPattern& pattern) {
    return edits.SetPatternMidPlane(pattern, kFirstDirection, value != VARIANT_FALSE);
  });
}

HRESULT CKxRectangularPatternFeatureDefinition::get_DirectionTwoCount(VARIANT* count) {
  return GetCount(kSecondDirection, count);
}

HRESULT CKxRectangularPatternFeatureDefinition::put_DirectionTwoCount(VARIANT) {
  return E_NOTIMPL;
}

HRESULT CKxRectangularPatternFeatureDefinition::get_DirectionTwoEntity(IDispatch** entity) {
  return GetEntity(kSecondDirection, entity);
}

HRESULT CKxRectangularPatternFeatureDefinition::put_DirectionTwoEntity(IDispatch* entity) {
  KX_REQUIRE(entity,
             KxRefuseArgument(E_INVALIDARG, L"DirectionTwoEntity", KxArgumentFault::kNotGiven));
  return EditPattern([&](IKxPatternEdits& edits, RDxPattern& pattern) {
    return edits.SetPatternDirectionEntity(pattern, kSecondDirection, entity);
  });
}

HRESULT CKxRectangularPatternFeatureDefinition::get_DirectionTwoSpacingType(
    RectangularPatternSpacingTypeEnum* type) {
  return GetSpacingType(kSecondDirection, type);
}

HRESULT CKxRectangularPatternFeatureDefinition::put_DirectionTwoSpacingType(
    RectangularPatternSpacingTypeEnum type) {
  return EditPattern([&](IKxPatternEdits& edits, RDxPattern& pattern) {
    return edits.SetPatternSpacingType(pattern, kSecondDirection, KxRectangularSpacingOf(type));
  });
}

HRESULT CKxRectangularPatternFeatureDefinition::get_DirectionTwoStartPoint(IDispatch** point) {
  return GetStartPoint(kSecondDirection, point);
}

HRESULT CKxRectangularPatternFeatureDefinition::put_DirectionTwoStartPoint(IDispatch* point) {
  KX_REQUIRE(point,
             KxRefuseArgument(E_INVALIDARG, L"DirectionTwoStartPoint", KxArgumentFault::kNotGiven));
  return EditPattern([&](IKxPatternEdits& edits, RDxPattern& pattern) {
    return edits.SetPatternStartPoint(pattern, kSecondDirection, point);
  });
}

HRESULT CKxRectangularPatternFeatureDefinition::get_DirectionTwoSpacing(VARIANT* spacing) {
  return GetSpacing(kSecondDirection, spacing);
}

HRESULT CKxRectangularPatternFeatureDefinition::put_DirectionTwoSpacing(VARIANT) {
  return E_NOTIMPL;
}

HRESULT CKxRectangularPatternFeatureDefinition::get_DirectionTwoMidPlane(VARIANT_BOOL* value) {
  return GetMidPlane(kSecondDirection, value);
}

HRESULT CKxRectangularPatternFeatureDefinition::put_DirectionTwoMidPlane(VARIANT_BOOL value) {
  return EditPattern([&](IKxPatternEdits& edits, RDxPattern& pattern) {
    return edits.SetPatternMidPlane(pattern, kSecondDirection, value != VARIANT_FALSE);
  });
}

// Makes a transient definition owned by this one and fills it from the live pattern. CopyFrom's
// result is compared with E_OUTOFMEMORY alone, so its other failures still give the client a copy,
// one that is filled up to the step that failed.
HRESULT CKxRectangularPatternFeatureDefinition::Copy(RectangularPatternFeatureDefinition** copy) {
  KX_CLEAR_OUT(copy);
  CCalvoraPvtFactory* factory = nullptr;
  // The factory itself isn't used below. The call makes a definition that can no longer reach its
  // factory fail before anything is made.
  KX_TRY(Owner().GetFactory(factory));
  const CComPtr<CKxTransientRectangularPatternFeatureDefinition> made =
      KxNew<CKxTransientRectangularPatternFeatureDefinition>(*this);
  KX_REQUIRE(made, E_OUTOFMEMORY);
  // A copy that stops early keeps the defaults of what it did not reach, unless memory ran out.
  KX_REQUIRE(made->CopyFrom(*this) != E_OUTOFMEMORY, E_OUTOFMEMORY);
  // The query takes a reference for the client, so the object outlives the local pointer.
  return made->QueryInterface(KX_IID_AND_OUT(copy));
}

HRESULT CKxRectangularPatternFeatureDefinition::get_BoundarySetting(
    PatternBoundarySetting** setting) {
  KX_CLEAR_OUT(setting);
  return KxHandOut(boundary_.GetOrCreate(*this, *this), setting);
}

// The values are copied into this definition's own setting and the object passed in isn't adopted.
// A setting that belongs to another definition, live or transient, can thus be given here without
// the two becoming tied together.
HRESULT CKxRectangularPatternFeatureDefinition::put_BoundarySetting(
    PatternBoundarySetting* setting) {
  KX_REQUIRE(setting,
             KxRefuseArgument(E_INVALIDARG, L"BoundarySetting", KxArgumentFault::kNotGiven));
  CComPtr<PatternBoundarySetting> own;
  KX_TRY(get_BoundarySetting(&own));
  return KxCopyBoundarySetting(*setting, *own);
}

HRESULT CKxRectangularPatternFeatureDefinition::get_HasBoundary(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  RDxRectangularPattern* pattern = nullptr;
  KX_TRY(GetRectangular(pattern));
  return KxGetFlag(pattern->HasBoundary(), value);
}

// The flag can just be switched off, since true would not say which boundary to use. Any value
// other than VARIANT_FALSE is refused, and false sets empty boundary inputs on the pattern.
HRESULT CKxRectangularPatternFeatureDefinition::put_HasBoundary(VARIANT_BOOL value) {
  KX_REQUIRE(value == VARIANT_FALSE, KxRefuseBoundaryByFlag());
  return EditPattern([&](IKxPatternEdits& edits, RDxPattern& pattern) {
    return edits.SetPatternBoundary(pattern, KxPatternBoundaryInputs{});
  });
}

// The definition in memory.

CKxTransientRectangularPatternFeatureDefinition::CKxTransientRectangularPatternFeatureDefinition(
    KxObject& maker)
    : KxRectangularDefinitionOf(maker) {}

// Fills direction one alone; the second direction, the orientation and the boundary keep their
// initial values. The spacing type is stored without the range test that the setter makes, and a
// code outside the range becomes -1 in ReadForCreation. As made is assigned first, a failure in
// one of the reads below leaves it pointing to a partly filled definition, so callers must go by
// the result.
HRESULT CKxTransientRectangularPatternFeatureDefinition::Create(
    KxObject& maker, ObjectCollection* features, IDispatch* entity, VARIANT_BOOL natural,
    const VARIANT& count, const VARIANT& spacing, RectangularPatternSpacingTypeEnum spacingType,
    CComPtr<CKxTransientRectangularPatternFeatureDefinition>& made) {
  made = KxNew<CKxTransientRectangularPatternFeatureDefinition>(maker);
  KX_REQUIRE(made, E_OUTOFMEMORY);
  // Any nonzero flag is stored as VARIANT_TRUE: a 1 from the client is kept, and later read back,
  // as -1. The flag setters below do the same.
  made->one_.natural = natural ? VARIANT_TRUE : VARIANT_FALSE;
  made->one_.entity = entity;
  made->one_.spacingType = spacingType;
  KX_TRY(made->put_PatternedFeatures(features));
  KX_TRY(made->one_.count.Read(made->Factory(), count));
  KX_TRY(made->one_.spacing.Read(made->Factory(), spacing));
  return S_OK;
}

// Hands out what the client stored, with no pattern to ask, so the value need not be the LONG that
// the live form gives.
HRESULT CKxTransientRectangularPatternFeatureDefinition::GetDistributionCount(int direction,
                                                                              VARIANT& count) {
  return DirectionAt(direction).count.HandOut(&count);
}

HRESULT CKxTransientRectangularPatternFeatureDefinition::get_DirectionOneDefault(
    VARIANT_BOOL* natural) {
  return KxGetValue(one_.natural, natural);
}

HRESULT CKxTransientRectangularPatternFeatureDefinition::put_DirectionOneDefault(
    VARIANT_BOOL natural) {
  one_.natural = natural ? VARIANT_TRUE : VARIANT_FALSE;
  return S_OK;
}

HRESULT CKxTransientRectangularPatternFeatureDefinition::get_DirectionTwoDefault(
    VARIANT_BOOL* natural) {
  return KxGetValue(two_.natural, natural);
}

HRESULT CKxTransientRectangularPatternFeatureDefinition::put_DirectionTwoDefault(
    VARIANT_BOOL natural) {
  two_.natural = natural ? VARIANT_TRUE : VARIANT_FALSE;
  return S_OK;
}

HRESULT CKxTransientRectangularPatternFeatureDefinition::get_OrientationMethod(
    PatternOrientationEnum* method) {
  return KxGetValue(orientation_, method);
}

// The code is checked before it's stored, so a refused one leaves the earlier orientation in
// place. No editor is there to judge it, as there is for the live definition.
HRESULT CKxTransientRectangularPatternFeatureDefinition::put_OrientationMethod(
    PatternOrientationEnum method) {
  KX_TRY(KxRequirePatternOrientation(method, {}));
  orientation_ = method;
  return S_OK;
}

HRESULT CKxTransientRectangularPatternFeatureDefinition::get_DirectionOneCount(VARIANT* count) {
  return one_.count.HandOut(count);
}

HRESULT CKxTransientRectangularPatternFeatureDefinition::put_DirectionOneCount(VARIANT count) {
  return one_.count.ReadKeepingText(Factory(), count);
}

// An entity that hasn't been set is given as null, just as the live definition gives an absent
// direction.
HRESULT CKxTransientRectangularPatternFeatureDefinition::get_DirectionOneEntity(
    IDispatch** entity) {
  return KxHandOutOrNull(one_.entity, entity);
}

HRESULT CKxTransientRectangularPatternFeatureDefinition::put_DirectionOneEntity(IDispatch* entity) {
  KX_REQUIRE(entity,
             KxRefuseArgument(E_INVALIDARG, L"DirectionOneEntity", KxArgumentFault::kNotGiven));
  one_.entity = entity;
  return S_OK;
}

HRESULT CKxTransientRectangularPatternFeatureDefinition::get_DirectionOneSpacingType(
    RectangularPatternSpacingTypeEnum* type) {
  return KxGetValue(one_.spacingType, type);
}

// Checked here because the value is merely kept and no host sees it yet. This way the client gets
// the error at the assignment and not when the pattern is created.
HRESULT CKxTransientRectangularPatternFeatureDefinition::put_DirectionOneSpacingType(
    RectangularPatternSpacingTypeEnum type) {
  KX_REQUIRE(IsSpacingType(type), E_INVALIDARG);
  one_.spacingType = type;
  return S_OK;
}

HRESULT CKxTransientRectangularPatternFeatureDefinition::get_DirectionOneStartPoint(
    IDispatch** point) {
  return KxHandOutOrNull(one_.startPoint, point);
}

// The point is kept as given and isn't compared with the entity, so the two can be set in either
// order.
HRESULT CKxTransientRectangularPatternFeatureDefinition::put_DirectionOneStartPoint(
    IDispatch* point) {
  KX_REQUIRE(point,
             KxRefuseArgument(E_INVALIDARG, L"DirectionOneStartPoint", KxArgumentFault::kNotGiven));
  one_.startPoint = point;
  return S_OK;
}

HRESULT CKxTransientRectangularPatternFeatureDefinition::get_DirectionOneSpacing(VARIANT* spacing) {
  return one_.spacing.HandOut(spacing);
}

HRESULT CKxTransientRectangularPatternFeatureDefinition::put_DirectionOneSpacing(VARIANT spacing) {
  return one_.spacing.ReadKeepingText(Factory(), spacing);
}

HRESULT CKxTransientRectangularPatternFeatureDefinition::get_DirectionOneMidPlane(
    VARIANT_BOOL* value) {
  return KxGetValue(one_.midPlane, value);
}

HRESULT CKxTransientRectangularPatternFeatureDefinition::put_DirectionOneMidPlane(
    VARIANT_BOOL value) {
  one_.midPlane = value ? VARIANT_TRUE : VARIANT_FALSE;
  return S_OK;
}

HRESULT CKxTransientRectangularPatternFeatureDefinition::get_DirectionTwoCount(VARIANT* count) {
  return two_.count.HandOut(count);
}

HRESULT CKxTransientRectangularPatternFeatureDefinition::put_DirectionTwoCount(VARIANT count) {
  return two_.count.ReadKeepingText(Factory(), count);
}

HRESULT CKxTransientRectangularPatternFeatureDefinition::get_DirectionTwoEntity(
    IDispatch** entity) {
  return KxHandOutOrNull(two_.entity, entity);
}

HRESULT CKxTransientRectangularPatternFeatureDefinition::put_DirectionTwoEntity(IDispatch* entity) {
  KX_REQUIRE(entity,
             KxRefuseArgument(E_INVALIDARG, L"DirectionTwoEntity", KxArgumentFault::kNotGiven));
  two_.entity = entity;
  return S_OK;
}

HRESULT CKxTransientRectangularPatternFeatureDefinition::get_DirectionTwoSpacingType(
    RectangularPatternSpacingTypeEnum* type) {
  return KxGetValue(two_.spacingType, type);
}

HRESULT CKxTransientRectangularPatternFeatureDefinition::put_DirectionTwoSpacingType(
    RectangularPatternSpacingTypeEnum type) {
  KX_REQUIRE(IsSpacingType(type), E_INVALIDARG);
  two_.spacingType = type;
  return S_OK;
}

HRESULT CKxTransientRectangularPatternFeatureDefinition::get_DirectionTwoStartPoint(
    IDispatch** point) {
  return KxHandOutOrNull(two_.startPoint, point);
}

HRESULT CKxTransientRectangularPatternFeatureDefinition::put_DirectionTwoStartPoint(
    IDispatch* point) {
  KX_REQUIRE(point,
             KxRefuseArgument(E_INVALIDARG, L"DirectionTwoStartPoint", KxArgumentFault::kNotGiven));
  two_.startPoint = point;
  return S_OK;
}

HRESULT CKxTransientRectangularPatternFeatureDefinition::get_DirectionTwoSpacing(VARIANT* spacing) {
  return two_.spacing.HandOut(spacing);
}

HRESULT CKxTransientRectangularPatternFeatureDefinition::put_DirectionTwoSpacing(VARIANT spacing) {
  return two_.spacing.ReadKeepingText(Factory(), spacing);
}

HRESULT CKxTransientRectangularPatternFeatureDefinition::get_DirectionTwoMidPlane(
    VARIANT_BOOL* value) {
  return KxGetValue(two_.midPlane, value);
}

HRESULT CKxTransientRectangularPatternFeatureDefinition::put_DirectionTwoMidPlane(
    VARIANT_BOOL value) {
  two_.midPlane = value ? VARIANT_TRUE : VARIANT_FALSE;
  return S_OK;
}

HRESULT CKxTransientRectangularPatternFeatureDefinition::Copy(
    RectangularPatternFeatureDefinition** copy) {
  KX_CLEAR_OUT(copy);
  return E_NOTIMPL;
}

// The setting is made on the first request and belongs to this definition. The other boundary
// methods below go through this getter as well, so they can't meet a setting that hasn't been made
// yet.
HRESULT CKxTransientRectangularPatternFeatureDefinition::get_BoundarySetting(
    PatternBoundarySetting** setting) {
  return KxHandOut(boundary_.GetOrCreate(*this), setting);
}

HRESULT CKxTransientRectangularPatternFeatureDefinition::put_BoundarySetting(
    PatternBoundarySetting* setting) {
  KX_REQUIRE(setting,
             KxRefuseArgument(E_INVALIDARG, L"BoundarySetting", KxArgumentFault::kNotGiven));
  CComPtr<PatternBoundarySetting> own;
  KX_TRY(get_BoundarySetting(&own));
  return KxCopyBoundarySetting(*setting, *own);
}

// No flag is stored: the answer is whether the setting holds a boundary. Asking also makes the
// setting if there was none, which ReadForCreation relies on.
HRESULT CKxTransientRectangularPatternFeatureDefinition::get_HasBoundary(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  CComPtr<PatternBoundarySetting> own;
  KX_TRY(get_BoundarySetting(&own));
  CComPtr<IDispatch> boundary;
  KX_TRY(own->get_Boundary(&boundary));
  return KxGetFlag(boundary != nullptr, value);
}

// As in the live definition, just false is accepted. It takes the boundary out of the setting and
// leaves the setting object itself in place, so a client that holds it sees the change.
HRESULT CKxTransientRectangularPatternFeatureDefinition::put_HasBoundary(VARIANT_BOOL value) {
  KX_REQUIRE(value == VARIANT_FALSE, KxRefuseBoundaryByFlag());
  CComPtr<PatternBoundarySetting> own;
  KX_TRY(get_BoundarySetting(&own));
  return own->put_Boundary(nullptr);
}

// Copies one direction from the live definition: count, entity, spacing type, start point,
// spacing, midplane flag and irregular distribution, in that order. The first error that KX_TRY
// sees ends the copy, and what was set before it remains. Count and spacing come straight from the
// model's parameters, the rest through the live definition's own getters, so their rules for
// absent values hold here too.
HRESULT CKxTransientRectangularPatternFeatureDefinition::CopyDirection(
    CKxRectangularPatternFeatureDefinition& live, const RDxRectangularPattern& pattern,
    int direction) {
  CCalvoraPvtFactory* factory = Factory();
  KX_REQUIRE(factory, E_FAIL);
  const Rectangular::Direction& states = Rectangular::DirectionOf(direction);
  KxTransientRectangularDirection& own = DirectionAt(direction);
  const RDxReal* count = pattern.GetState(states.count);
  KX_REQUIRE(count, E_FAIL);
  std::wstring expression;
  KX_TRY(factory->GetParameterExpression(*count, expression));
  // Both the text of the expression and its present value are kept, so a count driven by a
  // parameter stays so in the copy. The value is a real and is cut toward zero to a whole number:
  // 3.7 is kept as 3.
  own.count.Set(expression, std::trunc(count->GetValue()));
  CComPtr<IDispatch> entity;
  CComPtr<IDispatch> start;
  RectangularPatternSpacingTypeEnum type = kDefaultRectangularPatternSpacing;
  // Some refusals are expected here. The start point of a direction normal to a plane or a face is
  // E_FAIL, for instance, though the rest of that direction can be copied. That is why these calls
  // go through KxOnlyExhaustion, unlike the plain KX_TRY on the midplane flag below.
  if (direction == kFirstDirection) {
    KX_TRY(KxOnlyExhaustion(live.get_DirectionOneEntity(&entity)));
    KX_TRY(KxOnlyExhaustion(live.get_DirectionOneSpacingType(&type)));
    KX_TRY(KxOnlyExhaustion(live.get_DirectionOneStartPoint(&start)));
  } else {
    KX_TRY(KxOnlyExhaustion(live.get_DirectionTwoEntity(&entity)));
    KX_TRY(KxOnlyExhaustion(live.get_DirectionTwoSpacingType(&type)));
    KX_TRY(KxOnlyExhaustion(live.get_DirectionTwoStartPoint(&start)));
  }
  own.entity = entity;
  own.spacingType = type;
  own.startPoint = start;
  const RDxReal* spacing = pattern.GetState(states.spacing);
  KX_REQUIRE(spacing, E_FAIL);
  KX_TRY(factory->GetParameterExpression(*spacing, expression));
  // The spacing keeps its fraction, unlike the count: 2.5 stays 2.5.
  own.spacing.Set(expression, spacing->GetValue());
  VARIANT_BOOL midPlane = VARIANT_FALSE;
  KX_TRY(direction == kFirstDirection ? live.get_DirectionOneMidPlane(&midPlane)
                                      : live.get_DirectionTwoMidPlane(&midPlane));
  own.midPlane = midPlane;
  CComPtr<IrregularDistributionSet> source;
  KX_TRY(direction == kFirstDirection ? live.get_DirectionOneIrregularDistributionSet(&source)
                                      : live.get_DirectionTwoIrregularDistributionSet(&source));
  // Taken by reference, so that GetOrCreate fills this definition's own member. ReadForCreation
  // later finds the set there.
  KxChild<CKxTransientIrregularDistributionSet>& sets =
      direction == kFirstDirection ? directionOne_ : directionTwo_;
  const CComPtr<CKxTransientIrregularDistributionSet> set =
      sets.GetOrCreate(*this, KxIrregularDistributionPlace{this, direction, true});
  KX_REQUIRE(set, E_OUTOFMEMORY);
  return set->CopyFrom(*source);
}

// The steps run from what every pattern has to what depends on its directions. Because Copy
// tolerates most failures, the order decides how much a partial copy holds: the base values and
// the defaults are in place before either direction is read.
HRESULT CKxTransientRectangularPatternFeatureDefinition::CopyFrom(
    CKxRectangularPatternFeatureDefinition& live) {
  KX_TRY(CopyBaseValues<RectangularPatternFeatureDefinition>(live, *this));
  KX_TRY(live.get_DirectionOneDefault(&one_.natural));
  // A pattern along one direction has no default for the second, and keeps that one's own.
  RDxPattern* read = live.GetDistributionPattern();
  // The result may be null and is tested twice, here for the second default and again before the
  // directions are read.
  const auto* pattern = KxMetaCast<RDxRectangularPattern>(read);
  if (pattern && pattern->HasDirectionTwo())
    KX_TRY(live.get_DirectionTwoDefault(&two_.natural));
  KX_TRY(live.get_OrientationMethod(&orientation_));
  KX_REQUIRE(pattern && Factory(), E_FAIL);
  // The first direction is skipped when it has no entity and keeps its initial values. The second
  // is judged by the pattern's flag instead, so its count and spacing are copied even if its
  // entity is gone.
  if (KxHasRectangularDirection(*pattern, kFirstDirection))
    KX_TRY(CopyDirection(live, *pattern, kFirstDirection));
  if (!pattern->HasDirectionTwo())
    return S_OK;
  return CopyDirection(live, *pattern, kSecondDirection);
}

// Gathers everything a new pattern needs into creation. The interface pointers for features and
// solids are held by creation itself, so it has to live for as long as its record is used. An
// error part way leaves the record half filled, and callers must not create from it.
HRESULT CKxTransientRectangularPatternFeatureDefinition::ReadForCreation(
    KxRectangularCreation& creation) {
  KxRectangularPatternRecord& record = creation.record;
  CComPtr<ObjectCollection>& features = creation.features;
  KX_TRY(get_PatternedFeatures(&features));
  PatternCreationMethodEnum method = kIdenticalPatternCreation;
  KX_TRY(get_CreationMethod(&method));
  FeatureOperationEnum operation = kJoinOperation;
  KX_TRY(get_Operation(&operation));
  // Tested before any of the record is written. The base definition can hold other operations, but
  // a new pattern takes just these two, and they reduce to the single createNewSolids flag below.
  KX_REQUIRE(operation == kJoinOperation || operation == kNewBodyOperation,
             KxRefuseArgument(E_INVALIDARG, L"Operation", KxArgumentFault::kOutOfRange,
                              L"a pattern joins or makes new bodies"));
  record.inputs.features = features;
  record.inputs.creationMethod = method;
  record.inputs.createNewSolids = operation == kNewBodyOperation;
  // Direction numbers start at 1 and the record's array at 0: index 0 reads DirectionAt(1) and
  // index 1 reads DirectionAt(2). Both are written even if the second was never set, in which case
  // its entity is null.
  for (int index = 0; index < 2; ++index) {
    const KxTransientRectangularDirection& own = DirectionAt(index + 1);
    KxRectangularDirectionInputs& inputs = record.directions[index];
    inputs.entity = own.entity;
    inputs.naturalDirection = own.natural != VARIANT_FALSE;
    KX_TRY(own.count.AsVariant(inputs.count));
    KX_TRY(own.spacing.AsVariant(inputs.spacing));
    inputs.spacingType = KxRectangularSpacingOf(own.spacingType);
    inputs.midPlane = own.midPlane != VARIANT_FALSE;
    inputs.startPoint = own.startPoint;
    // A pattern has one orientation, so both directions get the same value.
    inputs.orientation = orientation_;
  }
  KX_TRY(get_ParticipatingSolids(&creation.solids));
  record.inputs.solids = creation.solids;
  VARIANT_BOOL bounded = VARIANT_FALSE;
  KX_TRY(get_HasBoundary(&bounded));
  // Dereferencing the child depends on get_HasBoundary having run just before, as that call makes
  // the setting. An unbounded pattern leaves the record's boundary untouched.
  if (bounded)
    KX_TRY(KxReadBoundaryInputs(*boundary_.Get(), creation.boundary, record.boundary));
  // Get doesn't make a set, unlike GetOrCreate. A direction whose irregular distribution was
  // neither asked for nor copied has none, and its part of the record stays as it was.
  if (CKxTransientIrregularDistributionSet* set = directionOne_.Get())
    KX_TRY(set->ReadInputs(record.directions[0].irregular));
  if (CKxTransientIrregularDistributionSet* set = directionTwo_.Get())
    KX_TRY(set->ReadInputs(record.directions[1].irregular));
  return S_OK;
}
