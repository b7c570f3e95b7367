/*
 * Holds the options and entity states with which one file is imported through a translator, and
 * runs or repeats that import. GetData makes this state on first use, from the synchronizer of the
 * import for an attached definition and from the file name for a free one. The option members
 * reach the shared option set through GetOptions or GetIfcOptions, which also turn away
 * translators that a member does not serve. Some setters refuse an attached definition, others end
 * in ReimportIfAttached. Entities are copies of tree nodes, so a changed state reaches an import
 * only once WriteStatesBack has copied it into the tree, which AddTo and Reimport do as they start
 * one.
 */
#include "components/imported/generic_definition.h"

#include "apikit/argument_refusal.h"
#include "components/imported/import_options.h"
#include "components/imported/imported_component.h"
#include "components/imported/imported_components.h"
#include "components/imported/model_entities.h"
#include "objstore/services.h"
#include "platform/atl/com_bstr.h"

using namespace KxImportOption;

namespace {

// Options 11, 12, 18, 13 and 15, 17, 16 are read and written as bits.
const std::vector<std::pair<LONG, LONG>> kFlags11 = {{11, 1}, {12, 2}, {18, 4}, {13, 8}};
const std::vector<std::pair<LONG, LONG>> kFlags15 = {{15, 1}, {17, 2}, {16, 4}};

// The entity of a node, as the tree is converted: made from the node, a copy of its state.
std::unique_ptr<CKxImportedEntityNode> EntityOf(CMxBaseDerivedNode& node, bool nodeFlag) {
  auto entity = std::make_unique<CKxImportedEntityNode>();
  entity->name = node.GetName();
  entity->state = node.GetState();
  entity->type = node.GetType();
  entity->node = nodeFlag;
  // The pointer does not own the node. It stays good because the same data holds both tree and
  // entities, and BuildEntities does not replace a tree that is already there.
  entity->source = &node;
  return entity;
}

// A null parent stands for the top list. The returned reference stays valid while the list grows,
// since the list holds pointers and the entities themselves do not move.
CKxImportedEntityNode& Append(CKxImportedEntityNode* parent, CKxImportedEntityNodes& top,
                              std::unique_ptr<CKxImportedEntityNode> entity) {
  CKxImportedEntityNodes& list = parent ? parent->children : top;
  list.push_back(std::move(entity));
  return *list.back();
}

// Models and folders make no entity of their own; groups and references to other models are
// walked; bodies, and occurrences in a part's tree, are the leaves.
void Convert(const FWxTransUtilsSupport& translator, CMxBaseDerivedNode& node,
             CKxImportedEntityNode* parent, CKxImportedEntityNodes& top, bool part) {
  // Only a node that can have children is converted here. Bodies and occurrences are added by the
  // call for the node above them.
  auto* multi = dynamic_cast<CMxMultiDerivedNode*>(&node);
  if (!multi)
    return;
  // For a folder or model `parent` stays as it was passed, so the children hang from the nearest
  // entity above, or go to the top list. A model holding a group with one body thus gives one top
  // entity, the group, with the body as its child.
  if (node.GetType() != CMxBaseDerivedNode::kFolder &&
      node.GetType() != CMxBaseDerivedNode::kModel) {
    auto entity = EntityOf(node, node.IsModelNode());
    entity->group = translator.IsGroup(node);
    parent = &Append(parent, top, std::move(entity));
  }
  for (const auto& child : multi->Children()) {
    const SHORT type = child->GetType();
    // A child that fits none of these branches, such as an occurrence outside a part file, is
    // passed over with whatever lies below it.
    if (type == CMxBaseDerivedNode::kBody || (type == CMxBaseDerivedNode::kOccurrence && part)) {
      auto entity = EntityOf(*child, node.IsModelNode());
      entity->leaf = !translator.AcceptsSourceInfo(child->GetSrcInfo());
      Append(parent, top, std::move(entity));
    } else if (type == CMxBaseDerivedNode::kGroup) {
      Convert(translator, *child, parent, top, part);
    } else if (type == CMxBaseDerivedNode::kReference) {
      // The reference adds no entity of its own: its first child is converted in its place, and a
      // reference without children adds nothing.
      if (auto* reference = dynamic_cast<CMxMultiDerivedNode*>(child.get())) {
        if (CMxBaseDerivedNode* first = reference->GetFirstChild())
          Convert(translator, *first, parent, top, part);
      }
    }
  }
}

// Each entity gives its state to the node it was made from.
bool CopyStates(const CKxImportedEntityNodes& entities) {
  bool changed = false;
  for (const auto& entity : entities) {
    // Equal states are skipped so that the result tells whether anything really changed;
    // WriteStatesBack writes no records otherwise.
    if (entity->source && entity->source->GetState() != entity->state) {
      entity->source->SetState(entity->state, 15);
      changed = true;
    }
    // The recursive call stands on the left of the `||` on purpose. The other way round, the first
    // change found would short-circuit it and the children of later entities would never be
    // copied.
    changed = CopyStates(entity->children) || changed;
  }
  return changed;
}

// Changes the copies at every depth, but not the nodes of the tree, which keep their states until
// CopyStates runs.
void SetStates(const CKxImportedEntityNodes& entities, SHORT state) {
  for (const auto& entity : entities) {
    entity->state = state;
    SetStates(entity->children, state);
  }
}

}  // namespace

// The translator and options are set up once, and the tree only when a caller asks for entities.
// The data is kept even if the set-up stops half-way, and later calls do not repeat the set-up, so
// callers must test `translator` and `options` for null.
CKxImportedGenericDefinitionData& CKxImportedGenericComponentDefinition::GetData(bool entities) {
  if (!data_) {
    data_ = std::make_unique<CKxImportedGenericDefinitionData>();
    InitialiseTranslator(*data_);
  }
  // An empty list counts as not built, so a file that gave no entities is tried again on each such
  // call.
  if (entities && data_->entities.empty())
    BuildEntities(*data_);
  return *data_;
}

// Each early return leaves `options` null. Options are made only after a translator was found, so
// options that are present imply a translator, while the reverse need not be relied on.
void CKxImportedGenericComponentDefinition::InitialiseTranslator(
    CKxImportedGenericDefinitionData& data) {
  if (IsAttached()) {
    RDxAssociativeImportedSynchronizer* synchronizer = nullptr;
    if (FAILED(GetSynchronizer(synchronizer)))
      return;
    data.translator = FWxTransUtilsSupport::Find(synchronizer->GetTranslator());
    if (!data.translator)
      return;
    data.options = data.translator->NewOptions();
    // An attached definition starts from the options of its existing import, not from the
    // translator's initial ones, so its members report what that import uses.
    data.options->Load(synchronizer->GetImportOptions());
    data.fileName = synchronizer->GetImportedFileName();
    return;
  }
  data.fileName = FileName();
  if (data.fileName.empty())
    return;
  data.translator = FWxTransUtilsSupport::Find(data.fileName);
  if (!data.translator)
    return;
  data.options = data.translator->NewOptions();
  data.options->Initialise();
  // Only a free definition turns option 44 on here; an attached one keeps what was loaded from its
  // import.
  SetBool(*data.options, 44, true);
}

// False without a translator. The answer decides whether Convert takes occurrences as leaves, and
// is passed on to WriteStates as well.
bool CKxImportedGenericComponentDefinition::IsPartFile(
    const CKxImportedGenericDefinitionData& data) const {
  return data.translator &&
         data.translator->DocumentKindOf(data.fileName) == RDxForeignFile::kPartKind;
}

void CKxImportedGenericComponentDefinition::BuildEntities(CKxImportedGenericDefinitionData& data) {
  // A tree that already exists is kept and converted again, not rebuilt from the file.
  if (!data.tree && data.translator && data.options)
    data.tree = data.translator->BuildTree(data.fileName, *data.options);
  if (!data.tree)
    return;
  // The order matters: the included state is the starting point, the exclusions of an attached
  // import are laid over it, and Convert comes last because it copies the states. Setting the
  // included state later could overwrite the exclusions.
  data.tree->SetState(CKxImportedEntityNode::kIncluded, 15);
  RDxAssociativeImportedSynchronizer* synchronizer = nullptr;
  // The translator needs no test of its own, as a tree exists only if a translator built it.
  if (IsAttached() && SUCCEEDED(GetSynchronizer(synchronizer)))
    data.translator->ApplyExclusions(*data.tree, synchronizer->ExclusionList());
  Convert(*data.translator, *data.tree, nullptr, data.entities, IsPartFile(data));
}

// Gives no records if the entities were never built or no state differs from its node. Copying
// makes entities and nodes equal, so a second call without a change in between gives none either.
RDxImportRecords CKxImportedGenericComponentDefinition::WriteStatesBack() {
  RDxImportRecords records;
  if (!data_ || !data_->translator || !data_->tree || data_->entities.empty())
    return records;
  if (CopyStates(data_->entities))
    data_->translator->WriteStates(*data_->tree, IsPartFile(*data_), records);
  return records;
}

bool CKxImportedGenericComponentDefinition::HasImport() const {
  RDxAssociativeImportedSynchronizer* synchronizer = nullptr;
  return IsAttached() && SUCCEEDED(GetSynchronizer(synchronizer));
}

HRESULT CKxImportedGenericComponentDefinition::Reimport() {
  KX_REQUIRE(IsAttached(), E_FAIL);
  // The entities are not built just for this: if no caller has asked for them, there are no
  // changed states to write back.
  CKxImportedGenericDefinitionData& data = GetData(false);
  KX_REQUIRE(data.options, E_FAIL);
  return CKxImportedDefinitionBase::Reimport(*data.options, WriteStatesBack());
}

// Lets a setter end the same way for both kinds of definition: on a free one the changed option
// simply waits for AddTo.
HRESULT CKxImportedGenericComponentDefinition::ReimportIfAttached() {
  return IsAttached() ? Reimport() : S_OK;
}

// An import of the same file is run again and handed out in place of a second one.
HRESULT CKxImportedGenericComponentDefinition::AddTo(CKxImportedComponents& collection,
                                                     ImportedComponent** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  RDxComplexTemplate* root = nullptr;
  KX_TRY(collection.GetRoot(root));
  IKxAssociativeImportService* service = KxGetStaticInterface<IKxAssociativeImportService>();
  KX_REQUIRE(service, E_FAIL);
  RDxAssociativeImportedCollector* existing = service->FindImport(*root, FileName());
  if (IsAttached() || existing) {
    // An attached definition is accepted only if its file already has an import under this root.
    // The repeated run is given null options and no records, so the options and entity states held
    // here are not passed to it.
    KX_REQUIRE(existing, RefuseAttachedToAdd());
    KX_TRY(service->Import(*root, FileName(), nullptr, {}, existing, nullptr));
    return collection.GetComponentObject(existing, nullptr, KX_IID_AND_OUT(result));
  }
  KX_REQUIRE(!FileName().empty(), E_FAIL);
  // Tested before the data is made, so that a file no translator takes is answered with
  // E_INVALIDARG and not with the E_FAIL for missing options.
  KX_REQUIRE(FWxTransUtilsSupport::Find(FileName()), E_INVALIDARG);
  CKxImportedGenericDefinitionData& data = GetData(false);
  KX_REQUIRE(data.options, E_FAIL);
  RDxAssociativeImportedCollector* made = nullptr;
  KX_TRY(service->Import(*root, FileName(), data.options.get(), WriteStatesBack(), nullptr, &made));
  // Option 39 decides whether the new component is handed out. When it is off or cannot be had,
  // the import has still been made and the call returns S_OK with a null result, which callers
  // must expect.
  VARIANT_BOOL handsOut = VARIANT_FALSE;
  if (get_Option39(&handsOut) != S_OK || handsOut == VARIANT_FALSE)
    return S_OK;
  // The collector is looked up again by file name, replacing the one that Import gave. If none is
  // found the call fails although Import has succeeded.
  made = service->FindImport(*root, FileName());
  KX_REQUIRE(made, E_FAIL);
  return collection.GetComponentObject(made, nullptr, KX_IID_AND_OUT(result));
}

// The pointer handed out still belongs to `data_`, so callers must not delete it. It may be set
// even when the call fails, so the result code has to be tested first.
HRESULT CKxImportedGenericComponentDefinition::GetOptions(FWxImportOptions*& options,
                                                          Refusing refusing) {
  CKxImportedGenericDefinitionData& data = GetData(false);
  options = data.options.get();
  KX_REQUIRE(options && data.translator, E_FAIL);
  const UTxGUID& clsid = data.translator->GetClsid();
  // Both kThird and kThirdAndIfc refuse this translator; only kThirdAndIfc goes on to refuse the
  // IFC one below.
  KX_REQUIRE(refusing == Refusing::kNone || clsid != FWxTransUtilsSupport::ThirdTransServerGuid,
             E_FAIL);
  KX_REQUIRE(
      refusing != Refusing::kThirdAndIfc || clsid != FWxTransUtilsSupport::IFCTransServerGuid,
      E_FAIL);
  return S_OK;
}

// The reverse of a refusal: only the IFC translator passes, and any other gives E_FAIL. GetOptions
// has already made sure that the translator is not null.
HRESULT CKxImportedGenericComponentDefinition::GetIfcOptions(FWxImportOptions*& options) {
  KX_TRY(GetOptions(options));
  return GetData(false).translator->GetClsid() == FWxTransUtilsSupport::IFCTransServerGuid ? S_OK
                                                                                           : E_FAIL;
}

HRESULT CKxImportedGenericComponentDefinition::get_Component(ImportedComponent** result) {
  return GetComponentOf(result);
}

HRESULT CKxImportedGenericComponentDefinition::get_FullFileName(BSTR* result) {
  KX_CLEAR_OUT(result);
  // A free definition answers from its own name without setting up a translator. An attached one
  // answers with the name its synchronizer gave, and fails if no translator was found.
  if (!IsAttached())
    return CopyToBstr(FileName(), result);
  CKxImportedGenericDefinitionData& data = GetData(false);
  KX_REQUIRE(data.translator, E_FAIL);
  return CopyToBstr(data.fileName, result);
}

HRESULT CKxImportedGenericComponentDefinition::get_Option39(VARIANT_BOOL* result) {
  KX_CLEAR_OUT(result);
  FWxImportOptions* options = nullptr;
  KX_TRY(GetOptions(options));
  bool value = false;
  // An option that cannot be read counts as off and still gives S_OK, unlike get_Option5, which
  // answers S_FALSE.
  return KxGetFlag(ReadFlag(*options, 39, value) && value, result);
}

HRESULT CKxImportedGenericComponentDefinition::put_Option39(VARIANT_BOOL value) {
  KX_REQUIRE(!IsAttached(), RefuseAttached(E_FAIL));
  FWxImportOptions* options = nullptr;
  KX_TRY(GetOptions(options, Refusing::kThird));
  const bool set = SetBool(*options, 39, value != VARIANT_FALSE);
  // Turning the option off succeeds even where it cannot be set, which agrees with get_Option39
  // reading such an option as off. Turning it on there fails.
  return set || value == VARIANT_FALSE ? S_OK : E_FAIL;
}

HRESULT CKxImportedGenericComponentDefinition::get_Options22And23(
    ImportedSurfaceHandlingEnum* result) {
  KX_CLEAR_OUT(result);
  FWxImportOptions* options = nullptr;
  KX_TRY(GetOptions(options));
  return GetSurfaceHandling(*options, result);
}

HRESULT CKxImportedGenericComponentDefinition::put_Options22And23(
    ImportedSurfaceHandlingEnum value) {
  KX_REQUIRE(!IsAttached(), RefuseAttached(E_FAIL));
  FWxImportOptions* options = nullptr;
  KX_TRY(GetOptions(options, Refusing::kThirdAndIfc));
  return SetSurfaceHandling(*options, value);
}

HRESULT CKxImportedGenericComponentDefinition::get_Option24(ImportedBodyKindEnum* result) {
  KX_CLEAR_OUT(result);
  FWxImportOptions* options = nullptr;
  KX_TRY(GetOptions(options));
  LONGLONG kind = 0;
  // The stored numbers are not consecutive: 0, 1, 2 and 5 have a code, while 3, 4 and anything
  // else give E_FAIL. put_Option24 holds the reverse mapping, so a new kind must be added to both.
  KX_REQUIRE(ReadNumber(*options, 24, kind), E_FAIL);
  switch (kind) {
    case 0:
      *result = kImportSolidBodies;
      return S_OK;
    case 1:
      *result = kImportSingleBody;
      return S_OK;
    case 2:
      *result = kImportCompositeBodies;
      return S_OK;
    case 5:
      *result = kImportMeshBodies;
      return S_OK;
    default:
      return E_FAIL;
  }
}

HRESULT CKxImportedGenericComponentDefinition::put_Option24(ImportedBodyKindEnum value) {
  KX_REQUIRE(!IsAttached(), RefuseAttached(E_FAIL));
  FWxImportOptions* options = nullptr;
  KX_TRY(GetOptions(options, Refusing::kThirdAndIfc));
  LONG kind = 0;
  switch (value) {
    case kImportSolidBodies:
      kind = 0;
      break;
    case kImportCompositeBodies:
      kind = 2;
      break;
    case kImportSingleBody:
      kind = 1;
      break;
    case kImportMeshBodies:
      kind = 5;
      break;
    // An unknown code is refused before the option set is touched.
    default:
      return E_INVALIDARG;
  }
  return SetLong(*options, 24, kind) ? S_OK : E_FAIL;
}

HRESULT CKxImportedGenericComponentDefinition::get_ModelEntities(ImportedModelEntities** result) {
  KX_CLEAR_OUT(result);
  const CComPtr<CKxImportedModelEntities> entities = entities_.GetOrCreate(*this);
  KX_REQUIRE(entities, E_OUTOFMEMORY);
  return KxHandOut(entities, result);
}

HRESULT CKxImportedGenericComponentDefinition::get_Option2(BSTR* result) {
  KX_CLEAR_OUT(result);
  FWxImportOptions* options = nullptr;
  KX_TRY(GetOptions(options));
  std::wstring text;
  KX_REQUIRE(ReadText(*options, 2, text), E_FAIL);
  return CopyToBstr(text, result);
}

HRESULT CKxImportedGenericComponentDefinition::put_Option2(BSTR value) {
  FWxImportOptions* options = nullptr;
  KX_TRY(GetOptions(options));
  // A null text is stored as an empty one.
  KX_REQUIRE(SetText(*options, 2, value ? value : L""), E_FAIL);
  return ReimportIfAttached();
}

HRESULT CKxImportedGenericComponentDefinition::get_Option5(VARIANT_BOOL* result) {
  KX_CLEAR_OUT(result);
  FWxImportOptions* options = nullptr;
  KX_TRY(GetOptions(options));
  bool value = false;
  // S_FALSE with the cleared result means that the option could not be read, as distinct from S_OK
  // with a false value.
  KX_REQUIRE(ReadFlag(*options, 5, value), S_FALSE);
  return KxGetFlag(value, result);
}

// The text follows the flag: option 6 belongs to option 5, option 8 to its opposite, 7.
HRESULT CKxImportedGenericComponentDefinition::put_Option5(VARIANT_BOOL value) {
  FWxImportOptions* options = nullptr;
  KX_TRY(GetOptions(options, Refusing::kThird));
  bool before = false;
  // The old value must be read before the flags are written, or the change could no longer be seen
  // and the text would stay under the wrong option.
  const bool readable = ReadFlag(*options, 5, before);
  const bool after = value != VARIANT_FALSE;
  const bool changed = readable && before != after;
  KX_REQUIRE(SetShort(*options, 5, after) && SetShort(*options, 7, !after), E_FAIL);
  // With option 5 on and "A" in option 6, passing false turns 5 off and 7 on, puts "A" into 8 and
  // empties 6. If the flag keeps its value, or option 5 could not be read, the texts stay where
  // they are.
  if (changed) {
    const LONG from = before ? 6 : 8;
    const LONG to = before ? 8 : 6;
    std::wstring text;
    ReadText(*options, from, text);
    SetText(*options, to, text);
    SetText(*options, from, L"");
  }
  return ReimportIfAttached();
}

HRESULT CKxImportedGenericComponentDefinition::get_Option5Text(BSTR* result) {
  KX_CLEAR_OUT(result);
  FWxImportOptions* options = nullptr;
  KX_TRY(GetOptions(options));
  bool flag = false;
  // Key 0 means that neither flag is on, which ends in S_FALSE. With 5 off and 7 on, the text
  // comes from option 8.
  LONG key = 0;
  if (ReadFlag(*options, 5, flag) && flag) {
    key = 6;
  } else if (ReadFlag(*options, 7, flag) && flag) {
    key = 8;
  }
  KX_REQUIRE(key, S_FALSE);
  std::wstring text;
  KX_REQUIRE(ReadText(*options, key, text), S_FALSE);
  return CopyToBstr(text, result);
}

HRESULT CKxImportedGenericComponentDefinition::put_Option5Text(BSTR value) {
  KX_REQUIRE(value, KxRefuseArgument(E_INVALIDARG, L"Option5Text", KxArgumentFault::kNotGiven));
  KX_REQUIRE(!IsAttached(), RefuseAttached(E_INVALIDARG));
  FWxImportOptions* options = nullptr;
  KX_TRY(GetOptions(options, Refusing::kThird));
  bool flag = false;
  if (ReadFlag(*options, 7, flag) && flag) {
    SetText(*options, 8, value);
  } else {
    SetText(*options, 6, value);
    // Option 7 is not on here, so without option 5 get_Option5Text would not find the text just
    // written.
    if (!ReadFlag(*options, 5, flag) || !flag)
      SetShort(*options, 5, true);
  }
  return S_OK;
}

// Options 11 and 18 on, with 12 and 13 off, give 1 + 4 = 5 for kFlags11. An option that cannot be
// read counts as off, and so does the whole set when GetOptions fails.
LONG CKxImportedGenericComponentDefinition::GetFlags(
    const std::vector<std::pair<LONG, LONG>>& bits) {
  FWxImportOptions* options = nullptr;
  LONG flags = 0;
  if (FAILED(GetOptions(options)))
    return flags;
  for (const auto& [key, bit] : bits) {
    bool value = false;
    if (ReadFlag(*options, key, value) && value)
      flags |= bit;
  }
  return flags;
}

HRESULT CKxImportedGenericComponentDefinition::SetFlags(
    const std::vector<std::pair<LONG, LONG>>& bits, LONG flags, Refusing refusing) {
  FWxImportOptions* options = nullptr;
  KX_TRY(GetOptions(options, refusing));
  // Every option of the table is written, so a bit left out turns its option off: 5 for kFlags11
  // turns 11 and 18 on, and 12 and 13 off. Bits outside the table are ignored. An attached import
  // runs once, after all of them are set.
  for (const auto& [key, bit] : bits)
    SetBool(*options, key, (flags & bit) != 0);
  return ReimportIfAttached();
}

HRESULT CKxImportedGenericComponentDefinition::get_Flags11(LONG* result) {
  KX_CLEAR_OUT(result);
  FWxImportOptions* options = nullptr;
  // Called for its result code alone: GetFlags answers 0 both for missing options and for options
  // that are all off.
  KX_TRY(GetOptions(options));
  *result = GetFlags(kFlags11);
  return S_OK;
}

HRESULT CKxImportedGenericComponentDefinition::put_Flags11(LONG flags) {
  return SetFlags(kFlags11, flags, Refusing::kThirdAndIfc);
}

HRESULT CKxImportedGenericComponentDefinition::get_Flags15(LONG* result) {
  KX_CLEAR_OUT(result);
  FWxImportOptions* options = nullptr;
  KX_TRY(GetOptions(options));
  *result = GetFlags(kFlags15);
  return S_OK;
}

HRESULT CKxImportedGenericComponentDefinition::put_Flags15(LONG flags) {
  return SetFlags(kFlags15, flags, Refusing::kThird);
}

HRESULT CKxImportedGenericComponentDefinition::get_Option31(ImportedUnitsEnum* result) {
  KX_CLEAR_OUT(result);
  FWxImportOptions* options = nullptr;
  KX_TRY(GetOptions(options));
  LONGLONG units = 0;
  KX_REQUIRE(ReadNumber(*options, 31, units), E_FAIL);
  // The stored number 1 has no code and fails, like anything above 7.
  KX_REQUIRE(units == 0 || (units >= 2 && units <= 7), E_FAIL);
  // The numbers from 2 on follow the codes from kImportedInches on: 2 gives kImportedInches and 4
  // gives kImportedInches + 2. This needs the codes to stay consecutive and in the same order as
  // the stored numbers.
  const LONGLONG code = units == 0 ? LONGLONG{kImportedSourceUnits} : kImportedInches + units - 2;
  *result = static_cast<ImportedUnitsEnum>(code);
  return S_OK;
}

HRESULT CKxImportedGenericComponentDefinition::put_Option31(ImportedUnitsEnum value) {
  KX_REQUIRE(!IsAttached(), RefuseAttached(E_INVALIDARG));
  FWxImportOptions* options = nullptr;
  KX_TRY(GetOptions(options, Refusing::kThird));
  const LONG code = value;
  KX_REQUIRE(code >= kImportedSourceUnits && code <= kImportedMicrons, E_FAIL);
  // The reverse of get_Option31: kImportedInches + 2 is stored as 4, and kImportedSourceUnits as
  // 0.
  SetLong(*options, 31, code == kImportedSourceUnits ? 0 : code - kImportedInches + 2);
  return S_OK;
}

HRESULT CKxImportedGenericComponentDefinition::ExcludeAll() {
  // The entities are built first if need be, since there would be no states to set otherwise. The
  // nodes receive the new states when the import is next run.
  SetStates(GetData(true).entities, CKxImportedEntityNode::kExcluded);
  return ReimportIfAttached();
}

HRESULT CKxImportedGenericComponentDefinition::IncludeAll() {
  SetStates(GetData(true).entities, CKxImportedEntityNode::kIncluded);
  return ReimportIfAttached();
}

// The copy is free: it belongs to the same collection, and is added as any other.
HRESULT CKxImportedGenericComponentDefinition::Copy(ImportedGenericComponentDefinition** result) {
  KX_CLEAR_OUT(result);
  CKxImportedGenericDefinitionData& data = GetData(false);
  // The definition's own file name comes first; if it is empty, the name read from the
  // synchronizer stands in, so an attached definition can be copied too.
  const std::wstring fileName = FileName().empty() ? data.fileName : FileName();
  const CComPtr<CKxImportedGenericComponentDefinition> copy =
      KxNew<CKxImportedGenericComponentDefinition>(Collection(), fileName);
  KX_REQUIRE(copy, E_OUTOFMEMORY);
  // The copy sets up its own translator and options from the file name, and these options are then
  // overwritten with the ones held here. Entity states are not carried over; the copy builds its
  // own entities when asked.
  CKxImportedGenericDefinitionData& copied = copy->GetData(false);
  KX_REQUIRE(copied.options, E_FAIL);
  if (data.options)
    copied.options->CopyFrom(*data.options);
  return KxHandOut(copy, result);
}

HRESULT CKxImportedGenericComponentDefinition::get_IfcOptions126And127(
    ImportedIfcStructureEnum* result) {
  KX_CLEAR_OUT(result);
  FWxImportOptions* options = nullptr;
  KX_TRY(GetIfcOptions(options));
  bool value = false;
  // Option 126 is looked at first and wins if both are on. With neither on, the answer is S_FALSE.
  if (ReadFlag(*options, 126, value) && value) {
    *result = kIfcWholeModel;
    return S_OK;
  }
  if (ReadFlag(*options, 127, value) && value) {
    *result = kIfcByStorey;
    return S_OK;
  }
  return S_FALSE;
}

HRESULT CKxImportedGenericComponentDefinition::put_IfcOptions126And127(
    ImportedIfcStructureEnum value) {
  // Zero is refused with E_INVALIDARG before anything else is looked at; other unknown codes get
  // E_FAIL further down, after the tests for an attached definition and the IFC translator.
  KX_REQUIRE(value != 0,
             KxRefuseArgument(E_INVALIDARG, L"IfcOptions126And127", KxArgumentFault::kUnknownCode));
  KX_REQUIRE(!IsAttached(), RefuseAttached(E_INVALIDARG));
  FWxImportOptions* options = nullptr;
  KX_TRY(GetIfcOptions(options));
  KX_REQUIRE(value == kIfcWholeModel || value == kIfcByStorey, E_FAIL);
  // The two options are set as opposites: kIfcByStorey turns 126 off and 127 on, which is also
  // what options 128 and 129 ask for.
  const bool whole = value == kIfcWholeModel;
  return SetBool(*options, 126, whole) && SetBool(*options, 127, !whole) ? S_OK : E_FAIL;
}

HRESULT CKxImportedGenericComponentDefinition::get_IfcOption130(VARIANT_BOOL* result) {
  KX_CLEAR_OUT(result);
  FWxImportOptions* options = nullptr;
  KX_TRY(GetIfcOptions(options));
  bool value = false;
  KX_REQUIRE(ReadFlag(*options, 130, value), S_FALSE);
  return KxGetFlag(value, result);
}

HRESULT CKxImportedGenericComponentDefinition::put_IfcOption130(VARIANT_BOOL value) {
  FWxImportOptions* options = nullptr;
  KX_TRY(GetIfcOptions(options));
  KX_REQUIRE(!IsAttached(), RefuseAttached(E_INVALIDARG));
  return SetShort(*options, 130, value != VARIANT_FALSE) ? S_OK : E_FAIL;
}

// Options 128 and 129 need option 127.
HRESULT CKxImportedGenericComponentDefinition::GetIfcFlag(LONG key, VARIANT_BOOL* result) {
  KX_CLEAR_OUT(result);
  FWxImportOptions* options = nullptr;
  KX_TRY(GetIfcOptions(options));
  // Only an option 127 that can be read and is off refuses the call; if it cannot be read, the
  // member goes on.
  bool storeys = true;
  KX_REQUIRE(!ReadFlag(*options, 127, storeys) || storeys, E_FAIL);
  bool value = false;
  KX_REQUIRE(ReadFlag(*options, key, value), S_FALSE);
  return KxGetFlag(value, result);
}

HRESULT CKxImportedGenericComponentDefinition::SetIfcFlag(LONG key, VARIANT_BOOL value,
                                                          bool refuseTurningOff) {
  FWxImportOptions* options = nullptr;
  KX_TRY(GetIfcOptions(options));
  bool storeys = true;
  KX_REQUIRE(!ReadFlag(*options, 127, storeys) || storeys, E_FAIL);
  const bool after = value != VARIANT_FALSE;
  // An attached definition may change the option in one direction only. With `refuseTurningOff` an
  // option that is off may be turned on, but not the reverse; without it, one that is on may be
  // turned off. Passing the present value is accepted and writes nothing. A free definition may
  // set either value.
  if (IsAttached()) {
    bool before = false;
    // Without a present value the direction cannot be judged, so nothing is written; the two kinds
    // of option differ in the code they answer with.
    if (!ReadFlag(*options, key, before))
      return refuseTurningOff ? E_FAIL : S_FALSE;
    KX_REQUIRE(before != after, S_OK);
    KX_REQUIRE(refuseTurningOff ? after : !after, E_FAIL);
  }
  return SetShort(*options, key, after) ? S_OK : E_FAIL;
}

HRESULT CKxImportedGenericComponentDefinition::get_IfcOption128(VARIANT_BOOL* result) {
  return GetIfcFlag(128, result);
}

HRESULT CKxImportedGenericComponentDefinition::put_IfcOption128(VARIANT_BOOL value) {
  // On an attached definition this option can be turned off but not on.
  return SetIfcFlag(128, value, false);
}

HRESULT CKxImportedGenericComponentDefinition::get_IfcOption129(VARIANT_BOOL* result) {
  return GetIfcFlag(129, result);
}

HRESULT CKxImportedGenericComponentDefinition::put_IfcOption129(VARIANT_BOOL value) {
  // The opposite of option 128: on an attached definition it can be turned on but not off.
  return SetIfcFlag(129, value, true);
}
