/*
 * Hands out the sheet-metal objects of one document: styles, unfold methods, A-side definitions
 * and bends. A request for an active style or method takes two steps: GetSettings fetches the user
 * settings from the feature service, then the style they name is turned into a client object by
 * its collection. Requests for a feature or a body fall back to the active style when they find
 * nothing closer. Bends are instead matched by face and flag against the cache of those already
 * made. The reference count of the factory decides when its host is counted too.
 */
#include "features/sheetmetal/private_factory.h"

#include "apikit/make_object.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/feature.h"
#include "featsvc/sheetmetal/sheet_metal_service.h"
#include "features/sheetmetal/aside/aside_definitions.h"
#include "features/sheetmetal/bend/bend.h"
#include "features/sheetmetal/feature_base.h"
#include "features/sheetmetal/styles/sheet_metal_style.h"
#include "features/sheetmetal/styles/unfold_method.h"

HRESULT CSheetMetalPvtFactory::InternalQueryInterface(REFIID iid, void** result) {
  if (KxOffer<_IKxSheetMetalPvtFactory>(this, iid, result)) {
    return S_OK;
  }
  return KxObject::InternalQueryInterface(iid, result);
}

// The test runs before the base class changes the count, so it sees the old value: adding at 1
// leads to 2 and takes the host, releasing at 2 leads to 1 and lets it go. As the host goes first,
// the leaving reference still holds this object while the host's release runs.
void CSheetMetalPvtFactory::_DoRef(bool adding) {
  // The module's factory has one reference, so the first client finds a count of one and the
  // last of two.
  if (PrivateRefCount() == (adding ? 1 : 2)) {
    countedHost_ = adding ? host_ : nullptr;
  }
  KxObject::_DoRef(adding);
}

HRESULT CSheetMetalPvtFactory::SetHost(IUnknown* host) {
  KX_REQUIRE(host, E_INVALIDARG);
  host_ = host;
  // Clients may hold this object before the host is set. With a count of 3 the host is counted
  // here; with a count of 1 that is left to the next _DoRef that adds.
  countedHost_ = PrivateRefCount() > 1 ? host : nullptr;
  return S_OK;
}

HRESULT CSheetMetalPvtFactory::QueryHost(REFIID iid, void** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  // Until SetHost has been called there is no host to ask, and the result stays null.
  KX_REQUIRE(host_, E_FAIL);
  return host_->QueryInterface(iid, result);
}

CComPtr<CKxSheetMetalStyles> CSheetMetalPvtFactory::GetStyles() {
  return styles_.GetOrCreate(*this);
}

CComPtr<CKxUnfoldMethods> CSheetMetalPvtFactory::GetMethods() {
  return methods_.GetOrCreate(*this);
}

HRESULT CSheetMetalPvtFactory::GetSettings(MBxUserSettingsAttribute*& settings) {
  settings = nullptr;
  IKxSheetMetalFeatureService* service = nullptr;
  KX_TRY(KxGetSheetMetalService(Factory(), service));
  KX_TRY(service->GetUserSettings(settings));
  // Success without settings is turned into a failure, so callers may dereference the pointer
  // after KX_TRY.
  return settings ? S_OK : E_FAIL;
}

HRESULT CSheetMetalPvtFactory::GetSheetMetalStyles(SheetMetalStyles** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(GetStyles(), result);
}

HRESULT CSheetMetalPvtFactory::GetUnfoldMethods(UnfoldMethods** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(GetMethods(), result);
}

HRESULT CSheetMetalPvtFactory::GetActiveSheetMetalStyle(SheetMetalStyle** result) {
  KX_CLEAR_OUT(result);
  const CComPtr<CKxSheetMetalStyles> styles = GetStyles();
  KX_REQUIRE(styles, E_FAIL);
  MBxUserSettingsAttribute* settings = nullptr;
  KX_TRY(GetSettings(settings));
  MBxSheetMetalRuleStyle* style = settings->GetSheetMetalRuleStyle();
  KX_REQUIRE(style, E_FAIL);
  return styles->GetStyleObject(style, KX_IID_AND_OUT(result));
}

HRESULT CSheetMetalPvtFactory::GetFeatureSheetMetalStyle(RDxFeature* feature,
                                                         SheetMetalStyle** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(feature, E_INVALIDARG);
  RDxBody* body = feature->GetOutputBody();
  // A feature without an output body has no override to look up, so it gets the active style;
  // otherwise the body decides.
  return body ? GetBodySheetMetalStyle(body, result) : GetActiveSheetMetalStyle(result);
}

HRESULT CSheetMetalPvtFactory::GetBodySheetMetalStyle(RDxBody* body, SheetMetalStyle** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(body, E_INVALIDARG);
  MBxUserSettingsAttribute* settings = nullptr;
  KX_TRY(GetSettings(settings));
  // Null means that this body has no style of its own, which is no error: the active style answers
  // for it.
  MBxSheetMetalRuleStyle* style = settings->GetBodyStyleOverride(*body);
  if (!style) {
    return GetActiveSheetMetalStyle(result);
  }
  const CComPtr<CKxSheetMetalStyles> styles = GetStyles();
  KX_REQUIRE(styles, E_FAIL);
  return styles->GetStyleObject(style, KX_IID_AND_OUT(result));
}

HRESULT CSheetMetalPvtFactory::GetActiveUnfoldMethod(UnfoldMethod** result) {
  KX_CLEAR_OUT(result);
  const CComPtr<CKxUnfoldMethods> methods = GetMethods();
  KX_REQUIRE(methods, E_FAIL);
  MBxUserSettingsAttribute* settings = nullptr;
  KX_TRY(GetSettings(settings));
  // When the unfold style is to come from the rule style, a missing rule style fails here, before
  // the active unfold style is asked for.
  KX_REQUIRE(!settings->UseRuleStyleUnfoldStyle() || settings->GetSheetMetalRuleStyle(), E_FAIL);
  MBxSheetMetalUnfoldStyle* style = settings->GetActiveUnfoldStyle();
  KX_REQUIRE(style, E_FAIL);
  return methods->GetUnfoldMethodObject(style, KX_IID_AND_OUT(result));
}

HRESULT CSheetMetalPvtFactory::GetUnfoldMethodOfState(MBxUnfoldStyleState* state, REFIID iid,
                                                      void** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(state, E_INVALIDARG);
  MBxSheetMetalUnfoldStyle* style = state->GetUnfoldStyle();
  KX_REQUIRE(style, E_FAIL);
  const CComPtr<CKxUnfoldMethods> methods = GetMethods();
  KX_REQUIRE(methods, E_FAIL);
  return methods->GetUnfoldMethodObject(style, iid, result);
}

HRESULT CSheetMetalPvtFactory::GetStyleObject(RSeIDed* style, REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(style, E_INVALIDARG);
  // The kind of the model object picks the collection. One that is neither a rule style nor an
  // unfold style ends in E_FAIL.
  if (KxIsA<MBxSheetMetalRuleStyle>(style)) {
    const CComPtr<CKxSheetMetalStyles> styles = GetStyles();
    KX_REQUIRE(styles, E_FAIL);
    return styles->GetStyleObject(style, iid, result);
  }
  KX_REQUIRE(KxIsA<MBxSheetMetalUnfoldStyle>(style), E_FAIL);
  const CComPtr<CKxUnfoldMethods> methods = GetMethods();
  KX_REQUIRE(methods, E_FAIL);
  return methods->GetUnfoldMethodObject(style, iid, result);
}

// A bend is known by one of its faces and its flag: the first held bend that has both is the one.
HRESULT CSheetMetalPvtFactory::GetBendObject(const MBxAPIBend& bend, REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(!bend.first.empty() || !bend.second.empty(), E_INVALIDARG);
  // One face is enough as a key. It comes from the first list, or from the second when the first
  // is empty; the check above ensures that one of them has a face.
  const MIxENTITY& key = bend.first.empty() ? bend.second.front() : bend.first.front();
  for (const CComPtr<CKxBend>& held : bends_.Objects()) {
    const HRESULT found = held->ContainsFace(key);
    KX_TRY(found);
    // Both must match: the same face with another flag is a different bend and gets an object of
    // its own. A failing face test ends the search instead of passing for a mismatch.
    if (found == S_OK && held->GetFlag() == bend.flag) {
      return held->QueryInterface(iid, result);
    }
  }
  // Numbers only go up and are not given back. If bend 3 fails to list its faces and is erased,
  // the next one is made as 4.
  const ULONG number = nextBend_++;
  const CComPtr<CKxBend> made = bends_.GetOrCreate(number, *this, bend);
  KX_REQUIRE(made, E_OUTOFMEMORY);
  // A bend whose faces could not all be listed is not kept, so that a later call lists them.
  if (const HRESULT listed = made->ListFaces(bend); FAILED(listed)) {
    bends_.Erase(number);
    return listed;
  }
  return made->QueryInterface(iid, result);
}

CComPtr<CKxASideDefinitions> CSheetMetalPvtFactory::GetASides() {
  return asides_.GetOrCreate(*this);
}

HRESULT CSheetMetalPvtFactory::GetASideDefinitions(ASideDefinitions** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(GetASides(), result);
}

HRESULT CSheetMetalPvtFactory::GetASideDefinitionObject(RSeIDed* definition,
                                                        ASideDefinition** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(definition, E_INVALIDARG);
  const CComPtr<CKxASideDefinitions> asides = GetASides();
  KX_REQUIRE(asides, E_FAIL);
  return asides->GetASideDefinitionObject(definition, KX_IID_AND_OUT(result));
}
