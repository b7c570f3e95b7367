#include "apikit/early_return.h"
#include "compmodel/imports.h"
#include "dsgmodel/body.h"
#include "dsgmodel/part.h"
#include "objstore/services.h"
#include "paramcore/complex_template.h"
#include "paramcore/fragment.h"
#include "platform/text.h"

namespace {

bool IsInDocument(const RDxComplexTemplate& root, const RDxNode& node) {
  return !node.IsDeleted() && root.GetFragment() && node.GetFragment() == root.GetFragment();
}

// Each included leaf of the tree, as the import takes it: bodies, and occurrences into a part.
void CountIncludedLeaves(const CMxMultiDerivedNode& node, bool part, int& leaves) {
  for (const auto& child : node.Children()) {
    if (child->GetState() == 2)
      continue;
    if (child->GetType() == CMxBaseDerivedNode::kBody ||
        (child->GetType() == CMxBaseDerivedNode::kOccurrence && part))
      ++leaves;
    if (const auto* multi = dynamic_cast<const CMxMultiDerivedNode*>(child.get()))
      CountIncludedLeaves(*multi, part, leaves);
  }
}

class ImportService final : public IKxAssociativeImportService {
 public:
  HRESULT Import(RDxComplexTemplate& root, const std::wstring& fileName,
                 const FWxImportOptions* options, const RDxImportRecords& records,
                 RDxAssociativeImportedCollector* collector,
                 RDxAssociativeImportedCollector** made) override {
    if (made)
      *made = nullptr;
    KX_REQUIRE(root.GetFragment(), E_FAIL);
    KX_REQUIRE(!collector || IsInDocument(root, *collector), E_INVALIDARG);
    RDxAssociativeImportedSynchronizer* synchronizer =
        collector ? collector->GetSynchronizer() : nullptr;
    KX_REQUIRE(!collector || synchronizer, E_FAIL);
    const std::wstring file =
        collector && fileName.empty() ? synchronizer->GetImportedFileName() : fileName;
    const FWxTransUtilsSupport* translator =
        synchronizer ? FWxTransUtilsSupport::Find(synchronizer->GetTranslator())
        : options    ? FWxTransUtilsSupport::Find(options->GetTranslator())
                     : FWxTransUtilsSupport::Find(file);
    KX_REQUIRE(translator, E_FAIL);
    KX_REQUIRE(!options || options->GetTranslator() == translator->GetClsid(), E_INVALIDARG);

    std::unique_ptr<FWxImportOptions> used = translator->NewOptions();
    if (options) {
      used->CopyFrom(*options);
    } else if (synchronizer) {
      used->Load(synchronizer->GetImportOptions());
    }
    // A data-exchange item is found by its address, and its model by the same name.
    const bool exchange = translator->GetClsid() == FWxTransUtilsSupport::PyrelTDXTransServerGuid;
    const std::wstring urn = used->Saved().TDXUrn();
    const RDxExchangeItem* item = exchange ? RDxExchangeItem::Find(urn) : nullptr;
    KX_REQUIRE(!exchange || item, E_FAIL);
    if (item) {
      using Value = CMxAssociativeImportOptions::Value;
      used->Put(CMxAssociativeImportOptions::kItemCookie, Value::Text(item->cookie));
      used->Put(CMxAssociativeImportOptions::kOriginName, Value::Text(item->originName));
    }
    const RDxImportRecords& kept =
        records.empty() && synchronizer ? synchronizer->ExclusionList() : records;
    std::unique_ptr<CMxMultiDerivedNode> tree = translator->BuildTree(exchange ? urn : file, *used);
    if (!tree && exchange)
      tree = std::make_unique<CMxMultiDerivedNode>(urn, CMxBaseDerivedNode::kModel);
    KX_REQUIRE(tree, E_FAIL);
    translator->ApplyExclusions(*tree, kept);
    int leaves = 0;
    CountIncludedLeaves(*tree, translator->DocumentKindOf(file) == RDxForeignFile::kPartKind,
                        leaves);

    RDxFragment& fragment = *root.GetFragment();
    RDxAssociativeImportedCollector* target = collector;
    const HRESULT result = root.Transact(L"Import", [&] {
      if (!target) {
        target = fragment.Create<RDxAssociativeImportedCollector>();
        synchronizer = fragment.Create<RDxAssociativeImportedSynchronizer>();
        synchronizer->SetTranslator(translator->GetClsid());
        synchronizer->SetImportCollector(target);
        target->SetSynchronizer(synchronizer);
        target->SetSourcePath(exchange ? urn : file);
        synchronizer->SetImportedFileName(file);
        // A data-exchange import goes by the origin name of its item.
        if (!exchange)
          target->SetName(target->GetLabel() + L":1");
        target->ShowInBrowser();
      }
      synchronizer->SetImportedFileName(file);
      synchronizer->SetImportOptions(used->Saved());
      if (item)
        target->SetTDXUpdateAvailable(item->updateAvailable);
      synchronizer->SetExclusionList(kept);
      return ReplaceBodies(root, *target, leaves);
    });
    KX_TRY(result);
    if (made)
      *made = target;
    return S_OK;
  }

  HRESULT DeleteImport(RDxComplexTemplate& root,
                       RDxAssociativeImportedCollector& collector) override {
    KX_REQUIRE(IsInDocument(root, collector), E_INVALIDARG);
    return collector.Delete();
  }

  HRESULT SuppressLink(RDxComplexTemplate& root, RDxAssociativeImportedCollector& collector,
                       bool suppressed) override {
    KX_REQUIRE(IsInDocument(root, collector), E_INVALIDARG);
    KX_REQUIRE(collector.IsSuppressLink() != suppressed, S_OK);
    return collector.Transact(L"Suppress Link", [&] { collector.SetSuppressLink(suppressed); });
  }

  HRESULT SetTDXUpdateAvailable(RDxAssociativeImportedCollector& collector,
                                bool available) override {
    KX_REQUIRE(!collector.IsDeleted(), E_INVALIDARG);
    KX_REQUIRE(collector.IsTDXUpdateAvailable() != available, S_OK);
    return collector.Transact(L"Update Available",
                              [&] { collector.SetTDXUpdateAvailable(available); });
  }

  RDxAssociativeImportedCollector* FindImport(const RDxComplexTemplate& root,
                                              const std::wstring& fileName) const override {
    if (fileName.empty())
      return nullptr;
    return FindFirst(root, [&](const RDxAssociativeImportedSynchronizer& synchronizer) {
      return EqualsIgnoringCase(synchronizer.GetImportedFileName(), fileName);
    });
  }

  RDxAssociativeImportedCollector* FindBuildingModelImport(const RDxComplexTemplate& root,
                                                           const std::wstring& fileName,
                                                           const std::wstring& viewName,
                                                           LONGLONG viewId) const override {
    return FindFirst(root, [&](const RDxAssociativeImportedSynchronizer& synchronizer) {
      const auto& values = synchronizer.GetImportOptions().values;
      const auto id = values.find(CMxAssociativeImportOptions::kViewId);
      return synchronizer.GetTranslator() == FWxTransUtilsSupport::PyrelTransServerGuid &&
             EqualsIgnoringCase(synchronizer.GetImportedFileName(), fileName) &&
             synchronizer.GetImportOptions().TextOf(CMxAssociativeImportOptions::kViewName) ==
                 viewName &&
             id != values.end() && id->second == CMxAssociativeImportOptions::Value::Wide(viewId);
    });
  }

  RDxAssociativeImportedCollector* FindDataExchangeImport(const RDxComplexTemplate& root,
                                                          const std::wstring& urn) const override {
    if (urn.empty())
      return nullptr;
    return FindFirst(root, [&](const RDxAssociativeImportedSynchronizer& synchronizer) {
      return synchronizer.IsTDXImport() && synchronizer.GetImportOptions().TDXUrn() == urn;
    });
  }

 private:
  template <class Matches>
  static RDxAssociativeImportedCollector* FindFirst(const RDxComplexTemplate& root,
                                                    Matches matches) {
    const RDxFragment* fragment = root.GetFragment();
    if (!fragment)
      return nullptr;
    for (auto* collector : fragment->GetNodes().Items<RDxAssociativeImportedCollector>()) {
      const RDxAssociativeImportedSynchronizer* synchronizer = collector->GetSynchronizer();
      if (synchronizer && matches(*synchronizer))
        return collector;
    }
    return nullptr;
  }

  // A part takes a body without shape for each included leaf; an assembly keeps none.
  static HRESULT ReplaceBodies(RDxComplexTemplate& root, RDxAssociativeImportedCollector& collector,
                               int leaves) {
    RDxFragment& fragment = *root.GetFragment();
    RDxNodes former;
    for (RDxBody* body : collector.Dependents().Items<RDxBody>())
      former.push_back(body);
    if (!former.empty())
      KX_TRY(RDxFragment::DeleteNodes(former));
    if (!KxMetaCast<RDxPart>(&root))
      return S_OK;
    for (int leaf = 0; leaf < leaves; ++leaf) {
      RDxBody* body = fragment.Create<RDxBody>();
      body->AddDependency(&collector);
    }
    return S_OK;
  }
};

}  // namespace

void KxInstallImportService() {
  RSe::StaticInterfaceSet().Add<IKxAssociativeImportService>(std::make_shared<ImportService>());
}
