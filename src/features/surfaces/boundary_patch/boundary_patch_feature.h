#pragma once

#include "core/child.h"
#include "dsgmodel/features/surfaces/boundary_patch.h"
#include "features/base/feature_collection.h"
#include "features/base/part_feature.h"
#include "features/surfaces/boundary_patch/boundary_patch_loops.h"

class CKxBoundaryPatchFeature;

// A boundary patch that a client describes before adding it: its loops and guide rails.
class CKxTransientBPDefinition final : public KxAutomation<KxObject, BoundaryPatchDefinition> {
 public:
  using KxAutomation::KxAutomation;

  LONG TypeCode() const override { return kBoundaryPatchDefinitionObject; }

  KX_MEMBERS(BoundaryPatchDefinition);

 private:
  KxChild<CKxBoundaryPatchLoops> loops_;
  CComPtr<IDispatch> rails_;
};

// The definition of a boundary patch that is there: it reads the feature and edits it.
class CKxNonTransientBPDefinition final : public KxAutomation<KxObject, BoundaryPatchDefinition> {
 public:
  explicit CKxNonTransientBPDefinition(CKxBoundaryPatchFeature& feature);

  LONG TypeCode() const override { return kBoundaryPatchDefinitionObject; }

  KX_MEMBERS(BoundaryPatchDefinition);

 private:
  CKxBoundaryPatchFeature& Owner() const;
};

// A boundary patch of a part, of either kind, seen directly or through an occurrence.
class CKxBoundaryPatchFeature final
    : public CKxPartFeature<BoundaryPatchFeature, BoundaryPatchFeatureProxy> {
 public:
  using CKxPartFeature::CKxPartFeature;

  LONG TypeCode() const override {
    return InContext() ? kBoundaryPatchFeatureProxyObject : kBoundaryPatchFeatureObject;
  }

  HRESULT GetDefinition(BoundaryPatchDefinition** definition) override;

  // Made on first use, and kept while a client holds it.
  CComPtr<CKxBoundaryPatchLoops> Loops();
  HRESULT BeginPatchEdit(RDxFeature*& feature, IKxBoundaryPatchOperations*& operations) const;

 private:
  KxChild<CKxNonTransientBPDefinition, KxKeep::kWhileInUse> definition_;
  KxChild<CKxBoundaryPatchLoops, KxKeep::kWhileInUse> loops_;
};

// The boundary patches of a part, those of plane boundaries before those in space.
class CKxBoundaryPatchFeatures final
    : public KxFeatureCollection<BoundaryPatchFeatures, BoundaryPatchFeature, RDxBoundaryPatch,
                                 RDxBoundaryPatch3d> {
 public:
  using KxFeatureCollection::KxFeatureCollection;

  LONG TypeCode() const override { return kBoundaryPatchFeaturesObject; }

  HRESULT Add(BoundaryPatchDefinition* definition, BoundaryPatchFeature** result) override;
  HRESULT CreateBoundaryPatchDefinition(BoundaryPatchDefinition** result) override;

 protected:
  KxItemRules ItemRules() const override { return {.unknownName = E_FAIL}; }
};
