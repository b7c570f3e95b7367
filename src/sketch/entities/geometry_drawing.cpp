/*
 * Handles the members that depend on whether the sketch lies in a drawing: the layer and the
 * sketch-only visibility. Setters check the document before BeginEdit fetches the geometry and the
 * service.
 */
#include "core/arguments/objects.h"
#include "core/factory/private_factory.h"
#include "core/stock_members.h"
#include "dsgmodel/layer.h"
#include "idl/layers.h"
#include "sketch/entities/geometry_base.h"
#include "sketchsvc/entity_operations.h"
#include "sketchsvc/graphics_operations.h"

// A null layer comes with S_OK outside drawings, with S_FALSE when the geometry has no style
// attribute, and with E_FAIL when the style names no layer.
HRESULT CKxSketchGeometryBase::get_Layer(Layer** result) {
  KX_REQUIRE(result, E_FAIL);
  *result = nullptr;
  bool inDrawing = false;
  KX_TRY(IsInDrawing(inDrawing));
  if (!inDrawing) {
    return S_OK;
  }

  // The dereference is sound because IsInDrawing has already failed for missing geometry.
  const auto* style = RDxObjectStyleAttribute::Find(*key_.GetGeometry());
  KX_REQUIRE(style, S_FALSE);
  KX_REQUIRE(style->Layer(), E_FAIL);
  const FBxPathedObject layer(FBxIDedObject(style->Layer(), kLayerObject));
  return Factory()->DocumentSupport()->GetAutomationObject(layer, KX_IID_AND_OUT(result));
}

HRESULT CKxSketchGeometryBase::put_Layer(Layer* value) {
  const RSeRef<RDxLayer> layer = KxRefCast<RDxLayer>(KxGetInternalObject(value));
  RDxGeometry2* geometry = nullptr;
  IKxSketchService* service = nullptr;
  KX_TRY(RequireDrawing());
  KX_TRY(BeginEdit(geometry, service));
  return service->Graphics().SetLayer(*geometry, layer);
}

HRESULT CKxSketchGeometryBase::get_SketchOnly(VARIANT_BOOL* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  RDxCurve2* curve = nullptr;
  KX_TRY(RequireDrawing());
  // Asks for a curve, so a point gives E_FAIL.
  KX_TRY(GetGeometry(curve));
  return KxGetFlag(curve->IsSketchOnlyVisible(), value);
}

HRESULT CKxSketchGeometryBase::put_SketchOnly(VARIANT_BOOL value) {
  RDxGeometry2* geometry = nullptr;
  IKxSketchService* service = nullptr;
  KX_TRY(RequireDrawing());
  KX_TRY(BeginEdit(geometry, service));
  return service->Entities().SetSketchOnly(*geometry, value != VARIANT_FALSE);
}
