#pragma once

// The six classes of parameters. What a kind simply refuses is in the table of kind.cpp.

#include "idl/parameters/kinds.h"
#include "parameters/parameter/parameter.h"

// A model or reference parameter: a feature or a dimension may own it, and have issued its name.
template <class Interface>
class KxOwnableParameter : public KxParameter<Interface> {
 public:
  using KxParameter<Interface>::KxParameter;

  HRESULT get_ConversionBlocked(VARIANT_BOOL* blocked) final {
    return this->GetConversionBlocked(blocked);
  }
  HRESULT get_Renamed(VARIANT_BOOL* renamed) final {
    return this->GetMark(RDxScalar::Mark::kRenamed, renamed);
  }
  HRESULT ConvertToUserParameter(UserParameter** result) final {
    return this->ConvertUnlessBlocked(RDxParameterRole::kUser, KX_IID_AND_OUT(result));
  }
};

// A parameter that drives the model.
class CKxModelParameter final : public KxOwnableParameter<ModelParameter> {
 public:
  using KxOwnableParameter::KxOwnableParameter;

  HRESULT get_CompanionObject(IUnknown** result) override;
  HRESULT ConvertToReferenceParameter(ReferenceParameter** result) override {
    return ConvertUnlessBlocked(RDxParameterRole::kReference, KX_IID_AND_OUT(result));
  }
};

// A parameter whose value clients only read.
class CKxReferenceParameter final : public KxOwnableParameter<ReferenceParameter> {
 public:
  using KxOwnableParameter::KxOwnableParameter;

  HRESULT ConvertToModelParameter(ModelParameter** result) override {
    return ConvertUnlessBlocked(RDxParameterRole::kModel, KX_IID_AND_OUT(result));
  }
};

// A named value that a client added.
class CKxUserParameter final : public KxParameter<UserParameter> {
 public:
  using KxParameter::KxParameter;

  HRESULT ConvertToModelParameter(ModelParameter** result) override {
    return Convert(RDxParameterRole::kModel, KX_IID_AND_OUT(result));
  }
  HRESULT ConvertToReferenceParameter(ReferenceParameter** result) override {
    return Convert(RDxParameterRole::kReference, KX_IID_AND_OUT(result));
  }
};

// A parameter that a row of a workbook gives.
class CKxTableParameter final : public KxParameter<TableParameter> {
 public:
  using KxParameter::KxParameter;

  HRESULT get_Parent(IDispatch** parent) override;
  HRESULT get_DrivenBy(ObjectCollection** result) override;
  HRESULT ConvertToUserParameter(UserParameter** result) override {
    return Convert(RDxParameterRole::kUser, KX_IID_AND_OUT(result));
  }
};

// A copy of a parameter of another document.
class CKxDerivedParameter final : public KxParameter<DerivedParameter> {
 public:
  using KxParameter::KxParameter;

  HRESULT get_Parent(IDispatch** parent) override;
  HRESULT put_DocumentFlag(LONG flag) override { return flag == 0 ? S_OK : E_INVALIDARG; }
  HRESULT get_SourceParameter(Parameter** result) override;
};

// A parameter of a finish feature. What it stands for there decides which edits it takes.
class CKxFinishParameter final : public KxParameter<FinishParameter> {
 public:
  using KxParameter::KxParameter;

  HRESULT put_Expression(BSTR expression) override;
  HRESULT put_NominalValue(double value) override;
  HRESULT put_Value(VARIANT value) override;
  HRESULT put_ModelValueType(ModelValueTypeEnum type) override;
  HRESULT put_Precision(LONG precision) override;
  HRESULT put_DisplayFormat(ParameterDisplayFormatEnum format) override;
  HRESULT put_ToleranceValue(BSTR text) override;

 private:
  HRESULT AllowsValueEdits() const;
  HRESULT AllowsFormatEdits() const;
};
