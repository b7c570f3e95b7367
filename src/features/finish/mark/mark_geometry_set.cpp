/*
 * Implements the geometry sets of a mark in two forms behind one interface. The form in memory
 * just holds the collection and style a client gave it, until its definition is used. The form of
 * an existing mark stores nothing but a reference to its marking state: it reads through that
 * state and writes through an edit of the owning definition's record. Such a write begins the
 * edit, finds its set in the record, changes it and ends the edit; leaving before the end discards
 * the change.
 */
#include "features/finish/mark/mark_geometry_set.h"

#include <algorithm>
#include <vector>

#include "apikit/appearance_service.h"
#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/gone.h"
#include "core/explained_refusal.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/sketch/curve2.h"
#include "dsgmodel/sketch/string.h"
#include "features/finish/mark/mark_definition.h"
#include "features/finish/mark/mark_feature.h"
#include "objstore/services.h"
#include "platform/atl/com_bstr.h"

// In memory.

CKxTransientMarkGeometrySet::CKxTransientMarkGeometrySet(CKxTransientMarkDefinition& definition,
                                                         std::size_t key)
    : KxAutomation(definition), key_(key) {}

HRESULT CKxTransientMarkGeometrySet::Delete() {
  if (deleted_) {
    RSeDatabase* database = nullptr;
    KX_REQUIRE(Factory(), E_FAIL);
    KX_TRY(Factory()->GetDatabase(database));
    return KxFailGone();
  }
  deleted_ = true;
  // The definition may hold the last reference to this set, so removing it there could destroy the
  // object while its method still runs. The local pointer keeps it alive until the return.
  const CComPtr<CKxTransientMarkGeometrySet> self(this);
  OwnerAs<CKxTransientMarkDefinition>().Remove(key_);
  return S_OK;
}

HRESULT CKxTransientMarkGeometrySet::get_Geometry(ObjectCollection** geometry) {
  return KxHandOutOrNull(geometry_, geometry);
}

HRESULT CKxTransientMarkGeometrySet::put_Geometry(ObjectCollection* geometry) {
  KX_REQUIRE(geometry, KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kNotGiven));
  KX_REQUIRE(!deleted_, KxFailBecause(E_INVALIDARG, L"the set is deleted"));
  // Holds the client's own collection, not a copy, so items added to it later show up in this set
  // as well.
  geometry_ = geometry;
  return S_OK;
}

HRESULT CKxTransientMarkGeometrySet::get_Style(Asset** style) {
  return KxHandOutOrNull(style_, style);
}

HRESULT CKxTransientMarkGeometrySet::put_Style(Asset* style) {
  KX_REQUIRE(style, KxRefuseArgument(E_INVALIDARG, L"Style", KxArgumentFault::kNotGiven));
  style_ = style;
  return S_OK;
}

// Of a mark.

CKxMarkGeometrySet::CKxMarkGeometrySet(CKxMarkDefinition& definition, RDxMarkingState* state)
    : KxAutomation(definition), state_(state) {}

CKxMarkDefinition& CKxMarkGeometrySet::Definition() const {
  return OwnerAs<CKxMarkDefinition>();
}

RDxMarkingState* CKxMarkGeometrySet::GetState() const {
  auto* state = state_.As<RDxMarkingState>();
  if (deleted_ || !state) {
    return nullptr;
  }
  // The states are read afresh from the mark, and the stored one is only compared with them by
  // address. If the feature is not a marking feature the list is empty and the result is null, so
  // callers treat it like a deleted set.
  const auto* mark = KxMetaCast<RDxMarkingFeature>(Definition().Feature().GetInternalFeature());
  const std::vector<RDxMarkingState*> states =
      mark ? mark->GetMarkingStates() : std::vector<RDxMarkingState*>();
  return std::ranges::count(states, state) > 0 ? state : nullptr;
}

HRESULT CKxMarkGeometrySet::get_Geometry(ObjectCollection** geometry) {
  KX_CLEAR_OUT(geometry);
  const RDxMarkingState* state = GetState();
  CCalvoraPvtFactory* factory = Factory();
  KX_REQUIRE(state && factory, E_FAIL);
  std::vector<CComPtr<IUnknown>> objects;
  for (RDxNode* input : state->GetInputs()) {
    // A state may have inputs of other kinds; only sketch curves and texts are handed out, the
    // same kinds that the setter accepts.
    if (KxIsA<RDxCurve2>(input) || KxIsA<RDxString>(input)) {
      CComPtr<IUnknown> object;
      KX_TRY(factory->GetObjectFromRef(input, KX_IID_AND_OUT(&object)));
      objects.push_back(object);
    }
  }
  return factory->MakeObjectCollection(objects, KX_IID_AND_OUT(geometry));
}

HRESULT CKxMarkGeometrySet::put_Geometry(ObjectCollection* geometry) {
  KX_REQUIRE(geometry, KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kNotGiven));
  KX_REQUIRE(!deleted_, KxFailBecause(E_INVALIDARG, L"the set is deleted"));
  CKxMarkDefinition& definition = Definition();
  CKxMarkDefinition::Edit edit(definition);
  // Must come before the set is looked up, because the record holds the mark's present sets only
  // once the edit has begun.
  KX_REQUIRE(SUCCEEDED(edit.Begin()), E_FAIL);
  RDxMarkingState* state = GetState();
  KxMarkingData* data = definition.Data();
  KxMarkingSet* set = data ? data->GetMarkingSet(state) : nullptr;
  KX_REQUIRE(set, E_FAIL);
  // Emptied first because the new geometry replaces the old, and because the fill refuses an
  // object that a set already holds. Going from curves A and B to B and C, B would otherwise be
  // refused. If the fill fails, the edit is discarded and the mark keeps A and B.
  set->GetSelectionSet().clear();
  KX_TRY(KxRecode(KxFillMarkSelection(geometry, *data, *set), E_FAIL));
  return edit.End();
}

// The style operation's failure is the member's.
HRESULT CKxMarkGeometrySet::get_Style(Asset** style) {
  KX_CLEAR_OUT(style);
  const RDxMarkingState* state = GetState();
  KX_REQUIRE(state && Factory(), E_FAIL);
  IKxAppearanceService* styles = KxGetInterface<IKxAppearanceService>(state);
  KX_REQUIRE(styles, E_FAIL);
  return styles->GetMarkStyle(state->GetStyle(), style);
}

HRESULT CKxMarkGeometrySet::put_Style(Asset* style) {
  KX_REQUIRE(style, KxRefuseArgument(E_INVALIDARG, L"Style", KxArgumentFault::kNotGiven));
  KX_REQUIRE(!deleted_, E_FAIL);
  // Only the name of the style goes into the record; the asset itself is not kept. It is read
  // before the edit begins, so a style that cannot give its name starts no edit.
  CComBSTR name;
  KX_REQUIRE(SUCCEEDED(style->get_Name(&name)), E_FAIL);
  CKxMarkDefinition& definition = Definition();
  CKxMarkDefinition::Edit edit(definition);
  KX_REQUIRE(SUCCEEDED(edit.Begin()), E_FAIL);
  KxMarkingData* data = definition.Data();
  KxMarkingSet* set = data ? data->GetMarkingSet(GetState()) : nullptr;
  KX_REQUIRE(set, E_FAIL);
  set->SetStyleName(std::wstring(name.View()));
  return edit.End();
}

HRESULT CKxMarkGeometrySet::Delete() {
  // Taken before anything is changed, as `GetState` returns null once `deleted_` is set, and the
  // state is still needed at the end to make the definition forget this object.
  RDxMarkingState* state = GetState();
  KX_REQUIRE(state, KxFailGone());
  CKxMarkDefinition& definition = Definition();
  CKxMarkDefinition::Edit edit(definition);
  KX_REQUIRE(SUCCEEDED(edit.Begin()), E_FAIL);
  KxMarkingData* data = definition.Data();
  KX_REQUIRE(data && SUCCEEDED(data->RemoveMarkingSet(state)), E_FAIL);
  KX_REQUIRE(SUCCEEDED(edit.End()), E_FAIL);
  // Set only after the edit has ended well, so a failed deletion leaves the set usable.
  deleted_ = true;
  // Keeps this object alive while the definition drops what may be the last reference to it.
  const CComPtr<CKxMarkGeometrySet> self(this);
  definition.Forget(state);
  return S_OK;
}

HRESULT CKxTransientMarkGeometrySet::GetParentDefinition(MarkDefinition** definition) {
  KX_REQUIRE(definition, E_INVALIDARG);
  *definition = nullptr;
  return OwnerAs<CKxTransientMarkDefinition>().QueryInterface(KX_IID_AND_OUT(definition));
}

HRESULT CKxMarkGeometrySet::GetParentDefinition(MarkDefinition** definition) {
  KX_REQUIRE(definition, E_INVALIDARG);
  *definition = nullptr;
  return Definition().QueryInterface(KX_IID_AND_OUT(definition));
}
