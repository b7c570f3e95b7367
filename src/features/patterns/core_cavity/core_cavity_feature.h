#pragma once

#include <string_view>
#include <vector>

#include "core/child.h"
#include "dsgmodel/features/patterns/core_cavity/core_cavity.h"
#include "featsvc/patterns/core_cavity_operations.h"
#include "features/base/feature_collection.h"
#include "features/base/part_feature.h"
#include "objstore/ref.h"

class CKxCoreCavityFeature;
class RDxPart;

// The inputs of a core/cavity feature: read from one (live), or held in memory before one is
// made (transient). The live form keeps its feature alive and refuses every setter.
class CKxCoreCavityDefinitionBase : public KxAutomation<XObjectSupport, CoreCavityDefinition> {
 public:
  LONG TypeCode() const override { return kCoreCavityDefinitionObject; }
  bool IsTransient() const { return !feature_; }
  // The values of a transient definition; E_INVALIDARG for a body that is gone.
  HRESULT MakeRecord(KxCoreCavityRecord& record) const;

  KX_MEMBERS(CoreCavityDefinition);

 protected:
  // In memory, with the values of a new definition.
  CKxCoreCavityDefinitionBase(KxObject& owner, const KxCoreCavityRecord& values);
  // Of the feature.
  explicit CKxCoreCavityDefinitionBase(CKxCoreCavityFeature& feature);

 private:
  using Refs = std::vector<RSeRef<RDxBody>>;

  // The feature's internal node; E_FAIL without.
  HRESULT GetNode(RDxFeature*& node) const;
  HRESULT GetBody(RDxStateSlot<RDxMatchedBody> slot, const RSeRef<RDxBody>& held,
                  SurfaceBody** body);
  HRESULT GetSurfaces(RDxStateSlot<RDxBodyStateSet> slot, const Refs& held, bool required,
                      ObjectCollection** surfaces);
  HRESULT SetBody(SurfaceBody* body, RSeRef<RDxBody>& held);
  HRESULT SetSurfaces(ObjectCollection* surfaces, bool required, Refs& held);

  CKxCoreCavityFeature* const feature_ = nullptr;
  RSeRef<RDxBody> firstBody_;
  RSeRef<RDxBody> secondBody_;
  Refs firstSurfaces_;
  Refs secondSurfaces_;
  Refs thirdSurfaces_;
  ZmGeVector3d direction_ = {0, 0, 1};
  double tolerance_ = 5e-5;
};

// The inputs read from a feature, which it keeps alive.
class CKxCoreCavityDefinition final : public CKxCoreCavityDefinitionBase {
 public:
  explicit CKxCoreCavityDefinition(CKxCoreCavityFeature& feature)
      : CKxCoreCavityDefinitionBase(feature) {}
};

// The inputs held in memory, for making a feature or making one anew.
class CKxCoreCavityTransientDefinition final : public CKxCoreCavityDefinitionBase {
 public:
  CKxCoreCavityTransientDefinition(KxObject& owner, const KxCoreCavityRecord& values)
      : CKxCoreCavityDefinitionBase(owner, values) {}
};

// Two bodies split into a core and a cavity, seen directly or through an occurrence.
class CKxCoreCavityFeature final
    : public CKxPartFeature<CoreCavityFeature, CoreCavityFeatureProxy> {
 public:
  using CKxPartFeature::CKxPartFeature;

  LONG TypeCode() const override {
    return InContext() ? kCoreCavityFeatureProxyObject : kCoreCavityFeatureObject;
  }

  HRESULT get_FirstResultBody(SurfaceBody** body) override;
  HRESULT get_SecondResultBody(SurfaceBody** body) override;
  HRESULT get_Definition(CoreCavityDefinition** definition) override;
  HRESULT put_Definition(CoreCavityDefinition* definition) override;

 private:
  HRESULT GetResultBody(std::size_t index, SurfaceBody** body);

  KxChild<CKxCoreCavityDefinition> definition_;
};

// The core/cavity features of a part, and the way to make one.
class CKxCoreCavityFeatures final
    : public KxFeatureCollection<CoreCavityFeatures, CoreCavityFeature, APIRDxCoreCavity> {
 public:
  using KxFeatureCollection::KxFeatureCollection;

  LONG TypeCode() const override { return kCoreCavityFeaturesObject; }

  HRESULT Add(CoreCavityDefinition* definition, CoreCavityFeature** result) override;
  HRESULT CreateCoreCavityDefinition(SurfaceBody* first, SurfaceBody* second,
                                     ObjectCollection* surfaces, Vector* direction,
                                     CoreCavityDefinition** result) override;
};

// A body of the host, in the part of its own document. E_INVALIDARG for anything else, which
// says why of `name`.
HRESULT KxResolveSurfaceBody(IUnknown* argument, RDxBody*& body, std::wstring_view name = {});
// The bodies of surface bodies and of work surfaces, in order. E_INVALIDARG for anything else.
HRESULT KxCollectSurfaceBodies(ObjectCollection* surfaces, RDxBodies& bodies);
// The inputs of any definition, read through its members, as Add takes them. With a part, the two
// bodies must be bodies of that part.
HRESULT KxReadCoreCavityDefinition(CoreCavityDefinition* definition, KxCoreCavityRecord& record,
                                   const RDxPart* part = nullptr);
