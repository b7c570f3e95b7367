#include "features/sketched/rib/rib_feature.h"

#include "apikit/call_boundary.h"
#include "core/clients_definition.h"
#include "featsvc/sketched/rib_operations.h"

// The feature.

HRESULT CKxRibFeature::ApplyDefinition(const KxRibValues& values) {
  KX_REQUIRE(Factory(), E_FAIL);
  RDxFeature* feature = nullptr;
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(BeginEdit(feature, creator));
  KxRibRecord record;
  KX_TRY(KxRibSettings::MakeRecord(*Factory(), values, record));
  return creator->Ribs().ModifyRib(*feature, record);
}

HRESULT CKxRibFeature::get_Definition(RibDefinition** definition) {
  return KxHandOut(definition_.GetOrCreate(*this), definition);
}

HRESULT CKxRibFeature::put_Definition(RibDefinition* definition) {
  KX_REQUIRE(!definition || KxAnswersAny<_IKxObjectSupport>(definition), E_FAIL);
  const CKxTransientRibDefinition* transient = nullptr;
  KX_TRY(KxReadClientsDefinition(definition, E_FAIL, transient, L"Definition"));
  return ApplyDefinition(transient->Values());
}

// The collection.

HRESULT CKxRibFeatures::Add(RibDefinition* definition, RibFeature** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(!definition || KxAnswersAny<_IKxObjectSupport>(definition), E_FAIL);
  const CKxTransientRibDefinition* transient = nullptr;
  KX_TRY(KxReadClientsDefinition(definition, E_INVALIDARG, transient));
  KX_REQUIRE(Factory(), E_FAIL);
  KxRibRecord record;
  KX_TRY(KxRibSettings::MakeRecord(*Factory(), transient->Values(), record));
  IKxFeatureCreator* creator = nullptr;
  KX_REQUIRE(SUCCEEDED(GetFeatureCreator(creator)), E_FAIL);
  RDxFeature* feature = nullptr;
  KX_TRY(creator->Ribs().AddRib(record, feature));
  return WrapNewFeature(feature, result, E_INVALIDARG);
}

HRESULT CKxRibFeatures::CreateRibDefinition(IUnknown* profileCurves,
                                            VARIANT_BOOL profileDrivesExtent,
                                            VARIANT_BOOL extentReversed, VARIANT thickness,
                                            RibDefinition** result) {
  KX_CLEAR_OUT(result);
  const CComPtr<CKxTransientRibDefinition> definition = KxNew<CKxTransientRibDefinition>(*this);
  KX_REQUIRE(definition, E_OUTOFMEMORY);
  KX_TRY(definition->put_ProfileDrivesExtent(profileDrivesExtent));
  KX_TRY(definition->put_ExtentReversed(extentReversed));
  KX_TRY(KxNameTheArgument(definition->put_ProfileCurves(profileCurves), L"profileCurves"));
  KX_TRY(KxNameTheProperty(definition->put_Thickness(thickness), L"thickness"));
  KX_TRY(definition->SetDefaultExtent());
  return definition->QueryInterface(KX_IID_AND_OUT(result));
}
