#pragma once

#include <vector>

#include "features/base/feature_collection.h"
#include "features/sheetmetal/feature_base.h"
#include "idl/features/sheetmetal/unfold.h"
#include "sheetmodel/bends.h"

struct KxUnfoldingValues;
class IKxUnfoldOperations;

// What tells an unfold from a refold: the model reads and writes of its kind.
struct KxUnfoldingKind {
  bool (*readBends)(const RDxFeature& feature, std::vector<MBxAPIBend>& bends);
  HRESULT(*redefine)
  (IKxUnfoldOperations& operations, RDxFeature& feature, const KxUnfoldingValues& values);
};

extern const KxUnfoldingKind kUnfoldKind;
extern const KxUnfoldingKind kRefoldKind;

// What an unfold and a refold share, for a feature object of either.
struct KxUnfolding {
  static HRESULT GetBends(CKxSheetMetalFeatureBase& feature, const KxUnfoldingKind& kind,
                          BendsEnumerator** result);
  static HRESULT GetStationaryFace(CKxSheetMetalFeatureBase& feature, Face** result);
  // The carried sketches, or their copies.
  static HRESULT GetSketches(CKxSheetMetalFeatureBase& feature, bool copies,
                             SketchesEnumerator** result);
  static HRESULT SetDefinition(CKxSheetMetalFeatureBase& feature, const KxUnfoldingKind& kind,
                               IDispatch* face, const VARIANT& bends, const VARIANT& sketches);
  // The new unfold, or refold, that `Add` makes.
  static HRESULT Create(CCalvoraPvtFactory* factory, IDispatch* face, const VARIANT& bends,
                        const VARIANT& sketches, bool refold, RDxNode*& made);
};

// An unfold or a refold, seen directly or through an occurrence: one class for both.
template <class Plain, class Proxy, LONG kPlainCode, LONG kProxyCode, const KxUnfoldingKind& kKind>
class CKxUnfoldingFeature final : public CKxSheetMetalFeature<Plain, Proxy> {
 public:
  using CKxSheetMetalFeature<Plain, Proxy>::CKxSheetMetalFeature;

  LONG TypeCode() const override { return this->InContext() ? kProxyCode : kPlainCode; }

  HRESULT get_Bends(BendsEnumerator** result) override {
    return KxUnfolding::GetBends(*this, kKind, result);
  }
  HRESULT get_StationaryFace(Face** result) override {
    return KxUnfolding::GetStationaryFace(*this, result);
  }
  HRESULT get_UnconsumedSketches(SketchesEnumerator** result) override {
    return KxUnfolding::GetSketches(*this, false, result);
  }
  HRESULT get_CopiedSketches(SketchesEnumerator** result) override {
    return KxUnfolding::GetSketches(*this, true, result);
  }
  HRESULT SetDefinition(IDispatch* face, VARIANT bends, VARIANT sketches) override {
    return KxUnfolding::SetDefinition(*this, kKind, face, bends, sketches);
  }
};

using CKxUnfoldFeature =
    CKxUnfoldingFeature<UnfoldFeature, UnfoldFeatureProxy, kUnfoldFeatureObject,
                        kUnfoldFeatureProxyObject, kUnfoldKind>;
using CKxRefoldFeature =
    CKxUnfoldingFeature<RefoldFeature, RefoldFeatureProxy, kRefoldFeatureObject,
                        kRefoldFeatureProxyObject, kRefoldKind>;

// The unfolds of a sheet-metal part, and the way to add one.
class CKxUnfoldFeatures final
    : public KxFeatureCollection<UnfoldFeatures, UnfoldFeature, MBxUnBendFeature> {
 public:
  using KxFeatureCollection::KxFeatureCollection;

  LONG TypeCode() const override { return kUnfoldFeaturesObject; }

  HRESULT Add(IDispatch* face, VARIANT bends, VARIANT sketches, UnfoldFeature** result) override;
};

// The refolds of a sheet-metal part, and the way to add one.
class CKxRefoldFeatures final
    : public KxFeatureCollection<RefoldFeatures, RefoldFeature, MBxRefoldFeature> {
 public:
  using KxFeatureCollection::KxFeatureCollection;

  LONG TypeCode() const override { return kRefoldFeaturesObject; }

  HRESULT Add(IDispatch* face, VARIANT bends, VARIANT sketches, RefoldFeature** result) override;
};
