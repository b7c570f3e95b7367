/*
 * Turns a geometry intent into the anchor record by which the annotation service attaches a
 * symbol. The intent first becomes a qualifier item of the annotation's kind, the item gets the
 * recipe of that kind, and its point and geometry then fill the record. For a symbol already made,
 * the kind is read from the symbol and the record goes on to the service.
 */
#include "annotations/core/symbol_anchors.h"

#include <string_view>

#include "annosvc/annotation_service.h"
#include "annosvc/qualifier_items.h"
#include "annotations/core/qualifier_items.h"
#include "annotations/core/value_maps.h"
#include "apikit/call_boundary.h"
#include "core/explained_refusal.h"
#include "core/factory/private_factory.h"
#include "idl/geometry_intent.h"
#include "modelquery/fbx_object.h"
#include "platform/atl/com_variant.h"

namespace Kx3daUtil {

KxAssociatedGeometry AssociatedGeometryOf(const FBxPathedObject& object) {
  KxAssociatedGeometry geometry;
  // A picked object fills only the entity and a model object only the geometry. For an object of
  // neither sort both keep their defaults, and no error is reported.
  if (const auto* picked = object.As<MIxFBxObject>()) {
    geometry.entity = picked->Entity();
  } else if (const auto* model = object.As<RDxFBxObject>()) {
    geometry.geometry = KxMetaCast<RDxNode>(model->Object());
  }
  return geometry;
}

HRESULT MakeAnchorRecord(GeometryIntent* intent, const UCx3DADimQualifierItem& item,
                         KxAnchorRecord& anchor) {
  KX_REQUIRE(intent, E_INVALIDARG);
  anchor.point = item.GetSelectedPoint();
  const KxAssociatedGeometry geometry = AssociatedGeometryOf(item.GetGeometry());
  anchor.entity = geometry.entity;
  anchor.geometry = geometry.geometry;
  // Where on an edge the intent names: its code or fraction, else the middle.
  CComVariant place;
  KX_TRY(intent->get_Intent(&place));
  // The variant's type decides: a double of 0.25 becomes the fraction 0.25, while a long is
  // compared with the start, end and center codes. Any other type or code sets neither field, so
  // the record's defaults stand.
  if (place.vt == VT_R8) {
    anchor.fraction = place.dblVal;
  } else if (place.vt == VT_I4 && place.lVal == kStartPointIntent) {
    anchor.place = KxAnchorRecord::Place::kStart;
  } else if (place.vt == VT_I4 && place.lVal == kEndPointIntent) {
    anchor.place = KxAnchorRecord::Place::kEnd;
  } else if (place.vt == VT_I4 && place.lVal == kCenterPointIntent) {
    anchor.place = KxAnchorRecord::Place::kCenter;
  }
  return S_OK;
}

HRESULT SetSymbolIntent(CCalvoraPvtFactory& factory, DUx3DSymbol& symbol, GeometryIntent* intent) {
  KX_REQUIRE(intent, E_FAIL);
  IKxAnnotationService* service = nullptr;
  KX_TRY(factory.Borrow(&_IKxTarvelonDocumentSupport::GetAnnotationService, service));
  KX_REQUIRE(service, E_FAIL);
  LONG kind = 0;
  // The kind steers both the anchor point and the recipe, so it must be known before the intent is
  // read.
  KX_TRY(KxExplainFailure(GetAnnotationKind(&symbol, &kind),
                          L"a symbol of its kind is not anchored anew once it is made"));
  KxAnchorRecord anchor;
  KX_TRY(MakeIntentAnchor(intent, kind, anchor));
  return service->SetSymbolAnchor(symbol, anchor);
}

HRESULT MakeIntentAnchor(GeometryIntent* intent, LONG kind, KxAnchorRecord& anchor) {
  constexpr std::wstring_view kNoAnchor =
      L"the intent names nothing that the annotation can stand on";
  std::shared_ptr<UCx3DADimQualifierItem> item;
  KX_TRY(KxExplainFailure(CreateQualifierItem(intent, item, kind), kNoAnchor));
  // A call that succeeds without giving an item is refused with the same reason as one that fails.
  KX_REQUIRE(item, KxFailBecause(E_FAIL, kNoAnchor));
  DUx3daItemRecipe recipe;
  KX_TRY(KxExplainFailure(GetIntentItemRecipe(intent, kind, recipe), kNoAnchor));
  item->SetActiveRecipe(kind, recipe);
  return MakeAnchorRecord(intent, *item, anchor);
}

}  // namespace Kx3daUtil
