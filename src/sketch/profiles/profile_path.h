#pragma once

#include "core/cache.h"
#include "core/collection.h"
#include "sketch/profiles/profile_entity.h"

class CKxProfile;

// One loop of a profile, as the collection of its entities; or one of its texts, which has none.
class CKxProfilePath final
    : public KxCollection<KxTwin<KxNodeObject, ProfilePath, ProfilePathProxy>, ProfileEntity,
                          RDxCurve2Traversal*> {
 public:
  using KxCollection::KxCollection;

  LONG TypeCode() const override {
    return InContext() ? kProfilePathProxyObject : kProfilePathObject;
  }

  HRESULT get_Parent(Profile** result) override;
  HRESULT get_Count(LONG* count) override;
  HRESULT get_Closed(VARIANT_BOOL* value) override;
  HRESULT get_AddsMaterial(VARIANT_BOOL* value) override;
  HRESULT put_AddsMaterial(VARIANT_BOOL value) override;
  HRESULT get_CompanionObject(Companion** result) override { return GetCompanion(result); }
  HRESULT Delete() override;
  HRESULT get_TextBox(TextBox** result) override;
  HRESULT get_IsTextPath(VARIANT_BOOL* value) override;

  CKxProfile& GetOwnerProfile() const;

  // For one of its traversals. Null when memory is exhausted.
  CComPtr<CKxProfileEntity> GetOrCreateEntityObject(RDxCurve2Traversal& traversal);

 private:
  HRESULT ListItems(RDxTraversals& traversals) override;
  HRESULT WrapItem(RDxCurve2Traversal* const& traversal, ProfileEntity** result) override;
  HRESULT GetNativeObject(IKxReferenceKey** result) override;

  bool IsTextPath() const { return NodeAs<RDxString>() != nullptr; }

  KxCache<RSeFatTransactedRef, CKxProfileEntity> entities_;
};
