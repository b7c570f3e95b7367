/*
 * Answers the inputs of a definition one at a time by role, or together in the order of the kind's
 * table. The typed getters turn their output into an Out, so that the untyped Read can serve every
 * interface. GetInput looks up the role among the inputs of the kind, while GetInputs goes by
 * place.
 */
#pragma once

#include <initializer_list>

#include "idl/geometry.h"
#include "idl/parameters/parameter.h"
#include "idl/topology.h"
#include "workfeatures/definitions/definition.h"

// A definition that answers the inputs of its kind.
class CKxInputDefBase : public CKxWorkFeatureDefBase {
 public:
  using CKxWorkFeatureDefBase::CKxWorkFeatureDefBase;

 protected:
  // Where a caller wants an object, and as what.
  struct Out {
    // Left implicit so that a plain output pointer converts by itself: a Face** becomes the IID of
    // Face with the address of the caller's pointer.
    template <class Interface>
    Out(Interface** place) : iid(IidOf<Interface>()), result(reinterpret_cast<void**>(place)) {}

    IID iid;
    void** result;
  };

  HRESULT GetInput(KxInputRole role, Out out);

  template <class... Interfaces>
  HRESULT GetInputs(Interfaces**... results) {
    // Needed because ReadAll writes only at its end, and for a failed axis or point not at all.
    KX_TRY(KxClearOuts(results...));
    // The first result takes the first input in the table, and so on, so the parameters of GetData
    // must keep the order of the table. There can be no more of them than kMostInputs.
    return ReadAll({results...});
  }

 private:
  HRESULT Read(const KxDefinitionInput& input, Out out);
  HRESULT ReadAll(std::initializer_list<Out> outs);
};

// The members of all such definitions. As in KxAutomation, the interface picks those it declares.
template <class Interface>
class CKxInputDef final : public CKxWorkFeatureDef<CKxInputDefBase, Interface> {
  using enum KxInputRole;

 public:
  using CKxInputDef::CKxWorkFeatureDef::CKxWorkFeatureDef;

  HRESULT GetData(IDispatch** first, IDispatch** second) { return this->GetInputs(first, second); }
  HRESULT GetData(IDispatch** first, Face** face) { return this->GetInputs(first, face); }
  HRESULT GetData(IDispatch** first, IDispatch** second, IDispatch** third) {
    return this->GetInputs(first, second, third);
  }
  HRESULT GetData(IDispatch** first, Face** face, Point** nearPoint) {
    return this->GetInputs(first, face, nearPoint);
  }

  HRESULT get_Line(IDispatch** result) { return this->GetInput(kLine, result); }
  HRESULT get_Line1(IDispatch** result) { return this->GetInput(kLine1, result); }
  HRESULT get_Line2(IDispatch** result) { return this->GetInput(kLine2, result); }
  HRESULT get_Plane(IDispatch** result) { return this->GetInput(kPlane, result); }
  HRESULT get_Plane1(IDispatch** result) { return this->GetInput(kPlane1, result); }
  HRESULT get_Plane2(IDispatch** result) { return this->GetInput(kPlane2, result); }
  HRESULT get_Plane3(IDispatch** result) { return this->GetInput(kPlane3, result); }
  HRESULT get_Point(IDispatch** result) { return this->GetInput(kPoint, result); }
  HRESULT get_Point1(IDispatch** result) { return this->GetInput(kPoint1, result); }
  HRESULT get_Point2(IDispatch** result) { return this->GetInput(kPoint2, result); }
  HRESULT get_Point3(IDispatch** result) { return this->GetInput(kPoint3, result); }
  HRESULT get_Curve(IDispatch** result) { return this->GetInput(kCurve, result); }
  HRESULT get_Entity(IDispatch** result) { return this->GetInput(kEntity, result); }
  HRESULT get_Face(IDispatch** result) { return this->GetInput(kFace, result); }
  HRESULT get_Face(Face** result) { return this->GetInput(kFace, result); }
  // A sphere and a torus are listed in the table under kFace, so these getters share its role.
  HRESULT get_Sphere(Face** result) { return this->GetInput(kFace, result); }
  HRESULT get_Torus(Face** result) { return this->GetInput(kFace, result); }
  HRESULT get_Edge(Edge** result) { return this->GetInput(kEdge, result); }
  // An angle and an offset share kMeasure, as no kind has both.
  HRESULT get_Angle(Parameter** result) { return this->GetInput(kMeasure, result); }
  HRESULT get_Offset(Parameter** result) { return this->GetInput(kMeasure, result); }
  HRESULT get_NearPoint(Point** result) { return this->GetInput(kNearPoint, result); }

  HRESULT get_Edges(IDispatch** result) {
    KX_CLEAR_OUT(result);
    // Tested here so that a detached definition gives E_INVALIDARG for its edges, where the other
    // getters give the E_FAIL of GetSource.
    KX_REQUIRE(this->IsAttached(), E_INVALIDARG);
    return this->GetInput(kEdges, result);
  }
};
