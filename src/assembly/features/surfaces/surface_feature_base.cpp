#include "assembly/features/surfaces/surface_feature_base.h"

#include "apikit/call_boundary.h"
#include "apikit/gone.h"
#include "apikit/occurrence.h"
#include "asmmodel/features/assembly_feature_operations.h"
#include "core/enumerators/host_object_enumerators.h"
#include "core/factory/private_factory.h"
#include "core/object_paths.h"
#include "dsgmodel/brep_id.h"
#include "dsgmodel/features/simulation_definition.h"
#include "dsgmodel/topology.h"
#include "featsvc/common_operations.h"
#include "featsvc/feature_service.h"
#include "objpaths/path.h"
#include "paramcore/fragment.h"

// A standing one has no name to give: the assembly names only the features that change bodies.
HRESULT CKxAssemblySurfaceFeatureBase::get_Name(BSTR* name) {
  KX_CLEAR_OUT(name);
  KX_REQUIRE(GetInternalFeature(), KxFailGone());
  return KxFailBecause(E_FAIL, L"it has no name of its own");
}

// Suppression is held by the simulation definition that the feature belongs to; one without reads
// unsuppressed and cannot be suppressed.
HRESULT CKxAssemblySurfaceFeatureBase::get_Suppressed(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  const RDxFeature* feature = GetInternalFeature();
  KX_REQUIRE(feature, E_FAIL);
  const RDxSimulationDef* definition = RDxSimulationDef::Of(*feature);
  return KxGetFlag(definition && !definition->IsUnsuppressed(), value);
}

HRESULT CKxAssemblySurfaceFeatureBase::put_Suppressed(VARIANT_BOOL value) {
  const RDxFeature* feature = GetInternalFeature();
  KX_REQUIRE(feature, E_FAIL);
  const bool suppress = value != VARIANT_FALSE;
  RDxSimulationDef* definition = RDxSimulationDef::Of(*feature);
  if (!definition) {
    return suppress ? E_FAIL : S_OK;
  }
  if (suppress == !definition->IsUnsuppressed()) {
    return S_OK;
  }
  IKxFeatureService* service = nullptr;
  KX_TRY(Factory()->GetFeatureService(service));
  KX_REQUIRE(service, E_FAIL);
  return service->AssemblyFeatures().Common().SetFeatureSuppressed(*definition, suppress);
}

// Deleted as a part's feature is, through the assembly's feature service.
HRESULT CKxAssemblySurfaceFeatureBase::ApplyThreeFlagOperation(VARIANT_BOOL first,
                                                               VARIANT_BOOL second,
                                                               VARIANT_BOOL third) {
  RDxFeature* feature = nullptr;
  KX_TRY(GetFeature(feature));
  IKxFeatureService* service = nullptr;
  KX_TRY(Factory()->GetFeatureService(service));
  KX_REQUIRE(service, E_FAIL);
  KX_TRY(service->ApplyTwoFlagOperation(*feature, first, second));
  return service->AssemblyFeatures().Common().ApplyThreeFlagOperation(
      *feature, first != VARIANT_FALSE, second != VARIANT_FALSE, third != VARIANT_FALSE);
}

HRESULT CKxAssemblySurfaceFeatureBase::get_Participants(ComponentOccurrencesEnumerator** result) {
  KX_CLEAR_OUT(result);
  const RDxFeature* feature = GetInternalFeature();
  if (!feature) {
    return CKxAssemblyPartFeatureBase::get_Participants(result);
  }
  KxObjectList occurrences;
  const RDxOccurrencePath kept = KeptOccurrencePath(*feature);
  // An occurrence deleted since, here or inside a placed assembly, takes part no more, as a cut's
  // participant does not.
  if (kept.IsValid() && !kept.IsEmpty()) {
    FBxPath path;
    KX_TRY(KxCombineObjectPath(Occurrence(), kept, path));
    KX_REQUIRE(!path.IsNull(), E_FAIL);
    CComPtr<IUnknown> occurrence;
    KX_TRY(KxGetOccurrenceAtPath(path, KX_IID_AND_OUT(&occurrence)));
    occurrences.push_back(occurrence);
  }
  return KxMakeOccurrencesEnumerator(occurrences, result);
}

HRESULT CKxAssemblySurfaceFeatureBase::AddParticipant(ComponentOccurrence* occurrence) {
  if (GetInternalFeature()) {
    return E_NOTIMPL;
  }
  return CKxAssemblyPartFeatureBase::AddParticipant(occurrence);
}

RDxOccurrencePath CKxAssemblySurfaceFeatureBase::FirstOccurrencePathOf(const RDxFaceSet* faces) {
  if (!faces) {
    return {};
  }
  for (RDxTopology* member : RDxFragment::GetImmediateKindOfPredecessors<RDxTopology>(*faces)) {
    if (const auto* id = RDxFragment::GetImmediateKindOfPredecessor<RDxBrepId>(*member)) {
      return id->GetOccurrencePath();
    }
  }
  return {};
}
