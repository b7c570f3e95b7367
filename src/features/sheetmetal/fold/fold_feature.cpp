#include "features/sheetmetal/fold/fold_feature.h"

#include "apikit/argument_refusal.h"
#include "core/arguments/measures.h"
#include "core/clients_definition.h"
#include "core/document_state.h"
#include "dsgmodel/features/sheetmetal/making_checks.h"
#include "dsgmodel/sketch/views.h"
#include "featsvc/sheetmetal/sheet_metal_service.h"

namespace {

// A client's own definition, given as `argument`, with the values that it gives the host.
HRESULT ReadTransient(FoldDefinition* definition, std::wstring_view argument,
                      CKxTransientFoldDefinition*& transient, KxFoldValues& values) {
  KX_TRY(KxReadClientsDefinition(definition, E_FAIL, transient, argument));
  return transient->GetValues(values);
}

}  // namespace

HRESULT CKxFoldFeature::get_Definition(FoldDefinition** definition) {
  KX_CLEAR_OUT(definition);
  return KxHandOut(definition_.GetOrCreate(*this), definition);
}

HRESULT CKxFoldFeature::put_Definition(FoldDefinition* definition) {
  CKxTransientFoldDefinition* transient = nullptr;
  KxFoldValues values;
  KX_TRY(ReadTransient(definition, L"Definition", transient, values));
  IKxSheetMetalFeatureService* service = nullptr;
  KX_TRY(KxGetSheetMetalService(Hub().Factory(), service));
  RDxFeature* fold = GetInternalFeature();
  KX_REQUIRE(fold, E_FAIL);
  return service->Folds().RedefineFold(*fold, values);
}

HRESULT CKxFoldFeatures::CreateFoldDefinition(IDispatch* foldLine, VARIANT angle,
                                              FoldDefinition** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(foldLine, KxRefuseArgument(E_INVALIDARG, L"foldLine", KxArgumentFault::kNotGiven));
  // A closed part's says so, where its defaults would be taken for exhausted memory.
  KX_TRY(KxRequireOpenDocument(*this));
  CComPtr<CSheetMetalPvtFactory> sheetMetal;
  KX_TRY(KxGetSheetMetalPvtFactoryObject(Factory(), sheetMetal));
  KX_REQUIRE(sheetMetal, E_FAIL);
  RDxIGeometry2 line;
  KX_TRY(KxReadFoldLine(foldLine, line, L"foldLine"));
  KX_REQUIRE(sheetMetal->Factory(), E_FAIL);
  KxFeatureValue read;
  bool isText = false;
  KX_TRY(KxVariantToExpression(sheetMetal->Factory(), angle, RDxUnitKind::kAngle, read.text,
                               read.number, isText));
  MBxFoldSizes sizes;
  sizes.angle = read.number;
  KX_TRY(KxRefuseFault(MBxWhyFoldMakesNothing(sizes)));
  const CComPtr<CKxTransientFoldDefinition> definition =
      KxNew<CKxTransientFoldDefinition>(*sheetMetal, line.GetSketchOccGeom(), read);
  KX_REQUIRE(definition, E_OUTOFMEMORY);
  KX_TRY(KxOnlyExhaustion(definition->TakeDefaults()));
  return KxHandOut(definition, result);
}

HRESULT CKxFoldFeatures::Add(FoldDefinition* definition, FoldFeature** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(definition, KxRefuseArgument(E_INVALIDARG, L"definition", KxArgumentFault::kNotGiven));
  CKxTransientFoldDefinition* transient = nullptr;
  KxFoldValues values;
  KX_TRY(ReadTransient(definition, L"definition", transient, values));
  IKxSheetMetalFeatureService* service = nullptr;
  KX_TRY(transient->GetSheetMetalService(service));
  RDxFeature* fold = nullptr;
  KX_TRY(service->Folds().CreateFold(values, fold));
  return WrapNewFeature(fold, result, E_INVALIDARG);
}
