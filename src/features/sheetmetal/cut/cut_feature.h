#pragma once

#include "core/child.h"
#include "dsgmodel/features/sheetmetal/cut.h"
#include "features/base/feature_collection.h"
#include "features/base/part_feature.h"
#include "features/extents/extent.h"
#include "features/sheetmetal/definition_base.h"
#include "idl/features/sheetmetal/cut.h"
#include "objstore/ref.h"

class CKxCutFeature;

// The kind of extent that a cut of the model keeps; E_FAIL for a termination that it cannot have.
HRESULT KxGetCutExtentType(const RDxFeature& cut, PartFeatureExtentEnum& kind);

// The definition of a cut of the model. It reads the cut; only whether it cuts square to the
// sheet can be changed, the rest is fixed once the cut is made.
class CKxCutDefinition final : public KxAutomation<KxObject, CutDefinition> {
 public:
  explicit CKxCutDefinition(CKxCutFeature& feature);

  LONG TypeCode() const override { return kCutDefinitionObject; }

  KX_MEMBERS(CutDefinition);

 private:
  CKxCutFeature& Feature() const;

  KxExtentSlot extent_;
};

// A cut that a client describes before adding it. It holds its values; nothing of the model is
// made until the collection adds it, and it can serve several adds.
class CKxTransientCutDefinition final
    : public KxAutomation<CKxSheetMetalTransientDefinitionBase, CutDefinition> {
 public:
  CKxTransientCutDefinition(CSheetMetalPvtFactory& owner, RDxProfile& profile);

  LONG TypeCode() const override { return kCutDefinitionObject; }

  // The distance that it reaches until a client gives another.
  HRESULT TakeDistance(BSTR text);
  // Makes the cut that it describes.
  HRESULT Create(IKxSheetMetalFeatureService& service, RDxFeature*& cut);

  KX_MEMBERS(CutDefinition);

 private:
  RSeRef<RDxProfile> profile_;
  PartFeatureExtentEnum kind_ = kDistanceExtent;
  LONG direction_ = kReversedExtentDirection;
  CComVariant distance_;
  CComPtr<IDispatch> from_;
  CComPtr<IDispatch> to_;
  bool extendFrom_ = false;
  bool extendTo_ = false;
  bool cutNormal_ = false;
  // The part representation in which it was made.
  const UTxPartRepID representation_;
};

// A cut of a sheet-metal part, seen directly or through an occurrence.
class CKxCutFeature final : public CKxPartFeature<CutFeature, CutFeatureProxy> {
 public:
  using CKxPartFeature::CKxPartFeature;

  LONG TypeCode() const override {
    return InContext() ? kCutFeatureProxyObject : kCutFeatureObject;
  }

  HRESULT GetExtentType(PartFeatureExtentEnum& kind) const override;
  HRESULT get_Definition(CutDefinition** definition) override;

 private:
  KxChild<CKxCutDefinition> definition_;
};

// The cuts of a sheet-metal part, and the way to make new ones.
class CKxCutFeatures final : public KxFeatureCollection<CutFeatures, CutFeature, MBxCut> {
 public:
  using KxFeatureCollection::KxFeatureCollection;

  LONG TypeCode() const override { return kCutFeaturesObject; }

  HRESULT Add(CutDefinition* definition, CutFeature** result) override;
  HRESULT CreateCutDefinition(Profile* profile, CutDefinition** result) override;
};
