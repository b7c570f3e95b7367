#pragma once

#include "core/child.h"
#include "dsgmodel/features/placed/chamfer.h"
#include "featsvc/placed/chamfer_operations.h"
#include "features/base/feature_collection.h"
#include "features/base/part_feature.h"

class KxChamferDefinitionBase;

// A chamfer of a part, seen directly or through an occurrence.
class CKxChamferFeature final : public CKxPartFeature<ChamferFeature, ChamferFeatureProxy> {
 public:
  using CKxPartFeature::CKxPartFeature;

  LONG TypeCode() const override {
    return InContext() ? kChamferFeatureProxyObject : kChamferFeatureObject;
  }

  HRESULT get_ChamferedEdges(EdgeCollection** result) override;
  HRESULT get_DefinitionType(LONG* type) override;
  HRESULT get_Definition(ChamferDefinition** result) override;
  HRESULT get_StateFlag5(VARIANT_BOOL* flag) override;
  HRESULT get_StateFlag9(VARIANT_BOOL* flag) override;

  // The kind of the chamfer as a ChamferTypeEnum; E_FAIL for one outside it.
  HRESULT GetChamferType(LONG& type) const;

 private:
  HRESULT GetOwnerFlag(RDxStateSlot<bool> slot, VARIANT_BOOL* flag);

  KxKindChild<KxChamferDefinitionBase> definition_;
};

// The chamfers of a part, and the ways to make one.
class CKxChamferFeatures final
    : public KxFeatureCollection<ChamferFeatures, ChamferFeature, RDxChamfer> {
 public:
  using KxFeatureCollection::KxFeatureCollection;

  LONG TypeCode() const override { return kChamferFeaturesObject; }

  HRESULT AddDistanceChamfer(IDispatch* edges, VARIANT distance, VARIANT_BOOL smoothChain,
                             VARIANT_BOOL distanceOption, VARIANT_BOOL option,
                             ChamferFeature** result) override;
  HRESULT AddDistanceAndAngleChamfer(IDispatch* edges, IDispatch* face, VARIANT distance,
                                     VARIANT angle, VARIANT_BOOL smoothChain, VARIANT_BOOL option,
                                     ChamferFeature** result) override;
  HRESULT AddTwoDistancesChamfer(IDispatch* edges, IDispatch* face, VARIANT distanceOne,
                                 VARIANT distanceTwo, VARIANT_BOOL smoothChain, VARIANT_BOOL option,
                                 ChamferFeature** result) override;

 private:
  // What the three ways share: the document test and the edges.
  HRESULT ReadEdges(IDispatch* edges, bool onOnePath, KxChamferInput& input);
  // The face, which every modeler edge of `edges` must bound, or only the first.
  HRESULT ReadFace(IDispatch* edges, IDispatch* face, bool onlyFirst, KxChamferInput& input);
  // The two ways that measure from a face: two values, and the host operation that makes it.
  using MakeFromFace = HRESULT (IKxChamferOperations::*)(const KxChamferInput&, RDxFeature*&);
  HRESULT AddFromFace(IDispatch* edges, IDispatch* face, bool onlyFirst, const VARIANT& first,
                      const VARIANT& second, VARIANT_BOOL smoothChain, VARIANT_BOOL option,
                      MakeFromFace make, ChamferFeature** result);
};
