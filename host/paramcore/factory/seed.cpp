#include "paramcore/factory/seed.h"

#include "paramcore/complex_template.h"
#include "paramcore/factory/parameter_factory.h"
#include "paramcore/parameters/design_unit.h"

HRESULT KxSeedParameters(KxDocumentType, KxDocumentContent& content) {
  RDxFragment& root = *content.root->GetFragment();
  content.unitManager = &RDxDesignUnit::Ensure(root).GetUnitManager();
  content.parameterFactory = std::make_shared<KxParameterFactory>(root);
  return S_OK;
}
