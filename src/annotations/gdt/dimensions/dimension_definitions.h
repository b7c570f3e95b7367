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
// the text, the tolerance and where the text stands. A text position that a client has not
// given may still follow a leader's start.
struct KxDimensionValues {
  bool inspection = false;
  bool valueOverridden = false;
  bool secondText = false;
  double value = 0;
  LONG precision = 2;
  LONG tolerancePrecision = 2;
  ZmGePoint3d textPosition;
  bool textPositionSet = false;
  LONG inspectionShape = kRoundedInspectionShape;
  std::wstring inspectionLabel;
  std::wstring inspectionRate;
  CComPtr<Parameter> parameter;
};

// What a linear or an angular dimension's definition in memory holds of its two sides.
struct KxSidedDimensionValues {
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

// What an angular dimension's definition in memory holds besides its sides.
struct KxAngularDimensionValues {
  CComPtr<GeometryIntent> intentThree;
  bool useLeader = false;
  bool useQuadrant = true;
};

// What a diameter's or a radius's definition in memory holds of its own; a diameter is never
// jogged.
struct KxRoundDimensionValues {
  LONG arrowhead = 0x11901;
  CComPtr<GeometryIntent> intent;
  bool arrowheadsInside = false;
  bool leaderFromCenter = false;
  bool jogged = false;
  ZmGePoint3d leaderStart;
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
  // Null when memory is exhausted.
  CComPtr<CKxTransientModelAnnotationText> MadeOrNewText() { return text_.GetOrCreate(*this); }
  // Null until a client asks for them.
  CKxTransientModelAnnotationText* MadeText() const { return text_.Get(); }
  CKxTransientModelDimensionTolerance* MadeTolerance() const { return tolerance_.Get(); }
  // The text stands where the leader starts until a client places it.
  void FollowLeaderStart(const ZmGePoint3d& start);

 protected:
  // What a copy takes of this layer: every value but the parameter, the text and the pending
  // tolerance.
  HRESULT CopyDimensionTo(CKxTransientModelDimensionDefinitionBase& target);

 private:
  KxDimensionValues values_;
  KxChild<CKxTransientModelAnnotationText> text_;
  KxChild<CKxTransientModelDimensionTolerance> tolerance_;
};

// The members of both sides of a linear or an angular dimension's definition, which both of its
// classes answer in their base.
#define KX_SIDED_DIMENSION_DEFINITION_MEMBERS                    \
  HRESULT get_FirstArrowheadType(LONG* type);                    \
  HRESULT put_FirstArrowheadType(LONG type);                     \
  HRESULT get_FirstExtensionLineVisible(VARIANT_BOOL* visible);  \
  HRESULT put_FirstExtensionLineVisible(VARIANT_BOOL visible);   \
  HRESULT get_SecondExtensionLineVisible(VARIANT_BOOL* visible); \
  HRESULT put_SecondExtensionLineVisible(VARIANT_BOOL visible);  \
  HRESULT get_FirstArrowheadInside(VARIANT_BOOL* inside);        \
  HRESULT put_FirstArrowheadInside(VARIANT_BOOL inside);         \
  HRESULT get_SecondArrowheadInside(VARIANT_BOOL* inside);       \
  HRESULT put_SecondArrowheadInside(VARIANT_BOOL inside);        \
  HRESULT get_SecondArrowheadType(LONG* type);                   \
  HRESULT put_SecondArrowheadType(LONG type)

// The members of a diameter's or a radius's definition, which its classes answer in their base;
// only a radius's interface has `Jogged`.
#define KX_ROUND_DIMENSION_DEFINITION_MEMBERS             \
  HRESULT get_ArrowheadType(LONG* type);                  \
  HRESULT put_ArrowheadType(LONG type);                   \
  HRESULT get_Intent(GeometryIntent** result);            \
  HRESULT put_Intent(GeometryIntent* intent);             \
  HRESULT get_ArrowheadsInside(VARIANT_BOOL* inside);     \
  HRESULT put_ArrowheadsInside(VARIANT_BOOL inside);      \
  HRESULT get_LeaderFromCenter(VARIANT_BOOL* fromCenter); \
  HRESULT put_LeaderFromCenter(VARIANT_BOOL fromCenter);  \
  HRESULT get_Jogged(VARIANT_BOOL* jogged);               \
  HRESULT put_Jogged(VARIANT_BOOL jogged);                \
  HRESULT get_LeaderStartPoint(Point** result);           \
  HRESULT put_LeaderStartPoint(Point* point)

// The sides of a linear or an angular dimension in memory, with both intents of its own.
class CKxTransientSidedDimensionDefinitionBase : public CKxTransientModelDimensionDefinitionBase {
 public:
  using CKxTransientModelDimensionDefinitionBase::CKxTransientModelDimensionDefinitionBase;

  KX_SIDED_DIMENSION_DEFINITION_MEMBERS;
  HRESULT get_IntentOne(GeometryIntent** result);
  HRESULT put_IntentOne(GeometryIntent* intent);
  HRESULT get_IntentTwo(GeometryIntent** result);
  HRESULT put_IntentTwo(GeometryIntent* intent);
  HRESULT get_UseOppositeAngle(VARIANT_BOOL* opposite);
  HRESULT put_UseOppositeAngle(VARIANT_BOOL opposite);

  const KxSidedDimensionValues& Sides() const { return sides_; }
  void SetSides(const KxSidedDimensionValues& sides) { sides_ = sides; }

 protected:
  // The precisions of the kind's style, and its arrowheads inside on both sides.
  HRESULT InitializeSidesFromStyle(const wchar_t* kindName, bool inside);
  HRESULT CopySidesTo(CKxTransientSidedDimensionDefinitionBase& target);

 private:
  KxSidedDimensionValues sides_;
};

// A linear dimension that a client describes before it is made.
class CKxTransientLinearModelDimensionDefinition final
    : public KxServe<
          LinearModelDimensionDefinition, CKxTransientSidedDimensionDefinitionBase,
          KxAutomation<CKxTransientSidedDimensionDefinitionBase, LinearModelDimensionDefinition>> {
  using Served = KxServe<
      LinearModelDimensionDefinition, CKxTransientSidedDimensionDefinitionBase,
      KxAutomation<CKxTransientSidedDimensionDefinitionBase, LinearModelDimensionDefinition>>;

 public:
  using Served::Served;

  LONG TypeCode() const override { return kLinearModelDimensionDefinitionObject; }

  LONG LinearType() const { return type_; }
  void SetType(LONG type) { type_ = type; }

  HRESULT get_LinearDimensionType(LinearDimensionTypeEnum* type) override;
  HRESULT Copy(LinearModelDimensionDefinition** result) override;

  HRESULT CopyTo(CKxTransientLinearModelDimensionDefinition& target);
  // The precisions, extension lines and arrowheads of the document's "LinearDimension" style.
  HRESULT InitializeFromStyle();

 private:
  LONG type_ = kAlignedLinearDimension;
};

// An angle that a client describes before it is made: at the first of three points, or between
// two planes or lines.
class CKxTransientAngularModelDimensionDefinition final
    : public KxServe<
          AngularModelDimensionDefinition, CKxTransientSidedDimensionDefinitionBase,
          KxAutomation<CKxTransientSidedDimensionDefinitionBase, AngularModelDimensionDefinition>> {
  using Served = KxServe<
      AngularModelDimensionDefinition, CKxTransientSidedDimensionDefinitionBase,
      KxAutomation<CKxTransientSidedDimensionDefinitionBase, AngularModelDimensionDefinition>>;

 public:
  using Served::Served;

  LONG TypeCode() const override { return kAngularModelDimensionDefinitionObject; }

  const KxAngularDimensionValues& AngularValues() const { return angular_; }
  void SetAngularValues(const KxAngularDimensionValues& values) { angular_ = values; }

  HRESULT get_IntentThree(GeometryIntent** result) override;
  HRESULT put_IntentThree(GeometryIntent* intent) override;
  HRESULT get_UseQuadrant(VARIANT_BOOL* quadrant) override;
  HRESULT put_UseQuadrant(VARIANT_BOOL quadrant) override;
  HRESULT get_ArrowheadsInside(VARIANT_BOOL* inside) override;
  HRESULT put_ArrowheadsInside(VARIANT_BOOL inside) override;
  HRESULT Copy(AngularModelDimensionDefinition** result) override;
  // Whether the text hangs on a leader; no interface offers it, a copy carries it.
  HRESULT get_UseLeader(VARIANT_BOOL* leader);
  HRESULT put_UseLeader(VARIANT_BOOL leader);

  HRESULT CopyTo(CKxTransientAngularModelDimensionDefinition& target);
  // The angular precision, arrowheads inside, opposite angle and quadrant of the document's
  // "AngleDimension" style.
  HRESULT InitializeFromStyle();

 private:
  KxAngularDimensionValues angular_;
};

// A diameter or a radius in memory: one intent, one arrowhead and a leader from a start point,
// where the text stands too until a client places it.
class CKxTransientRoundDimensionDefinitionBase : public CKxTransientModelDimensionDefinitionBase {
 public:
  using CKxTransientModelDimensionDefinitionBase::CKxTransientModelDimensionDefinitionBase;

  KX_ROUND_DIMENSION_DEFINITION_MEMBERS;

  const KxRoundDimensionValues& RoundValues() const { return round_; }
  void SetRoundValues(const KxRoundDimensionValues& values) { round_ = values; }

 protected:
  // The precisions, arrowheads inside and leader from the centre of the kind's style.
  HRESULT InitializeRoundFromStyle(const wchar_t* kindName);
  HRESULT CopyRoundTo(CKxTransientRoundDimensionDefinitionBase& target);

 private:
  KxRoundDimensionValues round_;
};

// A diameter that a client describes before it is made.
class CKxTransientDiameterModelDimensionDefinition final
    : public KxServe<DiameterModelDimensionDefinition, CKxTransientRoundDimensionDefinitionBase,
                     KxAutomation<CKxTransientRoundDimensionDefinitionBase,
                                  DiameterModelDimensionDefinition>> {
  using Served = KxServe<
      DiameterModelDimensionDefinition, CKxTransientRoundDimensionDefinitionBase,
      KxAutomation<CKxTransientRoundDimensionDefinitionBase, DiameterModelDimensionDefinition>>;

 public:
  using Served::Served;

  LONG TypeCode() const override { return kDiameterModelDimensionDefinitionObject; }

  HRESULT Copy(DiameterModelDimensionDefinition** result) override;
  HRESULT CopyTo(CKxTransientDiameterModelDimensionDefinition& target);
  HRESULT InitializeFromStyle();
};

// A radius that a client describes before it is made.
class CKxTransientRadiusModelDimensionDefinition final
    : public KxServe<
          RadiusModelDimensionDefinition, CKxTransientRoundDimensionDefinitionBase,
          KxAutomation<CKxTransientRoundDimensionDefinitionBase, RadiusModelDimensionDefinition>> {
  using Served = KxServe<
      RadiusModelDimensionDefinition, CKxTransientRoundDimensionDefinitionBase,
      KxAutomation<CKxTransientRoundDimensionDefinitionBase, RadiusModelDimensionDefinition>>;

 public:
  using Served::Served;

  LONG TypeCode() const override { return kRadiusModelDimensionDefinitionObject; }

  HRESULT Copy(RadiusModelDimensionDefinition** result) override;
  HRESULT CopyTo(CKxTransientRadiusModelDimensionDefinition& target);
  // The round's style values, and whether the style's radii are jogged.
  HRESULT InitializeFromStyle();
};
