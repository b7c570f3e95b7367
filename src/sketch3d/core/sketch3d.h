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

  HRESULT get_Parent(IDispatch** result) override;
  HRESULT get_CompanionObject(Companion** result) override { return GetCompanion(result); }
  HRESULT get_Name(BSTR* name) override;
  HRESULT put_Name(BSTR name) override;
  HRESULT Delete() override;
  HRESULT get_Dependents(ObjectsEnumerator** result) override;
  HRESULT Edit() override;
  HRESULT ExitEdit() override;
  HRESULT Include(IDispatch* entity, SketchEntity3D** result) override;
  HRESULT IncludeInOccurrence(IDispatch* entity, ComponentOccurrence* occurrence,
                              SketchEntity3D** result) override;
  HRESULT get_Profiles3D(Profiles3D** result) override;
  HRESULT get_SketchEntities3D(SketchEntities3DEnumerator** result) override;
  HRESULT get_SketchArcs3D(SketchArcs3D** result) override;
  HRESULT get_SketchLines3D(SketchLines3D** result) override;
  HRESULT get_SketchPoints3D(SketchPoints3D** result) override;
  HRESULT get_SketchCircles3D(SketchCircles3D** result) override;
  HRESULT get_SketchEllipses3D(SketchEllipses3D** result) override;
  HRESULT get_SketchEllipticalArcs3D(SketchEllipticalArcs3D** result) override;
  HRESULT get_SketchSplines3D(SketchSplines3D** result) override;
  HRESULT get_SourceSketch(Sketch3D** result) override;
  HRESULT get_Reference(VARIANT_BOOL* value) override;
  HRESULT get_ReferenceComponent(ReferenceComponent** result) override;
  HRESULT get_Visible(VARIANT_BOOL* value) override;
  HRESULT put_Visible(VARIANT_BOOL value) override;
  HRESULT get_GeometricConstraints3D(GeometricConstraints3D** result) override;
  HRESULT put_PartFlag(VARIANT_BOOL value) override;
  HRESULT get_Consumed(VARIANT_BOOL* value) override;
  HRESULT get_Color(Color** result) override;
  HRESULT put_Color(Color* value) override;
  HRESULT get_SketchFixedSplines3D(SketchFixedSplines3D** result) override;
  HRESULT get_SilhouetteCurves(SilhouetteCurves** result) override;
  HRESULT get_DocumentState(LONG* value) override;
  HRESULT put_DocumentState(LONG value) override;
  HRESULT get_SketchFlag(VARIANT_BOOL* value) override;
  HRESULT put_SketchFlag(VARIANT_BOOL value) override;
  HRESULT get_Shared(VARIANT_BOOL* value) override;
  HRESULT put_Shared(VARIANT_BOOL value) override;
  HRESULT get_DeferUpdate(VARIANT_BOOL* value) override;
  HRESULT put_DeferUpdate(VARIANT_BOOL value) override;
  HRESULT Update() override;
  HRESULT get_DimensionConstraints3D(DimensionConstraints3D** result) override;
  HRESULT get_HealthStatus(HealthStatusEnum* value) override;
  HRESULT get_OwnedByFeature(VARIANT_BOOL* value) override;
  HRESULT get_OwningFeature(PartFeature** result) override;
  HRESULT get_Exported(VARIANT_BOOL* value) override;
  HRESULT put_Exported(VARIANT_BOOL value) override;
  HRESULT get_SketchControlPointSplines3D(SketchControlPointSplines3D** result) override;
  HRESULT get_SketchEquationCurves3D(SketchEquationCurves3D** result) override;
  HRESULT get_IntersectionCurves(IntersectionCurves** result) override;
  HRESULT get_OnFaceCurves(OnFaceCurves** result) override;
  HRESULT get_HelicalCurves(HelicalCurves** result) override;
  HRESULT get_CheckSum(LONG* value) override;
  HRESULT get_ProjectToSurfaceCurves(ProjectToSurfaceCurves** result) override;

 private:
  HRESULT GetFlag(bool (RDxSketch3d::*query)() const, VARIANT_BOOL* value) const;

  // What an edit of the sketch as a whole starts from.
  HRESULT BeginEdit(RDxSketch3d*& sketch, IKxSketch3dService*& service);

  KxCache<std::type_index, KxObject, KxKeep::kWhileOwnerLives> children_;

  // The part representation in which the object was made.
  const UTxPartRepID representation_ = UTxUtil::GetPartRepID();
};
