#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/automation.h"
#include "core/child.h"
#include "core/serve.h"
#include "geomlib/point.h"
#include "idl/sketch3d/helical_curves_serve.h"
#include "paramcore/units/unit_system.h"
#include "sketch3dsvc/helix_operations.h"

class CKxHelicalCurve;
class CKxHelixDefinitionRows;
class CKxTransientHelixDefinitionRows;
class RDxHelixConstraint3;
class RDxReal;

// The points that place a helix: the two ends of its axis, and where it starts round it.
enum class KxHelixPoint { kAxisStart, kAxisEnd, kStart };

// A value that a definition holds in memory: an empty text means that the number stands.
struct KxHelixHeldValue {
  std::wstring text;
  double number = 0.0;
};

// Reads a client's value of the unit kind. A refused value leaves `value` as it was.
HRESULT KxReadHelixValue(KxObject& reader, const VARIANT& given, RDxUnitKind kind,
                         KxHelixHeldValue& value);
// The text as a string where there is one, else the number.
HRESULT KxWriteHelixValue(const KxHelixHeldValue& value, VARIANT* result);
// The automation parameter of a value of the model.
HRESULT KxHelixParameterValue(KxObject& maker, RDxReal* value, VARIANT* result);

// What the definition of a helical curve is, live: it reads the curve's helix constraint on
// every call, and changes it through the sketch's service.
class CKxHelixDefinitionBase : public KxObject {
 public:
  explicit CKxHelixDefinitionBase(CKxHelicalCurve& curve);

  CKxHelicalCurve& Curve() const;

  HRESULT get_Parent(HelicalCurve** result);
  HRESULT get_Clockwise(VARIANT_BOOL* value);
  HRESULT put_Clockwise(VARIANT_BOOL value);
  HRESULT get_StartPoint(Point** result);
  HRESULT put_StartPoint(Point*) { return E_FAIL; }
  HRESULT get_AxisEndPoint(Point** result);
  HRESULT put_AxisEndPoint(Point*) { return E_FAIL; }
  HRESULT get_HelixType(HelicalShapeDefinitionTypeEnum* value);
  HRESULT put_HelixType(HelicalShapeDefinitionTypeEnum value);
  HRESULT get_AxisStartPoint(Point** result);
  HRESULT put_AxisStartPoint(Point*) { return E_FAIL; }

 protected:
  HRESULT GetHelix(RDxHelixConstraint3*& helix) const;
  // The point of the helix's axis or start, in the curve's context.
  HRESULT GetPoint(KxHelixPoint which, Point** result);
  HRESULT GetRowValue(std::size_t index, VARIANT* result);
  // Copies the members that every definition has onto the copy.
  HRESULT CopyCommon(HelicalCurveDefinition& copy);
};

// What every definition of a helical curve is, yet to be used: it holds the values, and
// `Add` and `Definition` read them.
class CKxTransientHelixDefinition : public KxObject {
 public:
  explicit CKxTransientHelixDefinition(KxObject& maker) : KxObject(&maker) {}

  HRESULT get_Parent(HelicalCurve** result);
  HRESULT get_Clockwise(VARIANT_BOOL* value);
  HRESULT put_Clockwise(VARIANT_BOOL value);
  HRESULT get_StartPoint(Point** result);
  HRESULT put_StartPoint(Point* value);
  HRESULT get_AxisEndPoint(Point** result);
  HRESULT put_AxisEndPoint(Point* value);
  HRESULT get_HelixType(HelicalShapeDefinitionTypeEnum* value);
  HRESULT put_HelixType(HelicalShapeDefinitionTypeEnum value);
  // The same, where the type is passed as `argument`, which a refusal names.
  HRESULT SetHelixType(LONG type, std::wstring_view argument);
  HRESULT get_AxisStartPoint(Point** result);
  HRESULT put_AxisStartPoint(Point* value);
  HRESULT Copy(HelicalCurveDefinition** result);

  const ZmGePoint3d& AxisStart() const { return axisStart_; }
  const ZmGePoint3d& AxisEnd() const { return axisEnd_; }
  const ZmGePoint3d& Start() const { return start_; }
  LONG HelixType() const { return type_; }

  // What the host makes or redefines the helix from. E_FAIL for rows that are not this
  // library's.
  virtual HRESULT GetInput(KxHelixInput& input) = 0;

 protected:
  // E_INVALIDARG for a type that this kind refuses, naming `argument`.
  virtual HRESULT CheckType(LONG, std::wstring_view) { return S_OK; }

 private:
  ZmGePoint3d axisStart_;
  ZmGePoint3d axisEnd_;
  ZmGePoint3d start_;
  bool clockwise_ = false;
  LONG type_ = 0x1C401;
};

// The nine values of a constant shape, in the order that the host's lists take them.
enum class KxHelixConstantValue {
  kStartTransitionAngle,
  kStartFlatAngle,
  kEndTransitionAngle,
  kEndFlatAngle,
  kDiameter,
  kPitch,
  kRevolutions,
  kHeight,
  kTaperAngle,
};

// A helical curve of one shape, yet to be used.
class CKxTransientHelixConstantDefinition final
    : public KxServe<
          HelicalCurveConstantShapeDefinition, CKxTransientHelixDefinition,
          KxAutomation<CKxTransientHelixDefinition, HelicalCurveConstantShapeDefinition>> {
  using Served =
      KxServe<HelicalCurveConstantShapeDefinition, CKxTransientHelixDefinition,
              KxAutomation<CKxTransientHelixDefinition, HelicalCurveConstantShapeDefinition>>;

 public:
  explicit CKxTransientHelixConstantDefinition(KxObject& maker);

  LONG TypeCode() const override { return kHelicalCurveConstantShapeDefinitionObject; }
  HRESULT GetInput(KxHelixInput& input) override;

  HRESULT get_StartTransitionType(HelicalTransitionTypeEnum* value) override;
  HRESULT put_StartTransitionType(HelicalTransitionTypeEnum value) override;
  HRESULT get_EndTransitionType(HelicalTransitionTypeEnum* value) override;
  HRESULT put_EndTransitionType(HelicalTransitionTypeEnum value) override;
  HRESULT get_StartTransitionAngle(VARIANT* value) override;
  HRESULT put_StartTransitionAngle(VARIANT value) override;
  HRESULT get_EndTransitionAngle(VARIANT* value) override;
  HRESULT put_EndTransitionAngle(VARIANT value) override;
  HRESULT get_StartFlatAngle(VARIANT* value) override;
  HRESULT put_StartFlatAngle(VARIANT value) override;
  HRESULT get_EndFlatAngle(VARIANT* value) override;
  HRESULT put_EndFlatAngle(VARIANT value) override;
  HRESULT get_Diameter(VARIANT* value) override;
  HRESULT put_Diameter(VARIANT value) override;
  HRESULT get_Pitch(VARIANT* value) override;
  HRESULT put_Pitch(VARIANT value) override;
  HRESULT get_Revolutions(VARIANT* value) override;
  HRESULT put_Revolutions(VARIANT value) override;
  HRESULT get_Height(VARIANT* value) override;
  HRESULT put_Height(VARIANT value) override;
  HRESULT get_TaperAngle(VARIANT* value) override;
  HRESULT put_TaperAngle(VARIANT value) override;

 private:
  // E_FAIL for a transition angle of an end without a transition.
  HRESULT CheckValue(KxHelixConstantValue which) const;
  HRESULT GetValue(KxHelixConstantValue which, VARIANT* result) const;
  HRESULT SetValue(KxHelixConstantValue which, const VARIANT& value);

  std::array<KxHelixHeldValue, 9> values_;
  LONG startTransition_ = 0x1C501;
  LONG endTransition_ = 0x1C501;
};

// A helical curve of stations, yet to be used.
class CKxTransientHelixVariableDefinition final
    : public KxServe<
          HelicalCurveVariableShapeDefinition, CKxTransientHelixDefinition,
          KxAutomation<CKxTransientHelixDefinition, HelicalCurveVariableShapeDefinition>> {
  using Served =
      KxServe<HelicalCurveVariableShapeDefinition, CKxTransientHelixDefinition,
              KxAutomation<CKxTransientHelixDefinition, HelicalCurveVariableShapeDefinition>>;

 public:
  explicit CKxTransientHelixVariableDefinition(KxObject& maker);
  ~CKxTransientHelixVariableDefinition() override;

  LONG TypeCode() const override { return kHelicalCurveVariableShapeDefinitionObject; }
  HRESULT GetInput(KxHelixInput& input) override;

  HRESULT get_Rows(HelicalCurveShapeDefinitionRows** result) override;
  CComPtr<CKxTransientHelixDefinitionRows> Rows();

 protected:
  HRESULT CheckType(LONG type, std::wstring_view argument) override;

 private:
  KxChild<CKxTransientHelixDefinitionRows> rows_;
};

// The live definition of a helical curve of one shape.
class CKxHelixConstantDefinition final
    : public KxServe<HelicalCurveConstantShapeDefinition, CKxHelixDefinitionBase,
                     KxAutomation<CKxHelixDefinitionBase, HelicalCurveConstantShapeDefinition>> {
  using Served = KxServe<HelicalCurveConstantShapeDefinition, CKxHelixDefinitionBase,
                         KxAutomation<CKxHelixDefinitionBase, HelicalCurveConstantShapeDefinition>>;

 public:
  using Served::Served;

  LONG TypeCode() const override { return kHelicalCurveConstantShapeDefinitionObject; }

  HRESULT Copy(HelicalCurveDefinition** result) override;
  HRESULT get_StartTransitionType(HelicalTransitionTypeEnum* value) override;
  HRESULT put_StartTransitionType(HelicalTransitionTypeEnum value) override;
  HRESULT get_EndTransitionType(HelicalTransitionTypeEnum* value) override;
  HRESULT put_EndTransitionType(HelicalTransitionTypeEnum value) override;
  HRESULT get_StartTransitionAngle(VARIANT* value) override;
  HRESULT put_StartTransitionAngle(VARIANT) override {
    return RefuseValue(L"StartTransitionAngle");
  }
  HRESULT get_EndTransitionAngle(VARIANT* value) override;
  HRESULT put_EndTransitionAngle(VARIANT) override { return RefuseValue(L"EndTransitionAngle"); }
  HRESULT get_StartFlatAngle(VARIANT* value) override;
  HRESULT put_StartFlatAngle(VARIANT) override { return RefuseValue(L"StartFlatAngle"); }
  HRESULT get_EndFlatAngle(VARIANT* value) override;
  HRESULT put_EndFlatAngle(VARIANT) override { return RefuseValue(L"EndFlatAngle"); }
  HRESULT get_Diameter(VARIANT* value) override { return GetRowValue(0, value); }
  HRESULT put_Diameter(VARIANT) override { return RefuseValue(L"Diameter"); }
  HRESULT get_Pitch(VARIANT* value) override { return GetRowValue(1, value); }
  HRESULT put_Pitch(VARIANT) override { return RefuseValue(L"Pitch"); }
  HRESULT get_Revolutions(VARIANT* value) override { return GetRowValue(2, value); }
  HRESULT put_Revolutions(VARIANT) override { return RefuseValue(L"Revolutions"); }
  HRESULT get_Height(VARIANT* value) override { return GetRowValue(3, value); }
  HRESULT put_Height(VARIANT) override { return RefuseValue(L"Height"); }
  HRESULT get_TaperAngle(VARIANT* value) override { return GetRowValue(4, value); }
  HRESULT put_TaperAngle(VARIANT) override { return RefuseValue(L"TaperAngle"); }

 private:
  // A made helix's values are its parameters, which a client edits instead.
  static HRESULT RefuseValue(const wchar_t* name);
  HRESULT GetTransitionType(bool atStart, HelicalTransitionTypeEnum* value);
  HRESULT SetTransitionType(bool atStart, LONG type);
  HRESULT GetAngle(RDxReal* (RDxHelixConstraint3::*angle)() const, VARIANT* value);
};

// The live definition of a helical curve of stations.
class CKxHelixVariableDefinition final
    : public KxServe<HelicalCurveVariableShapeDefinition, CKxHelixDefinitionBase,
                     KxAutomation<CKxHelixDefinitionBase, HelicalCurveVariableShapeDefinition>> {
  using Served = KxServe<HelicalCurveVariableShapeDefinition, CKxHelixDefinitionBase,
                         KxAutomation<CKxHelixDefinitionBase, HelicalCurveVariableShapeDefinition>>;

 public:
  explicit CKxHelixVariableDefinition(CKxHelicalCurve& curve);
  ~CKxHelixVariableDefinition() override;

  LONG TypeCode() const override { return kHelicalCurveVariableShapeDefinitionObject; }

  HRESULT Copy(HelicalCurveDefinition** result) override;
  HRESULT get_Rows(HelicalCurveShapeDefinitionRows** result) override;

  using CKxHelixDefinitionBase::GetHelix;

 private:
  KxChild<CKxHelixDefinitionRows> rows_;
};
