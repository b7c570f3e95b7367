#pragma once

#include "core/child.h"
#include "dsgmodel/features/placed/draft.h"
#include "features/base/feature_collection.h"
#include "features/base/part_feature.h"
#include "features/placed/draft/face_draft_definition.h"

// A face draft of a part, of either internal kind, seen directly or through an occurrence.
class CKxFaceDraftFeature final : public CKxPartFeature<FaceDraftFeature, FaceDraftFeatureProxy> {
 public:
  using CKxPartFeature::CKxPartFeature;

  LONG TypeCode() const override {
    return InContext() ? kFaceDraftFeatureProxyObject : kFaceDraftFeatureObject;
  }

  HRESULT get_DirectionReversed(VARIANT_BOOL* reversed) override;
  HRESULT get_Angle(Parameter** angle) override;
  HRESULT get_Edges(EdgeCollection** edges) override;
  // The faces that it tilts, beside those that every feature answers.
  using CKxPartFeature::get_Faces;
  HRESULT get_Faces(FaceCollection** faces) override;
  HRESULT get_DirectionEntity(IDispatch** entity) override;
  HRESULT get_Definition(FaceDraftDefinition** definition) override;
  HRESULT put_Definition(FaceDraftDefinition* definition) override;

 private:
  // The taper type, which every own member needs.
  HRESULT ReadTaperType(int& type) const;

  KxChild<CKxFaceDraftDefinition> definition_;
};

// The face drafts of a part: those about edges, then the others.
class CKxFaceDraftFeatures final : public KxFeatureCollection<FaceDraftFeatures, FaceDraftFeature,
                                                              RDxTaperEdge, RDxTaperShadow> {
 public:
  using KxFeatureCollection::KxFeatureCollection;

  LONG TypeCode() const override { return kFaceDraftFeaturesObject; }

  HRESULT AddByDirectionWithEdges(FaceCollection* faces, EdgeCollection* edges, VARIANT angle,
                                  IDispatch* direction, VARIANT_BOOL flag,
                                  FaceDraftFeature** result) override;
  HRESULT AddByPlane(FaceCollection* faces, VARIANT angle, IDispatch* plane, VARIANT_BOOL flag,
                     FaceDraftFeature** result) override;
  HRESULT AddByDirection(FaceCollection* faces, VARIANT angle, IDispatch* direction,
                         VARIANT_BOOL flag, FaceDraftFeature** result) override;
  HRESULT Add(FaceDraftDefinition* definition, FaceDraftFeature** result) override;
  HRESULT CreateDefinition(FaceDraftDefinition** result) override;

 private:
  HRESULT AddValues(const KxFaceDraftValues& values, FaceDraftFeature** result);
};
