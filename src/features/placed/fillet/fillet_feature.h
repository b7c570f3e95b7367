#pragma once

#include "asmmodel/features/body_modifying.h"
#include "core/child.h"
#include "dsgmodel/features/placed/fillet.h"
#include "featsvc/placed/fillet_operations.h"
#include "features/base/feature_collection.h"
#include "features/base/part_feature.h"
#include "features/base/twin_collection.h"
#include "features/placed/fillet/fillet_definition.h"
#include "idl/features/placed/fillet.h"

// What a fillet of a part and one of an assembly read alike of their states; the member of each
// is a line over these.
struct KxFilletReading {
  static HRESULT GetDefinition(CKxPartFeatureBase& fillet, KxChild<CKxFilletDefinition>& definition,
                               FilletDefinition** result);
  static HRESULT GetFlag(CKxPartFeatureBase& fillet, RDxStateSlot<bool> slot, VARIANT_BOOL* value);
  static HRESULT GetInvertedFlag(CKxPartFeatureBase& fillet, RDxStateSlot<bool> slot,
                                 VARIANT_BOOL* value);
};

// The class of a fillet over `Base`, the base of a part's features or of an assembly's.
template <class Base>
class CKxFilletOf : public CKxPartFeature<FilletFeature, FilletFeatureProxy, Base> {
  using Reading = KxFilletReading;

 public:
  using CKxFilletOf::CKxPartFeature::CKxPartFeature;

  LONG TypeCode() const override {
    return this->InContext() ? kFilletFeatureProxyObject : kFilletFeatureObject;
  }

  HRESULT get_Definition(FilletDefinition** result) override {
    return Reading::GetDefinition(*this, definition_, result);
  }
  HRESULT get_StateFlag2(VARIANT_BOOL* value) override {
    return Reading::GetFlag(*this, RDxFillet::kFlag2, value);
  }
  HRESULT get_InvertedStateFlag4(VARIANT_BOOL* value) override {
    return Reading::GetInvertedFlag(*this, RDxFillet::kFlag4, value);
  }
  HRESULT get_StateFlag8(VARIANT_BOOL* value) override {
    return Reading::GetFlag(*this, RDxFillet::kFlag8, value);
  }
  HRESULT get_StateFlag3(VARIANT_BOOL* value) override {
    return Reading::GetFlag(*this, RDxFillet::kFlag3, value);
  }
  HRESULT get_StateFlag5(VARIANT_BOOL* value) override {
    return Reading::GetFlag(*this, RDxFillet::kFlag5, value);
  }

 private:
  KxChild<CKxFilletDefinition> definition_;
};

// A fillet of a part, seen directly or through an occurrence.
class CKxFilletFeature final : public CKxFilletOf<CKxPartFeatureBase> {
 public:
  using CKxFilletOf::CKxFilletOf;
};

// Fillets as the features of a part and those of an assembly know them.
struct KxFilletKind {
  static constexpr UTxGUID g_guid = RDxFillet::g_guid;
  static constexpr RDxAssemblyFeatureKind kAssemblyKind = RDxAssemblyFeatureKind::kFillet;
};

// The fillets of a part or of an assembly, and the ways to make one in a part.
class CKxFilletFeatures final
    : public KxTwinFeatureCollection<FilletFeatures, FilletFeature, KxFilletKind> {
 public:
  using KxTwinFeatureCollection::KxTwinFeatureCollection;

  LONG TypeCode() const override { return kFilletFeaturesObject; }

  HRESULT AddFromEdges(IDispatch* edges, VARIANT radius, VARIANT_BOOL concave, VARIANT_BOOL convex,
                       VARIANT_BOOL flag3, VARIANT_BOOL flag4, VARIANT_BOOL flag5,
                       VARIANT_BOOL flag6, FilletFeature** result) override;
  HRESULT AddFromDefinition(IDispatch* definition, VARIANT_BOOL flag1, VARIANT_BOOL flag2,
                            VARIANT_BOOL flag3, VARIANT_BOOL flag4, VARIANT_BOOL flag5,
                            FilletFeature** result) override;
  HRESULT CreateDefinition(FilletDefinition** result) override;

 private:
  HRESULT AddEdgeFillet(CKxFilletDefinition& definition, const KxFilletFlags& flags,
                        FilletFeature** result);
  HRESULT AddFaceFillet(CKxFilletDefinition& definition, const KxFilletFlags& flags,
                        FilletFeature** result);
  HRESULT AddFullRoundFillet(CKxFilletDefinition& definition, const KxFilletFlags& flags,
                             FilletFeature** result);
  // The end of every road. A definition's refused creation is E_FAIL, whatever the service said.
  // In an assembly, the client's collections of edges or faces (`sources`) must all be seen
  // through one occurrence, on whose part the fillet is made.
  template <class Input>
  HRESULT Create(HRESULT (IKxFilletOperations::*create)(RDxFragment&, const Input&, RDxFeature*&),
                 const Input& input, const std::vector<IUnknown*>& sources, FilletFeature** result,
                 bool refusalIsFailure = true);
};
