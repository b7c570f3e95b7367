/*
 * Reads and moves a plane, an axis or a point by the geometry of the feature itself. A getter
 * gives GetValue a reader, which is run on the feature's node and its value wrapped as a transient
 * object. SetData gives Move a reader and a member of the service: the arguments become a
 * position, and the service redefines the feature with it. These paths start at GetFeature, which
 * fails once the definition is detached.
 */
#pragma once

#include "core/transient.h"
#include "workfeatures/axes/readers.h"
#include "workfeatures/base/placement.h"
#include "workfeatures/base/service.h"
#include "workfeatures/definitions/assembly_constraints.h"
#include "workfeatures/definitions/definition.h"
#include "workfeatures/planes/readers.h"
#include "workfeatures/points/readers.h"

// A definition that describes a feature by its own geometry: a fixed one, or one of an assembly.
template <class Interface, class Node>
class CKxGeometryDef : public CKxWorkFeatureDef<CKxWorkFeatureDefBase, Interface> {
 public:
  using CKxGeometryDef::CKxWorkFeatureDef::CKxWorkFeatureDef;

  // An override for the definitions of an assembly alone.
  HRESULT get_AssemblyConstraints(AssemblyConstraintsEnumerator** result) {
    KX_CLEAR_OUT(result);
    Node* feature = nullptr;
    // The node type comes from the template, and a detached definition stops here with `result`
    // already null.
    KX_TRY(this->GetFeature(feature));
    return KxGetAssemblyConstraints(*this->Factory(), *feature, result);
  }

 protected:
  // The body of a getter: what `read` gives of the feature, as a transient object.
  template <class Read, class Transient>
  HRESULT GetValue(Read read, Transient** result) {
    KX_CLEAR_OUT(result);
    Node* feature = nullptr;
    KX_TRY(this->GetFeature(feature));
    // std::invoke takes a lambda as well as a pointer to member: the plane passes lambdas, the
    // axis and the point pass members of their node.
    return KxMakeTransient(this->Factory(), std::invoke(read, *feature), result);
  }

  // The body of SetData.
  template <class Position, class... Parameters>
  HRESULT Move(HRESULT (IKxWorkFeatureService::*redefine)(Node&, const Position&),
               KxPlacementReader<Position, Parameters...> read, KxArgumentNames names,
               Parameters... arguments) {
    // Names and arguments are paired by place, so `names` must follow the order of the parameters
    // of SetData.
    KX_TRY(KxRequireGiven(names, arguments...));
    Node* feature = nullptr;
    Position position;
    IKxWorkFeatureService* service = nullptr;
    KX_TRY(this->GetFeature(feature));
    // The whole position is read before the service is asked for, so an argument that cannot be
    // read leaves the feature where it was.
    KX_TRY(KxReadPlacement(*this->Factory(), {}, read, position, arguments...));
    KX_TRY(KxGetWorkFeatureService(*this, service));
    // The member passed in decides the operation, such as RedefineFixedAxis for an axis, and its
    // result is the result of SetData.
    return (service->*redefine)(*feature, position);
  }
};

// A plane, by its origin and its axes.
template <class Interface>
class CKxFixedPlaneDef final : public CKxGeometryDef<Interface, RDxPlane> {
 public:
  using CKxFixedPlaneDef::CKxGeometryDef::CKxGeometryDef;

  HRESULT GetData(Point** origin, UnitVector** xAxis, UnitVector** yAxis) override {
    KX_TRY(KxClearOuts(origin, xAxis, yAxis));
    CComPtr<WorkPlane> plane;
    // The type of `plane` picks the WorkPlane overload among the three of get_Parent.
    KX_TRY(this->get_Parent(&plane));
    return plane->GetPosition(origin, xAxis, yAxis);
  }
  HRESULT SetData(Point* origin, Vector* xAxis, Vector* yAxis) override {
    return this->Move(&IKxWorkFeatureService::RedefineFixedPlane, KxPlaneReaders::Fixed,
                      KxPlaneReaders::kFixedNames, origin, xAxis, yAxis);
  }
  HRESULT get_Origin(Point** origin) override {
    // A lambda is needed because the origin is a part of the value that GetPlane gives, not a
    // member of the node.
    return this->GetValue([](RDxPlane& plane) { return plane.GetPlane().pointOnPlane(); }, origin);
  }
  HRESULT get_XAxis(UnitVector** axis) override {
    return this->GetValue([](RDxPlane& plane) { return plane.GetPlane().xAxis(); }, axis);
  }
  HRESULT get_YAxis(UnitVector** axis) override {
    return this->GetValue([](RDxPlane& plane) { return plane.GetPlane().yAxis(); }, axis);
  }
};

// An axis, by a point and its direction.
template <class Interface>
class CKxFixedAxisDef final : public CKxGeometryDef<Interface, RDxLine3> {
 public:
  using CKxFixedAxisDef::CKxGeometryDef::CKxGeometryDef;

  HRESULT GetData(Point** point, UnitVector** direction) override {
    KX_TRY(KxClearOuts(point, direction));
    CComPtr<Point> root;
    // The point is held aside until the direction is there too. If get_Direction fails, both
    // outputs stay null and `root` releases the point.
    KX_TRY(get_Point(&root));
    KX_TRY(get_Direction(direction));
    *point = root.Detach();
    return S_OK;
  }
  HRESULT SetData(Point* point, Vector* direction) override {
    return this->Move(&IKxWorkFeatureService::RedefineFixedAxis, KxAxisReaders::Fixed,
                      KxAxisReaders::kFixedNames, point, direction);
  }
  HRESULT get_Point(Point** point) override {
    return this->GetValue(&RDxLine3::GetRootPosition, point);
  }
  HRESULT get_Direction(UnitVector** direction) override {
    return this->GetValue(&RDxLine3::GetDirection, direction);
  }
};

// A point, by its position.
template <class Interface>
class CKxFixedPointDef final : public CKxGeometryDef<Interface, RDxPoint3> {
 public:
  using CKxFixedPointDef::CKxGeometryDef::CKxGeometryDef;

  HRESULT get_Point(Point** point) override { return this->GetValue(&RDxPoint3::GetPoint, point); }
  HRESULT SetData(Point* point) override {
    return this->Move(&IKxWorkFeatureService::RedefineFixedPoint, KxPointReaders::Fixed,
                      KxPointReaders::kFixedNames, point);
  }
};
