#pragma once

#include "core/automation.h"
#include "core/cache.h"
#include "core/collection.h"
#include "core/ref_context_key.h"
#include "sketch3d/core/sketch3d.h"

class RDxPart;

// The 3D sketches of a part, in the part's order.
class CKxSketches3D final
    : public KxCollection<KxAutomation<KxObject, Sketches3D>, Sketch3D, RDxSketch3d*> {
 public:
  using KxCollection::KxCollection;

  LONG TypeCode() const override { return kSketches3DObject; }

  // The one object of a sketch in a context; null when memory is exhausted.
  CComPtr<CKxSketch3D> GetOrCreateSketchObject(RDxSketch3d& sketch,
                                               IKxComponentOccurrence* context);
  HRESULT GetSketchObject(RDxSketch3d* sketch, IKxComponentOccurrence* context, REFIID iid,
                          void** result);

  HRESULT Add(Sketch3D** result) override;

 private:
  HRESULT ListItems(Entries& sketches) override;
  HRESULT WrapItem(RDxSketch3d* const& sketch, Sketch3D** result) override;
  KxItemNames NamesOf(RDxSketch3d* const& sketch) override;

  HRESULT GetPart(RDxPart*& part);

  KxCache<KxRefContextKey, CKxSketch3D> sketches_;
};

// The object of a 3D sketch of the factory's part: E_UNEXPECTED in a document of another kind.
HRESULT KxGetSketch3DObject(CCalvoraPvtFactory& factory, RDxSketch3d* sketch,
                            IKxComponentOccurrence* context, CComPtr<CKxSketch3D>& object);
HRESULT KxGetSketch3DObject(CCalvoraPvtFactory& factory, RDxSketch3d* sketch,
                            IKxComponentOccurrence* context, REFIID iid, void** result);
