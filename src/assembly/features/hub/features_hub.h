#pragma once

#include <typeinfo>

#include "asmmodel/features/body_modifying.h"
#include "core/cache.h"
#include "core/ref_context_key.h"
#include "features/base/feature_list.h"
#include "features/base/twin_collection.h"
#include "features/swept/path/path_owner.h"
#include "idl/features/assembly/features.h"

class CKxAssemblyPartFeatureBase;
class RDxAssembly;

// The features of an assembly, and the way to the collection of each kind. It owns every
// assembly feature object, one for each feature and occurrence through which it is seen; the
// collections of the kinds count, index and list through it, and wrap what they make through it.
// Every question lists the features anew, in the order of the browser.
class CKxFeatures final : public KxFeatureList<KxAutomation<KxObject, Features>, PartFeature>,
                          public KxAssemblyFeatureLists,
                          public KxPathOwner {
 public:
  explicit CKxFeatures(CCalvoraPvtFactory& factory);
  ~CKxFeatures() override;

  LONG TypeCode() const override { return kAssemblyFeaturesObject; }

  HRESULT GetAssembly(RDxAssembly*& assembly);

  // The one road from a body-modifying feature, seen through an occurrence or none, to its
  // object. E_FAIL for a kind that has no class.
  HRESULT GetOrCreateFeatureObject(RDxNode* feature, IKxComponentOccurrence* context,
                                   CComPtr<CKxAssemblyPartFeatureBase>& object);
  HRESULT GetFeatureObject(RDxNode* feature, IKxComponentOccurrence* context, REFIID iid,
                           void** result) override;
  // The one road from a chain of curves or a loop of a sketch, seen through an occurrence or
  // none, to its path.
  HRESULT GetOrCreatePathObject(RSeIDed* path, IKxComponentOccurrence* context,
                                CComPtr<CKxPath>& object) override;
  HRESULT GetPathObject(RSeIDed* path, IKxComponentOccurrence* context, REFIID iid, void** result);
  // Kind 14 stands for every kind that has a class, with the client features and finishes.
  HRESULT CollectFeaturesOfKind(LONG kind, RDxNodes& features) override;
  // Client features, and the other kinds that change no body, by their class, in browser order.
  HRESULT CollectFeaturesOfClass(const UTxGUID& kind, RDxNodes& features) override;

  HRESULT get_ChamferFeatures(ChamferFeatures** result) override;
  HRESULT get_ExtrudeFeatures(ExtrudeFeatures** result) override;
  HRESULT get_FilletFeatures(FilletFeatures** result) override;
  HRESULT get_HoleFeatures(HoleFeatures** result) override;
  HRESULT get_RevolveFeatures(RevolveFeatures** result) override;
  HRESULT get_SweepFeatures(SweepFeatures** result) override;
  HRESULT get_RectangularPatternFeatures(RectangularPatternFeatures** result) override;
  HRESULT get_CircularPatternFeatures(CircularPatternFeatures** result) override;
  HRESULT get_MirrorFeatures(MirrorFeatures** result) override;
  HRESULT get_SketchDrivenPatternFeatures(SketchDrivenPatternFeatures** result) override;
  HRESULT get_MoveFaceFeatures(MoveFaceFeatures** result) override;
  HRESULT get_ClientFeatures(ClientFeatures** result) override;
  HRESULT get_FaceOffsetFeatures(FaceOffsetFeatures** result) override;
  HRESULT get_MidSurfaceFeatures(MidSurfaceFeatures** result) override;
  HRESULT CreatePath(IDispatch* entity, Path** result) override;
  HRESULT CreatePathFromEntities(ObjectCollection* entities, Path** result) override;
  HRESULT get_ThreadFeatures(ThreadFeatures** result) override;
  HRESULT get_FinishFeatures(FinishFeatures** result) override;
  HRESULT get_SlotFeatures(SlotFeatures** result) override;

 private:
  HRESULT ListItems(RDxNodes& features) override;
  HRESULT WrapItem(RDxNode* const& feature, PartFeature** result) override;

  // The hub's one `Collection`, made on first use and kept while clients hold it. Null when
  // memory is exhausted.
  template <class Collection>
  CComPtr<Collection> GetCollection() {
    const CComPtr<KxObject> kept =
        collections_.template GetOrCreate<Collection>(&typeid(Collection), *this);
    return static_cast<Collection*>(kept.p);
  }

  KxCache<KxRefContextKey, CKxAssemblyPartFeatureBase> features_;
  KxPathCache paths_;
  KxCache<const std::type_info*, KxObject> collections_;
};
