#pragma once

#include "core/automation.h"
#include "core/cache.h"
#include "core/child.h"
#include "core/collection.h"
#include "dsgmodel/sketch3d/helix3.h"
#include "idl/sketch3d/helical_curves_serve.h"
#include "sketch3d/entities/collection.h"
#include "sketch3d/entities/geometry.h"
#include "sketch3d/helices/definitions.h"

class CKxHelicalCurves;
class IKxSketch3dHelixOperations;
struct KxHelixInput;

// A helical curve of a 3D sketch: the spline that a helix constraint drives, with the name and
// the definition of that constraint. It keeps the constraint's reference beside the spline's,
// and fails where either is gone.
class CKxHelicalCurve final
    : public CKxSketchGeometry3D<HelicalCurve, HelicalCurveProxy, kHelicalCurveObject> {
 public:
  CKxHelicalCurve(CKxHelicalCurves& owner, RDxHelixConstraint3& helix);

  // E_FAIL while the constraint is gone.
  HRESULT GetHelix(RDxHelixConstraint3*& helix) const;
  // The sketch and the service that an edit of the helix goes to.
  HRESULT BeginHelixEdit(RDxSketch3d*& sketch, IKxSketch3dHelixOperations*& helices);
  // A point of the helix's axis or its start, as the curve shows it: in the occurrence's space
  // for a curve seen through one.
  HRESULT GetHelixPoint(KxHelixPoint which, ZmGePoint3d& point) const;

  HRESULT Delete() override;
  HRESULT get_Name(BSTR* value) override;
  HRESULT put_Name(BSTR value) override;
  HRESULT get_Definition(HelicalCurveDefinition** result) override;
  HRESULT put_Definition(HelicalCurveDefinition* value) override;
  HRESULT get_DrivenEntities(SketchEntities3DEnumerator** result) override;
  // The same curve seen directly: a helical curve, where its spline alone would be a spline.
  HRESULT get_NativeObject(HelicalCurve** result) override;

 private:
  RSeFatTransactedRef helix_;
  KxChild<CKxHelixDefinitionBase> definition_;
};

// The helical curves of a 3D sketch, one for each of its helix constraints.
class CKxHelicalCurves final
    : public KxCollection<KxAutomation<KxSketch3dEntityCollectionBase, HelicalCurves>, HelicalCurve,
                          RDxHelixConstraint3*> {
 public:
  using KxCollection::KxCollection;

  LONG TypeCode() const override { return kHelicalCurvesObject; }

  HRESULT GetCurveObject(RDxHelixConstraint3& helix, HelicalCurve** result);

  HRESULT CreateConstantShapeDefinition(HelicalShapeDefinitionTypeEnum helixType,
                                        Point* axisStartPoint, Point* axisEndPoint,
                                        Point* startPoint, VARIANT diameter, VARIANT pitch,
                                        VARIANT revolutions, VARIANT height,
                                        HelicalCurveConstantShapeDefinition** result) override;
  HRESULT CreateVariableShapeDefinition(HelicalShapeDefinitionTypeEnum helixType,
                                        Point* axisStartPoint, Point* axisEndPoint,
                                        Point* startPoint, VARIANT diameter, VARIANT pitch,
                                        VARIANT revolutions, VARIANT height,
                                        HelicalCurveVariableShapeDefinition** result) override;
  HRESULT Add(HelicalCurveDefinition* definition, HelicalCurve** result) override;

 private:
  HRESULT ListItems(Entries& helices) override;
  HRESULT WrapItem(RDxHelixConstraint3* const& helix, HelicalCurve** result) override {
    return GetCurveObject(*helix, result);
  }
  KxItemNames NamesOf(RDxHelixConstraint3* const& helix) override { return {helix->GetName()}; }

  KxCache<RSeFatTransactedRef, CKxHelicalCurve> curves_;
};
