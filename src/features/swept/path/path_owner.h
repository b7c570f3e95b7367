#pragma once

#include "apikit/occurrence.h"
#include "core/cache.h"
#include "core/ref_context_key.h"
#include "platform/atl/com_ptr.h"

class CKxPath;
class RSeIDed;

// The features hub that keeps the one path object of each chain and occurrence: a part's or an
// assembly's.
class KxPathOwner {
 public:
  virtual HRESULT GetOrCreatePathObject(RSeIDed* path, IKxComponentOccurrence* context,
                                        CComPtr<CKxPath>& object) = 0;

 protected:
  ~KxPathOwner() = default;
};

// The path objects that a hub keeps, one for each chain or loop and occurrence.
class KxPathCache {
 public:
  // E_INVALIDARG for what is no chain or loop.
  HRESULT GetOrCreate(KxObject& hub, RSeIDed* path, IKxComponentOccurrence* context,
                      CComPtr<CKxPath>& object);
  HRESULT Get(KxObject& hub, RSeIDed* path, IKxComponentOccurrence* context, REFIID iid,
              void** result);

 private:
  KxCache<KxRefContextKey, CKxPath> paths_;
};
