#include "compmodel/newer_release.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "apikit/early_return.h"
#include "app/file_names.h"
#include "compmodel/derived_assembly_tree.h"
#include "compmodel/derived_part_tree.h"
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
// assembly is a group of the occurrences that it places.
void AddOccurrences(const RDxComponent& component, CMxMultiDerivedNode& into) {
  for (const RDxComponentInstance* instance : RDxActiveInstancesOf(component)) {
    const RDxComponent* placed = instance->GetComponent();
    if (KxIsA<RDxAssembly>(placed)) {
      CMxMultiDerivedNode& group = into.AddGroup(instance->GetName(), CMxBaseDerivedNode::kGroup);
      group.SetGroupNode(true);
      AddOccurrences(*placed, group);
    } else {
      into.AddLeaf(instance->GetName(), CMxBaseDerivedNode::kBody)
          .SetSrcInfo(std::to_wstring(instance->GetNodeId()));
    }
  }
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
    const std::wstring& fileName) {
  if (const RDxAssembly* assembly = FindAssembly(fileName)) {
    auto root =
        std::make_unique<CMxMultiDerivedNode>(KxFileNameOf(*assembly), CMxBaseDerivedNode::kGroup);
    root->SetGroupNode(true);
    AddOccurrences(*assembly, *root);
    return root;
  }
  const RDxPart* part = FindPart(fileName);
  if (!part)
    return nullptr;
  auto root =
      std::make_unique<CMxMultiDerivedNode>(KxFileNameOf(*part), CMxBaseDerivedNode::kModel);
  root->SetModelNode(true);
  const KxDerivedPartTree tree = KxDerivedPartTree::OfSource(*part);
  for (const KxDerivedNode& body : tree.Folder(KxDerivedFolder::kBodies)->children) {
    // A solid knows where it came from in its file; a surface would not.
    root->AddLeaf(body.name, CMxBaseDerivedNode::kBody).SetSrcInfo(std::to_wstring(body.source));
  }
  return root;
}

RDxFutureDerivedSynchronizer* RDxFutureDerivedSynchronizer::Of(const RDxNode& derived) {
  const RDxFragment* fragment = derived.GetFragment();
  if (!fragment)
    return nullptr;
  for (RDxFutureDerivedSynchronizer* synchronizer :
       fragment->GetNodes().Items<RDxFutureDerivedSynchronizer>()) {
    if (static_cast<const RDxNode*>(synchronizer->GetDerivedPart()) == &derived ||
        static_cast<const RDxNode*>(synchronizer->GetDerivedAssembly()) == &derived)
      return synchronizer;
  }
  return nullptr;
}

HRESULT KxFutureDerivation::MakeNode(RDxPart& target, const KxFutureImport& import,
                                     std::unique_ptr<KxDerivationNode>& node) {
  KX_TRY(KxDerivation::OpenFutureSource(target, import.fileName, node));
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
    }
  }
  node->tree.designView = import.designView;
  return S_OK;
}

HRESULT KxFutureDerivation::MakeAssemblyNode(RDxPart& target, const KxFutureImport& import,
                                             std::unique_ptr<KxAssemblyDerivationNode>& node) {
  KX_TRY(KxDerivation::OpenFutureAssemblySource(target, import.fileName, node));
  std::vector<std::wstring> path;
  ApplyStates(node->tree.bodies, path, false, import.states);
  node->tree.designView = import.designView;
  node->tree.positional = import.positionalRepresentation;
  return S_OK;
}
