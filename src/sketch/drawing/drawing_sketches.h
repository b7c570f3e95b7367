#pragma once

#include "core/automation.h"
#include "core/cache.h"
#include "core/collection.h"
#include "idl/sketch/drawing_sketch.h"
#include "sketch/base/sketch_base.h"
#include "sketchsvc/drawing_service.h"

class CKxSketchFactory;

// The sketches of one owner in a drawing, such as a view.
class CKxDrawingSketches final
    : public KxCollection<KxAutomation<KxObject, DrawingSketches>, DrawingSketch, RDxNode*> {
 public:
  CKxDrawingSketches(CKxSketchFactory& factory, const RSeFatTransactedRef& drawingOwner);

  LONG TypeCode() const override { return kDrawingSketchesObject; }

  // Null while the owner is gone.
  RSeIDed* GetDrawingOwner() const { return drawingOwner_.GetTarget(); }

  HRESULT GetDrawingService(IKxDrawingSketchService*& service) const;
  HRESULT GetDrawingSketchObject(RSeIDed* instance, CComPtr<CKxSketchBase>& result);
  HRESULT GetDrawingSketchObjectAs(RSeIDed* instance, REFIID iid, void** result);

  HRESULT Add(DrawingSketch** result) override;

 private:
  HRESULT ListItems(RDxNodes& instances) override;
  HRESULT WrapItem(RDxNode* const& instance, DrawingSketch** result) override;
  KxItemNames NamesOf(RDxNode* const& instance) override { return {instance->GetName()}; }
  // Without an owner, the list is of the sketches that clients hold.
  bool ListFollowsStore() const override { return GetDrawingOwner() != nullptr; }

  const RSeFatTransactedRef drawingOwner_;
  KxCache<RSeFatTransactedRef, CKxSketchBase> sketches_;
};
