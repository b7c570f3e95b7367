/*
 * Answers two questions about an assembly: which features it has, and which automation object
 * stands for each. The Collect methods walk the assembly anew on each call and return bare nodes;
 * GetOrCreateFeatureObject turns a node into its object, choosing the class by the node's type,
 * its template or a row of kClasses. Objects are cached under the node together with the
 * occurrence it is seen through, so a repeated question finds the same object. Paths and the
 * collections of each kind have caches of their own. The list inherited by the hub uses the same
 * roads, through ListItems and WrapItem.
 */
#include "assembly/features/hub/features_hub.h"

#include <algorithm>

#include "apikit/argument_refusal.h"
#include "assembly/base/assembly_of.h"
#include "assembly/features/client/client_feature.h"
#include "assembly/features/finish/finish_feature.h"
#include "assembly/features/mirror/mirror_feature.h"
#include "assembly/features/move_face/move_face_feature.h"
#include "assembly/features/patterns/circular_pattern.h"
#include "assembly/features/patterns/rectangular_pattern.h"
#include "assembly/features/patterns/sketch_driven_pattern.h"
#include "assembly/features/placed/chamfer_feature.h"
#include "assembly/features/placed/fillet_feature.h"
#include "assembly/features/placed/hole_feature.h"
#include "assembly/features/placed/slot_feature.h"
#include "assembly/features/placed/thread_feature.h"
#include "assembly/features/sketched/extrude_feature.h"
#include "assembly/features/surfaces/face_offset_feature.h"
#include "assembly/features/surfaces/mid_surface_feature.h"
#include "assembly/features/swept/revolve_feature.h"
#include "assembly/features/swept/sweep_feature.h"
#include "browsetree/entry.h"
#include "compmodel/finish.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/assembly.h"
#include "features/client/client_features.h"
#include "features/finish/finish/finish_features.h"
#include "features/placed/hole/hole_features.h"
#include "features/placed/slots/slot_features.h"
#include "features/placed/thread/thread_feature.h"
#include "features/sketched/revolve/revolve_features.h"
#include "features/surfaces/face_offset/face_offset_feature.h"
#include "features/surfaces/mid_surface/mid_surface_feature.h"
#include "features/swept/path/path.h"
#include "features/swept/path/path_loops.h"
#include "features/swept/sweep/sweep_features.h"
#include "paramcore/browser_util.h"
#include "paramcore/fragment.h"
#include "paramcore/node_set.h"

namespace {

// How a body-modifying feature of one kind becomes its automation object. Where two classes share
// a kind, the first whose test the primitive passes serves it.
struct AssemblyFeatureClass {
  RDxAssemblyFeatureKind kind;
  CComPtr<CKxAssemblyPartFeatureBase> (*make)(const KxFeatureSubject& subject);
  // Null means that the kind alone decides, so the row also serves a feature without a primitive.
  // A row with a test needs a primitive to pass it.
  bool (*fits)(const RDxFeature& primitive) = nullptr;
};

// Told apart from IsSlot because a hole and a slot carry the same kind, kHole; only the primitive
// shows which one it is.
bool IsHole(const RDxFeature& primitive) {
  return RDxHoleUtil::IsHoleFeature(primitive);
}

bool IsSlot(const RDxFeature& primitive) {
  return RDxHoleUtil::IsSlotFeature(primitive);
}

// Gives every row the same function type whatever class it makes. The returned pointer takes its
// own reference to the new object, and a null one passes through for the caller to report as
// E_OUTOFMEMORY.
template <class Class>
CComPtr<CKxAssemblyPartFeatureBase> Make(const KxFeatureSubject& subject) {
  return KxNew<Class>(subject).p;
}

// A kind that is added here also joins the kinds that `Features` lists (kListedKinds).
constexpr AssemblyFeatureClass kClasses[] = {
    {RDxAssemblyFeatureKind::kExtrude, Make<CKxAssemblyExtrudeFeature>},
    {RDxAssemblyFeatureKind::kChamfer, Make<CKxAssemblyChamferFeature>},
    {RDxAssemblyFeatureKind::kFillet, Make<CKxAssemblyFilletFeature>},
    {RDxAssemblyFeatureKind::kRevolve, Make<CKxAssemblyRevolveFeature>},
    {RDxAssemblyFeatureKind::kSweep, Make<CKxAssemblySweepFeature>},
    {RDxAssemblyFeatureKind::kHole, Make<CKxAssemblyHoleFeature>, IsHole},
    {RDxAssemblyFeatureKind::kHole, Make<CKxAssemblySlotFeature>, IsSlot},
    {RDxAssemblyFeatureKind::kThread, Make<CKxAssemblyThreadFeature>},
    {RDxAssemblyFeatureKind::kRectangularPattern, Make<CKxAssemblyRectangularPatternFeature>},
    {RDxAssemblyFeatureKind::kCircularPattern, Make<CKxAssemblyCircularPatternFeature>},
    {RDxAssemblyFeatureKind::kSketchDrivenPattern, Make<CKxAssemblySketchDrivenPatternFeature>},
    {RDxAssemblyFeatureKind::kMoveFace, Make<CKxAssemblyMoveFaceFeature>},
    {RDxAssemblyFeatureKind::kMirror, Make<CKxAssemblyMirrorFeature>},
};

// The kinds that the hub's own list holds, whether built or not.
constexpr RDxAssemblyFeatureKind kListedKinds[] = {
    RDxAssemblyFeatureKind::kHole,
    RDxAssemblyFeatureKind::kExtrude,
    RDxAssemblyFeatureKind::kChamfer,
    RDxAssemblyFeatureKind::kFillet,
    RDxAssemblyFeatureKind::kSweep,
    RDxAssemblyFeatureKind::kRevolve,
    RDxAssemblyFeatureKind::kMoveFace,
    RDxAssemblyFeatureKind::kCircularPattern,
    RDxAssemblyFeatureKind::kRectangularPattern,
    RDxAssemblyFeatureKind::kMirror,
    RDxAssemblyFeatureKind::kSketchDrivenPattern,
    RDxAssemblyFeatureKind::kThread,
};

// Compares a feature's kind with the number a client asked for. With kAll, a kExtrude feature
// passes because kListedKinds holds it; a kind outside that list fails, though asking for it by
// its own number still matches.
bool IsOfKind(RDxAssemblyFeatureKind kind, LONG asked) {
  if (asked == static_cast<LONG>(RDxAssemblyFeatureKind::kAll)) {
    return std::ranges::find(kListedKinds, kind) != std::end(kListedKinds);
  }
  // The comparison is made as LONG, so a number that names no kind simply matches no feature and
  // gives an empty list, not an error.
  return static_cast<LONG>(kind) == asked;
}

// The feature's own node, for the primitive that stands in for it.
RDxNode* FeatureToServe(RDxNode* node) {
  // A body-modifying feature already is the node to serve, so its dependents are not searched.
  if (KxIsA<RDxBodyModifyingFeature>(node)) {
    return node;
  }
  // Other features may depend on the same primitive for their own reasons, so being a dependent is
  // not enough: the feature must name this very node as its primitive.
  for (RDxNode* dependent : node->Dependents()) {
    auto* feature = KxMetaCast<RDxBodyModifyingFeature>(dependent);
    if (feature && feature->GetPrimitive() == node) {
      return feature;
    }
  }
  // With no such feature the node comes back unchanged. The caller casts the result again, and
  // that cast is what rejects it.
  return node;
}

}  // namespace

CKxFeatures::CKxFeatures(CCalvoraPvtFactory& factory) : KxFeatureList(factory) {}

// Defined here, where CKxAssemblyPartFeatureBase is a complete type; the header only declares it,
// while destroying the cache of feature objects may need its definition.
CKxFeatures::~CKxFeatures() = default;

// The assembly is looked up through the factory at each call, and the hub keeps no pointer to it.
HRESULT CKxFeatures::GetAssembly(RDxAssembly*& assembly) {
  return KxAssemblyOf(Factory(), assembly);
}

// Every kind together holds the client features and finishes too, all in one walk of the
// browser, which shows each of them in its order.
HRESULT CKxFeatures::CollectFeaturesOfKind(LONG kind, RDxNodes& features) {
  RDxAssembly* assembly = nullptr;
  KX_TRY(GetAssembly(assembly));
  // A single kind needs only the body-modifying features, since client features and finishes are
  // found by class and not by kind. Slots come back with holes when kHole is asked for, because
  // the primitive is not tested here.
  if (kind != static_cast<LONG>(RDxAssemblyFeatureKind::kAll)) {
    for (RDxBodyModifyingFeature* feature : RDxBodyModifyingFeaturesOf(*assembly)) {
      if (IsOfKind(feature->GetKind(), kind)) {
        features.push_back(feature);
      }
    }
    return S_OK;
  }
  // The browser can show one node under several entries. The set keeps its first place only:
  // entries A, B, A give the list A, B.
  RDxNodeSet met;
  for (RDxNode* node : assembly->GetFragment()->RootEntry().SubjectsInOrder()) {
    if (!node || node->IsDeleted() || met.Contains(node)) {
      continue;
    }
    const auto* feature = KxMetaCast<RDxBodyModifyingFeature>(node);
    // A body-modifying feature is judged by its kind alone; the class tests are reached only by
    // nodes that are not one.
    if (feature ? IsOfKind(feature->GetKind(), kind)
                : KxIsA<RDxClientFeature>(node) || KxIsA<CMxFinishConstraint>(node)) {
      met.Insert(node);
      features.push_back(node);
    }
  }
  return S_OK;
}

// In one walk of the browser, which shows each of them.
HRESULT CKxFeatures::CollectFeaturesOfClass(const UTxGUID& kind, RDxNodes& features) {
  RDxAssembly* assembly = nullptr;
  KX_TRY(GetAssembly(assembly));
  // Two of the GUIDs name node classes and are tested by class. Any other GUID is compared with
  // the template of the node, which must then be an RDxFeature.
  const auto isOfKind = [&](const RDxNode* node) {
    if (kind == RDxClientFeature::g_guid) {
      return KxIsA<RDxClientFeature>(node);
    }
    if (kind == CMxFinishConstraint::g_guid) {
      return KxIsA<CMxFinishConstraint>(node);
    }
    const auto* feature = KxMetaCast<RDxFeature>(node);
    return feature && feature->GetTemplateGUID() == kind;
  };
  RDxNodeSet met;
  for (RDxNode* node : assembly->GetFragment()->RootEntry().SubjectsInOrder()) {
    // The null test has to come first, as the later ones dereference the node. A node shown twice
    // is still listed once, at its first place.
    if (node && !node->IsDeleted() && isOfKind(node) && !met.Contains(node)) {
      met.Insert(node);
      features.push_back(node);
    }
  }
  return S_OK;
}

// Tries three roads in turn: client features and finishes, then face offsets and mid-surfaces,
// then body-modifying features by their row in kClasses. Each looks in the cache before it makes
// anything, and stores what it makes under the key it looked for.
HRESULT CKxFeatures::GetOrCreateFeatureObject(RDxNode* node, IKxComponentOccurrence* context,
                                              CComPtr<CKxAssemblyPartFeatureBase>& object) {
  // Dropping what the caller's pointer held means that a refusal below leaves it null and not
  // pointing at an earlier feature.
  object.Release();
  KX_REQUIRE(node, E_INVALIDARG);
  // The kinds that change no body stand for their own nodes.
  const bool client = KxIsA<RDxClientFeature>(node);
  if (client || KxIsA<CMxFinishConstraint>(node)) {
    // The context is part of the key, so a finish seen directly and the same finish seen through
    // an occurrence are two entries with two objects.
    const KxRefContextKey key = {node, context};
    if (const auto cached = features_.Find(key)) {
      object = cached;
      return S_OK;
    }
    const KxFeatureSubject subject = {*this, *node, context};
    // Both arms are converted to the base pointer because the conditional operator needs one
    // common type, which the two classes' pointers do not offer.
    object = client ? CComPtr<CKxAssemblyPartFeatureBase>(KxNew<CKxAmClientFeature>(subject).p)
                    : CComPtr<CKxAssemblyPartFeatureBase>(KxNew<CKxAmFinishFeature>(subject).p);
    KX_REQUIRE(object, E_OUTOFMEMORY);
    return features_.Insert(key, object) ? S_OK : E_OUTOFMEMORY;
  }
  // A face offset or mid-surface stands for its own node too, a feature of its template.
  const auto* surface = KxMetaCast<RDxFeature>(node);
  // The default GUID is only a filler for a node that is no RDxFeature; the condition below tests
  // the pointer before it looks at the GUID.
  const UTxGUID surfaceKind = surface ? surface->GetTemplateGUID() : UTxGUID();
  // Decided before FeatureToServe is asked, which could otherwise put a body-modifying dependent
  // in the place of this node.
  if (surface &&
      (surfaceKind == RDxFaceOffsetStates::g_guid || surfaceKind == RDxMidSurfaceStates::g_guid)) {
    const KxRefContextKey key = {node, context};
    if (const auto cached = features_.Find(key)) {
      object = cached;
      return S_OK;
    }
    const KxFeatureSubject subject = {*this, *node, context};
    object =
        surfaceKind == RDxFaceOffsetStates::g_guid
            ? CComPtr<CKxAssemblyPartFeatureBase>(KxNew<CKxAssemblyFaceOffsetFeature>(subject).p)
            : CComPtr<CKxAssemblyPartFeatureBase>(KxNew<CKxAssemblyMidSurfaceFeature>(subject).p);
    KX_REQUIRE(object, E_OUTOFMEMORY);
    return features_.Insert(key, object) ? S_OK : E_OUTOFMEMORY;
  }
  // The node may be a feature or the primitive that stands in for it. For feature F with primitive
  // P, asking with either one leads to F.
  auto* feature = KxMetaCast<RDxBodyModifyingFeature>(FeatureToServe(node));
  KX_REQUIRE(feature, E_FAIL);
  // Keyed by the served feature and not by the node passed in, so that the primitive and its
  // feature share one object for each context.
  const KxRefContextKey key = {feature, context};
  // Only a hole turned slot, or back, replaces its object.
  if (const auto cached = features_.Find(key); cached && cached->FitsFeature()) {
    object = cached;
    return S_OK;
  }
  const RDxFeature* primitive = feature->GetPrimitive();
  // Rows are tried in order. A kHole feature whose primitive fails IsHole but passes IsSlot skips
  // the first hole row and becomes a slot object; a kHole feature without a primitive matches
  // neither and ends in E_FAIL.
  const auto* kind = std::ranges::find_if(kClasses, [&](const AssemblyFeatureClass& row) {
    return row.kind == feature->GetKind() && (!row.fits || (primitive && row.fits(*primitive)));
  });
  KX_REQUIRE(kind != std::end(kClasses), E_FAIL);
  object = kind->make({*this, *feature, context});
  KX_REQUIRE(object, E_OUTOFMEMORY);
  // Storing under the same key also replaces an object that was found above but no longer fits its
  // feature.
  return features_.Insert(key, object) ? S_OK : E_OUTOFMEMORY;
}

// The local pointer holds a reference until KxHandOut has dealt with the interface asked for. The
// out pointer is cleared first, so a failed lookup hands out nothing.
HRESULT CKxFeatures::GetFeatureObject(RDxNode* feature, IKxComponentOccurrence* context, REFIID iid,
                                      void** result) {
  KX_CLEAR_OUT(result);
  CComPtr<CKxAssemblyPartFeatureBase> object;
  KX_TRY(GetOrCreateFeatureObject(feature, context, object));
  return KxHandOut(object, iid, result);
}

// The hub's own list is the kAll list, so a new kind missing from kListedKinds would not appear in
// it.
HRESULT CKxFeatures::ListItems(RDxNodes& features) {
  return CollectFeaturesOfKind(static_cast<LONG>(RDxAssemblyFeatureKind::kAll), features);
}

// Items of the hub's list are seen directly, hence the null context; they share cache entries with
// any other lookup made without an occurrence.
HRESULT CKxFeatures::WrapItem(RDxNode* const& feature, PartFeature** result) {
  return GetFeatureObject(feature, nullptr, KX_IID_AND_OUT(result));
}

// Like the getters below it, finds the collection by its C++ class through GetCollection and hands
// out the interface asked for. Adding a kind of collection takes only another getter of this form,
// not another cache.
HRESULT CKxFeatures::get_ExtrudeFeatures(ExtrudeFeatures** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(GetCollection<CKxExtrudeFeatures>(), result);
}

HRESULT CKxFeatures::get_ChamferFeatures(ChamferFeatures** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(GetCollection<CKxChamferFeatures>(), result);
}

HRESULT CKxFeatures::get_FilletFeatures(FilletFeatures** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(GetCollection<CKxFilletFeatures>(), result);
}

HRESULT CKxFeatures::get_ClientFeatures(ClientFeatures** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(GetCollection<CKxClientFeatures>(), result);
}

HRESULT CKxFeatures::get_RevolveFeatures(RevolveFeatures** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(GetCollection<CKxRevolveFeatures>(), result);
}

HRESULT CKxFeatures::get_SweepFeatures(SweepFeatures** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(GetCollection<CKxSweepFeatures>(), result);
}

// Holes and slots have separate collections although their features share the kind kHole.
HRESULT CKxFeatures::get_HoleFeatures(HoleFeatures** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(GetCollection<CKxHoleFeatures>(), result);
}

HRESULT CKxFeatures::get_SlotFeatures(SlotFeatures** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(GetCollection<CKxSlotFeatures>(), result);
}

HRESULT CKxFeatures::get_MoveFaceFeatures(MoveFaceFeatures** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(GetCollection<CKxMoveFaceFeatures>(), result);
}

HRESULT CKxFeatures::get_CircularPatternFeatures(CircularPatternFeatures** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(GetCollection<CKxCircularPatternFeatures>(), result);
}

HRESULT CKxFeatures::get_RectangularPatternFeatures(RectangularPatternFeatures** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(GetCollection<CKxRectangularPatternFeatures>(), result);
}

HRESULT CKxFeatures::get_SketchDrivenPatternFeatures(SketchDrivenPatternFeatures** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(GetCollection<CKxSketchDrivenPatternFeatures>(), result);
}

HRESULT CKxFeatures::get_ThreadFeatures(ThreadFeatures** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(GetCollection<CKxThreadFeatures>(), result);
}

// A chain of the curves of the assembly's sketches, which the host keeps for the client.
HRESULT CKxFeatures::CreatePath(IDispatch* entity, Path** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(entity, KxRefuseArgument(E_INVALIDARG, L"entity", KxArgumentFault::kNotGiven));
  // Checked here because the factory is dereferenced in the call that builds the loop.
  KX_REQUIRE(Factory(), E_FAIL);
  RDxLoop3* loop = nullptr;
  KX_TRY(KxCreatePathFromCurve(*Factory(), entity, loop));
  // The new loop goes through the path cache with no context, so asking again for the path of this
  // loop, seen directly, leads to the same cache entry.
  return GetPathObject(loop, nullptr, KX_IID_AND_OUT(result));
}

// Differs from CreatePath only in taking several curves. A missing collection is refused here;
// what the collection holds is judged by KxCreatePathFromCurves.
HRESULT CKxFeatures::CreatePathFromEntities(ObjectCollection* entities, Path** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(entities, KxRefuseArgument(E_INVALIDARG, L"entities", KxArgumentFault::kNotGiven));
  KX_REQUIRE(Factory(), E_FAIL);
  RDxLoop3* loop = nullptr;
  KX_TRY(KxCreatePathFromCurves(*Factory(), *entities, loop));
  return GetPathObject(loop, nullptr, KX_IID_AND_OUT(result));
}

// Shares paths_ with GetPathObject, so both give out the same path for one chain and context.
HRESULT CKxFeatures::GetOrCreatePathObject(RSeIDed* path, IKxComponentOccurrence* context,
                                           CComPtr<CKxPath>& object) {
  return paths_.GetOrCreate(*this, path, context, object);
}

HRESULT CKxFeatures::GetPathObject(RSeIDed* path, IKxComponentOccurrence* context, REFIID iid,
                                   void** result) {
  return paths_.Get(*this, path, context, iid, result);
}

HRESULT CKxFeatures::get_MirrorFeatures(MirrorFeatures** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(GetCollection<CKxMirrorFeatures>(), result);
}

HRESULT CKxFeatures::get_FaceOffsetFeatures(FaceOffsetFeatures** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(GetCollection<CKxFaceOffsetFeatures>(), result);
}

HRESULT CKxFeatures::get_MidSurfaceFeatures(MidSurfaceFeatures** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(GetCollection<CKxMidSurfaceFeatures>(), result);
}

HRESULT CKxFeatures::get_FinishFeatures(FinishFeatures** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(GetCollection<CKxFinishFeatures>(), result);
}
