#include "sketch/base/source_object.h"

#include "core/exposure.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/drawing.h"
#include "modelquery/fbx_object.h"

HRESULT KxGetSourceObject(const CCalvoraPvtFactory& factory, const RDxSketchSource& source,
                          const FBxPath& context, IDispatch** result) {
  KX_REQUIRE(factory.DocumentSupport(), E_FAIL);
  FBxPathedObject object = source.GetPathedObject();
  FBxPath path;
  KX_TRY(KxFb::CombinePaths(context, object.Path(), path));

  if (object.As<MIxFBxObject>()) {
    const MIxENTITY entity = source.GetEntity();
    KX_REQUIRE(entity, S_FALSE);
    object = FBxPathedObject(MIxFBxObject(entity));
  } else if (!KxIsA<RDxDrawingCurve>(object.StoredObject())) {
    KX_REQUIRE(!KxIsHiddenFromApi(object.StoredObject()), S_FALSE);
  }
  return factory.DocumentSupport()->GetAutomationObject(object.SeenThrough(path),
                                                        KX_IID_AND_OUT(result));
}
