/*
 * Implements the rectangular pattern's properties as templates over Base, by several routes.
 * Entity and start point getters go through the public definition object. Counts and spacings are
 * read as parameters of the internal pattern's state. Defaults, spacing types, mid-plane flags,
 * the orientation and most setters hand a lambda to ThroughDefinition, while the second
 * direction's entity is set by a direct pattern edit. Paired properties share one helper that
 * takes the direction as an argument, so a change to such a helper reaches both directions.
 */
#pragma once

// The members of the rectangular pattern over either base, for the files that instantiate it.

#include "apikit/get_value.h"
#include "core/factory/private_factory.h"
#include "featsvc/patterns/pattern_operations.h"
#include "features/patterns/base/pattern_feature_of.h"
#include "features/patterns/rectangular/rectangular_feature.h"

// Casts the internal feature to the rectangular kind on each call and caches nothing. The calls to
// inherited members are written with this-> because Base is a template parameter: without it the
// compiler would not look for them in the dependent base.
template <class Base>
HRESULT CKxRectangularPatternOf<Base>::GetRectangular(RDxRectangularPattern*& pattern) const {
  pattern = KxMetaCast<RDxRectangularPattern>(this->GetInternalFeature());
  return pattern ? S_OK : E_FAIL;
}

// Fails with E_FAIL when the second direction is asked for and the pattern has none. The pattern
// is already filled in at that point, so a caller must judge by the HRESULT and not by whether the
// pointer is null. The first direction is accepted without a further question.
template <class Base>
HRESULT CKxRectangularPatternOf<Base>::GetDirection(int direction,
                                                    RDxRectangularPattern*& pattern) const {
  KX_TRY(this->GetRectangular(pattern));
  return direction == kFirstDirection || pattern->HasDirectionTwo() ? S_OK : E_FAIL;
}

template <class Base>
HRESULT CKxRectangularPatternOf<Base>::get_Definition(
    RectangularPatternFeatureDefinition** result) {
  // The output is cleared first, so a failure leaves the client with null and not with a stale
  // pointer. The definition comes from definition_.GetOrCreate, so repeated reads go through the
  // same member instead of building a definition here.
  KX_CLEAR_OUT(result);
  return KxHandOut(definition_.GetOrCreate(*this), result);
}

template <class Base>
HRESULT CKxRectangularPatternOf<Base>::GetEntityOf(int direction, IDispatch** result) {
  KX_CLEAR_OUT(result);
  // The smart pointer releases the definition when the helper returns, on the failing path too.
  // The choice is two-way: any direction other than kFirstDirection is answered from the second
  // one.
  CComPtr<RectangularPatternFeatureDefinition> definition;
  KX_TRY(this->get_Definition(&definition));
  return direction == kFirstDirection ? definition->get_DirectionOneEntity(result)
                                      : definition->get_DirectionTwoEntity(result);
}

template <class Base>
HRESULT CKxRectangularPatternOf<Base>::GetStartPointOf(int direction, IDispatch** result) {
  // Works as GetEntityOf does: the definition does the reading, and its HRESULT is returned
  // unchanged.
  KX_CLEAR_OUT(result);
  CComPtr<RectangularPatternFeatureDefinition> definition;
  KX_TRY(this->get_Definition(&definition));
  return direction == kFirstDirection ? definition->get_DirectionOneStartPoint(result)
                                      : definition->get_DirectionTwoStartPoint(result);
}

template <class Base>
HRESULT CKxRectangularPatternOf<Base>::GetCountOf(int direction, Parameter** result) {
  KX_CLEAR_OUT(result);
  RDxRectangularPattern* pattern = nullptr;
  KX_TRY(this->GetRectangular(pattern));
  // A direction that the pattern lacks is not an error here: the client gets S_OK and null. For a
  // pattern with one direction, asking for the second count stops at this line, whereas
  // GetDirection answers E_FAIL to the same question.
  if (!KxHasRectangularDirection(*pattern, direction))
    return S_OK;
  // DirectionOf maps the direction to its state keys, and count picks the key of the number of
  // occurrences, so one body serves both directions.
  return this->GetStateParameter(RDxRectangularPattern::DirectionOf(direction).count, result);
}

template <class Base>
HRESULT CKxRectangularPatternOf<Base>::GetSpacingOf(int direction, Parameter** result) {
  KX_CLEAR_OUT(result);
  RDxRectangularPattern* pattern = nullptr;
  KX_TRY(this->GetRectangular(pattern));
  // Only the second direction is tested. A first-direction request goes straight on to the state
  // parameter, and a missing second direction gives S_OK with the null set above.
  if (direction == kSecondDirection && !pattern->HasDirectionTwo())
    return S_OK;
  return this->GetStateParameter(RDxRectangularPattern::DirectionOf(direction).spacing, result);
}

template <class Base>
HRESULT CKxRectangularPatternOf<Base>::get_DirectionOneEntity(IDispatch** result) {
  // The helper clears the output, so this getter needs no step of its own; the other getters that
  // pass a direction constant rely on the same thing.
  return this->GetEntityOf(kFirstDirection, result);
}

template <class Base>
HRESULT CKxRectangularPatternOf<Base>::put_DirectionOneEntity(IDispatch* entity) {
  // The lambda captures by reference, here the entity parameter, so it may be run only while this
  // call is on the stack. The same holds for the other lambdas in these members; storing one for
  // later would leave it with dangling references.
  return this->ThroughDefinition([&](CKxRectangularPatternFeatureDefinition& definition) {
    return definition.put_DirectionOneEntity(entity);
  });
}

template <class Base>
HRESULT CKxRectangularPatternOf<Base>::get_DirectionOneDefault(VARIANT_BOOL* natural) {
  return this->ThroughDefinition([&](CKxRectangularPatternFeatureDefinition& definition) {
    return definition.get_DirectionOneDefault(natural);
  });
}

template <class Base>
HRESULT CKxRectangularPatternOf<Base>::put_DirectionOneDefault(VARIANT_BOOL natural) {
  // The flag travels on as it came. In COM, VARIANT_TRUE is -1 and VARIANT_FALSE is 0, so code
  // that compares it should use those constants and not 1.
  return this->ThroughDefinition([&](CKxRectangularPatternFeatureDefinition& definition) {
    return definition.put_DirectionOneDefault(natural);
  });
}

template <class Base>
HRESULT CKxRectangularPatternOf<Base>::get_DirectionOneCount(Parameter** result) {
  // Hands out a Parameter object and not a number, and there is no setter beside it: a client
  // changes the count through the parameter.
  return this->GetCountOf(kFirstDirection, result);
}

template <class Base>
HRESULT CKxRectangularPatternOf<Base>::get_DirectionOneSpacing(Parameter** result) {
  return this->GetSpacingOf(kFirstDirection, result);
}

template <class Base>
HRESULT CKxRectangularPatternOf<Base>::get_DirectionOneSpacingType(
    RectangularPatternSpacingTypeEnum* type) {
  // The client's pointer is passed on untested, so what happens to a null one is decided by the
  // definition's getter.
  return this->ThroughDefinition([&](CKxRectangularPatternFeatureDefinition& definition) {
    return definition.get_DirectionOneSpacingType(type);
  });
}

template <class Base>
HRESULT CKxRectangularPatternOf<Base>::put_DirectionOneSpacingType(
    RectangularPatternSpacingTypeEnum type) {
  return this->ThroughDefinition([&](CKxRectangularPatternFeatureDefinition& definition) {
    return definition.put_DirectionOneSpacingType(type);
  });
}

template <class Base>
HRESULT CKxRectangularPatternOf<Base>::get_DirectionOneStartPoint(IDispatch** result) {
  // The getter goes through GetStartPointOf and the setter below through ThroughDefinition, yet
  // both end at the start point member of the definition.
  return this->GetStartPointOf(kFirstDirection, result);
}

template <class Base>
HRESULT CKxRectangularPatternOf<Base>::put_DirectionOneStartPoint(IDispatch* point) {
  return this->ThroughDefinition([&](CKxRectangularPatternFeatureDefinition& definition) {
    return definition.put_DirectionOneStartPoint(point);
  });
}

template <class Base>
HRESULT CKxRectangularPatternOf<Base>::get_DirectionTwoEntity(IDispatch** result) {
  return this->GetEntityOf(kSecondDirection, result);
}

// A null entity takes the second direction away.
template <class Base>
HRESULT CKxRectangularPatternOf<Base>::put_DirectionTwoEntity(IDispatch* entity) {
  // Unlike put_DirectionOneEntity, this skips the definition and edits the pattern itself. The
  // entity is passed on even when null, because null is a meaningful value here; a null check in
  // front would make it impossible to remove the direction.
  return this->EditPattern([&](IKxPatternEdits& edits, RDxPattern& pattern) {
    return edits.SetPatternDirectionEntity(pattern, kSecondDirection, entity);
  });
}

template <class Base>
HRESULT CKxRectangularPatternOf<Base>::get_DirectionTwoDefault(VARIANT_BOOL* natural) {
  return this->ThroughDefinition([&](CKxRectangularPatternFeatureDefinition& definition) {
    return definition.get_DirectionTwoDefault(natural);
  });
}

template <class Base>
HRESULT CKxRectangularPatternOf<Base>::put_DirectionTwoDefault(VARIANT_BOOL natural) {
  return this->ThroughDefinition([&](CKxRectangularPatternFeatureDefinition& definition) {
    return definition.put_DirectionTwoDefault(natural);
  });
}

template <class Base>
HRESULT CKxRectangularPatternOf<Base>::get_DirectionTwoCount(Parameter** result) {
  // S_OK alone does not prove that a count exists: for a pattern with one direction the result is
  // null, so a caller must test the pointer before using it.
  return this->GetCountOf(kSecondDirection, result);
}

template <class Base>
HRESULT CKxRectangularPatternOf<Base>::get_DirectionTwoSpacing(Parameter** result) {
  return this->GetSpacingOf(kSecondDirection, result);
}

template <class Base>
HRESULT CKxRectangularPatternOf<Base>::get_DirectionTwoSpacingType(
    RectangularPatternSpacingTypeEnum* type) {
  return this->ThroughDefinition([&](CKxRectangularPatternFeatureDefinition& definition) {
    return definition.get_DirectionTwoSpacingType(type);
  });
}

template <class Base>
HRESULT CKxRectangularPatternOf<Base>::put_DirectionTwoSpacingType(
    RectangularPatternSpacingTypeEnum type) {
  // The HRESULT of the definition's setter is the lambda's result, which is how a refused value
  // can find its way back to the client.
  return this->ThroughDefinition([&](CKxRectangularPatternFeatureDefinition& definition) {
    return definition.put_DirectionTwoSpacingType(type);
  });
}

template <class Base>
HRESULT CKxRectangularPatternOf<Base>::get_DirectionTwoStartPoint(IDispatch** result) {
  return this->GetStartPointOf(kSecondDirection, result);
}

template <class Base>
HRESULT CKxRectangularPatternOf<Base>::put_DirectionTwoStartPoint(IDispatch* point) {
  return this->ThroughDefinition([&](CKxRectangularPatternFeatureDefinition& definition) {
    return definition.put_DirectionTwoStartPoint(point);
  });
}

template <class Base>
HRESULT CKxRectangularPatternOf<Base>::get_OrientationMethod(PatternOrientationEnum* method) {
  // The orientation belongs to the pattern as a whole, so no direction is involved in reading or
  // setting it.
  return this->ThroughDefinition([&](CKxRectangularPatternFeatureDefinition& definition) {
    return definition.get_OrientationMethod(method);
  });
}

template <class Base>
HRESULT CKxRectangularPatternOf<Base>::put_OrientationMethod(PatternOrientationEnum method) {
  return this->ThroughDefinition([&](CKxRectangularPatternFeatureDefinition& definition) {
    return definition.put_OrientationMethod(method);
  });
}

template <class Base>
HRESULT CKxRectangularPatternOf<Base>::get_DirectionOneMidPlane(VARIANT_BOOL* value) {
  // Each direction has its own mid-plane flag, and the four members from here on keep them apart:
  // a write to one direction does not name the other.
  return this->ThroughDefinition([&](CKxRectangularPatternFeatureDefinition& definition) {
    return definition.get_DirectionOneMidPlane(value);
  });
}

template <class Base>
HRESULT CKxRectangularPatternOf<Base>::put_DirectionOneMidPlane(VARIANT_BOOL value) {
  return this->ThroughDefinition([&](CKxRectangularPatternFeatureDefinition& definition) {
    return definition.put_DirectionOneMidPlane(value);
  });
}

template <class Base>
HRESULT CKxRectangularPatternOf<Base>::get_DirectionTwoMidPlane(VARIANT_BOOL* value) {
  return this->ThroughDefinition([&](CKxRectangularPatternFeatureDefinition& definition) {
    return definition.get_DirectionTwoMidPlane(value);
  });
}

template <class Base>
HRESULT CKxRectangularPatternOf<Base>::put_DirectionTwoMidPlane(VARIANT_BOOL value) {
  return this->ThroughDefinition([&](CKxRectangularPatternFeatureDefinition& definition) {
    return definition.put_DirectionTwoMidPlane(value);
  });
}
