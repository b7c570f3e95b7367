// The datums collection's members that make datums and their definitions.

#include "annotations/core/waiting.h"
#include "annotations/gdt/datums/model_datum.h"

HRESULT CKxModelDatums::Add(ModelDatumDefinition*, ModelDatum** result) {
  KX_CLEAR_OUT(result);
  return KxNotYetAvailable(kDimensionsAndGdt);
}

HRESULT CKxModelDatums::AddFromDefinition(IDispatch*, ModelDatum** result) {
  KX_CLEAR_OUT(result);
  return KxNotYetAvailable(kDimensionsAndGdt);
}

HRESULT CKxModelDatums::CreateDatumIdentifierDefinition(IDispatch*, IDispatch*, IDispatch*,
                                                        ModelDatumIdentifierDefinition** result) {
  KX_CLEAR_OUT(result);
  return KxNotYetAvailable(kDimensionsAndGdt);
}

HRESULT CKxModelDatums::CreateDatumTargetsDefinition(ObjectCollection*, VARIANT,
                                                     ModelDatumTargetsDefinition** result) {
  KX_CLEAR_OUT(result);
  return KxNotYetAvailable(kDimensionsAndGdt);
}

HRESULT CKxModelDatums::CreateDefinition(ObjectCollection*, VARIANT, VARIANT, VARIANT, VARIANT,
                                         VARIANT, VARIANT, VARIANT, ModelDatumDefinition** result) {
  KX_CLEAR_OUT(result);
  return KxNotYetAvailable(kDimensionsAndGdt);
}

HRESULT CKxModelDatums::GetNextDatumLabel(BSTR* label) {
  KX_CLEAR_OUT(label);
  return KxNotYetAvailable(kDimensionsAndGdt);
}
