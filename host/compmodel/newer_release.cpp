#include "compmodel/newer_release.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "apikit/early_return.h"
#include "app/file_names.h"
#include "compmodel/derived_assembly_tree.h"
#include "compmodel/derived_part_tree.h"
#include "compmodel/design_view_util.h"
#include "dsgmodel/assembly.h"
#include "dsgmodel/component_instance.h"
#include "dsgmodel/part.h"
#include "platform/text.h"

RSE_DEFINE_OBJECT(RDxFutureDerivedSynchronizer);

namespace {

struct MarkedFile {
  std::wstring name;
  UTxGUID translator;
};

std::vector<MarkedFile>& MarkedFiles() {
  static std::vector<MarkedFile> files;
  return files;
}

const MarkedFile* FindMarked(const std::wstring& fileName) {
  if (fileName.empty() || !KxFindRootByFileName(fileName))
    return nullptr;
  const auto found = std::ranges::find_if(MarkedFiles(), [&](const MarkedFile& file) {
    return EqualsIgnoringCase(file.name, fileName);
  });
  return found == MarkedFiles().end() ? nullptr : &*found;
}

// An occurrence of a part is a body, which knows where it came from in its file; one of an
// assembly is a group of the occurrences that it places. What the view hides is left out.
void AddOccurrences(const RDxComponent& component, CMxMultiDerivedNode& into,
                    const KxDesignView* view, RDxPassiveOccPath::Ids& path) {
  for (const RDxComponentInstance* instance : RDxActiveInstancesOf(component)) {
    const RDxComponent* placed = instance->GetComponent();
    path.push_back(instance->GetNodeId());
    const bool hidden = view && view->HidesOccurrence(RDxPassiveOccPath(path));
    if (hidden) {
      // Neither it nor anything below it.
    } else if (KxIsA<RDxAssembly>(placed)) {
      CMxMultiDerivedNode& group = into.AddGroup(instance->GetName(), CMxBaseDerivedNode::kGroup);
      group.SetGroupNode(true);
      AddOccurrences(*placed, group, view, path);
    } else {
      into.AddLeaf(instance->GetName(), CMxBaseDerivedNode::kBody)
          .SetSrcInfo(std::to_wstring(instance->GetNodeId()));
    }
    path.pop_back();
  }
}

// The named view of the document, null for the master; false for a view or a positional
// representation that it lacks.
bool FindView(const RDxComplexTemplate& root, const std::wstring& designView,
              const std::wstring& positional, const KxDesignView*& view) {
  view = nullptr;
  const IFxDesignViewUtil* views = KxDesignViewUtilOf(root);
  ULONG id = 0;
  if (!views || !views->HasDesignView(root, designView) ||
      FAILED(views->FindPositional(root, positional, id))) {
    return false;
  }
  if (!designView.empty() && designView != kMasterRepresentationName) {
    const RDxRepresentationSet* set = RDxRepresentationSet::Of(root);
    view = set ? set->FindDesignView(designView) : nullptr;
  }
  return true;
}

// Gives the leaves below `occurrence` the states that the records name by the names on their way;
// an exclusion of a group holds for all below it.
void ApplyStates(KxDerivedOccurrence& occurrence, std::vector<std::wstring>& path, bool excluded,
                 const RDxImportRecords& records) {
  for (KxDerivedOccurrence& child : occurrence.children) {
    path.push_back(child.name);
    const auto record = std::ranges::find(records, path, &RDxImportRecord::path);
    const bool out =
        excluded || (record != records.end() && record->state == KxDerivedState::kExcluded);
    if (child.children.empty()) {
      child.state = out ? KxDerivedOccurrenceState::kExcluded : KxDerivedOccurrenceState::kIncluded;
    } else {
      ApplyStates(child, path, out, records);
    }
    path.pop_back();
  }
}

}  // namespace

const UTxGUID FWxOpenFutureCADSupport::FutureTransServerGuid =
    KxGuid("8B41D6E2-5F07-4C93-A1E8-2D6C9F30B7A5");

void FWxOpenFutureCADSupport::MarkFutureVersion(const RDxComplexTemplate& root,
                                                const UTxGUID& translator) {
  const std::wstring name = KxFileNameOf(root);
  std::erase_if(MarkedFiles(),
                [&](const MarkedFile& file) { return EqualsIgnoringCase(file.name, name); });
  MarkedFiles().push_back({name, translator});
}

void FWxOpenFutureCADSupport::ForgetAll() {
  MarkedFiles().clear();
}

bool FWxOpenFutureCADSupport::IsFutureVersionFile(const std::wstring& fileName) {
  return FindMarked(fileName) != nullptr;
}

const FWxTransUtilsSupport& FWxOpenFutureCADSupport::FutureTranslator() {
  static const FWxTransUtilsSupport translator(FutureTransServerGuid, L"", {});
  return translator;
}

const FWxTransUtilsSupport* FWxOpenFutureCADSupport::FindTranslator(const std::wstring& fileName) {
  const MarkedFile* file = FindMarked(fileName);
  if (!file)
    return nullptr;
  if (file->translator == FutureTransServerGuid)
    return &FutureTranslator();
  return FWxTransUtilsSupport::Find(file->translator);
}

RDxPart* FWxOpenFutureCADSupport::FindPart(const std::wstring& fileName) {
  return FindMarked(fileName) ? KxMetaCast<RDxPart>(KxFindRootByFileName(fileName)) : nullptr;
}

RDxAssembly* FWxOpenFutureCADSupport::FindAssembly(const std::wstring& fileName) {
  return FindMarked(fileName) ? KxMetaCast<RDxAssembly>(KxFindRootByFileName(fileName)) : nullptr;
}

std::unique_ptr<CMxMultiDerivedNode> FWxOpenFutureCADSupport::BuildTree(
    const std::wstring& fileName, const std::wstring& designView, const std::wstring& positional) {
  const KxDesignView* view = nullptr;
  if (const RDxAssembly* assembly = FindAssembly(fileName)) {
    if (!FindView(*assembly, designView, positional, view))
      return nullptr;
    auto root =
        std::make_unique<CMxMultiDerivedNode>(KxFileNameOf(*assembly), CMxBaseDerivedNode::kGroup);
    root->SetGroupNode(true);
    RDxPassiveOccPath::Ids path;
    AddOccurrences(*assembly, *root, view, path);
    return root;
  }
  const RDxPart* part = FindPart(fileName);
  if (!part || !FindView(*part, designView, positional, view))
    return nullptr;
  auto root =
      std::make_unique<CMxMultiDerivedNode>(KxFileNameOf(*part), CMxBaseDerivedNode::kModel);
  root->SetModelNode(true);
  const KxDerivedPartTree tree = KxDerivedPartTree::OfSource(*part);
  for (const KxDerivedNode& body : tree.Folder(KxDerivedFolder::kBodies)->children) {
    if (view && std::ranges::find(view->hiddenNodes, body.source) != view->hiddenNodes.end())
      continue;
    // A solid knows where it came from in its file; a surface would not.
    root->AddLeaf(body.name, CMxBaseDerivedNode::kBody).SetSrcInfo(std::to_wstring(body.source));
  }
  return root;
}

std::vector<std::wstring> FWxOpenFutureCADSupport::GetDesignViewRepresentations(
    const std::wstring& fileName) {
  const RDxComplexTemplate* root = FindMarked(fileName) ? KxFindRootByFileName(fileName) : nullptr;
  const IFxDesignViewUtil* views = root ? KxDesignViewUtilOf(*root) : nullptr;
  return views ? views->DesignViewNames(*root) : std::vector<std::wstring>();
}

std::vector<std::wstring> FWxOpenFutureCADSupport::GetPositionalRepresentations(
    const std::wstring& fileName) {
  const RDxComplexTemplate* root = FindMarked(fileName) ? KxFindRootByFileName(fileName) : nullptr;
  const IFxDesignViewUtil* views = root ? KxDesignViewUtilOf(*root) : nullptr;
  return views ? views->PositionalNames(*root) : std::vector<std::wstring>();
}

RDxFutureDerivedSynchronizer* RDxFutureDerivedSynchronizer::Of(const RDxNode& derived) {
  const RDxFragment* fragment = derived.GetFragment();
  if (!fragment)
    return nullptr;
  for (RDxFutureDerivedSynchronizer* synchronizer :
       fragment->GetNodesOfKind<RDxFutureDerivedSynchronizer>()) {
    if (static_cast<const RDxNode*>(synchronizer->GetDerivedPart()) == &derived ||
        static_cast<const RDxNode*>(synchronizer->GetDerivedAssembly()) == &derived)
      return synchronizer;
  }
  return nullptr;
}

HRESULT KxFutureDerivation::MakeNode(RDxPart& target, const KxFutureImport& import,
                                     std::unique_ptr<KxDerivationNode>& node) {
  KX_TRY(KxDerivation::OpenFutureSource(target, import.fileName, node));
  const KxDesignView* view = nullptr;
  KX_REQUIRE(FindView(*node->source, import.designView, import.positionalRepresentation, view),
             E_FAIL);
  for (KxDerivedNode& folder : node->tree.root.children) {
    if (folder.folder != KxDerivedFolder::kBodies) {
      folder.SetState(KxDerivedState::kExcluded);
      continue;
    }
    for (KxDerivedNode& body : folder.children) {
      const auto record = std::ranges::find_if(import.states, [&](const RDxImportRecord& state) {
        return state.path.size() == 1 && state.path.front() == body.name;
      });
      if (record != import.states.end())
        body.SetState(record->state);
      // What the view hides is not in the file's tree, and is not taken.
      if (view && std::ranges::find(view->hiddenNodes, body.source) != view->hiddenNodes.end())
        body.SetState(KxDerivedState::kExcluded);
    }
  }
  node->tree.designView = import.designView;
  return S_OK;
}

HRESULT KxFutureDerivation::MakeAssemblyNode(RDxPart& target, const KxFutureImport& import,
                                             std::unique_ptr<KxAssemblyDerivationNode>& node) {
  KX_TRY(KxDerivation::OpenFutureAssemblySource(target, import.fileName, node));
  const KxDesignView* view = nullptr;
  KX_REQUIRE(FindView(*node->source, import.designView, import.positionalRepresentation, view),
             E_FAIL);
  std::vector<std::wstring> path;
  ApplyStates(node->tree.bodies, path, false, import.states);
  if (view) {
    node->tree.bodies.ForEach([&](KxDerivedOccurrence& occurrence) {
      if (occurrence.children.empty() && view->HidesOccurrence(occurrence.path))
        occurrence.state = KxDerivedOccurrenceState::kExcluded;
    });
  }
  node->tree.designView = import.designView;
  node->tree.positional = import.positionalRepresentation;
  // The view was found, so the file has a positional representation of the name.
  if (const IFxDesignViewUtil* views = KxDesignViewUtilOf(*node->source))
    views->FindPositional(*node->source, import.positionalRepresentation, node->tree.positionalId);
  return S_OK;
}
