#pragma once

#include <string_view>

#include "features/sketched/extrude/extrude_definition.h"

class CKxPartFeatureBase;

// What a client names as the start or the end of an extent: a face or a work plane; nothing for
// null. E_INVALIDARG for anything else, naming the argument.
HRESULT KxReadExtentEntity(IDispatch* entity, KxExtentEntity& result, std::wstring_view argument);
// What a client names as the far end of a To extent: also an edge or a vertex of a body, a work
// point or a point of a 2D sketch.
HRESULT KxReadToEntity(IDispatch* entity, KxExtentEntity& result, std::wstring_view argument);
// The same for an edit of a feature that is there: E_FAIL for an object without a way back to the
// model, and for an entity of a body while the feature stands above the end of the features.
HRESULT KxReadLiveEntity(const RDxFeature& feature, IDispatch* entity, std::wstring_view argument,
                         KxExtentEntity& result, bool farEnd = false);
// E_INVALIDARG, naming the direction, for a code that an extrusion does not take: the symmetric
// one only where `bothAllowed`.
HRESULT KxRequireExtrusionDirection(LONG direction, bool bothAllowed);

// Null for null; E_INVALIDARG, naming the terminator, for what is no body.
HRESULT KxReadTerminatingBody(IDispatch* body, RDxBody*& result);

// The lenient reading of the one-call adds: an omitted value is zero, a text keeps the number.
HRESULT KxReadLenientMeasure(const VARIANT& value, KxMeasure& measure, std::wstring_view argument);

// The feature's parameter at the slot, as a VARIANT that holds a `Parameter`.
HRESULT KxGetParameterVariant(CKxPartFeatureBase& feature, RDxStateSlot<RDxReal> slot,
                              VARIANT* result);

// Gives a new transient definition the values of an extrusion, its entities as client objects.
HRESULT KxFillTransient(CKxPartFeatureBase& owner, const RDxFeature& feature,
                        const KxExtrusionValues& values, CKxTransientExtrudeDefinition& transient);
