#pragma once

#include <string_view>

#include "idl/features/swept/loft.h"
#include "platform/atl/com_variant.h"
#include "platform/com.h"

class CCalvoraPvtFactory;
class KxObject;
struct KxLoftInputs;
struct ObjectCollection;

// What lofts ask of their inputs: the kinds of sections, which conditions each takes, the order
// that a list of sections must keep, and when two inputs are the same.

// What a section, or any other input of a loft, is; the first that it answers decides.
enum class KxLoftInputKind : LONG {
  kVertex = 0x4002D30,
  kWorkPoint = 0x5001D00,
  kSketchPoint3D = 0x500CA00,
  kSketchPoint = 0x5002900,
  kEdgeCollection = 0x7100,
  kEdgeLoop = 0x4002A30,
  kProfile3D = 0x500FA00,
  kProfile = 0x5003100,
  kUnrecognised = 0x7F00000D,
};

KxLoftInputKind KxGetLoftInputKind(IUnknown* input);
bool KxIsPointKind(KxLoftInputKind kind);
bool KxIsEdgesKind(KxLoftInputKind kind);

// Whether a first or last section of the kind takes the condition. An unrecognised kind takes any.
bool KxAcceptsLoftCondition(KxLoftInputKind kind, LONG condition);
// E_FAIL for a value of an end whose condition takes no such value (a weight, an angle, a flip or
// a tangent plane), which says so; or, while the document of `definition` is closed, that.
HRESULT KxRefuseForLoftCondition(const KxObject& definition, bool start, std::wstring_view value);
// `failure` for a tangent plane of an end whose section is no point, which alone takes one, or for
// one that is no work plane or planar face; each says so, or that the document of `definition` is
// closed while it is.
HRESULT KxRefuseTangentPlaneSection(const KxObject& definition, bool start, HRESULT failure);
HRESULT KxRefuseTangentPlaneKind(const KxObject& definition, bool start, HRESULT failure);
// S_OK for a condition that the section takes; else `failure`, which says why of the argument.
HRESULT KxRequireLoftCondition(KxLoftInputKind kind, LONG condition, HRESULT failure,
                               std::wstring_view argument);
// The weight that setting the condition stores.
double KxLoftConditionWeight(LONG condition);

inline constexpr double kLoftRightAngle = 1.5707963267948966;

// Sections that make a loft: points only at the ends, never exactly two of them, and the others all
// closed or all open. E_INVALIDARG for any others, which says what is wrong with the argument, or
// that the document of `owner`, which takes them, is closed while it is.
HRESULT KxRequireLoftSections(const KxObject& owner, ObjectCollection* sections,
                              std::wstring_view argument);

// A loft of a document is made of what that document holds: E_INVALIDARG for a section, rail,
// centre line or tangent plane of another document than the factory's, told by what it stands for,
// by the body of the vertex, loop, face or edges that it names, or for a rail by its entity. Null
// stands for nothing; a missing factory is E_FAIL.
HRESULT KxRequireOwnLoftInput(const CCalvoraPvtFactory* factory, IUnknown* input,
                              std::wstring_view argument);
// The same for every item of a collection of sections or rails; null holds none.
HRESULT KxRequireOwnLoftInputs(const CCalvoraPvtFactory* factory, ObjectCollection* inputs,
                               std::wstring_view argument);
// The same for all that a loft is to be made or remade of.
HRESULT KxRequireOwnLoft(const CCalvoraPvtFactory* factory, const KxLoftInputs& inputs);

HRESULT KxIsSameLoftSection(IUnknown* first, IUnknown* second, bool& same);
HRESULT KxIsSameLoftSectionList(ObjectCollection* first, ObjectCollection* second, bool& same);

// A Parameter becomes its expression in `result`; any other value leaves `result` as it was.
HRESULT KxParameterVariantToText(const VARIANT& value, CComVariant& result);

// A weight or an angle of an end, for the host: a text, which may not be empty, or else a number.
// `name` is the argument's.
HRESULT KxReadLoftEndValue(const VARIANT& value, KxFeatureValue& read, std::wstring_view name);

// VT_EMPTY, VT_NULL, or an argument left out.
bool KxIsOmittedValue(const VARIANT& value);
// That, or no object: a loft's end that has no such value.
bool KxIsMissingValue(const VARIANT& value);
