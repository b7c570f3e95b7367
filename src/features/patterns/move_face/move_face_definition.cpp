/*
 * Serves the definition of a move of faces in two states: held in memory with its values in
 * fields, or live, reading and editing the feature that owns it. Most methods branch on
 * `transient_` first. A live edit goes through `BeginEdit`, a check of the stored move type and
 * the resolving of its inputs before the feature service is called. `CopyDefinition` turns a live
 * definition into one in memory through `FillFrom`, and `MakeInputs` resolves the held values into
 * what a feature takes. The stored type is an index from 0 to 2, which two parallel tables turn
 * into client codes.
 */
#include "features/patterns/move_face/move_face_definition.h"

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/transient_values.h"
#include "apikit/variant_readers.h"
#include "core/arguments/collections.h"
#include "core/arguments/measures.h"
#include "core/arguments/variants.h"
#include "core/explained_refusal.h"
#include "core/factory/private_factory.h"
#include "featsvc/feature_service.h"
#include "features/base/topology_listing.h"
#include "features/hub/part_features.h"
#include "features/patterns/move_face/move_face_feature.h"
#include "features/patterns/move_face/move_face_inputs.h"
#include "features/patterns/move_face/move_face_kinds.h"
#include "paramcore/browser_util.h"
#include "paramcore/parameters/real.h"

namespace {

using Move = RDxMoveFace;

// The client's codes in the order of the internal values, and the kind of move of each.
constexpr LONG kMoveTypes[] = {kDirectionAndDistanceMoveFace, kPlanarMoveFace, kFreeMoveFace};
// Must keep the order of `kMoveTypes`, since `KindTypeOf` indexes this table by a move type's
// distance from the first code.
constexpr LONG kKindTypes[] = {kDirectionAndDistanceMoveDefinitionObject,
                               kPlanarMoveDefinitionObject, kFreeMoveDefinitionObject};

// Takes only one of the three codes in `kMoveTypes`, and relies on their being consecutive:
// `kPlanarMoveFace` lies 1 past the first and so gives `kPlanarMoveDefinitionObject`. Nothing here
// checks the range, so a new kind needs its code next in line and an entry in both tables.
LONG KindTypeOf(LONG moveType) {
  return kKindTypes[moveType - kDirectionAndDistanceMoveFace];
}

HRESULT ReadMatrix(IDispatch* transformation, ZmGeMatrix3d& matrix) {
  // A missing transformation is refused by name here, before the reader is given the pointer.
  KX_REQUIRE(transformation,
             KxRefuseArgument(E_FAIL, L"transformation", KxArgumentFault::kNotGiven));
  return KxReadTransient(transformation, matrix, E_FAIL);
}

// A plane that a client may leave out: null for one left out, or given as nothing.
HRESULT ReadOptionalPlane(const VARIANT& plane, CComPtr<IDispatch>& object) {
  // Cleared first, so that success with a null object means that no plane was given, and callers
  // test the object and not the result.
  object = nullptr;
  return KxIsMissing(plane) ? S_OK : KxConvertVariant(plane, object);
}

// A pick of the document: the resolver's answer, then E_FAIL for one of another document.
template <class Resolve>
HRESULT ResolveInDocument(const CCalvoraPvtFactory* factory, Resolve&& resolve,
                          FBxPathedObject& pathed) {
  // The resolver's own failure code passes through unchanged; the document is compared only once
  // there is a resolved path.
  KX_TRY(resolve(pathed));
  return KxIsObjectInDocument(pathed, factory) ? S_OK : E_FAIL;
}

}  // namespace

// Refuses only when both hold: the feature's fragment has a stop node, and the feature passes the
// test against it. Without a stop node the second test is not made.
HRESULT KxCheckMoveFaceEditable(const RDxFeature& feature) {
  const bool gated = RDxBrowserUtil::GetStopNode(feature.GetFragment()) &&
                     RDxBrowserUtil::IsAnyNodeAboveStopNode(feature);
  return gated ? E_FAIL : S_OK;
}

// Both kinds.

CKxMoveFaceDefinition::CKxMoveFaceDefinition(KxObject& owner, IDispatch* faces)
    : KxAutomation(owner), transient_(true), faces_(faces) {}

// Leaves the held values at their defaults: the getters of a live definition read the feature
// instead.
CKxMoveFaceDefinition::CKxMoveFaceDefinition(CKxPartFeatureBase& feature)
    : KxAutomation(feature), transient_(false) {}

CKxMoveFaceDefinition::~CKxMoveFaceDefinition() = default;

// Valid only for a live definition. One in memory may hang from another kind of owner, such as the
// hub that `CopyDefinition` passes, so callers test `transient_` first.
CKxPartFeatureBase& CKxMoveFaceDefinition::Feature() const {
  return OwnerAs<CKxPartFeatureBase>();
}

// Fails for a definition in memory, which has no feature behind it, and leaves the pointer null in
// that case.
HRESULT CKxMoveFaceDefinition::GetInternalFeature(RDxFeature*& feature) const {
  feature = nullptr;
  KX_REQUIRE(!transient_, E_FAIL);
  return Feature().GetFeature(feature);
}

// The common start of the live setters: finds the feature, checks that it may be edited, then
// gives the operations. The out pointer stays null unless every step succeeds, so `operations` may
// be used only after success.
HRESULT CKxMoveFaceDefinition::BeginEdit(RDxFeature*& feature,
                                         IKxMoveFaceOperations*& operations) const {
  operations = nullptr;
  KX_TRY(GetInternalFeature(feature));
  // An assembly's primitive has no place in the browser, so the marker gates no edit of it.
  if (!Feature().IsAssemblyFeature()) {
    KX_TRY(KxCheckMoveFaceEditable(*feature));
  }
  IKxFeatureService* service = nullptr;
  KX_TRY(KxGetFeatureServiceOfFeature(Feature(), service));
  operations = &service->MoveFaces();
  return S_OK;
}

// Maps the stored index to the client's code: a stored 1 gives `kPlanarMoveFace`. An index outside
// 0 to 2 gives E_INVALIDARG and leaves `type` untouched, which keeps the lookup here and the one
// in `KindTypeOf` within their tables.
HRESULT CKxMoveFaceDefinition::ReadMoveType(LONG& type) const {
  int value = 0;
  KX_TRY(Feature().GetStateValue(Move::kMoveType, value));
  KX_REQUIRE(value >= 0 && value < 3, E_INVALIDARG);
  type = kMoveTypes[value];
  return S_OK;
}

// A definition in memory has no feature to name, so it answers success with a null parent.
HRESULT CKxMoveFaceDefinition::get_Parent(IDispatch** parent) {
  KX_CLEAR_OUT(parent);
  if (transient_) {
    return S_OK;
  }
  return Feature().QueryInterface(IidOf<MoveFaceFeature>(), reinterpret_cast<void**>(parent));
}

// In memory, hands back the object that the client gave; live, builds a listing from the feature's
// face set. `CopyDefinition` and `MakeInputs` both rely on this one entry for either state.
HRESULT CKxMoveFaceDefinition::GetFaces(IDispatch** faces) {
  KX_CLEAR_OUT(faces);
  if (transient_) {
    return KxHandOutOrNull(faces_, faces);
  }
  RDxFeature* feature = nullptr;
  KX_TRY(GetInternalFeature(feature));
  const RDxFaceSet* set = feature->GetState(Move::kFaces);
  KX_REQUIRE(set && Factory(), E_FAIL);
  KxListingRule rule;
  rule.dead = KxDeadReference::kEndsInNone;
  rule.occurrence = Feature().Occurrence();
  // An assembly's faces are each seen through the occurrence that its id names.
  rule.throughMemberPaths = Feature().IsAssemblyFeature();
  CComPtr<FaceCollection> listed;
  KX_TRY(KxListFaceSet(*Factory(), *set, rule, &listed));
  return KxHandOutOrNull(listed, faces);
}

// In memory the object is only held, null included, and is not examined until `MakeInputs`
// collects its faces. Live, the picks are collected at once.
HRESULT CKxMoveFaceDefinition::SetFaces(IDispatch* faces) {
  if (transient_) {
    faces_ = faces;
    return S_OK;
  }
  KX_REQUIRE(faces, E_FAIL);
  RDxFeature* feature = nullptr;
  IKxFeatureService* service = nullptr;
  KX_TRY(GetInternalFeature(feature));
  KX_TRY(KxGetFeatureServiceOfFeature(Feature(), service));
  std::vector<FBxPathedObject> picked;
  KX_TRY(KxCollectPathedObjects(Factory(), faces, picked));
  // An empty pick is refused before the service is called, so a live move keeps the faces it has.
  KX_REQUIRE(!picked.empty(), E_FAIL);
  KX_TRY(service->MoveFaces().SetMoveFaceFaces(*feature, picked));
  return S_OK;
}

HRESULT CKxMoveFaceDefinition::GetMoveType(LONG* type) {
  KX_REQUIRE(type, E_INVALIDARG);
  if (transient_) {
    *type = moveType_;
    return S_OK;
  }
  *type = kFreeMoveFace;
  LONG read = 0;
  // Read into a local, so that on failure the client's variable keeps the free move code set just
  // above.
  KX_TRY(ReadMoveType(read));
  *type = read;
  return S_OK;
}

// In memory there is no kind object, and the answer is success with null; the held values go to
// `MakeInputs` instead. Live, the kind object is asked for by the code of the type now stored, so
// a move changed from planar to direction and distance is not answered with its former kind.
HRESULT CKxMoveFaceDefinition::GetMoveDefinition(IDispatch** definition) {
  KX_CLEAR_OUT(definition);
  if (transient_) {
    return S_OK;
  }
  LONG type = 0;
  KX_TRY(ReadMoveType(type));
  CComPtr<CKxMoveFaceDefBase> kind;
  KX_TRY(kind_.GetOfType(
      KindTypeOf(type),
      [&](CComPtr<CKxMoveFaceDefBase>& made) -> HRESULT {
        switch (type) {
          case kDirectionAndDistanceMoveFace:
            made = KxNew<CKxDirectionAndDistanceMoveDefinition>(*this).p;
            break;
          case kPlanarMoveFace:
            made = KxNew<CKxPlanarMoveDefinition>(*this).p;
            break;
          default:
            // Stands for the free move alone, since `ReadMoveType` lets only three codes through.
            made = KxNew<CKxFreeMoveDefinition>(*this).p;
            break;
        }
        return made ? S_OK : E_OUTOFMEMORY;
      },
      kind));
  return kind->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(definition));
}

HRESULT CKxMoveFaceDefinition::SetDirectionAndDistanceMove(VARIANT distance, IDispatch* direction,
                                                           VARIANT_BOOL reverse) {
  if (transient_) {
    moveType_ = kDirectionAndDistanceMoveFace;
    KX_REQUIRE(Factory(), E_FAIL);
    std::wstring text;
    double value = 0;
    bool isText = false;
    KX_TRY(KxVariantToExpression(Factory(), distance, RDxUnitKind::kLength, text, value, isText));
    // The text is kept only for a distance given as text. A number empties it, so that an earlier
    // expression does not outlast it: after a text and then the number 5, the held text is empty
    // and the value is 5.
    distanceText_ = isText ? text : std::wstring();
    distance_ = value;
    direction_ = direction;
    // Any nonzero VARIANT_BOOL counts as true, not only VARIANT_TRUE.
    reversed_ = reverse != VARIANT_FALSE;
    return S_OK;
  }
  RDxFeature* feature = nullptr;
  IKxMoveFaceOperations* operations = nullptr;
  LONG type = 0;
  KX_TRY(BeginEdit(feature, operations));
  KX_TRY(ReadMoveType(type));
  // A live move may change between direction and distance and planar, but neither setter takes a
  // free move. `SetFreeMove` keeps the opposite rule, so a free move stays free.
  KX_REQUIRE(type != kFreeMoveFace,
             KxFailBecause(E_FAIL, L"the move is a free move, which SetFreeMove alone edits"));
  KX_REQUIRE(Factory(), E_FAIL);
  std::wstring text;
  double value = 0;
  bool isText = false;
  KX_TRY(KxVariantToExpression(Factory(), distance, RDxUnitKind::kLength, text, value, isText));
  FBxPathedObject pathed;
  // Resolved before the operation is called, so a refused direction leaves the feature unedited.
  KX_TRY(KxResolveMoveDirectionInput(direction, L"direction", pathed));
  return operations->SetMoveFaceDirectionAndDistance(*feature, isText ? text : std::wstring(),
                                                     value, pathed, reverse != VARIANT_FALSE);
}

HRESULT CKxMoveFaceDefinition::SetFreeMove(IDispatch* transformation) {
  if (transient_) {
    moveType_ = kFreeMoveFace;
    ZmGeMatrix3d matrix;
    // Read into a local first: a refused transformation leaves the held matrix as it was.
    KX_TRY(ReadMatrix(transformation, matrix));
    transformation_ = matrix;
    return S_OK;
  }
  RDxFeature* feature = nullptr;
  IKxMoveFaceOperations* operations = nullptr;
  LONG type = 0;
  KX_TRY(BeginEdit(feature, operations));
  KX_TRY(ReadMoveType(type));
  KX_REQUIRE(type == kFreeMoveFace,
             KxFailBecause(E_FAIL,
                           L"the move is not a free move, which alone takes a "
                           L"transformation"));
  ZmGeMatrix3d matrix;
  KX_TRY(ReadMatrix(transformation, matrix));
  return operations->SetMoveFaceFree(*feature, matrix);
}

HRESULT CKxMoveFaceDefinition::SetPlanarMove(IDispatch* fromPoint, IDispatch* toPoint,
                                             VARIANT plane) {
  if (transient_) {
    moveType_ = kPlanarMoveFace;
    fromPoint_ = fromPoint;
    toPoint_ = toPoint;
    if (KxIsMissing(plane)) {
      return S_OK;
    }
    CComPtr<IDispatch> object;
    KX_TRY(KxConvertVariant(plane, object));
    plane_ = object;
    return S_OK;
  }
  RDxFeature* feature = nullptr;
  IKxMoveFaceOperations* operations = nullptr;
  LONG type = 0;
  KX_TRY(BeginEdit(feature, operations));
  KX_TRY(ReadMoveType(type));
  KX_REQUIRE(type != kFreeMoveFace,
             KxFailBecause(E_FAIL, L"the move is a free move, which SetFreeMove alone edits"));
  CComPtr<IDispatch> planeObject;
  KX_TRY(ReadOptionalPlane(plane, planeObject));
  FBxPathedObject planePath, fromPath, toPath;
  // The plane is optional. When it is left out, `planePath` stays empty and the last argument of
  // the operation says so.
  if (planeObject) {
    KX_TRY(KxResolveMovePlaneInput(planeObject, L"plane", planePath));
  }
  KX_TRY(KxRecode(KxResolveMoveFaceInput(fromPoint, fromPath, L"fromPoint"), E_FAIL));
  KX_TRY(KxRecode(KxResolveMoveFaceInput(toPoint, toPath, L"toPoint"), E_FAIL));
  return operations->SetMoveFacePlanar(*feature, fromPath, toPath, planePath,
                                       planeObject != nullptr);
}

HRESULT CKxMoveFaceDefinition::GetOptionFlag(VARIANT_BOOL* flag) {
  KX_REQUIRE(flag, E_INVALIDARG);
  bool option = option_;
  if (!transient_) {
    KX_TRY(Feature().GetStateValue(Move::kOption, option));
  }
  *flag = option ? VARIANT_TRUE : VARIANT_FALSE;
  return S_OK;
}

HRESULT CKxMoveFaceDefinition::SetOptionFlag(VARIANT_BOOL flag) {
  // The option can be set only in memory; a live definition reads it from the feature but refuses
  // to change it.
  KX_REQUIRE(transient_, E_FAIL);
  option_ = flag != VARIANT_FALSE;
  return S_OK;
}

// The copy.

HRESULT CKxMoveFaceDefinition::CopyDefinition(MoveFaceDefinition** copy) {
  KX_CLEAR_OUT(copy);
  // Only a live definition is copied; one in memory answers E_NOTIMPL.
  KX_REQUIRE(!transient_, E_NOTIMPL);
  CComPtr<IDispatch> faces;
  KX_TRY(GetFaces(&faces));
  KX_REQUIRE(Factory(), E_FAIL);
  // An assembly's feature has no part's hub: the copy hangs from the feature itself.
  KxObject& owner = Feature().IsAssemblyFeature() ? static_cast<KxObject&>(Feature())
                                                  : static_cast<KxObject&>(Feature().Hub());
  const CComPtr<CKxMoveFaceDefinition> made = KxNew<CKxMoveFaceDefinition>(owner, faces);
  KX_REQUIRE(made, E_OUTOFMEMORY);
  // Filled before it is handed out, so a failure gives the client null and releases the unfinished
  // copy.
  KX_TRY(made->FillFrom(*this));
  return made->QueryInterface(KX_IID_AND_OUT(copy));
}

// Reads everything from `live` into locals and assigns the fields only at the end, so a failure on
// the way leaves this definition unchanged. The faces are not read here, as the constructor has
// already taken them.
HRESULT CKxMoveFaceDefinition::FillFrom(CKxMoveFaceDefinition& live) {
  LONG type = 0;
  RDxFeature* feature = nullptr;
  KX_TRY(live.ReadMoveType(type));
  KX_TRY(live.GetInternalFeature(feature));
  // A feature without a stored option counts as having it on.
  const bool option = feature->GetValue(Move::kOption).value_or(true);
  CComPtr<IDispatch> kindObject;
  KX_TRY(live.GetMoveDefinition(&kindObject));
  const CKxMoveFaceDefBase* kind = dynamic_cast<CKxMoveFaceDefBase*>(KxObject::From(kindObject));
  // Confirms that the kind object matches the type read at the start, since the switch below
  // queries it for that kind's interface.
  KX_REQUIRE(kind && kind->TypeCode() == KindTypeOf(type), E_FAIL);
  CComPtr<IDispatch> direction, plane, fromPoint, toPoint;
  bool reversed = false;
  std::wstring text;
  double distance = 0;
  ZmGeMatrix3d transformation;
  switch (type) {
    case kDirectionAndDistanceMoveFace: {
      const CComQIPtr<DirectionAndDistanceMoveDefinition> move(kindObject);
      KX_REQUIRE(move, E_FAIL);
      KX_TRY(move->GetDirection(&direction));
      reversed = feature->GetValue(Move::kReversed).value_or(false);
      const RDxReal* parameter = feature->GetState(Move::kDistance);
      KX_REQUIRE(parameter, E_FAIL);
      // Both forms of the distance are taken: its value and its expression, so the copy carries
      // the text of the parameter and not just a number.
      distance = parameter->GetValue();
      KX_TRY(Factory()->GetParameterExpression(*parameter, text));
      break;
    }
    case kPlanarMoveFace: {
      const CComQIPtr<PlanarMoveDefinition> move(kindObject);
      KX_REQUIRE(move, E_FAIL);
      // The result is not checked because a planar move may have no plane: the pointer then stays
      // null, which `MakeInputs` takes as no plane given. The two points are required.
      move->GetPlane(&plane);
      KX_TRY(move->GetFromPoint(&fromPoint));
      KX_TRY(move->GetToPoint(&toPoint));
      break;
    }
    case kFreeMoveFace: {
      const RDxTransform* stored = feature->GetState(Move::kTransformation);
      transformation = stored ? stored->GetTransform() : ZmGeMatrix3d();
      break;
    }
    default:
      return E_FAIL;
  }
  // Fields of the other kinds are reset too, from the locals' initial values: a planar move leaves
  // a null direction, an empty text and a distance of 0.
  moveType_ = type;
  option_ = option;
  direction_ = direction;
  reversed_ = reversed;
  distanceText_ = text;
  distance_ = distance;
  plane_ = plane;
  fromPoint_ = fromPoint;
  toPoint_ = toPoint;
  transformation_ = transformation;
  return S_OK;
}

// What a new or redefined feature takes.

HRESULT CKxMoveFaceDefinition::MakeInputs(KxMoveFaceInputs& inputs) {
  // Works from the held fields, which the in-memory setters and `FillFrom` write. Objects that
  // were merely stored there are resolved here for the first time, so a wrong pick shows up now
  // and not when it was set.
  CCalvoraPvtFactory* factory = Factory();
  KX_REQUIRE(factory, E_FAIL);
  CComPtr<IDispatch> faces;
  KX_TRY(GetFaces(&faces));
  KX_TRY(KxCollectPathedObjects(factory, faces, inputs.faces));
  inputs.moveType = moveType_;
  inputs.option = option_;
  switch (moveType_) {
    case kDirectionAndDistanceMoveFace:
      KX_TRY(ResolveInDocument(
          factory,
          [&](FBxPathedObject& pathed) {
            return KxResolveMoveDirectionInput(direction_, {}, pathed);
          },
          inputs.direction));
      inputs.reversed = reversed_;
      inputs.distanceText = distanceText_;
      inputs.distance = distance_;
      return S_OK;
    case kPlanarMoveFace:
      if (plane_) {
        KX_TRY(ResolveInDocument(
            factory,
            [&](FBxPathedObject& pathed) { return KxResolveMovePlaneInput(plane_, {}, pathed); },
            inputs.plane));
        // Set only after the plane has resolved, so the flag is never true with an unresolved
        // path.
        inputs.planeGiven = true;
      }
      // Pairs each held point with the input it fills, the from point first. The raw pointers are
      // borrowed; the fields keep the objects alive through the loop.
      for (auto [point, pathed] :
           {std::pair{fromPoint_.p, &inputs.fromPoint}, std::pair{toPoint_.p, &inputs.toPoint}}) {
        // Any failure to resolve a point becomes E_FAIL, whereas a direction or plane passes on
        // its resolver's code.
        KX_REQUIRE(SUCCEEDED(KxResolveMoveFaceInput(point, *pathed)), E_FAIL);
        KX_REQUIRE(KxIsObjectInDocument(*pathed, factory), E_FAIL);
      }
      return S_OK;
    case kFreeMoveFace:
      inputs.transformation = transformation_;
      return S_OK;
    default:
      return E_INVALIDARG;
  }
}
