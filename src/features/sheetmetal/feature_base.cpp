#include "features/sheetmetal/feature_base.h"

#include "apikit/get_value.h"
#include "core/factory/private_factory.h"
#include "core/model/health.h"
#include "core/model/owners.h"
#include "core/model/sheet_metal.h"
#include "dsgmodel/features/feature_faces.h"
#include "featsvc/sheetmetal/sheet_metal_service.h"
#include "features/base/feature_names.h"
#include "features/hub/part_features.h"
#include "platform/atl/com_bstr.h"

HRESULT KxGetSheetMetalService(CCalvoraPvtFactory* factory, IKxSheetMetalFeatureService*& service) {
  service = nullptr;
  KX_REQUIRE(factory, E_FAIL);
  return factory->Borrow(&_IKxTarvelonDocumentSupport::GetSheetMetalFeatureService, service);
}

RDxFeature* CKxSheetMetalFeatureBase::GetInternalFeature() const {
  if (const MBxBaseFlangeFeature* flange = BaseFlangeNode()) {
    if (RDxFeature* plate = flange->GetPlate()) {
      return plate;
    }
    const auto* lofted = KxMetaCast<MBxLoftedFlangeFeature>(flange);
    return lofted ? lofted->GetLoftedFlangeFeature() : nullptr;
  }
  const MBxURBaseFeature* unfolding = UnfoldingNode();
  return unfolding ? unfolding->GetFeature() : nullptr;
}

HRESULT CKxSheetMetalFeatureBase::GetSheetMetalService(
    IKxSheetMetalFeatureService*& service) const {
  return KxGetSheetMetalService(Hub().Factory(), service);
}

HRESULT CKxSheetMetalFeatureBase::GetBendObject(REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  const MBxBaseFlangeFeature* flange = BaseFlangeNode();
  KX_REQUIRE(flange, E_FAIL);
  RDxFeature* bend = flange->GetBend();
  KX_REQUIRE(bend, S_OK);
  return WrapInContext(bend, iid, result);
}

HRESULT CKxSheetMetalFeatureBase::get_Name(BSTR* name) {
  KX_CLEAR_OUT(name);
  const MBxParentFeature* group = GroupNode();
  KX_REQUIRE(group, E_FAIL);
  KX_REQUIRE(!group->GetName().empty(), E_FAIL);
  return KxGetFeatureName(group, name);
}

HRESULT CKxSheetMetalFeatureBase::put_Name(BSTR name) {
  MBxParentFeature* group = GroupNode();
  KX_REQUIRE(group, E_FAIL);
  KX_REQUIRE(name, E_INVALIDARG);
  IKxSheetMetalFeatureService* service = nullptr;
  KX_TRY(GetSheetMetalService(service));
  return service->RenameFeature(*group, std::wstring(BstrView(name)));
}

// The sheet that a face or flange adds is made by the features that it generates, which clients
// do not see: one that cannot be made, as a plate on edges that are gone, makes the feature sick,
// and one that stands on what cannot, comatose.
HRESULT CKxSheetMetalFeatureBase::get_HealthStatus(HealthStatusEnum* status) {
  KX_CLEAR_OUT(status);
  const MBxParentFeature* group = GroupNode();
  KX_REQUIRE(group, E_FAIL);
  KX_TRY(KxGetFeatureHealthStatus(group, status));
  if (*status != kUpToDateHealth && *status != kOutOfDateHealth) {
    return S_OK;
  }
  for (const RDxNode* generated : group->GetChildren()) {
    if (!generated->IsDeleted() && generated->IsUnsuppressed() && !generated->IsHealthy()) {
      *status = KxHealthStatusOf(*generated);
      if (*status == kSickHealth) {
        break;
      }
    }
  }
  return S_OK;
}

HRESULT CKxSheetMetalFeatureBase::ApplyThreeFlagOperation(VARIANT_BOOL first, VARIANT_BOOL second,
                                                          VARIANT_BOOL third) {
  if (UnfoldingNode()) {
    return CKxPartFeatureBase::ApplyThreeFlagOperation(first, second, third);
  }
  MBxBaseFlangeFeature* flange = BaseFlangeNode();
  KX_REQUIRE(flange, E_FAIL);
  KX_REQUIRE(!KxHasBrowserClientFeatureAttr(flange), E_FAIL);
  IKxSheetMetalFeatureService* service = nullptr;
  KX_TRY(GetSheetMetalService(service));
  // A flange that has its plate is deleted with it, whatever the caller asked.
  const bool withPlate = KxFlangeHasPlate<MBxFlangeFeature>(flange) || first != VARIANT_FALSE;
  return service->ApplyThreeFlagOperation(*flange, withPlate, second != VARIANT_FALSE,
                                          third != VARIANT_FALSE);
}

HRESULT CKxSheetMetalFeatureBase::ListFaces(std::vector<MIxENTITY>& faces) const {
  faces.clear();
  if (const MBxBaseFlangeFeature* flange = BaseFlangeNode()) {
    const RDxFeature* plate = GetInternalFeature();
    KX_REQUIRE(plate && RDxKxUtil::AreFacesKnown(*plate), E_FAIL);
    faces = RDxKxUtil::GetFacesOf(*plate);
    KX_REQUIRE(!faces.empty(), S_FALSE);
    if (const RDxFeature* bend = flange->GetBend()) {
      const std::vector<MIxENTITY> bendFaces = RDxKxUtil::GetFacesOf(*bend);
      faces.insert(faces.end(), bendFaces.begin(), bendFaces.end());
      return S_OK;
    }
    return KxFlangeHasPlate<MBxFaceFeature>(flange) ? S_OK : E_FAIL;
  }
  const MBxURBaseFeature* unfolding = UnfoldingNode();
  KX_REQUIRE(unfolding && unfolding->GetFeature(), E_FAIL);
  faces = RDxKxUtil::GetFacesOf(*unfolding->GetFeature());
  return faces.empty() ? S_FALSE : S_OK;
}

HRESULT CKxSheetMetalFeatureBase::get_Faces(Faces** result) {
  KX_CLEAR_OUT(result);
  std::vector<MIxENTITY> faces;
  const HRESULT listed = ListFaces(faces);
  KX_REQUIRE(listed == S_OK, listed);
  return MakeFaces(faces, result);
}

HRESULT CKxSheetMetalFeatureBase::get_RangeBox(Box** result) {
  KX_CLEAR_OUT(result);
  std::vector<MIxENTITY> faces;
  const HRESULT listed = ListFaces(faces);
  KX_REQUIRE(listed == S_OK, listed);
  return GetRangeBoxOfFaces(faces, result);
}

HRESULT CKxSheetMetalFeatureBase::get_Suppressed(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  const MBxParentFeature* group = GroupNode();
  KX_REQUIRE(group, E_FAIL);
  return KxGetFlag(!group->IsUnsuppressed(), value);
}

HRESULT CKxSheetMetalFeatureBase::put_Suppressed(VARIANT_BOOL value) {
  MBxParentFeature* group = GroupNode();
  KX_REQUIRE(group, E_FAIL);
  const bool suppress = value != VARIANT_FALSE;
  KX_REQUIRE(suppress == group->IsUnsuppressed(), S_OK);
  IKxSheetMetalFeatureService* service = nullptr;
  KX_TRY(GetSheetMetalService(service));
  return service->SetFeatureSuppressed(*group, suppress);
}
