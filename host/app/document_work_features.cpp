#include "apikit/object_support.h"
#include "app/document.h"
#include "dsgmodel/work/ucs.h"

HRESULT CKxDocument::DeleteWorkFeature(IDispatch* feature) {
  KX_REQUIRE(content_, E_FAIL);
  const CComQIPtr<_IKxObjectSupport> support(feature);
  KX_REQUIRE(support, E_INVALIDARG);
  KxObjectHandle handle;
  KX_TRY(support->GetObject(&handle));
  auto* node = handle.As<RDxGeometry3>();
  KX_REQUIRE(node && (node->IsWorkGeometry() || KxIsA<RDxUCS>(node)) &&
                 node->Database() == &content_->database,
             E_INVALIDARG);
  return node->IsNonUserDeletable() ? E_FAIL : node->Delete();
}
