/*
 * Reads, describes and builds sheet-metal cuts. The live definition answers from the state of its
 * feature, and of its setters only put_CutNormal changes the model. The transient definition
 * stores a kind of extent with the distance, ends and direction that go with it; each Set member
 * replaces the kind, and Create later picks the service call by it. CreateCutDefinition starts
 * such a definition with the sheet's thickness as its distance, and Add runs Create and wraps the
 * feature that comes back.
 */
#include "features/sheetmetal/cut/cut_feature.h"

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/gone.h"
#include "apikit/variant_readers.h"
#include "core/arguments/objects.h"
#include "core/arguments/own_objects.h"
#include "core/clients_definition.h"
#include "core/document_state.h"
#include "core/factory/private_factory.h"
#include "featsvc/sheetmetal/cut_operations.h"
#include "featsvc/sheetmetal/sheet_metal_service.h"
#include "idl/sketch/profiles.h"
#include "idl/topology.h"
#include "idl/workfeatures/work_planes.h"
#include "platform/atl/com_bstr.h"

namespace {

// VARIANT_TRUE is -1, so a bool converted directly would give 1, which does not equal it.
constexpr VARIANT_BOOL AsFlag(bool value) {
  return value ? VARIANT_TRUE : VARIANT_FALSE;
}

// A planar face, or a work plane, that a cut may end on.
bool IsCutEnd(IDispatch* entity) {
  // A curved face has no plane and is turned down. The test serves the Set members; Create
  // resolves the same objects again through ReadEnd.
  if (KxAnswers(entity, IidOf<Face>())) {
    const KxObjectHandle handle = KxGetObjectHandle(entity);
    const MIxENTITY* face = handle.Detail<MIxENTITY>();
    return face && face->Kind() == MIxKind::kFace && MIxFACE(*face).Plane();
  }
  return KxAnswers(entity, IidOf<WorkPlane>());
}

// A held end as the host takes it; E_FAIL for one that stands for neither.
HRESULT ReadEnd(IDispatch* entity, bool extend, KxCutEnd& end) {
  // The end starts out empty, so that on success just one of plane and face is filled, and the
  // host can tell the two apart.
  end = {};
  end.extend = extend;
  KX_REQUIRE(KxAnswers(entity, IidOf<_IKxObjectSupport>()), E_FAIL);
  const KxObjectHandle handle = KxGetObjectHandle(entity);
  if (KxAnswers(entity, IidOf<WorkPlane>())) {
    end.plane = handle.As<RDxPlane>();
    return end.plane ? S_OK : E_FAIL;
  }
  KX_REQUIRE(KxAnswers(entity, IidOf<Face>()), E_FAIL);
  const MIxENTITY* face = handle.Detail<MIxENTITY>();
  // The client's object can outlive the face that it stood for, so the face is checked anew
  // although the object was accepted when the extent was set.
  KX_REQUIRE(face && *face, E_FAIL);
  end.face = *face;
  return S_OK;
}

// A distance as a text, whose value is 0, or as a number without a text.
HRESULT ReadDistance(const VARIANT& given, KxFeatureValue& distance) {
  distance = {};
  // Takes away one level of reference: a reference to a variant that holds the text "3 mm" is read
  // as that text, with the number left at 0.
  const VARIANT& value =
      given.vt == (VT_BYREF | VT_VARIANT) && given.pvarVal ? *given.pvarVal : given;
  if (value.vt == VT_BSTR || value.vt == (VT_BYREF | VT_BSTR)) {
    const BSTR text =
        value.vt == VT_BSTR ? value.bstrVal : (value.pbstrVal ? *value.pbstrVal : nullptr);
    // COM often takes a null BSTR for an empty string; here it is refused, since it gives no
    // distance.
    KX_REQUIRE(text, E_INVALIDARG);
    distance.text = text;
    return S_OK;
  }
  CComVariant number;
  // Converts into a variant of its own and leaves the given one as it is. A LONG of 5 becomes 5.0
  // with no text, and an empty variant converts to 0.
  const HRESULT changed = number.ChangeType(VT_R8, &value);
  KX_REQUIRE(SUCCEEDED(changed), KxRefuseUnconverted(changed, value, VT_R8, L"a number or a text"));
  distance.number = number.dblVal;
  return S_OK;
}

}  // namespace

// Translates the termination stored in the model into the kind of extent that clients see. A
// missing or unlisted termination fails with E_FAIL and leaves kind as the caller set it.
HRESULT KxGetCutExtentType(const RDxFeature& cut, PartFeatureExtentEnum& kind) {
  const std::optional<RDxTerminationEnum> termination = cut.GetValue(MBxCut::kTermination);
  KX_REQUIRE(termination.has_value(), E_FAIL);
  switch (static_cast<int>(*termination)) {
    case 1: {
      // Termination 1 covers two kinds, and the separate flag tells them apart. A missing flag
      // fails, as either answer could then be wrong. Termination 2 is read as a distance without
      // asking the flag, so the kind alone does not tell which termination is stored.
      const std::optional<bool> across = cut.GetValue(MBxCut::kCutAcrossBends);
      KX_REQUIRE(across.has_value(), E_FAIL);
      kind = *across ? kCutAcrossBendsExtent : kDistanceExtent;
      return S_OK;
    }
    case 2:
      kind = kDistanceExtent;
      return S_OK;
    case 4:
      kind = kToNextExtent;
      return S_OK;
    case 5:
      kind = kThroughAllExtent;
      return S_OK;
    case 6:
      kind = kFromToExtent;
      return S_OK;
    case 7:
      kind = kToExtent;
      return S_OK;
    default:
      return E_FAIL;
  }
}

// The live definition.

CKxCutDefinition::CKxCutDefinition(CKxCutFeature& feature) : KxAutomation(KxOwner(&feature)) {}

CKxCutFeature& CKxCutDefinition::Feature() const {
  return OwnerAs<CKxCutFeature>();
}

HRESULT CKxCutDefinition::get_CutAcrossBends(VARIANT_BOOL* value) {
  return Feature().GetStateFlag(MBxCut::kCutAcrossBends, value);
}

HRESULT CKxCutDefinition::get_CutNormal(VARIANT_BOOL* value) {
  return Feature().GetStateFlag(MBxCut::kCutNormal, value);
}

HRESULT CKxCutDefinition::get_ExtentType(PartFeatureExtentEnum* type) {
  KX_CLEAR_OUT(type);
  return Feature().GetExtentType(*type);
}

HRESULT CKxCutDefinition::get_Extent(PartFeatureExtent** extent) {
  KX_CLEAR_OUT(extent);
  PartFeatureExtentEnum kind = {};
  // The kind is read from the model at each call, because the extent object to hand out depends on
  // it and the feature may have been edited since.
  KX_TRY(Feature().GetExtentType(kind));
  return extent_.HandOut(Feature(), kind, false, extent);
}

HRESULT CKxCutDefinition::get_Parent(IDispatch** parent) {
  KX_CLEAR_OUT(parent);
  return Feature().QueryInterface(KX_IID_AND_OUT(parent));
}

HRESULT CKxCutDefinition::get_Profile(Profile** profile) {
  return Feature().GetStateObject(MBxCut::kProfile, profile);
}

// Like the Set members that follow, this changes nothing. Those that take an object still refuse a
// missing one first, so that the client hears of its own mistake ahead of the unsupported edit.
HRESULT CKxCutDefinition::put_Profile(Profile* profile) {
  KX_REQUIRE(profile, KxRefuseArgument(E_INVALIDARG, L"Profile", KxArgumentFault::kNotGiven));
  return KxNotImplemented();
}

HRESULT CKxCutDefinition::SetCutAcrossBendsExtent(VARIANT) {
  return KxNotImplemented();
}

HRESULT CKxCutDefinition::SetToExtent(IDispatch* toEntity, VARIANT_BOOL) {
  KX_REQUIRE(toEntity, KxRefuseArgument(E_INVALIDARG, L"toEntity", KxArgumentFault::kNotGiven));
  return KxNotImplemented();
}

HRESULT CKxCutDefinition::SetToNextExtent(PartFeatureExtentDirectionEnum) {
  return KxNotImplemented();
}

HRESULT CKxCutDefinition::SetThroughAllExtent(PartFeatureExtentDirectionEnum) {
  return KxNotImplemented();
}

HRESULT CKxCutDefinition::SetFromToExtent(IDispatch* fromEntity, VARIANT_BOOL, IDispatch* toEntity,
                                          VARIANT_BOOL) {
  KX_REQUIRE(fromEntity, KxRefuseArgument(E_INVALIDARG, L"fromEntity", KxArgumentFault::kNotGiven));
  KX_REQUIRE(toEntity, KxRefuseArgument(E_INVALIDARG, L"toEntity", KxArgumentFault::kNotGiven));
  return KxNotImplemented();
}

HRESULT CKxCutDefinition::SetDistanceExtent(VARIANT, PartFeatureExtentDirectionEnum) {
  return KxNotImplemented();
}

// Changes one flag of an existing cut by reading its whole data, altering the flag and writing
// everything back, so the other settings are carried over.
HRESULT CKxCutDefinition::put_CutNormal(VARIANT_BOOL value) {
  VARIANT_BOOL across = VARIANT_FALSE;
  KX_TRY(get_CutAcrossBends(&across));
  // A cut across bends is refused whatever the value, even when the client asks for VARIANT_FALSE.
  KX_REQUIRE(across == VARIANT_FALSE, E_FAIL);
  IKxSheetMetalFeatureService* service = nullptr;
  KX_TRY(KxGetSheetMetalService(Feature().Factory(), service));
  RDxFeature* cut = Feature().GetInternalFeature();
  KX_REQUIRE(cut, E_FAIL);
  // The zeros merely construct the object; GetCutData must succeed before the data is changed and
  // written back.
  CutData data(0, 0);
  KX_TRY(service->Cuts().GetCutData(*cut, data));
  data.SetCutNormal(value != VARIANT_FALSE);
  return service->Cuts().SetCutData(*cut, data);
}

// The transient definition.

CKxTransientCutDefinition::CKxTransientCutDefinition(CSheetMetalPvtFactory& owner,
                                                     RDxProfile& profile)
    : KxAutomation(owner), profile_(&profile), representation_(UTxUtil::GetPartRepID()) {}

HRESULT CKxTransientCutDefinition::TakeDistance(BSTR text) {
  // A plain VARIANT borrows the caller's string. A CComVariant would free it at the end of the
  // scope, while the caller still owns it.
  VARIANT given = {};
  given.vt = VT_BSTR;
  given.bstrVal = text;
  return distance_.Copy(&given);
}

HRESULT CKxTransientCutDefinition::get_CutAcrossBends(VARIANT_BOOL* value) {
  // There is no separate flag: the answer follows from the kind, so choosing another extent turns
  // it off.
  return KxGetValue(AsFlag(kind_ == kCutAcrossBendsExtent), value);
}

HRESULT CKxTransientCutDefinition::get_Extent(PartFeatureExtent** extent) {
  // A transient cut has no extent object to show; null with S_OK says so, and get_ExtentType still
  // gives the kind.
  KX_CLEAR_OUT(extent);
  return S_OK;
}

HRESULT CKxTransientCutDefinition::get_ExtentType(PartFeatureExtentEnum* type) {
  return KxGetValue(kind_, type);
}

HRESULT CKxTransientCutDefinition::get_Parent(IDispatch** parent) {
  KX_CLEAR_OUT(parent);
  return S_OK;
}

HRESULT CKxTransientCutDefinition::get_Profile(Profile** profile) {
  KX_CLEAR_OUT(profile);
  CCalvoraPvtFactory* factory = GetSheetMetalPvtFactory().Factory();
  KX_REQUIRE(factory, E_FAIL);
  // The profile goes with its sketch, or with its document when that is closed: what is asked of
  // it is then no valid argument.
  KX_REQUIRE(profile_.get(), KxFailGone(E_INVALIDARG));
  return factory->GetObjectFromRef(profile_.get(), KX_IID_AND_OUT(profile));
}

// An object that is no profile leaves the profile that it holds.
HRESULT CKxTransientCutDefinition::put_Profile(Profile* profile) {
  KX_REQUIRE(profile, KxRefuseArgument(E_INVALIDARG, L"Profile", KxArgumentFault::kNotGiven));
  KX_REQUIRE(KxAnswers(profile, IidOf<_IKxObjectSupport>()), E_FAIL);
  RSeIDed* internal = KxGetInternalObject(profile);
  KX_REQUIRE(internal, E_FAIL);
  // The check of the document comes before the one of the kind, and profile_ is assigned last, so
  // each refusal keeps the former profile.
  KX_TRY(KxRequireOwnNode(Factory(), internal));
  auto* given = KxMetaCast<RDxProfile>(internal);
  KX_REQUIRE(given,
             KxRefuseArgument(E_INVALIDARG, L"Profile", KxArgumentFault::kWrongKind, L"a profile"));
  profile_ = given;
  return S_OK;
}

HRESULT CKxTransientCutDefinition::SetCutAcrossBendsExtent(VARIANT distance) {
  KX_REQUIRE(representation_ != kFlatPatternRepID && !cutNormal_,
             KxFailByOwnRule(*this, E_FAIL,
                             L"a cut across bends is made in the folded model, not normal "
                             L"to its face"));
  // A value by reference would point into the client's memory once the call is over.
  KX_TRY(KxNameTheArgument(KxUtil::DereferenceVariant(distance, distance_), L"distance"));
  // Set after the distance is taken, so that a distance that is refused does not change the kind.
  // The direction is left alone, as Create does not pass one for this kind.
  kind_ = kCutAcrossBendsExtent;
  return S_OK;
}

HRESULT CKxTransientCutDefinition::SetToExtent(IDispatch* toEntity, VARIANT_BOOL extendToFace) {
  KX_REQUIRE(IsCutEnd(toEntity),
             KxRefuseArgument(E_INVALIDARG, L"toEntity", KxArgumentFault::kWrongKind));
  // The other end and the direction may keep values from an earlier Set call; Create reads just
  // the fields that belong to the current kind.
  kind_ = kToExtent;
  to_ = toEntity;
  extendTo_ = extendToFace != VARIANT_FALSE;
  return S_OK;
}

HRESULT CKxTransientCutDefinition::SetToNextExtent(PartFeatureExtentDirectionEnum direction) {
  // Symmetric is refused for this extent alone; SetThroughAllExtent and SetDistanceExtent take it.
  KX_REQUIRE(direction != kSymmetricExtentDirection,
             KxRefuseArgument(E_INVALIDARG, L"direction", KxArgumentFault::kOutOfRange,
                              L"a direction other than symmetric"));
  kind_ = kToNextExtent;
  direction_ = direction;
  return S_OK;
}

HRESULT CKxTransientCutDefinition::SetThroughAllExtent(PartFeatureExtentDirectionEnum direction) {
  kind_ = kThroughAllExtent;
  direction_ = direction;
  return S_OK;
}

HRESULT CKxTransientCutDefinition::SetFromToExtent(IDispatch* fromEntity,
                                                   VARIANT_BOOL extendFromFace, IDispatch* toEntity,
                                                   VARIANT_BOOL extendToFace) {
  // Both ends are checked before either is stored, so a bad second end leaves the earlier extent
  // whole.
  KX_REQUIRE(IsCutEnd(fromEntity),
             KxRefuseArgument(E_INVALIDARG, L"fromEntity", KxArgumentFault::kWrongKind));
  KX_REQUIRE(IsCutEnd(toEntity),
             KxRefuseArgument(E_INVALIDARG, L"toEntity", KxArgumentFault::kWrongKind));
  kind_ = kFromToExtent;
  from_ = fromEntity;
  to_ = toEntity;
  extendFrom_ = extendFromFace != VARIANT_FALSE;
  extendTo_ = extendToFace != VARIANT_FALSE;
  return S_OK;
}

HRESULT CKxTransientCutDefinition::SetDistanceExtent(VARIANT distance,
                                                     PartFeatureExtentDirectionEnum direction) {
  // The value is stored without being converted. Whether it is a number or a text shows only when
  // Create reads it.
  KX_TRY(KxNameTheArgument(KxUtil::DereferenceVariant(distance, distance_), L"distance"));
  kind_ = kDistanceExtent;
  direction_ = direction;
  return S_OK;
}

HRESULT CKxTransientCutDefinition::get_CutNormal(VARIANT_BOOL* value) {
  return KxGetValue(AsFlag(cutNormal_), value);
}

HRESULT CKxTransientCutDefinition::put_CutNormal(VARIANT_BOOL value) {
  // The counterpart of the check in SetCutAcrossBendsExtent: whichever of the two is called first,
  // the definition cannot come to hold both a cut across bends and the normal flag. Choosing
  // another extent lifts the refusal.
  KX_REQUIRE(kind_ != kCutAcrossBendsExtent, E_FAIL);
  cutNormal_ = value != VARIANT_FALSE;
  return S_OK;
}

// Resolves what the definition holds into the host's terms and makes the one service call that
// fits the kind. The objects were accepted earlier and may have gone since, so the profile and the
// ends are checked again, and cut stays null if a check fails.
HRESULT CKxTransientCutDefinition::Create(IKxSheetMetalFeatureService& service, RDxFeature*& cut) {
  cut = nullptr;
  RDxProfile* profile = profile_.get();
  KX_REQUIRE(profile, KxFailByOwnRule(*this, E_FAIL, L"the definition's profile is deleted"));
  KxFeatureValue distance;
  // Read ahead of the switch for every kind. A client that set no distance does not fail here for
  // want of one, since CreateCutDefinition has stored the thickness.
  KX_TRY(KxNameTheProperty(ReadDistance(distance_, distance), L"distance"));
  VARIANT_BOOL normal = VARIANT_FALSE;
  KX_TRY(get_CutNormal(&normal));
  const bool cutNormal = normal != VARIANT_FALSE;
  IKxCutOperations& cuts = service.Cuts();
  KxCutEnd from;
  KxCutEnd to;
  switch (kind_) {
    case kDistanceExtent:
      return cuts.CreateDistanceCut(*profile, distance, direction_, cutNormal, cut);
    case kToNextExtent:
      return cuts.CreateToNextCut(*profile, direction_, cutNormal, cut);
    case kToExtent:
      KX_TRY(ReadEnd(to_, extendTo_, to));
      return cuts.CreateToCut(*profile, to, cutNormal, cut);
    case kFromToExtent:
      KX_TRY(ReadEnd(from_, extendFrom_, from));
      KX_TRY(ReadEnd(to_, extendTo_, to));
      return cuts.CreateFromToCut(*profile, from, to, cutNormal, cut);
    case kThroughAllExtent:
      return cuts.CreateThroughAllCut(*profile, direction_, cutNormal, cut);
    case kCutAcrossBendsExtent:
      // Neither the normal flag nor the direction is passed: the setters keep the flag off for
      // this kind, and SetCutAcrossBendsExtent takes no direction.
      return cuts.CreateCutAcrossBendsCut(*profile, distance, cut);
    default:
      return E_FAIL;
  }
}

// The feature and its collection.

HRESULT CKxCutFeature::GetExtentType(PartFeatureExtentEnum& kind) const {
  // The feature is looked up at each call, since it can be deleted while a client still holds this
  // object; E_FAIL tells of that.
  const RDxFeature* cut = GetInternalFeature();
  KX_REQUIRE(cut, E_FAIL);
  return KxGetCutExtentType(*cut, kind);
}

HRESULT CKxCutFeature::get_Definition(CutDefinition** definition) {
  KX_CLEAR_OUT(definition);
  return KxHandOut(definition_.GetOrCreate(*this), definition);
}

HRESULT CKxCutFeatures::CreateCutDefinition(Profile* profile, CutDefinition** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(profile, KxRefuseArgument(E_INVALIDARG, L"profile", KxArgumentFault::kNotGiven));
  CComPtr<CSheetMetalPvtFactory> sheetMetal;
  KX_REQUIRE(SUCCEEDED(KxGetSheetMetalPvtFactoryObject(Factory(), sheetMetal)), E_FAIL);
  // A cut reaches as deep as the sheet is thick, unless told otherwise.
  CComPtr<SheetMetalStyle> style;
  KX_REQUIRE(SUCCEEDED(sheetMetal->GetActiveSheetMetalStyle(&style)) && style, E_FAIL);
  CComBSTR thickness;
  // The thickness is taken as a text and copied into the definition by TakeDistance, so switching
  // the active style later does not replace the distance of a definition already made. CComBSTR
  // frees the text received here.
  KX_TRY(style->get_Thickness(&thickness));
  KX_REQUIRE(KxAnswers(profile, IidOf<_IKxObjectSupport>()), E_FAIL);
  RSeIDed* given = KxGetInternalObject(profile);
  KX_REQUIRE(given, E_FAIL);
  // The profile must belong to this collection's document before its kind is looked at, the same
  // order as in put_Profile.
  KX_TRY(KxRequireOwnNode(Factory(), given));
  auto* internal = KxMetaCast<RDxProfile>(given);
  KX_REQUIRE(internal,
             KxRefuseArgument(E_INVALIDARG, L"profile", KxArgumentFault::kWrongKind, L"a profile"));
  const CComPtr<CKxTransientCutDefinition> made =
      KxNew<CKxTransientCutDefinition>(*sheetMetal, *internal);
  KX_REQUIRE(made, E_OUTOFMEMORY);
  // Done before the hand-out, so a client does not receive a definition without a distance if the
  // copy fails.
  KX_TRY(made->TakeDistance(thickness));
  return KxHandOut(made, result);
}

HRESULT CKxCutFeatures::Add(CutDefinition* definition, CutFeature** result) {
  KX_CLEAR_OUT(result);
  CKxTransientCutDefinition* transient = nullptr;
  KX_TRY(KxReadClientsDefinition(definition, E_FAIL, transient));
  IKxSheetMetalFeatureService* service = nullptr;
  // The service is found through this collection's factory, and each failure to find it is
  // reported as E_FAIL.
  KX_REQUIRE(SUCCEEDED(KxGetSheetMetalService(Factory(), service)), E_FAIL);
  RDxFeature* cut = nullptr;
  // A failure inside Create returns its own code, and no feature is wrapped.
  KX_TRY(transient->Create(*service, cut));
  return WrapNewFeature(cut, result, E_FAIL);
}
