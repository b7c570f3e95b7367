/*
 * Exposes the source objects in a derived part's definition tree as a collection and its entities,
 * so that clients can include or exclude them. The collection reads its folder afresh from the
 * tree at each request and makes entities through a cache keyed by node. An entity works directly
 * on its tree node, and reaches it through a check that the owning definition is still current.
 * Changes therefore land in the definition's tree; nothing here applies them to the part.
 */
#include "components/derived/derived_part_entities.h"

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "components/derived/derived_part_components.h"
#include "components/derived/derived_part_definition.h"
#include "core/arguments/variants.h"
#include "core/enumerators/enum_variant.h"
#include "dsgmodel/part.h"

namespace {

struct StatusCode {
  DerivedComponentOptionEnum status;
  int state;
};

// Read in both directions: put_IncludeStatus goes from code to state, KxGetEntityStatus from state
// to code. The first match wins, so a code or a state must not occur in two rows.
constexpr StatusCode kStatusCodes[] = {
    {kDerivedIncludeAll, KxDerivedState::kIncluded},
    {kDerivedExcludeAll, KxDerivedState::kExcluded},
    {kDerivedIncludeAsEnvelope, KxDerivedState::kEnvelope},
    {kDerivedIncludeAsReference, KxDerivedState::kReference},
};

}  // namespace

CKxDerivedPartEntity::CKxDerivedPartEntity(CKxDerivedPartEntities& owner, KxDerivedNode& node)
    : KxAutomation(KxOwner(owner)), node_(node) {}

HRESULT CKxDerivedPartEntity::GetNode(KxDerivedNode*& node) const {
  node = nullptr;
  // The node belongs to the definition's tree, which a client's entity can outlast as a current
  // one, so the check has to pass before the address is given out. On failure the caller's pointer
  // stays null.
  KX_TRY(OwnerAs<CKxDerivedPartEntities>().CheckOwner());
  node = &node_;
  return S_OK;
}

HRESULT CKxDerivedPartEntity::get_ReferencedEntity(IDispatch** result) {
  KX_CLEAR_OUT(result);
  KxDerivedNode* node = nullptr;
  KX_TRY(GetNode(node));
  const KxDerivationNode* derivation = OwnerAs<CKxDerivedPartEntities>().Definition().Node();
  // Tested before the source is fetched, so that a closed document is reported with its own reason
  // and not with the bare E_FAIL below.
  KX_REQUIRE(!derivation->source.IsClosed(),
             KxFailBecause(E_FAIL, L"the source's document is closed"));
  const RDxPart* source = derivation->source.get();
  KX_REQUIRE(node->kind != KxDerivedKind::kNone && source && source->GetFragment(), E_FAIL);
  // The node's source key is looked up in the source part's fragment, not in the part that
  // receives the derivation.
  RDxNode* object = source->GetFragment()->GetNode(node->source);
  KX_REQUIRE(object, E_FAIL);
  return KxGetSourceObject(*object, KX_IID_AND_OUT(result));
}

HRESULT CKxDerivedPartEntity::put_IncludeEntity(VARIANT_BOOL include) {
  KxDerivedNode* node = nullptr;
  KX_TRY(GetNode(node));
  // Any value but VARIANT_FALSE includes, so 1 works as well as VARIANT_TRUE, which is -1.
  node->SetState(include != VARIANT_FALSE ? KxDerivedState::kIncluded : KxDerivedState::kExcluded);
  return S_OK;
}

HRESULT CKxDerivedPartEntity::get_IncludeEntity(VARIANT_BOOL* include) {
  KX_REQUIRE(include, E_INVALIDARG);
  KxDerivedNode* node = nullptr;
  KX_TRY(GetNode(node));
  // Whatever is not excluded counts as included: a body brought as an envelope or a reference
  // reads as true as well.
  return KxGetFlag(node->GetState() != KxDerivedState::kExcluded, include);
}

HRESULT CKxDerivedPartEntity::put_IncludeStatus(DerivedComponentOptionEnum status) {
  KxDerivedNode* node = nullptr;
  KX_TRY(GetNode(node));
  for (const StatusCode& code : kStatusCodes) {
    if (code.status != status)
      continue;
    // SetState answers with the state the node has afterwards; one that differs from the requested
    // state means that the node did not take it.
    KX_REQUIRE(node->SetState(code.state) == code.state,
               KxFailBecause(E_FAIL,
                             L"IncludeStatus is not one that the entity takes: only a "
                             L"body is brought as an envelope or a reference"));
    return S_OK;
  }
  // Reached only when no row of the table has the code.
  return KxRefuseArgument(E_FAIL, L"IncludeStatus", KxArgumentFault::kUnknownCode,
                          L"0x6A01, 0x6A02, 0x6A05 or 0x6A07");
}

HRESULT CKxDerivedPartEntity::get_IncludeStatus(DerivedComponentOptionEnum* status) {
  KX_REQUIRE(status, E_INVALIDARG);
  KxDerivedNode* node = nullptr;
  KX_TRY(GetNode(node));
  return KxGetEntityStatus(node->GetState(), *status) ? S_OK : E_FAIL;
}

bool KxGetEntityStatus(int state, DerivedComponentOptionEnum& status) {
  for (const StatusCode& code : kStatusCodes) {
    // Bits outside kMask are dropped before the comparison, so they do not hide a known state.
    // When no row matches, the caller's status is left as it was.
    if (code.state == (state & KxDerivedState::kMask)) {
      status = code.status;
      return true;
    }
  }
  return false;
}

CKxDerivedPartEntities::CKxDerivedPartEntities(CKxDerivedPartDefinition& definition, int folder,
                                               Children children)
    : KxAutomation(KxOwner(definition)), folder_(folder), children_(children) {}

CKxDerivedPartDefinition& CKxDerivedPartEntities::Definition() const {
  return OwnerAs<CKxDerivedPartDefinition>();
}

HRESULT CKxDerivedPartEntities::CheckOwner() const {
  return Definition().Current();
}

HRESULT CKxDerivedPartEntities::CollectChildren(std::vector<KxDerivedNode*>& children) const {
  children.clear();
  // Has to precede Definition().Node(), whose tree is read on the next line.
  KX_TRY(CheckOwner());
  KxDerivedNode* folder = Definition().Node()->tree.Folder(folder_);
  KX_REQUIRE(folder, E_FAIL);
  for (KxDerivedNode& child : folder->children) {
    if (children_ == Children::kOfFolder) {
      children.push_back(&child);
      continue;
    }
    // For kOfSketches the folder's children are passed over and their own children taken. Three
    // sketches with 2, 0 and 3 blocks give five entries, where kOfFolder would give three.
    for (KxDerivedNode& block : child.children)
      children.push_back(&block);
  }
  return S_OK;
}

HRESULT CKxDerivedPartEntities::GetOrCreateEntity(KxDerivedNode& node, DerivedPartEntity** result) {
  // The node's address is the cache key, so nodes with equal names still have separate entities.
  const CComPtr<CKxDerivedPartEntity> entity = entities_.GetOrCreate(&node, *this, node);
  KX_REQUIRE(entity, E_OUTOFMEMORY);
  return KxHandOut(entity, result);
}

HRESULT CKxDerivedPartEntities::get_Count(LONG* count) {
  KX_REQUIRE(count, E_INVALIDARG);
  std::vector<KxDerivedNode*> children;
  KX_TRY(CollectChildren(children));
  *count = static_cast<LONG>(children.size());
  return S_OK;
}

// A name matches exactly; a text is never read as a position.
HRESULT CKxDerivedPartEntities::get_Item(VARIANT index, DerivedPartEntity** result) {
  KX_CLEAR_OUT(result);
  std::vector<KxDerivedNode*> children;
  KX_TRY(CollectChildren(children));
  // Script clients may pass a VARIANT that points to another VARIANT; one such level is unwrapped,
  // and a null pointer in it is refused.
  const VARIANT* value = index.vt == (VT_VARIANT | VT_BYREF) ? index.pvarVal : &index;
  KX_REQUIRE(value, E_INVALIDARG);
  if (value->vt == VT_BSTR || value->vt == (VT_BSTR | VT_BYREF)) {
    KX_REQUIRE(value->vt == VT_BSTR || value->pbstrVal, E_INVALIDARG);
    const BSTR name = value->vt == VT_BSTR ? value->bstrVal : *value->pbstrVal;
    // Automation lets a null BSTR stand for an empty string, but here it is refused and not
    // searched for.
    KX_REQUIRE(name, E_INVALIDARG);
    // If names repeat, the first in tree order is returned.
    for (KxDerivedNode* child : children) {
      if (child->name == name)
        return GetOrCreateEntity(*child, result);
    }
    return E_INVALIDARG;
  }
  LONG position = 0;
  KX_TRY(KxConvertVariant(*value, position));
  // Positions start at 1, so position 1 is children[0]. The range must be checked before the
  // subtraction below is used as an index.
  KX_TRY(KxRequirePosition(position, children.size(), L"index"));
  return GetOrCreateEntity(*children[position - 1], result);
}

HRESULT CKxDerivedPartEntities::get__NewEnum(IUnknown** result) {
  KX_CLEAR_OUT(result);
  std::vector<KxDerivedNode*> children;
  KX_TRY(CollectChildren(children));
  std::vector<CComVariant> items;
  for (KxDerivedNode* child : children) {
    CComPtr<DerivedPartEntity> entity;
    // All entities are made before the enumerator exists, so it lists the tree as it is now, and
    // one failure fails the whole call.
    KX_TRY(GetOrCreateEntity(*child, &entity));
    items.emplace_back(CComQIPtr<IDispatch>(entity));
  }
  return KxMakeVariantEnumerator(items, result);
}
