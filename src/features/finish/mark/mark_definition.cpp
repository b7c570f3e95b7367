/*
 * Implements the definition of a mark in two forms. CKxTransientMarkDefinition keeps geometry
 * sets, direction and wrapping in memory, and KxMarkDefinitionToData carries them into the marking
 * data. CKxMarkDefinition belongs to an existing mark: it reads from the mark's states and writes
 * through an Edit, which begins the edit, lets the member alter `data_`, commits in End and cleans
 * up in its destructor. Copy gives an in-memory definition from either form.
 */
#include "features/finish/mark/mark_definition.h"

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/make_object.h"
#include "apikit/object_collection.h"
#include "apikit/object_factory.h"
#include "core/arguments/collections.h"
#include "core/arguments/objects.h"
#include "core/arguments/variants.h"
#include "core/enumerators/enum_variant.h"
#include "core/explained_refusal.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/part.h"
#include "dsgmodel/sketch/curve2.h"
#include "dsgmodel/sketch/string.h"
#include "featsvc/feature_creator.h"
#include "features/base/body_inputs.h"
#include "features/finish/mark/mark_feature.h"
#include "features/finish/mark/mark_geometry_set.h"
#include "idl/sketch/entity.h"
#include "idl/sketch/points.h"
#include "idl/sketch/text_boxes.h"
#include "idl/topology.h"
#include "platform/atl/com_bstr.h"

namespace {

using Mark = RDxMarkingFeature;

// The name of a mark style that a client passes; E_FAIL when it cannot be read.
HRESULT ReadStyleName(Asset* style, std::wstring& name) {
  KX_REQUIRE(style, E_FAIL);
  CComBSTR text;
  KX_REQUIRE(SUCCEEDED(style->get_Name(&text)), E_FAIL);
  name = text.View();
  return S_OK;
}

// The face of a client's object; E_FAIL for what is none.
HRESULT ReadFace(IUnknown* item, MIxFACE& face) {
  // Two tests are needed: the interface shows that the client's object is a face, and the handle
  // shows that it still leads to a face of the modeler.
  KX_REQUIRE(KxAnswersAny<Face>(item), E_FAIL);
  const KxObjectHandle handle = KxGetObjectHandle(item);
  const auto* entity = handle.Detail<MIxENTITY>();
  KX_REQUIRE(entity && MIxFACE(*entity), E_FAIL);
  face = MIxFACE(*entity);
  return S_OK;
}

// Puts a value in an argument that the caller passes in and out: what it held is released.
HRESULT Replace(VARIANT* target, CComVariant value) {
  // `former` takes over what the target held and releases it on return; Detach then hands the new
  // value over without another copy. The target must therefore be an initialized VARIANT, since
  // its old content is read.
  CComVariant former;
  KX_TRY(former.Attach(target));
  return value.Detach(target);
}

bool IsGiven(const VARIANT& value) {
  return !KxIsMissing(value);
}

}  // namespace

// Adds a client's curves and texts to one set of the data. Nodes added before a refused item stay
// in `set`, so a caller must not go on to commit the data after a failure.
HRESULT KxFillMarkSelection(IUnknown* geometry, KxMarkingData& data, KxMarkingSet& set) {
  return KxForEachItem(geometry, [&](IUnknown* item) -> HRESULT {
    const auto refuse = [](HRESULT failure) {
      return KxRefuseArgument(failure, {}, KxArgumentFault::kWrongKind,
                              L"curves and texts of one sketch of the part, none marked already");
    };
    // An object that is neither a sketch entity nor a text box gives E_INVALIDARG; the refusals
    // after this one carry the same text with E_FAIL.
    KX_REQUIRE((KxAnswersAny<SketchEntity, TextBox>(item)), refuse(E_INVALIDARG));
    KX_REQUIRE(!KxAnswersAny<SketchPoint>(item), refuse(E_FAIL));
    FBxPathedObject pathed;
    KX_TRY(KxRequirePathedObject(item, pathed));
    // A path that is not null means that the object is seen through an occurrence, while a mark
    // takes only geometry of the part itself.
    KX_REQUIRE(pathed.Path().IsNull(), refuse(E_FAIL));
    auto* node = KxMetaCast<RDxNode>(KxGetInternalObject(item));
    KX_REQUIRE(node && (KxIsA<RDxCurve2>(node) || KxIsA<RDxString>(node)), refuse(E_FAIL));
    // Both questions go to the whole data and not just to `set`: the first keeps all sets of a
    // mark in one sketch, the second keeps a node from being marked twice.
    KX_REQUIRE(data.IsFirstOrSameSketchSelection(*node) && data.IsNewSelection(*node),
               refuse(E_FAIL));
    set.GetSelectionSet().push_back(node);
    return S_OK;
  });
}

// Brings the data to as many sets as the definition has, then fills them by position. With three
// sets in the data and one in the definition, the last two are removed; with one and three, two
// are added.
HRESULT KxMarkDefinitionToData(CKxTransientMarkDefinition& definition, KxMarkingData& data) {
  const std::vector<CComPtr<CKxTransientMarkGeometrySet>> sets = definition.Sets();
  while (data.GetSetCount() > sets.size()) {
    data.RemoveLastSet();
  }
  while (data.GetSetCount() < sets.size()) {
    data.AddSet();
  }
  // Taken once the count is settled, so that `marking` and `sets` have the same length and one
  // index fits both.
  const std::vector<KxMarkingSet*> marking = data.GetMarkingSets();
  // Every selection is emptied before the first is filled. KxFillMarkSelection asks the data
  // whether a node is new, and nodes left in a later set would count as marked already.
  for (KxMarkingSet* set : marking) {
    set->GetSelectionSet().clear();
  }
  for (std::size_t index = 0; index < sets.size(); ++index) {
    CComPtr<ObjectCollection> geometry;
    CComPtr<Asset> style;
    KX_TRY(sets[index]->get_Geometry(&geometry));
    KX_TRY(sets[index]->get_Style(&style));
    std::wstring name;
    KX_TRY(ReadStyleName(style, name));
    marking[index]->SetStyleName(name);
    KX_TRY(KxFillMarkSelection(geometry, data, *marking[index]));
  }
  LONG direction = 0;
  KX_TRY(definition.get_Direction(&direction));
  // The code becomes two flags, and each case writes both, because the data may still hold those
  // of another direction.
  switch (direction) {
    case kOneWayMarkDirection:
      data.SetReverse(false);
      data.SetIsTwoWay(false);
      break;
    case kReversedMarkDirection:
      data.SetReverse(true);
      data.SetIsTwoWay(false);
      break;
    case kBothWaysMarkDirection:
      data.SetReverse(false);
      data.SetIsTwoWay(true);
      break;
    // put_Direction of the in-memory definition stores any number, so an unknown code is found out
    // only here.
    default:
      return KxRefuseArgument(E_FAIL, L"Direction", KxArgumentFault::kUnknownCode);
  }
  // Any code other than kWrappedMark counts as not wrapped. Faces that the definition holds are
  // passed on in either case.
  data.SetWrap(definition.Wrapping() == kWrappedMark);
  if (FaceCollection* faces = definition.WrapFaces()) {
    KX_TRY(KxForEachItem(faces, [&](IUnknown* item) -> HRESULT {
      MIxFACE face;
      KX_TRY(ReadFace(item, face));
      data.AddWrapFace(face);
      return S_OK;
    }));
  }
  data.SetIsAutomaticChain(definition.AutomaticChain());
  return S_OK;
}

// In memory.

CKxTransientMarkDefinition::CKxTransientMarkDefinition(KxObject& owner) : KxAutomation(owner) {}

CKxTransientMarkDefinition::~CKxTransientMarkDefinition() = default;

// An in-memory definition belongs to no mark yet, so its parent is null and the call still
// succeeds.
HRESULT CKxTransientMarkDefinition::get_Parent(IDispatch** parent) {
  KX_CLEAR_OUT(parent);
  return S_OK;
}

// The sets go through Add, so the copy has set objects of its own and later changes to its list do
// not reach this one. The wrap faces are shared: both definitions point to the same collection.
HRESULT CKxTransientMarkDefinition::Copy(MarkDefinition** copy) {
  KX_CLEAR_OUT(copy);
  const CComPtr<CKxTransientMarkDefinition> made =
      KxNew<CKxTransientMarkDefinition>(OwnerAs<KxObject>());
  KX_REQUIRE(made, E_OUTOFMEMORY);
  for (const CComPtr<CKxTransientMarkGeometrySet>& set : Sets()) {
    CComPtr<ObjectCollection> geometry;
    CComPtr<Asset> style;
    KX_TRY(set->get_Geometry(&geometry));
    KX_TRY(set->get_Style(&style));
    CComPtr<MarkGeometrySet> added;
    KX_TRY(made->Add(geometry, style, &added));
  }
  made->direction_ = direction_;
  made->wrapping_ = wrapping_;
  made->wrapFaces_ = wrapFaces_;
  made->automaticChain_ = automaticChain_;
  return made->QueryInterface(KX_IID_AND_OUT(copy));
}

HRESULT CKxTransientMarkDefinition::get_Count(LONG* count) {
  return KxGetValue(static_cast<LONG>(sets_.Size()), count);
}

HRESULT CKxTransientMarkDefinition::Add(ObjectCollection* geometry, Asset* style,
                                        MarkGeometrySet** set) {
  KX_CLEAR_OUT(set);
  // The key is used up even when a step below fails, so keys may have gaps and are not positions.
  const std::size_t key = nextKey_++;
  const CComPtr<CKxTransientMarkGeometrySet> made = KxNew<CKxTransientMarkGeometrySet>(*this, key);
  KX_REQUIRE(made, E_OUTOFMEMORY);
  // Style and geometry are set before the set is inserted, so a refused set never shows up in the
  // definition's list.
  KX_TRY(KxRecode(KxNameTheArgument(made->put_Style(style), L"style"), E_FAIL));
  KX_TRY(KxRecode(KxNameTheArgument(made->put_Geometry(geometry), L"geometry"), E_FAIL));
  KX_REQUIRE(sets_.Insert(key, made), E_OUTOFMEMORY);
  return made->QueryInterface(KX_IID_AND_OUT(set));
}

HRESULT CKxTransientMarkDefinition::get_Item(LONG index, MarkGeometrySet** set) {
  KX_CLEAR_OUT(set);
  const std::vector<CComPtr<CKxTransientMarkGeometrySet>> sets = Sets();
  // Has to come before the subtraction: clients count from 1, and an index of 0 would wrap around
  // to a huge position.
  KX_TRY(KxRequirePosition(index, sets.size(), L"index"));
  return sets[static_cast<std::size_t>(index) - 1]->QueryInterface(KX_IID_AND_OUT(set));
}

HRESULT CKxTransientMarkDefinition::get__NewEnum(IUnknown** enumerator) {
  KX_CLEAR_OUT(enumerator);
  KxObjectList items;
  for (const CComPtr<CKxTransientMarkGeometrySet>& set : Sets()) {
    // The step through MarkGeometrySet settles which IUnknown of the object is meant.
    items.push_back(static_cast<IUnknown*>(static_cast<MarkGeometrySet*>(set.p)));
  }
  return KxMakeEnumVariant(items, enumerator);
}

HRESULT CKxTransientMarkDefinition::get_Direction(LONG* direction) {
  return KxGetValue(direction_, direction);
}

HRESULT CKxTransientMarkDefinition::put_Direction(LONG direction) {
  direction_ = direction;
  return S_OK;
}

// All arguments are read into locals, and the fields are written only when nothing can fail any
// more, so a refused call leaves the definition unchanged.
HRESULT CKxTransientMarkDefinition::SetWrapping(LONG wrapping, VARIANT faces,
                                                VARIANT automaticChain) {
  if (wrapping == kWrappedMark) {
    KX_REQUIRE(IsGiven(faces), KxRefuseArgument(E_INVALIDARG, L"faces", KxArgumentFault::kNotGiven,
                                                L"for a wrapped mark"));
  }
  CComPtr<FaceCollection> stored;
  if (IsGiven(faces)) {
    CComPtr<IDispatch> object;
    KX_TRY(KxConvertVariant(faces, object));
    if (const CComQIPtr<FaceCollection> collection(object); collection) {
      stored = collection;
    } else {
      // A single face is taken too and put in a collection of one, so that `wrapFaces_` is either
      // null or a collection and its readers need no other case.
      KX_REQUIRE(KxAnswersAny<Face>(object),
                 KxRefuseArgument(E_INVALIDARG, L"faces", KxArgumentFault::kWrongKind));
      const CComPtr<CKxFaceCollection> single =
          KxNew<CKxFaceCollection>(KxCollectionContents(KxObjectList{object.p}));
      KX_REQUIRE(single, E_OUTOFMEMORY);
      stored = single;
    }
  }
  // An argument that is left out means false here, not the value that was set before.
  bool chain = false;
  if (IsGiven(automaticChain)) {
    KX_TRY(KxConvertVariant(automaticChain, chain));
  }
  wrapFaces_ = stored;
  automaticChain_ = chain;
  wrapping_ = wrapping;
  // A wrapped mark cannot go both ways, so that direction falls back to one way; a reversed
  // direction is kept.
  if (wrapping == kWrappedMark && direction_ == kBothWaysMarkDirection) {
    direction_ = kOneWayMarkDirection;
  }
  return S_OK;
}

HRESULT CKxTransientMarkDefinition::GetWrapping(LONG* wrapping, VARIANT* faces,
                                                VARIANT* automaticChain) {
  KX_REQUIRE(wrapping, E_INVALIDARG);
  *wrapping = wrapping_;
  // When the mark is not wrapped, `faces` and `automaticChain` keep what the caller passed in.
  if (wrapping_ == kNotWrappedMark) {
    return S_OK;
  }
  if (faces) {
    CComVariant held;
    // Without stored faces, the caller's argument is replaced by an empty VARIANT.
    if (wrapFaces_) {
      held = CComVariant(static_cast<IDispatch*>(wrapFaces_.p));
    }
    KX_TRY(Replace(faces, held));
  }
  if (automaticChain) {
    KX_TRY(Replace(automaticChain, CComVariant(automaticChain_)));
  }
  return S_OK;
}

// Of a mark.

CKxMarkDefinition::CKxMarkDefinition(CKxMarkFeature& feature) : KxAutomation(feature) {
  RDxPart* part = nullptr;
  // `data_` stays null when the factory or the part cannot be had, so members have to test it
  // before use.
  if (Factory() && SUCCEEDED(KxGetDocumentPart(*Factory(), part)) && part) {
    data_ = std::make_unique<KxMarkingData>(*part);
    data_->SetFeature(KxMetaCast<RDxMarkingFeature>(feature.GetInternalFeature()));
    data_->SetEditingFeature(true);
  }
}

CKxMarkDefinition::~CKxMarkDefinition() = default;

CKxMarkFeature& CKxMarkDefinition::Feature() const {
  return OwnerAs<CKxMarkFeature>();
}

HRESULT CKxMarkDefinition::GetCreator(IKxFeatureCreator*& creator) {
  creator = nullptr;
  KX_REQUIRE(Factory() && Factory()->DocumentSupport(), E_FAIL);
  return Feature().Hub().GetFeatureCreator(creator);
}

// Runs on every way out of a member, after End as well as after an early return, and so cleans up
// edits that were given up half way. It does nothing unless Begin obtained a handle.
CKxMarkDefinition::Edit::~Edit() {
  IKxFeatureCreator* creator = nullptr;
  if (begun_ && definition_.data_ && SUCCEEDED(definition_.GetCreator(creator))) {
    creator->Marks().CleanAfterMarkEdit(*definition_.data_, definition_.handle_);
  }
}

HRESULT CKxMarkDefinition::Edit::Begin() {
  RDxPart* part = nullptr;
  KX_REQUIRE(definition_.Factory() && SUCCEEDED(KxGetDocumentPart(*definition_.Factory(), part)),
             E_FAIL);
  RDxFeature* feature = definition_.Feature().GetInternalFeature();
  // A mark without an internal feature has nothing to edit. Begin succeeds without a handle, and
  // End then succeeds without a commit.
  if (!feature) {
    return S_OK;
  }
  KX_REQUIRE(definition_.data_, E_FAIL);
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(definition_.GetCreator(creator));
  // A begin that fails with a handle still leaves an edit to discard.
  const HRESULT begun =
      creator->Marks().BeginMarkEdit(*feature, *definition_.data_, definition_.handle_);
  begun_ = definition_.handle_ != nullptr;
  KX_TRY(begun);
  // A client may still hold the object of a set whose state the data no longer knows. Such an
  // object is detached so that it does not go on using that state.
  for (const CComPtr<CKxMarkGeometrySet>& set : definition_.sets_.Objects()) {
    if (!definition_.data_->GetMarkingSet(set->GetState())) {
      set->Detach();
    }
  }
  return S_OK;
}

// Must follow a successful Begin, which has made sure that `data_` is there for a mark with a
// feature.
HRESULT CKxMarkDefinition::Edit::End() {
  RDxFeature* feature = definition_.Feature().GetInternalFeature();
  if (!feature) {
    return S_OK;
  }
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(definition_.GetCreator(creator));
  return creator->Marks().EndMarkEdit(*feature, *definition_.data_, definition_.handle_);
}

// The pointers are not owned by the caller. Members fetch them anew on each call, and Add does so
// again after its edit, instead of keeping them.
HRESULT CKxMarkDefinition::States(std::vector<RDxMarkingState*>& states) const {
  RDxFeature* feature = nullptr;
  KX_TRY(Feature().GetFeature(feature));
  const auto* mark = KxMetaCast<RDxMarkingFeature>(feature);
  KX_REQUIRE(mark && mark->GetState(Mark::kMarkingSet), E_FAIL);
  states = mark->GetMarkingStates();
  return S_OK;
}

HRESULT CKxMarkDefinition::GetSetObject(RDxMarkingState* state, MarkGeometrySet** set) {
  KX_CLEAR_OUT(set);
  KX_REQUIRE(state, E_FAIL);
  // The set's object is kept under its state, paired with null. Forget has to build the same key
  // to find the entry again.
  return KxHandOut(sets_.GetOrCreate({state, nullptr}, *this, state), set);
}

void CKxMarkDefinition::Forget(RDxMarkingState* state) {
  sets_.Erase({state, nullptr});
}

HRESULT CKxMarkDefinition::get_Parent(IDispatch** parent) {
  KX_CLEAR_OUT(parent);
  return Feature().QueryInterface(KX_IID_AND_OUT(parent));
}

HRESULT CKxMarkDefinition::get_Count(LONG* count) {
  KX_CLEAR_OUT(count);
  std::vector<RDxMarkingState*> states;
  KX_TRY(States(states));
  return KxGetValue(static_cast<LONG>(states.size()), count);
}

HRESULT CKxMarkDefinition::get_Item(LONG index, MarkGeometrySet** set) {
  KX_CLEAR_OUT(set);
  std::vector<RDxMarkingState*> states;
  KX_TRY(States(states));
  KX_TRY(KxRequirePosition(index, states.size(), L"index"));
  return GetSetObject(states[static_cast<std::size_t>(index) - 1], set);
}

HRESULT CKxMarkDefinition::get__NewEnum(IUnknown** enumerator) {
  KX_CLEAR_OUT(enumerator);
  KX_REQUIRE(data_, E_FAIL);
  std::vector<RDxMarkingState*> states;
  KX_TRY(States(states));
  // Holds a reference to each set until the enumerator has been made from the plain pointers in
  // `items`.
  std::vector<CComPtr<MarkGeometrySet>> objects;
  KxObjectList items;
  for (RDxMarkingState* state : states) {
    CComPtr<MarkGeometrySet> object;
    KX_TRY(GetSetObject(state, &object));
    objects.push_back(object);
    items.push_back(object.p);
  }
  return KxMakeEnumVariant(items, enumerator);
}

HRESULT CKxMarkDefinition::get_Direction(LONG* direction) {
  KX_CLEAR_OUT(direction);
  bool bothWays = false;
  bool reversed = false;
  bool wrapped = false;
  KX_TRY(Feature().GetStateValue(Mark::kBothWays, bothWays));
  KX_TRY(Feature().GetStateValue(Mark::kReversed, reversed));
  KX_TRY(Feature().GetStateValue(Mark::kWrapped, wrapped));
  // A wrapped mark is never reported as going both ways, even if that state is set: with both ways
  // and wrapped true and reversed false, the result is kOneWayMarkDirection.
  if (bothWays && !wrapped) {
    return KxGetValue(LONG{kBothWaysMarkDirection}, direction);
  }
  return KxGetValue(LONG{reversed ? kReversedMarkDirection : kOneWayMarkDirection}, direction);
}

HRESULT CKxMarkDefinition::put_Direction(LONG direction) {
  // The range test needs the three direction codes to be consecutive, with one way as the lowest
  // and both ways as the highest.
  KX_REQUIRE(direction >= kOneWayMarkDirection && direction <= kBothWaysMarkDirection,
             E_INVALIDARG);
  Edit edit(*this);
  KX_REQUIRE(SUCCEEDED(edit.Begin()), E_FAIL);
  // Returning here skips End, so the edit is not committed and the destructor of `edit` cleans up
  // after it.
  if (data_ && data_->IsWrap() && direction == kBothWaysMarkDirection) {
    return KxFailBecause(E_INVALIDARG, L"Direction is not both ways while the mark is wrapped");
  }
  if (data_) {
    // Both flags are written each time, so choosing one direction clears the other: reversed gives
    // two-way false and reverse true.
    data_->SetIsTwoWay(direction == kBothWaysMarkDirection);
    data_->SetReverse(direction == kReversedMarkDirection);
  }
  KX_TRY(KxRecode(edit.End(), E_FAIL));
  return S_OK;
}

HRESULT CKxMarkDefinition::SetWrapping(LONG wrapping, VARIANT faces, VARIANT automaticChain) {
  Edit edit(*this);
  KX_TRY(edit.Begin());
  KX_REQUIRE(data_, E_FAIL);
  // Faces and chain are not looked at when the wrapping is switched off.
  if (wrapping == kNotWrappedMark) {
    data_->SetWrap(false);
    return edit.End();
  }
  KX_REQUIRE(IsGiven(faces), KxRefuseArgument(E_INVALIDARG, L"faces", KxArgumentFault::kNotGiven,
                                              L"for a wrapped mark"));
  CComPtr<IDispatch> object;
  KX_REQUIRE(SUCCEEDED(KxConvertVariant(faces, object)), E_FAIL);
  // Only a collection is accepted here, whereas the in-memory definition also takes a single face.
  const CComQIPtr<FaceCollection> collection(object);
  KX_REQUIRE(collection, KxRefuseArgument(E_INVALIDARG, L"faces", KxArgumentFault::kWrongKind,
                                          L"a face collection"));
  LONG count = 0;
  KX_TRY(collection->get_Count(&count));
  // An empty collection ends the edit with the wrapping as it was, and `automaticChain` is not
  // read.
  if (count == 0) {
    return edit.End();
  }
  // Wrapping is switched on only once a first face has been read. A face that cannot be read
  // returns before End, so nothing is committed.
  for (LONG index = 1; index <= count; ++index) {
    CComPtr<IDispatch> item;
    KX_TRY(collection->get_Item(index, &item));
    MIxFACE face;
    KX_TRY(ReadFace(item, face));
    data_->SetWrap(true);
    data_->AddWrapFace(face);
  }
  // An argument that is left out keeps the chain setting of the data, unlike in memory, where it
  // means false.
  if (IsGiven(automaticChain)) {
    bool chain = false;
    KX_TRY(KxConvertVariant(automaticChain, chain));
    data_->SetIsAutomaticChain(chain);
  }
  return edit.End();
}

HRESULT CKxMarkDefinition::GetWrapping(LONG* wrapping, VARIANT* faces, VARIANT* automaticChain) {
  KX_REQUIRE(wrapping, E_INVALIDARG);
  *wrapping = 0;
  bool wrapped = false;
  bool chain = false;
  KX_TRY(Feature().GetStateValue(Mark::kWrapped, wrapped));
  KX_TRY(Feature().GetStateValue(Mark::kAutomaticChain, chain));
  // For a mark that is not wrapped the chain is reported as false whatever its state says, and
  // `faces` is left untouched.
  if (!wrapped) {
    *wrapping = kNotWrappedMark;
    if (automaticChain) {
      KX_TRY(Replace(automaticChain, CComVariant(false)));
    }
    return S_OK;
  }
  *wrapping = kWrappedMark;
  if (faces) {
    RDxFaceSet* set = nullptr;
    KX_TRY(Feature().GetState(Mark::kWrapFaces, set));
    CCalvoraPvtFactory* factory = Factory();
    KX_REQUIRE(factory, E_FAIL);
    IKxObjectFactory* objects = nullptr;
    KX_TRY(factory->GetObjectFactory(objects));
    KxObjectList items;
    // Keeps each face object alive until the collection has been made from the pointers in
    // `items`.
    std::vector<CComPtr<IDispatch>> held;
    for (const MIxFACE& face : set->GetFaces()) {
      CComPtr<IDispatch> object;
      // Faces are made for the mark's own occurrence, so the client sees them in the same context
      // as the mark.
      KX_REQUIRE(SUCCEEDED(objects->ObjectFromEntity(face, Feature().Occurrence(),
                                                     KX_IID_AND_OUT(&object))) &&
                     object,
                 E_FAIL);
      held.push_back(object);
      items.push_back(object.p);
    }
    const CComPtr<CKxFaceCollection> collection =
        KxNew<CKxFaceCollection>(KxCollectionContents(items));
    KX_REQUIRE(collection, E_OUTOFMEMORY);
    KX_TRY(Replace(
        faces, CComVariant(static_cast<IDispatch*>(static_cast<FaceCollection*>(collection.p)))));
  }
  if (automaticChain) {
    KX_TRY(Replace(automaticChain, CComVariant(chain)));
  }
  return S_OK;
}

HRESULT CKxMarkDefinition::Add(ObjectCollection* geometry, Asset* style, MarkGeometrySet** set) {
  KX_CLEAR_OUT(set);
  KX_REQUIRE(geometry, KxRefuseArgument(E_INVALIDARG, L"geometry", KxArgumentFault::kNotGiven));
  KX_REQUIRE(style, KxRefuseArgument(E_INVALIDARG, L"style", KxArgumentFault::kNotGiven));
  Edit edit(*this);
  KX_REQUIRE(SUCCEEDED(edit.Begin()) && data_, E_FAIL);
  // The set is added inside the edit, so geometry or a style that is refused below returns before
  // End and the new set is not committed.
  KxMarkingSet& added = data_->AddSet();
  KX_TRY(KxRecode(KxNameTheArgument(KxFillMarkSelection(geometry, *data_, added), L"geometry"),
                  E_FAIL));
  std::wstring name;
  KX_TRY(ReadStyleName(style, name));
  added.SetStyleName(name);
  KX_TRY(KxRecode(edit.End(), E_FAIL));
  // The new set has a state only after the edit has ended, which is why the states are read here;
  // the last one is taken as the new set's.
  std::vector<RDxMarkingState*> states;
  KX_TRY(States(states));
  KX_REQUIRE(!states.empty(), E_FAIL);
  return GetSetObject(states.back(), set);
}

// Every set, then the wrapping, then the direction: a direction both ways is refused while the
// copy is wrapped, as the mark keeps it.
HRESULT CKxMarkDefinition::Copy(MarkDefinition** copy) {
  KX_CLEAR_OUT(copy);
  KX_REQUIRE(Factory(), E_FAIL);
  // The copy is owned by the collection that the mark belongs to and not by the mark, so it does
  // not depend on this definition.
  const CComPtr<CKxTransientMarkDefinition> made =
      KxNew<CKxTransientMarkDefinition>(Feature().Hub());
  KX_REQUIRE(made, E_OUTOFMEMORY);
  std::vector<RDxMarkingState*> states;
  KX_REQUIRE(SUCCEEDED(States(states)), E_FAIL);
  for (RDxMarkingState* state : states) {
    CComPtr<MarkGeometrySet> set;
    CComPtr<ObjectCollection> geometry;
    CComPtr<Asset> style;
    CComPtr<MarkGeometrySet> added;
    KX_REQUIRE(SUCCEEDED(GetSetObject(state, &set)) && SUCCEEDED(set->get_Geometry(&geometry)) &&
                   SUCCEEDED(set->get_Style(&style)) &&
                   SUCCEEDED(made->Add(geometry, style, &added)),
               E_FAIL);
  }
  LONG wrapping = 0;
  CComVariant faces;
  CComVariant chain;
  KX_REQUIRE(SUCCEEDED(GetWrapping(&wrapping, &faces, &chain)), E_FAIL);
  KX_REQUIRE(SUCCEEDED(made->SetWrapping(wrapping, faces, chain)), E_FAIL);
  LONG direction = 0;
  // get_Direction does not give both ways for a wrapped mark, so the direction stored here always
  // agrees with the wrapping set above.
  KX_REQUIRE(SUCCEEDED(get_Direction(&direction)) && SUCCEEDED(made->put_Direction(direction)),
             E_FAIL);
  return made->QueryInterface(KX_IID_AND_OUT(copy));
}
