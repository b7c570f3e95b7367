#pragma once

#include <optional>
#include <string_view>

#include "platform/com.h"

class DUx3DAnnotation;

// How the clients' values of the annotations map to the host's codes, and back.
namespace Kx3daUtil {

// The client's arrowhead of the annotation's first or second arrowhead.
HRESULT GetApiArrowheadType(const DUx3DAnnotation* annotation, int number, LONG* type);
// The host's arrow type of a client's arrowhead; E_INVALIDARG for one that is not, which says that
// `argument` is an unknown code.
HRESULT ToInternalArrowheadType(LONG type, LONG* internal,
                                std::wstring_view argument = L"ArrowheadType");
// The client's arrowhead of a host's arrow type; E_FAIL for one that clients have no name for.
HRESULT ToApiArrowheadType(LONG internal, LONG* type);
// The side of a dimension's text; E_INVALIDARG for a value that is not one.
HRESULT ToInternalSideSelector(LONG side, LONG* internal);
// The host's type of a linear dimension; none for a value that is not one.
std::optional<LONG> ToInternalLinearDimensionType(LONG type);

// Values that clients may leave unmapped fall to the host's or their own first value.
LONG ToApiGdtSymbol(LONG internal);
LONG ToInternalGdtSymbol(LONG symbol);
LONG ToInternalGeomCharacteristic(LONG flag);
LONG ToApiGeomCharacteristic(LONG internal);
LONG ToInternalDatumModifier(LONG modifier);
LONG ToApiDatumModifier(LONG internal);

// The kind code by which the builders tell annotations apart; E_FAIL for a kind that has none.
HRESULT GetAnnotationKind(const DUx3DAnnotation* annotation, LONG* kind);

}  // namespace Kx3daUtil
