#include "core/browser_name.h"

#include "apikit/early_return.h"
#include "browsetree/entry.h"
#include "core/node_object.h"
#include "paramcore/fragment.h"

namespace {

bool IsAtOrBelow(const BKxEntry* entry, const BKxEntry* top) {
  while (entry && entry != top) {
    entry = entry->Parent();
  }
  return entry != nullptr;
}

}  // namespace

HRESULT KxFindBrowserEntry(const RSeIDed* object, BKxEntry*& entry) {
  entry = nullptr;
  KX_REQUIRE(object && !object->IsDeleted(), KxFailGone());
  const auto* node = KxMetaCast<RDxNode>(object);
  KX_REQUIRE(node && node->GetFragment(), E_FAIL);
  KX_TRY(KxFindBrowserEntryIn(&node->GetFragment()->RootEntry(), node, entry));
  return entry ? S_OK : E_FAIL;
}

// A node knows its entries, so that asking every object for its name does not walk the tree each
// time.
HRESULT KxFindBrowserEntryIn(const BKxEntry* top, const RSeIDed* object, BKxEntry*& entry) {
  entry = nullptr;
  KX_REQUIRE(top && object, E_INVALIDARG);
  if (const auto* node = KxMetaCast<RDxNode>(object)) {
    for (BKxEntry* candidate : node->BrowserEntries()) {
      if (IsAtOrBelow(candidate, top) && (!entry || candidate->Path() < entry->Path())) {
        entry = candidate;
      }
    }
  }
  return S_OK;
}

HRESULT KxGetBrowserName(const RSeIDed* object, std::wstring& name) {
  BKxEntry* entry = nullptr;
  KX_TRY(KxFindBrowserEntry(object, entry));
  name = entry->Label();
  return S_OK;
}

HRESULT KxGetInternalObjectName(const RSeIDed* object, std::wstring& name) {
  const auto* named = KxMetaCast<RDxObject>(object);
  KX_REQUIRE(named, E_INVALIDARG);
  name = named->GetName();
  return S_OK;
}
