// What the host asks of the private factory about 2D sketches.

#include "core/factory/private_factory.h"
#include "core/own_object.h"
#include "dsgmodel/sketch/constraint2.h"
#include "idl/sketch/entity.h"
#include "sketch/blocks/block_definitions.h"
#include "sketch/drawing/drawing_sketch.h"
#include "sketch/drawing/drawing_sketches.h"
#include "sketch/factory/sketch_factory.h"
#include "sketch/images/sketch_images.h"
#include "sketch/planar/sketches_base.h"

namespace {

HRESULT GetDrawingSketchesOf(CCalvoraPvtFactory& factory, const RSeFatTransactedRef* owner,
                             CComPtr<CKxDrawingSketches>& result) {
  KX_REQUIRE(owner, E_INVALIDARG);
  CComPtr<CKxSketchFactory> sketches;
  KX_TRY(factory.PerDocument(sketches));
  result = sketches->GetDrawingSketches(*owner);
  return result ? S_OK : E_OUTOFMEMORY;
}

}  // namespace

HRESULT CCalvoraPvtFactory::GetSketches(REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  CComPtr<CKxSketchFactory> factory;
  KX_TRY(PerDocument(factory));
  CComPtr<CKxPlanarSketchesBase> sketches;
  KX_TRY(factory->GetComponentSketches(sketches));
  return KxHandOut(sketches, iid, result);
}

HRESULT CCalvoraPvtFactory::GetSketchBlockDefinitions(REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  CComPtr<CKxSketchFactory> factory;
  KX_TRY(PerDocument(factory));
  KX_REQUIRE(factory->IsOfComponent(), E_FAIL);
  return KxHandOut(factory->GetSketchBlockDefinitions(), iid, result);
}

HRESULT CCalvoraPvtFactory::GetSketchGeometryObject(const RDxIGeometry2& geometry,
                                                    IKxComponentOccurrence* context, REFIID iid,
                                                    void** result) {
  KX_CLEAR_OUT(result);
  CComPtr<CKxSketchFactory> factory;
  KX_TRY(PerDocument(factory));
  return factory->GetGeometryObject(geometry, context, iid, result);
}

HRESULT CCalvoraPvtFactory::GetCurve2d(RSeIDed* curve, IKxComponentOccurrence* context,
                                       SketchEntity** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(curve, E_INVALIDARG);
  KX_REQUIRE(!ReducedHost(), E_NOTIMPL);
  return GetSketchGeometryObject(KxMetaCast<RDxCurve2>(curve), context, KX_IID_AND_OUT(result));
}

HRESULT CCalvoraPvtFactory::GetDrawingSketches(const RSeFatTransactedRef* owner, REFIID iid,
                                               void** result) {
  KX_CLEAR_OUT(result);
  CComPtr<CKxDrawingSketches> sketches;
  KX_TRY(GetDrawingSketchesOf(*this, owner, sketches));
  return KxHandOut(sketches, iid, result);
}

HRESULT CCalvoraPvtFactory::GetDrawingSketchObject(const RSeFatTransactedRef* sketch,
                                                   const RSeFatTransactedRef* owner, REFIID iid,
                                                   void** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(sketch, E_INVALIDARG);
  CComPtr<CKxDrawingSketches> sketches;
  KX_TRY(GetDrawingSketchesOf(*this, owner, sketches));
  return sketches->GetDrawingSketchObjectAs(sketch->GetTarget(), iid, result);
}

HRESULT CCalvoraPvtFactory::GetDrawingSketchImageObject(IUnknown* drawingSketch,
                                                        const RSeFatTransactedRef* image,
                                                        REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(image, E_INVALIDARG);
  auto* sketch = KxOwnObject<CKxDrawingSketch>(drawingSketch);
  KX_REQUIRE(sketch, E_FAIL);
  const CComPtr<CKxDrawingSketchImages> images = sketch->Child<CKxDrawingSketchImages>();
  KX_REQUIRE(images, E_OUTOFMEMORY);
  return images->GetSketchImageObject({{}, *image}, iid, result);
}

HRESULT CCalvoraPvtFactory::GetSketchEntityObject(IUnknown* drawingSketch, RSeIDed* entity,
                                                  REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  auto* sketch = KxOwnObject<CKxDrawingSketch>(drawingSketch);
  KX_REQUIRE(sketch, E_INVALIDARG);
  if (const auto* geometry = KxMetaCast<RDxGeometry2>(entity)) {
    return sketch->GetEntityObject(geometry, iid, result);
  }
  return sketch->GetConstraintObject(KxMetaCast<RDxConstraint2>(entity), iid, result);
}

HRESULT CCalvoraPvtFactory::GetInternalDrawingSketch(IDispatch* drawingSketch, RSeIDed** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(drawingSketch, E_INVALIDARG);
  const auto* sketch = KxOwnObject<CKxDrawingSketch>(drawingSketch);
  KX_REQUIRE(sketch, E_FAIL);
  return sketch->GetNode(*result);
}
