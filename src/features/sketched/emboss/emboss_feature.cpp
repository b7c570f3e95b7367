/*
 * Reads clients' emboss arguments and implements the properties of an emboss feature. The free
 * functions turn profiles, depths, directions and wrap faces into model values or refusals. The
 * feature's type is not stored as such: ReadType derives it from the state, and the depth,
 * direction and wrap getters and setters depend on it. Changes go through BeginEdit and then the
 * creator's emboss operations. The style, appearance and source properties share one stored
 * appearance name, in which the default name means that the feature's appearance is used.
 */
#include "features/sketched/emboss/emboss_feature.h"

#include "apikit/appearance_service.h"
#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/object_factory.h"
#include "basekit/messages.h"
#include "core/arguments/objects.h"
#include "core/arguments/own_objects.h"
#include "core/arguments/texts.h"
#include "core/arguments/variants.h"
#include "core/factory/private_factory.h"
#include "featsvc/feature_creator.h"
#include "features/hub/part_features.h"
#include "geomlibx/surfaces.h"
#include "idl/sketch/profiles.h"
#include "idl/topology.h"
#include "objstore/services.h"
#include "platform/atl/com_bstr.h"

namespace {

HRESULT RefuseWrapFace() {
  return KxRefuseArgument(E_INVALIDARG, L"wrapFace", KxArgumentFault::kWrongKind,
                          L"a planar or conical face");
}

// Whatever the reader found wrong with it, a depth is refused with E_INVALIDARG.
HRESULT RefuseDepth(const VARIANT& depth, HRESULT read) {
  // Asked ahead of the reader's code, so that an omitted depth is reported as not given and not as
  // a bad number.
  if (KxIsMissing(depth)) {
    return KxRefuseArgument(E_INVALIDARG, L"depth", KxArgumentFault::kNotGiven);
  }
  // The reader's E_INVALIDARG is taken to mean a number that is not finite; its other failures
  // mean a value that is neither number nor text.
  if (read == E_INVALIDARG) {
    return KxRefuseArgument(E_INVALIDARG, L"depth", KxArgumentFault::kNotFinite);
  }
  return KxRefuseArgument(E_INVALIDARG, L"depth", KxArgumentFault::kNotNumber, L"nor a text");
}

// This name marks an emboss without an appearance of its own. The getters compare the stored name
// with it and put_EmbossAppearanceSourceType writes it, so they must all take it from here.
std::wstring_view DefaultAppearanceName() {
  return UTxUtil::LoadUTxMessage(UTxMessageId::kDefaultAppearanceName);
}

}  // namespace

// The profile stays null until the object has passed. An open profile is E_FAIL, while an object
// that is no profile at all is E_INVALIDARG.
HRESULT KxReadEmbossProfile(const CCalvoraPvtFactory* factory, IUnknown* object,
                            RDxProfile*& profile) {
  profile = nullptr;
  const CComQIPtr<_IKxObjectSupport> support(object);
  KX_REQUIRE(support, E_FAIL);
  KxObjectHandle handle;
  KX_TRY(support->GetObject(&handle));
  KX_TRY(KxRequireOwnNode(factory, handle.Node()));
  // Asked before the cast below, so an open profile is turned away whatever that cast would
  // answer.
  KX_REQUIRE(!handle.As<RDxOpenProfile>(), E_FAIL);
  profile = handle.As<RDxProfile>();
  return profile ? S_OK : E_INVALIDARG;
}

// The reading for arguments that come straight from a client: it names the argument in its
// refusals, and on S_OK the profile is never null.
HRESULT KxReadClientsEmbossProfile(const CCalvoraPvtFactory* factory, IUnknown* object,
                                   std::wstring_view argument, RDxProfile*& profile) {
  profile = nullptr;
  KX_REQUIRE(object, KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kNotGiven));
  KX_REQUIRE(KxAnswers(object, IidOf<_IKxObjectSupport>()),
             KxRefuseMissingNode(E_INVALIDARG, object, argument));
  // KxReadEmbossProfile asks this again, but its failures are folded into the wrong-kind refusal
  // below; asking here first keeps this failure's own code and reason.
  KX_TRY(KxRequireOwnNode(factory, KxGetInternalObject(object), argument));
  KX_REQUIRE(
      SUCCEEDED(KxReadEmbossProfile(factory, object, profile)),
      KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kWrongKind, L"a closed profile"));
  return S_OK;
}

// The direction comes as a LONG, so it may hold a number that is no direction; that is refused
// first. Then the type counts: kSymmetricExtentDirection passes for kSketchPlaneEmboss, but is
// refused with a reason for kRaisedEmboss.
HRESULT KxRequireEmbossDirection(EmbossTypeEnum type, LONG direction, std::wstring_view argument) {
  KX_REQUIRE(direction == kDefaultExtentDirection || direction == kReversedExtentDirection ||
                 direction == kSymmetricExtentDirection,
             KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kUnknownCode));
  KX_REQUIRE(type == kSketchPlaneEmboss || direction != kSymmetricExtentDirection,
             KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kUnknownCode,
                              L"only an emboss of the sketch plane goes both ways"));
  return S_OK;
}

// An omitted argument is S_OK with an empty face. A null object is something else: it was passed
// but holds nothing, and is refused as not given.
HRESULT KxReadOptionalWrapFace(const VARIANT& value, MIxFACE& face) {
  face = {};
  if (KxIsMissing(value)) {
    return S_OK;
  }
  CComVariant object;
  // Scripting clients may pass the variant by reference, so it is resolved before its type is
  // changed.
  KX_TRY(KxUtil::DereferenceVariant(value, object));
  KX_REQUIRE(SUCCEEDED(object.ChangeType(VT_DISPATCH)), RefuseWrapFace());
  KX_REQUIRE(object.pdispVal,
             KxRefuseArgument(E_INVALIDARG, L"wrapFace", KxArgumentFault::kNotGiven));
  const CComQIPtr<_IKxObjectSupport> support(object.pdispVal);
  KX_REQUIRE(support, RefuseWrapFace());
  KxObjectHandle handle;
  KX_TRY(support->GetObject(&handle));
  const auto* entity = handle.Detail<MIxENTITY>();
  // A handle without an entity gives an empty face, which the check below refuses together with
  // faces of the wrong shape.
  const MIxFACE found = entity ? MIxFACE(*entity) : MIxFACE();
  const ZmGeRoundSurface* round = found ? found.RoundSurface() : nullptr;
  // Being round is not enough: a round surface of a kind other than kCone is refused.
  const bool conical = round && round->type() == ZmGeEntityKind::kCone;
  KX_REQUIRE(found && (found.Plane() || conical), RefuseWrapFace());
  face = found;
  return S_OK;
}

// A null wrapFace pointer means that the type takes no wrap face, and the shape's own is left
// alone; a pointer to a missing variant empties it. The direction is copied unchecked, as
// KxRequireEmbossDirection is a separate call.
HRESULT KxReadEmbossShape(EmbossTypeEnum type, const VARIANT& depth, LONG direction,
                          const VARIANT* wrapFace, KxEmbossShape& shape) {
  shape.type = type;
  shape.direction = direction;
  const HRESULT read = KxGetStringOrDouble(depth, shape.depth.number, shape.depth.text);
  KX_REQUIRE(SUCCEEDED(read), RefuseDepth(depth, read));
  if (wrapFace) {
    KX_TRY(KxReadOptionalWrapFace(*wrapFace, shape.wrapFace));
  }
  return S_OK;
}

HRESULT CKxEmbossFeature::ReadType(EmbossTypeEnum& type) const {
  type = kRaisedEmboss;
  const RDxFeature* feature = GetInternalFeature();
  KX_REQUIRE(feature && feature->GetOperation(), E_FAIL);
  bool fromSketchPlane = false;
  KX_TRY(GetStateValue(RDxEmboss::kFromSketchPlane, fromSketchPlane));
  // The sketch plane flag outranks the operation: an emboss with the flag set and a kCut operation
  // is kSketchPlaneEmboss, not kSunkenEmboss. Without the flag, an operation other than kCut
  // leaves kRaisedEmboss.
  if (fromSketchPlane) {
    type = kSketchPlaneEmboss;
  } else if (*feature->GetOperation() == RDxOperationEnum::kCut) {
    type = kSunkenEmboss;
  }
  return S_OK;
}

// The three ChangeToKind methods differ in the type they pass and in whether they have a wrap
// face. Depth and wrap face are read before BeginEdit, so a refusal of either begins no edit.
HRESULT CKxEmbossFeature::ChangeTo(EmbossTypeEnum type, const VARIANT& depth, LONG direction,
                                   const VARIANT* wrapFace) {
  KxEmbossShape shape;
  KX_TRY(KxReadEmbossShape(type, depth, direction, wrapFace, shape));
  RDxFeature* feature = nullptr;
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(BeginEdit(feature, creator));
  KX_TRY(KxRequireEmbossDirection(type, direction, L"direction"));
  return creator->Embosses().RedefineEmboss(*feature, shape);
}

HRESULT CKxEmbossFeature::ChangeToKind1(VARIANT depth, PartFeatureExtentDirectionEnum direction,
                                        VARIANT wrapFace) {
  return ChangeTo(kRaisedEmboss, depth, direction, &wrapFace);
}

HRESULT CKxEmbossFeature::ChangeToKind2(VARIANT depth, PartFeatureExtentDirectionEnum direction,
                                        VARIANT wrapFace) {
  return ChangeTo(kSunkenEmboss, depth, direction, &wrapFace);
}

HRESULT CKxEmbossFeature::ChangeToKind3(VARIANT depth, PartFeatureExtentDirectionEnum direction) {
  // There is no wrap face to pass, so the null pointer skips its reading.
  return ChangeTo(kSketchPlaneEmboss, depth, direction, nullptr);
}

HRESULT CKxEmbossFeature::get_EmbossType(EmbossTypeEnum* type) {
  KX_REQUIRE(type, E_INVALIDARG);
  return ReadType(*type);
}

// Complements get_SecondParameter: for a given type one of them hands out a parameter and the
// other answers S_OK with null. A sketch plane emboss keeps its depth in another slot,
// kSketchPlaneDepth.
HRESULT CKxEmbossFeature::get_DepthParameter(Parameter** result) {
  KX_CLEAR_OUT(result);
  EmbossTypeEnum type = {};
  KX_TRY(ReadType(type));
  return type == kSketchPlaneEmboss ? S_OK : GetStateParameter(RDxEmboss::kDepth, result);
}

HRESULT CKxEmbossFeature::get_SecondParameter(Parameter** result) {
  KX_CLEAR_OUT(result);
  EmbossTypeEnum type = {};
  KX_TRY(ReadType(type));
  return type == kSketchPlaneEmboss ? GetStateParameter(RDxEmboss::kSketchPlaneDepth, result)
                                    : S_OK;
}

HRESULT CKxEmbossFeature::get_Direction(PartFeatureExtentDirectionEnum* direction) {
  KX_CLEAR_OUT(direction);
  bool bothSides = false;
  bool reversed = false;
  // Two flags make up three directions, and kBothSides wins: when both are set the answer is
  // kSymmetricExtentDirection, and kReversed counts just when kBothSides is clear.
  KX_TRY(GetStateValue(RDxEmboss::kBothSides, bothSides));
  KX_TRY(GetStateValue(RDxEmboss::kReversed, reversed));
  *direction = bothSides  ? kSymmetricExtentDirection
               : reversed ? kReversedExtentDirection
                          : kDefaultExtentDirection;
  return S_OK;
}

HRESULT CKxEmbossFeature::put_Direction(PartFeatureExtentDirectionEnum direction) {
  EmbossTypeEnum type = {};
  // The type is needed first, because it decides whether the symmetric direction is allowed.
  KX_TRY(ReadType(type));
  KX_TRY(KxRequireEmbossDirection(type, direction, L"Direction"));
  RDxFeature* feature = nullptr;
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(BeginEdit(feature, creator));
  return creator->Embosses().SetEmbossDirection(*feature, direction);
}

HRESULT CKxEmbossFeature::get_Profile(Profile** result) {
  return GetStateObject(RDxEmboss::kProfile, result);
}

HRESULT CKxEmbossFeature::put_Profile(Profile* profile) {
  RDxProfile* given = nullptr;
  KX_TRY(KxReadClientsEmbossProfile(Factory(), profile, L"Profile", given));
  CComPtr<Profile> present;
  KX_TRY(get_Profile(&present));
  RDxProfile* current = nullptr;
  // A failure here concerns the profile that the emboss already has, so it becomes a plain E_FAIL
  // and not a refusal of the client's argument.
  KX_REQUIRE(SUCCEEDED(KxReadEmbossProfile(Factory(), present, current)), E_FAIL);
  // Sketches are compared by identity: a profile of another sketch is refused even if its shape is
  // the same.
  KX_REQUIRE(given->GetPlanarSketch() == current->GetPlanarSketch(),
             KxRefuseArgument(E_INVALIDARG, L"Profile", KxArgumentFault::kWrongKind,
                              L"a profile of the emboss's sketch"));
  RDxFeature* feature = nullptr;
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(BeginEdit(feature, creator));
  return creator->Embosses().SetEmbossProfile(*feature, given);
}

HRESULT CKxEmbossFeature::get_WrapFace(Face** result) {
  KX_CLEAR_OUT(result);
  EmbossTypeEnum type = {};
  KX_TRY(ReadType(type));
  bool wraps = false;
  KX_TRY(GetStateValue(RDxEmboss::kWrapsToFace, wraps));
  // An emboss that wraps to nothing is no error: the client gets S_OK and a null face.
  if (type == kSketchPlaneEmboss || !wraps) {
    return S_OK;
  }
  RDxFaceSet* faces = nullptr;
  KX_TRY(GetState(RDxEmboss::kWrapFace, faces));
  const std::vector<MIxFACE> found = faces->GetFaces();
  // Past the check above the emboss does wrap, so having no face to show is a failure; otherwise
  // the first one is handed out.
  KX_REQUIRE(!found.empty(), E_FAIL);
  IKxObjectFactory* objects = nullptr;
  KX_TRY(Factory()->GetObjectFactory(objects));
  return objects->ObjectFromEntity(found.front(), Occurrence(), KX_IID_AND_OUT(result));
}

// A face that stands for nothing is refused, as the adds refuse it.
HRESULT CKxEmbossFeature::put_WrapFace(IDispatch* face) {
  EmbossTypeEnum type = {};
  KX_TRY(ReadType(type));
  KX_REQUIRE(type != kSketchPlaneEmboss,
             KxFailBecause(E_FAIL, L"an emboss on its sketch's plane wraps to no face"));
  KX_REQUIRE(face, KxRefuseArgument(E_INVALIDARG, L"WrapFace", KxArgumentFault::kNotGiven));
  const CComQIPtr<_IKxObjectSupport> support(face);
  KX_REQUIRE(support,
             KxRefuseArgument(E_FAIL, L"WrapFace", KxArgumentFault::kWrongKind, L"a face"));
  KxObjectHandle handle;
  KX_TRY(support->GetObject(&handle));
  const auto* entity = handle.Detail<MIxENTITY>();
  // The handle may carry no entity, or one that is itself empty; both are refused before an edit
  // begins.
  KX_REQUIRE(entity && *entity,
             KxRefuseArgument(E_INVALIDARG, L"WrapFace", KxArgumentFault::kWrongKind, L"a face"));
  RDxFeature* feature = nullptr;
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(BeginEdit(feature, creator));
  return creator->Embosses().SetEmbossWrapFace(*feature, MIxFACE(*entity));
}

HRESULT CKxEmbossFeature::get_WrapToFace(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  EmbossTypeEnum type = {};
  KX_TRY(ReadType(type));
  // A sketch plane emboss never wraps, so its flag is not read and the cleared value stands.
  return type == kSketchPlaneEmboss ? S_OK : GetStateFlag(RDxEmboss::kWrapsToFace, value);
}

HRESULT CKxEmbossFeature::GetAppearanceName(std::wstring& name) const {
  KX_TRY(GetStateValue(RDxEmboss::kAppearanceName, name));
  // An empty name is a failure, because the callers would otherwise take it for an appearance of
  // the emboss's own, as it differs from the default name.
  return name.empty() ? E_FAIL : S_OK;
}

// The one place where the stored name is changed. EmbossStyle, EmbossAppearance and the source
// type all end here, so setting one of them changes what the others read.
HRESULT CKxEmbossFeature::SetStyleName(const std::wstring& name) {
  RDxFeature* feature = nullptr;
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(BeginEdit(feature, creator));
  return creator->Embosses().SetEmbossStyleName(*feature, name);
}

HRESULT CKxEmbossFeature::get_EmbossStyle(IDispatch** result) {
  KX_CLEAR_OUT(result);
  std::wstring name;
  KX_TRY(GetAppearanceName(name));
  // The document's appearances hold no style of that name, as the code of a failed lookup says.
  KX_REQUIRE(name != DefaultAppearanceName(),
             KxFailBecause(E_INVALIDARG,
                           L"the emboss has no style of its own: it takes the "
                           L"appearance of the feature"));
  auto* appearances = KxGetInterface<IKxAppearanceService>(GetInternalFeature());
  KX_REQUIRE(appearances, E_FAIL);
  CComPtr<Asset> asset;
  KX_TRY(appearances->GetAppearance(name, &asset));
  return KxHandOut(asset, result);
}

HRESULT CKxEmbossFeature::put_EmbossStyle(IDispatch* style) {
  const CComQIPtr<Asset> asset(style);
  // A null style and an object that is no Asset both leave this pointer null; the style itself
  // tells which refusal to give.
  KX_REQUIRE(asset,
             style ? KxRefuseArgument(E_INVALIDARG, L"EmbossStyle", KxArgumentFault::kWrongKind,
                                      L"an appearance")
                   : KxRefuseArgument(E_INVALIDARG, L"EmbossStyle", KxArgumentFault::kNotGiven));
  CComBSTR name;
  KX_TRY(asset->get_Name(&name));
  return SetStyleName(std::wstring(BstrView(name)));
}

HRESULT CKxEmbossFeature::get_EmbossAppearance(Asset** result) {
  KX_CLEAR_OUT(result);
  std::wstring name;
  KX_TRY(GetAppearanceName(name));
  // The default name is not looked up among the appearances: it stands for the feature's own,
  // which get_Appearance supplies.
  if (name == DefaultAppearanceName()) {
    return get_Appearance(result);
  }
  auto* appearances = KxGetInterface<IKxAppearanceService>(GetInternalFeature());
  KX_REQUIRE(appearances, E_FAIL);
  return appearances->GetAppearance(name, result);
}

HRESULT CKxEmbossFeature::put_EmbossAppearance(Asset* appearance) {
  KX_REQUIRE(appearance,
             KxRefuseArgument(E_INVALIDARG, L"EmbossAppearance", KxArgumentFault::kNotGiven));
  auto* appearances = KxGetInterface<IKxAppearanceService>(GetInternalFeature());
  KX_REQUIRE(appearances, E_FAIL);
  std::wstring name;
  KX_TRY(appearances->ReadAppearanceName(appearance, name));
  return SetStyleName(name);
}

HRESULT CKxEmbossFeature::get_EmbossAppearanceSourceType(AppearanceSourceTypeEnum* source) {
  KX_TRY(KxGetValue(kOwnAppearance, source));
  std::wstring name;
  KX_TRY(GetAppearanceName(name));
  *source = name == DefaultAppearanceName() ? kAppearanceFromFeature : kOwnAppearance;
  return S_OK;
}

// Giving up the emboss's own appearance is the one change allowed here, since kOwnAppearance alone
// would not say which one to use. Afterwards get_EmbossAppearance answers with the feature's
// appearance.
HRESULT CKxEmbossFeature::put_EmbossAppearanceSourceType(AppearanceSourceTypeEnum source) {
  KX_REQUIRE(
      source == kAppearanceFromFeature,
      KxRefuseArgument(E_INVALIDARG, L"EmbossAppearanceSourceType", KxArgumentFault::kUnknownCode,
                       L"an appearance of its own is given with EmbossAppearance"));
  return SetStyleName(std::wstring(DefaultAppearanceName()));
}
