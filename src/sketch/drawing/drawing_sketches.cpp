#include "sketch/drawing/drawing_sketches.h"

#include "sketch/drawing/drawing_sketch.h"
#include "sketch/factory/sketch_factory.h"

CKxDrawingSketches::CKxDrawingSketches(CKxSketchFactory& factory,
                                       const RSeFatTransactedRef& drawingOwner)
    : KxCollection(factory), drawingOwner_(drawingOwner) {}

HRESULT CKxDrawingSketches::GetDrawingService(IKxDrawingSketchService*& service) const {
  return OwnerAs<CKxSketchFactory>().GetDocumentSketchService(service);
}

HRESULT CKxDrawingSketches::GetDrawingSketchObject(RSeIDed* instance,
                                                   CComPtr<CKxSketchBase>& result) {
  KX_REQUIRE(instance, E_INVALIDARG);
  result = sketches_.GetOrCreate<CKxDrawingSketch>(instance, *this, instance);
  return result ? S_OK : E_OUTOFMEMORY;
}

HRESULT CKxDrawingSketches::GetDrawingSketchObjectAs(RSeIDed* instance, REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  CComPtr<CKxSketchBase> sketch;
  KX_TRY(GetDrawingSketchObject(instance, sketch));
  return KxHandOut(sketch, iid, result);
}

HRESULT CKxDrawingSketches::Add(DrawingSketch** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(GetDrawingOwner(), E_FAIL);
  IKxDrawingSketchService* service = nullptr;
  RDxSketchInstance* instance = nullptr;
  KX_TRY(GetDrawingService(service));
  KX_TRY(service->AddSketch(*GetDrawingOwner(), instance));
  return WrapItem(instance, result);
}

HRESULT CKxDrawingSketches::ListItems(RDxNodes& instances) {
  IKxDrawingSketchService* service = nullptr;
  KX_TRY(GetDrawingService(service));
  if (RSeIDed* owner = GetDrawingOwner()) {
    return SUCCEEDED(service->ListSketches(*owner, instances)) ? S_OK : E_FAIL;
  }

  // Without an owner to ask, the sketches are those that clients hold and that are still there.
  for (const CComPtr<CKxSketchBase>& sketch : sketches_.Objects()) {
    if (auto* instance = sketch->NodeAs<RDxNode>()) {
      instances.push_back(instance);
    }
  }
  return S_OK;
}

HRESULT CKxDrawingSketches::WrapItem(RDxNode* const& instance, DrawingSketch** result) {
  return GetDrawingSketchObjectAs(instance, KX_IID_AND_OUT(result));
}
