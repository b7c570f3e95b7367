/*
 * Gives the mesh objects their shared access to the document's services, and builds range boxes
 * and deletes meshes with them. The borrowed pointers are nulled first, so a failed lookup leaves
 * null behind.
 */
#include "underlays/meshes/mesh_services.h"

#include "core/factory/private_factory.h"
#include "core/range_box.h"
#include "core/transient.h"
#include "featsvc/feature_creator.h"
#include "featsvc/feature_service.h"
#include "meshsvc/mesh_operations.h"

HRESULT KxGetMeshOperations(CCalvoraPvtFactory* factory, IKxMeshOperations*& operations) {
  operations = nullptr;
  KX_REQUIRE(factory, E_FAIL);
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(factory->Borrow(&_IKxTarvelonDocumentSupport::GetFeatureCreator, creator));
  KX_REQUIRE(creator, E_FAIL);
  operations = &creator->Meshes();
  return S_OK;
}

HRESULT KxGetFeatureService(CCalvoraPvtFactory* factory, IKxFeatureService*& service) {
  service = nullptr;
  KX_REQUIRE(factory, E_FAIL);
  KX_TRY(factory->Borrow(&_IKxTarvelonDocumentSupport::GetFeatureService, service));
  return service ? S_OK : E_FAIL;
}

HRESULT KxMakeMeshRangeBox(CCalvoraPvtFactory* factory,
                           const std::vector<RDxMeshFeature*>& features, Box** result) {
  KX_CLEAR_OUT(result);
  IKxMeshOperations* operations = nullptr;
  KX_TRY(KxGetMeshOperations(factory, operations));
  ZmGeBoundBlock3d total;
  for (RDxMeshFeature* feature : features) {
    ZmGeBoundBlock3d box;
    // Starts empty, so a feature that adds no extent is skipped below and doesn't stretch the
    // total.
    KxInitEmptyRangeBox(box.minPoint, box.maxPoint);
    // One failure ends the call without a box, not with a partial one.
    KX_TRY(operations->GetRangeBox(*feature, box.minPoint, box.maxPoint));
    if (!box.isEmpty())
      total.add(box);
  }
  if (total.isEmpty())
    total = {ZmGePoint3d(), ZmGePoint3d()};
  return KxMakeTransient(factory, total, result);
}

HRESULT KxDeleteMesh(CCalvoraPvtFactory* factory, RDxNode& node, VARIANT_BOOL first,
                     VARIANT_BOOL second) {
  IKxMeshOperations* operations = nullptr;
  KX_TRY(KxGetMeshOperations(factory, operations));
  IKxFeatureService* service = nullptr;
  KX_TRY(KxGetFeatureService(factory, service));
  // The feature service goes first: if it fails, DeleteMesh isn't reached. It gets the first flag,
  // while DeleteMesh gets both.
  KX_TRY(service->ApplyTwoFlagOperation(node, false, first != VARIANT_FALSE));
  return operations->DeleteMesh(node, first != VARIANT_FALSE, second != VARIANT_FALSE);
}
