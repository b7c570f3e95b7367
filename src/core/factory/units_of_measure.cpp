/*
 * Hands out the units of measure: the private factory's through `PerDocument`, the application
 * factory's from its own `unitsOfMeasure_`, with the caller's pointer cleared first in both.
 */
#include "parameters/units/units_of_measure.h"

#include "core/factory/application_factory.h"
#include "core/factory/private_factory.h"

HRESULT CCalvoraPvtFactory::CreateUnitsOfMeasure(REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  return KxHandOutMade(PerDocument<CKxUnitsOfMeasure>(), iid, result);
}

HRESULT CApplicationCalvoraPvtFactory::GetUnitsOfMeasure(REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  return KxHandOutMade(unitsOfMeasure_.GetOrCreate(*this), iid, result);
}
