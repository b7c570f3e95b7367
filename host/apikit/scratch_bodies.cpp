#include "apikit/scratch_bodies.h"

#include <optional>
#include <utility>

#include "apikit/early_return.h"
#include "apikit/x_unknown.h"
#include "dsgmodel/body.h"
#include "objstore/database.h"
#include "objstore/observer.h"
#include "paramcore/fragment.h"

namespace {

// A store of its own for the bodies of one call. It closes with the document that it serves.
class CKxScratchStore final : public XUnknown, private RSeTxnObserver {
 public:
  explicit CKxScratchStore(const RSeIDed& madeFor) : document_(RSe::DatabaseOf(&madeFor)) {
    database_.SetOwner(Identity());
  }
  ~CKxScratchStore() override { database_.Close(); }

  HRESULT Make(std::vector<MIxShape> shapes, bool solid, std::vector<MIxENTITY>& bodies) {
    KX_REQUIRE(document_ && !document_->IsClosed(), E_FAIL);
    std::vector<RDxBody*> made;
    KX_TRY(database_.Transact(L"Scratch", [&]() -> HRESULT {
      RDxFragment* fragment = database_.Create<RDxFragment>(nullptr);
      for (MIxShape& shape : shapes) {
        made.push_back(fragment->Create<RDxBody>(std::optional<MIxShape>(std::move(shape)), solid));
      }
      return S_OK;
    }));
    for (const RDxBody* body : made) {
      bodies.push_back(body->GetEntity());
    }
    return S_OK;
  }

 private:
  void OnTransaction(RSeDatabase& database, RSeTxnEvent event) noexcept override {
    if (&database == document_ && event == RSeTxnEvent::kClosed) {
      document_ = nullptr;
      database_.Close();
    }
  }

  RSeDatabase* document_;
  RSeDatabase database_;
};

}  // namespace

HRESULT KxMakeScratchBodies(const RSeIDed& madeFor, std::vector<MIxShape> shapes, bool solid,
                            std::vector<MIxENTITY>& bodies, CComPtr<IUnknown>& store) {
  bodies.clear();
  store.Release();
  auto* scratch = new CKxScratchStore(madeFor);
  const CComPtr<IUnknown> made(scratch->Identity());
  KX_TRY(scratch->Make(std::move(shapes), solid, bodies));
  store = made;
  return S_OK;
}
