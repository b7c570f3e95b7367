#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "core/geom_proxy.h"
#include "core/node_object.h"
#include "core/transient.h"
#include "dsgmodel/sketch/views.h"
#include "idl/sketch/entity.h"
#include "sketch/entities/entity_key.h"
#include "sketchsvc/sketch_service.h"

class CKxSketchBase;
class KxEntityCollectionBase;
struct RDxGraphicsRecord;
struct SketchPoint;

// All of a sketch entity that does not depend on its kind. It keeps nothing but its key, and so
// outlives its geometry safely. CKxSketchGeometry puts these members on an interface.
class CKxSketchGeometryBase : public CKxGeomProxyImpl {
 public:
  CKxSketchGeometryBase(KxEntityCollectionBase& owner, KxSketchOccGeomRef key);

  HRESULT GetObject(KxObjectHandle* result) override;
  HRESULT GetPathedObject(FBxPathedObject* result) override;

  HRESULT get_Parent(Sketch** result);
  HRESULT get_ReferencedEntity(IDispatch** result);
  HRESULT get_RangeBox(Box2d** result);
  HRESULT get_Constraints(SketchConstraintsEnumerator** result);
  HRESULT get_Reference(VARIANT_BOOL* value);
  HRESULT put_Reference(VARIANT_BOOL value);
  HRESULT get_Construction(VARIANT_BOOL* value);
  HRESULT put_Construction(VARIANT_BOOL value);
  HRESULT Delete();
  HRESULT get_Derived(VARIANT_BOOL* value);
  HRESULT get_ReferenceComponent(ReferenceComponent** result);
  HRESULT get_DatabaseState(LONG* value);
  HRESULT put_DatabaseState(LONG value);
  HRESULT get_ConstraintStatus(SketchConstraintStatusEnum* value);
  HRESULT get_Layer(Layer** result);
  HRESULT put_Layer(Layer* value);
  HRESULT get_MovableStatus(SketchMovableStatusEnum* value);
  HRESULT get_CenterUsers(SketchEntitiesEnumerator** result);
  HRESULT get_SketchOnly(VARIANT_BOOL* value);
  HRESULT put_SketchOnly(VARIANT_BOOL value);
  HRESULT get_ContainingSketchBlock(SketchBlock** result);
  HRESULT get_ContainingSketchBlocks(SketchBlocksEnumerator** result);

  // Members of curves.
  HRESULT get_StartSketchPoint(SketchPoint** result);
  HRESULT get_EndSketchPoint(SketchPoint** result);
  HRESULT get_Length(double* value);
  HRESULT get_CurveFlag(VARIANT_BOOL* value);
  HRESULT put_CurveFlag(VARIANT_BOOL value);
  HRESULT get_OverrideColor(Color** result);
  HRESULT put_OverrideColor(Color* value);
  HRESULT get_LineType(LineTypeEnum* value);
  HRESULT put_LineType(LineTypeEnum value);
  HRESULT GetCustomLineType(BSTR* name, BSTR* description);
  HRESULT SetCustomLineType(BSTR name, BSTR definition, VARIANT_BOOL replace);
  HRESULT get_LineWeight(double* value);
  HRESULT put_LineWeight(double value);
  HRESULT get_LineScale(double* value);
  HRESULT put_LineScale(double value);
  HRESULT get_AttributeSource(AttributeSourceEnum* value);
  HRESULT put_AttributeSource(AttributeSourceEnum value);

 protected:
  CKxSketchBase& GetOwnerSketch() const;

  // Whether the geometry is there and is seen inside a block instance.
  bool HasSketchOccPath() const;

  // Each gives E_FAIL while the geometry or a block around it is gone, saying that it is deleted,
  // or when it is of another kind. A view reads the geometry as the sketch shows it; the node knows
  // nothing of blocks.
  template <class View>
  HRESULT GetView(View& view) const {
    view = View(key_);
    return view ? S_OK : FailWithout();
  }

  template <class Kind>
  HRESULT GetGeometry(Kind*& geometry) const {
    geometry = KxMetaCast<Kind>(key_.GetGeometry());
    return geometry ? S_OK : FailWithout();
  }

  HRESULT FailWithout() const { return key_.GetGeometry() ? E_FAIL : KxFailGone(); }

  HRESULT GetDocumentEditor(IKxSketchService*& service) const;

  // How an edit starts, once the client's arguments are read: E_UNEXPECTED inside a block.
  template <class Kind>
  HRESULT BeginEdit(Kind*& geometry, IKxSketchService*& service) const {
    KX_REQUIRE(!HasSketchOccPath(), E_UNEXPECTED);
    KX_TRY(GetGeometry(geometry));
    return GetDocumentEditor(service);
  }

  // For what only drawings have: E_UNEXPECTED inside a block, E_FAIL in any other document.
  HRESULT RequireDrawing() const;

  HRESULT GetGeomFlag(std::uint32_t flag, VARIANT_BOOL* value) const;

  // Another entity of this one's sketch, seen through the same occurrence.
  HRESULT GetSiblingObject(const RDxIGeometry2& geometry, REFIID iid, void** result) const;

  // The body of a getter whose entity `find` reaches from a view of this one; E_FAIL for none.
  template <class View, class Find, class Interface>
  HRESULT GetRelative(Find find, Interface** result) const {
    KX_CLEAR_OUT(result);
    View view;
    KX_TRY(GetView(view));
    const RDxIGeometry2 relative = std::invoke(find, view);
    KX_REQUIRE(relative, E_FAIL);
    return GetSiblingObject(relative, KX_IID_AND_OUT(result));
  }

  // From the space of the component to that in which the entity is seen.
  HRESULT GetModelTransform(ZmGeMatrix3d& transform) const;

  // The curve as a transient object in sketch space, and in model space.
  template <class Interface>
  HRESULT MakeGeometry(Interface** result) {
    KX_CLEAR_OUT(result);
    RDxICurve2 curve;
    KX_TRY(GetView(curve));
    return KxMakeTransient(Factory(), *curve.AllocZmGeCurve2d(), result);
  }

  template <class Interface>
  HRESULT MakeGeometry3d(Interface** result) {
    KX_CLEAR_OUT(result);
    std::unique_ptr<ZmGeCurve3d> curve;
    KX_TRY(GetModelCurve(curve));
    return KxMakeTransient(Factory(), *curve, result);
  }

 private:
  using GraphicsChange = std::function<void(RDxGraphicsRecord& record)>;

  HRESULT KeyImpl(LONG keyContext, ULONG* size, BYTE** bytes) override;
  HRESULT GetNativeObject(IKxReferenceKey** result) override;

  HRESULT GetModelCurve(std::unique_ptr<ZmGeCurve3d>& shape) const;
  HRESULT GetCurvePoint(RDxSketchOccGeom (RDxICurve2::*pointOf)() const, SketchPoint** result);
  HRESULT IsInDrawing(bool& inDrawing) const;
  HRESULT ChangeGraphics(const GraphicsChange& change);
  HRESULT ChangeGraphicsAndRefresh(const GraphicsChange& change);

  const KxSketchOccGeomRef key_;
};
