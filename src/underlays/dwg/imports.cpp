#include "underlays/dwg/imports.h"

#include "compmodel/underlays.h"
#include "components/imported/imported_components.h"
#include "dwgsvc/drawing.h"
#include "featsvc/feature_service.h"
#include "paramcore/complex_template.h"
#include "underlays/dwg/component.h"
#include "underlays/dwg/definitions.h"
#include "underlays/meshes/mesh_services.h"

bool KxIsSeededDrawing(const std::wstring& fileName) {
  return KxDwgDrawing::Find(fileName) != nullptr;
}

bool KxIsUnderlayDrawing(const std::wstring& fileName) {
  const KxDwgDrawing* drawing = KxDwgDrawing::Find(fileName);
  return drawing && !drawing->IsSavedByHost();
}

HRESULT KxCreateUnderlayDefinition(CKxImportedComponents& components, const std::wstring& fileName,
                                   ImportedComponentDefinition** result) {
  return KxHandOutMade(KxNew<CKxTransientImportedDWGComponentDefinition>(components, fileName),
                       KX_IID_AND_OUT(result));
}

// A host that makes no underlay, yet reports success, gives E_FAIL and no component.
HRESULT KxAddUnderlay(CKxImportedComponents& components, KxObject* definition,
                      ImportedComponent** result) {
  const auto* transient = dynamic_cast<CKxTransientImportedDWGComponentDefinition*>(definition);
  if (!transient)
    return S_FALSE;
  RDxComplexTemplate* root = nullptr;
  KX_TRY(components.GetRoot(root));
  IKxFeatureService* service = nullptr;
  KX_TRY(KxGetFeatureService(components.Factory(), service));
  KxDwgUnderlayData data;
  KX_TRY(transient->FillUnderlayData(data));
  KX_TRY(service->DwgUnderlays().CreateUnderlay(*root->GetFragment(), data));
  KX_REQUIRE(data.generator && !data.generator->IsDeleted(), E_FAIL);
  return components.GetComponentObject(data.generator, nullptr, KX_IID_AND_OUT(result));
}

CComPtr<CKxImportedComponentBase> KxMakeUnderlayComponent(CKxImportedComponents& components,
                                                          RDxDwgUnderlayGenerator* generator,
                                                          IKxComponentOccurrence* occurrence) {
  return CComPtr<CKxImportedComponentBase>(
      KxNew<CKxImportedDWGComponent>(components, generator, occurrence));
}
