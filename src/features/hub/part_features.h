/*
 * Declares the hub object through which clients reach a part's features, their collections by
 * kind, and paths. It is at once an enumerable list of features and the owner of paths. Feature
 * objects, paths and collections are each kept in a cache, so repeated requests can share one
 * object. Collections are cached by their C++ class, in one of two caches that differ in how long
 * they keep what they hold.
 */
#pragma once

#include <tuple>
#include <typeinfo>

#include "basekit/part_representation.h"
#include "core/automation.h"
#include "core/cache.h"
#include "core/object_support.h"
#include "core/ref_context_key.h"
#include "features/base/feature_list.h"
#include "features/hub/feature_lists.h"
#include "features/swept/path/path_owner.h"
#include "idl/features/part_features.h"

// Forward declarations suffice for the signatures below; a file that uses these objects must
// include their own headers.
class CKxPartFeatureBase;
class CKxPath;
class IKxFeatureCreator;

// The features of a part. It owns the collection of each kind and every feature object.
class CKxPartFeatures final
    : public KxFeatureList<KxAutomation<XObjectSupport, PartFeatures>, PartFeature>,
      public KxPathOwner {
 public:
  explicit CKxPartFeatures(CCalvoraPvtFactory& factory);
  // Defined in the source file, so that the code which destroys the caches is compiled there and
  // not in each file that includes this header.
  ~CKxPartFeatures() override;

  LONG TypeCode() const override { return kPartFeaturesObject; }

  // The one road from a feature, seen through an occurrence or none, to its automation object.
  HRESULT GetOrCreateFeatureObject(RDxNode* feature, IKxComponentOccurrence* context,
                                   CComPtr<CKxPartFeatureBase>& object);
  // Adds the query for `iid` to the road above. Callers that need the C++ object itself use the
  // other form.
  HRESULT GetFeatureObject(RDxNode* feature, IKxComponentOccurrence* context, REFIID iid,
                           void** result);

  // Asks the document at each call and stores nothing, so the answer follows the document's
  // present subtype.
  bool IsSheetMetalPart();
  KxFeatureLists& Lists() { return lists_; }
  HRESULT GetFeatureCreator(IKxFeatureCreator*& creator);

  // The hub's one `Collection`, made on first use. Null when memory is exhausted.
  template <class Collection, KxKeep keep = KxKeep::kWhileOwnerLives>
  CComPtr<Collection> GetCollection() {
    // The key is the address of the type_info of the exact class named. Asking for a base class,
    // or for the same class with another `keep`, looks up a different entry and can make a second
    // object.
    const CComPtr<KxObject> kept =
        std::get<Collections<keep>>(collections_)
            .template GetOrCreate<Collection>(&typeid(Collection), *this);
    // The downcast holds because an entry under this key was made as a `Collection`. Storing any
    // other class under the key would make it undefined behaviour. A null pointer stays null
    // through the cast.
    return static_cast<Collection*>(kept.p);
  }

  // Gives a single feature, the first base feature found, whereas get_BaseFeatures gives the
  // collection. With no base feature it returns S_FALSE and a null result.
  HRESULT get_BaseFeature(NonParametricBaseFeature** result) override;
  HRESULT CreatePath(IDispatch* curve, Path** result) override;
  HRESULT CreatePathFromEntities(ObjectCollection* curves, Path** result) override;

  // The one road from a chain of curves or a loop of a sketch, seen through an occurrence or
  // none, to its path.
  HRESULT GetOrCreatePathObject(RSeIDed* path, IKxComponentOccurrence* context,
                                CComPtr<CKxPath>& object) override;
  HRESULT GetPathObject(RSeIDed* path, IKxComponentOccurrence* context, REFIID iid, void** result);

  // The order of these getters is free: they override virtual functions of the PartFeatures
  // interface, which alone fixes the layout that clients call through. A signature that drifts
  // from the interface is caught by `override`.
  HRESULT get_ChamferFeatures(ChamferFeatures** result) override;
  HRESULT get_CircularPatternFeatures(CircularPatternFeatures** result) override;
  HRESULT get_CoilFeatures(CoilFeatures** result) override;
  HRESULT get_DecalFeatures(DecalFeatures** result) override;
  HRESULT get_DeleteFaceFeatures(DeleteFaceFeatures** result) override;
  HRESULT get_EmbossFeatures(EmbossFeatures** result) override;
  HRESULT get_ExtrudeFeatures(ExtrudeFeatures** result) override;
  HRESULT get_FaceDraftFeatures(FaceDraftFeatures** result) override;
  HRESULT get_FilletFeatures(FilletFeatures** result) override;
  HRESULT get_FreeformFeatures(FreeformFeatures** result) override;
  HRESULT get_DirectEditFeatures(DirectEditFeatures** result) override;
  HRESULT get_HoleFeatures(HoleFeatures** result) override;
  HRESULT get_KnitFeatures(KnitFeatures** result) override;
  HRESULT get_BoundaryPatchFeatures(BoundaryPatchFeatures** result) override;
  HRESULT get_LoftFeatures(LoftFeatures** result) override;
  HRESULT get_MirrorFeatures(MirrorFeatures** result) override;
  HRESULT get_BaseFeatures(NonParametricBaseFeatures** result) override;
  HRESULT get_RectangularPatternFeatures(RectangularPatternFeatures** result) override;
  HRESULT get_SketchDrivenPatternFeatures(SketchDrivenPatternFeatures** result) override;
  HRESULT get_ReplaceFaceFeatures(ReplaceFaceFeatures** result) override;
  HRESULT get_RevolveFeatures(RevolveFeatures** result) override;
  HRESULT get_RibFeatures(RibFeatures** result) override;
  HRESULT get_RuledSurfaceFeatures(RuledSurfaceFeatures** result) override;
  HRESULT get_ShellFeatures(ShellFeatures** result) override;
  HRESULT get_SplitFeatures(SplitFeatures** result) override;
  HRESULT get_SweepFeatures(SweepFeatures** result) override;
  HRESULT get_ThickenFeatures(ThickenFeatures** result) override;
  HRESULT get_ThreadFeatures(ThreadFeatures** result) override;
  HRESULT get_ReferenceFeatures(ReferenceFeatures** result) override;
  HRESULT get_MoveFaceFeatures(MoveFaceFeatures** result) override;
  HRESULT get_SculptFeatures(SculptFeatures** result) override;
  HRESULT get_TrimFeatures(TrimFeatures** result) override;
  HRESULT get_ExtendFeatures(ExtendFeatures** result) override;
  HRESULT get_ClientFeatures(ClientFeatures** result) override;
  HRESULT get_BendPartFeatures(BendPartFeatures** result) override;
  HRESULT get_qStampFeatures(qStamps** result) override;
  HRESULT get_CombineFeatures(CombineFeatures** result) override;
  HRESULT get_MoveFeatures(MoveFeatures** result) override;
  HRESULT get_BossFeatures(BossFeatures** result) override;
  HRESULT get_GrillFeatures(GrillFeatures** result) override;
  HRESULT get_LipFeatures(LipFeatures** result) override;
  HRESULT get_RestFeatures(RestFeatures** result) override;
  HRESULT get_RuleFilletFeatures(RuleFilletFeatures** result) override;
  HRESULT get_SnapFitFeatures(SnapFitFeatures** result) override;
  HRESULT get_UnwrapFeatures(UnwrapFeatures** result) override;
  HRESULT get_CoreCavityFeatures(CoreCavityFeatures** result) override;
  HRESULT get_SkaldFreeformFeatures(SkaldFreeformFeatures** result) override;
  HRESULT get_MidSurfaceFeatures(MidSurfaceFeatures** result) override;
  HRESULT get_FaceOffsetFeatures(FaceOffsetFeatures** result) override;
  HRESULT get_MarkFeatures(MarkFeatures** result) override;
  HRESULT get_FinishFeatures(FinishFeatures** result) override;
  HRESULT get_SimplifyFeatures(SimplifyFeatures** result) override;
  HRESULT get_SlotFeatures(SlotFeatures** result) override;

 private:
  // Values are held as KxObject, the common base, so that one cache can hold collections of
  // unrelated classes.
  template <KxKeep keep>
  using Collections = KxCache<const std::type_info*, KxObject, keep>;

  // Overrides the query so that a sheet-metal collection can answer for the hub; other requests go
  // on to the base list.
  HRESULT InternalQueryInterface(REFIID iid, void** result) override;
  // Supplies the nodes that WrapItem then turns into objects one at a time.
  HRESULT ListItems(RDxNodes& features) override;
  HRESULT WrapItem(RDxNode* const& feature, PartFeature** result) override;

  // Members are destroyed in reverse order of declaration: the collections go first, then the
  // paths and feature objects, and these lists last. Keep that in mind before reordering them.
  KxFeatureLists lists_;
  // Constant, so a hub never changes between the folded part and the flat pattern.
  const UTxPartRepID representation_;
  // Keyed by node and occurrence together, the node being the one that KxFeatureNodeToServe
  // returns.
  KxCache<KxRefContextKey, CKxPartFeatureBase> features_;
  KxPathCache paths_;
  // std::get picks the cache by type, which compiles only while the two entries have different
  // types. A third way of keeping needs an entry of its own here.
  std::tuple<Collections<KxKeep::kWhileOwnerLives>, Collections<KxKeep::kWhileInUse>> collections_;
};
