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

  HRESULT get_SketchBlocks(SketchBlocksEnumerator** result) override;
  HRESULT get_ParentSketchBlock(SketchBlock** result) override;
  HRESULT get_Color(Color** result) override;
  HRESULT put_Color(Color* value) override;
  HRESULT get_Name(BSTR* value) override;
  HRESULT put_Name(BSTR value) override;
  HRESULT get_ContainingSketchBlocks(SketchBlocksEnumerator** result) override;
  HRESULT get_Transformation(Matrix2d** result) override;
  HRESULT put_Transformation(Matrix2d* value) override;
  HRESULT GetCompanionObject(Companion** result) override { return GetCompanion(result); }
  HRESULT get_SketchStatus(SketchConstraintStatusEnum* value) override;
  HRESULT get_Definition(SketchBlockDefinition** result) override;
  HRESULT Delete() override;
  HRESULT ApplyBlockPathOperation() override;
  HRESULT put_BlockMode(LONG value) override;
  HRESULT ApplyBlockOperation() override;
  HRESULT get_BlockState(VARIANT_BOOL* value) override;
  HRESULT put_BlockState(VARIANT_BOOL value) override;
  HRESULT GetCustomLineType(BSTR* name, BSTR* description) override;
  HRESULT GetObjectInBlock(IDispatch* object, IDispatch** result) override;
  HRESULT get_Derived(VARIANT_BOOL* value) override;
  HRESULT get_Position(Point2d** result) override;
  HRESULT put_Position(Point2d* value) override;
  HRESULT get_LineType(LineTypeEnum* value) override;
  HRESULT put_LineType(LineTypeEnum value) override;
  HRESULT get_LineWeight(double* value) override;
  HRESULT put_LineWeight(double value) override;
  HRESULT get_Parent(Sketch** result) override;
  HRESULT get_ReferenceComponent(ReferenceComponent** result) override;
  HRESULT get_ReferencedEntity(SketchBlock** result) override;
  HRESULT SetCustomLineType(BSTR name, BSTR description, VARIANT_BOOL replace) override;
  HRESULT get_Visible(VARIANT_BOOL* value) override;
  HRESULT put_Visible(VARIANT_BOOL value) override;
  HRESULT get_Exported(VARIANT_BOOL* value) override;
  HRESULT put_Exported(VARIANT_BOOL value) override;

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
