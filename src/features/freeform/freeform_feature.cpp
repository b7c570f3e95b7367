/*
 * Makes freeform features from a body a client passes in, and gives an existing one a new body.
 * Both paths resolve the client's object to its model entity through its handle; creation then
 * also needs the part's own node for that entity.
 */
#include "features/freeform/freeform_feature.h"

#include "core/arguments/objects.h"
#include "dsgmodel/part.h"
#include "featsvc/freeform_operations.h"
#include "modelquery/entity.h"

namespace {

// The body that an object with a way back to the model stands for; empty for anything else.
MIxENTITY BodyEntityOf(IUnknown* object) {
  // An object whose handle leads to something other than a model entity also ends up as the empty
  // entity.
  const KxObjectHandle handle = KxGetObjectHandle(object);
  const auto* entity = handle.Detail<MIxENTITY>();
  return entity ? *entity : MIxENTITY();
}

}  // namespace

HRESULT CKxSkaldFreeformFeature::SetFreeformBodies(IDispatch* bodies) {
  KX_REQUIRE(bodies, E_INVALIDARG);
  RDxFeature* feature = nullptr;
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(BeginEdit(feature, creator));
  KX_REQUIRE(KxAnswersAny<_IKxObjectSupport>(bodies), E_FAIL);
  // The argument is a single object, passed on as a list of one body.
  return creator->Freeforms().SetSkaldFreeformBodies(*feature, {BodyEntityOf(bodies)});
}

HRESULT CKxSkaldFreeformFeatures::Add(IDispatch* body, SkaldFreeformFeature** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(body, E_INVALIDARG);
  KX_REQUIRE(KxAnswersAny<_IKxObjectSupport>(body), E_INVALIDARG);
  const MIxENTITY entity = BodyEntityOf(body);
  RDxFragment* root = nullptr;
  KX_TRY(Factory()->GetRootFragment(root));
  auto* part = KxMetaCast<RDxPart>(root->GetContainer());
  KX_REQUIRE(part, E_FAIL);
  // The entity must be a body of this document's part; one the part does not find is refused as a
  // bad argument.
  RDxBody* node = part->GetBody(entity);
  KX_REQUIRE(node, E_INVALIDARG);
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(GetFeatureCreator(creator));
  RDxFeature* feature = nullptr;
  KX_TRY(creator->Freeforms().CreateSkaldFreeformFeature(*part, *node, feature));
  return WrapNewFeature(feature, result, E_INVALIDARG);
}
