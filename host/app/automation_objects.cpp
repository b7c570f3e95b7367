#include "app/automation_objects.h"

#include "apikit/occurrence.h"
#include "apikit/topology/object_factory.h"
#include "app/document.h"
#include "app/drawing/views.h"
#include "app/layers.h"
#include "dsgmodel/component_instance.h"
#include "objpaths/pathed_object.h"

HRESULT KxGetPrivateFactory(const RSeDatabase* database, _IKxCalvoraPvtFactory** factory) {
  CKxDocument* document = CKxDocument::From(KxDocumentOf(database));
  KX_REQUIRE(document, E_FAIL);
  return document->GetPrivateFactory(factory);
}

HRESULT KxGetAutomationObject(const FBxPathedObject& object, REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(!object.IsNull(), E_INVALIDARG);

  // The path of an occurrence ends with that occurrence itself.
  if (KxIsA<RDxComponentInstance>(object.StoredObject()))
    return KxGetOccurrenceAtPath(object.Path(), iid, result);
  if (object.Object()->MIxObj())
    return KxObjectFactory().ObjectForPathedObject(object, iid, result);

  if (auto* layer = KxMetaCast<RDxLayer>(object.StoredObject()))
    return KxGetLayerObject(*layer, iid, result);
  if (auto* view = KxMetaCast<RDxDrawingView>(object.StoredObject()))
    return KxGetDrawingViewObject(*view, iid, result);
  if (auto* curve = KxMetaCast<RDxDrawingCurve>(object.StoredObject()))
    return KxGetDrawingCurveObject(*curve, iid, result);

  CComPtr<_IKxCalvoraPvtFactory> factory;
  KX_TRY(KxGetPrivateFactory(object.Database(), &factory));
  return factory->GetObjectFromPathedObject(object, iid, result);
}
