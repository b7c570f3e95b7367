#include "features/sheetmetal/styles/material.h"

#include "apikit/document_support.h"
#include "apikit/make_object.h"
#include "core/factory/private_factory.h"
#include "platform/atl/com_bstr.h"
#include "sheetmodel/styles.h"

CKxSheetMetalMaterial::CKxSheetMetalMaterial(KxObject& owner, MBxMaterialStyle& material)
    : KxAutomation(owner, &material) {}

HRESULT CKxSheetMetalMaterial::get_Type(AssetTypeEnum* type) {
  KX_CLEAR_OUT(type);
  KX_REQUIRE(NodeAs<MBxMaterialStyle>(), KxFailGone());
  return KxGetValue(kMaterialAsset, type);
}

HRESULT CKxSheetMetalMaterial::get_Name(BSTR* name) {
  KX_CLEAR_OUT(name);
  const auto* material = NodeAs<MBxMaterialStyle>();
  KX_REQUIRE(material, KxFailGone());
  return CopyToBstr(material->GetName(), name);
}

HRESULT CKxSheetMetalMaterial::get_Parent(IDispatch** document) {
  KX_CLEAR_OUT(document);
  KX_REQUIRE(NodeAs<MBxMaterialStyle>(), KxFailGone());
  KX_REQUIRE(Factory() && Factory()->DocumentSupport(), E_FAIL);
  return Factory()->DocumentSupport()->QueryInterface(KX_IID_AND_OUT(document));
}
