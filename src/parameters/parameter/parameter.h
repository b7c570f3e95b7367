#pragma once

#include "core/automation.h"
#include "parameters/parameter/real_parameter.h"
#include "parameters/services.h"

// The members that the interfaces of all six kinds begin with.
template <class Interface>
class KxParameter : public KxAutomation<CKxRealParameter, Interface> {
 public:
  using KxParameter::KxAutomation::KxAutomation;
  using Mark = RDxScalar::Mark;

  HRESULT get_Parent(IDispatch** parent) override { return this->GetDocument(parent); }
  HRESULT get_ParameterType(ParameterTypeEnum* type) final {
    return KxGetValue(this->Kind().parameterType, type);
  }
  HRESULT get_HealthStatus(HealthStatusEnum* status) final { return this->GetHealthStatus(status); }
  HRESULT get_CompanionObject(IUnknown** result) override {
    return KxGetCompanionAs(*this, this->Kind().companionType, result);
  }
  HRESULT get_Name(BSTR* name) final { return this->GetName(name); }
  HRESULT put_Name(BSTR name) final { return this->Rename(name); }
  HRESULT get_Comment(BSTR* comment) final { return this->GetComment(comment); }
  HRESULT put_Comment(BSTR comment) final { return this->SetComment(comment); }
  HRESULT Delete() final { return this->DeleteParameter(); }

  HRESULT get_Expression(BSTR* expression) final { return this->GetExpressionText(expression); }
  HRESULT put_Expression(BSTR expression) override { return this->SetExpression(expression); }
  HRESULT get_NominalValue(double* value) final { return this->GetNominalValue(value); }
  HRESULT put_NominalValue(double value) override { return this->SetNominalValue(value); }
  HRESULT get_Value(VARIANT* value) final { return this->GetValueVariant(value); }
  HRESULT put_Value(VARIANT value) override { return this->SetValueVariant(value); }
  HRESULT get_Units(BSTR* unit) final { return this->GetUnitsText(unit); }
  HRESULT put_Units(VARIANT unit) final { return this->SetUnitsVariant(unit); }

  HRESULT get_IsKey(VARIANT_BOOL* on) final { return this->GetMark(Mark::kKey, on); }
  HRESULT put_IsKey(VARIANT_BOOL on) final { return this->SetKey(on); }
  HRESULT get_Exported(VARIANT_BOOL* on) final { return this->GetMark(Mark::kExported, on); }
  HRESULT put_Exported(VARIANT_BOOL on) final { return this->SetExported(on); }
  HRESULT get_ModelFlag(VARIANT_BOOL* on) final { return this->GetMark(Mark::kModelFlag, on); }
  HRESULT put_ModelFlag(VARIANT_BOOL on) final { return this->SetModelFlag(on); }
  HRESULT get_DocumentFlag(VARIANT_BOOL* on) final {
    return this->GetMark(Mark::kDocumentFlag, on);
  }
  HRESULT put_DocumentFlag(LONG flag) override { return this->SetDocumentFlag(flag); }

  HRESULT get_ModelValue(double* value) final { return this->GetModelValue(value); }
  HRESULT get_ModelValueType(ModelValueTypeEnum* type) final {
    return this->GetModelValueType(type);
  }
  HRESULT put_ModelValueType(ModelValueTypeEnum type) override {
    return this->SetModelValueType(type);
  }
  HRESULT get_Precision(LONG* precision) final { return this->GetPrecision(precision); }
  HRESULT put_Precision(LONG precision) override { return this->SetPrecision(precision); }
  HRESULT get_DisplayFormat(ParameterDisplayFormatEnum* format) final {
    return this->GetDisplayFormat(format);
  }
  HRESULT put_DisplayFormat(ParameterDisplayFormatEnum format) override {
    return this->SetDisplayFormat(format);
  }
  HRESULT get_ToleranceValue(BSTR* text) final { return this->GetToleranceValue(text); }
  HRESULT put_ToleranceValue(BSTR text) override { return this->SetToleranceValue(text); }

  HRESULT get_Dependents(ObjectCollection** result) final {
    return this->CollectDrivenObjects(result);
  }
  HRESULT get_DrivenBy(ObjectCollection** result) override {
    return this->CollectDrivingParameters(result);
  }
  HRESULT get_DrivesConstraint(VARIANT_BOOL* drives) final {
    return this->GetDrivesConstraint(drives);
  }

  HRESULT get_Tolerance(Tolerance** result) final { return this->GetTolerance(result); }
  HRESULT get_ExpressionList(ExpressionList** result) final {
    return this->GetExpressionList(result);
  }
  HRESULT get_CustomPropertyFormat(CustomPropertyFormat** result) final {
    return this->GetCustomPropertyFormat(result);
  }
};
