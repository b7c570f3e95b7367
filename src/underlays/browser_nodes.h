#pragma once

#include <vector>

#include "apikit/make_object.h"
#include "core/cache.h"
#include "core/factory/private_factory.h"
#include "core/ref_context_key.h"
#include "paramcore/browser_util.h"

// The nodes of kind `Node` in the factory's document, in browser order, each once.
template <class Node>
HRESULT KxCollectBrowserNodes(CCalvoraPvtFactory* factory, std::vector<Node*>& nodes) {
  nodes.clear();
  KX_REQUIRE(factory, E_FAIL);
  RDxFragment* root = nullptr;
  KX_TRY(factory->GetRootFragment(root));
  KX_REQUIRE(root, E_FAIL);
  for (RDxNode* node : RDxBrowserUtil::GetAllBrowserNodesInOrderNoDups(*root)) {
    if (auto* found = KxMetaCast<Node>(node))
      nodes.push_back(found);
  }
  return S_OK;
}

// The one object of `node` in the context of `occurrence`, made by `owner` on first asking.
template <class Object, class Owner, class Node>
HRESULT KxGetNodeObject(KxCache<KxRefContextKey, Object>& cache, Owner& owner, Node* node,
                        IKxComponentOccurrence* occurrence, CComPtr<Object>& result) {
  result.Release();
  KX_REQUIRE(node, E_INVALIDARG);
  result = cache.GetOrCreate({RSeFatTransactedRef(node), occurrence}, owner, node, occurrence);
  return result ? S_OK : E_OUTOFMEMORY;
}

// That object, handed out as `iid`.
template <class Object, class Owner, class Node>
HRESULT KxGetNodeInterface(KxCache<KxRefContextKey, Object>& cache, Owner& owner, Node* node,
                           IKxComponentOccurrence* occurrence, REFIID iid, void** result) {
  KX_REQUIRE(node && result, E_INVALIDARG);
  *result = nullptr;
  CComPtr<Object> made;
  KX_TRY(KxGetNodeObject(cache, owner, node, occurrence, made));
  return KxHandOut(made, iid, result);
}
