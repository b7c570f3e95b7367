/*
 * Reads and edits the definition of a mirror of assembly components, which lives either in this
 * object's own record or, when the object is live, in an existing pattern. Getters go through Read
 * and setters through Write, so the choice between the two homes is made in those two places. On a
 * live object an edit changes a copy of the pattern's record, and ApplyMirror then carries it into
 * the model. Components go by issued ids, and a path of ids leads from such a component down into
 * its nested occurrences.
 */
#include "asmmodel/mirror_data.h"

#include <algorithm>

#include "apikit/argument_refusal.h"
#include "apikit/early_return.h"
#include "apikit/gone.h"
#include "asmmodel/patterns/pattern_operations.h"
#include "asmmodel/relations/entities.h"
#include "dsgmodel/occurrence_path.h"
#include "paramcore/fragment.h"

namespace {

// The occurrence of the assembly itself that a component names.
RDxComponentInstance* TopInstanceOf(const FBxPathedObject& component) {
  // An occurrence placed directly in the assembly has a path of exactly one instance. One nested
  // in a subassembly has a longer path and gives null, as does a deleted one.
  auto* instance = KxMetaCast<RDxComponentInstance>(component.StoredObject());
  const RDxOccurrencePath path = RDxOccurrenceUtil::GetPath(component.Path());
  return instance && !instance->IsDeleted() && path.GetInstances().size() == 1 ? instance : nullptr;
}

}  // namespace

HRESULT KxMirrorData::Read(KxMirrorRecord& record) const {
  if (!live_) {
    record = record_;
    return S_OK;
  }
  const RDxMirrorComponentPattern* pattern = pattern_.get();
  KX_REQUIRE(pattern, KxFailGoneOf(pattern_));
  record = pattern->GetRecord();
  return S_OK;
}

template <class Edit>
HRESULT KxMirrorData::Write(Edit&& edit) {
  // The record held here is edited in place, so an edit has to refuse before it changes anything.
  if (!live_) {
    return edit(record_);
  }
  RDxMirrorComponentPattern* pattern = pattern_.get();
  KX_REQUIRE(pattern, KxFailGoneOf(pattern_));
  // The edit works on a copy, so one that refuses leaves the pattern as it was. ApplyMirror then
  // checks the whole record again; if the edit cleared kPattern, it also dissolves the pattern.
  KxMirrorRecord record = pattern->GetRecord();
  KX_TRY(edit(record));
  return KxPatternOperations::ApplyMirror(*pattern, record);
}

HRESULT KxMirrorData::Copy(std::shared_ptr<KxMirrorData>& copy) const {
  KxMirrorRecord record;
  KX_TRY(Read(record));
  copy = std::make_shared<KxMirrorData>(ids_, std::move(record));
  return S_OK;
}

HRESULT KxMirrorData::GetFlag(KxMirrorFlag flag, bool& value) const {
  KxMirrorRecord record;
  KX_TRY(Read(record));
  value = record.flags[static_cast<std::size_t>(flag)];
  return S_OK;
}

HRESULT KxMirrorData::SetFlag(KxMirrorFlag flag, bool value) {
  bool current = false;
  KX_TRY(GetFlag(flag, current));
  // An unchanged flag ends here, which spares a live pattern a whole ApplyMirror pass.
  if (current == value)
    return S_OK;
  return Write([&](KxMirrorRecord& record) {
    record.flags[static_cast<std::size_t>(flag)] = value;
    return S_OK;
  });
}

HRESULT KxMirrorData::GetText(std::size_t number, std::wstring& text) const {
  KX_REQUIRE(number < 3, E_INVALIDARG);
  KxMirrorRecord record;
  KX_TRY(Read(record));
  text = record.texts[number];
  return S_OK;
}

HRESULT KxMirrorData::SetText(std::size_t number, const std::wstring& text) {
  KX_REQUIRE(number < 3, E_INVALIDARG);
  return Write([&](KxMirrorRecord& record) {
    record.texts[number] = text;
    return S_OK;
  });
}

HRESULT KxMirrorData::GetPlane(FBxPathedObject& plane) const {
  KxMirrorRecord record;
  KX_TRY(Read(record));
  plane = record.plane;
  return S_OK;
}

HRESULT KxMirrorData::SetPlane(const FBxPathedObject& plane) {
  const std::optional<KxRelationEntity> read = KxRelationEntityOf(plane);
  KX_REQUIRE(
      read && std::holds_alternative<KxRelationPlane>(*read),
      KxRefuseArgument(E_INVALIDARG, L"MirrorPlane", KxArgumentFault::kWrongKind, L"a plane"));
  return Write([&](KxMirrorRecord& record) {
    record.plane = plane;
    return S_OK;
  });
}

HRESULT KxMirrorData::GetComponent(const KxMirrorIdPath& path, FBxPathedObject& component) const {
  component = {};
  KX_REQUIRE(!path.empty(), E_INVALIDARG);
  KxMirrorRecord record;
  KX_TRY(Read(record));
  // The first id is one that AddComponent issued; the later ones are node ids. The path {5, 12}
  // takes the component listed under 5, then the active instance with node id 12 inside it. An id
  // that is not found at its level fails the call and leaves the component empty.
  const auto top = std::ranges::find(record.components, path.front(),
                                     &std::pair<std::uint32_t, FBxPathedObject>::first);
  KX_REQUIRE(top != record.components.end(), E_FAIL);
  RDxOccurrencePath occurrences = RDxOccurrenceUtil::GetPath(top->second.Path());
  KX_REQUIRE(!occurrences.IsClosed(), KxFailClosed());
  KX_REQUIRE(occurrences.IsValid() && !occurrences.IsEmpty(), E_FAIL);
  // Each further id names an instance of the component that the path reached so far.
  for (std::size_t at = 1; at < path.size(); ++at) {
    const RDxComponent* placed = RDxOccurrenceUtil::GetComponent(occurrences);
    RDxComponentInstance* child = nullptr;
    for (RDxComponentInstance* instance :
         placed ? RDxActiveInstancesOf(*placed) : std::vector<RDxComponentInstance*>()) {
      if (instance->GetNodeId() == path[at])
        child = instance;
    }
    KX_REQUIRE(child, E_FAIL);
    occurrences.Append(child);
  }
  RDxComponentInstance* last = RDxOccurrenceUtil::GetInstance(occurrences);
  KX_REQUIRE(last, E_FAIL);
  component = FBxPathedObject(FBxIDedObject(last), occurrences.ConvertTo());
  return S_OK;
}

HRESULT KxMirrorData::GetChildIds(const KxMirrorIdPath& path,
                                  std::vector<std::uint32_t>& ids) const {
  ids.clear();
  KxMirrorRecord record;
  KX_TRY(Read(record));
  // An empty path stands for the mirror itself and gives the issued ids. Below that the ids are
  // node ids, which can be appended to the path for the next call.
  if (path.empty()) {
    for (const auto& [id, component] : record.components)
      ids.push_back(id);
    return S_OK;
  }
  FBxPathedObject component;
  KX_TRY(GetComponent(path, component));
  const RDxComponent* placed =
      RDxOccurrenceUtil::GetComponent(RDxOccurrenceUtil::GetPath(component.Path()));
  for (const RDxComponentInstance* child :
       placed ? RDxActiveInstancesOf(*placed) : std::vector<RDxComponentInstance*>())
    ids.push_back(child->GetNodeId());
  return S_OK;
}

HRESULT KxMirrorData::AddComponent(const FBxPathedObject& component, std::uint32_t& id) {
  id = 0;
  const RDxComponentInstance* instance = TopInstanceOf(component);
  KX_REQUIRE(instance, KxRefuseArgument(E_INVALIDARG, L"component", KxArgumentFault::kWrongKind,
                                        L"an occurrence of the assembly"));
  KxMirrorRecord record;
  KX_TRY(Read(record));
  // Components are compared by their instance. One already listed is a success that adds nothing
  // and leaves the id at 0.
  for (const auto& [present, given] : record.components) {
    if (TopInstanceOf(given) == instance)
      return S_OK;
  }
  std::uint32_t made = 0;
  KX_TRY(Write([&](KxMirrorRecord& written) {
    made = ids_->Issue();
    written.components.emplace_back(made, component);
    return S_OK;
  }));
  // The id is handed out only once Write has succeeded; after a failure the caller still sees 0.
  id = made;
  return S_OK;
}

HRESULT KxMirrorData::RemoveComponent(std::uint32_t id) {
  return Write([&](KxMirrorRecord& record) -> HRESULT {
    const auto erased =
        std::erase_if(record.components, [&](const auto& entry) { return entry.first == id; });
    KX_REQUIRE(erased != 0, E_INVALIDARG);
    // Settings are keyed by id path, so those of the component and of all below it begin with its
    // id: removing 5 drops {5} and {5, 12}. Taking front() needs a key that is not empty, which
    // SetSettings ensures through GetComponent.
    std::erase_if(record.settings, [&](const auto& entry) { return entry.first.front() == id; });
    return S_OK;
  });
}

HRESULT KxMirrorData::GetSettings(const KxMirrorIdPath& path,
                                  KxMirrorComponentSettings& settings) const {
  // The component is looked up only to refuse a path that leads nowhere; a good path without
  // settings gives the defaults.
  FBxPathedObject component;
  KX_TRY(GetComponent(path, component));
  KxMirrorRecord record;
  KX_TRY(Read(record));
  const auto found = record.settings.find(path);
  settings = found == record.settings.end() ? KxMirrorComponentSettings() : found->second;
  return S_OK;
}

HRESULT KxMirrorData::SetSettings(const KxMirrorIdPath& path,
                                  const KxMirrorComponentSettings& settings) {
  FBxPathedObject component;
  KX_TRY(GetComponent(path, component));
  // Both ends count: 1 and 7 are taken, 0 and 8 are refused.
  KX_REQUIRE(settings.choice >= 1 && settings.choice <= 7,
             KxRefuseArgument(E_INVALIDARG, L"Choice", KxArgumentFault::kUnknownCode));
  return Write([&](KxMirrorRecord& record) {
    record.settings[path] = settings;
    return S_OK;
  });
}

HRESULT KxMirrorData::CreatePattern(RDxFragment& assembly, RDxComponentPattern*& pattern) const {
  pattern = nullptr;
  KxMirrorRecord record;
  KX_TRY(Read(record));
  // Success can come with a null pattern: without the kPattern flag, CreateMirror leaves plain
  // occurrences behind and no pattern.
  return KxPatternOperations::CreateMirror(assembly, record, pattern);
}

HRESULT KxMirrorData::ApplyTo(RDxComponentPattern& pattern) const {
  KxMirrorRecord record;
  KX_TRY(Read(record));
  return KxPatternOperations::ApplyMirror(pattern, record);
}

HRESULT KxMirrorData::SetPatternComponents(RDxComponentPattern& pattern,
                                           const std::vector<FBxPathedObject>& components) const {
  auto* mirror = KxMetaCast<RDxMirrorComponentPattern>(&pattern);
  KX_REQUIRE(mirror && !mirror->IsDeleted(), E_FAIL);
  // The record edited is the given pattern's, not this object's; only the id issuer comes from
  // here. The components get new ids, so settings keyed by the old ones would match nothing and
  // are cleared too.
  KxMirrorRecord record = mirror->GetRecord();
  record.components.clear();
  record.settings.clear();
  for (const FBxPathedObject& component : components) {
    KX_REQUIRE(TopInstanceOf(component),
               KxRefuseArgument(E_INVALIDARG, L"ParentComponents", KxArgumentFault::kWrongKind,
                                L"a collection of occurrences of the assembly"));
    record.components.emplace_back(ids_->Issue(), component);
  }
  return KxPatternOperations::ApplyMirror(pattern, record);
}

bool KxMirrorData::CanMirror(const FBxPathedObject& component, const FBxPathedObject& plane) {
  // The same two tests as in AddComponent and SetPlane, asked without changing or refusing
  // anything.
  const std::optional<KxRelationEntity> read = KxRelationEntityOf(plane);
  return TopInstanceOf(component) && read && std::holds_alternative<KxRelationPlane>(*read);
}
