#include "features/sheetmetal/flat_pattern.h"

#include "core/factory/private_factory.h"
#include "dsgmodel/features/sheetmetal/face.h"
#include "dsgmodel/part.h"
#include "featsvc/sheetmetal/sheet_metal_service.h"
#include "features/sheetmetal/feature_base.h"

HRESULT KxRequireMeasurableFlatPattern(CCalvoraPvtFactory* factory) {
  IKxSheetMetalFeatureService* service = nullptr;
  KX_REQUIRE(SUCCEEDED(KxGetSheetMetalService(factory, service)), E_FAIL);
  MBxUserSettingsAttribute* settings = nullptr;
  KX_TRY(service->GetUserSettings(settings));
  const MBxSheetMetalUnfoldStyle* unfold = settings->GetActiveUnfoldStyle();
  KX_REQUIRE(unfold && unfold->GetType() == MBxUnfoldStyleType::kLinear, E_FAIL);
  return S_OK;
}
