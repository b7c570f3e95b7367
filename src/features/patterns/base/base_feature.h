#pragma once

#include "dsgmodel/features/patterns/base/base_feature.h"
#include "features/base/feature_collection.h"
#include "features/base/part_feature.h"
#include "idl/collections.h"

// A body of a part without a history, seen directly or through an occurrence.
class CKxBaseFeature final
    : public CKxPartFeature<NonParametricBaseFeature, NonParametricBaseFeatureProxy> {
 public:
  using CKxPartFeature::CKxPartFeature;

  LONG TypeCode() const override {
    return InContext() ? kBaseFeatureProxyObject : kBaseFeatureObject;
  }

  HRESULT EditFaces(IDispatch* faces) override;
  HRESULT get_IsSolid(VARIANT_BOOL* solid) override;
  HRESULT Edit() override;
  HRESULT ExitEdit() override;
  HRESULT get_StoredBodies(SurfaceBodies** bodies) override;
  HRESULT get_IsMultiBody(VARIANT_BOOL* multiple) override;
  HRESULT ReplaceBody(SurfaceBody* body) override;
  HRESULT get_IsAssociative(VARIANT_BOOL* associative) override;
  HRESULT get_EditBody(SurfaceBody** body) override;

 private:
  // The feature, which must be no surface feature, and the creator to edit it.
  HRESULT BeginSolidEdit(RDxFeature*& feature, IKxFeatureCreator*& creator) const;
};

// The faces or bodies from which a base feature is made, in memory.
class CKxNonParametricBaseFeatureDefinition final
    : public KxAutomation<KxObject, NonParametricBaseFeatureDefinition> {
 public:
  explicit CKxNonParametricBaseFeatureDefinition(KxObject& owner);

  KX_MEMBERS(NonParametricBaseFeatureDefinition);

 private:
  bool option_ = true;
  bool associative_ = false;
  CComPtr<ObjectCollection> entities_;
  LONG outputType_ = kBaseFeatureOutputType3;
  CComPtr<IDispatch> context_;
};

// The base features of a part, and the ways to make one.
class CKxBaseFeatures final
    : public KxFeatureCollection<NonParametricBaseFeatures, NonParametricBaseFeature, RDxBase> {
 public:
  using KxFeatureCollection::KxFeatureCollection;

  LONG TypeCode() const override { return kBaseFeaturesObject; }

  HRESULT AddFromBody(SurfaceBody* body, VARIANT transform,
                      NonParametricBaseFeature** result) override;
  HRESULT AddFromDefinition(NonParametricBaseFeatureDefinition* definition,
                            NonParametricBaseFeature** result) override;
  HRESULT CreateDefinition(NonParametricBaseFeatureDefinition** result) override;

  // The usable body of the fragment that holds the entity. E_FAIL when there is none, saying that
  // the `body` argument is deleted.
  virtual HRESULT FindBodyOfEntity(const MIxENTITY& entity, const RDxFragment* fragment,
                                   RDxBody*& body) const;
};

// The feature creator of the part whose hub owns a collection. E_FAIL without the hub.
HRESULT KxGetFeatureCreatorOfCollection(CKxPartFeatures* hub, IKxFeatureCreator*& creator);

// Whether the collection holds only faces, only bodies, or nothing; false for an item that cannot
// be read or is neither.
bool KxIsUniformFaceOrBodyCollection(ObjectCollection* collection);
