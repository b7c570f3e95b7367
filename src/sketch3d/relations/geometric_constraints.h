#pragma once

#include "core/automation.h"
#include "core/collection.h"
#include "dsgmodel/sketch3d/parallel3.h"
#include "idl/sketch3d/constraints/geometric.h"
#include "sketch/base/sketch_argument.h"
#include "sketch3d/relations/collection.h"
#include "sketch3d/relations/relation_geometry.h"
#include "sketch3dsvc/constraint_operations.h"

// The geometric constraints of a 3D sketch, without its dimensions.
class CKxGeometricConstraints3D final
    : public KxCollection<KxAutomation<KxSketch3dConstraintCollectionBase, GeometricConstraints3D>,
                          GeometricConstraint3D, RDxConstraint3*> {
 public:
  using KxCollection::KxCollection;

  LONG TypeCode() const override { return kGeometricConstraints3DObject; }

  HRESULT AddTangent(IDispatch* first, IDispatch* second, VARIANT nearPoint,
                     TangentConstraint3D** result) override;
  HRESULT AddCollinear(IDispatch* first, IDispatch* second, VARIANT_BOOL firstFlag,
                       VARIANT_BOOL secondFlag, CollinearConstraint3D** result) override;
  HRESULT AddGround(IDispatch* entity, GroundConstraint3D** result) override;
  HRESULT AddParallel(IDispatch* first, IDispatch* second, VARIANT_BOOL firstFlag,
                      VARIANT_BOOL secondFlag, ParallelConstraint3D** result) override;
  HRESULT AddPerpendicular(IDispatch* first, IDispatch* second, VARIANT_BOOL firstFlag,
                           VARIANT_BOOL secondFlag, PerpendicularConstraint3D** result) override;
  HRESULT AddCustom(IDispatch* entity, BSTR ownerId, CustomConstraint3D** result) override;
  HRESULT AddSmooth(IDispatch* first, IDispatch* second, VARIANT nearPoint,
                    SmoothConstraint3D** result) override;
  HRESULT AddCoincident(IDispatch* first, IDispatch* second,
                        CoincidentConstraint3D** result) override;
  HRESULT AddMidpoint(IDispatch* point, IDispatch* curve, MidpointConstraint3D** result) override;
  HRESULT AddParallelToXAxis(IDispatch* entity, ParallelToXAxisConstraint3D** result) override;
  HRESULT AddParallelToYAxis(IDispatch* entity, ParallelToYAxisConstraint3D** result) override;
  HRESULT AddParallelToZAxis(IDispatch* entity, ParallelToZAxisConstraint3D** result) override;
  HRESULT AddParallelToXYPlane(IDispatch* entity, ParallelToXYPlaneConstraint3D** result) override;
  HRESULT AddParallelToYZPlane(IDispatch* entity, ParallelToYZPlaneConstraint3D** result) override;
  HRESULT AddParallelToXZPlane(IDispatch* entity, ParallelToXZPlaneConstraint3D** result) override;
  HRESULT AddEqual(IDispatch* first, IDispatch* second, EqualConstraint3D** result) override;
  HRESULT AddOnFace(IDispatch* entity, IDispatch* face, OnFaceConstraint3D** result) override;

 private:
  HRESULT ListItems(Entries& constraints) override;
  // A line of the sketch parallel or perpendicular to a planar face.
  // The entity held to an edge of a body, which the constraint names back.
  HRESULT AddEdgeRelation(KxRelationInput3 entity, KxSketchArgument edge,
                          KxSketch3dEdgeRelation relation, REFIID iid, void** result);
  HRESULT AddLineAndFace(KxRelationInput3 line, KxSketchArgument face, bool perpendicular,
                         REFIID iid, void** result);
  HRESULT WrapItem(RDxConstraint3* const& constraint, GeometricConstraint3D** result) override;

  // The model geometry that an argument stands for: `unsupported` for an object that has no way
  // back to the model, E_FAIL for one whose geometry is gone, E_INVALIDARG for what is no
  // geometry in space. The refusal names the argument.
  static HRESULT ReadGeometry(KxSketchArgument argument, HRESULT unsupported,
                              RDxGeometry3*& geometry);

  // The kinds that take two entities.
  enum class Pair { kCoincident, kMidpoint, kCollinear, kEqual, kPerpendicular };
  // What the kind takes of the two, as the sketch holds them.
  static HRESULT RequirePair(const RDxSketch3d& sketch, Pair pair, KxRelationInput3 first,
                             KxRelationInput3 second);
  template <class Interface>
  HRESULT AddPair(KxSketchArgument first, KxSketchArgument second, HRESULT unsupported, Pair pair,
                  Interface** result);

  // Tangent, or with `smooth` also of one curvature.
  template <class Interface>
  HRESULT AddTouching(KxSketchArgument first, KxSketchArgument second, const VARIANT& nearPoint,
                      bool smooth, Interface** result);

  template <class Interface>
  HRESULT AddParallelTo(RDxParallelKind3 kind, IDispatch* entity, Interface** result);
  HRESULT AddParallelConstraint(RDxGeometry3& entity, RDxGeometry3* target, RDxParallelKind3 kind,
                                REFIID iid, void** result);
};
