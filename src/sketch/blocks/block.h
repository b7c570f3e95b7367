#pragma once

#include "core/node_object.h"
#include "core/twin.h"
#include "dsgmodel/sketch/block.h"
#include "dsgmodel/sketch/occ_path.h"
#include "idl/sketch/blocks.h"

class CKxSketchBase;
class CKxSketchBlocks;
class IKxSketchService;

// One instance of a block definition, as a sketch reaches it through the blocks around it. It
// keeps no model data: every member reads the instances of its path again.
class CKxSketchBlock final : public KxTwin<KxNodeObject, SketchBlock, SketchBlockProxy> {
 public:
  CKxSketchBlock(CKxSketchBlocks& owner, RDxSketchOccPath path);

  LONG TypeCode() const override {
    return InContext() ? kSketchBlockProxyObject : kSketchBlockObject;
  }

  HRESULT GetObject(KxObjectHandle* result) override;
  HRESULT GetPathedObject(FBxPathedObject* result) override;

  KX_MEMBERS(SketchBlockProxy);

  const RDxSketchOccPath& GetBlockPath() const { return path_; }

 protected:
  HRESULT KeyImpl(LONG keyContext, ULONG* size, BYTE** bytes) override;
  HRESULT TransientKeyImpl(ULONG* result) override;
  HRESULT RevisionIdImpl(GUID* result) override;
  HRESULT GetNativeObject(IKxReferenceKey** result) override;

 private:
  CKxSketchBase& GetOwnerSketch() const;

  // E_FAIL while an instance of the path, or the document, is gone.
  HRESULT GetInstance(RDxRigidSetInstance2*& instance) const;
  HRESULT BeginEdit(RDxRigidSetInstance2*& instance, IKxSketchService*& service);
  HRESULT GetInsertPoint(const RDxRigidSetInstance2& instance, ZmGePoint2d& point) const;
  template <class Change>
  HRESULT ChangeGraphics(Change change);

  const RDxSketchOccPath path_;
};
