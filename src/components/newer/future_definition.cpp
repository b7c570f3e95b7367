#include "components/newer/future_definition.h"

#include <algorithm>
#include <utility>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/property_of_argument.h"
#include "compmodel/derived_components.h"
#include "compmodel/design_view_util.h"
#include "components/derived/derived_part_entities.h"
#include "components/newer/future_parts.h"
#include "core/document_state.h"
#include "core/enumerators/enum_variant.h"
#include "core/item_lookup.h"
#include "platform/atl/com_bstr.h"

namespace {

// The only inclusions that a newer-release body takes, and the states that they give.
HRESULT StateOfInclusion(DerivedComponentOptionEnum inclusion, USHORT& state) {
  // The inclusion is the sole argument of the setters that take one.
  KX_REQUIRE(inclusion != kDerivedIncludeMixed && KxGetStateOfInclusion(inclusion, state),
             KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kUnknownCode));
  return S_OK;
}

}  // namespace

bool KxGetStateOfInclusion(DerivedComponentOptionEnum inclusion, USHORT& state) {
  switch (inclusion) {
    case kDerivedIncludeAll:
      state = KxDerivedState::kIncluded;
      return true;
    case kDerivedExcludeAll:
      state = KxDerivedState::kExcluded;
      return true;
    case kDerivedIncludeMixed:
      state = 0;
      return true;
    default:
      return false;
  }
}

HRESULT KxRequireSameReading(const CKxDerivedFutureComponentDefinitionData& data,
                             unsigned generation, std::wstring_view kind) {
  return data.generation == generation
             ? S_OK
             : KxFailBecause(E_FAIL, L"the " + std::wstring(kind) +
                                         L" was taken before the definition read its file again: "
                                         L"take it again");
}

void CKxDerivedFutureEntityNode::SetState(USHORT newState) {
  if (node)
    node->SetState(static_cast<SHORT>(newState), KxDerivedState::kMask);
  state = newState;
}

void CKxDerivedFutureComponentDefinitionData::CollectLeaves(
    const std::vector<std::unique_ptr<CKxDerivedFutureEntityNode>>& entries,
    std::vector<CKxDerivedFutureEntityNode*>& leaves, int filter) {
  for (const auto& entry : entries) {
    if (entry->type == CMxBaseDerivedNode::kBody ||
        entry->type == CMxBaseDerivedNode::kOccurrence) {
      if (filter == 2 || (filter == 0 && !entry->surface) || (filter == 1 && entry->surface))
        leaves.push_back(entry.get());
    }
    CollectLeaves(entry->children, leaves, filter);
  }
}

DerivedComponentOptionEnum KxGetInclusionOfNodes(
    const std::vector<CKxDerivedFutureEntityNode*>& entries) {
  const auto excluded = std::ranges::count_if(entries, [](const CKxDerivedFutureEntityNode* entry) {
    return entry->state == KxDerivedState::kExcluded;
  });
  if (excluded == 0)
    return kDerivedIncludeAll;
  return excluded == static_cast<std::ptrdiff_t>(entries.size()) ? kDerivedExcludeAll
                                                                 : kDerivedIncludeMixed;
}

CKxDerivedFutureComponentDefinition::CKxDerivedFutureComponentDefinition(KxOwner owner,
                                                                         std::wstring fileName)
    : KxObject(owner), fileName_(std::move(fileName)) {}

CKxDerivedFutureComponentDefinition::CKxDerivedFutureComponentDefinition(KxOwner owner,
                                                                         RDxNode& derived)
    : KxObject(owner), derived_(&derived) {
  if (const RDxFutureDerivedSynchronizer* synchronizer = Synchronizer()) {
    const KxFutureImport& import = synchronizer->GetImportOptions();
    optionFlag_ = import.optionFlag;
    designView_ = import.designView;
    positional_ = import.positionalRepresentation;
    fileName_ = synchronizer->GetImportedFileName();
  }
  // An assembly is placed by its positional representation's id, so it reads the name that the
  // file gives it now.
  const auto* assembly = KxMetaCast<RDxDerivedAssembly>(&derived);
  if (const RDxComponent* source = assembly ? assembly->GetCompDef() : nullptr)
    positional_ = KxPositionalNameNow(*source, assembly->GetTree().positionalId, positional_);
}

RDxFutureDerivedSynchronizer* CKxDerivedFutureComponentDefinition::Synchronizer() const {
  const RDxNode* derived = derived_.get();
  return derived ? RDxFutureDerivedSynchronizer::Of(*derived) : nullptr;
}

bool CKxDerivedFutureComponentDefinition::SetUpImportContext(
    CKxDerivedFutureComponentDefinitionData& data) {
  data.translator = &FWxOpenFutureCADSupport::FutureTranslator();
  if (const RDxFutureDerivedSynchronizer* synchronizer = Synchronizer()) {
    data.fileName = synchronizer->GetImportedFileName();
  } else {
    data.fileName = fileName_;
  }
  return !data.fileName.empty();
}

// A node of a type other than a folder or the model is a group; below it, bodies (and the
// occurrences of a part's file) are leaves, groups are walked, and a reference is walked through
// the model that it names.
void CKxDerivedFutureComponentDefinition::BuildEntityNodes(
    const CMxMultiDerivedNode& node, CKxDerivedFutureEntityNode* parent, bool occurrences,
    CKxDerivedFutureComponentDefinitionData& data) {
  const auto append =
      [&](std::unique_ptr<CKxDerivedFutureEntityNode> entry) -> CKxDerivedFutureEntityNode& {
    auto& list = parent ? parent->children : data.top;
    list.push_back(std::move(entry));
    return *list.back();
  };
  CKxDerivedFutureEntityNode* group = parent;
  if (node.GetType() != CMxBaseDerivedNode::kFolder &&
      node.GetType() != CMxBaseDerivedNode::kModel) {
    auto entry = std::make_unique<CKxDerivedFutureEntityNode>();
    entry->name = node.GetName();
    entry->state = static_cast<USHORT>(node.GetState() & KxDerivedState::kMask);
    entry->type = static_cast<USHORT>(node.GetType());
    entry->group = data.translator->IsGroup(node);
    entry->node = const_cast<CMxMultiDerivedNode*>(&node);
    group = &append(std::move(entry));
    if (!data.firstGroup)
      data.firstGroup = group;
  }
  for (const auto& child : node.Children()) {
    const SHORT type = child->GetType();
    if (type == CMxBaseDerivedNode::kBody ||
        (type == CMxBaseDerivedNode::kOccurrence && occurrences)) {
      auto entry = std::make_unique<CKxDerivedFutureEntityNode>();
      entry->name = child->GetName();
      entry->state = static_cast<USHORT>(child->GetState() & KxDerivedState::kMask);
      entry->type = static_cast<USHORT>(type);
      entry->surface = !data.translator->AcceptsSourceInfo(child->GetSrcInfo());
      entry->node = child.get();
      (group ? group->children : data.top).push_back(std::move(entry));
    } else if (const auto* multi = dynamic_cast<const CMxMultiDerivedNode*>(child.get())) {
      if (type == CMxBaseDerivedNode::kGroup) {
        BuildEntityNodes(*multi, group, occurrences, data);
      } else if (type == CMxBaseDerivedNode::kReference) {
        if (const auto* first = dynamic_cast<const CMxMultiDerivedNode*>(multi->GetFirstChild()))
          BuildEntityNodes(*first, group, occurrences, data);
      }
    }
  }
}

bool CKxDerivedFutureComponentDefinition::LoadTree(CKxDerivedFutureComponentDefinitionData& data) {
  if (!data.top.empty())
    return true;
  if (!data.translator && !SetUpImportContext(data))
    return false;
  // The file's tree as the view and positional representation show it; an empty name reads the
  // one that the file shows (its first), and a name that the file lacks reads nothing.
  const auto named = [&](const std::wstring& name,
                         std::vector<std::wstring> (*list)(const std::wstring&)) {
    if (!name.empty())
      return name;
    const std::vector<std::wstring> names = list(data.fileName);
    return names.empty() ? name : names.front();
  };
  data.root = FWxOpenFutureCADSupport::BuildTree(
      data.fileName, named(designView_, &FWxOpenFutureCADSupport::GetDesignViewRepresentations),
      named(positional_, &FWxOpenFutureCADSupport::GetPositionalRepresentations));
  if (!data.root)
    return false;
  if (const RDxFutureDerivedSynchronizer* synchronizer = Synchronizer())
    data.translator->ApplyExclusions(*data.root, synchronizer->ExclusionList());
  data.firstGroup = nullptr;
  // A part's file may show occurrences of its own; an assembly's are its bodies and groups.
  const bool occurrences = FWxOpenFutureCADSupport::FindPart(data.fileName) != nullptr;
  BuildEntityNodes(*data.root, nullptr, occurrences, data);
  data.stale = false;
  return true;
}

HRESULT CKxDerivedFutureComponentDefinition::GetData(
    CKxDerivedFutureComponentDefinitionData*& data) {
  data = nullptr;
  if (!data_) {
    data_ = std::make_unique<CKxDerivedFutureComponentDefinitionData>();
    SetUpImportContext(*data_);
    LoadTree(*data_);
  } else if (!data_->stale) {
    LoadTree(*data_);
  } else {
    // A new reading: what was made over the old entries stops reaching them.
    ++data_->generation;
    data_->top.clear();
    data_->firstGroup = nullptr;
    data_->root.reset();
    SetUpImportContext(*data_);
    LoadTree(*data_);
  }
  data = data_.get();
  return S_OK;
}

void CKxDerivedFutureComponentDefinition::MarkStale() {
  if (data_)
    data_->stale = true;
}

HRESULT CKxDerivedFutureComponentDefinition::GetIncludeList(KxFutureImport& import, bool part) {
  CKxDerivedFutureComponentDefinitionData* data = nullptr;
  KX_TRY(GetData(data));
  // A name that the file lacks reads nothing: the refusal names the property that holds it.
  const auto lacks = [&](const std::wstring& name,
                         std::vector<std::wstring> (*list)(const std::wstring&)) {
    return !data->root && !name.empty() && std::ranges::count(list(data->fileName), name) == 0;
  };
  KX_REQUIRE(!lacks(designView_, &FWxOpenFutureCADSupport::GetDesignViewRepresentations),
             KxFailBecauseOf(E_FAIL, L"DesignViewRepresentation",
                             L" is no design view representation that the file holds"));
  KX_REQUIRE(!lacks(positional_, &FWxOpenFutureCADSupport::GetPositionalRepresentations),
             KxFailBecauseOf(E_FAIL, L"PositionalRepresentation",
                             L" is no positional representation that the file holds"));
  // The definition is the argument of the members that take what it includes.
  KX_REQUIRE(data->root && data->translator,
             KxRefuseArgument(E_FAIL, {}, KxArgumentFault::kGone, L"it reads no file"));
  import = {};
  import.fileName = data->fileName;
  import.designView = designView_;
  import.positionalRepresentation = positional_;
  import.optionFlag = optionFlag_;
  data->translator->WriteStates(*data->root, part, import.states);
  return S_OK;
}

HRESULT CKxDerivedFutureComponentDefinition::GetLeaves(
    int filter, std::vector<CKxDerivedFutureEntityNode*>& leaves) {
  leaves.clear();
  CKxDerivedFutureComponentDefinitionData* data = nullptr;
  KX_TRY(GetData(data));
  KX_REQUIRE(data->root && data->translator, E_FAIL);
  CKxDerivedFutureComponentDefinitionData::CollectLeaves(data->top, leaves, filter);
  return S_OK;
}

HRESULT CKxDerivedFutureComponentDefinition::get_DesignViewRepresentation(BSTR* name) {
  KX_REQUIRE(name, E_INVALIDARG);
  return CopyToBstr(designView_, name);
}

HRESULT CKxDerivedFutureComponentDefinition::put_DesignViewRepresentation(BSTR name) {
  designView_ = name ? name : L"";
  MarkStale();
  return S_OK;
}

HRESULT CKxDerivedFutureComponentDefinition::get_PositionalRepresentation(BSTR* name) {
  KX_REQUIRE(name, E_INVALIDARG);
  return CopyToBstr(positional_, name);
}

HRESULT CKxDerivedFutureComponentDefinition::put_PositionalRepresentation(BSTR name) {
  positional_ = name ? name : L"";
  MarkStale();
  return S_OK;
}

HRESULT CKxDerivedFutureComponentDefinition::get_FullFileName(BSTR* name) {
  KX_CLEAR_OUT(name);
  if (!fileName_.empty())
    return CopyToBstr(fileName_, name);
  KX_REQUIRE(data_ && !data_->fileName.empty(), E_FAIL);
  fileName_ = data_->fileName;
  return CopyToBstr(fileName_, name);
}

HRESULT CKxDerivedFutureComponentDefinition::get_ImportOptionFlag(VARIANT_BOOL* flag) {
  KX_REQUIRE(flag, E_INVALIDARG);
  *flag = optionFlag_ ? VARIANT_TRUE : VARIANT_FALSE;
  return S_OK;
}

HRESULT CKxDerivedFutureComponentDefinition::put_ImportOptionFlag(VARIANT_BOOL flag) {
  optionFlag_ = flag != VARIANT_FALSE;
  MarkStale();
  return S_OK;
}

CKxDerivedFuturePartDefinition::CKxDerivedFuturePartDefinition(
    CKxDerivedFuturePartComponents& owner, std::wstring fileName)
    : KxFutureDefinitionOf<DerivedFuturePartDefinition>(KxOwner(owner), std::move(fileName)) {}

CKxDerivedFuturePartDefinition::CKxDerivedFuturePartDefinition(
    CKxDerivedFuturePartComponents& owner, RDxDerivedPart& derived)
    : KxFutureDefinitionOf<DerivedFuturePartDefinition>(KxOwner(owner),
                                                        static_cast<RDxNode&>(derived)) {}

HRESULT CKxDerivedFuturePartDefinition::ExcludeAll() {
  KX_TRY(put_SolidBodiesInclusion(kDerivedExcludeAll));
  return put_SurfaceBodiesInclusion(kDerivedExcludeAll);
}

HRESULT CKxDerivedFuturePartDefinition::IncludeAll() {
  KX_TRY(put_SolidBodiesInclusion(kDerivedIncludeAll));
  return put_SurfaceBodiesInclusion(kDerivedIncludeAll);
}

HRESULT CKxDerivedFuturePartDefinition::GetInclusion(int filter,
                                                     DerivedComponentOptionEnum* inclusion) {
  KX_REQUIRE(inclusion, E_INVALIDARG);
  std::vector<CKxDerivedFutureEntityNode*> leaves;
  KX_REQUIRE(SUCCEEDED(GetLeaves(filter, leaves)), E_FAIL);
  *inclusion = KxGetInclusionOfNodes(leaves);
  return S_OK;
}

HRESULT CKxDerivedFuturePartDefinition::SetInclusion(int filter,
                                                     DerivedComponentOptionEnum inclusion) {
  USHORT state = 0;
  KX_TRY(StateOfInclusion(inclusion, state));
  std::vector<CKxDerivedFutureEntityNode*> leaves;
  KX_REQUIRE(SUCCEEDED(GetLeaves(filter, leaves)), E_FAIL);
  for (CKxDerivedFutureEntityNode* leaf : leaves)
    leaf->SetState(state);
  return S_OK;
}

HRESULT CKxDerivedFuturePartDefinition::get_SolidBodiesInclusion(
    DerivedComponentOptionEnum* inclusion) {
  return GetInclusion(0, inclusion);
}

HRESULT CKxDerivedFuturePartDefinition::put_SolidBodiesInclusion(
    DerivedComponentOptionEnum inclusion) {
  return SetInclusion(0, inclusion);
}

HRESULT CKxDerivedFuturePartDefinition::put_SurfaceBodiesInclusion(
    DerivedComponentOptionEnum inclusion) {
  return SetInclusion(1, inclusion);
}

HRESULT CKxDerivedFuturePartDefinition::get_SurfaceBodiesInclusion(
    DerivedComponentOptionEnum* inclusion) {
  return GetInclusion(1, inclusion);
}

HRESULT CKxDerivedFuturePartDefinition::GetEntities(int filter, DerivedPartEntities** result) {
  KX_CLEAR_OUT(result);
  KxChild<CKxDerivedFuturePartEntities>& child = filter == 0 ? solids_ : surfaces_;
  return KxHandOutMade(child.GetOrCreate(*this, filter), KX_IID_AND_OUT(result));
}

HRESULT CKxDerivedFuturePartDefinition::get_SolidBodyEntities(DerivedPartEntities** result) {
  return GetEntities(0, result);
}

HRESULT CKxDerivedFuturePartDefinition::get_SurfaceBodyEntities(DerivedPartEntities** result) {
  return GetEntities(1, result);
}

CKxDerivedFuturePartEntity::CKxDerivedFuturePartEntity(CKxDerivedFuturePartEntities& owner,
                                                       CKxDerivedFutureEntityNode& entry,
                                                       unsigned generation)
    : KxAutomation(KxOwner(owner)), entry_(entry), generation_(generation) {}

HRESULT CKxDerivedFuturePartEntity::GetEntry(CKxDerivedFutureEntityNode*& entry) const {
  entry = nullptr;
  CKxDerivedFutureComponentDefinitionData* data = nullptr;
  KX_TRY(OwnerAs<CKxDerivedFuturePartEntities>().Definition().GetData(data));
  KX_TRY(KxRequireSameReading(*data, generation_, L"entity"));
  entry = &entry_;
  return S_OK;
}

// The file's bodies are not objects of any open document.
HRESULT CKxDerivedFuturePartEntity::get_ReferencedEntity(IDispatch** result) {
  KX_CLEAR_OUT(result);
  CKxDerivedFutureEntityNode* entry = nullptr;
  return GetEntry(entry);
}

HRESULT CKxDerivedFuturePartEntity::put_IncludeEntity(VARIANT_BOOL include) {
  return put_IncludeStatus(include != VARIANT_FALSE ? kDerivedIncludeAll : kDerivedExcludeAll);
}

HRESULT CKxDerivedFuturePartEntity::get_IncludeEntity(VARIANT_BOOL* include) {
  KX_REQUIRE(include, E_INVALIDARG);
  CKxDerivedFutureEntityNode* entry = nullptr;
  KX_TRY(GetEntry(entry));
  return KxGetFlag(entry->state != KxDerivedState::kExcluded, include);
}

// A body of a newer-release file is included or excluded, and no more.
HRESULT CKxDerivedFuturePartEntity::put_IncludeStatus(DerivedComponentOptionEnum status) {
  USHORT state = 0;
  KX_REQUIRE(SUCCEEDED(StateOfInclusion(status, state)), E_FAIL);
  CKxDerivedFutureEntityNode* entry = nullptr;
  KX_TRY(GetEntry(entry));
  entry->SetState(state);
  return S_OK;
}

HRESULT CKxDerivedFuturePartEntity::get_IncludeStatus(DerivedComponentOptionEnum* status) {
  KX_REQUIRE(status, E_INVALIDARG);
  CKxDerivedFutureEntityNode* entry = nullptr;
  KX_TRY(GetEntry(entry));
  return KxGetEntityStatus(entry->state, *status) ? S_OK : E_FAIL;
}

CKxDerivedFuturePartEntities::CKxDerivedFuturePartEntities(
    CKxDerivedFuturePartDefinition& definition, int filter)
    : KxAutomation(KxOwner(definition)), filter_(filter) {}

CKxDerivedFuturePartDefinition& CKxDerivedFuturePartEntities::Definition() const {
  return OwnerAs<CKxDerivedFuturePartDefinition>();
}

HRESULT CKxDerivedFuturePartEntities::GetOrCreateEntity(CKxDerivedFutureEntityNode& entry,
                                                        unsigned generation,
                                                        DerivedPartEntity** result) {
  const CComPtr<CKxDerivedFuturePartEntity> entity =
      entities_.GetOrCreate({&entry, generation}, *this, entry, generation);
  KX_REQUIRE(entity, E_OUTOFMEMORY);
  return KxHandOut(entity, result);
}

HRESULT CKxDerivedFuturePartEntities::get_Count(LONG* count) {
  KX_REQUIRE(count, E_INVALIDARG);
  std::vector<CKxDerivedFutureEntityNode*> leaves;
  KX_TRY(Definition().GetLeaves(filter_, leaves));
  *count = static_cast<LONG>(leaves.size());
  return S_OK;
}

// Names match exactly.
HRESULT CKxDerivedFuturePartEntities::get_Item(VARIANT index, DerivedPartEntity** result) {
  KX_CLEAR_OUT(result);
  std::vector<CKxDerivedFutureEntityNode*> leaves;
  KX_TRY(Definition().GetLeaves(filter_, leaves));
  CKxDerivedFutureComponentDefinitionData* data = nullptr;
  KX_TRY(Definition().GetData(data));
  const KxItemLookup lookup(
      {.names = KxNameMatch::kExact}, leaves.size(),
      [&](std::size_t position) -> KxItemNames { return {leaves[position]->name}; });
  std::size_t position = 0;
  KX_TRY(lookup.Find(index, position));
  return GetOrCreateEntity(*leaves[position], data->generation, result);
}

HRESULT CKxDerivedFuturePartEntities::get__NewEnum(IUnknown** result) {
  KX_CLEAR_OUT(result);
  std::vector<CKxDerivedFutureEntityNode*> leaves;
  KX_TRY(Definition().GetLeaves(filter_, leaves));
  CKxDerivedFutureComponentDefinitionData* data = nullptr;
  KX_TRY(Definition().GetData(data));
  std::vector<CComVariant> items;
  for (CKxDerivedFutureEntityNode* leaf : leaves) {
    CComPtr<DerivedPartEntity> entity;
    KX_TRY(GetOrCreateEntity(*leaf, data->generation, &entity));
    items.emplace_back(CComQIPtr<IDispatch>(entity));
  }
  return KxMakeVariantEnumerator(items, result);
}

HRESULT CKxDerivedFutureComponentDefinition::ExplainFailure(HRESULT result,
                                                            std::wstring_view argument) const {
  if (SUCCEEDED(result) || result == E_OUTOFMEMORY || !KxIsDocumentClosed(*this))
    return result;
  return KxRefuseArgument(result, argument, KxArgumentFault::kClosed);
}
