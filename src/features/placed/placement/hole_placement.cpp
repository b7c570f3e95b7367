/*
 * Implements the placement definitions of a hole: on sketch points, linear, concentric and on a
 * point. A definition is in one of two states. With a hole behind it, the getters read the hole's
 * model state; without one, they answer from a record of kept objects, distances and flags.
 * GetPlacementData turns either state into the same placement record, using ReadOwnerPlacement for
 * the first and Unpack for the second. The kind numbers 0 to 3 tie the record, the classes and the
 * model's constraint together, so they must agree throughout. The record's object fields are raw
 * pointers that own a reference, counted by hand.
 */
#include "features/placed/placement/hole_placement.h"

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "core/arguments/collections.h"
#include "core/document_state.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/features/placed/hole.h"
#include "dsgmodel/sketch/point2.h"
#include "featsvc/feature_service.h"
#include "idl/collections.h"
#include "idl/features/placed/hole.h"
#include "idl/sketch/points.h"
#include "parameters/parameter_object.h"

namespace {

using Hole = RDxHole;

// Hold and Let are the two halves of the hand-made reference counting of the record's fields. Both
// accept null, so unset fields need no test at the call.
void Hold(IUnknown* object) {
  if (object) {
    object->AddRef();
  }
}

// Takes the pointer by reference to null it after the release, so a second Let on the same field
// does nothing.
void Let(IUnknown*& object) {
  if (object) {
    object->Release();
  }
  object = nullptr;
}

// A record's object as the host takes it; empty for a missing one or one without a way back.
HRESULT PathedField(IUnknown* field, FBxPathedObject& pathed) {
  // Emptied first, so a field that gives nothing leaves an empty object and S_OK. Whether that
  // absence matters depends on the kind and is decided later, in Unpack.
  pathed = {};
  CComQIPtr<_IKxObjectSupport> support(field);
  return support ? support->GetPathedObject(&pathed) : S_OK;
}

// The sketch points of a collection, in order: E_FAIL for an item that is none.
HRESULT ReadSketchPoints(IUnknown* points, std::vector<RDxIPoint2>& read, bool skipGone) {
  // `skipGone` settles what happens to a sketch point that no longer has a model point behind it.
  // Of three points with one gone, true reads two and succeeds, while false refuses the whole
  // collection with E_FAIL. Points read before a refusal stay in `read`.
  return KxForEachItem(points, [&](IUnknown* item) -> HRESULT {
    // The interface is tested before the internal object is asked for, so a foreign object is
    // refused as the wrong kind and not mistaken for a point that is gone.
    KX_REQUIRE(KxAnswers(item, IidOf<SketchPoint>()),
               KxRefuseArgument(E_FAIL, {}, KxArgumentFault::kWrongKind, L"sketch points"));
    auto* point = KxMetaCast<RDxPoint2>(KxGetInternalObject(item));
    if (!point && skipGone) {
      return S_OK;
    }
    KX_REQUIRE(point, KxRefuseArgument(E_FAIL, {}, KxArgumentFault::kGone));
    read.emplace_back(point);
    return S_OK;
  });
}

}  // namespace

// The stricter reader, for points given as an argument: it refuses with E_INVALIDARG, names the
// argument, and does not accept an empty collection. After a failure `centers` may hold the points
// read up to then, so callers must go by the result.
HRESULT KxReadHoleCenters(IUnknown* points, std::vector<RDxIPoint2>& centers,
                          std::wstring_view argument) {
  centers.clear();
  if (!points) {
    return KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kNotGiven);
  }
  KX_TRY(KxForEachItem(points, [&](IUnknown* item) -> HRESULT {
    auto* point = KxAnswers(item, IidOf<SketchPoint>())
                      ? KxMetaCast<RDxPoint2>(KxGetInternalObject(item))
                      : nullptr;
    if (!point) {
      // A null point has two causes, so the interface is asked again to pick the right message: an
      // item that still answers as a sketch point has lost its model point, any other is of the
      // wrong kind.
      const bool gone = KxAnswers(item, IidOf<SketchPoint>());
      return KxRefuseArgument(E_INVALIDARG, argument,
                              gone ? KxArgumentFault::kGone : KxArgumentFault::kWrongKind,
                              gone ? std::wstring_view() : L"sketch points");
    }
    centers.emplace_back(point);
    return S_OK;
  }));
  // Can be tested only after the loop, since enumerating an empty collection is no failure in
  // itself.
  if (centers.empty()) {
    return KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kEmpty);
  }
  return S_OK;
}

namespace {

// Maps the bool by hand because VARIANT_TRUE is -1; a plain conversion of true would give 1, which
// does not compare equal to it.
HRESULT GiveFlag(bool value, VARIANT_BOOL* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = value ? VARIANT_TRUE : VARIANT_FALSE;
  return S_OK;
}

// The centres of a hole placed on sketch points: its points, then those that its 3D points follow.
HRESULT OwnerSketchPoints(const RDxHole& hole, std::vector<RDxIPoint2>& points) {
  const RDxPoint2dSet* flat = hole.GetState(Hole::kSketchPoints);
  const RDxGeometry3Set* followers = hole.GetState(Hole::kPoints3d);
  // A hole may have either set or both. One with neither does not stand on sketch points, and that
  // is a failure rather than an empty answer.
  KX_REQUIRE(flat || followers, E_FAIL);
  if (flat) {
    for (const RDxSketchOccGeom& point : flat->GetPoints()) {
      points.emplace_back(point);
    }
  }
  if (followers) {
    for (const RDxGeometry3* geometry : followers->GetGeometries()) {
      KX_REQUIRE(geometry, E_FAIL);
      // The 3D geometry is not the sketch point itself, so the point is found one step back among
      // what the geometry was derived from. A single follower without such a point fails the whole
      // read.
      const auto* point = RDxFragment::GetImmediateKindOfPredecessor<RDxPoint2>(*geometry);
      KX_REQUIRE(point, E_FAIL);
      points.emplace_back(point);
    }
  }
  return S_OK;
}

}  // namespace

// Copies the pointers, so both records share the same objects. A new member must be added to this
// list, and a new object field also to the loop below and to the one in the destructor.
KxHolePlacementData::KxHolePlacementData(const KxHolePlacementData& other)
    : kind(other.kind),
      firstDistance(other.firstDistance),
      secondDistance(other.secondDistance),
      firstDistanceText(other.firstDistanceText),
      secondDistanceText(other.secondDistanceText),
      firstReversed(other.firstReversed),
      secondReversed(other.secondReversed),
      placementPoint(other.placementPoint),
      sketchPoints(other.sketchPoints),
      planeFace(other.planeFace),
      workPlane(other.workPlane),
      edge(other.edge),
      face(other.face),
      secondEdge(other.secondEdge),
      point(other.point),
      axis(other.axis) {
  // Takes one more reference for each shared object. Without it, the destructors of the two
  // records would release the same reference twice.
  for (IUnknown* field :
       {sketchPoints, planeFace, workPlane, edge, face, secondEdge, point, axis}) {
    Hold(field);
  }
}

KxHolePlacementData::~KxHolePlacementData() {
  for (IUnknown** field :
       {&sketchPoints, &planeFace, &workPlane, &edge, &face, &secondEdge, &point, &axis}) {
    Let(*field);
  }
}

// Turns the kept fields into what the making of a hole takes, and fails with E_FAIL if the kind
// lacks something it needs. The flags are written only on success, while `record` may be partly
// filled after a failure.
HRESULT KxHolePlacementData::Unpack(KxHolePlacementRecord& record, bool& firstFlag,
                                    bool& secondFlag) const {
  record = {};
  // A definition in memory keeps what its CenterPoints are given; they are judged here.
  if (sketchPoints) {
    KX_REQUIRE(KxAnswers(sketchPoints, IidOf<IEnumUnknown>()),
               KxRefuseArgument(E_FAIL, L"CenterPoints", KxArgumentFault::kWrongKind,
                                L"a collection of sketch points"));
    KX_TRY(
        KxNameTheProperty(ReadSketchPoints(sketchPoints, record.points, false), L"CenterPoints"));
  }
  RDxHolePlacementInputs& inputs = record.inputs;
  KX_TRY(PathedField(planeFace, inputs.plane));
  // The plane may be kept as a face or as a work plane. The face wins, and the work plane is tried
  // when the face is unset or gives no path.
  if (inputs.plane.IsNull()) {
    KX_TRY(PathedField(workPlane, inputs.plane));
  }
  KX_TRY(PathedField(edge, inputs.edge));
  KX_TRY(PathedField(face, inputs.face));
  KX_TRY(PathedField(secondEdge, inputs.secondEdge));
  KX_TRY(PathedField(point, inputs.point));
  KX_TRY(PathedField(axis, inputs.axis));
  auto given = [](const FBxPathedObject& object) { return !object.IsNull(); };
  bool complete = false;
  // Each kind asks for its own least set. For kind 2, a plane with an edge passes and so does a
  // plane with a face, but an edge and a face without a plane do not.
  switch (kind) {
    case 0:
      complete = !record.points.empty();
      break;
    case 1:
      complete = given(inputs.plane) && given(inputs.edge) && given(inputs.secondEdge);
      break;
    case 2:
      complete = given(inputs.plane) && (given(inputs.edge) || given(inputs.face));
      break;
    case 3:
      complete =
          given(inputs.point) && (given(inputs.plane) || given(inputs.edge) || given(inputs.axis));
      break;
    // An unknown kind leaves `complete` false and so ends in the same E_FAIL as a placement with
    // parts missing.
    default:
      break;
  }
  KX_REQUIRE(complete, E_FAIL);
  record.kind = static_cast<LONG>(kind);
  firstFlag = firstReversed;
  secondFlag = secondReversed;
  // Number and text travel together here. ReadOwnerPlacement, by contrast, fills in just the
  // number, from the model's dimension.
  record.firstDistance = {firstDistance, firstDistanceText};
  record.secondDistance = {secondDistance, secondDistanceText};
  record.point = placementPoint;
  return S_OK;
}

const RDxHole* KxGetOwnerHoleInstance(const KxFeatureOwner& owner) {
  return KxMetaCast<RDxHole>(owner.FeatureToRead());
}

// The switch between the two states: null means that the record answers. That holds without an
// owner, and also when the owner's feature is no hole.
const RDxHole* CKxHolePlacementDefinitionBase::OwnerHole() const {
  return owner_ ? KxGetOwnerHoleInstance(*owner_) : nullptr;
}

// Null without an owner, which the put methods take to mean that only the record needs changing.
RDxFeature* CKxHolePlacementDefinitionBase::GetOwnerFeatureToEdit() const {
  return owner_ ? owner_->FeatureToRead() : nullptr;
}

// The pointer handed out belongs to the feature service, so callers use it and do not release it.
HRESULT CKxHolePlacementDefinitionBase::GetHoleOperations(IKxHoleOperations*& holes) const {
  holes = nullptr;
  KX_REQUIRE(owner_, E_FAIL);
  IKxFeatureService* service = nullptr;
  KX_TRY(owner_->GetFeatureService(service));
  KX_REQUIRE(service, E_FAIL);
  holes = &service->Holes();
  return S_OK;
}

// An empty path is a failure here and not a null answer, so the getters need no test of their own
// before calling.
HRESULT CKxHolePlacementDefinitionBase::GetObjectOfPathedObject(const FBxPathedObject& object,
                                                                IDispatch** result) {
  KX_REQUIRE(!object.IsNull(), E_FAIL);
  CCalvoraPvtFactory* factory = Factory();
  KX_REQUIRE(factory, E_FAIL);
  return factory->GetObjectFromPathedObject(object, KX_IID_AND_OUT(result));
}

// The first field that is set decides, in the order listed; a failure on it is returned and later
// fields are not tried. With {planeFace, workPlane} and only the work plane set, the work plane is
// given. With none set the answer is E_FAIL.
HRESULT CKxHolePlacementDefinitionBase::GetRecordObject(std::initializer_list<IUnknown*> fields,
                                                        IDispatch** result) {
  for (IUnknown* field : fields) {
    if (!field) {
      continue;
    }
    CComQIPtr<_IKxObjectSupport> support(field);
    KX_REQUIRE(support, E_FAIL);
    // Goes by way of the path so that the object handed out comes from this definition's factory,
    // as it does for an existing hole, and is not the kept pointer itself.
    FBxPathedObject pathed;
    KX_TRY(support->GetPathedObject(&pathed));
    return GetObjectOfPathedObject(pathed, result);
  }
  return E_FAIL;
}

// Fails for a missing hole, a missing placement state and a constraint of another type alike. The
// pointer belongs to the hole's state and must not be kept beyond the call.
HRESULT CKxHolePlacementDefinitionBase::GetLinearConstraint(
    const RDxLinearHolePlacement*& constraint) const {
  constraint = nullptr;
  const RDxHole* hole = OwnerHole();
  const RDxHolePlacementState* state = hole ? hole->GetState(Hole::kPlacement) : nullptr;
  constraint =
      state ? KxMetaCast<RDxLinearHolePlacement>(state->GetPlacementConstraint()) : nullptr;
  return constraint ? S_OK : E_FAIL;
}

HRESULT CKxHolePlacementDefinitionBase::get_Parent(IDispatch** result) {
  KX_CLEAR_OUT(result);
  // A definition not yet used for a hole has no parent, which is a plain null with S_OK.
  if (!owner_) {
    return S_OK;
  }
  return owner_->QueryFeature(IidOf<HoleFeature>(), reinterpret_cast<void**>(result));
}

HRESULT CKxHolePlacementDefinitionBase::GetPlacementData(KxHolePlacementRecord& record,
                                                         bool& firstReversed,
                                                         bool& secondReversed) {
  // Cleared before the choice, because neither source sets the flags on every path: Unpack leaves
  // them alone on failure, and ReadOwnerPlacement sets them for the linear kind alone.
  firstReversed = secondReversed = false;
  const RDxHole* hole = OwnerHole();
  if (!hole) {
    return record_.Unpack(record, firstReversed, secondReversed);
  }
  return ReadOwnerPlacement(*hole, record, firstReversed, secondReversed);
}

HRESULT CKxHolePlacementDefinitionBase::ReadOwnerPlacement(const RDxHole& hole,
                                                           KxHolePlacementRecord& record,
                                                           bool& firstReversed,
                                                           bool& secondReversed) {
  record = {};
  // Sketch placements are read from the hole's point states, so they must be dealt with before the
  // constraint is demanded below.
  if (Kind() == 0) {
    KX_TRY(OwnerSketchPoints(hole, record.points));
    record.kind = 0;
    return S_OK;
  }
  const RDxHolePlacementState* state = hole.GetState(Hole::kPlacement);
  const RDxHolePlacement* constraint = state ? state->GetPlacementConstraint() : nullptr;
  // The kind must match before the switch, since the linear case casts without a check. If the
  // hole now has a placement of another kind, this definition fails instead of misreading it.
  KX_REQUIRE(constraint && static_cast<ULONG>(constraint->GetKind()) == Kind(), E_FAIL);
  IKxHoleOperations* holes = nullptr;
  KX_TRY(GetHoleOperations(holes));
  RDxHolePlacementInputs& inputs = record.inputs;
  switch (Kind()) {
    case 1: {
      const auto& linear = static_cast<const RDxLinearHolePlacement&>(*constraint);
      // Compared with S_OK, not just tested for failure, so a success code such as S_FALSE also
      // stops the read and reaches the caller unchanged.
      if (const HRESULT answer = holes->GetHolePlacementPlane(hole, inputs.plane); answer != S_OK) {
        return answer;
      }
      if (const HRESULT answer = holes->GetHoleLinearReference(hole, inputs.edge, true);
          answer != S_OK) {
        return answer;
      }
      if (const HRESULT answer = holes->GetHoleLinearReference(hole, inputs.secondEdge, false);
          answer != S_OK) {
        return answer;
      }
      // Both dimensions are tested before either value is read, as each is dereferenced below.
      KX_REQUIRE(linear.GetDimension1() && linear.GetDimension2(), E_FAIL);
      firstReversed = linear.GetDirRef1();
      secondReversed = linear.GetDirRef2();
      record.firstDistance.number = linear.GetDimension1()->GetValue();
      record.secondDistance.number = linear.GetDimension2()->GetValue();
      record.point = constraint->GetPlacementPoint();
      break;
    }
    case 2:
      if (const HRESULT answer = holes->GetHolePlacementPlane(hole, inputs.plane); answer != S_OK) {
        return answer;
      }
      if (const HRESULT answer = holes->GetHoleConcentricReference(hole, inputs.face, inputs.edge);
          answer != S_OK) {
        return answer;
      }
      break;
    // Serves the point placement, kind 3. The direction comes back in the plane, the axis or the
    // edge, the three places where Unpack also puts it.
    default:
      if (const HRESULT answer =
              holes->GetHolePointDirection(hole, inputs.plane, inputs.axis, inputs.edge);
          answer != S_OK) {
        return answer;
      }
      if (const HRESULT answer = holes->GetHolePlacementPoint(hole, inputs.point); answer != S_OK) {
        return answer;
      }
      break;
  }
  record.kind = static_cast<LONG>(Kind());
  return S_OK;
}

HRESULT CKxSketchHolePlacementDefinition::get_CenterPoints(ObjectCollection** result) {
  KX_CLEAR_OUT(result);
  // The points are the model's, even those kept for a hole still to be made.
  KX_TRY(KxRequireOpenDocument(*this));
  CCalvoraPvtFactory* factory = Factory();
  KX_REQUIRE(factory, E_FAIL);
  std::vector<RDxIPoint2> points;
  // The sources differ in strictness: a hole's own points must all be found, while kept points
  // that are gone are left out of the answer.
  if (const RDxHole* hole = OwnerHole()) {
    KX_TRY(OwnerSketchPoints(*hole, points));
  } else {
    IUnknown* collection = Record().sketchPoints;
    KX_REQUIRE(collection && KxAnswers(collection, IidOf<IEnumUnknown>()), E_FAIL);
    KX_TRY(ReadSketchPoints(collection, points, true));
  }
  std::vector<CComPtr<IUnknown>> objects;
  // Model points are turned back into sketch point objects and put into a collection built for
  // this answer, so the caller does not get the kept collection itself.
  for (const RDxIPoint2& point : points) {
    CComPtr<IUnknown> object;
    KX_TRY(factory->GetSketchGeometryObject(point, nullptr, KX_IID_AND_OUT(&object)));
    objects.push_back(object);
  }
  return factory->MakeObjectCollection(objects, KX_IID_AND_OUT(result));
}

// The points are kept only once the hole has taken them: a refused put leaves them as they were.
HRESULT CKxSketchHolePlacementDefinition::put_CenterPoints(IUnknown* points) {
  KX_REQUIRE(points, E_INVALIDARG);
  HRESULT answer = S_OK;
  // Without an owner feature the collection is kept unjudged, and Unpack tests it when a hole is
  // to be made. With one, it is read in full first, so a bad item is refused before the hole is
  // touched.
  if (RDxFeature* feature = GetOwnerFeatureToEdit()) {
    KX_REQUIRE(KxAnswers(points, IidOf<IEnumUnknown>()),
               KxRefuseArgument(E_FAIL, L"CenterPoints", KxArgumentFault::kWrongKind,
                                L"a collection of sketch points"));
    std::vector<RDxIPoint2> centers;
    KX_TRY(ReadSketchPoints(points, centers, false));
    IKxHoleOperations* holes = nullptr;
    KX_TRY(GetHoleOperations(holes));
    // Kept in `answer` so that a success code other than S_OK is still returned at the end.
    answer = holes->SetHoleCenterPoints(*feature, centers);
    KX_TRY(answer);
  }
  IUnknown*& kept = Record().sketchPoints;
  // The new reference is taken before the old one is dropped. If the same collection is put again
  // and the record holds its last reference, the other order would destroy it before it is kept.
  Hold(points);
  Let(kept);
  kept = points;
  return answer;
}

HRESULT CKxLinearHolePlacementDefinition::get_Plane(IDispatch** result) {
  KX_CLEAR_OUT(result);
  if (const RDxHole* hole = OwnerHole()) {
    IKxHoleOperations* holes = nullptr;
    KX_TRY(GetHoleOperations(holes));
    FBxPathedObject plane;
    if (const HRESULT answer = holes->GetHolePlacementPlane(*hole, plane); answer != S_OK) {
      return answer;
    }
    return GetObjectOfPathedObject(plane, result);
  }
  return GetRecordObject({Record().planeFace, Record().workPlane}, result);
}

// `first` picks the side both in the model and in the record, where `edge` is the first reference
// and `secondEdge` the second.
HRESULT CKxLinearHolePlacementDefinition::GetReference(bool first, IDispatch** result) {
  KX_CLEAR_OUT(result);
  if (const RDxHole* hole = OwnerHole()) {
    IKxHoleOperations* holes = nullptr;
    KX_TRY(GetHoleOperations(holes));
    FBxPathedObject edge;
    if (const HRESULT answer = holes->GetHoleLinearReference(*hole, edge, first); answer != S_OK) {
      return answer;
    }
    return GetObjectOfPathedObject(edge, result);
  }
  return GetRecordObject({first ? Record().edge : Record().secondEdge}, result);
}

HRESULT CKxLinearHolePlacementDefinition::GetDistance(bool first, Parameter** result) {
  KX_CLEAR_OUT(result);
  // The record has a number and a text but no parameter, so before the hole exists the answer is
  // null with S_OK.
  if (!OwnerHole()) {
    return S_OK;
  }
  const RDxLinearHolePlacement* constraint = nullptr;
  KX_TRY(GetLinearConstraint(constraint));
  RDxReal* distance = first ? constraint->GetDimension1() : constraint->GetDimension2();
  CCalvoraPvtFactory* factory = Factory();
  KX_REQUIRE(distance && factory, E_FAIL);
  return KxGetParameterObject(*factory, distance, result);
}

HRESULT CKxLinearHolePlacementDefinition::GetDirection(bool first, VARIANT_BOOL* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = VARIANT_FALSE;
  if (!OwnerHole()) {
    return GiveFlag(first ? Record().firstReversed : Record().secondReversed, result);
  }
  const RDxLinearHolePlacement* constraint = nullptr;
  KX_TRY(GetLinearConstraint(constraint));
  return GiveFlag(first ? constraint->GetDirRef1() : constraint->GetDirRef2(), result);
}

HRESULT CKxLinearHolePlacementDefinition::PutDirection(bool first, VARIANT_BOOL value) {
  VARIANT_BOOL present = VARIANT_FALSE;
  // Also guards the write: if the definition has a hole without a linear constraint, this fails
  // and nothing is changed.
  KX_TRY(GetDirection(first, &present));
  const bool reversed = value != VARIANT_FALSE;
  // Compares truth and not raw values, so 1 and VARIANT_TRUE count as the same. A put that changes
  // nothing returns here without an edit of the hole.
  if ((present != VARIANT_FALSE) == reversed) {
    return S_OK;
  }
  (first ? Record().firstReversed : Record().secondReversed) = reversed;
  RDxFeature* feature = GetOwnerFeatureToEdit();
  if (!feature) {
    return S_OK;
  }
  IKxHoleOperations* holes = nullptr;
  KX_TRY(GetHoleOperations(holes));
  return holes->SetHoleLinearDirection(*feature, first, reversed);
}

// The methods from here to put_SecondReferenceDirection just choose the side: true is the first,
// false the second.
HRESULT CKxLinearHolePlacementDefinition::get_FirstReference(IDispatch** result) {
  return GetReference(true, result);
}
HRESULT CKxLinearHolePlacementDefinition::get_SecondReference(IDispatch** result) {
  return GetReference(false, result);
}
HRESULT CKxLinearHolePlacementDefinition::get_FirstDistance(Parameter** result) {
  return GetDistance(true, result);
}
HRESULT CKxLinearHolePlacementDefinition::get_SecondDistance(Parameter** result) {
  return GetDistance(false, result);
}
HRESULT CKxLinearHolePlacementDefinition::get_FirstReferenceDirection(VARIANT_BOOL* result) {
  return GetDirection(true, result);
}
HRESULT CKxLinearHolePlacementDefinition::get_SecondReferenceDirection(VARIANT_BOOL* result) {
  return GetDirection(false, result);
}
HRESULT CKxLinearHolePlacementDefinition::put_FirstReferenceDirection(VARIANT_BOOL value) {
  return PutDirection(true, value);
}
HRESULT CKxLinearHolePlacementDefinition::put_SecondReferenceDirection(VARIANT_BOOL value) {
  return PutDirection(false, value);
}

HRESULT CKxConcentricHolePlacementDefinition::get_Plane(IDispatch** result) {
  KX_CLEAR_OUT(result);
  if (const RDxHole* hole = OwnerHole()) {
    IKxHoleOperations* holes = nullptr;
    KX_TRY(GetHoleOperations(holes));
    FBxPathedObject plane;
    if (const HRESULT answer = holes->GetHolePlacementPlane(*hole, plane); answer != S_OK) {
      return answer;
    }
    return GetObjectOfPathedObject(plane, result);
  }
  return GetRecordObject({Record().planeFace, Record().workPlane}, result);
}

HRESULT CKxConcentricHolePlacementDefinition::get_ConcentricReference(IDispatch** result) {
  KX_CLEAR_OUT(result);
  if (const RDxHole* hole = OwnerHole()) {
    IKxHoleOperations* holes = nullptr;
    KX_TRY(GetHoleOperations(holes));
    // One pathed object takes whichever of the two the hole stands on.
    FBxPathedObject reference;
    FBxPathedObject edge;
    if (const HRESULT answer = holes->GetHoleConcentricReference(*hole, reference, edge);
        answer != S_OK) {
      return answer;
    }
    // The hole stands on one of the two, so the one left empty is passed over. If both are empty,
    // the call fails with E_FAIL.
    return GetObjectOfPathedObject(reference.IsNull() ? edge : reference, result);
  }
  // In the record a kept edge goes before a kept face.
  return GetRecordObject({Record().edge, Record().face}, result);
}

HRESULT CKxPointHolePlacementDefinition::get_Point(IDispatch** result) {
  KX_CLEAR_OUT(result);
  if (const RDxHole* hole = OwnerHole()) {
    IKxHoleOperations* holes = nullptr;
    KX_TRY(GetHoleOperations(holes));
    FBxPathedObject point;
    if (const HRESULT answer = holes->GetHolePlacementPoint(*hole, point); answer != S_OK) {
      return answer;
    }
    return GetObjectOfPathedObject(point, result);
  }
  return GetRecordObject({Record().point}, result);
}

HRESULT CKxPointHolePlacementDefinition::get_Direction(IDispatch** result) {
  KX_CLEAR_OUT(result);
  if (const RDxHole* hole = OwnerHole()) {
    IKxHoleOperations* holes = nullptr;
    KX_TRY(GetHoleOperations(holes));
    FBxPathedObject plane;
    FBxPathedObject axis;
    FBxPathedObject edge;
    if (const HRESULT answer = holes->GetHolePointDirection(*hole, plane, axis, edge);
        answer != S_OK) {
      return answer;
    }
    // Takes the plane, then the axis, then the edge. With plane and axis empty the edge is used,
    // and if that is empty too the call fails. The record below is searched in the same order,
    // with its two plane fields in front.
    const FBxPathedObject& direction = !plane.IsNull() ? plane : !axis.IsNull() ? axis : edge;
    return GetObjectOfPathedObject(direction, result);
  }
  return GetRecordObject({Record().planeFace, Record().workPlane, Record().axis, Record().edge},
                         result);
}

namespace {

// One switch serves both ways of making a definition: from a maker and a record, or from an owning
// feature. Each of the four classes therefore needs both constructors. The numbers must stay those
// that Unpack and Kind() use.
template <class... Arguments>
HRESULT MakeOfKind(ULONG kind, CComPtr<CKxHolePlacementDefinitionBase>& placement,
                   Arguments&... arguments) {
  switch (kind) {
    case 0:
      placement = KxNew<CKxSketchHolePlacementDefinition>(arguments...);
      break;
    case 1:
      placement = KxNew<CKxLinearHolePlacementDefinition>(arguments...);
      break;
    case 2:
      placement = KxNew<CKxConcentricHolePlacementDefinition>(arguments...);
      break;
    case 3:
      placement = KxNew<CKxPointHolePlacementDefinition>(arguments...);
      break;
    default:
      return E_INVALIDARG;
  }
  // An unknown kind has already returned, so a null here can only mean that the object was not
  // made.
  return placement ? S_OK : E_OUTOFMEMORY;
}

}  // namespace

HRESULT KxMakeHolePlacement(KxObject& maker, const KxHolePlacementData& record, REFIID iid,
                            void** result) {
  KX_CLEAR_OUT(result);
  CComPtr<CKxHolePlacementDefinitionBase> placement;
  KX_TRY(MakeOfKind(record.kind, placement, maker, record));
  // Gives the caller a reference of its own, and the local one ends with the function. If the
  // interface is not supported, the new definition is thereby freed.
  return placement->QueryInterface(iid, result);
}

// Hands back the class and not an interface, so the caller can go on to GetPlacementData. The kind
// is not compared with the hole here; a mismatch shows up later, when the placement is read.
HRESULT KxMakeOwnedHolePlacement(const KxFeatureOwner& owner, ULONG kind,
                                 CComPtr<CKxHolePlacementDefinitionBase>& placement) {
  placement = nullptr;
  return MakeOfKind(kind, placement, owner);
}
