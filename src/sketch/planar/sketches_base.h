#pragma once

#include "core/automation.h"
#include "core/cache.h"
#include "core/collection.h"
#include "core/ref_context_key.h"
#include "dsgmodel/component.h"
#include "idl/sketch/planar_sketch.h"
#include "sketch/base/sketch_base.h"

class IKxSketchPlacementOperations;

// What the sketches of a part and those of an assembly have in common. An entry is the node that
// clients know a sketch by: a planar sketch, or the assembly sketch that owns one.
class CKxPlanarSketchesBase
    : public KxCollection<KxAutomation<KxObject, PlanarSketches>, PlanarSketch, RDxNode*> {
 public:
  using KxCollection::KxCollection;

  LONG TypeCode() const override { return kPlanarSketchesObject; }

  virtual HRESULT GetSketchObject(RDxPlanarSketch& sketch, IKxComponentOccurrence* context,
                                  CComPtr<CKxSketchBase>& result) = 0;
  HRESULT GetSketchInterface(RDxPlanarSketch& sketch, IKxComponentOccurrence* context, REFIID iid,
                             void** result);

  HRESULT Add(IDispatch* planarEntity, VARIANT_BOOL projectEdges, PlanarSketch** result) override;
  HRESULT AddWithOrientation(IDispatch* planarEntity, IDispatch* axisEntity,
                             VARIANT_BOOL naturalAxisDirection, VARIANT_BOOL axisIsX,
                             IDispatch* originPoint, VARIANT_BOOL projectEdges,
                             PlanarSketch** result) override;

 protected:
  virtual HRESULT ListSketches(const RDxFragment& fragment, RDxNodes& sketches) = 0;
  virtual HRESULT MakeSketchOnFace(IKxSketchPlacementOperations& placement, RDxComponent& owner,
                                   const FBxPathedObject& face, bool projectEdges,
                                   RDxPlanarSketch*& sketch) = 0;

  template <class Class>
  HRESULT GetOrCreate(RDxNode& node, IKxComponentOccurrence* context,
                      CComPtr<CKxSketchBase>& result) {
    result = sketches_.GetOrCreate<Class>({&node, context}, *this, &node, context);
    return result ? S_OK : E_OUTOFMEMORY;
  }

 private:
  HRESULT ListItems(RDxNodes& sketches) override;
  HRESULT WrapItem(RDxNode* const& node, PlanarSketch** result) override;
  KxItemNames NamesOf(RDxNode* const& node) override;

  HRESULT GetRoot(RDxComponent*& root);
  HRESULT GetSketchService(IKxSketchService*& service);
  HRESULT MakeSketch(IDispatch* planarEntity, bool projectEdges, RDxPlanarSketch*& sketch);

  KxCache<KxRefContextKey, CKxSketchBase> sketches_;
};
