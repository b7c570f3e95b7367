/*
 * Maps a part's 3D sketches to their API objects and serves the collection that lists, names and
 * adds them. Lookups from the collection and from the free functions all end in
 * GetOrCreateSketchObject, so they share one cache. The collection's own items are wrapped with a
 * null context, while outside callers may pass an occurrence.
 */
#include "sketch3d/core/sketches3d.h"

#include <string>

#include "core/browser_name.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/feature.h"
#include "dsgmodel/part.h"
#include "sketch3dsvc/sketch3d_service.h"
#include "sketch3dsvc/sketch_operations.h"

// The key pairs sketch and context: one sketch seen directly and through two occurrences takes
// three entries. Callers treat a null return as exhausted memory.
CComPtr<CKxSketch3D> CKxSketches3D::GetOrCreateSketchObject(RDxSketch3d& sketch,
                                                            IKxComponentOccurrence* context) {
  return sketches_.GetOrCreate({&sketch, context}, *this, &sketch, context);
}

HRESULT CKxSketches3D::GetSketchObject(RDxSketch3d* sketch, IKxComponentOccurrence* context,
                                       REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(sketch, E_INVALIDARG);
  const CComPtr<CKxSketch3D> object = GetOrCreateSketchObject(*sketch, context);
  KX_REQUIRE(object, E_OUTOFMEMORY);
  return KxHandOut(object, iid, result);
}

// The part is resolved before AddSketch3D runs, so a root that is no part fails with nothing
// added. A call that succeeds but yields no sketch becomes E_INVALIDARG.
HRESULT CKxSketches3D::Add(Sketch3D** result) {
  KX_CLEAR_OUT(result);
  IKxSketch3dService* service = nullptr;
  RDxPart* part = nullptr;
  KX_TRY(Factory()->Borrow(&_IKxTarvelonDocumentSupport::GetSketch3dService, service));
  KX_REQUIRE(service, E_FAIL);
  KX_TRY(GetPart(part));
  RDxSketch3d* sketch = nullptr;
  KX_TRY(service->Sketches().AddSketch3D(*part, sketch));
  KX_REQUIRE(sketch, E_INVALIDARG);
  return GetSketchObject(sketch, nullptr, KX_IID_AND_OUT(result));
}

// Appends to the list without clearing it, and skips concealed sketches.
HRESULT CKxSketches3D::ListItems(Entries& sketches) {
  RDxPart* part = nullptr;
  KX_TRY(GetPart(part));
  for (RDxSketch3d* sketch : part->GetFragment()->GetNodes().Items<RDxSketch3d>()) {
    if (!sketch->IsConcealed()) {
      sketches.push_back(sketch);
    }
  }
  return S_OK;
}

HRESULT CKxSketches3D::WrapItem(RDxSketch3d* const& sketch, Sketch3D** result) {
  return GetSketchObject(sketch, nullptr, KX_IID_AND_OUT(result));
}

// A browser label goes before any sketch's internal name.
KxItemNames CKxSketches3D::NamesOf(RDxSketch3d* const& sketch) {
  // A failed label lookup is no error: the first name is then empty and the internal name still
  // follows.
  std::wstring label;
  return {SUCCEEDED(KxGetBrowserName(sketch, label)) ? label : std::wstring(), sketch->GetName()};
}

// The cast gives null for a root of another kind, which turns into E_FAIL.
HRESULT CKxSketches3D::GetPart(RDxPart*& part) {
  RDxComplexTemplate* root = nullptr;
  KX_TRY(Factory()->Borrow(&_IKxTarvelonDocumentSupport::GetRootComponent, root));
  part = KxMetaCast<RDxPart>(root);
  return part ? S_OK : E_FAIL;
}

// The old object is released first, so every failure leaves it null. The document type is checked
// before the sketch, so a null sketch outside a part document gives E_UNEXPECTED, not
// E_INVALIDARG.
HRESULT KxGetSketch3DObject(CCalvoraPvtFactory& factory, RDxSketch3d* sketch,
                            IKxComponentOccurrence* context, CComPtr<CKxSketch3D>& object) {
  object.Release();
  KX_REQUIRE(factory.GetDocumentType() == KxDocumentType::kPart, E_UNEXPECTED);
  CComPtr<CKxSketches3D> sketches;
  KX_TRY(factory.PerRepresentation(sketches));
  KX_REQUIRE(sketch, E_INVALIDARG);
  object = sketches->GetOrCreateSketchObject(*sketch, context);
  return object ? S_OK : E_OUTOFMEMORY;
}

HRESULT KxGetSketch3DObject(CCalvoraPvtFactory& factory, RDxSketch3d* sketch,
                            IKxComponentOccurrence* context, REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  CComPtr<CKxSketch3D> object;
  KX_TRY(KxGetSketch3DObject(factory, sketch, context, object));
  return KxHandOut(object, iid, result);
}
