#include "compmodel/design_view_util.h"

#include <memory>

#include "apikit/early_return.h"
#include "objpaths/passive_occ_path.h"
#include "objstore/services.h"
#include "paramcore/complex_template.h"
#include "paramcore/node.h"

namespace {

class PartDesignViewUtil final : public IFxPartDesignViewUtil {
 public:
  HRESULT IsNodeShown(const RDxComplexTemplate& root, const RDxPassiveOccPath& path,
                      const RDxNode& node, const std::wstring& view, bool& shown) const override {
    KX_REQUIRE(!node.IsDeleted() && node.Database() == root.Database(), E_INVALIDARG);
    KX_REQUIRE(view.empty() && path.IsEmpty(), E_FAIL);
    shown = node.IsSceneVisible();
    return S_OK;
  }
};

}  // namespace

void KxInstallDesignViewUtil() {
  RSe::StaticInterfaceSet().Add<IFxPartDesignViewUtil>(std::make_shared<PartDesignViewUtil>());
}
