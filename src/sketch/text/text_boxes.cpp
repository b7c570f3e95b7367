/*
 * Adds text boxes to a planar sketch and hands out automation objects for those that stand in it
 * and in the blocks it shows. Both ways of adding meet in AddBetween, which reads the corners, has
 * the sketch service create the box and then wraps it. A wrapper comes from GetTextBoxObject and
 * its cache, whether the box was just added, listed or asked for through WrapIn.
 */
#include "sketch/text/text_boxes.h"

#include "apikit/argument_refusal.h"
#include "apikit/transient_values.h"
#include "sketch/base/sketch_base.h"

CKxTextBoxes::CKxTextBoxes(CKxSketchBase& sketch) : KxCollection(&sketch) {}

CKxSketchBase& CKxTextBoxes::GetOwnerSketch() const {
  return OwnerAs<CKxSketchBase>();
}

HRESULT CKxTextBoxes::AddByRectangle(IDispatch* corner1, IDispatch* corner2, BSTR text,
                                     VARIANT style, TextBox** result) {
  return AddBetween({corner1, L"corner1"}, {corner2, L"corner2"}, text, style, result);
}

// Passes one point as both corners, which is what makes the box a fitted one. A bad point is
// reported under the name `position`.
HRESULT CKxTextBoxes::AddFitted(IDispatch* position, BSTR text, VARIANT style, TextBox** result) {
  return AddBetween({position, L"position"}, {position, L"position"}, text, style, result);
}

HRESULT CKxTextBoxes::AddBetween(KxSketchArgument corner1, KxSketchArgument corner2, BSTR text,
                                 VARIANT style, TextBox** result) {
  KX_TRY(KxRequireGiven({corner1, corner2}));
  // Refuses a null BSTR only; an allocated one of length zero goes on to the service.
  KX_REQUIRE(text, KxRefuseArgument(E_INVALIDARG, L"text", KxArgumentFault::kEmpty));
  KX_REQUIRE(result, E_INVALIDARG);
  KX_CLEAR_OUT(result);
  ZmGePoint2d first, second;
  KX_TRY(
      KxExplainTransientRead(corner1.object, KxReadTransient(corner1.object, first), corner1.name));
  KX_TRY(KxExplainTransientRead(corner2.object, KxReadTransient(corner2.object, second),
                                corner2.name));

  KxTextBoxRequest request{ZmGeLift(first), ZmGeLift(second), text, style};
  IKxSketchService* service = nullptr;
  RDxPlanarSketch* sketch = nullptr;
  KX_TRY(GetOwnerSketch().GetSketchService(service));
  KX_TRY(GetOwnerSketch().RequireInternalSketch(sketch));

  RDxTextBox* added = nullptr;
  KX_TRY(service->Texts().AddTextBox(*sketch, request, added));
  // The first part of the reference is left empty, since the box was added to the sketch itself
  // and not found through a block.
  return GetTextBoxObject({{}, added}, KX_IID_AND_OUT(result));
}

HRESULT CKxTextBoxes::GetTextBoxObject(const KxSketchOccItemRef& text, REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(text.Get<RDxTextBox>(), E_INVALIDARG);
  // The reference serves twice: as the key of the cache and as an argument for a new wrapper.
  return KxHandOut(texts_.GetOrCreate(text, *this, text, GetOwnerSketch().Occurrence()), iid,
                   result);
}

HRESULT CKxTextBoxes::WrapIn(CKxSketchBase& sketch, const KxSketchOccItemRef& text, REFIID iid,
                             void** result) {
  KX_CLEAR_OUT(result);
  const CComPtr<CKxTextBoxes> texts = sketch.Child<CKxTextBoxes>();
  KX_REQUIRE(texts, E_OUTOFMEMORY);
  return texts->GetTextBoxObject(text, iid, result);
}

HRESULT CKxTextBoxes::ListItems(Entries& texts) {
  RDxPlanarSketch* sketch = nullptr;
  KX_TRY(GetOwnerSketch().RequireInternalSketch(sketch));
  texts = KxListSketchOccItems(
      *sketch, [](const RDxPlanarSketch& shown) { return shown.Dependents().Items<RDxTextBox>(); });
  return S_OK;
}

HRESULT CKxTextBoxes::WrapItem(const KxSketchOccItemRef& text, TextBox** result) {
  return GetTextBoxObject(text, KX_IID_AND_OUT(result));
}
