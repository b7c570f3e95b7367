#pragma once

#include <string>

#include "apikit/parameter_factory.h"
#include "core/child.h"
#include "core/node_object.h"
#include "parameters/parameter/kind.h"

class CKxCustomPropertyFormat;
class CKxExpressionList;
class CKxTolerance;

// A parameter of any kind: the one body of the members of Parameter. KxParameter gives it the
// interface of its kind.
class CKxRealParameter : public KxNodeObject {
 public:
  using Mark = RDxScalar::Mark;
  using MarkSetter = HRESULT (IKxParameterFactory::*)(RDxScalar&, bool);

  CKxRealParameter(CKxParameters& hub, RDxScalar& parameter);

  const KxParameterKind& Kind() const { return kind_; }
  LONG TypeCode() const final { return kind_.objectType; }

  // E_UNEXPECTED while the parameter is deleted; E_FAIL once this object has been converted.
  HRESULT GetRealRef(RDxScalar*& parameter) const;
  // The same, with null for a text or a truth value.
  HRESULT GetRealRef(RDxReal*& number) const;

  // A number in database units as an expression in the parameter's unit.
  HRESULT FormatValue(double value, std::wstring& text);

 protected:
  ~CKxRealParameter() override;

  // real_parameter.cpp
  HRESULT GetDocument(IDispatch** result);
  HRESULT GetHealthStatus(HealthStatusEnum* status) const;
  HRESULT GetName(BSTR* name) const;
  HRESULT Rename(BSTR name);
  HRESULT GetComment(BSTR* comment) const;
  HRESULT SetComment(BSTR comment);
  HRESULT GetMark(Mark mark, VARIANT_BOOL* on) const;
  HRESULT SetKey(VARIANT_BOOL on);
  HRESULT SetExported(VARIANT_BOOL on);
  HRESULT SetModelFlag(VARIANT_BOOL on);
  HRESULT SetDocumentFlag(LONG flag);
  HRESULT DeleteParameter();
  HRESULT GetTolerance(Tolerance** result);
  HRESULT GetCustomPropertyFormat(CustomPropertyFormat** result);
  HRESULT GetExpressionList(ExpressionList** result);

  // conversion.cpp. Afterwards this object stands for nothing.
  HRESULT Convert(RDxParameterRole role, REFIID iid, void** result);
  HRESULT ConvertUnlessBlocked(RDxParameterRole role, REFIID iid, void** result);
  HRESULT GetConversionBlocked(VARIANT_BOOL* blocked);

  // values.cpp
  HRESULT GetExpressionText(BSTR* expression);
  HRESULT SetExpression(BSTR expression);
  HRESULT GetNominalValue(double* value) const;
  HRESULT SetNominalValue(double value);
  HRESULT GetValueVariant(VARIANT* value) const;
  HRESULT SetValueVariant(const VARIANT& value);
  HRESULT GetUnitsText(BSTR* unit) const;
  HRESULT SetUnitsVariant(const VARIANT& unit);

  // formats.cpp
  HRESULT GetModelValue(double* value) const;
  HRESULT GetModelValueType(ModelValueTypeEnum* type) const;
  HRESULT SetModelValueType(ModelValueTypeEnum type);
  HRESULT GetPrecision(LONG* precision) const;
  HRESULT SetPrecision(LONG precision);
  HRESULT GetToleranceValue(BSTR* text) const;
  HRESULT SetToleranceValue(BSTR text);
  HRESULT GetDisplayFormat(ParameterDisplayFormatEnum* format);
  HRESULT SetDisplayFormat(ParameterDisplayFormatEnum format);

  // dependencies.cpp
  HRESULT CollectDrivenObjects(ObjectCollection** result);
  HRESULT CollectDrivingParameters(ObjectCollection** result);
  HRESULT GetDrivesConstraint(VARIANT_BOOL* drives) const;

 private:
  // GetRealRef, with E_FAIL for a measure of the bounding volume, which no client edits.
  HRESULT GetEditable(RDxScalar*& parameter) const;
  HRESULT GetEditable(RDxReal*& number) const;

  // S_OK for an edit that its kind takes, and that of its parameter now, which undo of a conversion
  // or of a broken link may have changed since.
  HRESULT Allows(KxParameterEdit edit) const;
  HRESULT SetMark(MarkSetter setter, bool on);
  HRESULT SetExpressionText(const std::wstring& text);
  void DetachFromHub();

  const KxParameterKind& kind_;
  KxChild<CKxTolerance> tolerance_;
  KxChild<CKxCustomPropertyFormat> customPropertyFormat_;
  KxChild<CKxExpressionList> expressionList_;
};
