#include "features/base/body_inputs.h"

#include "apikit/object_support.h"
#include "core/arguments/collections.h"
#include "core/arguments/objects.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/body.h"
#include "dsgmodel/part.h"
#include "idl/collections.h"
#include "idl/topology.h"
#include "modelquery/entity.h"

HRESULT KxReadBodies(ObjectCollection* collection, const RDxPart& part, RDxBodies& bodies) {
  return KxForEachItem(collection, [&](IUnknown* item) -> HRESULT {
    KX_REQUIRE(KxAnswersAny<SurfaceBody>(item), E_INVALIDARG);
    KX_REQUIRE(KxAnswersAny<_IKxObjectSupport>(item), E_FAIL);
    const KxObjectHandle handle = KxGetObjectHandle(item);
    const auto* entity = handle.Detail<MIxENTITY>();
    RDxBody* body = entity ? part.GetBody(*entity) : nullptr;
    KX_REQUIRE(body, E_INVALIDARG);
    bodies.push_back(body);
    return S_OK;
  });
}

HRESULT KxGetDocumentPart(CCalvoraPvtFactory& factory, RDxPart*& part) {
  part = nullptr;
  RDxFragment* root = nullptr;
  KX_TRY(factory.GetRootFragment(root));
  part = KxMetaCast<RDxPart>(root->GetContainer());
  return part ? S_OK : E_FAIL;
}

HRESULT KxResolvePartBody(IUnknown* argument, const RDxPart& part, KxPartBody& resolved,
                          KxBodyArgumentCodes codes) {
  resolved = {};
  const CComQIPtr<_IKxObjectSupport> support(argument);
  KX_REQUIRE(support, codes.withoutSupport);
  KxObjectHandle handle;
  KX_TRY(support->GetObject(&handle));
  const auto* entity = handle.Detail<MIxENTITY>();
  RDxBody* body = entity && entity->Kind() == MIxKind::kBody ? part.GetBody(*entity) : nullptr;
  KX_REQUIRE(body, codes.notInPart);
  resolved = {body, body->IsSolid()};
  return S_OK;
}
