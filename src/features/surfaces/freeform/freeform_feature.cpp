#include "features/surfaces/freeform/freeform_feature.h"

#include "apikit/argument_refusal.h"
#include "core/arguments/objects.h"
#include "core/document_state.h"
#include "dsgmodel/part.h"
#include "featsvc/surfaces/freeform_operations.h"
#include "modelquery/entity.h"

namespace {

// The body that an object stands for, empty for anything else. An object without a way back to
// the model is `missing`; a failure of that way back is passed on.
HRESULT GetBodyEntity(IUnknown* object, HRESULT missing, MIxENTITY& entity) {
  const CComQIPtr<_IKxObjectSupport> support(object);
  KX_REQUIRE(support,
             KxRefuseArgument(missing, {}, KxArgumentFault::kWrongKind, L"a body of the part"));
  KxObjectHandle handle;
  KX_TRY(support->GetObject(&handle));
  const auto* found = handle.Detail<MIxENTITY>();
  entity = found ? *found : MIxENTITY();
  return S_OK;
}

}  // namespace

HRESULT CKxSkaldFreeformFeature::SetFreeformBodies(IDispatch* bodies) {
  KX_REQUIRE(bodies, KxRefuseArgument(E_INVALIDARG, L"bodies", KxArgumentFault::kNotGiven));
  RDxFeature* feature = nullptr;
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(BeginEdit(feature, creator));
  MIxENTITY entity;
  KX_TRY(GetBodyEntity(bodies, E_FAIL, entity));
  return creator->Freeforms().SetSkaldFreeformBodies(*feature, {entity});
}

HRESULT CKxSkaldFreeformFeatures::Add(IDispatch* body, SkaldFreeformFeature** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(body, KxRefuseArgument(E_INVALIDARG, L"body", KxArgumentFault::kNotGiven));
  MIxENTITY entity;
  KX_TRY(KxExplainIfClosed(*this, GetBodyEntity(body, E_INVALIDARG, entity)));
  KX_TRY(KxRequireOpenDocument(*this));
  RDxFragment* root = nullptr;
  KX_TRY(Factory()->GetRootFragment(root));
  auto* part = KxMetaCast<RDxPart>(root->GetContainer());
  KX_REQUIRE(part, E_FAIL);
  RDxBody* node = part->GetBody(entity);
  KX_REQUIRE(node, E_INVALIDARG);
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(GetFeatureCreator(creator));
  RDxFeature* feature = nullptr;
  KX_TRY(creator->Freeforms().CreateSkaldFreeformFeature(*part, *node, feature));
  return WrapNewFeature(feature, result, E_INVALIDARG);
}
