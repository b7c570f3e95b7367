#pragma once

#include "annomodel/dimensions.h"
#include "annotations/core/definitions/definition_bases.h"
#include "annotations/gdt/dimensions/dimension_definitions.h"
#include "core/automation.h"
#include "core/child.h"
#include "core/serve.h"
#include "idl/annotations/gdt/model_dimensions.h"
#include "idl/annotations/gdt/model_dimensions_serve.h"

class CKxModelDimensionBase;
class CKxTransientLinearModelDimensionDefinition;
class CKxTransientModelDimensionDefinitionBase;
class IKxDimensionService;
struct KxDimensionStateFlag;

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
