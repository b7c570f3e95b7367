// From a picked object to its key, and back.

#include <cstring>
#include <utility>

#include "browsetree/entry.h"
#include "core/factory/private_factory.h"
#include "core/sketch_keys.h"
#include "core/type_codes.h"
#include "dsgmodel/feature.h"
#include "dsgmodel/features/patterns/elements/occurrences.h"
#include "dsgmodel/profile/loop.h"
#include "dsgmodel/sketch/block.h"
#include "dsgmodel/sketch/occ_path_object.h"
#include "objpaths/pathed_object.h"

namespace {

using KxRSe::KeyKind;

// An aspect of an object that a key records as its kind.
struct Aspect {
  KeyKind kind;
  LONG type;
  const RSeMetaType& (*appliesTo)();
};

constexpr Aspect kAspects[] = {
    {KeyKind::kqBindResult, KxCodes::kqBindResult->first, RDxConstraint::Meta},
    {KeyKind::kFeature, KxCodes::kqStampComponent->first, RDxFeature::Meta},
    {KeyKind::kLoop, KxCodes::kPath->first, RDxLoop::Meta},
    {KeyKind::kDerivedParameterTable, KxCodes::kDerivedParameterTable->first, RDxConstraint::Meta},
};

KeyKind KindOfKeyFor(LONG type) {
  const Aspect* aspect = std::ranges::find(kAspects, type, &Aspect::type);
  // The key of a qBind result has always been a plain one, and clients have stored such keys.
  const bool recorded = aspect != std::end(kAspects) && aspect->kind != KeyKind::kqBindResult;
  return recorded ? aspect->kind : KeyKind::kPlain;
}

bool IsSketchItem(const RSeIDed& object) {
  return KxIsA<RDxGeometry2>(&object) || KxIsAmong(object.GetTypeCode(), KxCodes::kSketchImage) ||
         KxIsAmong(object.GetTypeCode(), KxCodes::kTextBox);
}

HRESULT BindSketchItem(CCalvoraPvtFactory& factory, RDxObject& item, const KxRSe::BoundKey& key,
                       FBxPathedObject& result) {
  RDxSketchOccPath path;
  if (key.kind == KeyKind::kSketchOccurrence)
    KX_TRY(KxGetSketchOccPathFromKey(factory, key.extra, path));
  // A block's path ends in its own instance, and its pick says that it names the block.
  const bool block = KxIsA<RDxRigidSetInstance2>(&item);
  const LONG type = block ? KxCodes::kBlock->first : item.GetTypeCode();
  result = FBxPathedObject(RDxFBxSketchOccPathObject(&item, path, type));
  return S_OK;
}

// An occurrence of a pattern, which the key names by the pattern's two values for it.
HRESULT BindPatternElement(RDxPattern& pattern, const KxKeyBytes& extra, FBxPathedObject& result) {
  RDxPatternElementId id;
  KX_REQUIRE(extra.size() == sizeof(id.first) + sizeof(id.second), E_INVALIDARG);
  std::memcpy(&id.first, extra.data(), sizeof(id.first));
  std::memcpy(&id.second, extra.data() + sizeof(id.first), sizeof(id.second));
  LONG occurrence = 0;
  KX_REQUIRE(RDxKxUtil::GetPatternOccurrenceOfId(pattern, id, occurrence), E_FAIL);
  result =
      FBxPathedObject(RDxFBxObject(&pattern, KxCodes::kFeaturePatternElement->first, occurrence));
  return S_OK;
}

HRESULT BindDesignObject(RDxObject& object, const KxRSe::BoundKey& key, FBxPathedObject& result) {
  if (auto* pattern = KxMetaCast<RDxPattern>(&object); pattern && !key.extra.empty())
    return BindPatternElement(*pattern, key.extra, result);

  const Aspect* aspect = std::ranges::find(kAspects, key.kind, &Aspect::kind);
  const bool applies =
      aspect != std::end(kAspects) && aspect->appliesTo().IsMetaBaseOf(object.GetMeta());
  result = FBxPathedObject(RDxFBxObject(&object, applies ? aspect->type : object.GetTypeCode()));
  return S_OK;
}

}  // namespace

HRESULT CCalvoraPvtFactory::GetSketchOccPathFBxObject(RDxObject* object, FBxPathedObject& result) {
  KX_REQUIRE(object && IsSketchItem(*object), E_FAIL);

  RDxSketchOccPath::Instances instances;
  if (KxIsA<RDxRigidSetInstance2>(object))
    instances.emplace_back(object);
  result = FBxPathedObject(
      RDxFBxSketchOccPathObject(object, RDxSketchOccPath(instances), object->GetTypeCode()));
  return S_OK;
}

HRESULT CCalvoraPvtFactory::GetSketchOccPath(const FBxObject& pick, RDxSketchOccPath& path) {
  FBxPathedObject direct;
  const auto* item = dynamic_cast<const RDxFBxSketchOccPathObject*>(&pick);
  if (!item) {
    KX_TRY(GetSketchOccPathFBxObject(KxMetaCast<RDxObject>(pick.StoredObject()), direct));
    item = direct.As<RDxFBxSketchOccPathObject>();
  }
  path = item->GetSketchOccPath();
  return S_OK;
}

HRESULT CCalvoraPvtFactory::GetReferenceKeyOfPathedObject(const FBxObject* object, ULONG* size,
                                                          BYTE** key) {
  KX_CLEAR_OUT(size);
  KX_CLEAR_OUT(key);
  const RDxFBxObject* pick = object ? object->RDxObj() : nullptr;
  KX_REQUIRE(pick && pick->Object(), E_INVALIDARG);

  if (IsSketchItem(*pick->Object())) {
    RDxSketchOccPath path;
    KX_TRY(GetSketchOccPath(*pick, path));
    KX_REQUIRE(path.IsValid(), E_FAIL);
    return KxMakeReferenceKey(*pick->Object(), path.GetPassivePath(), size, key);
  }
  const auto* pattern = KxMetaCast<RDxPattern>(pick->Object());
  if (!pattern || pick->GetClientID() == 0)
    return KxRSe::MakeKey(*pick->Object(), size, key, KindOfKeyFor(pick->Type()));

  const RDxPatternElementId id = RDxKxUtil::GetPatternElementId(*pattern, pick->GetClientID());
  BYTE extra[sizeof(id.first) + sizeof(id.second)];
  std::memcpy(extra, &id.first, sizeof(id.first));
  std::memcpy(extra + sizeof(id.first), &id.second, sizeof(id.second));
  const HRESULT made = KxRSe::MakeKey(*pattern, size, key, KindOfKeyFor(pick->Type()),
                                      KxKeyBytes(extra, sizeof(extra)));
  return made == S_OK ? S_OK : E_FAIL;
}

HRESULT CCalvoraPvtFactory::BindReferenceKey(ULONG size, const BYTE* key, RSeDatabase* database,
                                             LONG /*keyContext*/, FBxPathedObject* result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(key && database && size >= KxRSe::kMinimumKeySize, E_INVALIDARG);
  const KxKeyBytes bytes(key, size);
  KX_REQUIRE(!KxRSe::IsDatabaseKey(bytes), E_FAIL);
  // A connection half's key names it by its id, which no other object has.
  if (KxRSe::KeyForm{key[0]} == KxRSe::KeyForm::kqBindDefinition) {
    KxKeyMatch match = KxKeyMatch::kNone;
    std::vector<FBxPathedObject> candidates;
    const HRESULT bound = BindqBindReferenceKey(size, key, database, result, &match, &candidates);
    KX_TRY(bound);
    return bound == S_OK ? S_OK : E_FAIL;
  }

  // What the document names by a text, as a table's row by its key, is found by the text again.
  if (KxRSe::KeyForm{key[0]} == KxRSe::KeyForm::kTextId) {
    KxRSe::BoundTextKey named;
    KX_TRY(KxRSe::ReadTextKey(*database, bytes, named));
    *result = FBxPathedObject(FBxStrIDObject(*database, std::move(named.text), named.type));
    return S_OK;
  }
  // What the document names by an id, as a model state by its representation's, is found again.
  if (KxRSe::KeyForm{key[0]} == KxRSe::KeyForm::kIntegerId) {
    KxRSe::BoundIntegerKey numbered;
    KX_TRY(KxRSe::ReadIntegerKey(*database, bytes, numbered));
    *result = FBxPathedObject(FBxIntIDObject(*database, numbered.id, numbered.type));
    return S_OK;
  }

  KxRSe::BoundKey bound;
  KX_TRY(KxRSe::BindKeyToObject(*database, bytes, bound));
  if (auto* object = KxMetaCast<RDxObject>(bound.object)) {
    return IsSketchItem(*object) ? BindSketchItem(*this, *object, bound, *result)
                                 : BindDesignObject(*object, bound, *result);
  }
  KX_REQUIRE(!KxIsA<BKxEntry>(bound.object), E_FAIL);
  *result = FBxPathedObject(FBxIDedObject(bound.object));
  return S_OK;
}
