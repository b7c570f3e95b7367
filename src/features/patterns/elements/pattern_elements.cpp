/*
 * Presents the occurrences of a feature pattern as automation elements numbered from 1, where 1 is
 * the seed and higher numbers are its copies. An element adds just its number to its base; it
 * reaches the pattern through the collection that owns it, which in turn is owned by the pattern
 * feature. The pattern node is looked up again in each call that needs it, so elements hold no
 * pointer to it themselves. Paths, native objects and keys all start from the same pick, built
 * from that node and the number.
 */
#include "features/patterns/elements/pattern_elements.h"

#include <vector>

#include "apikit/call_boundary.h"
#include "apikit/get_value.h"
#include "core/enumerators/enum_variant.h"
#include "core/factory/private_factory.h"
#include "core/item_lookup.h"
#include "core/transient.h"
#include "dsgmodel/features/feature_faces.h"
#include "dsgmodel/features/patterns/base/pattern.h"
#include "dsgmodel/features/patterns/elements/occurrences.h"
#include "featsvc/feature_creator.h"
#include "featsvc/patterns/pattern_operations.h"
#include "features/base/part_feature_base.h"
#include "features/hub/part_features.h"
#include "features/patterns/base/pattern_feature.h"
#include "idl/enumerators.h"
#include "objpaths/pathed_object.h"

// The element.

CKxFeaturePatternElement::CKxFeaturePatternElement(CKxFeaturePatternElements& owner,
                                                   std::uint32_t occurrence)
    : KxTwin(owner, owner.Feature().GetInternalFeature(), owner.Feature().Occurrence()),
      occurrence_(occurrence) {}

CKxPartFeatureBase& CKxFeaturePatternElement::Feature() const {
  return OwnerAs<CKxFeaturePatternElements>().Feature();
}

// On success the pointer is not null, so callers dereference it unchecked. A feature whose node is
// not a pattern gives E_FAIL.
HRESULT CKxFeaturePatternElement::GetPattern(RDxPattern*& pattern) const {
  pattern = KxMetaCast<RDxPattern>(Feature().GetInternalFeature());
  return pattern ? S_OK : E_FAIL;
}

HRESULT CKxFeaturePatternElement::GetOwnPick(FBxPathedObject& pick) const {
  RDxPattern* pattern = nullptr;
  KX_TRY(GetPattern(pattern));
  // All elements of a pattern share its node, so the number is what tells their picks apart. No
  // occurrence path goes in here; GetPathedObject adds one.
  pick = FBxPathedObject(
      RDxFBxObject(pattern, kFeaturePatternElementObject, static_cast<LONG>(occurrence_)));
  return S_OK;
}

HRESULT CKxFeaturePatternElement::GetPathedObject(FBxPathedObject* result) {
  KX_CLEAR_OUT(result);
  FBxPathedObject pick;
  KX_TRY(GetOwnPick(pick));
  FBxPath path;
  // Seen directly, the path stays empty; in context, the same object is wrapped again with the
  // path of the occurrence.
  if (InContext())
    KX_TRY(Occurrence()->GetPath(&path));
  *result = FBxPathedObject(*pick.Object()->RDxObj(), std::move(path));
  return S_OK;
}

HRESULT CKxFeaturePatternElement::GetNativeObject(IKxReferenceKey** result) {
  KX_CLEAR_OUT(result);
  FBxPathedObject pick;
  KX_TRY(GetOwnPick(pick));
  // The pick has no occurrence path, so a proxy also asks for the element as seen directly.
  return Factory()->GetObjectFromPathedObject(pick, KX_IID_AND_OUT(result));
}

HRESULT CKxFeaturePatternElement::KeyImpl(LONG, ULONG* size, BYTE** bytes) {
  RSeIDed* node = nullptr;
  KX_TRY(BeginKey(size, bytes, node));
  FBxPathedObject pick;
  KX_TRY(GetOwnPick(pick));
  // The key is made from the pick and not from the node, which alone would not say which
  // occurrence is meant.
  return Factory()->GetReferenceKeyOfPathedObject(pick.Object(), size, bytes);
}

HRESULT CKxFeaturePatternElement::get_Parent(PartFeature** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(Feature().GetInternalFeature(), E_FAIL);
  return Feature().QueryInterface(KX_IID_AND_OUT(result));
}

HRESULT CKxFeaturePatternElement::get_Index(LONG* index) {
  return KxGetValue(static_cast<LONG>(occurrence_), index);
}

HRESULT CKxFeaturePatternElement::get_Faces(Faces** result) {
  KX_CLEAR_OUT(result);
  RDxPattern* pattern = nullptr;
  KX_TRY(GetPattern(pattern));
  std::vector<MIxENTITY> faces;
  KX_TRY(RDxKxUtil::GetPatternOccurrenceFaces(*pattern, occurrence_, faces));
  return Feature().MakeFaces(faces, result);
}

HRESULT CKxFeaturePatternElement::get_Suppressed(VARIANT_BOOL* value) {
  // Written first so that the seed can return at once, reported as not suppressed, without needing
  // the pattern.
  KX_TRY(KxGetFlag(false, value));
  if (occurrence_ == 1)
    return S_OK;
  RDxPattern* pattern = nullptr;
  KX_TRY(GetPattern(pattern));
  return KxGetFlag(pattern->IsOccurrenceSuppressed(occurrence_), value);
}

HRESULT CKxFeaturePatternElement::put_Suppressed(VARIANT_BOOL value) {
  // The seed refuses both values, even false, which is what get_Suppressed reports for it.
  KX_REQUIRE(occurrence_ != 1,
             KxFailBecause(E_FAIL, L"the first element is the patterned features themselves"));
  RDxPattern* pattern = nullptr;
  KX_TRY(GetPattern(pattern));
  const bool suppressed = value != VARIANT_FALSE;
  // Setting the state it already has succeeds here without starting an edit.
  if (pattern->IsOccurrenceSuppressed(occurrence_) == suppressed)
    return S_OK;
  auto* side = dynamic_cast<KxPatternFeatureSide*>(&Feature());
  KX_REQUIRE(side, E_FAIL);
  return side->SetElementSuppressed(*pattern, static_cast<int>(occurrence_), suppressed);
}

HRESULT CKxFeaturePatternElement::get_Transform(Matrix** result) {
  KX_CLEAR_OUT(result);
  ZmGeMatrix3d transform;
  // The seed has no placement to look up and keeps the default-constructed matrix.
  if (occurrence_ != 1) {
    RDxPattern* pattern = nullptr;
    KX_TRY(GetPattern(pattern));
    const std::optional<ZmGeMatrix3d> placed = pattern->GetOccurrenceTransform(occurrence_);
    KX_REQUIRE(placed, E_FAIL);
    transform = *placed;
  }
  if (InContext()) {
    ZmGeMatrix3d context;
    KX_TRY(GetContextTransform(context));
    // Re-expresses the placement in the space of the context, read from right to left: out of the
    // context, place, back into it. If the context turns by 90 degrees about z, a shift of (5, 0,
    // 0) becomes (0, 5, 0), and the context's own shift cancels out.
    transform = context * transform * context.inverse();
  }
  return KxMakeTransient(Factory(), transform, result);
}

HRESULT CKxFeaturePatternElement::get_ResultObjects(ObjectsEnumerator** result) {
  KX_CLEAR_OUT(result);
  RDxPattern* pattern = nullptr;
  KX_TRY(GetPattern(pattern));
  // The seed succeeds with a null result, but only after the pattern has been found.
  if (occurrence_ == 1)
    return S_OK;
  std::vector<RSeFatTransactedRef> taken;
  for (RDxNode* node : pattern->GetAllOccurrenceNodes()) {
    auto* feature = KxMetaCast<RDxFeature>(node);
    // Nodes that are not features are taken as they are. A feature counts only if it is a surface
    // feature with an output body, and then the body is listed in its place.
    if (!feature) {
      taken.emplace_back(node);
    } else if (feature->IsSurfaceFeature() && feature->GetOutputBody()) {
      taken.emplace_back(feature->GetOutputBody());
    }
  }
  return Factory()->MakeCollectionFromRefs(taken, Occurrence(), KX_IID_AND_OUT(result));
}

// The collection.

CKxFeaturePatternElements::CKxFeaturePatternElements(CKxPartFeatureBase& feature)
    : KxAutomation(feature) {}

CKxPartFeatureBase& CKxFeaturePatternElements::Feature() const {
  return OwnerAs<CKxPartFeatureBase>();
}

HRESULT CKxFeaturePatternElements::GetCount(std::size_t& count) const {
  const auto* pattern = KxMetaCast<RDxPattern>(Feature().GetInternalFeature());
  KX_REQUIRE(pattern, E_FAIL);
  count = pattern->GetOccurrenceCount();
  return S_OK;
}

HRESULT CKxFeaturePatternElements::GetElement(std::uint32_t occurrence,
                                              FeaturePatternElement** result) {
  KX_REQUIRE(occurrence != 0, E_INVALIDARG);
  // The first argument is the cache key; the other two are passed on to construct the element. The
  // upper bound is not checked here, so callers must keep the number within the count.
  return KxHandOut(elements_.GetOrCreate(occurrence, *this, occurrence), result);
}

HRESULT CKxFeaturePatternElements::get_Item(LONG index, FeaturePatternElement** result) {
  KX_CLEAR_OUT(result);
  std::size_t count = 0;
  KX_TRY(GetCount(count));
  // Must come before the cast below, which would turn -1 into 4294967295.
  KX_TRY(KxRequireItemIndex(index, count, E_FAIL));
  return GetElement(static_cast<std::uint32_t>(index), result);
}

HRESULT CKxFeaturePatternElements::get_Count(LONG* count) {
  KX_CLEAR_OUT(count);
  std::size_t occurrences = 0;
  KX_TRY(GetCount(occurrences));
  return KxGetValue(static_cast<LONG>(occurrences), count);
}

HRESULT CKxFeaturePatternElements::get__NewEnum(IUnknown** result) {
  KX_CLEAR_OUT(result);
  std::size_t count = 0;
  KX_TRY(GetCount(count));
  std::vector<CComPtr<IUnknown>> items;
  items.reserve(count);
  // Numbers start at 1, so the bound is inclusive: a count of 3 gives elements 1, 2 and 3. One
  // element that fails ends the whole enumeration.
  for (std::uint32_t occurrence = 1; occurrence <= count; ++occurrence) {
    CComPtr<FeaturePatternElement> element;
    KX_TRY(GetElement(occurrence, &element));
    items.emplace_back(element.p);
  }
  return KxMakeEnumVariant(items, result);
}

HRESULT CKxFeaturePatternElement::get_CompanionObject(Companion** result) {
  return GetCompanion(result);
}
