/*
 * Serves a sketch of a drawing, whose node is a sketch instance that leads to a planar sketch with
 * the geometry. The database state is split between those two, while the parent, the projected
 * curves and the copy come from the drawing service that the owning collection supplies. Edits
 * start with BeginEdit, which fills a KxSketchEdit with the node, the sketch and the service.
 */
#include "sketch/drawing/drawing_sketch.h"

#include "apikit/call_boundary.h"
#include "apikit/variant_readers.h"
#include "core/arguments/objects.h"
#include "core/factory/private_factory.h"
#include "core/transient.h"
#include "idl/geometry.h"
#include "idl/sketch/entity.h"
#include "platform/atl/com_bstr.h"
#include "sketch/drawing/drawing_sketches.h"
#include "sketch/factory/sketch_factory.h"
#include "sketch/hatch/hatch_regions.h"
#include "sketch/images/sketch_images.h"
#include "sketch/profiles/profiles.h"
#include "sketch/regions/fill_regions.h"
#include "sketchsvc/entity_operations.h"
#include "sketchsvc/placement_operations.h"
#include "sketchsvc/state_operations.h"

namespace {

// The bit of the database state that the instance keeps; its planar sketch keeps the other.
constexpr LONG kInstanceState = 0x10;
// Serves twice in put_DatabaseState: as the meaning of VARIANT_TRUE and as the mask of accepted
// bits.
constexpr LONG kAllStates = kInstanceState | CKxSketchBase::kSketchState;

}  // namespace

// Null when the object has no instance node, so a caller has to test the result, as
// ReadPointAndTransform does.
RDxPlanarSketch* CKxDrawingSketch::GetInternalSketch() {
  const auto* instance = NodeAs<RDxSketchInstance>();
  return instance ? instance->GetSketch() : nullptr;
}

HRESULT CKxDrawingSketch::get_Parent(IDispatch** result) {
  KX_CLEAR_OUT(result);
  RSeIDed* owner = Collection().GetDrawingOwner();
  IKxDrawingSketchService* service = nullptr;
  // When the collection has no drawing owner, the service is asked for the parent of this sketch's
  // own node instead.
  KX_TRY(owner ? S_OK : GetNode(owner));
  KX_TRY(Collection().GetDrawingService(service));
  return service->GetParent(*owner, result);
}

HRESULT CKxDrawingSketch::put_Visible(VARIANT_BOOL value) {
  // Setting true succeeds and changes nothing, which agrees with get_Visible.
  return value ? S_OK : KxFailBecause(E_FAIL, L"a sketch of a drawing is always shown");
}

HRESULT CKxDrawingSketch::get_Name(BSTR* name) {
  // The node's own name counts only under a drawing owner; otherwise the base class answers.
  // put_Name refuses that second case, so such a name can be read but not set here.
  return Collection().GetDrawingOwner() ? GetNodeName(name) : CKxSketchBase::get_Name(name);
}

HRESULT CKxDrawingSketch::put_Name(BSTR name) {
  KX_REQUIRE(!BstrView(name).empty(), E_INVALIDARG);
  KX_REQUIRE(Collection().GetDrawingOwner(), E_FAIL);
  return ChangeNodeName(name);
}

HRESULT CKxDrawingSketch::Delete() {
  KxSketchEdit edit;
  KX_TRY(BeginEdit(edit));
  return edit.service->States().DeleteSketch(*edit.node);
}

HRESULT CKxDrawingSketch::get_DatabaseState(LONG* value) {
  KxSketchEdit edit;
  // The base has to come first: it sets the value to which the bit of the instance is then added.
  KX_TRY(CKxSketchBase::get_DatabaseState(value));
  KX_TRY(BeginEdit(edit));
  *value |= edit.service->Entities().GetDatabaseState(*edit.node);
  return S_OK;
}

HRESULT CKxDrawingSketch::put_DatabaseState(LONG value) {
  // VARIANT_TRUE is -1, which has all bits set and would fail the mask test below, so it is turned
  // into the two known states first.
  const LONG state = value == VARIANT_TRUE ? kAllStates : value;
  KX_REQUIRE((state & ~kAllStates) == 0, E_INVALIDARG);
  KxSketchEdit edit;
  KX_TRY(BeginEdit(edit));
  // One transaction holds both writes, so that the instance and its planar sketch change as a
  // single edit.
  return edit.node->Transact(L"Edit Sketch", [&] {
    // The instance gets the state if its bit is set and 0 otherwise, and the planar sketch gets
    // the state without that bit. A value of 0x10 gives 0x10 to the instance and 0 to the sketch;
    // a value of 0 clears both.
    const LONG own = state & kInstanceState ? state : 0;
    KX_TRY(edit.service->Entities().SetDatabaseState(*edit.node, own));
    return CKxSketchBase::put_DatabaseState(state & ~kInstanceState);
  });
}

HRESULT CKxDrawingSketch::get_SketchImages(SketchImages** result) {
  return KxHandOut(Child<CKxDrawingSketchImages>(), result);
}

HRESULT CKxDrawingSketch::AddByProjectingEntity(IDispatch* entity, SketchEntity** result) {
  KX_CLEAR_OUT(result);
  const bool isCurve =
      KxAnswersAny<IKxDrawingCurve, IKxDrawingCurveSegment, IKxDrawingCenterline>(entity);
  // Being a drawing curve is not enough: the object must also answer _IKxObjectSupport before its
  // path is asked for.
  KX_REQUIRE(isCurve && KxAnswersAny<_IKxObjectSupport>(entity), E_INVALIDARG);

  KxSketchEdit edit;
  FBxPathedObject curve;
  KX_TRY(BeginEdit(edit));
  KX_TRY(KxRequirePathedObject(entity, curve));
  RDxGeometry2* geometry = nullptr;
  const HRESULT made = edit.service->Placement().ProjectObject(*edit.sketch, {}, curve, geometry);
  // The caller gets E_FAIL whatever code the projection failed with.
  KX_REQUIRE(SUCCEEDED(made), E_FAIL);
  return GetEntityObject(geometry, KX_IID_AND_OUT(result));
}

HRESULT CKxDrawingSketch::DrawingToSketchSpace(IDispatch* point, Point2d** result) {
  KX_CLEAR_OUT(result);
  ZmGePoint3d position;
  ZmGeMatrix3d toDrawing;
  KX_TRY(ReadPointAndTransform(point, position, toDrawing));
  // The transform leads from the sketch to the drawing, so this way needs its inverse. If it only
  // shifts by (10, 5), the drawing point (12, 5) becomes (2, 0), and SketchToDrawingSpace takes
  // that back to (12, 5).
  return KxMakeTransient(Factory(), ZmGeFlatten(toDrawing.inverse() * position), result);
}

HRESULT CKxDrawingSketch::SketchToDrawingSpace(IDispatch* point, Point2d** result) {
  KX_CLEAR_OUT(result);
  ZmGePoint3d position;
  ZmGeMatrix3d toDrawing;
  KX_TRY(ReadPointAndTransform(point, position, toDrawing));
  return KxMakeTransient(Factory(), ZmGeFlatten(toDrawing * position), result);
}

HRESULT CKxDrawingSketch::get_Profiles(Profiles** result) {
  return KxHandOut(Child<CKxProfiles>(), result);
}

HRESULT CKxDrawingSketch::get_SketchFillRegions(SketchFillRegions** result) {
  return KxHandOut(Child<CKxSketchFillRegions>(), result);
}

HRESULT CKxDrawingSketch::DrawingServiceOperation(IDispatch** result) {
  KX_CLEAR_OUT(result);
  RDxSketchInstance* instance = nullptr;
  IKxDrawingSketchService* service = nullptr;
  KX_TRY(GetNode(instance));
  KX_TRY(Collection().GetDrawingService(service));
  return service->GetProjectedCurves(*instance, result);
}

HRESULT CKxDrawingSketch::DrawingServiceOperationWithObject(VARIANT view, IDispatch** result) {
  KX_CLEAR_OUT(result);
  CComVariant object;
  KX_TRY(KxUtil::DereferenceVariant(view, object));
  // Only an object that is a drawing view names an owner for the copy. Another value is no error:
  // the owner stays null and is passed to CopySketch like that.
  const bool isView =
      SUCCEEDED(object.ChangeType(VT_DISPATCH)) && KxAnswersAny<IKxDrawingView>(object.pdispVal);
  RSeIDed* owner = isView ? KxGetInternalObject(object.pdispVal) : nullptr;
  // This fails only for a view that has no internal object.
  KX_REQUIRE(owner || !isView, E_FAIL);

  RDxSketchInstance* instance = nullptr;
  IKxDrawingSketchService* service = nullptr;
  RDxSketchInstance* copy = nullptr;
  KX_TRY(GetNode(instance));
  KX_TRY(Collection().GetDrawingService(service));
  KX_TRY(service->CopySketch(*instance, owner, copy));

  // The new object is looked up by the copy and the copy's own owner, which need not be the owner
  // of this sketch.
  const RSeFatTransactedRef copyRef(copy);
  const RSeFatTransactedRef ownerRef(copy->GetOwner());
  return Factory()->GetDrawingSketchObject(&copyRef, &ownerRef, KX_IID_AND_OUT(result));
}

HRESULT CKxDrawingSketch::get_SketchHatchRegions(SketchHatchRegions** result) {
  return KxHandOut(Child<CKxSketchHatchRegions>(), result);
}

CKxDrawingSketches& CKxDrawingSketch::Collection() const {
  return OwnerAs<CKxDrawingSketches>();
}

HRESULT CKxDrawingSketch::ReadPointAndTransform(IDispatch* point, ZmGePoint3d& position,
                                                ZmGeMatrix3d& toDrawing) {
  ZmGePoint2d flat;
  KX_TRY(KxReadTransient(point, flat));
  // A sketch whose node is gone must fail here. Otherwise GetInternalSketch would give null, the
  // transform would be skipped and the call would still succeed.
  KX_REQUIRE(NodeRef().HasTarget(), KxFailGone());
  position = ZmGeLift(flat);
  if (const RDxPlanarSketch* sketch = GetInternalSketch()) {
    toDrawing = sketch->GetTransform()->GetTransform();
  }
  return S_OK;
}
