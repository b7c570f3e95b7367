#include "core/factory/private_factory.h"
#include "features/sheetmetal/private_factory.h"

HRESULT CCalvoraPvtFactory::CreateSheetMetalPvtFactory(_IKxSheetMetalPvtFactory** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  return KxHandOutMade(PerDocument<CSheetMetalPvtFactory>(), IidOf<_IKxSheetMetalPvtFactory>(),
                       reinterpret_cast<void**>(result));
}
