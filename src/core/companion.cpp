#include "core/companion.h"

#include "apikit/call_boundary.h"
#include "apikit/companion_service.h"
#include "apikit/database.h"
#include "apikit/occurrence.h"
#include "core/arguments/objects.h"
#include "core/factory/private_factory.h"
#include "idl/components.h"
#include "objstore/database.h"

namespace {

HRESULT CheckCanHaveCompanion(const FBxPathedObject& pathed) {
  KX_REQUIRE(!pathed.IsNull(), E_FAIL);
  const FBxMajorType type = pathed.Object()->MajorType();
  // Only what the store keeps of a design has a companion.
  const auto refuse = [] { return KxFailBecause(E_INVALIDARG, L"it has no companion object"); };
  KX_REQUIRE(type == FBxMajorType::kDesignModel || type == FBxMajorType::kIdentified, refuse());
  KX_REQUIRE(pathed.StoredObject(), E_FAIL);

  const RSeSegment* segment = RSe::SegmentOf(pathed.StoredObject());
  KX_REQUIRE(segment, refuse());
  return segment->IsUnusable() ? E_UNEXPECTED : S_OK;
}

HRESULT MakeCompanion(IKxCompanionService& service, IUnknown* object, ULONG typeCode,
                      Companion** result) {
  CComPtr<_IKxObjectSupport> support;
  FBxPathedObject pathed;
  KX_TRY(KxHandOut(object, &support));
  KX_TRY(support->GetPathedObject(&pathed));
  KX_TRY(CheckCanHaveCompanion(pathed));

  if (typeCode == kOwnTypeCode) {
    typeCode = pathed.Object()->Type();
  }
  CComPtr<IUnknown> companion;
  service.MakeCompanion(pathed, support, typeCode, &companion);
  return KxHandOut(companion, result);
}

}  // namespace

HRESULT KxGetCompanionObject(IUnknown* object, const CCalvoraPvtFactory* factory, ULONG typeCode,
                             Companion** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(factory, E_FAIL);
  IKxCompanionService* service = nullptr;
  KX_TRY(factory->Borrow(&_IKxTarvelonDocumentSupport::GetCompanionService, service));
  return MakeCompanion(*service, object, typeCode, result);
}

HRESULT KxGetCompanionObjectByPath(IUnknown* object, IKxComponentOccurrence* occurrence,
                                   ULONG typeCode, Companion** result) {
  KX_CLEAR_OUT(result);
  FBxPathedObject context;
  KX_TRY(KxRequirePathedObject(occurrence, context));
  const auto database = KxQueryDocument<IKxDatabase>(context.Path().Start());
  KX_REQUIRE(database, E_FAIL);
  IKxCompanionService* service = nullptr;
  KX_TRY(database->GetCompanionService(&service));
  return MakeCompanion(*service, object, typeCode, result);
}
