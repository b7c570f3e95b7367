#include "compmodel/exports.h"

#include "apikit/early_return.h"
#include "app/file_names.h"
#include "compmodel/imports.h"
#include "dsgmodel/assembly.h"
#include "objstore/services.h"
#include "paramcore/complex_template.h"
#include "paramcore/fragment.h"
#include "tablemodel/model_states.h"

RSE_DEFINE_OBJECT(RDxAssociativeExport);
RSE_DEFINE_OBJECT(RDxPyrelAssociativeExport);

LONG RDxPyrelAssociativeExport::GetTypeCode() const {
  return 0x600BA00;
}

namespace {

// The master by any spelling of its name, or a state of the document's table.
bool IsModelStateOf(const RDxComplexTemplate& root, const std::wstring& name) {
  if (name.empty() || KxIsMasterName(name))
    return true;
  const auto* table = KxFindAttribute<RDxDeselTable>(&root);
  return table && table->GetFactoryRow(name);
}

bool IsRemovalValid(const RDxSimplificationSettings::Removal& removal) {
  return removal.limit >= 0 && (!removal.removeAll || removal.remove);
}

class ExportService final : public IKxAssociativeExportService {
 public:
  HRESULT RunExport(RDxComplexTemplate& root, const RDxPyrelExportRequest& request,
                    RDxPyrelAssociativeExport* again, RDxPyrelAssociativeExport** made) override {
    if (made)
      *made = nullptr;
    KX_REQUIRE(KxMetaCast<RDxAssembly>(&root) && root.GetFragment(), E_FAIL);
    KX_REQUIRE(!again || (!again->IsDeleted() && again->GetFragment() == root.GetFragment()),
               E_INVALIDARG);
    const IFxDesignViewUtil* views = KxDesignViewUtilOf(root);
    ULONG positional = 0;
    KX_REQUIRE(IsModelStateOf(root, request.modelState) && views &&
                   views->HasDesignView(root, request.designView) &&
                   SUCCEEDED(views->FindPositional(root, request.positionalView, positional)),
               E_FAIL);
    const RDxSimplificationSettings& settings = request.settings;
    KX_REQUIRE(settings.envelopingType >= 0 && settings.envelopingType <= 3, E_INVALIDARG);
    KX_REQUIRE(settings.maxBBoxDiagonal >= 0, E_INVALIDARG);
    for (const auto* removal : {&settings.holes, &settings.fillets, &settings.chamfers,
                                &settings.pockets, &settings.embosses, &settings.tunnels}) {
      KX_REQUIRE(IsRemovalValid(*removal), E_INVALIDARG);
    }
    KX_REQUIRE(request.structure >= 0 && request.structure <= 2, E_INVALIDARG);
    KX_REQUIRE(!request.outputPath.empty(), E_INVALIDARG);
    KX_REQUIRE(again || !FileExists(request.outputPath), E_FAIL);
    const LONG version = request.version >= 2000 ? request.version - 2000 : request.version;
    bool known = version == 0;
    for (const RDxPyrelEngine& engine : EnumeratePyrelEngines())
      known = known || (engine.kind == 2 && engine.version == version);
    KX_REQUIRE(known, E_INVALIDARG);
    return E_NOTIMPL;
  }

  HRESULT DeleteExport(RDxComplexTemplate& root, RDxPyrelAssociativeExport& exported) override {
    KX_REQUIRE(!exported.IsDeleted() && exported.GetFragment() == root.GetFragment(), E_INVALIDARG);
    return exported.Delete();
  }

  std::vector<RDxPyrelEngine> EnumeratePyrelEngines() const override { return {{24, 2}, {25, 2}}; }

  LONG CurrentEngineVersion() const override { return 25; }

  bool FileExists(const std::wstring& path) const override { return RDxForeignFile::Exists(path); }

  std::wstring DocumentFileName(const RDxComplexTemplate& root) const override {
    return KxFileNameOf(root);
  }
};

}  // namespace

void KxInstallExportService() {
  RSe::StaticInterfaceSet().Add<IKxAssociativeExportService>(std::make_shared<ExportService>());
}
