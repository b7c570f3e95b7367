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

class CKxModelDimensionBase;
class CKxModelDimensionDefinitionBase;
class CKxTransientLinearModelDimensionDefinition;
class CKxTransientModelDimensionDefinitionBase;
class IKxDimensionService;
struct KxDimensionStateFlag;

// The text of a made dimension, read from its string and written there at once; its plain text
// is the dimension's print, with the value as the model now gives it.
class CKxModelDimensionText final : public KxAnnotationTextBase {
 public:
  explicit CKxModelDimensionText(CKxModelDimensionDefinitionBase& owner);

  HRESULT get_Parent(IDispatch** result) override;
  HRESULT get_PlainText(BSTR* text) override;
  HRESULT get_Position(IDispatch** result) override;
  HRESULT put_Position(IDispatch* position) override;

  HRESULT ReadState(DUx3daStringState& state) override;
  HRESULT WriteState(const DUx3daStringState& state) override;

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

 protected:
  bool PlaneApplies() override { return true; }
  bool SupportsIntent() override { return false; }
  bool SupportsPosition() override { return false; }

  // Writes the box again with what `change` does to it; nothing when it stays the same.
  template <class Change>
  HRESULT EditBox(Change change);
  // What a copy in memory takes of this layer.
  HRESULT CopyDimensionTo(CKxTransientModelDimensionDefinitionBase& target);

 private:
  KxChild<CKxModelDimensionTolerance> tolerance_;
  KxChild<CKxModelDimensionText> text_;
};

// What a made linear dimension is, read from it on every call.
class CKxLinearModelDimensionDefinition final
    : public KxServe<
          LinearModelDimensionDefinition, CKxModelDimensionDefinitionBase,
          KxAutomation<CKxModelDimensionDefinitionBase, LinearModelDimensionDefinition>> {
  using Served =
      KxServe<LinearModelDimensionDefinition, CKxModelDimensionDefinitionBase,
              KxAutomation<CKxModelDimensionDefinitionBase, LinearModelDimensionDefinition>>;

 public:
  using Served::Served;

  LONG TypeCode() const override { return kLinearModelDimensionDefinitionObject; }

  KX_LINEAR_DIMENSION_DEFINITION_MEMBERS;

  HRESULT CopyTo(CKxTransientLinearModelDimensionDefinition& target);

 private:
  HRESULT GetState(DUxDimState& state) const;
  HRESULT GetFlag(const KxDimensionStateFlag& flag, VARIANT_BOOL* result);
  HRESULT PutFlag(const KxDimensionStateFlag& flag, VARIANT_BOOL value);
  // Writes the state again with what `change` does to it; nothing when it stays the same.
  template <class Change>
  HRESULT EditState(Change change);
};
