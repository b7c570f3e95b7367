#pragma once

#include <typeindex>
#include <vector>

#include "basekit/part_representation.h"
#include "core/cache.h"
#include "core/node_object.h"
#include "core/twin.h"
#include "dsgmodel/geometry3.h"
#include "idl/sketch3d/entity.h"
#include "idl/sketch3d/sketch3d.h"

class IKxSketch3dService;
class CKxSketches3D;
class RDxConstraint3;
class RDxCurveGenerator3;

// A 3D sketch of a part, seen directly or through an occurrence: the owner of what stands in it.
class CKxSketch3D final : public KxTwin<KxNodeObject, Sketch3D, Sketch3DProxy> {
 public:
  CKxSketch3D(CKxSketches3D& owner, RDxSketch3d* sketch, IKxComponentOccurrence* occurrence);

  LONG TypeCode() const override { return InContext() ? kSketch3DProxyObject : kSketch3DObject; }

  // E_FAIL while the sketch, or its document, is gone.
  HRESULT GetSketch(RDxSketch3d*& sketch) const;
  HRESULT GetSketch3DService(IKxSketch3dService*& service);

  // The sketch's one `Class`, made on first use and kept as long as the sketch lives. Null when
  // memory is exhausted.
  template <class Class>
  CComPtr<Class> Child() {
    return static_cast<Class*>(children_.GetOrCreate<Class>(typeid(Class), *this).p);
  }

  // The entity of geometry of this sketch, seen in the sketch's context; S_FALSE and null for
  // geometry of no kind that has entities.
  HRESULT GetOrCreateEntityObject(RDxGeometry3* geometry, REFIID iid, void** result);

  // The object of a constraint of this sketch, seen in the sketch's context.
  HRESULT GetOrCreateConstraintObject(RDxConstraint3* constraint, REFIID iid, void** result);

  // The object of a curve that the sketch takes from the model, seen in the sketch's context.
  HRESULT GetOrCreateGeneratedCurveObject(RDxCurveGenerator3* curve, REFIID iid, void** result);

  // The entities leave out what is no geometry, or is work geometry.
  HRESULT MakeEntitiesEnumerator(const RDxNodes& nodes, SketchEntities3DEnumerator** result);
  HRESULT MakeConstraintsEnumerator(const std::vector<RDxConstraint3*>& constraints,
                                    SketchConstraints3DEnumerator** result);

  KX_MEMBERS(Sketch3DProxy);

 private:
  HRESULT GetFlag(bool (RDxSketch3d::*query)() const, VARIANT_BOOL* value) const;

  // The entity of the copy that `Include` made.
  HRESULT WrapIncluded(RDxGeometry3* geometry, SketchEntity3D** result);

  // What an edit of the sketch as a whole starts from.
  HRESULT BeginEdit(RDxSketch3d*& sketch, IKxSketch3dService*& service);

  KxCache<std::type_index, KxObject, KxKeep::kWhileOwnerLives> children_;

  // The part representation in which the object was made.
  const UTxPartRepID representation_ = UTxUtil::GetPartRepID();
};
