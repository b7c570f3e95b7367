#pragma once

#include "apikit/early_return.h"
#include "core/node_object.h"
#include "dsgmodel/geometry3.h"
#include "geomlib/matrix.h"
#include "idl/sketch3d/entity.h"

class CKxSketch3D;
class IKxSketch3dService;
class KxSketch3dEntityCollectionBase;
struct SketchPoint3D;

// All that an entity of a 3D sketch has whatever its kind. It keeps only its geometry's
// reference, and asks at every call whether the geometry is still there.
class CKxSketchGeometry3DBase : public KxNodeObject {
 public:
  CKxSketchGeometry3DBase(KxSketch3dEntityCollectionBase& owner, RDxGeometry3* geometry);

  CKxSketch3D& GetSketchObject() const;

  HRESULT get_Parent(Sketch3D** result);
  HRESULT get_Constraints(SketchConstraints3DEnumerator** result);
  HRESULT Delete();
  HRESULT get_Reference(VARIANT_BOOL* value);
  HRESULT get_RangeBox(Box** result);
  HRESULT get_Linked(VARIANT_BOOL* value);
  HRESULT put_Linked(VARIANT_BOOL value);
  HRESULT get_ReferencedEntity(IDispatch** result);
  HRESULT get_ReferenceComponent(ReferenceComponent** result);
  HRESULT get_Construction(VARIANT_BOOL* value);
  HRESULT put_Construction(VARIANT_BOOL value);
  HRESULT get_AttachedEntities(SketchEntities3DEnumerator** result);
  HRESULT get_SketchStatus(SketchConstraintStatusEnum* value);
  HRESULT get_ProfileNumber(LONG* value);
  HRESULT get_MovableStatus(SketchMovableStatusEnum* value);

  // Members of curves.
  HRESULT get_EndPoint(IDispatch** result);
  HRESULT get_StartPoint(IDispatch** result);
  HRESULT get_EndSketchPoint(SketchPoint3D** result);
  HRESULT get_StartSketchPoint(SketchPoint3D** result);
  HRESULT get_CurveFlag(VARIANT_BOOL* value);
  HRESULT put_CurveFlag(VARIANT_BOOL value);

 protected:
  // E_FAIL while the geometry, its sketch or the document is gone.
  HRESULT GetGeometry(RDxGeometry3*& geometry) const;
  template <class Kind>
  HRESULT GetGeometryAs(Kind*& geometry) const {
    geometry = NodeAs<Kind>();
    return geometry ? S_OK : E_FAIL;
  }

  HRESULT GetSketch3DService(IKxSketch3dService*& service);

  // The shape of geometry that a curve of the model makes is what the model was while that curve
  // cannot be made from its inputs: it is refused until they give one again.
  static HRESULT RefuseOldShape(const RDxGeometry3& geometry);

  // For a proxy, a point or shape from the sketch's model space into the occurrence's, or back.
  // A client's shape is brought back as the caller's own copy.
  template <class Shape>
  HRESULT ToContext(Shape& shape) const {
    return MoveByContext(shape, false);
  }
  template <class Shape>
  HRESULT FromContext(Shape& shape) const {
    return MoveByContext(shape, true);
  }

 private:
  template <class Shape>
  HRESULT MoveByContext(Shape& shape, bool back) const {
    if (!InContext()) {
      return S_OK;
    }
    ZmGeMatrix3d transform;
    KX_TRY(GetContextTransform(transform));
    shape.transformBy(back ? transform.inverse() : transform);
    return S_OK;
  }
  HRESULT GetEnd(RDxPoint3* (RDxCurve3::*end)() const, REFIID iid, void** result);
};
