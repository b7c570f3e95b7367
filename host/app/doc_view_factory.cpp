#include "app/doc_view_factory.h"

#include "apikit/application.h"
#include "apikit/database.h"
#include "apikit/document_support.h"
#include "apikit/identity_map.h"
#include "objstore/database.h"

// What the host keeps about one node for add-ins. It holds the node's document open.
class CKxHostDataObject : public KxHostObject<IKxHostDataObject> {
 public:
  CKxHostDataObject(IUnknown* document, RSeObjID node) : document_(document), node_(node) {}

  RSeIDed* GetNode() override {
    RSeDatabase* database = nullptr;
    if (!document_ || FAILED(document_->GetDatabase(&database)) || !database) {
      return nullptr;
    }
    return database->Find(node_);
  }

 private:
  const CComQIPtr<_IKxTarvelonDocumentSupport> document_;
  const RSeObjID node_;
};

namespace {

// Each entry goes when its object does.
KxIdentityMap<RSeObjID, CKxHostDataObject>& HostDataObjects() {
  static KxIdentityMap<RSeObjID, CKxHostDataObject> objects;
  return objects;
}

}  // namespace

HRESULT CKxDocViewFactory::GetNodeObject(RSeIDed& node, REFIID iid, void** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  IUnknown* document = KxDocumentOf(node.Database());
  KX_REQUIRE(document && !node.IsDeleted(), E_INVALIDARG);
  return KxHandOut(HostDataObjects().GetOrCreate(node.ObjID(), document, node.ObjID()), iid,
                   result);
}

HRESULT KxFileRefUtil::AppDocViewPvtFactory(IKxDocViewFactory** factory) {
  KX_REQUIRE(factory, E_INVALIDARG);
  *factory = nullptr;
  CComPtr<IKxApplication> running;
  KX_TRY(KxUtil::GetApplication(KX_IID_AND_OUT(&running)));
  return KxCreate<CKxDocViewFactory>(factory);
}
