/*
 * Gives a tolerance setting's text, built by the tolerance from the caller's unit context.
 */
#include "paramcore/parameters/tolerance_manager.h"

RSE_DEFINE_OBJECT(RDxToleranceMgr);

std::wstring RDxToleranceSetting::GetToleranceString(RDxUnitContext context) const {
  // Set before the text is built, because the tolerance reads its display settings from this same
  // context.
  context.DisplaySettings().reuseInitialPrecision = true;
  return tolerance.Text(context);
}
