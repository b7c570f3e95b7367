#pragma once

#include "objstore/field.h"
#include "paramcore/units/unit_context.h"

// The units of a document and the way it shows numbers. Each setter is a transaction.
class KX_HOST_API RDxUnitManager : public RSeIDed {
  RSE_OBJECT(RDxUnitManager, RSeIDed);

  const RDxUnitSystem& CurrentUnitSystem() const { return *system_; }
  const RDxUnitDisplaySettings& DisplaySettings() const { return *display_; }

  // E_FAIL for a unit that measures something else.
  HRESULT ReplaceUnit(RDxBaseQuantity quantity, const RDxUnitSimple& unit);
  HRESULT SetDisplaySettings(const RDxUnitDisplaySettings& settings);

 private:
  RSeField<RDxUnitSystem> system_{this};
  RSeField<RDxUnitDisplaySettings> display_{this};
};
