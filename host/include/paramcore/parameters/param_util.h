#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "paramcore/parameters/real.h"

// A measure as a service receives it: a number in database units, or an expression whose bare
// numbers are in the document's units.
using RDxParameterInput = std::variant<double, std::wstring>;

namespace RDxParamUtil {

// How a feature, a dimension or a constraint gets a parameter, within its own transaction:
//
//   RDxReal* offset = nullptr;
//   KX_TRY(RDxParamUtil::MakeModelParameter(fragment, text, RDxUnitKind::kLength, offset));
//   fragment.Create<RDxOffsetPlane>(base, offset);  // Holds an RDxLink<RDxReal>.
//
// The parameter has its value at once and the next free name. It is a helper, so it goes when
// nothing depends on it any more. E_INVALIDARG for an input that is no measure of that kind.
KX_HOST_API HRESULT MakeModelParameter(RDxFragment& fragment, const RDxParameterInput& input,
                                       RDxUnitKind kind, RDxReal*& parameter);
KX_HOST_API HRESULT SetParameter(RDxReal& parameter, const RDxParameterInput& input);

// The units and display settings of the fragment's document.
KX_HOST_API RDxUnitContext GetUnitContext(const RDxFragment* fragment);

// All of these look at the whole document of the fragment.
KX_HOST_API RDxScalar* FindParameter(const RDxFragment& fragment, std::wstring_view name);
KX_HOST_API RDxScalars GetNamedParameters(const RDxFragment& fragment);
KX_HOST_API RDxScalars GetParametersOfRole(const RDxFragment& fragment,
                                           std::initializer_list<RDxParameterRole> roles);
// The model and the reference parameters.
KX_HOST_API RDxScalars GetModelParameters(const RDxFragment& fragment);
KX_HOST_API RDxScalars GetUserParameters(const RDxFragment& fragment, bool withLinked);

// A letter or an underscore, then letters, digits and underscores; not a word of the language.
KX_HOST_API bool IsWellFormedName(std::wstring_view name);
// Well formed, and no parameter's name yet.
KX_HOST_API bool IsDimensionNameValid(const RDxFragment& fragment, std::wstring_view name);
// S_OK for such a name; else E_INVALIDARG, which says of `argument` whether the name is not formed
// as one or is another parameter's.
KX_HOST_API HRESULT RequireFreeName(const RDxFragment& fragment, std::wstring_view name,
                                    std::wstring_view argument);

inline bool RenamedParam(const RDxScalar& parameter) {
  return parameter.Has(RDxScalar::Mark::kRenamed);
}

}  // namespace RDxParamUtil
