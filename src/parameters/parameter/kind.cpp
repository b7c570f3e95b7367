/*
 * Holds the table that tells the six kinds of parameters apart. KxKindOfParameter picks a row by
 * the role of a scalar, and Allows then looks up an edit in the refusals of that row. The row also
 * carries the function that creates the client object, so a new kind needs a row, a class and, if
 * it refuses edits, a list.
 */
#include "parameters/parameter/kind.h"

#include <algorithm>

#include "idl/parameters/object_types.h"
#include "parameters/parameter/kinds.h"

namespace {

using Edit = KxParameterEdit;

constexpr KxParameterRefusal kUserRefusals[] = {
    {Edit::kToleranceValue, E_FAIL},
};

constexpr KxParameterRefusal kReferenceRefusals[] = {
    {Edit::kValue, E_UNEXPECTED},
    {Edit::kToleranceValue, E_FAIL},
};

constexpr KxParameterRefusal kDerivedRefusals[] = {
    {Edit::kValue, E_UNEXPECTED},
    {Edit::kUnits, E_UNEXPECTED},
    {Edit::kToleranceValue, E_FAIL},
};

// Edits refused as not implemented differ from the tolerance value, which fails with E_FAIL as it
// does for the user, reference and derived kinds.
constexpr KxParameterRefusal kTableRefusals[] = {
    {Edit::kName, E_NOTIMPL},  {Edit::kComment, E_NOTIMPL},     {Edit::kValue, E_NOTIMPL},
    {Edit::kUnits, E_NOTIMPL}, {Edit::kToleranceValue, E_FAIL},
};

constexpr KxParameterRefusal kFinishRefusals[] = {
    {Edit::kName, E_FAIL},
    {Edit::kUnits, E_FAIL},
    {Edit::kKey, E_FAIL},
    {Edit::kDeletion, E_FAIL},
    {Edit::kModelFlag, E_UNEXPECTED},
    {Edit::kDocumentFlag, E_ACCESSDENIED},
};

// Gives all the classes one function signature, so that a row can hold a plain pointer to it.
template <class Class>
CComPtr<CKxRealParameter> Create(CKxParameters& hub, RDxScalar& parameter) {
  return KxNew<Class>(hub, parameter);
}

// The model row has no refusals, so it is the one kind that takes a tolerance value. Reference,
// table, user and derived parameters share the companion type of a user parameter.
constexpr KxParameterKind kKinds[] = {
    {RDxParameterRole::kModel,
     kModelParameter,
     kModelParameterObject,
     kModelParameterObject,
     E_FAIL,
     {},
     Create<CKxModelParameter>},
    {RDxParameterRole::kReference, kReferenceParameter, kReferenceParameterObject,
     kUserParameterObject, E_INVALIDARG, kReferenceRefusals, Create<CKxReferenceParameter>},
    {RDxParameterRole::kTable, kTableParameter, kTableParameterObject, kUserParameterObject, E_FAIL,
     kTableRefusals, Create<CKxTableParameter>},
    {RDxParameterRole::kUser, kUserParameter, kUserParameterObject, kUserParameterObject,
     E_INVALIDARG, kUserRefusals, Create<CKxUserParameter>},
    {RDxParameterRole::kDerived, kDerivedParameter, kDerivedParameterObject, kUserParameterObject,
     E_FAIL, kDerivedRefusals, Create<CKxDerivedParameter>},
    {RDxParameterRole::kFinish, kFinishParameter, kFinishParameterObject, kFinishParameterObject,
     E_FAIL, kFinishRefusals, Create<CKxFinishParameter>},
};

}  // namespace

// An edit missing from the list is allowed. For a table parameter, kName gives E_NOTIMPL, while
// kKey is not listed and gives S_OK.
HRESULT KxParameterKind::Allows(KxParameterEdit edit) const {
  const auto refusal = std::ranges::find(refusals, edit, &KxParameterRefusal::edit);
  return refusal == refusals.end() ? S_OK : refusal->result;
}

// The search result is dereferenced without a test, so the role of the scalar must have a row in
// kKinds.
const KxParameterKind& KxKindOfParameter(const RDxScalar& parameter) {
  return *std::ranges::find(kKinds, parameter.GetRole(), &KxParameterKind::role);
}
