#pragma once

#include "annomodel/dimensions.h"
#include "annotations/core/definitions/definition_bases.h"
#include "annotations/core/text/annotation_text.h"
#include "annotations/gdt/dimensions/dimension_definitions.h"
#include "core/automation.h"
#include "core/child.h"
#include "core/serve.h"
#include "idl/annotations/gdt/model_dimensions.h"
#include "idl/annotations/gdt/model_dimensions_serve.h"

struct KxToleranceMeasure;

class CKxModelDimensionBase;
class CKxModelDimensionDefinitionBase;
class CKxTransientAngularModelDimensionDefinition;
class CKxTransientDiameterModelDimensionDefinition;
class CKxTransientLinearModelDimensionDefinition;
class CKxTransientModelDimensionDefinitionBase;
class CKxTransientRadiusModelDimensionDefinition;
class CKxTransientRoundDimensionDefinitionBase;
class CKxTransientSidedDimensionDefinitionBase;
class IKxDimensionService;
struct KxDimensionStateFlag;

// The text of a made dimension, read from its string and written there at once; its plain text
// is the dimension's print, with the value as the model now gives it.
class CKxModelDimensionText final : public KxAnnotationTextBase {
 public:
  explicit CKxModelDimensionText(CKxModelDimensionDefinitionBase& owner);

  HRESULT get_Parent(IDispatch** result) override;
  HRESULT get_PlainText(BSTR* text) override;
  HRESULT put_FormattedText(BSTR text) override;
  HRESULT get_Position(IDispatch** result) override;
  HRESULT put_Position(IDispatch* position) override;

  HRESULT ReadState(DUx3daStringState& state) override;
  HRESULT WriteState(const DUx3daStringState& state) override;

 protected:
  // A line spacing of 0 or less fails the edit of a made text.
  HRESULT RefusedLineSpacing() const override { return E_FAIL; }

 private:
  CKxModelDimensionDefinitionBase& Owner() const;
};

// What a made dimension's definition answers for every kind: it reads the dimension's box on
// every call, and a setter that changes something writes the box again at once.
class CKxModelDimensionDefinitionBase : public CKxModelAnnotationDefinitionBase {
 public:
  explicit CKxModelDimensionDefinitionBase(CKxModelDimensionBase& dimension);

  KX_DIMENSION_DEFINITION_MEMBERS;

  // E_FAIL while the dimension, or its document's service, is gone.
  HRESULT GetDimension(DUx3DDimension*& dimension, IKxDimensionService*& service) const;
  // How a text of the tolerance is read: an expression of the length or angle that it measures.
  HRESULT GetToleranceMeasure(KxToleranceMeasure& measure) const;

 protected:
  bool PlaneApplies() override { return true; }
  bool SupportsIntent() override { return false; }
  bool SupportsPosition() override { return false; }
  // A linear dimension takes the type that it measures along on its new plane.
  HRESULT MoveToPlane(DUx3DAnnotation& annotation, const ZmGePlane& plane,
                      double rotation) override;

  // Writes the box again with what `change` does to it; nothing when it stays the same.
  template <class Change>
  HRESULT EditBox(Change change);
  // What a copy in memory takes of this layer.
  HRESULT CopyDimensionTo(CKxTransientModelDimensionDefinitionBase& target);

  HRESULT GetState(DUxDimState& state) const;
  HRESULT GetFlag(const KxDimensionStateFlag& flag, VARIANT_BOOL* result);
  HRESULT PutFlag(const KxDimensionStateFlag& flag, VARIANT_BOOL value);
  // Writes the state again with what `change` does to it; nothing when it stays the same.
  template <class Change>
  HRESULT EditState(Change change);
  // The anchor's intent; E_FAIL for none.
  HRESULT GetRequiredIntent(size_t index, GeometryIntent** result);

 private:
  KxChild<CKxModelDimensionTolerance> tolerance_;
  KxChild<CKxModelDimensionText> text_;
};

// The sides of a made linear or angular dimension, read from its state on every call.
class CKxSidedDimensionDefinitionBase : public CKxModelDimensionDefinitionBase {
 public:
  using CKxModelDimensionDefinitionBase::CKxModelDimensionDefinitionBase;

  KX_SIDED_DIMENSION_DEFINITION_MEMBERS;
  // A made dimension's anchors are not replaced through its definition.
  HRESULT put_IntentOne(GeometryIntent*) { return E_NOTIMPL; }
  HRESULT put_IntentTwo(GeometryIntent*) { return E_NOTIMPL; }

 protected:
  // What a copy in memory takes of this layer and of the state's sides; the intents are left to
  // the kind.
  HRESULT CopySidesTo(CKxTransientSidedDimensionDefinitionBase& target,
                      KxSidedDimensionValues& sides);

 private:
  // A line shows unless the state hides it: true where the state cannot be read.
  HRESULT GetExtensionLine(const KxDimensionStateFlag& flag, VARIANT_BOOL* visible);
};

// What a made linear dimension is, read from it on every call.
class CKxLinearModelDimensionDefinition final
    : public KxServe<
          LinearModelDimensionDefinition, CKxSidedDimensionDefinitionBase,
          KxAutomation<CKxSidedDimensionDefinitionBase, LinearModelDimensionDefinition>> {
  using Served =
      KxServe<LinearModelDimensionDefinition, CKxSidedDimensionDefinitionBase,
              KxAutomation<CKxSidedDimensionDefinitionBase, LinearModelDimensionDefinition>>;

 public:
  using Served::Served;

  LONG TypeCode() const override { return kLinearModelDimensionDefinitionObject; }

  HRESULT get_LinearDimensionType(LinearDimensionTypeEnum* type) override;
  HRESULT get_IntentOne(GeometryIntent** result) override;
  HRESULT get_IntentTwo(GeometryIntent** result) override;
  HRESULT get_UseOppositeAngle(VARIANT_BOOL* opposite) override;
  HRESULT put_UseOppositeAngle(VARIANT_BOOL opposite) override;
  HRESULT Copy(LinearModelDimensionDefinition** result) override;

  HRESULT CopyTo(CKxTransientLinearModelDimensionDefinition& target);
};

// What a made angle is, read from it on every call.
class CKxAngularModelDimensionDefinition final
    : public KxServe<
          AngularModelDimensionDefinition, CKxSidedDimensionDefinitionBase,
          KxAutomation<CKxSidedDimensionDefinitionBase, AngularModelDimensionDefinition>> {
  using Served =
      KxServe<AngularModelDimensionDefinition, CKxSidedDimensionDefinitionBase,
              KxAutomation<CKxSidedDimensionDefinitionBase, AngularModelDimensionDefinition>>;

 public:
  using Served::Served;

  LONG TypeCode() const override { return kAngularModelDimensionDefinitionObject; }

  HRESULT get_IntentOne(GeometryIntent** result) override;
  HRESULT get_IntentTwo(GeometryIntent** result) override;
  HRESULT get_IntentThree(GeometryIntent** result) override;
  HRESULT put_IntentThree(GeometryIntent*) override { return E_NOTIMPL; }
  HRESULT get_UseOppositeAngle(VARIANT_BOOL* opposite) override;
  HRESULT put_UseOppositeAngle(VARIANT_BOOL opposite) override;
  HRESULT get_UseQuadrant(VARIANT_BOOL* quadrant) override;
  HRESULT put_UseQuadrant(VARIANT_BOOL quadrant) override;
  HRESULT get_ArrowheadsInside(VARIANT_BOOL* inside) override;
  HRESULT put_ArrowheadsInside(VARIANT_BOOL inside) override;
  HRESULT Copy(AngularModelDimensionDefinition** result) override;
  // Whether the text hangs on a leader; no interface offers it, a copy carries it.
  HRESULT get_UseLeader(VARIANT_BOOL* leader);
  HRESULT put_UseLeader(VARIANT_BOOL leader);

  // All three anchors are needed, so an angle of two planes or lines cannot be copied.
  HRESULT CopyTo(CKxTransientAngularModelDimensionDefinition& target);
};

// A made diameter or radius, read from its state and its leader on every call.
class CKxRoundDimensionDefinitionBase : public CKxModelDimensionDefinitionBase {
 public:
  using CKxModelDimensionDefinitionBase::CKxModelDimensionDefinitionBase;

  KX_ROUND_DIMENSION_DEFINITION_MEMBERS;

 protected:
  // What a copy in memory takes of this layer, a new intent and the leader's start; E_FAIL for a
  // dimension without leader.
  HRESULT CopyRoundTo(CKxTransientRoundDimensionDefinitionBase& target);
};

// What a made diameter is.
class CKxDiameterModelDimensionDefinition final
    : public KxServe<
          DiameterModelDimensionDefinition, CKxRoundDimensionDefinitionBase,
          KxAutomation<CKxRoundDimensionDefinitionBase, DiameterModelDimensionDefinition>> {
  using Served =
      KxServe<DiameterModelDimensionDefinition, CKxRoundDimensionDefinitionBase,
              KxAutomation<CKxRoundDimensionDefinitionBase, DiameterModelDimensionDefinition>>;

 public:
  using Served::Served;

  LONG TypeCode() const override { return kDiameterModelDimensionDefinitionObject; }

  HRESULT Copy(DiameterModelDimensionDefinition** result) override;
  HRESULT CopyTo(CKxTransientDiameterModelDimensionDefinition& target);
};

// What a made radius is.
class CKxRadiusModelDimensionDefinition final
    : public KxServe<
          RadiusModelDimensionDefinition, CKxRoundDimensionDefinitionBase,
          KxAutomation<CKxRoundDimensionDefinitionBase, RadiusModelDimensionDefinition>> {
  using Served =
      KxServe<RadiusModelDimensionDefinition, CKxRoundDimensionDefinitionBase,
              KxAutomation<CKxRoundDimensionDefinitionBase, RadiusModelDimensionDefinition>>;

 public:
  using Served::Served;

  LONG TypeCode() const override { return kRadiusModelDimensionDefinitionObject; }

  HRESULT Copy(RadiusModelDimensionDefinition** result) override;
  HRESULT CopyTo(CKxTransientRadiusModelDimensionDefinition& target);
};
