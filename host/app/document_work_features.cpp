#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/gone.h"
#include "apikit/object_support.h"
#include "app/document.h"
#include "dsgmodel/work/ucs.h"

HRESULT CKxDocument::DeleteWorkFeature(IDispatch* feature) {
  KX_REQUIRE(content_, KxFailClosed());
  const auto refuseKind = [] {
    return KxRefuseArgument(E_INVALIDARG, L"feature", KxArgumentFault::kWrongKind,
                            L"a work feature or a user coordinate system");
  };
  KX_REQUIRE(feature, KxRefuseArgument(E_INVALIDARG, L"feature", KxArgumentFault::kNotGiven));
  const CComQIPtr<_IKxObjectSupport> support(feature);
  KX_REQUIRE(support, refuseKind());
  KxObjectHandle handle;
  const HRESULT found = support->GetObject(&handle);
  KX_REQUIRE(SUCCEEDED(found), KxRefuseArgument(found, L"feature", KxArgumentFault::kGone));
  auto* node = handle.As<RDxGeometry3>();
  KX_REQUIRE(node && (node->IsWorkGeometry() || KxIsA<RDxUCS>(node)), refuseKind());
  KX_REQUIRE(node->Database() == &content_->database,
             KxRefuseArgument(E_INVALIDARG, L"feature", KxArgumentFault::kOtherDocument));
  KX_REQUIRE(!node->IsNonUserDeletable(),
             KxFailBecause(E_FAIL, L"feature is one that no user may delete"));
  return node->Delete();
}
