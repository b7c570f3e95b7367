#include "annotations/notes/note_symbols.h"

#include <algorithm>
#include <type_traits>

#include "annosvc/annotation_service.h"
#include "annotations/core/annotation_base.h"
#include "annotations/core/hub.h"
#include "annotations/notes/general_note_builder.h"
#include "annotations/notes/general_note_definitions.h"
#include "annotations/symbols/surface_texture_builder.h"
#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/get_value.h"
#include "apikit/object_support.h"
#include "apikit/variant_readers.h"
#include "core/arguments/variants.h"
#include "core/document_state.h"
#include "core/enumerators/enum_variant.h"
#include "core/factory/private_factory.h"
#include "idl/annotations/gdt/feature_control_frames.h"
#include "idl/annotations/surface_texture.h"

namespace {

// The definition that holds a list, by its own interface, which extends a general note's: the
// definition of a profile note does not answer a general note's.
HRESULT HandOutNoteDefinition(XUnknown& definition, ModelGeneralNoteDefinition** result) {
  return definition.ExternalQueryInterface(definition.PrimaryType(),
                                           reinterpret_cast<void**>(result));
}

// Whether an optional argument was given: not empty, null or left out.
bool IsGiven(const VARIANT& value) {
  return value.vt != VT_EMPTY && value.vt != VT_NULL &&
         !(value.vt == VT_ERROR && value.scode == DISP_E_PARAMNOTFOUND);
}

// Where a new symbol goes among `count`: before the index-th from 1, or after it when `before`
// says so; -1 for the end, which is also where it goes without index.
HRESULT ReadInsertPosition(const VARIANT& index, const VARIANT& before, LONG count, int& position) {
  position = -1;
  if (!IsGiven(index)) {
    return S_OK;
  }
  LONG at = 0;
  KX_TRY(KxConvertVariant(index, at));
  bool placeBefore = true;
  if (IsGiven(before)) {
    KX_TRY(KxConvertVariant(before, placeBefore));
  }
  KX_TRY(KxRequirePosition(at, static_cast<std::size_t>(count), L"index"));
  position = placeBefore ? at - 1 : (at == count ? -1 : at);
  return S_OK;
}

// The annotation that a symbol's definition of each kind stands for, and how it is reached.
template <class Definition>
struct KxNoteSymbolKind;

template <>
struct KxNoteSymbolKind<ModelSurfaceTextureSymbolDefinition> {
  using Annotation = ModelSurfaceTextureSymbol;
  static HRESULT ParentOf(ModelSurfaceTextureSymbolDefinition& definition,
                          CComPtr<Annotation>& annotation) {
    return definition.get_ParentAnnotation(&annotation);
  }
};

template <>
struct KxNoteSymbolKind<ModelFeatureControlFrameDefinition> {
  using Annotation = ModelFeatureControlFrame;
  static HRESULT ParentOf(ModelFeatureControlFrameDefinition& definition,
                          CComPtr<Annotation>& annotation) {
    return definition.get_Parent(&annotation);
  }
};

// Calls `act` with the definition as the kind of symbol that a note's text takes, a frame or a
// surface-texture symbol; E_FAIL for any other object.
template <class Act>
HRESULT WithSymbolDefinition(IDispatch* definition, Act act) {
  if (const CComQIPtr<ModelFeatureControlFrameDefinition> frame{definition}) {
    return act(*frame.p);
  }
  if (const CComQIPtr<ModelSurfaceTextureSymbolDefinition> texture{definition}) {
    return act(*texture.p);
  }
  return E_FAIL;
}

bool IsSymbolDefinition(IDispatch* definition) {
  return SUCCEEDED(WithSymbolDefinition(definition, [](auto&) { return S_OK; }));
}

HRESULT RefuseSymbolDefinition() {
  return KxRefuseArgument(E_INVALIDARG, L"definition", KxArgumentFault::kWrongKind,
                          L"a feature control frame's or a surface-texture symbol's definition");
}

// The made symbol that a definition stands for; null for one in memory.
DUx3DSymbol* InternalSymbolOf(IDispatch* definition) {
  DUx3DSymbol* symbol = nullptr;
  WithSymbolDefinition(definition, [&](auto& held) {
    using Kind = KxNoteSymbolKind<std::remove_cvref_t<decltype(held)>>;
    CComPtr<typename Kind::Annotation> annotation;
    KX_REQUIRE(SUCCEEDED(Kind::ParentOf(held, annotation)) && annotation, E_FAIL);
    const CComQIPtr<_IKxObjectSupport> support(annotation);
    KxObjectHandle handle;
    KX_REQUIRE(support && SUCCEEDED(support->GetObject(&handle)), E_FAIL);
    symbol = handle.As<DUx3DSymbol>();
    return S_OK;
  });
  return symbol;
}

// The definition of a made symbol of a note's text, by the symbol's kind.
template <class Definition>
HRESULT DefinitionOfSymbol(CKxModelAnnotationBase& note, DUx3DSymbol* symbol,
                           CComPtr<IDispatch>& definition) {
  CComPtr<typename KxNoteSymbolKind<Definition>::Annotation> object;
  KX_TRY(note.Hub().GetAnnotationObjectAs(symbol, note.Occurrence(), KX_IID_AND_OUT(&object)));
  CComPtr<Definition> held;
  KX_REQUIRE(SUCCEEDED(object->get_Definition(&held)) && held, E_FAIL);
  definition = held;
  return S_OK;
}

HRESULT HandOutEntries(const std::vector<CComPtr<CKxGeneralNoteSymbolDefinition>>& entries,
                       IUnknown** result) {
  KxObjectList items;
  for (const CComPtr<CKxGeneralNoteSymbolDefinition>& entry : entries) {
    CComPtr<IUnknown> item;
    KX_TRY(entry->QueryInterface(KX_IID_AND_OUT(&item)));
    items.push_back(item);
  }
  return KxMakeEnumVariant(items, result);
}

}  // namespace

HRESULT CKxGeneralNoteSymbolDefinition::get_Parent(ModelGeneralNoteDefinition** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  return list_.GetNoteDefinition(result);
}

HRESULT CKxGeneralNoteSymbolDefinition::Delete() {
  return list_.RemoveEntry(*this);
}

HRESULT CKxGeneralNoteSymbolDefinition::get_Definition(IDispatch** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  KX_REQUIRE(definition_, E_FAIL);
  *result = nullptr;
  return definition_.QueryInterface(result);
}

HRESULT CKxGeneralNoteSymbolDefinition::put_Definition(IDispatch* definition) {
  KX_REQUIRE(definition, KxRefuseArgument(E_INVALIDARG, L"Definition", KxArgumentFault::kNotGiven));
  KX_REQUIRE(IsSymbolDefinition(definition),
             KxRefuseArgument(E_FAIL, L"Definition", KxArgumentFault::kWrongKind,
                              L"a feature control frame's or a surface-texture symbol's "
                              L"definition"));
  return list_.ReplaceDefinition(*this, definition);
}

CKxGeneralNoteSymbolDefinitions::CKxGeneralNoteSymbolDefinitions(
    CKxModelGeneralNoteDefinitionBase& owner)
    : KxAutomation(owner) {}

CKxModelGeneralNoteDefinitionBase& CKxGeneralNoteSymbolDefinitions::Owner() const {
  return OwnerAs<CKxModelGeneralNoteDefinitionBase>();
}

HRESULT CKxGeneralNoteSymbolDefinitions::GetNote(DUx3daGeneralNoteConstraint*& note) const {
  return Owner().GetInternalNote(note);
}

HRESULT CKxGeneralNoteSymbolDefinitions::get_Item(LONG index,
                                                  GeneralNoteSymbolDefinition** result) {
  KX_CLEAR_OUT(result);
  DUx3daGeneralNoteConstraint* note = nullptr;
  KX_TRY(GetNote(note));
  const std::vector<DUx3DSymbol*> symbols = note->GetSymbols();
  KX_TRY(KxRequirePosition(index, symbols.size(), L"index"));
  DUx3DSymbol* symbol = symbols[static_cast<std::size_t>(index - 1)];
  CComPtr<CKxGeneralNoteSymbolDefinition> entry = entries_.Find(symbol);
  if (!entry) {
    CKxModelAnnotationBase& annotation = Owner().Annotation();
    CComPtr<IDispatch> definition;
    KX_TRY(
        KxIsA<DUx3daGDTConstraint>(symbol)
            ? DefinitionOfSymbol<ModelFeatureControlFrameDefinition>(annotation, symbol, definition)
            : DefinitionOfSymbol<ModelSurfaceTextureSymbolDefinition>(annotation, symbol,
                                                                      definition));
    entry = entries_.GetOrCreate(symbol, *this, *this, definition);
    KX_REQUIRE(entry, E_OUTOFMEMORY);
  }
  return KxHandOut(entry, result);
}

HRESULT CKxGeneralNoteSymbolDefinitions::get_Count(LONG* count) {
  KX_CLEAR_OUT(count);
  DUx3daGeneralNoteConstraint* note = nullptr;
  KX_TRY(GetNote(note));
  *count = static_cast<LONG>(note->GetSymbols().size());
  return S_OK;
}

HRESULT CKxGeneralNoteSymbolDefinitions::get__NewEnum(IUnknown** result) {
  KX_CLEAR_OUT(result);
  LONG count = 0;
  KX_REQUIRE(SUCCEEDED(get_Count(&count)), E_FAIL);
  std::vector<CComPtr<CKxGeneralNoteSymbolDefinition>> entries;
  for (LONG index = 1; index <= count; ++index) {
    CComPtr<GeneralNoteSymbolDefinition> entry;
    KX_TRY(get_Item(index, &entry));
    entries.emplace_back(dynamic_cast<CKxGeneralNoteSymbolDefinition*>(KxObject::From(entry)));
  }
  return HandOutEntries(entries, result);
}

// The new entry is handed back, and is the list's entry of its symbol.
HRESULT CKxGeneralNoteSymbolDefinitions::Add(IDispatch* definition, VARIANT index, VARIANT before,
                                             GeneralNoteSymbolDefinition** result) {
  KX_REQUIRE(definition, KxRefuseArgument(E_INVALIDARG, L"definition", KxArgumentFault::kNotGiven));
  KX_REQUIRE(IsSymbolDefinition(definition), RefuseSymbolDefinition());
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  int position = -1;
  if (IsGiven(index)) {
    LONG count = 0;
    KX_TRY(get_Count(&count));
    KX_TRY(ReadInsertPosition(index, before, count, position));
  }
  DUx3daGeneralNoteConstraint* note = nullptr;
  KX_TRY(GetNote(note));
  KxNoteSymbolRecord record;
  KX_TRY(KxNameTheArgument(Kx3daUtil::MakeNoteSymbolRecord(*Factory(), definition, record),
                           L"definition"));
  IKxAnnotationService* service = nullptr;
  KX_TRY(Owner().Annotation().GetAnnotationService(service));
  KX_TRY(service->InsertNoteSymbol(*note, record, position));
  const LONG placed =
      position < 0 ? static_cast<LONG>(note->GetSymbols().size()) : static_cast<LONG>(position + 1);
  return get_Item(placed, result);
}

// A symbol that cannot be taken out stays with its definition; one taken out leaves the list.
HRESULT CKxGeneralNoteSymbolDefinitions::RemoveEntry(CKxGeneralNoteSymbolDefinition& entry) {
  DUx3DSymbol* symbol = InternalSymbolOf(entry.Held());
  KX_REQUIRE(symbol, KxFailDetached(entry));
  DUx3daGeneralNoteConstraint* note = nullptr;
  KX_TRY(GetNote(note));
  KX_REQUIRE(std::ranges::count(note->GetSymbols(), symbol) > 0, E_INVALIDARG);
  IKxAnnotationService* service = nullptr;
  KX_TRY(Owner().Annotation().GetAnnotationService(service));
  KX_TRY(service->RemoveNoteSymbol(*note, *symbol));
  const CComPtr<CKxGeneralNoteSymbolDefinition> kept(&entry);
  entry.Hold(nullptr);
  entries_.Erase(symbol);
  return S_OK;
}

// A symbol of the same kind is made again from the definition, through its own annotation.
HRESULT CKxGeneralNoteSymbolDefinitions::ReplaceDefinition(CKxGeneralNoteSymbolDefinition& entry,
                                                           IDispatch* definition) {
  KX_REQUIRE(entry.Held(), E_FAIL);
  return WithSymbolDefinition(entry.Held(), [&](auto& held) {
    using Definition = std::remove_cvref_t<decltype(held)>;
    using Kind = KxNoteSymbolKind<Definition>;
    const CComQIPtr<Definition> given(definition);
    KX_REQUIRE(given, E_FAIL);
    CComPtr<typename Kind::Annotation> annotation;
    KX_TRY(Kind::ParentOf(held, annotation));
    KX_REQUIRE(annotation, E_FAIL);
    KX_TRY(annotation->put_Definition(given));
    CComPtr<Definition> now;
    KX_TRY(annotation->get_Definition(&now));
    KX_REQUIRE(now, E_FAIL);
    entry.Hold(now);
    return S_OK;
  });
}

HRESULT CKxGeneralNoteSymbolDefinitions::GetNoteDefinition(ModelGeneralNoteDefinition** result) {
  return HandOutNoteDefinition(Owner(), result);
}

HRESULT CKxGeneralNoteSymbolDefinitions::CopyTo(CKxTransientGeneralNoteSymbolDefinitions& target) {
  LONG count = 0;
  KX_TRY(get_Count(&count));
  std::vector<CComPtr<IDispatch>> copies;
  for (LONG index = 1; index <= count; ++index) {
    CComPtr<GeneralNoteSymbolDefinition> item;
    KX_TRY(get_Item(index, &item));
    auto* entry = dynamic_cast<CKxGeneralNoteSymbolDefinition*>(KxObject::From(item));
    KX_REQUIRE(entry, E_FAIL);
    KX_TRY(WithSymbolDefinition(entry->Held(), [&](auto& held) {
      CComPtr<std::remove_cvref_t<decltype(held)>> copy;
      KX_TRY(held.Copy(&copy));
      copies.emplace_back(copy);
      return S_OK;
    }));
  }
  target.Clear();
  for (const CComPtr<IDispatch>& copy : copies) {
    KX_TRY(target.Append(copy));
  }
  return S_OK;
}

CKxTransientGeneralNoteSymbolDefinitions::CKxTransientGeneralNoteSymbolDefinitions(
    CKxTransientModelGeneralNoteDefinitionBase& owner)
    : KxAutomation(owner) {}

std::vector<CComPtr<CKxGeneralNoteSymbolDefinition>>
CKxTransientGeneralNoteSymbolDefinitions::Entries() const {
  std::vector<CComPtr<CKxGeneralNoteSymbolDefinition>> entries;
  for (const std::uint64_t key : order_) {
    entries.push_back(entries_.Find(key));
  }
  return entries;
}

std::vector<CComPtr<IDispatch>> CKxTransientGeneralNoteSymbolDefinitions::Definitions() const {
  std::vector<CComPtr<IDispatch>> definitions;
  for (const CComPtr<CKxGeneralNoteSymbolDefinition>& entry : Entries()) {
    definitions.emplace_back(entry->Held());
  }
  return definitions;
}

void CKxTransientGeneralNoteSymbolDefinitions::Clear() {
  for (const std::uint64_t key : order_) {
    entries_.Erase(key);
  }
  order_.clear();
}

HRESULT CKxTransientGeneralNoteSymbolDefinitions::Insert(IDispatch* definition, int position,
                                                         GeneralNoteSymbolDefinition** result) {
  KX_TRY(KxCatchAllocation([&] {
    order_.reserve(order_.size() + 1);
    return S_OK;
  }));
  const std::uint64_t key = next_++;
  const CComPtr<CKxGeneralNoteSymbolDefinition> entry =
      entries_.GetOrCreate(key, *this, *this, definition);
  KX_REQUIRE(entry, E_OUTOFMEMORY);
  order_.insert(position < 0 ? order_.end() : order_.begin() + position, key);
  return result ? KxHandOut(entry, result) : S_OK;
}

HRESULT CKxTransientGeneralNoteSymbolDefinitions::Append(IDispatch* definition) {
  return Insert(definition, -1, nullptr);
}

HRESULT CKxTransientGeneralNoteSymbolDefinitions::get_Item(LONG index,
                                                           GeneralNoteSymbolDefinition** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(KxRequirePosition(index, order_.size(), L"index"));
  return KxHandOut(entries_.Find(order_[static_cast<std::size_t>(index - 1)]), result);
}

HRESULT CKxTransientGeneralNoteSymbolDefinitions::get_Count(LONG* count) {
  return KxGetValue(static_cast<LONG>(order_.size()), count);
}

HRESULT CKxTransientGeneralNoteSymbolDefinitions::get__NewEnum(IUnknown** result) {
  KX_CLEAR_OUT(result);
  return HandOutEntries(Entries(), result);
}

// The definition is held as it is, not copied; a null out argument is taken.
HRESULT CKxTransientGeneralNoteSymbolDefinitions::Add(IDispatch* definition, VARIANT index,
                                                      VARIANT before,
                                                      GeneralNoteSymbolDefinition** result) {
  if (result) {
    *result = nullptr;
  }
  KX_REQUIRE(definition, KxRefuseArgument(E_INVALIDARG, L"definition", KxArgumentFault::kNotGiven));
  KX_REQUIRE(IsSymbolDefinition(definition), RefuseSymbolDefinition());
  int position = -1;
  KX_TRY(ReadInsertPosition(index, before, static_cast<LONG>(order_.size()), position));
  return Insert(definition, position, result);
}

HRESULT CKxTransientGeneralNoteSymbolDefinitions::RemoveEntry(
    CKxGeneralNoteSymbolDefinition& entry) {
  const auto found =
      std::ranges::find_if(order_, [&](std::uint64_t key) { return entries_.Find(key) == &entry; });
  KX_REQUIRE(found != order_.end(), KxFailDetached(entry));
  const std::uint64_t key = *found;
  const CComPtr<CKxGeneralNoteSymbolDefinition> kept(&entry);
  entry.Hold(nullptr);
  order_.erase(found);
  entries_.Erase(key);
  return S_OK;
}

HRESULT CKxTransientGeneralNoteSymbolDefinitions::ReplaceDefinition(
    CKxGeneralNoteSymbolDefinition& entry, IDispatch* definition) {
  entry.Hold(definition);
  return S_OK;
}

HRESULT CKxTransientGeneralNoteSymbolDefinitions::GetNoteDefinition(
    ModelGeneralNoteDefinition** result) {
  return HandOutNoteDefinition(OwnerAs<CKxTransientModelGeneralNoteDefinitionBase>(), result);
}

HRESULT CKxTransientGeneralNoteSymbolDefinitions::CopyTo(
    CKxTransientGeneralNoteSymbolDefinitions& target) {
  const std::vector<CComPtr<IDispatch>> definitions = Definitions();
  target.Clear();
  for (const CComPtr<IDispatch>& definition : definitions) {
    KX_REQUIRE(definition, E_FAIL);
    KX_TRY(target.Append(definition));
  }
  return S_OK;
}
