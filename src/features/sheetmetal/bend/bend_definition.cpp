/*
 * Serves the definition of a sheet-metal bend in two forms. The client's form keeps its values in
 * members, starts from the active unfold method and sheet-metal style, and gives everything up at
 * once through GetValues. The model's form finds the feature's bend with GetBend when it is asked
 * for a value, and its setters hand the change to the sheet-metal service. Four of those setters
 * first pass BeginFaceEdit, which admits only bends that belong to a face feature. Copy leads from
 * the model's form to the client's.
 */
#include "features/sheetmetal/bend/bend_definition.h"

#include "apikit/argument_refusal.h"
#include "core/arguments/objects.h"
#include "core/document_state.h"
#include "core/factory/private_factory.h"
#include "core/model/sheet_metal.h"
#include "dsgmodel/features/sheetmetal/making_checks.h"
#include "featsvc/sheetmetal/sheet_metal_service.h"
#include "features/base/topology_listing.h"
#include "features/sheetmetal/values.h"
#include "platform/atl/com_bstr.h"
#include "platform/atl/com_variant.h"

// `linear` narrows what is accepted to straight edges. The client's put_Edges asks for that;
// GetValues and the model's put_Edges take edges of any kind.
HRESULT KxReadBendEdges(IUnknown* edges, bool linear, std::vector<MIxEDGE>& result) {
  using Base = CKxSheetMetalFeatureDefinitionBase;
  return Base::CollectEdges(edges, result, linear ? Base::kLinearEdge : Base::kAnyEdge);
}

// Gives null for an object of another class, so callers can use it as a test of kind.
CKxTransientBendDefinition* KxTransientBendDefinitionOf(IUnknown* object) {
  return dynamic_cast<CKxTransientBendDefinition*>(KxObject::From(object));
}

// The client's definition.

CKxTransientBendDefinition::CKxTransientBendDefinition(CSheetMetalPvtFactory& owner)
    : KxAutomation(owner) {
  ApplyDefaults();
}

CKxTransientBendDefinition::CKxTransientBendDefinition(CKxSheetMetalTransientDefinitionBase* face)
    : KxAutomation(face) {
  ApplyDefaults();
}

// Runs in the constructors, which cannot return a failure, so the result is kept in `defaults_`
// for whoever made the object to ask about. The unfold method comes first; if it fails, the radius
// is not read at all.
void CKxTransientBendDefinition::ApplyDefaults() {
  CComPtr<UnfoldMethod> method;
  if (FAILED(defaults_ = GetActiveUnfoldMethod(method)) || !method) {
    return;
  }
  // `unfold_` refers to the style without promising that it still exists, and `hasUnfold_` records
  // that one was set. The two must change together, because later a set flag with an empty
  // reference is read as a deleted style.
  unfold_ = RSeRef<MBxSheetMetalUnfoldStyle>(
      KxMetaCast<MBxSheetMetalUnfoldStyle>(KxGetInternalObject(method)));
  hasUnfold_ = unfold_.get() != nullptr;
  if (!hasUnfold_) {
    defaults_ = E_FAIL;
    return;
  }
  CComPtr<SheetMetalStyle> style;
  CComBSTR radius;
  if (FAILED(defaults_ = GetActiveSheetMetalStyle(style)) || !style ||
      FAILED(defaults_ = style->get_BendRadius(&radius))) {
    return;
  }
  // A style always has a bend radius: no text is a lack of memory.
  if (!radius) {
    defaults_ = E_OUTOFMEMORY;
    return;
  }
  // The radius is taken over as the style's text, with 0.0 in the place of the number.
  radius_ = {0.0, std::wstring(radius, radius.Length())};
}

// Gathers what a maker of bends needs in one structure. On failure `values` may be partly filled,
// so it is of use only after S_OK.
HRESULT CKxTransientBendDefinition::GetValues(KxBendValues& values) {
  values = {};
  // `edges_` is the client's own collection and not a snapshot, so its edges are read now and may
  // differ from those that put_Edges checked. No collection gives an empty list.
  if (edges_) {
    KX_TRY(KxReadBendEdges(edges_, false, values.edges));
  }
  values.extendAligned = extendAligned_;
  // The client's property and the stored value are opposites: "as selected" true means flip false.
  values.flipFixedEdge = !fixedEdgeAsSelected_;
  values.radius = radius_;
  values.connectionType = connectionType_;
  values.unfoldStyleNotOverridden = notOverridden_;
  // A style deleted since it was set is an error with a reason. Without this check the null would
  // look like a definition that never had an unfold method.
  if (hasUnfold_) {
    values.unfoldStyle = unfold_.get();
    KX_REQUIRE(values.unfoldStyle,
               KxFailByOwnRule(*this, E_FAIL, L"the bend definition's unfold method is deleted"));
  }
  CKxTransientBendOptions* options = Options();
  KX_REQUIRE(options, E_OUTOFMEMORY);
  values.options = options->GetValues();
  return S_OK;
}

// Takes the values as they are, without the checks that the setters make: the connection type is
// not tested against the range and the edges are not read. Callers must pass values that already
// hold, as Copy does with those of an existing bend. A null `unfold` removes the default method.
void CKxTransientBendDefinition::SetAll(const KxFeatureValue& radius, EdgeCollection* edges,
                                        bool extendAligned, LONG connectionType,
                                        bool fixedEdgeAsSelected,
                                        MBxSheetMetalUnfoldStyle* unfold) {
  radius_ = radius;
  edges_ = edges;
  extendAligned_ = extendAligned;
  connectionType_ = connectionType;
  fixedEdgeAsSelected_ = fixedEdgeAsSelected;
  unfold_ = RSeRef<MBxSheetMetalUnfoldStyle>(unfold);
  hasUnfold_ = unfold != nullptr;
}

HRESULT CKxTransientBendDefinition::get_Edges(EdgeCollection** edges) {
  return KxHandOutOrNull(edges_, edges);
}

HRESULT CKxTransientBendDefinition::put_Edges(EdgeCollection* edges) {
  // The edges are read only to check them; what is kept is the collection. A refusal leaves the
  // earlier edges in place, and null clears them.
  if (edges) {
    std::vector<MIxEDGE> read;
    KX_TRY(KxReadBendEdges(edges, true, read));
  }
  edges_ = edges;
  return S_OK;
}

HRESULT CKxTransientBendDefinition::get_BendRadius(VARIANT* radius) {
  return KxHandOutValue(radius_, radius);
}

HRESULT CKxTransientBendDefinition::put_BendRadius(VARIANT radius) {
  KxFeatureValue read;
  // The value is read as a length into a local and tested before it is stored, so a refused radius
  // leaves the old one. Text and number are both kept.
  KX_TRY(ReadValue(radius, RDxUnitKind::kLength, read.text, read.number));
  KX_TRY(KxRefuseFault(MBxWhyBendRadiusMakesNothing(read.number)));
  radius_ = read;
  return S_OK;
}

HRESULT CKxTransientBendDefinition::get_BendExtendAligned(VARIANT_BOOL* aligned) {
  return KxGetFlag(extendAligned_, aligned);
}

HRESULT CKxTransientBendDefinition::put_BendExtendAligned(VARIANT_BOOL aligned) {
  extendAligned_ = aligned != VARIANT_FALSE;
  return S_OK;
}

HRESULT CKxTransientBendDefinition::get_ConnectionType(BendConnectionTypeEnum* type) {
  return KxGetValue(static_cast<BendConnectionTypeEnum>(connectionType_), type);
}

HRESULT CKxTransientBendDefinition::put_ConnectionType(BendConnectionTypeEnum type) {
  // Both ends of the range are accepted. The member itself is a plain LONG, so this check is what
  // keeps a client's stray value out.
  KX_REQUIRE(type >= kFullBendConnection && type <= kDefaultBendConnection, E_INVALIDARG);
  connectionType_ = type;
  return S_OK;
}

HRESULT CKxTransientBendDefinition::get_FixedEdgeAsSelected(VARIANT_BOOL* selected) {
  return KxGetFlag(fixedEdgeAsSelected_, selected);
}

HRESULT CKxTransientBendDefinition::put_FixedEdgeAsSelected(VARIANT_BOOL selected) {
  fixedEdgeAsSelected_ = selected != VARIANT_FALSE;
  return S_OK;
}

HRESULT CKxTransientBendDefinition::get_BendOptions(BendOptions** options) {
  return options_.HandOut(*this, options);
}

HRESULT CKxTransientBendDefinition::put_BendOptions(BendOptions* options) {
  return options_.Assign(*this, options);
}

HRESULT CKxTransientBendDefinition::get_UnfoldMethod(UnfoldMethod** method) {
  KX_CLEAR_OUT(method);
  // Without a method the answer is null and S_OK; with one whose style has been deleted it is
  // E_FAIL below.
  if (!hasUnfold_) {
    return S_OK;
  }
  // The factory finds a method by an unfold style state and not by a style, so the style is
  // wrapped in a local state for the call.
  MBxUnfoldStyleState state(unfold_.get());
  KX_REQUIRE(state.GetUnfoldStyle(), E_FAIL);
  return GetSheetMetalPvtFactory().GetUnfoldMethodOfState(&state, KX_IID_AND_OUT(method));
}

HRESULT CKxTransientBendDefinition::put_UnfoldMethod(UnfoldMethod* method) {
  // Null is refused because giving up the method has its own property, put_HasUnfoldMethod.
  KX_REQUIRE(method, KxRefuseArgument(E_INVALIDARG, L"UnfoldMethod", KxArgumentFault::kNotGiven));
  auto* style = KxMetaCast<MBxSheetMetalUnfoldStyle>(KxGetInternalObject(method));
  KX_REQUIRE(style, E_FAIL);
  unfold_ = RSeRef<MBxSheetMetalUnfoldStyle>(style);
  hasUnfold_ = true;
  // Naming a method is itself an override, so the mark for "not overridden" has to go with it.
  notOverridden_ = false;
  return S_OK;
}

HRESULT CKxTransientBendDefinition::get_Parent(IDispatch** parent) {
  KX_CLEAR_OUT(parent);
  CKxSheetMetalTransientDefinitionBase* face = GetParentDefinition();
  // A definition that stands alone has no parent and answers null with S_OK.
  return face ? face->ExternalQueryInterface(KX_IID_AND_OUT(parent)) : S_OK;
}

HRESULT CKxTransientBendDefinition::Copy(BendDefinition** copy) {
  KX_CLEAR_OUT(copy);
  return E_NOTIMPL;
}

HRESULT CKxTransientBendDefinition::get_HasUnfoldMethod(VARIANT_BOOL* has) {
  return KxGetFlag(hasUnfold_, has);
}

HRESULT CKxTransientBendDefinition::put_HasUnfoldMethod(VARIANT_BOOL has) {
  // Checked first, so that a refused value leaves the present method untouched. Setting a method
  // goes through put_UnfoldMethod.
  KX_TRY(KxRequireUnfoldMethodGivenUp(has));
  unfold_ = {};
  hasUnfold_ = false;
  return S_OK;
}

// The definition of a bend of the model.

HRESULT CKxBendDefinition::GetBend(MBxBend*& bend) const {
  RDxFeature* feature = GetInternalFeature();
  if (KxIsFlangePlate<MBxFaceFeature>(feature)) {
    feature = KxGetParentFlangeBend(feature);
  }
  bend = KxMetaCast<MBxBend>(feature);
  return bend ? S_OK : E_FAIL;
}

// Null means that the bend does not belong to a face feature. Callers use this as a test as well
// as to get the face.
MBxFaceFeature* CKxBendDefinition::FaceOfBend(const MBxBend& bend) const {
  return KxIsFlangeBend<MBxFaceFeature>(&bend)
             ? KxMetaCast<MBxFaceFeature>(KxGetBrowserParent(&bend))
             : nullptr;
}

// Covers bends of flanges and contour flanges. Those of face features are left out, so this is not
// simply the opposite of having no face.
bool CKxBendDefinition::IsFlangeKindBend(const MBxBend& bend) const {
  return KxIsFlangeBend<MBxFlangeFeature>(&bend) || KxIsFlangeBend<MBxContourFlangeFeature>(&bend);
}

// The common start of the setters for edges, alignment, connection type and fixed edge. Those
// operations take the face feature and not the bend, so a bend without one is answered with
// E_NOTIMPL. On S_OK both results are set, and neither is owned by the caller.
HRESULT CKxBendDefinition::BeginFaceEdit(MBxFaceFeature*& face, IKxBendOperations*& bends) const {
  MBxBend* bend = nullptr;
  KX_TRY(GetBend(bend));
  face = FaceOfBend(*bend);
  KX_REQUIRE(face, E_NOTIMPL);
  IKxSheetMetalFeatureService* service = nullptr;
  KX_TRY(GetSheetMetalService(service));
  bends = &service->Bends();
  return S_OK;
}

// The state belongs to the bend; the pointer is for use at once and must not be kept beyond it.
HRESULT CKxBendDefinition::GetUnfoldStyleState(const MBxUnfoldStyleState*& state) {
  state = nullptr;
  MBxBend* bend = nullptr;
  KX_TRY(GetBend(bend));
  state = &bend->GetUnfoldStyleState();
  return S_OK;
}

HRESULT CKxBendDefinition::get_Edges(EdgeCollection** edges) {
  KX_CLEAR_OUT(edges);
  MBxBend* bend = nullptr;
  KX_TRY(GetBend(bend));
  // A flange's edges are its edge sets'; a contour flange's bend keeps those it runs along.
  if (KxIsFlangeBend<MBxFlangeFeature>(bend)) {
    return S_OK;
  }
  const RDxEdgeSet* set = bend->GetState(MBxBend::kEdges);
  // A bend of a face feature may have no edge set, which gives null and S_OK. For other bends that
  // reach this point a missing set is a failure.
  KX_REQUIRE(set, FaceOfBend(*bend) ? S_OK : E_FAIL);
  KX_REQUIRE(Factory(), E_FAIL);
  KxListingRule rule;
  // References to edges that are gone are skipped and do not fail the call. If none are left, the
  // client gets null and not an empty collection.
  rule.dead = KxDeadReference::kLeftOut;
  rule.noneWhenEmpty = true;
  rule.occurrence = GetContextOccurrence();
  return KxListEdgeSet(*Factory(), *set, rule, edges);
}

HRESULT CKxBendDefinition::put_Edges(EdgeCollection* edges) {
  // The edges are read before the bend is looked up, so a bad collection is reported even where
  // the bend could not be edited. A null collection passes on an empty list.
  std::vector<MIxEDGE> read;
  if (edges) {
    KX_TRY(KxReadBendEdges(edges, false, read));
  }
  MBxFaceFeature* face = nullptr;
  IKxBendOperations* bends = nullptr;
  KX_TRY(BeginFaceEdit(face, bends));
  return bends->SetFaceBendEdges(*face, read);
}

HRESULT CKxBendDefinition::get_BendRadius(VARIANT* radius) {
  KX_CLEAR_OUT(radius);
  MBxBend* bend = nullptr;
  KX_TRY(GetBend(bend));
  // The radius comes from the bend's parameter, unlike in the client's form, which holds a value
  // of its own.
  return KxHandOutParameter(Factory(), bend->GetState(MBxBend::kBendRadius), radius);
}

HRESULT CKxBendDefinition::put_BendRadius(VARIANT) {
  return E_NOTIMPL;
}

HRESULT CKxBendDefinition::get_BendExtendAligned(VARIANT_BOOL* aligned) {
  KX_CLEAR_OUT(aligned);
  MBxBend* bend = nullptr;
  KX_TRY(GetBend(bend));
  const std::optional<bool> stored = bend->GetValue(MBxBend::kExtendAligned);
  // A bend that stores no such value is a failure, so that the client does not take it for false.
  KX_REQUIRE(stored, E_FAIL);
  return KxGetFlag(*stored, aligned);
}

HRESULT CKxBendDefinition::put_BendExtendAligned(VARIANT_BOOL aligned) {
  MBxFaceFeature* face = nullptr;
  IKxBendOperations* bends = nullptr;
  KX_TRY(BeginFaceEdit(face, bends));
  return bends->SetFaceBendExtendAligned(*face, aligned != VARIANT_FALSE);
}

HRESULT CKxBendDefinition::get_ConnectionType(BendConnectionTypeEnum* type) {
  KX_CLEAR_OUT(type);
  MBxBend* bend = nullptr;
  KX_TRY(GetBend(bend));
  // Bends of flanges and contour flanges answer with the default type, before the stored value is
  // required.
  if (IsFlangeKindBend(*bend)) {
    return KxGetValue(kDefaultBendConnection, type);
  }
  KX_REQUIRE(bend->GetValue(MBxBend::kConnectionType), E_FAIL);
  LONG code = KxConnectionCodeOf(*bend);
  // The default code can also stand for an instance bend, and only the service can tell. With that
  // code and no face feature, a yes from the service gives kInstanceBendConnection and a no keeps
  // the default. A bend of a face feature is not asked about.
  if (code == kDefaultBendConnection && !FaceOfBend(*bend)) {
    IKxSheetMetalFeatureService* service = nullptr;
    KX_TRY(GetSheetMetalService(service));
    bool instance = false;
    KX_TRY(service->Bends().IsInstanceBend(*bend, instance));
    code = instance ? kInstanceBendConnection : code;
  }
  return KxGetValue(static_cast<BendConnectionTypeEnum>(code), type);
}

HRESULT CKxBendDefinition::put_ConnectionType(BendConnectionTypeEnum type) {
  MBxFaceFeature* face = nullptr;
  IKxBendOperations* bends = nullptr;
  KX_TRY(BeginFaceEdit(face, bends));
  // No range check is made here; the type goes to the service as given.
  return bends->SetFaceBendConnectionType(*face, type);
}

HRESULT CKxBendDefinition::get_FixedEdgeAsSelected(VARIANT_BOOL* selected) {
  KX_CLEAR_OUT(selected);
  MBxBend* bend = nullptr;
  KX_TRY(GetBend(bend));
  const std::optional<bool> flip = bend->GetValue(MBxBend::kFlipFixedEdge);
  KX_REQUIRE(flip, E_FAIL);
  // The bend stores the flip, so the answer is inverted: a stored true reads as VARIANT_FALSE.
  return KxGetFlag(!*flip, selected);
}

HRESULT CKxBendDefinition::put_FixedEdgeAsSelected(VARIANT_BOOL selected) {
  MBxFaceFeature* face = nullptr;
  IKxBendOperations* bends = nullptr;
  KX_TRY(BeginFaceEdit(face, bends));
  // The host takes the client's value as it stands.
  return bends->SetFaceBendFixedEdge(*face, selected != VARIANT_FALSE);
}

HRESULT CKxBendDefinition::get_BendOptions(BendOptions** options) {
  return options_.HandOut(*this, options);
}

HRESULT CKxBendDefinition::put_BendOptions(BendOptions* options) {
  KX_REQUIRE(options, KxRefuseArgument(E_INVALIDARG, L"BendOptions", KxArgumentFault::kNotGiven));
  MBxBend* bend = nullptr;
  KX_TRY(GetBend(bend));
  // Options of flange and contour flange bends cannot be set here. Other bends need no face
  // feature, since the service takes the bend itself.
  KX_REQUIRE(!IsFlangeKindBend(*bend), E_INVALIDARG);
  // Only the client's kind of options object carries values that can be read out at once; an
  // options object of another kind is refused.
  const CKxTransientBendOptions* given = KxTransientBendOptionsOf(options);
  KX_REQUIRE(given, KxRefuseOtherOptions(E_FAIL));
  IKxSheetMetalFeatureService* service = nullptr;
  KX_TRY(GetSheetMetalService(service));
  return service->Options().SetBendOptions(*bend, given->GetValues());
}

HRESULT CKxBendDefinition::put_UnfoldMethod(UnfoldMethod* method) {
  KX_REQUIRE(method, KxRefuseArgument(E_INVALIDARG, L"UnfoldMethod", KxArgumentFault::kNotGiven));
  auto* style = KxMetaCast<MBxSheetMetalUnfoldStyle>(KxGetInternalObject(method));
  KX_REQUIRE(style, E_FAIL);
  MBxBend* bend = nullptr;
  KX_TRY(GetBend(bend));
  IKxSheetMetalFeatureService* service = nullptr;
  KX_TRY(GetSheetMetalService(service));
  // Works on the bend itself, so unlike the setters that use BeginFaceEdit it is open to bends
  // without a face feature.
  return service->Bends().SetUnfoldStyle(*bend, style);
}

HRESULT CKxBendDefinition::put_HasUnfoldMethod(VARIANT_BOOL has) {
  KX_TRY(KxRequireUnfoldMethodGivenUp(has));
  MBxBend* bend = nullptr;
  KX_TRY(GetBend(bend));
  IKxSheetMetalFeatureService* service = nullptr;
  KX_TRY(GetSheetMetalService(service));
  // A null style is how the service is told to drop the bend's own unfold method.
  return service->Bends().SetUnfoldStyle(*bend, nullptr);
}

HRESULT CKxBendDefinition::get_Parent(IDispatch** parent) {
  KX_CLEAR_OUT(parent);
  // The definition of the face that this bend came from is the parent when there is one; otherwise
  // the base class answers.
  if (CKxSheetMetalFeatureDefinitionBase* face = GetParentDefinition()) {
    return face->ExternalQueryInterface(KX_IID_AND_OUT(parent));
  }
  return Served::get_Parent(parent);
}

// Builds a client's definition from the bend and hands it out only when every step has succeeded,
// so a failure leaves the out pointer null.
HRESULT CKxBendDefinition::Copy(BendDefinition** copy) {
  KX_CLEAR_OUT(copy);
  CComPtr<CSheetMetalPvtFactory> sheetMetal;
  KX_TRY(KxGetSheetMetalPvtFactoryObject(Factory(), sheetMetal));
  const CComPtr<CKxTransientBendDefinition> made = KxNew<CKxTransientBendDefinition>(*sheetMetal);
  KX_REQUIRE(made, E_OUTOFMEMORY);
  // The constructor may have failed to read the defaults. That ends the copy, although SetAll
  // replaces most of them below.
  KX_TRY(made->GetDefaultsResult());
  BendConnectionTypeEnum connection = {};
  VARIANT_BOOL aligned = VARIANT_FALSE;
  VARIANT_BOOL selected = VARIANT_FALSE;
  CComPtr<EdgeCollection> edges;
  // Reading through the getters carries their rules over: a flange's bend, for instance, gives
  // null edges and the default connection type.
  KX_TRY(get_ConnectionType(&connection));
  KX_TRY(get_BendExtendAligned(&aligned));
  KX_TRY(get_FixedEdgeAsSelected(&selected));
  KX_TRY(get_Edges(&edges));
  MBxBend* bend = nullptr;
  KX_TRY(GetBend(bend));
  KxFeatureValue radius;
  // The radius is read as a feature value and not through get_BendRadius, because SetAll takes
  // that form.
  KX_TRY(KxReadParameterValue(Factory(), bend->GetState(MBxBend::kBendRadius), radius));
  const MBxUnfoldStyleState* state = nullptr;
  KX_TRY(GetUnfoldStyleState(state));
  // A bend without an unfold style passes null here, which clears the active method that the
  // constructor had set.
  made->SetAll(radius, edges, aligned != VARIANT_FALSE, connection, selected != VARIANT_FALSE,
               state->GetUnfoldStyle());
  // The options are copied into the options object that the new definition already has.
  KX_TRY(options_.CopyTo(*this, *made->Options()));
  return KxHandOut(made, copy);
}
