/*
 * Builds qualifier items from geometry intents and finds the recipe by which geometry takes part
 * in an annotation. An item joins the intent's pathed geometry with the anchor point computed for
 * the kind; the recipe is looked up separately, from the same geometry and kind.
 * CreateQualifierItem sets no recipe, so its callers do that afterwards.
 */
#include "annotations/core/qualifier_items.h"

#include "annotations/core/anchor_points.h"
#include "apikit/object_support.h"
#include "idl/geometry_intent.h"
#include "platform/atl/com_ptr.h"

namespace {

HRESULT GetPathedObject(IDispatch* object, FBxPathedObject& pathed) {
  const CComQIPtr<_IKxObjectSupport> support(object);
  KX_REQUIRE(support, E_FAIL);
  return support->GetPathedObject(&pathed);
}

HRESULT GetIntentGeometry(GeometryIntent* intent, FBxPathedObject& pathed) {
  KX_REQUIRE(intent, E_FAIL);
  CComPtr<IDispatch> geometry;
  KX_TRY(intent->get_Geometry(&geometry));
  return GetPathedObject(geometry, pathed);
}

// Turns the host's yes or no into an HRESULT, so that geometry with no part in the kind stops the
// caller's chain of calls.
HRESULT GetRecipe(const FBxPathedObject& pathed, LONG kind, DUx3daItemRecipe& recipe) {
  return DUx3dAnnotationUtil::GetQualifierItemRecipe(pathed, kind, recipe) ? S_OK : E_FAIL;
}

}  // namespace

namespace Kx3daUtil {

HRESULT CreateQualifierItem(GeometryIntent* intent, std::shared_ptr<UCx3DADimQualifierItem>& item,
                            LONG kind) {
  // Emptied first, so that a failure cannot leave the item of an earlier call.
  item.reset();
  ZmGePoint3d point;
  LONG position = 0;
  KX_TRY(ComputeAnchorPoint(intent, point, position, kind));
  FBxPathedObject pathed;
  KX_TRY(GetIntentGeometry(intent, pathed));
  item = UCx3DADimQualifierItem::Create(point, std::move(pathed), position, 0);
  KX_REQUIRE(item, E_OUTOFMEMORY);
  return S_OK;
}

HRESULT GetIntentItemRecipe(GeometryIntent* intent, LONG kind, DUx3daItemRecipe& recipe) {
  FBxPathedObject pathed;
  KX_TRY(GetIntentGeometry(intent, pathed));
  return GetRecipe(pathed, kind, recipe);
}

HRESULT GetObjectItemRecipe(IDispatch* object, LONG kind, DUx3daItemRecipe& recipe) {
  KX_REQUIRE(object, E_FAIL);
  FBxPathedObject pathed;
  KX_TRY(GetPathedObject(object, pathed));
  return GetRecipe(pathed, kind, recipe);
}

HRESULT CreateAnnotationQualifierItem(GeometryIntent* intent,
                                      std::shared_ptr<UCx3DADimQualifierItem>& item) {
  KX_REQUIRE(intent, E_INVALIDARG);
  // Made aside and handed over last: if no recipe is found, the caller's item stays as it was,
  // unlike in CreateQualifierItem, which empties it at once.
  std::shared_ptr<UCx3DADimQualifierItem> made;
  KX_TRY(CreateQualifierItem(intent, made, kGeneralNoteKind));
  DUx3daItemRecipe recipe = DUx3daItemRecipe::kNone;
  KX_TRY(GetIntentItemRecipe(intent, kGeneralNoteKind, recipe));
  made->SetActiveRecipe(kGeneralNoteKind, recipe);
  item = std::move(made);
  return S_OK;
}

}  // namespace Kx3daUtil
