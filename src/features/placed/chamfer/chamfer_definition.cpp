/*
 * Reads and edits an existing chamfer for the definition objects that clients hold. The getters
 * look the chamfer up through the owner on each call and keep no copy of its values, so they
 * follow the model as it changes. The setters share one path: ReadChamferValues gathers the
 * present values and flags in a KxChamferInput, the setter replaces its own part, and
 * ApplyChamferEdit hands the whole input to the feature service. Which values exist depends on the
 * chamfer's kind, and a getter for a value that the kind lacks succeeds with null or false.
 */
#include "features/placed/chamfer/chamfer_definition.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/document_type.h"
#include "apikit/object_factory.h"
#include "core/arguments/collections.h"
#include "core/arguments/edges.h"
#include "core/own_object.h"
#include "featsvc/feature_service.h"
#include "features/base/topology_listing.h"
#include "features/placed/chamfer/chamfer_feature.h"
#include "features/placed/chamfer/partial_chamfer_edges.h"
#include "modelquery/smooth_edges.h"
#include "parameters/parameter_object.h"

// The object type of a definition that describes a ChamferTypeEnum; 0 for none.
LONG KxChamferDefinitionTypeOf(LONG type) {
  switch (type) {
    case kDistanceChamfer:
      return kDistanceChamferDefObject;
    case kDistanceAndAngleChamfer:
      return kDistanceAndAngleChamferDefObject;
    case kTwoDistancesChamfer:
      return kTwoDistancesChamferDefObject;
    default:
      return 0;
  }
}

namespace {

// A null parameter fails here. That is what GetValueOfKind leaves behind for a value that the
// chamfer's kind does not have, so a mismatch of kind and getter cannot pass as a zero.
HRESULT ReadChamferParameterValue(Parameter* parameter, double& value) {
  KX_REQUIRE(parameter, E_FAIL);
  CComVariant read;
  KX_TRY(parameter->get_Value(&read));
  KX_TRY(read.ChangeType(VT_R8));
  value = read.dblVal;
  return S_OK;
}

}  // namespace

HRESULT KxReadChamferType(const RDxFeature& chamfer, LONG& type) {
  // The stored enum serves as an index into this table, so its order is the mapping: 0 reads as
  // kDistanceChamfer, 1 as kDistanceAndAngleChamfer, 2 as kTwoDistancesChamfer, and 3 fails.
  // Reordering the entries would change the kind read from existing chamfers.
  constexpr LONG kTypes[] = {kDistanceChamfer, kDistanceAndAngleChamfer, kTwoDistancesChamfer};
  const std::optional<RDxChamferTypeEnum> stored = chamfer.GetValue(RDxChamfer::kType);
  KX_REQUIRE(stored, E_FAIL);
  // The cast to an unsigned type turns a negative value into a huge one, so the single bound check
  // below refuses it too.
  const auto index = static_cast<std::size_t>(*stored);
  KX_REQUIRE(index < std::size(kTypes), E_FAIL);
  type = kTypes[index];
  return S_OK;
}

KxChamferDefinitionBase::KxChamferDefinitionBase(CKxPartFeatureBase& owner)
    : XObjectSupport(&owner), owner_(owner) {}

HRESULT KxChamferDefinitionBase::GetChamfer(RDxFeature*& chamfer) const {
  return owner_.GetFeatureToRead(chamfer);
}

HRESULT KxChamferDefinitionBase::GetOwnerChamferType(LONG& type) const {
  RDxFeature* chamfer = nullptr;
  KX_TRY(GetChamfer(chamfer));
  return KxReadChamferType(*chamfer, type);
}

// The handle is that of the chamfer feature: a definition answers with its owner's object.
HRESULT KxChamferDefinitionBase::GetObject(KxObjectHandle* result) {
  KX_CLEAR_OUT(result);
  RDxFeature* chamfer = nullptr;
  KX_TRY(GetChamfer(chamfer));
  *result = KxObjectHandle(chamfer);
  return S_OK;
}

// KindInterface is fixed by the class of the definition, so this answer stays with the kind that
// the object was made for, while get_Type follows the chamfer's present kind.
const GUID* KxChamferDefinitionBase::GetTypeGuid() {
  return &KindInterface();
}

HRESULT KxChamferDefinitionBase::get_Type(LONG* type) {
  KX_CLEAR_OUT(type);
  LONG chamferType = 0;
  KX_TRY(GetOwnerChamferType(chamferType));
  const LONG code = KxChamferDefinitionTypeOf(chamferType);
  // KxChamferDefinitionTypeOf gives 0 for a kind it does not know, and that must not reach the
  // client as an object type.
  KX_REQUIRE(code != 0, E_FAIL);
  return KxGetValue(code, type);
}

HRESULT KxChamferDefinitionBase::GetParentFeature(PartFeature** result) {
  KX_CLEAR_OUT(result);
  return owner_.QueryFeature(result);
}

HRESULT KxChamferDefinitionBase::GetChamferType(LONG* type) {
  KX_CLEAR_OUT(type);
  LONG read = 0;
  KX_TRY(GetOwnerChamferType(read));
  return KxGetValue(read, type);
}

// The definition's type follows the chamfer's present kind, whatever kind it was made for, so a
// definition held across a change of kind answers for the new one.
HRESULT KxChamferDefinitionBase::CheckOwnerKind() {
  LONG chamferType = 0;
  KX_TRY(GetOwnerChamferType(chamferType));
  LONG type = 0;
  KX_TRY(get_Type(&type));
  KX_REQUIRE(KxChamferDefinitionTypeOf(chamferType) == type, E_FAIL);
  return S_OK;
}

// A part's chamfer with the smooth chain set can list more edges than its set stores, because each
// stored edge is widened to its smooth run. An assembly's chamfer lists the stored set without
// that widening.
HRESULT KxChamferDefinitionBase::GetEdges(EdgeCollection** result) {
  KX_CLEAR_OUT(result);
  RDxFeature* chamfer = nullptr;
  KX_TRY(GetChamfer(chamfer));
  const RDxEdgeSet* set = chamfer->GetState(RDxChamfer::kEdges);
  KX_REQUIRE(set && Factory(), E_FAIL);
  if (!owner_.IsPartFeature()) {
    // An assembly's edges, each as its own occurrence shows it.
    return KxListEdgeSet(*Factory(), *set,
                         {.dead = KxDeadReference::kLeftOut,
                          .occurrence = owner_.Occurrence(),
                          .throughMemberPaths = true},
                         result);
  }
  // A flag that is not stored counts as false here, whereas GetFlag fails on it.
  const bool smooth = chamfer->GetValue(RDxChamfer::kSmoothChain).value_or(false);
  // Each edge once, in the order first met.
  std::vector<MIxEDGE> edges;
  for (const MIxEDGE& edge : set->GetEdges()) {
    const std::vector<MIxEDGE> run =
        smooth ? mix::find_smooth_edge_seq(edge) : std::vector<MIxEDGE>{edge};
    for (const MIxEDGE& member : run) {
      // Stored edges of the same run expand to the same members. If A and B both expand to A, B,
      // C, the search keeps the list at three edges instead of six. Null edges are dropped as
      // well.
      if (member && std::ranges::find(edges, member) == edges.end()) {
        edges.push_back(member);
      }
    }
  }
  const KxListingRule rule{.dead = KxDeadReference::kLeftOut, .occurrence = owner_.Occurrence()};
  return KxListEdges(*Factory(), edges, rule, result);
}

// The edges given replace the present ones as a whole. Every check and read comes before
// ApplyChamferEdit begins the edit, so a refused argument leaves the chamfer as it was.
HRESULT KxChamferDefinitionBase::SetEdges(IDispatch* edges) {
  KX_REQUIRE(edges, KxRefuseArgument(E_INVALIDARG, L"edges", KxArgumentFault::kNotGiven));
  KX_REQUIRE(Factory(), E_FAIL);
  KX_REQUIRE(Factory()->GetDocumentType() != KxDocumentType::kAssembly,
             KxFailBecause(E_FAIL, L"an assembly's chamfer keeps its edges"));
  KX_REQUIRE(
      KxIsInputInDocument(edges, Factory()->DocumentSupport()),
      KxRefuseArgument(E_FAIL, L"edges", KxArgumentFault::kWrongKind, L"edges of this document"));
  std::vector<FBxPathedObject> objects;
  KX_TRY(KxReadChamferEdgeObjects(edges, false, L"edges", objects));
  LONG type = 0;
  KxChamferInput input;
  // This fills the values and the flags but not the edges, which are set on the next line.
  KX_TRY(ReadChamferValues(type, input));
  input.edges = std::move(objects);
  return ApplyChamferEdit(type, input);
}

HRESULT KxChamferDefinitionBase::GetFlag(RDxStateSlot<bool> slot, VARIANT_BOOL* flag) const {
  KX_CLEAR_OUT(flag);
  RDxFeature* chamfer = nullptr;
  KX_TRY(GetChamfer(chamfer));
  const std::optional<bool> stored = chamfer->GetValue(slot);
  // A flag that the chamfer does not store is a failure, so the client does not mistake it for
  // false.
  KX_REQUIRE(stored, E_FAIL);
  return KxGetFlag(*stored, flag);
}

HRESULT KxChamferDefinitionBase::GetSmoothChainFlag(VARIANT_BOOL* flag) {
  KX_CLEAR_OUT(flag);
  return GetFlag(RDxChamfer::kSmoothChain, flag);
}

HRESULT KxChamferDefinitionBase::GetOptionFlag(VARIANT_BOOL* flag) {
  KX_CLEAR_OUT(flag);
  return GetFlag(RDxChamfer::kOption, flag);
}

HRESULT KxChamferDefinitionBase::SetOptionFlag(VARIANT_BOOL flag) {
  LONG type = 0;
  KxChamferInput input;
  KX_TRY(ReadChamferValues(type, input));
  // Any value other than VARIANT_FALSE counts as true, so a client that passes 1 instead of
  // VARIANT_TRUE, which is -1, is understood.
  input.option = flag != VARIANT_FALSE;
  return ApplyChamferEdit(type, input);
}

HRESULT KxChamferDefinitionBase::GetDistanceOptionFlag(VARIANT_BOOL* flag) {
  KX_CLEAR_OUT(flag);
  LONG type = 0;
  KX_TRY(GetOwnerChamferType(type));
  // This option belongs to distance chamfers alone; the other kinds answer false with S_OK,
  // without looking at the slot.
  if (type != kDistanceChamfer) {
    return KxGetFlag(false, flag);
  }
  return GetFlag(RDxChamfer::kDistanceOption, flag);
}

HRESULT KxChamferDefinitionBase::SetDistanceOptionFlag(VARIANT_BOOL flag) {
  LONG type = 0;
  KX_TRY(GetOwnerChamferType(type));
  // For the other kinds the call succeeds and begins no edit, which matches the getter's constant
  // false.
  if (type != kDistanceChamfer) {
    return S_OK;
  }
  KxChamferInput input;
  KX_TRY(ReadChamferValues(type, input));
  input.distanceOption = flag != VARIANT_FALSE;
  return ApplyChamferEdit(type, input);
}

HRESULT KxChamferDefinitionBase::GetFace(Face** result) {
  KX_CLEAR_OUT(result);
  LONG type = 0;
  // Whatever error the reading of the kind gives, the client sees E_FAIL.
  KX_REQUIRE(SUCCEEDED(GetOwnerChamferType(type)), E_FAIL);
  // A distance chamfer is not measured from a face, so it answers S_OK with null; an empty face
  // set does the same below.
  if (type == kDistanceChamfer) {
    return S_OK;
  }
  KX_TRY(CheckOwnerKind());
  RDxFeature* chamfer = nullptr;
  KX_TRY(GetChamfer(chamfer));
  const RDxFaceSet* set = chamfer->GetState(RDxChamfer::kFace);
  KX_REQUIRE(set && Factory(), E_FAIL);
  const std::vector<MIxFACE> faces = set->GetFaces();
  if (faces.empty()) {
    return S_OK;
  }
  IKxObjectFactory* objects = nullptr;
  KX_TRY(Factory()->GetObjectFactory(objects));
  // One face is handed out, the first of the set, as the owner's occurrence shows it.
  return objects->ObjectFromEntity(faces.front(), owner_.Occurrence(), KX_IID_AND_OUT(result));
}

HRESULT KxChamferDefinitionBase::GetValueOfKind(LONG served, RDxStateSlot<RDxReal> slot,
                                                Parameter** result) {
  KX_CLEAR_OUT(result);
  LONG type = 0;
  KX_REQUIRE(SUCCEEDED(GetOwnerChamferType(type)), E_FAIL);
  // Serving kDistanceChamfer covers two kinds, since a distance-and-angle chamfer also has a
  // single distance; the other values need an exact match. On a two-distances chamfer GetDistance
  // therefore gives null, while GetDistanceOne gives the parameter from the very same kDistance
  // slot.
  const bool serves = served == kDistanceChamfer ? type != kTwoDistancesChamfer : type == served;
  if (!serves) {
    return S_OK;
  }
  KX_TRY(CheckOwnerKind());
  RDxFeature* chamfer = nullptr;
  KX_TRY(GetChamfer(chamfer));
  RDxReal* value = chamfer->GetState(slot);
  KX_REQUIRE(value && Factory(), E_FAIL);
  return KxGetParameterObject(*Factory(), value, result);
}

HRESULT KxChamferDefinitionBase::GetDistance(Parameter** result) {
  return GetValueOfKind(kDistanceChamfer, RDxChamfer::kDistance, result);
}

HRESULT KxChamferDefinitionBase::GetAngle(Parameter** result) {
  return GetValueOfKind(kDistanceAndAngleChamfer, RDxChamfer::kAngle, result);
}

HRESULT KxChamferDefinitionBase::GetDistanceOne(Parameter** result) {
  return GetValueOfKind(kTwoDistancesChamfer, RDxChamfer::kDistance, result);
}

HRESULT KxChamferDefinitionBase::GetDistanceTwo(Parameter** result) {
  return GetValueOfKind(kTwoDistancesChamfer, RDxChamfer::kSecondDistance, result);
}

HRESULT KxChamferDefinitionBase::GetPartialChamferEdges(PartialChamferEdges** result) {
  KX_CLEAR_OUT(result);
  const CComPtr<CKxPartialChamferEdges> partial = partial_.GetOrCreate(*this);
  KX_REQUIRE(partial, E_OUTOFMEMORY);
  return partial.QueryInterface(result);
}

HRESULT KxChamferDefinitionBase::SetPartialChamferEdges(PartialChamferEdges* edges) {
  const auto* partial = KxOwnObject<CKxTransientPartialChamferEdges>(edges);
  KX_REQUIRE(edges, KxRefuseArgument(E_INVALIDARG, L"edges", KxArgumentFault::kNotGiven));
  KX_REQUIRE(partial, KxRefuseArgument(E_INVALIDARG, L"edges", KxArgumentFault::kWrongKind,
                                       L"edges that CreatePartialChamferEdges made"));
  KX_REQUIRE(Factory(), E_FAIL);
  KX_REQUIRE(Factory()->GetDocumentType() != KxDocumentType::kAssembly, E_FAIL);
  // The stops are worked out against the edges that the chamfer has now, and those same edges go
  // back with the edit. They come from GetEdges, so they include the ones that a smooth chain
  // adds.
  CComPtr<EdgeCollection> current;
  KX_TRY(GetEdges(&current));
  KX_REQUIRE(current, E_FAIL);
  KX_TRY(KxRequireInputInDocument(current, Factory()->DocumentSupport(), L"edges"));
  std::vector<FBxPathedObject> objects;
  KX_TRY(KxReadChamferEdgeObjects(current, true, L"edges", objects));
  KxChamferInput input;
  // This has to run before `objects` is moved into the input, because its contents cannot be
  // relied on after the move.
  KX_TRY(KxBuildEdgeStopStates(*this, *partial, objects, input.stops));
  LONG type = 0;
  KX_TRY(ReadChamferValues(type, input));
  input.edges = std::move(objects);
  // The mode of the given object takes the place of kDerivedLastLength, which the other setters
  // pass by default.
  return ApplyChamferEdit(type, input, partial->Mode());
}

HRESULT KxChamferDefinitionBase::CreatePartialChamferEdges(PartialChamferEdges** result) {
  KX_CLEAR_OUT(result);
  return KxCreate<CKxTransientPartialChamferEdges>(result, *this);
}

// Input fields that the kind does not use are left as the caller had them: `second` for a distance
// chamfer, `distanceOption` for the other two kinds.
HRESULT KxChamferDefinitionBase::ReadChamferValues(LONG& type, KxChamferInput& input) {
  KX_TRY(GetOwnerChamferType(type));
  CComPtr<Parameter> first;
  CComPtr<Parameter> second;
  // Each kind must use its own getters. GetDistance on a two-distances chamfer, for example, would
  // succeed with null, and the number could then not be read.
  switch (type) {
    case kDistanceChamfer: {
      KX_TRY(GetDistance(&first));
      VARIANT_BOOL distanceOption = VARIANT_FALSE;
      KX_TRY(GetDistanceOptionFlag(&distanceOption));
      input.distanceOption = distanceOption != VARIANT_FALSE;
      break;
    }
    case kDistanceAndAngleChamfer:
      KX_TRY(GetDistance(&first));
      KX_TRY(GetAngle(&second));
      break;
    case kTwoDistancesChamfer:
      KX_TRY(GetDistanceOne(&first));
      KX_TRY(GetDistanceTwo(&second));
      break;
    default:
      return E_FAIL;
  }
  KX_TRY(ReadChamferParameterValue(first, input.first.number));
  // A distance chamfer has left `second` null, and reading it would fail the whole call.
  if (type != kDistanceChamfer) {
    KX_TRY(ReadChamferParameterValue(second, input.second.number));
  }
  VARIANT_BOOL smooth = VARIANT_FALSE;
  VARIANT_BOOL option = VARIANT_FALSE;
  KX_TRY(GetSmoothChainFlag(&smooth));
  KX_TRY(GetOptionFlag(&option));
  input.smoothChain = smooth != VARIANT_FALSE;
  input.option = option != VARIANT_FALSE;
  return S_OK;
}

// The input describes the chamfer as a whole, so callers fill it with ReadChamferValues first;
// otherwise values they did not mean to change would go out as defaults.
HRESULT KxChamferDefinitionBase::ApplyChamferEdit(LONG type, const KxChamferInput& input,
                                                  LONG code) {
  RDxFeature* chamfer = nullptr;
  IKxFeatureService* service = nullptr;
  KX_TRY(owner_.BeginEdit(chamfer, service));
  KX_REQUIRE(service, E_FAIL);
  return service->Chamfers().EditChamfer(*chamfer, type, input, code);
}
