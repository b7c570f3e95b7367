/*
 * Builds reference keys and pathed objects for sketch items seen through blocks, and finds the
 * directly seen sketch behind another.
 */
#include "sketch/base/occ_item_object.h"

#include "core/factory/private_factory.h"
#include "core/sketch_keys.h"
#include "dsgmodel/sketch/occ_path_object.h"
#include "objpaths/pathed_object.h"
#include "sketch/base/sketch_base.h"
#include "sketch/factory/sketch_factory.h"

HRESULT KxMakeSketchOccItemKey(const RSeIDed& item, const KxSketchOccItemRef& key, ULONG* size,
                               BYTE** bytes) {
  // Checked first, as the key is built from the instances on the path.
  KX_REQUIRE(key.path.IsValid(), E_FAIL);
  return KxMakeReferenceKey(item, key.path.GetPassivePath(), size, bytes);
}

HRESULT KxGetSketchOccItemPathedObject(RDxObject* item, const KxSketchOccItemRef& key,
                                       IKxComponentOccurrence* occurrence,
                                       FBxPathedObject* result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(item, KxFailGone());
  FBxPath path;
  // Without an occurrence `path` stays empty, and the result holds just the item and its blocks.
  if (occurrence) {
    KX_TRY(occurrence->GetPath(&path));
  }
  *result = FBxPathedObject(RDxFBxSketchOccPathObject(item, key.path, item->GetTypeCode()), path);
  return S_OK;
}

HRESULT KxGetSketchSeenDirectly(CCalvoraPvtFactory& factory, CKxSketchBase& sketch,
                                CComPtr<CKxSketchBase>& native) {
  RDxPlanarSketch* shown = nullptr;
  KX_TRY(sketch.RequireInternalSketch(shown));
  CComPtr<CKxSketchFactory> sketches;
  KX_TRY(factory.PerDocument(sketches));
  // Goes down to the model's sketch and asks the document's sketch factory for its object, with
  // null in place of an occurrence.
  return sketches->GetSketchObject(shown, nullptr, native);
}
