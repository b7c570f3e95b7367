/*
 * Offers a document's current units and display precisions as properties that clients can read and
 * set. The accessors only choose a quantity, a range of codes or a settings field, and four shared
 * helpers do the work on the document's RDxUnitManager. Reading needs a factory, and writing also
 * needs a document that IsEditable accepts. At the level of the application there is no factory,
 * so these properties fail with E_FAIL, while the parent is then the application itself.
 */
#include "parameters/units/units_of_measure.h"

#include "annosvc/unit_util.h"
#include "apikit/argument_refusal.h"
#include "core/factory/private_factory.h"
#include "paramcore/units/precision_refusal.h"
#include "paramcore/units/unit_manager.h"
#include "paramcore/units/unit_util.h"
#include "parameters/units/unit_codes.h"

HRESULT CKxUnitsOfMeasure::get_Parent(IDispatch** parent) {
  return Factory() ? KxHandOut(Factory()->DocumentSupport(), parent) : KxGetApplication(parent);
}

HRESULT CKxUnitsOfMeasure::get_LengthUnits(UnitsTypeEnum* type) {
  return GetCurrentUnit(RDxBaseQuantity::kLength, type);
}

HRESULT CKxUnitsOfMeasure::put_LengthUnits(UnitsTypeEnum type) {
  // The last two codes bound the accepted range, both included, so this relies on the length units
  // having consecutive codes.
  return PutCurrentUnit(type, kCurrentLengthUnit, kCentimeterUnit, kMicronUnit);
}

HRESULT CKxUnitsOfMeasure::get_AngleUnits(UnitsTypeEnum* type) {
  return GetCurrentUnit(RDxBaseQuantity::kAngle, type);
}

HRESULT CKxUnitsOfMeasure::put_AngleUnits(UnitsTypeEnum type) {
  return PutCurrentUnit(type, kCurrentAngleUnit, kRadianUnit, kGradianUnit);
}

HRESULT CKxUnitsOfMeasure::get_MassUnits(UnitsTypeEnum* type) {
  return GetCurrentUnit(RDxBaseQuantity::kMass, type);
}

HRESULT CKxUnitsOfMeasure::put_MassUnits(UnitsTypeEnum type) {
  return PutCurrentUnit(type, kCurrentMassUnit, kKilogramUnit, kTonneUnit);
}

HRESULT CKxUnitsOfMeasure::get_TimeUnits(UnitsTypeEnum* type) {
  return GetCurrentUnit(RDxBaseQuantity::kTime, type);
}

HRESULT CKxUnitsOfMeasure::put_TimeUnits(UnitsTypeEnum type) {
  return PutCurrentUnit(type, kCurrentTimeUnit, kSecondUnit, kHourUnit);
}

HRESULT CKxUnitsOfMeasure::get_LengthDisplayPrecision(LONG* precision) {
  return GetPrecision(&RDxUnitDisplaySettings::generalPrecision, precision);
}

HRESULT CKxUnitsOfMeasure::put_LengthDisplayPrecision(LONG precision) {
  return PutPrecision(&RDxUnitDisplaySettings::generalPrecision, precision,
                      L"LengthDisplayPrecision");
}

HRESULT CKxUnitsOfMeasure::get_AngleDisplayPrecision(LONG* precision) {
  return GetPrecision(&RDxUnitDisplaySettings::angularPrecision, precision);
}

HRESULT CKxUnitsOfMeasure::put_AngleDisplayPrecision(LONG precision) {
  return PutPrecision(&RDxUnitDisplaySettings::angularPrecision, precision,
                      L"AngleDisplayPrecision");
}

HRESULT CKxUnitsOfMeasure::GetCurrentUnit(RDxBaseQuantity quantity, UnitsTypeEnum* type) {
  KX_REQUIRE(Factory(), E_FAIL);
  KX_REQUIRE(type, E_INVALIDARG);
  RDxUnitManager* manager = nullptr;
  KX_TRY(GetUnitManager(manager));
  // The manager holds a unit, not a code, so the code is found again by the unit's name. A current
  // unit whose name has no code makes the property fail.
  const auto code =
      UCxUnitUtil::GetTypeFromString(manager->CurrentUnitSystem().Unit(quantity).Name());
  KX_REQUIRE(code, E_FAIL);
  return KxGetValue(*code, type);
}

HRESULT CKxUnitsOfMeasure::PutCurrentUnit(UnitsTypeEnum type, UnitsTypeEnum current,
                                          UnitsTypeEnum first, UnitsTypeEnum last) {
  KX_REQUIRE(IsEditable(), E_FAIL);
  RDxUnitManager* manager = nullptr;
  KX_TRY(GetUnitManager(manager));
  // The `current` code is accepted too. It resolves to the unit already in force, which then
  // replaces itself.
  KX_REQUIRE(type == current || (type >= first && type <= last),
             KxRefuseArgument(E_FAIL, {}, KxArgumentFault::kUnknownCode,
                              L"a unit of the measure that the property sets"));

  const auto unit = RDxUnitUtil::ParseUnit(KxLoadUnitText(type, manager->CurrentUnitSystem()));
  // Also guards the dereference of SimpleUnit below, which a compound unit could not satisfy.
  KX_REQUIRE(unit && unit->IsSimpleUnit(), E_FAIL);
  // The quantity comes from `current` because `type` is usually a fixed code, which has none. The
  // dereference therefore needs callers to pass a code of a current unit, as the setters above do.
  return manager->ReplaceUnit(*UCxUnitUtil::GetCurrentUnitQuantity(current), *unit->SimpleUnit());
}

HRESULT CKxUnitsOfMeasure::GetPrecision(Precision setting, LONG* precision) {
  KX_REQUIRE(Factory(), E_FAIL);
  KX_CLEAR_OUT(precision);
  RDxUnitManager* manager = nullptr;
  KX_TRY(GetUnitManager(manager));
  // `setting` is a pointer to a member, so one body serves both the length and the angle
  // precision.
  return KxGetValue(manager->DisplaySettings().*setting, precision);
}

HRESULT CKxUnitsOfMeasure::PutPrecision(Precision setting, LONG precision,
                                        std::wstring_view property) {
  KX_REQUIRE(IsEditable(), E_FAIL);
  // Refused before the manager is touched, so a bad precision changes nothing.
  KX_TRY(KxRequirePrecision(precision, property));
  RDxUnitManager* manager = nullptr;
  KX_TRY(GetUnitManager(manager));

  // Changes one field in a copy and hands the whole back, so the other display settings keep their
  // values.
  RDxUnitDisplaySettings settings = manager->DisplaySettings();
  settings.*setting = precision;
  return manager->SetDisplaySettings(settings);
}

HRESULT CKxUnitsOfMeasure::GetUnitManager(RDxUnitManager*& manager) {
  // Reduces any failure to E_FAIL. The factory is not tested here, so callers have to do that
  // first, directly or through IsEditable.
  return SUCCEEDED(Factory()->GetUnitManager(manager)) ? S_OK : E_FAIL;
}

bool CKxUnitsOfMeasure::IsEditable() {
  // The null test comes first because a missing factory means no document to edit. A substitute
  // representation can still be read, but not changed.
  return Factory() && !KxIsSubstituteRepresentation(Factory());
}
