/*
 * Serves the major axis direction and the two radii of ellipses and elliptical arcs. The getters
 * read through the RDxIEllipticArc2 view, and the setters end in Modify, which sends a full set of
 * axes to the service.
 */
#pragma once

#include <type_traits>

#include "idl/sketch/ellipses_serve.h"
#include "sketch/base/entity_input.h"
#include "sketch/entities/curve.h"
#include "sketchsvc/conic_operations.h"

// What an ellipse and an elliptical arc have in common: their axes.
template <class Plain, class Proxy, LONG kType, class Shape, class Shape3d>
class CKxSketchEllipticCurve : public CKxSketchCurve<Plain, Proxy, kType, Shape, Shape3d> {
  using View = RDxIEllipticArc2;

 public:
  using CKxSketchEllipticCurve::CKxSketchCurve::CKxSketchCurve;

  HRESULT get_MajorAxisVector(UnitVector2d** result) override {
    KX_CLEAR_OUT(result);
    View curve;
    KX_TRY(this->GetView(curve));
    return KxMakeTransient(this->Factory(), curve.GetMajorAxis(), result);
  }

  HRESULT put_MajorAxisVector(Vector2d* value) override {
    KX_REQUIRE(value, E_INVALIDARG);
    // The direction cannot be set on a sketch that has an occurrence path; the radius setters make
    // no such test here.
    KX_REQUIRE(!this->HasSketchOccPath(), E_UNEXPECTED);
    ZmGeVector2d axis;
    KX_TRY(KxReadDirection(value, axis));
    return Modify(&RDxEllipseAxes::majorAxis, axis);
  }

  HRESULT get_MajorRadius(double* value) override {
    return this->template GetMeasure<View>(&View::GetMajorRadius, value);
  }

  HRESULT put_MajorRadius(double value) override {
    return Modify(&RDxEllipseAxes::majorRadius, value);
  }

  HRESULT get_MinorRadius(double* value) override {
    return this->template GetMeasure<View>(&View::GetMinorRadius, value);
  }

  HRESULT put_MinorRadius(double value) override {
    return Modify(&RDxEllipseAxes::minorRadius, value);
  }

 private:
  // Replaces the one value that `field` points to and sends the others back as they were read.
  // Setting majorRadius to 7 on an ellipse with radii 5 and 3 sends 7 and 3 with the old
  // direction.
  template <class Value>
  HRESULT Modify(Value RDxEllipseAxes::*field, const Value& value) {
    RDxEllipticArc2* curve = nullptr;
    IKxSketchService* service = nullptr;
    KX_TRY(this->BeginEdit(curve, service));
    // The radii are the doubles among the axes; a direction has no size to check.
    if constexpr (std::is_same_v<Value, double>) {
      KX_TRY(KxRequireSize(value, {}));
    }
    RDxEllipseAxes axes{curve->GetMajorAxis(), curve->GetMajorRadius(), curve->GetMinorRadius()};
    axes.*field = value;
    return service->Conics().ModifyEllipse(*curve, axes);
  }
};
