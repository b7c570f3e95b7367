#include "app/layers.h"

#include "apikit/database.h"
#include "apikit/get_value.h"
#include "apikit/host_object.h"
#include "apikit/identity_map.h"
#include "apikit/object_support.h"
#include "idl/layers.h"
#include "objpaths/pathed_object.h"
#include "platform/atl/com_bstr.h"

namespace {

// A layer as clients see it.
class CKxLayer : public KxHostObject<Layer, _IKxObjectSupport> {
 public:
  explicit CKxLayer(RDxLayer& layer) : layer_(&layer) {}

  HRESULT get_Type(LONG* type) override { return KxGetValue(kLayerObject, type); }

  HRESULT get_Name(BSTR* name) override {
    KX_CLEAR_OUT(name);
    return layer_ ? CopyToBstr(layer_->GetName(), name) : E_FAIL;
  }

  HRESULT GetObject(KxObjectHandle* result) override {
    KX_CLEAR_OUT(result);
    return layer_ ? KxGetValue(KxObjectHandle(layer_), result) : E_FAIL;
  }

  HRESULT GetPathedObject(FBxPathedObject* result) override {
    KX_CLEAR_OUT(result);
    return layer_ ? KxGetValue(FBxPathedObject(FBxIDedObject(layer_)), result) : E_FAIL;
  }

  HRESULT GetDatabaseInterface(IUnknown** result) override {
    return KxHandOut(KxDocumentOf(RSe::DatabaseOf(layer_)), result);
  }

  const GUID* GetTypeGuid() override { return &IidOf<Layer>(); }

 private:
  const RSeRef<RDxLayer> layer_;
};

}  // namespace

HRESULT KxGetLayerObject(RDxLayer& layer, REFIID iid, void** result) {
  static KxIdentityMap<RSeObjID, CKxLayer> objects;
  return KxHandOut(objects.GetOrCreate(layer.ObjID(), layer), iid, result);
}
