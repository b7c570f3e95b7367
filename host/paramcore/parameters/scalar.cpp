/*
 * Gives a scalar its name, role and place in the design unit, and takes them away when it is
 * deleted. Publish registers the name through Rename, then sets the role and appends the scalar to
 * parameters_; OnDeleting undoes both entries. The whole document shares names_ and parameters_,
 * so a name must be free before it is taken.
 */
#include "paramcore/parameters/scalar.h"

#include <algorithm>

#include "apikit/early_return.h"
#include "idl/parameters/object_types.h"
#include "paramcore/fragment.h"
#include "paramcore/parameters/attributes.h"
#include "paramcore/parameters/design_unit.h"
#include "paramcore/parameters/equation.h"
#include "paramcore/parameters/param_util.h"
#include "paramcore/parameters/simple_values.h"

using enum RDxParameterRole;

RSE_DEFINE_OBJECT(RDxScalar);
RSE_DEFINE_OBJECT(RDxBool);
RSE_DEFINE_OBJECT(RDxInt);
RSE_DEFINE_OBJECT(RDxSimpleString);

LONG RDxScalar::GetTypeCode() const {
  switch (*role_) {
    case kModel:
      return kModelParameterObject;
    case kReference:
    case kDerived:
      return kReferenceParameterObject;
    case kUser:
      return kUserParameterObject;
    case kTable:
      return kTableParameterObject;
    case kFinish:
      return kFinishParameterObject;
    case kInternal:
      break;
  }
  return kGenericTypeCode;
}

void RDxScalar::SetRole(RDxParameterRole role) {
  role_.Set(role);
  // The flag follows the role, so roles should be changed through here and not by writing role_
  // alone.
  SetFlag(kDrivenFlag, role == kReference || role == kDerived);
}

HRESULT RDxScalar::Publish(RDxParameterRole role, const std::wstring& name) {
  RDxDesignUnit& unit = RDxDesignUnit::Ensure(*GetFragment());
  KX_TRY(Rename(name.empty() ? unit.IssueName() : name));
  // Must come after Rename, which sets the mark whatever the name's source. An issued name clears
  // it again, so only a name that the caller chose counts as renamed.
  Set(Mark::kRenamed, !name.empty());
  SetRole(role);
  unit.parameters_.Append(this);
  return S_OK;
}

HRESULT RDxScalar::Rename(const std::wstring& name) {
  // The scalar's own present name counts as taken, so renaming it to the same name is refused.
  KX_REQUIRE(RDxParamUtil::IsDimensionNameValid(*GetFragment(), name), E_INVALIDARG);
  RDxDesignUnit& unit = RDxDesignUnit::Ensure(*GetFragment());
  // An internal parameter has no entry in names_ to erase. Publish calls this before it sets the
  // role, so the test still sees the role from before.
  if (!IsInternalParameter()) {
    unit.names_.Erase(GetName());
  }
  unit.names_.Set(name, this);
  SetName(name);
  Set(Mark::kRenamed, true);
  return S_OK;
}

std::wstring RDxScalar::GetComment() const {
  const auto* comment = KxFindAttribute<RDxRealCommentAttribute>(this);
  return comment ? comment->GetString() : std::wstring();
}

void RDxScalar::SetComment(const std::wstring& comment) {
  KxEnsureAttribute<RDxRealCommentAttribute>(*this)->SetString(comment);
}

bool RDxScalar::IsTiedToModel() const {
  // One neighbor on either side that is not an equation is enough to tie it. With no neighbors at
  // all both all_of calls are true, so the answer is false.
  const auto isEquation = [](const RDxNode* node) { return KxIsA<RDxEquation>(node); };
  return !std::ranges::all_of(Dependencies(), isEquation) ||
         !std::ranges::all_of(Dependents(), isEquation);
}

// What a deleted dimension last measured stays, for the expressions that use it.
RDxLossResponse RDxScalar::OnInputDeleted(const RDxNode&) const {
  // Both conditions are needed: a reference parameter that no equation uses is deleted along with
  // its input.
  const bool isNeeded =
      *role_ == kReference && RDxFragment::GetImmediateKindOfSuccessor<RDxEquation>(*this);
  return isNeeded ? RDxLossResponse::kCarryOn : RDxLossResponse::kDeleteToo;
}

void RDxScalar::OnDeleting() {
  // Internal parameters were never entered in the design unit, so they have nothing to take out.
  if (!IsInternalParameter()) {
    RDxDesignUnit& unit = *RDxDesignUnit::Of(GetFragment());
    unit.names_.Erase(GetName());
    unit.parameters_.Remove(this);
  }
}
