#include "annotations/symbols/surface_texture_symbol.h"

#include "annotations/planes/plane_definitions.h"
#include "annotations/symbols/surface_texture_builder.h"
#include "annotations/symbols/surface_texture_definitions.h"
#include "apikit/argument_refusal.h"
#include "core/factory/private_factory.h"

HRESULT CKxModelSurfaceTextureSymbol::get_Definition(ModelSurfaceTextureSymbolDefinition** result) {
  KX_CLEAR_OUT(result);
  DUx3daSurfTxtConstraint* symbol = nullptr;
  KX_TRY(GetNode(symbol));
  return KxHandOut(definition_.GetOrCreate(*this), result);
}

HRESULT CKxModelSurfaceTextureSymbol::GetLeaderObject(CComPtr<CKxModelLeader>& leader) {
  leader.Release();
  DUx3daSurfTxtConstraint* symbol = nullptr;
  KX_TRY(GetNode(symbol));
  const CComPtr<CKxModelSurfaceTextureSymbolDefinition> definition = definition_.GetOrCreate(*this);
  KX_REQUIRE(definition, E_OUTOFMEMORY);
  // A symbol in a general note's text has no leader of its own.
  leader = definition->GetLeaderObject();
  return leader ? S_OK : E_FAIL;
}

HRESULT CKxModelSurfaceTextureSymbol::put_Definition(
    ModelSurfaceTextureSymbolDefinition* definition) {
  KX_REQUIRE(definition, KxRefuseArgument(E_INVALIDARG, L"Definition", KxArgumentFault::kNotGiven));
  DUx3daSurfTxtConstraint* symbol = nullptr;
  KX_TRY(GetNode(symbol));
  return Kx3daUtil::BuildSurfaceTextureSymbol(*Factory(), definition, symbol);
}

HRESULT CKxModelSurfaceTextureSymbols::Add(ModelSurfaceTextureSymbolDefinition* definition,
                                           ModelSurfaceTextureSymbol** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(definition, KxRefuseArgument(E_INVALIDARG, L"definition", KxArgumentFault::kNotGiven));
  DUx3daSurfTxtConstraint* symbol = nullptr;
  KX_TRY(Kx3daUtil::BuildSurfaceTextureSymbol(*Factory(), definition, symbol));
  KX_REQUIRE(symbol, E_FAIL);
  return Hub().GetAnnotationObjectAs(symbol, nullptr, KX_IID_AND_OUT(result));
}

// Nothing half made reaches the client: the definition goes with any failure.
HRESULT CKxModelSurfaceTextureSymbols::CreateDefinition(
    ObjectCollection* leaderPoints, AnnotationPlaneDefinition* plane,
    ModelSurfaceTextureSymbolDefinition** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(leaderPoints,
             KxRefuseArgument(E_INVALIDARG, L"leaderPoints", KxArgumentFault::kNotGiven));
  KX_REQUIRE(plane, KxRefuseArgument(E_INVALIDARG, L"plane", KxArgumentFault::kNotGiven));
  const CComPtr<CKxTransientModelSurfaceTextureSymbolDefinition> definition =
      KxNew<CKxTransientModelSurfaceTextureSymbolDefinition>(Factory());
  KX_REQUIRE(definition, E_OUTOFMEMORY);
  KX_TRY(definition->put_AnnotationPlaneDefinition(plane));
  KX_TRY(definition->AddLeaderOf(leaderPoints, L"leaderPoints"));
  return KxHandOut(definition, result);
}

HRESULT KxMakeSurfaceTextureSymbolObject(CKxModelAnnotations& hub, DUx3DAnnotation& annotation,
                                         IKxComponentOccurrence* occurrence,
                                         CComPtr<CKxModelAnnotationBase>& object) {
  object = KxNew<CKxModelSurfaceTextureSymbol>(hub, &annotation, occurrence);
  return object ? S_OK : E_OUTOFMEMORY;
}
