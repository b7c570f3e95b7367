#include "features/direct/simplify/simplify_feature.h"

#include "apikit/argument_refusal.h"
#include "apikit/property_of_argument.h"
#include "core/clients_definition.h"
#include "featsvc/direct/simplify_operations.h"

// The feature.

HRESULT CKxSimplifyFeature::get_Definition(SimplifyDefinition** definition) {
  return KxHandOut(definition_.GetOrCreate(*this), definition);
}

HRESULT CKxSimplifyFeature::put_Definition(SimplifyDefinition* definition) {
  KX_REQUIRE(definition, KxRefuseArgument(E_INVALIDARG, L"Definition", KxArgumentFault::kNotGiven));
  PMxPartSimplifyData record;
  KX_TRY(KxWriteSimplifyData(Factory(), definition, record));
  RDxFeature* feature = nullptr;
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(BeginEdit(feature, creator));
  record.SetFeature(feature);
  KX_REQUIRE(SUCCEEDED(creator->Simplifications().EditSimplifyFeature(record)), E_FAIL);
  return S_OK;
}

// The collection.

HRESULT CKxSimplifyFeatures::CreateDefinition(SimplifyDefinition** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(Factory(), E_FAIL);
  const CComPtr<CKxTransientSimplifyDefinition> made = KxNew<CKxTransientSimplifyDefinition>(*this);
  KX_REQUIRE(made, E_OUTOFMEMORY);
  return made->QueryInterface(KX_IID_AND_OUT(result));
}

HRESULT CKxSimplifyFeatures::Add(SimplifyDefinition* definition, SimplifyFeature** result) {
  KX_REQUIRE(result, E_FAIL);
  KX_CLEAR_OUT(result);
  KX_REQUIRE(definition, KxRefuseArgument(E_FAIL, L"definition", KxArgumentFault::kNotGiven));
  const CKxTransientSimplifyDefinition* given = nullptr;
  KX_TRY(KxReadClientsDefinition(definition, E_FAIL, given));
  PMxPartSimplifyData record;
  KX_TRY(KxWriteSimplifyData(Factory(), definition, record));
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(GetFeatureCreator(creator));
  // The definition's properties that hold the sizes that the host names in its refusals.
  static constexpr KxPropertyOfArgument kLimits[] = {
      {kSimplifyLimitNames[0], L"MaxHoleDiameter"},    {kSimplifyLimitNames[1], L"MaxFilletRadius"},
      {kSimplifyLimitNames[2], L"MaxChamferDistance"}, {kSimplifyLimitNames[3], L"MaxPocketDepth"},
      {kSimplifyLimitNames[4], L"MaxEmbossHeight"},    {kSimplifyDiagonalName, L"MaxDiagonal"}};
  KX_TRY(KxNameThePropertyOfArgument(creator->Simplifications().CreateSimplifyFeature(record),
                                     kLimits));
  return WrapNewFeature(record.GetFeature(), result);
}
