#pragma once

#include "core/automation.h"
#include "core/cache.h"
#include "core/collection.h"
#include "sketch/base/sketch_base.h"
#include "sketch/blocks/block.h"

// A fixed list of blocks, which answer to the names of their instances.
HRESULT KxMakeSketchBlocksEnumerator(KxObjectList blocks, SketchBlocksEnumerator** result);

// The blocks placed directly in one sketch, and the keeper of every block object that the sketch
// hands out, nested ones included: one path of instances is one object.
class CKxSketchBlocks final
    : public KxCollection<KxAutomation<KxObject, SketchBlocks>, SketchBlock, RDxNode*> {
 public:
  explicit CKxSketchBlocks(CKxSketchBase& sketch) : KxCollection(&sketch) {}

  LONG TypeCode() const override { return kSketchBlocksObject; }

  CKxSketchBase& GetOwnerSketch() const { return OwnerAs<CKxSketchBase>(); }

  // E_FAIL for a path of which an instance is gone.
  HRESULT GetBlockObject(const RDxSketchOccPath& path, REFIID iid, void** result);

  HRESULT AddByService(IDispatch* definition, IDispatch* pattern, VARIANT position,
                       SketchBlock** result) override;
  HRESULT Add(IDispatch* definition, Point2d* position, SketchBlock** result) override;

 private:
  HRESULT ListItems(RDxNodes& instances) override;
  HRESULT WrapItem(RDxNode* const& instance, SketchBlock** result) override;
  KxItemNames NamesOf(RDxNode* const& instance) override;

  HRESULT BeginInsertion(RDxPlanarSketch*& sketch, IKxSketchService*& service);
  HRESULT WrapInstance(RDxRigidSetInstance2* instance, SketchBlock** result);

  KxCache<RDxSketchOccPath, CKxSketchBlock> blocks_;
};
