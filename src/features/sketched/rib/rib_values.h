#pragma once

#include <string>
#include <string_view>

#include "dsgmodel/features/sketched/rib.h"
#include "objstore/ref.h"
#include "paramcore/units/unit_system.h"
#include "platform/com.h"

struct IKxComponentOccurrence;
struct ObjectCollection;

class CCalvoraPvtFactory;
struct KxRibRecord;
struct SurfaceBody;

// A value of a rib as a client gives it: an expression, which counts when it is not empty, and
// its number in database units.
struct KxRibValue {
  std::wstring text;
  double number = 0;
};

// All the settings of a rib that a definition holds before they go to the host at once.
struct KxRibValues {
  RSeFatTransactedRef body;
  bool profileCarriesThickness = true;
  bool extentReversed = true;
  RDxSketchOccGeoms profileCurves;
  KxRibValue thickness;
  bool thicknessSymmetric = true;
  bool thicknessSecondSide = false;
  bool flagOption = true;
  LONG extentType = kRibDefaultExtent;
  KxRibValue extentDistance;
  bool modeOption = false;
  KxRibValue angle;
  RDxSketchOccGeoms bossPoints;
  KxRibValue bossAngle;
  KxRibValue bossSecondaryLength;
  KxRibValue bossPrimaryLength;
};

// The setters that a definition of the client's own has, over its values. A live definition
// runs them over the values of its rib, then submits those.
namespace KxRibSettings {

// A value of the kind; one that must be above zero, the argument that `aboveZero` names, gives
// E_INVALIDARG otherwise. E_FAIL without a factory.
HRESULT SetValue(CCalvoraPvtFactory* factory, const VARIANT& value, RDxUnitKind kind,
                 std::wstring_view aboveZero, KxRibValue& stored);
// A text as VT_BSTR, else the number.
HRESULT GetValue(const KxRibValue& stored, VARIANT* value);

HRESULT SetBody(CCalvoraPvtFactory* factory, SurfaceBody* body, KxRibValues& values);
HRESULT GetBody(CCalvoraPvtFactory* factory, const KxRibValues& values, SurfaceBody** body);
// The sketch entities that the enumerator lists, others left out; the values keep their curves
// on a refusal, as on one of another document than the factory's (E_INVALIDARG).
HRESULT SetProfileCurves(const CCalvoraPvtFactory* factory, IUnknown* curves, KxRibValues& values);
HRESULT GetProfileCurves(CCalvoraPvtFactory* factory, const RDxSketchOccGeoms& curves,
                         IKxComponentOccurrence* occurrence, ObjectCollection** result);
HRESULT SetThicknessSide(LONG side, KxRibValues& values);
LONG GetThicknessSide(const KxRibValues& values);
HRESULT SetModeOption(LONG option, KxRibValues& values);
HRESULT SetFiniteExtent(CCalvoraPvtFactory* factory, const VARIANT& distance, KxRibValues& values);

// What the host takes. A value without a text is written as a bare number in the document's
// unit.
HRESULT MakeRecord(const CCalvoraPvtFactory& factory, const KxRibValues& values,
                   KxRibRecord& record);

}  // namespace KxRibSettings
