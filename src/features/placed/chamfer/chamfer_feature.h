#pragma once

#include "asmmodel/features/body_modifying.h"
#include "core/child.h"
#include "dsgmodel/features/placed/chamfer.h"
#include "featsvc/placed/chamfer_operations.h"
#include "features/base/feature_collection.h"
#include "features/base/part_feature.h"
#include "features/base/twin_collection.h"

class KxChamferDefinitionBase;

// What a chamfer of a part and one of an assembly read alike of their states; the member of each
// is a line over these.
struct KxChamferReading {
  // The kind of the chamfer as a ChamferTypeEnum; E_FAIL for one outside it.
  static HRESULT GetChamferType(const CKxPartFeatureBase& chamfer, LONG& type);
  // Its edges, seen from `occurrence` (null for the part itself).
  static HRESULT GetChamferedEdges(CKxPartFeatureBase& chamfer, IKxComponentOccurrence* occurrence,
                                   EdgeCollection** result);
  static HRESULT GetDefinitionType(const CKxPartFeatureBase& chamfer, LONG* type);
  static HRESULT GetDefinition(CKxPartFeatureBase& chamfer,
                               KxKindChild<KxChamferDefinitionBase>& definition,
                               ChamferDefinition** result);
  static HRESULT GetOwnerFlag(CKxPartFeatureBase& chamfer, RDxStateSlot<bool> slot,
                              VARIANT_BOOL* flag);
};

// The class of a chamfer over `Base`, the base of a part's features or of an assembly's.
template <class Base>
class CKxChamferOf : public CKxPartFeature<ChamferFeature, ChamferFeatureProxy, Base> {
  using Reading = KxChamferReading;

 public:
  using CKxChamferOf::CKxPartFeature::CKxPartFeature;

  LONG TypeCode() const override {
    return this->InContext() ? kChamferFeatureProxyObject : kChamferFeatureObject;
  }

  HRESULT get_ChamferedEdges(EdgeCollection** result) override {
    return Reading::GetChamferedEdges(*this, this->Occurrence(), result);
  }
  HRESULT get_DefinitionType(LONG* type) override {
    return Reading::GetDefinitionType(*this, type);
  }
  HRESULT get_Definition(ChamferDefinition** result) override {
    return Reading::GetDefinition(*this, definition_, result);
  }
  HRESULT get_StateFlag5(VARIANT_BOOL* flag) override {
    return Reading::GetOwnerFlag(*this, RDxChamfer::kSmoothChain, flag);
  }
  HRESULT get_StateFlag9(VARIANT_BOOL* flag) override {
    return Reading::GetOwnerFlag(*this, RDxChamfer::kOption, flag);
  }

  // The kind of the chamfer as a ChamferTypeEnum; E_FAIL for one outside it.
  HRESULT GetChamferType(LONG& type) const { return Reading::GetChamferType(*this, type); }

 private:
  KxKindChild<KxChamferDefinitionBase> definition_;
};

// A chamfer of a part, seen directly or through an occurrence.
class CKxChamferFeature final : public CKxChamferOf<CKxPartFeatureBase> {
 public:
  using CKxChamferOf::CKxChamferOf;
};

// Chamfers as the features of a part and those of an assembly know them.
struct KxChamferKind {
  static constexpr UTxGUID g_guid = RDxChamfer::g_guid;
  static constexpr RDxAssemblyFeatureKind kAssemblyKind = RDxAssemblyFeatureKind::kChamfer;
};

// The chamfers of a part or of an assembly, and the ways to make one; an assembly's across the
// occurrence whose edges it bevels.
class CKxChamferFeatures final
    : public KxTwinFeatureCollection<ChamferFeatures, ChamferFeature, KxChamferKind> {
 public:
  using KxTwinFeatureCollection::KxTwinFeatureCollection;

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
  HRESULT AddFromFace(IDispatch* edges, IDispatch* face, bool onlyFirst, const VARIANT& first,
                      const VARIANT& second, VARIANT_BOOL smoothChain, VARIANT_BOOL option,
                      LONG type, ChamferFeature** result);
  // The host's call that makes a chamfer of a kind (a ChamferTypeEnum), on either side.
  HRESULT CreateChamfer(LONG type, const KxChamferInput& input, ChamferFeature** result);
};
