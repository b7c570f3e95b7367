#pragma once

// Which objects may serve a joint as its origins, alignments and references.

#include <string>
#include <string_view>

#include "platform/atl/com_ptr.h"
#include "platform/com.h"

class CCalvoraPvtFactory;

struct FaceCollection;

// The names of the properties of a joint's first or second origin and alignment.
std::wstring_view KxOriginName(int index);
std::wstring_view KxAlignmentName(int index);

// A face or an edge with an intent, on another occurrence than `other` when that is given.
bool KxIsValidJointOrigin(IDispatch* candidate, IDispatch* other);
bool KxIsValidJointAlignment(IDispatch* alignment, IDispatch* origin);
bool KxIsValidOffsetReference(IDispatch* reference, IDispatch* origin);
// E_FAIL, saying that `argument` is no such origin or alignment.
HRESULT KxRefuseJointOrigin(std::wstring_view argument);
HRESULT KxRefuseJointAlignment(std::wstring_view argument);

// 2 for none, 1 for a geometry intent with an intent, 0 for anything else.
int KxGetJointAlignmentKind(IDispatch* alignment);
bool KxAreJointAlignmentsCompatible(IDispatch* a, IDispatch* b);

// Whether both lie in the same occurrence of the assembly; a geometry intent by its geometry.
bool KxIsInSameOccurrence(IDispatch* a, IDispatch* b);
bool KxArePlanarFacesCoplanar(IDispatch* a, IDispatch* b);
// A planar face in the same occurrence as `origin`.
bool KxIsPlanarFaceBeside(IDispatch* face, IDispatch* origin);

// The first two items of a collection of faces, to place an origin between: E_INVALIDARG unless
// both are planar faces beside the origin that are not coplanar.
HRESULT KxReadOriginFaces(FaceCollection* faces, IDispatch* origin, CComPtr<IDispatch>& first,
                          CComPtr<IDispatch>& second);

// The offset of one side of an offset origin: a reference (and the text of none), or a value.
HRESULT KxVariantToReferenceOrOffset(const VARIANT& value, CCalvoraPvtFactory* factory,
                                     CComPtr<IDispatch>& reference, std::wstring& text);

// Whether the VARIANT holds nothing that a client gave.
bool KxIsNotGiven(const VARIANT& value);

// One side of an offset origin as its client gives it, as `argument` (xOffset or yOffset): a
// reference or a value, refused with E_INVALIDARG that says why.
HRESULT KxReadOriginOffset(const VARIANT& value, std::wstring_view argument,
                           CCalvoraPvtFactory* factory, CComPtr<IDispatch>& reference,
                           std::wstring& text);
// S_OK for no reference, or one that serves an offset from `origin`; else E_INVALIDARG.
HRESULT KxRequireOffsetReference(IDispatch* reference, IDispatch* origin,
                                 std::wstring_view argument);
