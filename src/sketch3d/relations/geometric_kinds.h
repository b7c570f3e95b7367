/*
 * Gives each geometric constraint of a 3D sketch its COM class, built on the CKxSketchConstraint3D
 * template with a plain interface, its proxy interface and an object type constant. The classes
 * add no data members and inherit the base's constructors, so what they hold lives in the base.
 * The inline getters forward to the base, by zero-based position through GetConstrainedEntity or
 * with a flag through GetHeldEntity. Kinds that differ just in interfaces and type constant share
 * a class template and are told apart by the aliases. A kind with further members has a class of
 * its own.
 */
#pragma once

#include "idl/sketch3d/arcs.h"
#include "idl/sketch3d/constraints/geometric_serve.h"
#include "idl/sketch3d/lines.h"
#include "idl/sketch3d/points.h"
#include "sketch3d/relations/constraint.h"

// Forward declarations are enough here, because these types appear just behind pointers and in the
// member pointer type of GetMember. Code that calls into them needs their full definitions.
class RDxBendConstraint;
class RDxCurve3;
struct ObjectCollection;
struct Parameter;

// A line held parallel to another line, a work axis or a work plane.
class CKxParallelConstraint3D final
    : public CKxSketchConstraint3D<ParallelConstraint3D, ParallelConstraint3DProxy,
                                   kParallelConstraint3DObject> {
 public:
  using CKxSketchConstraint3D::CKxSketchConstraint3D;

  // The interface counts entities from 1 and the base from 0, so Entity1 is position 0 and Entity2
  // is position 1.
  HRESULT get_Entity1(IDispatch** result) override { return GetConstrainedEntity(0, result); }
  // The result is IDispatch because the partner may be a work axis or work plane, which is no
  // sketch line.
  HRESULT get_Entity2(IDispatch** result) override { return GetConstrainedEntity(1, result); }
};

// A line held parallel to an axis of the part's origin.
template <class Plain, class Proxy, LONG kPlainType>
class CKxAxisParallelConstraint3D final : public CKxSketchConstraint3D<Plain, Proxy, kPlainType> {
 public:
  using CKxAxisParallelConstraint3D::CKxSketchConstraint3D::CKxSketchConstraint3D;

  // The interface has one entity and no second getter, since the axis is part of the kind: a
  // client learns it from the type, such as kParallelToXAxisConstraint3DObject for the X axis.
  HRESULT get_Entity(SketchLine3D** result) override {
    // The flag and the result type go together: true where a SketchLine3D is promised, false in
    // the plane template, which promises a SketchEntity3D. `this->` is required because the base
    // depends on the template parameters, and an unqualified name would not be looked up there.
    return this->GetHeldEntity(true, KX_IID_AND_OUT(result));
  }
};

// An entity held parallel to a plane of the part's origin.
template <class Plain, class Proxy, LONG kPlainType>
class CKxPlaneParallelConstraint3D final : public CKxSketchConstraint3D<Plain, Proxy, kPlainType> {
 public:
  using CKxPlaneParallelConstraint3D::CKxSketchConstraint3D::CKxSketchConstraint3D;

  // The wider SketchEntity3D is used here because what is held parallel to a plane need not be a
  // line. The plane itself is told by the constraint's type alone.
  HRESULT get_Entity(SketchEntity3D** result) override {
    return this->GetHeldEntity(false, KX_IID_AND_OUT(result));
  }
};

using CKxParallelToXAxisConstraint3D =
    CKxAxisParallelConstraint3D<ParallelToXAxisConstraint3D, ParallelToXAxisConstraint3DProxy,
                                kParallelToXAxisConstraint3DObject>;
using CKxParallelToYAxisConstraint3D =
    CKxAxisParallelConstraint3D<ParallelToYAxisConstraint3D, ParallelToYAxisConstraint3DProxy,
                                kParallelToYAxisConstraint3DObject>;
using CKxParallelToZAxisConstraint3D =
    CKxAxisParallelConstraint3D<ParallelToZAxisConstraint3D, ParallelToZAxisConstraint3DProxy,
                                kParallelToZAxisConstraint3DObject>;
using CKxParallelToXYPlaneConstraint3D =
    CKxPlaneParallelConstraint3D<ParallelToXYPlaneConstraint3D, ParallelToXYPlaneConstraint3DProxy,
                                 kParallelToXYPlaneConstraint3DObject>;
using CKxParallelToYZPlaneConstraint3D =
    CKxPlaneParallelConstraint3D<ParallelToYZPlaneConstraint3D, ParallelToYZPlaneConstraint3DProxy,
                                 kParallelToYZPlaneConstraint3DObject>;
using CKxParallelToXZPlaneConstraint3D =
    CKxPlaneParallelConstraint3D<ParallelToXZPlaneConstraint3D, ParallelToXZPlaneConstraint3DProxy,
                                 kParallelToXZPlaneConstraint3DObject>;

// Two entities, named by position; `Entity` is the interface that both are handed out as.
template <class Plain, class Proxy, LONG kPlainType, class Entity>
class CKxPairConstraint3D final : public CKxSketchConstraint3D<Plain, Proxy, kPlainType> {
 public:
  using CKxPairConstraint3D::CKxSketchConstraint3D::CKxSketchConstraint3D;

  // `Entity` has to be exactly the type that Plain and Proxy declare for this getter, or
  // `override` fails to compile. That is why the collinear alias passes IDispatch and the smooth
  // alias SketchEntity3D.
  HRESULT get_Entity1(Entity** result) override { return this->GetConstrainedEntity(0, result); }
  // Both positions share one `Entity` type, so a kind whose two getters differ in type, as
  // CKxOnFaceConstraint3D does, cannot use this template.
  HRESULT get_Entity2(Entity** result) override { return this->GetConstrainedEntity(1, result); }
};

using CKxCollinearConstraint3D =
    CKxPairConstraint3D<CollinearConstraint3D, CollinearConstraint3DProxy,
                        kCollinearConstraint3DObject, IDispatch>;
using CKxPerpendicularConstraint3D =
    CKxPairConstraint3D<PerpendicularConstraint3D, PerpendicularConstraint3DProxy,
                        kPerpendicularConstraint3DObject, IDispatch>;
using CKxSmoothConstraint3D = CKxPairConstraint3D<SmoothConstraint3D, SmoothConstraint3DProxy,
                                                  kSmoothConstraint3DObject, SketchEntity3D>;
using CKxEqualConstraint3D = CKxPairConstraint3D<EqualConstraint3D, EqualConstraint3DProxy,
                                                 kEqualConstraint3DObject, SketchEntity3D>;

// An entity held where it stands.
class CKxGroundConstraint3D final
    : public CKxSketchConstraint3D<GroundConstraint3D, GroundConstraint3DProxy,
                                   kGroundConstraint3DObject> {
 public:
  using CKxSketchConstraint3D::CKxSketchConstraint3D;

  // Position 0 is the one entity that the interface exposes, handed out as plain IDispatch rather
  // than as a sketch entity.
  HRESULT get_Entity(IDispatch** result) override { return GetConstrainedEntity(0, result); }
};

// A constraint that an add-in keeps under its own id.
class CKxCustomConstraint3D final
    : public CKxSketchConstraint3D<CustomConstraint3D, CustomConstraint3DProxy,
                                   kCustomConstraint3DObject> {
 public:
  using CKxSketchConstraint3D::CKxSketchConstraint3D;

  HRESULT get_Entity(SketchEntity3D** result) override { return GetConstrainedEntity(0, result); }
  // By the COM rule for returned strings, the caller owns the BSTR and frees it with
  // SysFreeString.
  HRESULT get_OwnerId(BSTR* value) override;
};

// A point halfway along a line.
class CKxMidpointConstraint3D final
    : public CKxSketchConstraint3D<MidpointConstraint3D, MidpointConstraint3DProxy,
                                   kMidpointConstraint3DObject> {
 public:
  using CKxSketchConstraint3D::CKxSketchConstraint3D;

  // Line and Point are asked for by role and not by number, so the interface promises nothing
  // about which position either one takes.
  HRESULT get_Line(SketchLine3D** result) override;
  HRESULT get_Point(SketchPoint3D** result) override;
};

// A point of the sketch on another entity, or tied to a work feature.
class CKxCoincidentConstraint3D final
    : public CKxSketchConstraint3D<CoincidentConstraint3D, CoincidentConstraint3DProxy,
                                   kCoincidentConstraint3DObject> {
 public:
  using CKxSketchConstraint3D::CKxSketchConstraint3D;

  // The target arrives as a bare IDispatch, so the signature rules out no kind of object; what it
  // is has to be found out at run time.
  HRESULT Redefine(IDispatch* target) override;
  // Point, Vertex, WorkPoint and ConnectedObject ask by role, whereas Entity1 and Entity2 below
  // read the same constraint by position.
  HRESULT get_Point(SketchPoint3D** result) override;
  HRESULT get_Vertex(IDispatch** result) override;
  HRESULT get_WorkPoint(WorkPoint** result) override;
  HRESULT get_Entity1(IDispatch** result) override { return GetConstrainedEntity(0, result); }
  HRESULT get_Entity2(IDispatch** result) override { return GetConstrainedEntity(1, result); }
  HRESULT get_ConnectedObject(IDispatch** result) override;
};

// A curve or point on a work plane.
class CKxOnFaceConstraint3D final
    : public CKxSketchConstraint3D<OnFaceConstraint3D, OnFaceConstraint3DProxy,
                                   kOnFaceConstraint3DObject> {
 public:
  using CKxSketchConstraint3D::CKxSketchConstraint3D;

  // The curve or point belongs at position 0, because this getter hands it out as a
  // SketchEntity3D. The order of the two is thus part of the contract and cannot be swapped
  // freely.
  HRESULT get_Entity1(SketchEntity3D** result) override { return GetConstrainedEntity(0, result); }
  // Position 1 is the side of the work plane, hence IDispatch in place of the sketch entity
  // interface.
  HRESULT get_Entity2(IDispatch** result) override { return GetConstrainedEntity(1, result); }
};

// Two curves that meet with one direction.
class CKxTangentConstraint3D final
    : public CKxSketchConstraint3D<TangentConstraint3D, TangentConstraint3DProxy,
                                   kTangentConstraint3DObject> {
 public:
  using CKxSketchConstraint3D::CKxSketchConstraint3D;

  // Both sides are curves, so both getters share SketchEntity3D. The pair template would cover
  // them, but it has no place for ReverseDirection, which the interface also requires.
  HRESULT get_Entity1(SketchEntity3D** result) override { return GetConstrainedEntity(0, result); }
  HRESULT get_Entity2(SketchEntity3D** result) override { return GetConstrainedEntity(1, result); }
  HRESULT ReverseDirection() override;
};

// A spline led through its fit points.
class CKxSplineFitPointsConstraint3D final
    : public CKxSketchConstraint3D<SplineFitPointsConstraint3D, SplineFitPointsConstraint3DProxy,
                                   kSplineFitPointsConstraint3DObject> {
 public:
  using CKxSketchConstraint3D::CKxSketchConstraint3D;

  HRESULT get_Spline(IDispatch** result) override;
  // The points come as one collection because their number varies from spline to spline.
  HRESULT get_FitPoints(ObjectCollection** result) override;
};

// Circles or arcs that share their center.
class CKxConcentricConstraint3D final
    : public CKxSketchConstraint3D<ConcentricConstraint3D, ConcentricConstraint3DProxy,
                                   kConcentricConstraint3DObject> {
 public:
  using CKxSketchConstraint3D::CKxSketchConstraint3D;
};

// What drives a helical curve.
class CKxHelicalConstraint3D final
    : public CKxSketchConstraint3D<HelicalConstraint3D, HelicalConstraint3DProxy,
                                   kHelicalConstraint3DObject> {
 public:
  using CKxSketchConstraint3D::CKxSketchConstraint3D;
};

// An arc that rounds the corner between two lines, of a radius that it follows.
class CKxBendConstraint final
    : public CKxSketchConstraint3D<BendConstraint, BendConstraintProxy, kBendConstraintObject> {
 public:
  using CKxSketchConstraint3D::CKxSketchConstraint3D;

  HRESULT get_Arc(SketchArc3D** result) override;
  HRESULT get_Line1(SketchLine3D** result) override;
  HRESULT get_Line2(SketchLine3D** result) override;
  // The radius is a Parameter and not a curve, so it cannot be fetched through GetMember.
  HRESULT get_Radius(Parameter** result) override;

 private:
  // Fetches one curve of the bend through the accessor passed in and answers it as the interface
  // `iid`. The accessor must be const, take no arguments and return exactly RDxCurve3*: a member
  // function that returns a derived curve type does not convert to this pointer type.
  HRESULT GetMember(RDxCurve3* (RDxBendConstraint::*member)() const, REFIID iid, void** result);
};
