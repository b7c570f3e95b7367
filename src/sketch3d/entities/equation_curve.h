#pragma once

#include "dsgmodel/sketch3d/equation_curve3.h"
#include "idl/sketch3d/equation_curves_serve.h"
#include "sketch3d/entities/geometry.h"

// E_INVALIDARG, naming the first equation that is empty.
HRESULT KxRequireEquations3D(BSTR first, BSTR second, BSTR third);

// Reads the coordinate system and the range that a client gives for a curve in space. A system
// other than the three there are gives E_INVALIDARG; a range value left out gives E_FAIL.
HRESULT KxReadEquations3DInput(LONG coordinateSystem, BSTR first, BSTR second, BSTR third,
                               const VARIANT& start, const VARIANT& end,
                               RDxEquationDefinition3& definition, std::wstring& startText,
                               std::wstring& endText);

// A curve of a 3D sketch that three equations give.
class CKxSketchEquationCurve3D final
    : public CKxSketchGeometry3D<SketchEquationCurve3D, SketchEquationCurve3DProxy,
                                 kSketchEquationCurve3DObject> {
 public:
  using CKxSketchGeometry3D::CKxSketchGeometry3D;

  static constexpr KxItemRules kItemRules = {};
  static bool Lists(const RDxGeometry3& geometry);

  HRESULT GetEquations(LONG* coordinateSystemType, BSTR* firstEquation, BSTR* secondEquation,
                       BSTR* thirdEquation, Parameter** startParameter,
                       Parameter** endParameter) override;
  HRESULT get_Geometry(BSplineCurve3d** result) override;
  HRESULT get_Length(double* value) override;
  HRESULT SetEquations(LONG coordinateSystemType, BSTR firstEquation, BSTR secondEquation,
                       BSTR thirdEquation, VARIANT startValue, VARIANT endValue) override;
};
