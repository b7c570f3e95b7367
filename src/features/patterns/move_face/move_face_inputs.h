#pragma once

#include <string_view>

#include "objpaths/pathed_object.h"
#include "platform/com.h"

// The inputs of a face move, from what a client passes to the pathed object that the host takes.
// Each holds its own reference to the object while it looks at it.

// A work axis, a straight edge or a flat face. E_FAIL for anything else; E_INVALIDARG for an edge
// that is not straight or a face that is not flat, or for an object that has no way back to the
// model, refusing `argument` as of the wrong kind (empty: the one that the member is about); the
// HRESULT of a failing question about the edge's or face's geometry.
HRESULT KxResolveMoveDirectionInput(IUnknown* object, std::wstring_view argument,
                                    FBxPathedObject& pathed);

// A work plane or a flat face, with the same answers.
HRESULT KxResolveMovePlaneInput(IUnknown* object, std::wstring_view argument,
                                FBxPathedObject& pathed);

// A work point or a vertex. E_FAIL for anything else; the HRESULT of its pathed object. A refusal
// names `argument`, or, left empty, the argument that the member is about.
HRESULT KxResolveMoveFaceInput(IUnknown* object, FBxPathedObject& pathed,
                               std::wstring_view argument = {});
