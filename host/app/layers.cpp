#include "app/layers.h"

#include "apikit/color.h"
#include "apikit/identity_map.h"
#include "apikit/make_object.h"
#include "app/node_object.h"
#include "idl/layers.h"
#include "platform/atl/com_bstr.h"

namespace {

// A layer as clients see it.
class CKxLayer : public KxHostNodeObject<RDxLayer, Layer> {
 public:
  using KxHostNodeObject::KxHostNodeObject;

  HRESULT get_Type(LONG* type) override { return KxGetValue(kLayerObject, type); }

  HRESULT get_Name(BSTR* name) override {
    KX_CLEAR_OUT(name);
    KX_TRY(RequireNode());
    return CopyToBstr(node_->GetName(), name);
  }

  HRESULT get_Color(::Color** color) override {
    KX_CLEAR_OUT(color);
    KX_TRY(RequireNode());
    const auto made = KxNew<CKxColor>(node_->GetColor());
    KX_REQUIRE(made, E_OUTOFMEMORY);
    return KxHandOut(made, color);
  }
};

}  // namespace

HRESULT KxGetLayerObject(RDxLayer& layer, REFIID iid, void** result) {
  static KxIdentityMap<RSeObjID, CKxLayer> objects;
  return KxHandOut(objects.GetOrCreate(layer.ObjID(), layer), iid, result);
}
