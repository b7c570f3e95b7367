#pragma once

#include <cstddef>

#include "core/node_object.h"
#include "dsgmodel/work/constraint_group.h"
#include "idl/sketch3d/entity.h"

struct ObjectCollection;
struct Parameter;
struct Plane;
struct Point;
class RDxDimension3;

class CKxSketch3D;
class IKxSketch3dService;
class KxSketch3dConstraintCollectionBase;

// What every constraint of a 3D sketch is, seen directly or through an occurrence. It keeps only
// its constraint's reference and asks at every call whether the constraint is still there.
// CKxSketchConstraint3D puts its members on an interface.
class CKxSketchConstraint3DBase : public KxNodeObject {
 public:
  CKxSketchConstraint3DBase(KxSketch3dConstraintCollectionBase& owner, RDxConstraint3& constraint);

  CKxSketch3D& GetSketchObject() const;

  HRESULT get_Parent(Sketch3D** result);
  HRESULT Delete();
  HRESULT get_ServiceFlag(VARIANT_BOOL* value);

  // Members of dimensions.
  HRESULT get_Driven(VARIANT_BOOL* value);
  HRESULT put_Driven(VARIANT_BOOL value);
  HRESULT get_Parameter(Parameter** result);
  HRESULT get_TextPoint(Point** result);
  HRESULT put_TextPoint(Point* value);
  HRESULT get_DimensionPlane(Plane** result);
  HRESULT get_ConstraintFlag(VARIANT_BOOL* value);
  HRESULT put_ConstraintFlag(VARIANT_BOOL value);
  HRESULT get_DimensionPoints(ObjectCollection** result);

 protected:
  // E_FAIL while the constraint, its sketch or the document is gone.
  template <class Kind>
  HRESULT GetConstraintAs(Kind*& constraint) const {
    return GetNode(constraint);
  }
  HRESULT GetConstraintAndService(RDxConstraint3*& constraint, RDxSketch3d*& sketch,
                                  IKxSketch3dService*& service);

  // The object of the entity at a position, from 0, of the constraint's own list, in the
  // constraint's context; E_FAIL beyond its end or when the entity is gone.
  template <class Interface>
  HRESULT GetConstrainedEntity(std::size_t position, Interface** result) {
    return GetConstrainedEntity(position, KX_IID_AND_OUT(result));
  }
  HRESULT GetConstrainedEntity(std::size_t position, REFIID iid, void** result);
  HRESULT GetDimensionAndService(RDxDimension3*& dimension, RDxSketch3d*& sketch,
                                 IKxSketch3dService*& service);

  // The object of geometry, in the constraint's context.
  HRESULT GetGeometryObject(RDxGeometry3* geometry, REFIID iid, void** result);
  // The same for what is not the origin geometry that it is held to.
  HRESULT GetHeldEntity(bool lineOnly, REFIID iid, void** result);
};
