/*
 * Reads, holds, edits and previews the inputs of a face offset. Free functions turn a client's raw
 * arguments into one KxFaceOffsetInputs, and the in-memory definition and the preview both go
 * through them, so an argument is read alike in each. The in-memory definition keeps distance,
 * tolerance and type as given until its ReadInputs runs. The definition of a feature holds no
 * values: its getters read the feature's states, and its setters read all the inputs, change what
 * they must and send the whole set to the feature service. Copy leads from the second kind to the
 * first.
 */
#include "features/surfaces/face_offset/face_offset_definition.h"

#include <utility>

#include "apikit/argument_refusal.h"
#include "apikit/object_factory.h"
#include "apikit/variant_readers.h"
#include "core/arguments/collections.h"
#include "core/arguments/known_codes.h"
#include "core/arguments/variants.h"
#include "core/enumerators/host_object_enumerators.h"
#include "core/explained_refusal.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/brep_id.h"
#include "dsgmodel/features/surfaces/face_offset.h"
#include "dsgmodel/topology.h"
#include "featsvc/feature_service.h"
#include "featsvc/surfaces/offset_approximation.h"
#include "features/base/part_feature_base.h"
#include "features/base/topology_listing.h"
#include "features/base/twin_feature.h"
#include "modelquery/fbx_object.h"
#include "objpaths/path.h"
#include "paramcore/fragment.h"
#include "paramcore/parameters/real.h"

namespace {

using States = RDxFaceOffsetStates;

// Replaces a tolerance left out and comes back when the default is turned on, in both definitions.
// The in-memory definition's member starts from its own 0.1 in the class, so the two numbers have
// to change together.
constexpr double kDefaultTolerance = 0.1;

VARIANT_BOOL AsFlag(bool value) {
  return value ? VARIANT_TRUE : VARIANT_FALSE;
}

// A tolerance put as the property of that name.
HRESULT CheckTolerance(double tolerance) {
  // Both ends are allowed: 0 and 1 pass, 1.5 is refused. A NaN fails the comparisons and is
  // refused too, which a test for "below 0 or above 1" would let through.
  KX_REQUIRE(tolerance >= 0.0 && tolerance <= 1.0,
             KxRefuseArgument(E_INVALIDARG, L"ApproximationTolerance", KxArgumentFault::kOutOfRange,
                              L"0 to 1"));
  return S_OK;
}

}  // namespace

HRESULT KxReadFaceOffsetDistance(const VARIANT& value, KxFaceOffsetInputs& inputs) {
  KX_REQUIRE(!KxIsMissing(value), E_FAIL);
  // VT_BYREF is masked out so that a text by reference takes the same branch as a plain one. The
  // text "2 mm" gives distanceText "2 mm" with distance 0; the number 2.5 gives distance 2.5 with
  // an empty text, so a text that is not empty tells the two apart.
  if ((value.vt & ~VT_BYREF) == VT_BSTR) {
    KX_TRY(KxConvertVariant(value, inputs.distanceText));
    // An empty text is no distance, as the made feature's parameter refuses it.
    KX_REQUIRE(!inputs.distanceText.empty(),
               KxRefuseArgument(E_INVALIDARG, L"distance", KxArgumentFault::kEmpty));
    inputs.distance = 0;
    return S_OK;
  }
  KX_TRY(KxConvertVariant(value, inputs.distance));
  inputs.distanceText.clear();
  return S_OK;
}

HRESULT KxReadFaceOffsetTolerance(const VARIANT& value, double& tolerance) {
  if (KxIsMissing(value)) {
    tolerance = kDefaultTolerance;
    return S_OK;
  }
  return KxConvertVariant(value, tolerance);
}

HRESULT KxReadFaceOffsetInputs(const CCalvoraPvtFactory* factory, IUnknown* faces,
                               const VARIANT& distance, VARIANT_BOOL reverse,
                               VARIANT_BOOL automaticFaceChain, VARIANT_BOOL defaultTolerance,
                               const VARIANT& tolerance, LONG approximationType,
                               KxFaceOffsetInputs& inputs) {
  inputs = {};
  KX_TRY(KxCollectPathedObjects(factory, faces, inputs.faces));
  KX_TRY(KxReadFaceOffsetDistance(distance, inputs));
  KX_TRY(KxReadFaceOffsetTolerance(tolerance, inputs.tolerance));
  // The in-memory definition's setter takes any number as the type; this is where an unknown one
  // is refused, before the host gets it.
  KX_TRY(KxRequireKnownCode(approximationType, kOffsetApproximationCodes, L"approximationType"));
  inputs.reverse = reverse != VARIANT_FALSE;
  inputs.automaticFaceChain = automaticFaceChain != VARIANT_FALSE;
  inputs.defaultTolerance = defaultTolerance != VARIANT_FALSE;
  inputs.approximationType = approximationType;
  return S_OK;
}

// In memory.

CKxTransientFaceOffsetDefinition::CKxTransientFaceOffsetDefinition(KxObject& owner)
    : KxAutomation(owner) {}

HRESULT CKxTransientFaceOffsetDefinition::SetDistance(const VARIANT& distance) {
  if (KxIsMissing(distance)) {
    // The default is a text, so ReadInputs later gives it as the expression "0.1 in" with the
    // number 0. It has to be filled in here, as KxReadFaceOffsetDistance answers a distance left
    // out with E_FAIL.
    CComVariant usual(L"0.1 in");
    // A text that could not be made for want of memory holds that failure in its place.
    KX_REQUIRE(usual.vt != VT_ERROR || usual.scode != E_OUTOFMEMORY, E_OUTOFMEMORY);
    distance_ = std::move(usual);
    return S_OK;
  }
  // Kept as given: Add reads it.
  return KxCopyArgument(distance, distance_, L"distance");
}

// Values are checked here and not when they are stored: a distance that is no number, or an
// unknown type, is kept without complaint and fails at this call. The definition does not change,
// so it can be read again.
HRESULT CKxTransientFaceOffsetDefinition::ReadInputs(const CCalvoraPvtFactory* factory,
                                                     KxFaceOffsetInputs& inputs) const {
  return KxReadFaceOffsetInputs(factory, faces_, distance_, AsFlag(reverse_),
                                AsFlag(automaticFaceChain_), AsFlag(defaultTolerance_), tolerance_,
                                approximationType_, inputs);
}

HRESULT CKxTransientFaceOffsetDefinition::get_AutomaticFaceChain(VARIANT_BOOL* value) {
  return KxGetFlag(automaticFaceChain_, value);
}

HRESULT CKxTransientFaceOffsetDefinition::get_Reverse(VARIANT_BOOL* value) {
  return KxGetFlag(reverse_, value);
}

HRESULT CKxTransientFaceOffsetDefinition::put_Reverse(VARIANT_BOOL value) {
  reverse_ = value != VARIANT_FALSE;
  return S_OK;
}

// There is no feature to name as the parent. S_FALSE is a success code, so a caller has to look at
// the pointer, which is null.
HRESULT CKxTransientFaceOffsetDefinition::get_Parent(IDispatch** parent) {
  KX_CLEAR_OUT(parent);
  return S_FALSE;
}

HRESULT CKxTransientFaceOffsetDefinition::get_Distance(Parameter** distance) {
  KX_CLEAR_OUT(distance);
  return S_OK;
}

HRESULT CKxTransientFaceOffsetDefinition::get_InputFaces(FaceCollection** faces) {
  KX_CLEAR_OUT(faces);
  *faces = CComPtr<FaceCollection>(faces_).Detach();
  return S_OK;
}

HRESULT CKxTransientFaceOffsetDefinition::put_InputFaces(FaceCollection* faces) {
  KX_REQUIRE(faces, KxRefuseArgument(E_INVALIDARG, L"InputFaces", KxArgumentFault::kNotGiven));
  faces_ = faces;
  return S_OK;
}

HRESULT CKxTransientFaceOffsetDefinition::get_ApproximationType(LONG* type) {
  return KxGetValue(approximationType_, type);
}

HRESULT CKxTransientFaceOffsetDefinition::put_ApproximationType(LONG type) {
  approximationType_ = type;
  return S_OK;
}

HRESULT CKxTransientFaceOffsetDefinition::get_UseDefaultTolerance(VARIANT_BOOL* value) {
  return KxGetFlag(defaultTolerance_, value);
}

// Only a change from off to on resets the tolerance. With the default off and 0.5 kept, turning it
// on gives 0.1, and turning it off again leaves 0.1. Putting true when it is already on changes
// nothing, so a tolerance stored by SetTolerance stays.
HRESULT CKxTransientFaceOffsetDefinition::put_UseDefaultTolerance(VARIANT_BOOL value) {
  const bool use = value != VARIANT_FALSE;
  if (use != defaultTolerance_) {
    defaultTolerance_ = use;
    if (use) {
      tolerance_ = kDefaultTolerance;
    }
  }
  return S_OK;
}

HRESULT CKxTransientFaceOffsetDefinition::get_ApproximationTolerance(double* tolerance) {
  KX_CLEAR_OUT(tolerance);
  double value = 0;
  // The kept variant may be missing or no number, as SetTolerance takes it unread. A missing one
  // gives 0.1; one that does not convert fails here.
  KX_TRY(KxReadFaceOffsetTolerance(tolerance_, value));
  return KxGetValue(value, tolerance);
}

// The range is tested first, so 2.0 gets the range refusal even while the default is on. A value
// in range, such as 0.5, gets E_FAIL until put_UseDefaultTolerance turns the default off.
HRESULT CKxTransientFaceOffsetDefinition::put_ApproximationTolerance(double tolerance) {
  KX_TRY(CheckTolerance(tolerance));
  KX_REQUIRE(!defaultTolerance_, E_FAIL);
  tolerance_ = tolerance;
  return S_OK;
}

HRESULT CKxTransientFaceOffsetDefinition::Copy(FaceOffsetDefinition** copy) {
  KX_CLEAR_OUT(copy);
  return E_NOTIMPL;
}

// Of a feature.

CKxFaceOffsetDefinition::CKxFaceOffsetDefinition(CKxPartFeatureBase& feature)
    : KxAutomation(feature) {}

CKxPartFeatureBase& CKxFaceOffsetDefinition::Feature() const {
  return OwnerAs<CKxPartFeatureBase>();
}

HRESULT CKxFaceOffsetDefinition::get_AutomaticFaceChain(VARIANT_BOOL* value) {
  return Feature().GetStateFlag(States::kAutomaticFaceChain, value);
}

HRESULT CKxFaceOffsetDefinition::get_Reverse(VARIANT_BOOL* value) {
  return Feature().GetStateFlag(States::kReverse, value);
}

HRESULT CKxFaceOffsetDefinition::get_Parent(IDispatch** parent) {
  KX_CLEAR_OUT(parent);
  return Feature().QueryInterface(KX_IID_AND_OUT(parent));
}

HRESULT CKxFaceOffsetDefinition::get_Distance(Parameter** distance) {
  return Feature().GetStateParameter(States::kDistance, distance);
}

// A face that is gone ends the listing in none.
HRESULT CKxFaceOffsetDefinition::get_InputFaces(FaceCollection** faces) {
  KX_CLEAR_OUT(faces);
  RDxFaceSet* set = nullptr;
  KX_TRY(Feature().GetState(States::kFaces, set));
  KX_REQUIRE(Factory(), E_FAIL);
  KxListingRule rule;
  rule.dead = KxDeadReference::kEndsInNone;
  rule.eachFound = false;
  rule.occurrence = Feature().Occurrence();
  // An assembly's face offset keeps faces of its occurrences, each seen through its own.
  rule.throughMemberPaths = Feature().IsAssemblyFeature();
  return KxListFaceSet(*Factory(), *set, rule, faces);
}

HRESULT CKxFaceOffsetDefinition::get_ApproximationType(LONG* type) {
  KX_CLEAR_OUT(type);
  int value = 0;
  // The feature keeps its own number for the type, which is mapped to the client's code. A number
  // that has no code gives E_FAIL.
  KX_TRY(Feature().GetStateValue(States::kApproximationType, value));
  const std::optional<LONG> code = KxOffsetApproximationCode(value);
  KX_REQUIRE(code, E_FAIL);
  return KxGetValue(*code, type);
}

HRESULT CKxFaceOffsetDefinition::get_UseDefaultTolerance(VARIANT_BOOL* value) {
  return Feature().GetStateFlag(States::kDefaultTolerance, value);
}

HRESULT CKxFaceOffsetDefinition::get_ApproximationTolerance(double* tolerance) {
  KX_CLEAR_OUT(tolerance);
  RDxReal* value = nullptr;
  KX_TRY(Feature().GetState(States::kTolerance, value));
  return KxGetValue(value->GetValue(), tolerance);
}

// Gathers the full set that Edit sends. Missing faces, distance or tolerance fail the read; a
// missing flag counts as false, and a missing approximation type as 0, which must still map to a
// code.
HRESULT CKxFaceOffsetDefinition::ReadInputs(KxFaceOffsetInputs& inputs) const {
  inputs = {};
  RDxFeature* feature = nullptr;
  KX_TRY(Feature().GetFeature(feature));
  const RDxFaceSet* faces = feature->GetState(States::kFaces);
  const RDxReal* distance = feature->GetState(States::kDistance);
  const RDxReal* tolerance = feature->GetState(States::kTolerance);
  KX_REQUIRE(faces && distance && tolerance, E_FAIL);
  // An assembly's faces go back with the paths of the occurrences that show them.
  for (RDxTopology* member : RDxFragment::GetImmediateKindOfPredecessors<RDxTopology>(*faces)) {
    // A member whose id has an occurrence path gives that path to each of its faces; otherwise the
    // path is empty. Two faces of one such member become two entries with the same path.
    const auto* id = RDxFragment::GetImmediateKindOfPredecessor<RDxBrepId>(*member);
    const FBxPath path =
        id && !id->GetOccurrencePath().IsEmpty() ? id->GetOccurrencePath().ConvertTo() : FBxPath();
    for (const MIxENTITY& face : member->GetEntities()) {
      // One null entity fails the whole read, since an edit sent with only the other faces would
      // leave this one out.
      KX_REQUIRE(face, E_FAIL);
      inputs.faces.emplace_back(MIxFBxObject(face), path);
    }
  }
  inputs.distance = distance->GetValue();
  inputs.keepDistance = true;
  inputs.reverse = feature->GetValue(States::kReverse).value_or(false);
  inputs.automaticFaceChain = feature->GetValue(States::kAutomaticFaceChain).value_or(false);
  inputs.defaultTolerance = feature->GetValue(States::kDefaultTolerance).value_or(false);
  inputs.tolerance = tolerance->GetValue();
  const std::optional<LONG> approximation =
      KxOffsetApproximationCode(feature->GetValue(States::kApproximationType).value_or(0));
  KX_REQUIRE(approximation, E_FAIL);
  inputs.approximationType = *approximation;
  return S_OK;
}

// `change` gets the feature's current inputs and alters its own part; if it fails, the host is not
// asked. It runs before Edit returns, so the setters' lambdas may capture their arguments by
// reference.
template <class Change>
HRESULT CKxFaceOffsetDefinition::Edit(Change&& change) {
  KxFaceOffsetInputs inputs;
  KX_TRY(ReadInputs(inputs));
  KX_TRY(change(inputs));
  RDxFeature* feature = nullptr;
  KX_TRY(Feature().GetFeature(feature));
  IKxFeatureService* service = nullptr;
  KX_TRY(KxGetFeatureServiceOfFeature(Feature(), service));
  return service->FaceOffsets().EditFaceOffset(*feature, inputs);
}

HRESULT CKxFaceOffsetDefinition::put_Reverse(VARIANT_BOOL value) {
  VARIANT_BOOL current = VARIANT_FALSE;
  KX_TRY(get_Reverse(&current));
  // Compared as true or false, since a client's 1 and VARIANT_TRUE, which is -1, mean the same
  // here. An equal value returns without an edit.
  if ((current != VARIANT_FALSE) == (value != VARIANT_FALSE)) {
    return S_OK;
  }
  return Edit([&](KxFaceOffsetInputs& inputs) {
    inputs.reverse = value != VARIANT_FALSE;
    return S_OK;
  });
}

HRESULT CKxFaceOffsetDefinition::put_InputFaces(FaceCollection* faces) {
  KX_REQUIRE(faces, KxRefuseArgument(E_INVALIDARG, L"InputFaces", KxArgumentFault::kNotGiven));
  return Edit([&](KxFaceOffsetInputs& inputs) {
    // ReadInputs has filled the list with the feature's faces, which have to go so that the
    // client's faces replace them.
    inputs.faces.clear();
    return KxCollectPathedObjects(Factory(), faces, inputs.faces);
  });
}

HRESULT CKxFaceOffsetDefinition::put_ApproximationType(LONG type) {
  LONG current = 0;
  KX_TRY(get_ApproximationType(&current));
  if (current == type) {
    return S_OK;
  }
  return Edit([&](KxFaceOffsetInputs& inputs) {
    inputs.approximationType = type;
    return S_OK;
  });
}

// Turning the default on brings its tolerance back.
HRESULT CKxFaceOffsetDefinition::put_UseDefaultTolerance(VARIANT_BOOL value) {
  VARIANT_BOOL current = VARIANT_FALSE;
  KX_TRY(get_UseDefaultTolerance(&current));
  const bool use = value != VARIANT_FALSE;
  if ((current != VARIANT_FALSE) == use) {
    return S_OK;
  }
  // Flag and tolerance go in one edit. From off with 0.5 to on, the host gets true and 0.1; from
  // on to off it gets false and the tolerance that the feature already has.
  return Edit([&](KxFaceOffsetInputs& inputs) {
    inputs.defaultTolerance = use;
    if (use) {
      inputs.tolerance = kDefaultTolerance;
    }
    return S_OK;
  });
}

HRESULT CKxFaceOffsetDefinition::put_ApproximationTolerance(double tolerance) {
  KX_TRY(CheckTolerance(tolerance));
  // `use` starts as true and a failed read becomes E_FAIL, so a tolerance is sent only when the
  // default is known to be off.
  VARIANT_BOOL use = VARIANT_TRUE;
  KX_REQUIRE(SUCCEEDED(get_UseDefaultTolerance(&use)) && use == VARIANT_FALSE, E_FAIL);
  return Edit([&](KxFaceOffsetInputs& inputs) {
    inputs.tolerance = tolerance;
    return S_OK;
  });
}

// The copy keeps every input, the automatic face chain among them; its distance is a number.
HRESULT CKxFaceOffsetDefinition::Copy(FaceOffsetDefinition** copy) {
  KX_CLEAR_OUT(copy);
  const CComPtr<CKxTransientFaceOffsetDefinition> made =
      KxNew<CKxTransientFaceOffsetDefinition>(Feature());
  KX_REQUIRE(made, E_OUTOFMEMORY);
  VARIANT_BOOL flag = VARIANT_FALSE;
  KX_TRY(get_Reverse(&flag));
  // The results of the put_ calls on `made` go unchecked because none can fail here: they only
  // store the value, and put_InputFaces refuses nothing but null, which is ruled out before it is
  // called.
  made->put_Reverse(flag);
  RDxReal* distance = nullptr;
  KX_TRY(Feature().GetState(States::kDistance, distance));
  KX_TRY(made->SetDistance(CComVariant(distance->GetValue())));
  CComPtr<FaceCollection> faces;
  // A face that is gone ends the listing in none, so the collection is tested as well as the
  // result. A feature with such a face cannot be copied and gives E_FAIL.
  KX_REQUIRE(SUCCEEDED(get_InputFaces(&faces)) && faces, E_FAIL);
  made->put_InputFaces(faces);
  LONG type = 0;
  KX_TRY(get_ApproximationType(&type));
  made->put_ApproximationType(type);
  KX_TRY(get_UseDefaultTolerance(&flag));
  made->put_UseDefaultTolerance(flag);
  double tolerance = 0;
  KX_TRY(get_ApproximationTolerance(&tolerance));
  made->SetTolerance(CComVariant(tolerance));
  KX_TRY(get_AutomaticFaceChain(&flag));
  made->SetAutomaticFaceChain(flag != VARIANT_FALSE);
  return made->QueryInterface(KX_IID_AND_OUT(copy));
}

// The preview.

HRESULT CKxFaceOffsetPreview::GetPreviewBodies(FaceCollection* faces, VARIANT distance,
                                               VARIANT_BOOL reverse,
                                               VARIANT_BOOL automaticFaceChain,
                                               VARIANT_BOOL defaultTolerance, VARIANT tolerance,
                                               LONG approximationType, SurfaceBodies** bodies) {
  KX_CLEAR_OUT(bodies);
  KxFaceOffsetInputs inputs;
  KX_TRY(KxReadFaceOffsetInputs(Factory(), faces, distance, reverse, automaticFaceChain,
                                defaultTolerance, tolerance, approximationType, inputs));
  IKxFeatureService* service = nullptr;
  KX_TRY(KxGetFeatureServiceOf(Factory(), service));
  // The store keeps the bodies until their objects hold it.
  std::vector<MIxENTITY> previews;
  CComPtr<IUnknown> store;
  KX_TRY(service->FaceOffsets().PreviewFaceOffset(inputs, previews, store));
  IKxObjectFactory* objects = nullptr;
  KX_TRY(Factory()->GetObjectFactory(objects));
  KxObjectList items;
  // A null body, or one that no object can be made for, is left out and not reported: of three
  // previews with one such, two are listed. If none is left, `bodies` stays null and the call
  // still succeeds, so a caller has to test the pointer.
  for (const MIxENTITY& body : previews) {
    CComPtr<IUnknown> item;
    if (body && SUCCEEDED(objects->ObjectFromEntity(body, nullptr, KX_IID_AND_OUT(&item)))) {
      items.push_back(item);
    }
  }
  return items.empty() ? S_OK : KxMakeSurfaceBodiesEnumerator(items, bodies);
}
