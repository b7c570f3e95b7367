/*
 * Reads and edits a circular pattern in the same way for both bases. Most getters fetch the polar
 * pattern afresh with GetPattern and read it or its parameters, while the axis comes by way of the
 * definition. Each setter first calls BeginPatternEdit, which yields the pattern and the edit
 * interface, and then makes its change with one call on that interface. No value is cached here;
 * the definition object is the only thing kept.
 */
#pragma once

// The members of the circular pattern over either base, for the files that instantiate it.

#include "apikit/argument_refusal.h"
#include "apikit/get_value.h"
#include "featsvc/patterns/pattern_operations.h"
#include "features/patterns/base/pattern_feature_of.h"
#include "features/patterns/circular/circular_feature.h"

template <class Base>
HRESULT CKxCircularPatternOf<Base>::get_RotationAxis(IDispatch** axis) {
  KX_CLEAR_OUT(axis);
  // The axis is read through the definition, so the feature and its definition give the same
  // answer.
  CComPtr<CircularPatternFeatureDefinition> definition;
  KX_TRY(this->get_Definition(&definition));
  return definition->get_RotationAxis(axis);
}

template <class Base>
HRESULT CKxCircularPatternOf<Base>::put_RotationAxis(IDispatch* axis) {
  KX_REQUIRE(axis, KxRefuseArgument(E_INVALIDARG, L"RotationAxis", KxArgumentFault::kNotGiven));
  RDxPattern* pattern = nullptr;
  IKxPatternEdits* edits = nullptr;
  KX_TRY(this->BeginPatternEdit(pattern, edits));
  return edits->SetPatternAxis(*pattern, axis);
}

template <class Base>
HRESULT CKxCircularPatternOf<Base>::get_DefaultAxisDirection(VARIANT_BOOL* natural) {
  KX_REQUIRE(natural, E_INVALIDARG);
  RDxPolarPattern* pattern = nullptr;
  KX_TRY(this->GetPattern(pattern));
  const std::optional<bool> flip = pattern->GetFlip();
  // The pattern stores the opposite sense: flip false is answered as the natural direction, true.
  // A pattern that has no flip value to tell gives E_FAIL, not a default.
  KX_REQUIRE(flip, E_FAIL);
  return KxGetFlag(!*flip, natural);
}

template <class Base>
HRESULT CKxCircularPatternOf<Base>::put_DefaultAxisDirection(VARIANT_BOOL natural) {
  RDxPattern* pattern = nullptr;
  IKxPatternEdits* edits = nullptr;
  KX_TRY(this->BeginPatternEdit(pattern, edits));
  return edits->SetPatternAxisDirection(*pattern, natural != VARIANT_FALSE);
}

template <class Base>
HRESULT CKxCircularPatternOf<Base>::get_OccurrenceCount(Parameter** count) {
  // The pattern itself is not read here. Fetching it makes the call fail early when the feature
  // has no polar pattern, before the parameter is looked up by its slot. The angle's getter does
  // the same.
  RDxPolarPattern* pattern = nullptr;
  KX_TRY(this->GetPattern(pattern));
  return this->GetStateParameter(RDxPolarPattern::kCount, count);
}

template <class Base>
HRESULT CKxCircularPatternOf<Base>::get_Angle(Parameter** angle) {
  RDxPolarPattern* pattern = nullptr;
  KX_TRY(this->GetPattern(pattern));
  return this->GetStateParameter(RDxPolarPattern::kAngle, angle);
}

template <class Base>
HRESULT CKxCircularPatternOf<Base>::get_SpreadWithinAngle(VARIANT_BOOL* spread) {
  KX_REQUIRE(spread, E_INVALIDARG);
  RDxPolarPattern* pattern = nullptr;
  KX_TRY(this->GetPattern(pattern));
  // Spread is the opposite of incremental positioning: a pattern that is not incremental answers
  // true.
  return KxGetFlag(!pattern->IncrementalPositioning(), spread);
}

template <class Base>
HRESULT CKxCircularPatternOf<Base>::put_SpreadWithinAngle(VARIANT_BOOL spread) {
  RDxPattern* pattern = nullptr;
  IKxPatternEdits* edits = nullptr;
  KX_TRY(this->BeginPatternEdit(pattern, edits));
  return edits->SetPatternSpread(*pattern, spread != VARIANT_FALSE);
}

template <class Base>
HRESULT CKxCircularPatternOf<Base>::get_MidPlane(VARIANT_BOOL* midPlane) {
  KX_REQUIRE(midPlane, E_INVALIDARG);
  RDxPolarPattern* pattern = nullptr;
  KX_TRY(this->GetPattern(pattern));
  return KxGetFlag(pattern->IsMidPlane(), midPlane);
}

template <class Base>
HRESULT CKxCircularPatternOf<Base>::put_MidPlane(VARIANT_BOOL midPlane) {
  RDxPattern* pattern = nullptr;
  IKxPatternEdits* edits = nullptr;
  KX_TRY(this->BeginPatternEdit(pattern, edits));
  return edits->SetPatternMidPlane(*pattern, 1, midPlane != VARIANT_FALSE);
}

template <class Base>
HRESULT CKxCircularPatternOf<Base>::get_Definition(CircularPatternFeatureDefinition** definition) {
  // The definition is made on first request. Since a live definition reads its pattern on every
  // call, one handed out earlier still shows later edits.
  return KxHandOut(definition_.GetOrCreate(KxFeatureOwner(*this)), definition);
}
