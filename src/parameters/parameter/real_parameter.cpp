#include "parameters/parameter/real_parameter.h"

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "paramcore/parameters/param_util.h"
#include "paramcore/parameters/simple_values.h"
#include "parameters/children/custom_property_format.h"
#include "parameters/children/expression_list.h"
#include "parameters/children/tolerance.h"
#include "parameters/parameters.h"
#include "parameters/services.h"
#include "partmodel/derived_parameters.h"

CKxRealParameter::CKxRealParameter(CKxParameters& hub, RDxScalar& parameter)
    : KxNodeObject(hub, &parameter), kind_(KxKindOfParameter(parameter)) {}

CKxRealParameter::~CKxRealParameter() = default;

HRESULT CKxRealParameter::GetRealRef(RDxScalar*& parameter) const {
  KX_REQUIRE(!NodeRef().IsDeleted(), KxFailGone(E_UNEXPECTED));
  return GetNode(parameter);
}

HRESULT CKxRealParameter::GetRealRef(RDxReal*& number) const {
  RDxScalar* parameter = nullptr;
  KX_TRY(GetRealRef(parameter));
  number = KxMetaCast<RDxReal>(parameter);
  return S_OK;
}

HRESULT CKxRealParameter::GetEditable(RDxScalar*& parameter) const {
  KX_TRY(GetRealRef(parameter));
  return RDxDerivedUtil::IsBoundingVolumeParameter(*parameter) ? E_FAIL : S_OK;
}

HRESULT CKxRealParameter::GetEditable(RDxReal*& number) const {
  KX_TRY(GetRealRef(number));
  return number && RDxDerivedUtil::IsBoundingVolumeParameter(*number) ? E_FAIL : S_OK;
}

HRESULT CKxRealParameter::Allows(KxParameterEdit edit) const {
  // A deleted parameter says so, with the code that its kind refuses the edit with, or that of
  // its reference.
  const HRESULT allowed = kind_.Allows(edit);
  KX_REQUIRE(!NodeRef().IsDeleted(), KxFailGone(FAILED(allowed) ? allowed : E_UNEXPECTED));
  KX_TRY(allowed);
  RDxScalar* parameter = nullptr;
  KX_REQUIRE(SUCCEEDED(GetNode(parameter)) && parameter, S_OK);
  KX_REQUIRE(parameter->GetRole() != kind_.role && !parameter->IsInternalParameter(), S_OK);
  return KxKindOfParameter(*parameter).Allows(edit);
}

HRESULT CKxRealParameter::GetDocument(IDispatch** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(Factory()->DocumentSupport(), E_UNEXPECTED);
  return KxHandOut(Factory()->DocumentSupport(), result);
}

HRESULT CKxRealParameter::GetHealthStatus(HealthStatusEnum* status) const {
  return KxGetValue(NodeRef().IsDeleted() ? kDeletedHealth : kUpToDateHealth, status);
}

HRESULT CKxRealParameter::GetName(BSTR* name) const {
  KX_CLEAR_OUT(name);
  RDxScalar* parameter = nullptr;
  KX_TRY(GetRealRef(parameter));
  return CopyToBstr(parameter->GetName(), name);
}

HRESULT CKxRealParameter::Rename(BSTR name) {
  KX_TRY(Allows(KxParameterEdit::kName));
  KX_REQUIRE(name, KxRefuseArgument(E_INVALIDARG, L"Name", KxArgumentFault::kNotGiven));
  RDxScalar* parameter = nullptr;
  KX_TRY(GetRealRef(parameter));

  const std::wstring text = KxServiceText(name);
  KX_REQUIRE(text != parameter->GetName(), S_OK);
  KX_TRY(RDxParamUtil::RequireFreeName(*parameter->GetFragment(), text, L"Name"));
  KX_TRY(GetEditable(parameter));
  return KxCallParameterFactory(*Factory(), &IKxParameterFactory::RenameParameter, *parameter,
                                text);
}

HRESULT CKxRealParameter::GetComment(BSTR* comment) const {
  KX_CLEAR_OUT(comment);
  RDxScalar* parameter = nullptr;
  KX_TRY(GetRealRef(parameter));
  return CopyToBstr(parameter->GetComment(), comment);
}

HRESULT CKxRealParameter::SetComment(BSTR comment) {
  KX_TRY(Allows(KxParameterEdit::kComment));
  KX_REQUIRE(comment, KxRefuseArgument(E_INVALIDARG, L"Comment", KxArgumentFault::kNotGiven));
  RDxScalar* parameter = nullptr;
  KX_TRY(GetRealRef(parameter));
  return KxCallParameterFactory(*Factory(), &IKxParameterFactory::SetComment, *parameter,
                                KxServiceText(comment));
}

HRESULT CKxRealParameter::GetMark(Mark mark, VARIANT_BOOL* on) const {
  KX_CLEAR_OUT(on);
  RDxScalar* parameter = nullptr;
  KX_TRY(GetRealRef(parameter));
  return KxGetFlag(parameter->Has(mark), on);
}

HRESULT CKxRealParameter::SetMark(MarkSetter setter, bool on) {
  RDxScalar* parameter = nullptr;
  KX_TRY(GetRealRef(parameter));
  return KxCallParameterFactory(*Factory(), setter, *parameter, on);
}

HRESULT CKxRealParameter::SetKey(VARIANT_BOOL on) {
  KX_TRY(Allows(KxParameterEdit::kKey));
  return SetMark(&IKxParameterFactory::SetKey, on != VARIANT_FALSE);
}

HRESULT CKxRealParameter::SetExported(VARIANT_BOOL on) {
  return SetMark(&IKxParameterFactory::SetExported, on != VARIANT_FALSE);
}

HRESULT CKxRealParameter::SetModelFlag(VARIANT_BOOL on) {
  KX_TRY(Allows(KxParameterEdit::kModelFlag));
  RDxScalar* parameter = nullptr;
  KX_TRY(GetRealRef(parameter));

  const bool wanted = on != VARIANT_FALSE;
  KX_REQUIRE(wanted != parameter->Has(Mark::kModelFlag), S_OK);
  return SetMark(&IKxParameterFactory::SetModelFlag, wanted);
}

HRESULT CKxRealParameter::SetDocumentFlag(LONG flag) {
  KX_TRY(Allows(KxParameterEdit::kDocumentFlag));
  KX_REQUIRE(KxIsTruthValue(flag), KxRefuseArgument(E_INVALIDARG, L"DocumentFlag",
                                                    KxArgumentFault::kOutOfRange, L"0, 1 or -1"));
  return SetMark(&IKxParameterFactory::SetDocumentFlag, flag != 0);
}

HRESULT CKxRealParameter::DeleteParameter() {
  KX_TRY(Allows(KxParameterEdit::kDeletion));
  RDxScalar* parameter = nullptr;
  KX_TRY(GetEditable(parameter));
  KX_REQUIRE(!parameter->IsFlagOn(RDxScalar::kProtectedFlag), E_FAIL);
  // The factory refuses one that cannot be deleted, and says what uses it.
  return KxCallParameterFactory(*Factory(), &IKxParameterFactory::DeleteParameter, *parameter);
}

HRESULT CKxRealParameter::GetTolerance(Tolerance** result) {
  return KxHandOut(tolerance_.GetOrCreate(*this), result);
}

HRESULT CKxRealParameter::GetCustomPropertyFormat(CustomPropertyFormat** result) {
  KX_CLEAR_OUT(result);
  RDxReal* number = nullptr;
  KX_TRY(GetRealRef(number));
  KX_REQUIRE(number && number->IsExportedParameter(), S_OK);
  return KxHandOut(customPropertyFormat_.GetOrCreate(*this), result);
}

HRESULT CKxRealParameter::GetExpressionList(ExpressionList** result) {
  KX_CLEAR_OUT(result);
  RDxScalar* parameter = nullptr;
  KX_TRY(GetRealRef(parameter));
  KX_REQUIRE(!KxIsA<RDxBool>(parameter), S_OK);
  return KxHandOut(expressionList_.GetOrCreate(*this), result);
}
