#include "apikit/gone.h"
#include "app/document.h"
#include "browsetree/entry.h"
#include "idl/components.h"
#include "platform/atl/com_bstr.h"

namespace {

// The automation object of a browser entry: E_FAIL while the entry is gone or its document is
// closed.
class CKxBrowserNode final : public KxHostObject<BrowserNode> {
 public:
  explicit CKxBrowserNode(BKxEntry* entry) : entry_(entry) {}

  HRESULT get_Label(BSTR* label) override {
    KX_CLEAR_OUT(label);
    KX_REQUIRE(entry_, KxFailGoneOf(entry_));
    return CopyToBstr(entry_->Label(), label);
  }

 private:
  const RSeRef<BKxEntry> entry_;
};

}  // namespace

HRESULT CKxDocument::GetBrowserNode(BKxEntry* entry, REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(entry, E_INVALIDARG);
  return KxCreateAs<CKxBrowserNode>(iid, result, entry);
}
