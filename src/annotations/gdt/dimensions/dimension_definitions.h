#pragma once

#include <optional>
#include <string>

#include "annomodel/dimensions.h"
#include "annotations/core/definitions/definition_bases.h"
#include "annotations/core/text/texts.h"
#include "annotations/gdt/dimensions/dimension_tolerance.h"
#include "core/automation.h"
#include "core/child.h"
#include "core/serve.h"
#include "idl/annotations/gdt/model_dimensions.h"
#include "idl/annotations/gdt/model_dimensions_serve.h"
#include "idl/parameters/parameter.h"

// What every kind of dimension's definition in memory holds, besides its plane: the box values,
// the text, the tolerance and where the text stands.
struct KxDimensionValues {
  bool inspection = false;
  bool valueOverridden = false;
  bool secondText = false;
  double value = 0;
  LONG precision = 2;
  LONG tolerancePrecision = 2;
  std::optional<ZmGePoint3d> textPosition;
  LONG inspectionShape = kRoundedInspectionShape;
  std::wstring inspectionLabel;
  std::wstring inspectionRate;
  CComPtr<Parameter> parameter;
};

// What a linear dimension's definition in memory holds of its own.
struct KxLinearDimensionValues {
  LONG type = kAlignedLinearDimension;
  LONG firstArrowhead = 0x11901;
  LONG secondArrowhead = 0x11901;
  CComPtr<GeometryIntent> intentOne;
  CComPtr<GeometryIntent> intentTwo;
  bool firstExtensionLineVisible = true;
  bool secondExtensionLineVisible = true;
  bool firstArrowheadInside = true;
  bool secondArrowheadInside = true;
  bool useOppositeAngle = false;
};

// The members of `ModelDimensionDefinition` that both families of definition answer in their
// base; the interfaces take them from there.
#define KX_DIMENSION_DEFINITION_MEMBERS                                                         \
  HRESULT get_IsInspectionDimension(VARIANT_BOOL* inspection);                                  \
  HRESULT put_IsInspectionDimension(VARIANT_BOOL inspection);                                   \
  HRESULT get_IsValueOverridden(VARIANT_BOOL* overridden);                                      \
  HRESULT put_IsValueOverridden(VARIANT_BOOL overridden);                                       \
  HRESULT get_HasSecondText(VARIANT_BOOL* second);                                              \
  HRESULT put_HasSecondText(VARIANT_BOOL second);                                               \
  HRESULT get_Value(double* value);                                                             \
  HRESULT put_Value(double value);                                                              \
  HRESULT get_Dimension(ModelDimension** result);                                               \
  HRESULT get_Precision(LONG* precision);                                                       \
  HRESULT put_Precision(LONG precision);                                                        \
  HRESULT get_TolerancePrecision(LONG* precision);                                              \
  HRESULT put_TolerancePrecision(LONG precision);                                               \
  HRESULT get_Text(ModelAnnotationText** result);                                               \
  HRESULT get_TextPosition(Point** result);                                                     \
  HRESULT put_TextPosition(Point* position);                                                    \
  HRESULT get_Tolerance(Tolerance** result);                                                    \
  HRESULT GetInspectionDimension(InspectionDimensionShapeEnum* shape, BSTR* label, BSTR* rate); \
  HRESULT SetInspectionDimension(InspectionDimensionShapeEnum shape, BSTR label, BSTR rate);    \
  HRESULT get_Parameter(Parameter** result);                                                    \
  HRESULT put_Parameter(Parameter* parameter);                                                  \
  HRESULT IsApplicableOnPlane(AnnotationPlane* plane, VARIANT_BOOL* applicable)

// The members of a dimension's definition in memory that every kind shares.
class CKxTransientModelDimensionDefinitionBase : public CKxTransientModelAnnotationDefinitionBase {
 public:
  using CKxTransientModelAnnotationDefinitionBase::CKxTransientModelAnnotationDefinitionBase;

  KX_DIMENSION_DEFINITION_MEMBERS;

  const KxDimensionValues& Values() const { return values_; }
  void SetValues(const KxDimensionValues& values) { values_ = values; }
  // Null when memory is exhausted.
  CComPtr<CKxTransientModelDimensionTolerance> MadeOrNewTolerance() {
    return tolerance_.GetOrCreate(*this);
  }
  // The precisions of the document's style of the kind; E_FAIL when it has none.
  HRESULT InitializeFromStyle(const wchar_t* kindName);
  // Null until a client asks for them.
  CKxTransientModelAnnotationText* MadeText() const { return text_.Get(); }
  CKxTransientModelDimensionTolerance* MadeTolerance() const { return tolerance_.Get(); }

 protected:
  // What a copy takes of this layer: every value, the text and the pending tolerance.
  HRESULT CopyDimensionTo(CKxTransientModelDimensionDefinitionBase& target);

 private:
  KxDimensionValues values_;
  KxChild<CKxTransientModelAnnotationText> text_;
  KxChild<CKxTransientModelDimensionTolerance> tolerance_;
};

// The members of `LinearModelDimensionDefinition` of its own, which both of its classes answer.
#define KX_LINEAR_DIMENSION_DEFINITION_MEMBERS                             \
  HRESULT get_LinearDimensionType(LinearDimensionTypeEnum* type) override; \
  HRESULT get_FirstArrowheadType(LONG* type) override;                     \
  HRESULT put_FirstArrowheadType(LONG type) override;                      \
  HRESULT get_IntentOne(GeometryIntent** result) override;                 \
  HRESULT put_IntentOne(GeometryIntent* intent) override;                  \
  HRESULT get_IntentTwo(GeometryIntent** result) override;                 \
  HRESULT put_IntentTwo(GeometryIntent* intent) override;                  \
  HRESULT get_FirstExtensionLineVisible(VARIANT_BOOL* visible) override;   \
  HRESULT put_FirstExtensionLineVisible(VARIANT_BOOL visible) override;    \
  HRESULT get_SecondExtensionLineVisible(VARIANT_BOOL* visible) override;  \
  HRESULT put_SecondExtensionLineVisible(VARIANT_BOOL visible) override;   \
  HRESULT get_FirstArrowheadInside(VARIANT_BOOL* inside) override;         \
  HRESULT put_FirstArrowheadInside(VARIANT_BOOL inside) override;          \
  HRESULT get_UseOppositeAngle(VARIANT_BOOL* opposite) override;           \
  HRESULT put_UseOppositeAngle(VARIANT_BOOL opposite) override;            \
  HRESULT get_SecondArrowheadInside(VARIANT_BOOL* inside) override;        \
  HRESULT put_SecondArrowheadInside(VARIANT_BOOL inside) override;         \
  HRESULT get_SecondArrowheadType(LONG* type) override;                    \
  HRESULT put_SecondArrowheadType(LONG type) override;                     \
  HRESULT Copy(LinearModelDimensionDefinition** result) override

// A linear dimension that a client describes before it is made.
class CKxTransientLinearModelDimensionDefinition final
    : public KxServe<
          LinearModelDimensionDefinition, CKxTransientModelDimensionDefinitionBase,
          KxAutomation<CKxTransientModelDimensionDefinitionBase, LinearModelDimensionDefinition>> {
  using Served = KxServe<
      LinearModelDimensionDefinition, CKxTransientModelDimensionDefinitionBase,
      KxAutomation<CKxTransientModelDimensionDefinitionBase, LinearModelDimensionDefinition>>;

 public:
  using Served::Served;

  LONG TypeCode() const override { return kLinearModelDimensionDefinitionObject; }

  const KxLinearDimensionValues& LinearValues() const { return linear_; }
  void SetLinearValues(const KxLinearDimensionValues& values) { linear_ = values; }
  void SetType(LONG type) { linear_.type = type; }

  KX_LINEAR_DIMENSION_DEFINITION_MEMBERS;

  HRESULT CopyTo(CKxTransientLinearModelDimensionDefinition& target);
  // The precisions, extension lines and arrowheads of the document's "LinearDimension" style.
  HRESULT InitializeFromStyle();

 private:
  KxLinearDimensionValues linear_;
};
