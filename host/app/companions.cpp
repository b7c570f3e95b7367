#include "app/companions.h"

#include "apikit/get_value.h"
#include "apikit/host_object.h"
#include "apikit/identity_map.h"
#include "apikit/object_support.h"
#include "idl/components.h"
#include "objpaths/pathed_object.h"

namespace {

// What a document names by a text or an id alone, while the document is there.
bool IsNamedAlone(const FBxPathedObject& object) {
  return !object.IsNull() && (object.Object()->FBxStrIDObj() || object.Object()->FBxIntIDObj()) &&
         object.Database();
}

// A companion knows its automation object and the type under which it is filed.
class CKxCompanion : public KxHostObject<Companion> {
 public:
  CKxCompanion(const FBxPathedObject& object, _IKxObjectSupport* owner, ULONG typeCode)
      : object_(object), owner_(owner), typeCode_(typeCode) {}

  void ChangeType(const FBxPathedObject& object, ULONG oldTypeCode, ULONG newTypeCode) {
    if (typeCode_ == oldTypeCode && object.StoredObject() == object_.StoredObject())
      typeCode_ = newTypeCode;
  }

  HRESULT get_Type(LONG* type) override { return KxGetValue(static_cast<LONG>(typeCode_), type); }

  HRESULT get_Parent(IDispatch** parent) override { return KxHandOut(owner_, parent); }

 private:
  const FBxPathedObject object_;
  const CComPtr<_IKxObjectSupport> owner_;
  ULONG typeCode_;
};

class CompanionService final : public IKxCompanionService {
 public:
  HRESULT MakeCompanion(const FBxPathedObject& object, _IKxObjectSupport* owner, ULONG typeCode,
                        IUnknown** companion) override {
    KX_CLEAR_OUT(companion);
    // What a document names by a text or an id alone, as a table names its rows and a document
    // its model states, has one too.
    KX_REQUIRE(owner && (object.StoredObject() || IsNamedAlone(object)), E_INVALIDARG);
    return KxHandOut(companions_.GetOrCreate(owner, object, owner, typeCode), companion);
  }

  HRESULT ChangeCompanionType(const FBxPathedObject& object, ULONG oldTypeCode,
                              ULONG newTypeCode) override {
    KX_REQUIRE(object.StoredObject(), E_INVALIDARG);
    for (const auto& [owner, companion] : companions_.Entries())
      companion->ChangeType(object, oldTypeCode, newTypeCode);
    return S_OK;
  }

 private:
  KxIdentityMap<_IKxObjectSupport*, CKxCompanion> companions_;
};

}  // namespace

std::shared_ptr<IKxCompanionService> KxMakeCompanionService() {
  return std::make_shared<CompanionService>();
}
