/*
 * Presents an existing loft to clients and creates new ones. The feature's getters start from the
 * loft's wires, one for each section or rail: GetEndWire picks the first or last section,
 * ConditionOf works out its condition, and that decides whether weight, angle, flip and tangent
 * plane are shown at all. The rail state does double duty, since it holds the centre line for
 * centre line and area lofts. Add, AddByDefinition and put_Definition collect their input in a
 * KxLoftInputs, check that it belongs to this document's factory, and then call the host's loft
 * operations.
 */
#include "features/swept/loft/loft_feature.h"

#include <string>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/object_collection.h"
#include "apikit/object_factory.h"
#include "core/arguments/texts.h"
#include "core/explained_refusal.h"
#include "dsgmodel/brep_id.h"
#include "dsgmodel/geometry3.h"
#include "dsgmodel/sketch/point2.h"
#include "dsgmodel/topology.h"
#include "dsgmodel/topology_sets.h"
#include "featsvc/feature_creator.h"
#include "features/swept/loft/loft_rules.h"
#include "idl/generic_object.h"
#include "idl/parameters/parameter.h"
#include "idl/topology.h"

namespace {

using Loft = RDxLoft;

// The client's code of a section's condition, which the loft keeps as a tangent type.
HRESULT ConditionOf(const RDxLoftWire& wire, bool point, bool hasPlane, LONG& condition) {
  // Example: type 0 on a point is a sharp point; on another section a weight of 0 means free and a
  // weight of 0.5 means direction. Type 1 is tangent, or tangent to plane for a point that has a
  // plane, and type 2 is smooth. Other types read as free, while a wire without a type fails.
  condition = kFreeLoftCondition;
  const std::optional<int> type = wire.GetTangentType();
  KX_REQUIRE(type, E_FAIL);
  switch (*type) {
    case 0:
      if (point) {
        condition = kSharpPointLoftCondition;
        return S_OK;
      }
      // Free and direction share type 0 in the loft, so the weight is what tells them apart, and
      // without one there is no answer.
      KX_REQUIRE(wire.GetWeight(), E_FAIL);
      condition =
          wire.GetWeight()->GetValue() == 0.0 ? kFreeLoftCondition : kDirectionLoftCondition;
      return S_OK;
    case 1:
      condition = point && hasPlane ? kTangentToPlaneLoftCondition : kTangentLoftCondition;
      return S_OK;
    case 2:
      condition = kSmoothLoftCondition;
      return S_OK;
    default:
      return S_OK;
  }
}

// True for a sketch point, a model point or a vertex of a body. GetWireTangentPlane, GetCondition
// and GetEndFace treat such an end differently from profiles and edges.
bool IsPointWire(const RDxLoftWire& wire) {
  return KxIsA<RDxPoint2, RDxPoint3, RDxVertex>(wire.GetInput());
}

// The entities that a vertex, loop or edge of a body that a wire follows matches now.
std::vector<MIxENTITY> EntitiesOf(const RDxNode& input) {
  // An input that is no topology gives an empty list, just like a name that matches nothing any
  // more.
  const auto* topology = KxMetaCast<RDxTopology>(&input);
  return topology ? topology->GetEntities() : std::vector<MIxENTITY>();
}

}  // namespace

// The feature.

HRESULT CKxLoftFeature::BeginLoftEdit(RDxFeature*& feature, IKxLoftOperations*& operations) const {
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(BeginEdit(feature, creator));
  // Points into the creator and is not owned by the caller.
  operations = &creator->Lofts();
  return S_OK;
}

HRESULT CKxLoftFeature::GetSectionWires(std::vector<RDxLoftWire*>& wires) const {
  RDxLoftWireSet* set = nullptr;
  KX_TRY(GetState(Loft::kSections, set));
  wires = set->GetLoftWires();
  return S_OK;
}

// With a single section, start and end are the same wire. An empty set and a null wire both fail,
// so callers can use `wire` without a test of their own.
HRESULT CKxLoftFeature::GetEndWire(bool start, RDxLoftWire*& wire) const {
  std::vector<RDxLoftWire*> wires;
  KX_TRY(GetSectionWires(wires));
  KX_REQUIRE(!wires.empty(), E_FAIL);
  wire = start ? wires.front() : wires.back();
  KX_REQUIRE(wire, E_FAIL);
  return S_OK;
}

HRESULT CKxLoftFeature::GetWireInput(RDxLoftWire* wire, IUnknown** result) {
  KX_REQUIRE(wire && result, E_FAIL);
  *result = nullptr;
  // A closed profile and an open one are both a Profile to the client.
  if (RDxSketch2dGeomTraverser* profile = wire->GetProfileFromLoftWire()) {
    // The profile is asked for first, because a wire that has one is shown by it and its input
    // node is not looked at.
    return WrapInContext(profile, IID_IUnknown, reinterpret_cast<void**>(result));
  }
  RDxNode* input = wire->GetInput();
  KX_REQUIRE(input, E_FAIL);
  // Inputs that are not found by name, such as sketch points, are wrapped directly; what follows
  // deals with names of body parts, which must be looked up first.
  if (!KxIsA<RDxTopology, RDxEdgeSet>(input)) {
    return WrapInContext(input, IID_IUnknown, reinterpret_cast<void**>(result));
  }
  // A vertex, a loop or edges of a body, as they are found by their names now: what a name matches
  // alone, or else the name itself.
  IKxObjectFactory* objects = nullptr;
  KX_TRY(Factory()->GetObjectFactory(objects));
  const auto objectOf = [&](RDxNode& named, CComPtr<IUnknown>& object) -> HRESULT {
    const std::vector<MIxENTITY> entities = EntitiesOf(named);
    // Exactly one match gives the real object. With no match the part is gone, and with two or
    // more, say an edge that was split, the name is ambiguous; both give a GenericObject for the
    // name.
    if (entities.size() == 1) {
      return objects->ObjectFromEntity(entities.front(), Occurrence(), KX_IID_AND_OUT(&object));
    }
    CComPtr<GenericObject> generic;
    KX_TRY(Factory()->GetGenericObject(&named, &generic));
    return KxHandOut(generic, &object);
  };
  if (!KxIsA<RDxEdgeSet>(input)) {
    CComPtr<IUnknown> object;
    KX_TRY(objectOf(*input, object));
    return KxHandOut(object, result);
  }
  KxObjectList found;
  // `emplace_back` adds an empty slot and objectOf fills it in the same call, so the collection
  // keeps the order of the edges. One edge that fails ends the whole read, so no empty slot is
  // handed out.
  for (RDxTopology* edge : RDxFragment::GetImmediateKindOfPredecessors<RDxTopology>(*input)) {
    KX_REQUIRE(edge, E_FAIL);
    KX_TRY(objectOf(*edge, found.emplace_back()));
  }
  return KxCreate<CKxEdgeCollection>(result, found, kSelectionModeBEdgeCollection);
}

HRESULT CKxLoftFeature::GetWireTangentPlane(RDxLoftWire* wire, IDispatch** result) {
  KX_REQUIRE(wire && result, E_FAIL);
  *result = nullptr;
  RDxNode* plane = wire->GetTangentPlane();
  // The caller must have made sure that the wire is a point with a plane; GetTangentPlane does so
  // by asking for the condition first.
  KX_REQUIRE(IsPointWire(*wire) && plane, E_FAIL);
  // A face is found again by its name; one that is no longer found stands for itself.
  if (const auto* face = KxMetaCast<RDxFacePlaneId>(plane)) {
    const MIxFACE found = face->GetFace();
    if (!found) {
      CComPtr<GenericObject> generic;
      KX_TRY(Factory()->GetGenericObject(plane, &generic));
      return KxHandOut(generic, result);
    }
    IKxObjectFactory* objects = nullptr;
    KX_TRY(Factory()->GetObjectFactory(objects));
    return objects->ObjectFromEntity(found, Occurrence(), IID_IDispatch,
                                     reinterpret_cast<void**>(result));
  }
  return WrapInContext(plane, IID_IDispatch, reinterpret_cast<void**>(result));
}

HRESULT CKxLoftFeature::GetWireSetInputs(const RDxLoftWireSet* set, ObjectCollection** result) {
  KX_REQUIRE(set, E_FAIL);
  std::vector<CComPtr<IUnknown>> inputs;
  for (RDxLoftWire* wire : set->GetLoftWires()) {
    KX_REQUIRE(wire, E_FAIL);
    CComPtr<IUnknown> input;
    // A wire whose input cannot be read is left out, so the collection can hold fewer items than
    // the set has wires, and positions need not match.
    if (SUCCEEDED(GetWireInput(wire, &input)) && input) {
      inputs.push_back(input);
    }
  }
  if (inputs.empty()) {
    // S_FALSE is a success code and `result` is left as the caller set it. Callers have to test
    // the pointer, not just the HRESULT.
    return S_FALSE;
  }
  return Factory()->MakeObjectCollection(inputs, KX_IID_AND_OUT(result));
}

// Hands the collection out as its class rather than its interface. Null with S_OK for a loft that
// has no centre line, so callers must test for it.
HRESULT CKxLoftFeature::GetSectionDimensions(CComPtr<CKxLoftSectionDimensions>& dimensions) {
  dimensions.Release();
  LoftTypeEnum type = kRegularLoft;
  KX_TRY(get_LoftType(&type));
  if (type != kCentreLineLoft && type != kAreaLoft) {
    return S_OK;
  }
  dimensions = dimensions_.GetOrCreate(*this);
  KX_REQUIRE(dimensions, E_OUTOFMEMORY);
  return S_OK;
}

HRESULT CKxLoftFeature::get_Closed(VARIANT_BOOL* closed) {
  KX_CLEAR_OUT(closed);
  return GetStateFlag(Loft::kClosed, closed);
}

HRESULT CKxLoftFeature::GetEndFace(bool start, Face** face) {
  KX_CLEAR_OUT(face);
  RDxLoftWire* wire = nullptr;
  KX_TRY(GetEndWire(start, wire));
  if (IsPointWire(*wire)) {
    return S_OK;
  }
  KX_REQUIRE(wire->GetProfileFromLoftWire(), E_FAIL);
  // A loft shapes nothing, so no face of its own stands on a section.
  return S_OK;
}

HRESULT CKxLoftFeature::get_FacesOfKind2(Faces** faces) {
  return GetFacesOfType(FaceQueryType::kSide, faces);
}

HRESULT CKxLoftFeature::GetCondition(bool start, LoftConditionEnum* condition) {
  // Stored first, so that a wire that cannot be read leaves the client with a free condition and
  // not with an unset value.
  KX_TRY(KxGetValue(kFreeLoftCondition, condition));
  RDxLoftWire* wire = nullptr;
  KX_TRY(GetEndWire(start, wire));
  const bool point = IsPointWire(*wire);
  LONG code = kFreeLoftCondition;
  // The plane is asked for just when the wire is a point; for other sections a plane would not
  // change the condition.
  KX_TRY(ConditionOf(*wire, point, point && wire->GetTangentPlane(), code));
  *condition = static_cast<LoftConditionEnum>(code);
  return S_OK;
}

// Null with S_OK says that the condition has no such parameter. Example: a tangent end shows a
// weight but no angle, a direction end shows both, and a free or sharp point end shows neither. If
// the condition calls for the parameter and the wire lacks it, that is a failure.
HRESULT CKxLoftFeature::GetEndParameter(bool start, bool angle, Parameter** result) {
  KX_CLEAR_OUT(result);
  LoftConditionEnum condition = kFreeLoftCondition;
  KX_TRY(GetCondition(start, &condition));
  const bool shown =
      angle ? (condition == kDirectionLoftCondition || condition == kTangentToPlaneLoftCondition)
            : condition != kFreeLoftCondition && condition != kSharpPointLoftCondition;
  if (!shown) {
    return S_OK;
  }
  RDxLoftWire* wire = nullptr;
  KX_TRY(GetEndWire(start, wire));
  RDxReal* parameter = angle ? wire->GetAngle() : wire->GetWeight();
  KX_REQUIRE(parameter, E_FAIL);
  return Factory()->GetObjectFromRef(parameter, KX_IID_AND_OUT(result));
}

// Under other conditions than tangent and smooth the answer is false, even if the wire has the
// flag set.
HRESULT CKxLoftFeature::GetFlip(bool start, VARIANT_BOOL* flip) {
  KX_CLEAR_OUT(flip);
  LoftConditionEnum condition = kFreeLoftCondition;
  KX_TRY(GetCondition(start, &condition));
  if (condition != kTangentLoftCondition && condition != kSmoothLoftCondition) {
    return S_OK;
  }
  RDxLoftWire* wire = nullptr;
  KX_TRY(GetEndWire(start, wire));
  return KxGetFlag(wire->GetFlipTakeOffDir(), flip);
}

// The condition is tested first because ConditionOf reports tangent to plane just for a point wire
// with a plane, which is what GetWireTangentPlane requires.
HRESULT CKxLoftFeature::GetTangentPlane(bool start, IDispatch** plane) {
  KX_CLEAR_OUT(plane);
  LoftConditionEnum condition = kFreeLoftCondition;
  KX_TRY(GetCondition(start, &condition));
  if (condition != kTangentToPlaneLoftCondition) {
    return S_OK;
  }
  RDxLoftWire* wire = nullptr;
  KX_TRY(GetEndWire(start, wire));
  return GetWireTangentPlane(wire, plane);
}

// Builds a new object on each call from the points that the loft holds now, so changes a client
// makes to it do not reach the loft.
HRESULT CKxLoftFeature::get_MapPointCurves(MapPointCurves** curves) {
  KX_CLEAR_OUT(curves);
  CComPtr<ObjectCollection> sections;
  KX_TRY(get_Sections(&sections));
  const CComPtr<CKxMapPointCurves> made = KxNew<CKxMapPointCurves>(*Factory(), sections);
  KX_REQUIRE(made, E_OUTOFMEMORY);
  const RDxCurvePointSet* points = GetInternalFeature()->GetState(Loft::kMapPoints);
  if (points) {
    LONG count = 0;
    // get_Sections can succeed without a collection, so the pointer is tested here before the
    // count is read.
    KX_REQUIRE(sections, E_FAIL);
    KX_TRY(sections->get_Count(&count));
    const std::size_t perCurve = static_cast<std::size_t>(count);
    // The loft keeps its points in one flat list, curve after curve, with one point for each
    // section. The list must therefore hold at least one full curve and divide evenly: with 3
    // sections, 6 points are two curves, while 7 points fail.
    KX_REQUIRE(count >= 2 && perCurve <= points->GetSize(), E_FAIL);
    KX_REQUIRE(points->GetSize() % perCurve == 0, E_FAIL);
    // With 3 sections and 6 points, `first` is 0 and then 3, which gives the curves 0, 1, 2 and 3,
    // 4, 5.
    for (std::size_t first = 0; first < points->GetSize(); first += perCurve) {
      std::vector<ZmGePoint3d> curve;
      for (std::size_t index = first; index < first + perCurve; ++index) {
        const std::optional<ZmGePoint3d> point = points->GetPoint(index);
        KX_REQUIRE(point, E_FAIL);
        curve.push_back(*point);
      }
      KX_TRY(made->AddCurve(std::move(curve)));
    }
  }
  return KxHandOut(made, curves);
}

HRESULT CKxLoftFeature::get_Operation(FeatureOperationEnum* operation) {
  // Join is what the client finds if the operation cannot be read.
  KX_TRY(KxGetValue(kJoinOperation, operation));
  LONG code = kJoinOperation;
  KX_TRY(GetFeatureOperation(&code));
  *operation = static_cast<FeatureOperationEnum>(code);
  return S_OK;
}

// Gives the inputs of the rail state as they are, without a look at the loft type. For a centre
// line or area loft that includes the centre line, which is kept in the same state.
HRESULT CKxLoftFeature::get_RailEntities(ObjectCollection** rails) {
  KX_CLEAR_OUT(rails);
  KX_REQUIRE(GetInternalFeature(), E_FAIL);
  const RDxLoftWireSet* set = GetInternalFeature()->GetState(Loft::kRails);
  return set ? GetWireSetInputs(set, rails) : S_OK;
}

HRESULT CKxLoftFeature::get_Sections(ObjectCollection** sections) {
  KX_CLEAR_OUT(sections);
  RDxLoftWireSet* set = nullptr;
  KX_TRY(GetState(Loft::kSections, set));
  return GetWireSetInputs(set, sections);
}

HRESULT CKxLoftFeature::get_CentreLine(IDispatch** centreLine) {
  KX_CLEAR_OUT(centreLine);
  LoftTypeEnum type = kRegularLoft;
  KX_TRY(get_LoftType(&type));
  // The test of the type is needed because in other lofts the same state holds rails, and the
  // first rail would pass for a centre line.
  if (type != kCentreLineLoft && type != kAreaLoft) {
    return S_OK;
  }
  RDxLoftWireSet* set = nullptr;
  KX_TRY(GetState(Loft::kRails, set));
  const std::vector<RDxLoftWire*> wires = set->GetLoftWires();
  // The centre line is the first wire of the rail state.
  KX_REQUIRE(!wires.empty() && wires.front(), E_FAIL);
  CComPtr<IUnknown> input;
  KX_TRY(GetWireInput(wires.front(), &input));
  return KxHandOut(input, centreLine);
}

// Null for centre line and area lofts, whose rail state holds the centre line. get_CentreLine
// makes the opposite choice, so a loft shows either a centre line or a rail collection.
HRESULT CKxLoftFeature::get_Rails(LoftRails** rails) {
  KX_CLEAR_OUT(rails);
  LoftTypeEnum type = kRegularLoft;
  KX_TRY(get_LoftType(&type));
  if (type != kRegularLoft && type != kRailLoft) {
    return S_OK;
  }
  return KxHandOutMade(rails_.GetOrCreate(*this), KX_IID_AND_OUT(rails));
}

HRESULT CKxLoftFeature::get_LoftType(LoftTypeEnum* type) {
  KX_TRY(KxGetValue(kRegularLoft, type));
  const RDxFeature* feature = GetInternalFeature();
  KX_REQUIRE(feature, E_FAIL);
  // The stored type tells centre line (1) and area (2) lofts. A missing value counts as 0, and
  // whether the loft is then regular or a rail loft depends on there being wires in the rail
  // state.
  const int kind = feature->GetValue(Loft::kLoftType).value_or(0);
  if (kind == 1 || kind == 2) {
    *type = kind == 1 ? kCentreLineLoft : kAreaLoft;
    return S_OK;
  }
  const RDxLoftWireSet* rails = feature->GetState(Loft::kRails);
  *type = rails && !rails->GetLoftWires().empty() ? kRailLoft : kRegularLoft;
  return S_OK;
}

HRESULT CKxLoftFeature::get_LoftOption(VARIANT_BOOL* option) {
  KX_CLEAR_OUT(option);
  int kind = 0;
  KX_TRY(GetStateValue(Loft::kLoftType, kind));
  // A centre line implies the option whatever the stored flag says, which agrees with
  // put_CentreLine of the client's definition.
  if (kind == 1 || kind == 2) {
    return KxGetFlag(true, option);
  }
  return GetStateFlag(Loft::kLoftOption, option);
}

// The definition is made once and kept, and put_Definition compares against this same object.
HRESULT CKxLoftFeature::get_Definition(LoftDefinition** definition) {
  KX_CLEAR_OUT(definition);
  return KxHandOutMade(definition_.GetOrCreate(*this), KX_IID_AND_OUT(definition));
}

HRESULT CKxLoftFeature::put_Definition(LoftDefinition* definition) {
  KX_REQUIRE(definition, KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kNotGiven));
  // The loft first: one that is gone, or of a closed document, says so before the definition.
  RDxFeature* feature = nullptr;
  IKxLoftOperations* operations = nullptr;
  KX_TRY(BeginLoftEdit(feature, operations));
  KX_REQUIRE(KxAnswers(definition, IidOf<_IKxObjectSupport>()),
             KxRefuseArgument(E_FAIL, {}, KxArgumentFault::kWrongKind));
  // A definition that is not a client's is accepted if it is the one this loft handed out. Its
  // setters have already edited the loft, so nothing is left to do. The definition of another loft
  // is refused, and so is any such definition when this loft has made none yet.
  if (!KxAsLoftDefinition(definition)) {
    const bool own = definition_.Get() && KxObject::From(definition) == definition_.Get();
    return own ? S_OK : KxRefuseArgument(E_FAIL, {}, KxArgumentFault::kNotClients);
  }
  // `values` owns the objects that its inputs refer to, so it has to live until RedefineLoft
  // returns. The ownership check comes before the host is asked to change anything.
  KxLoftDefinitionValues values;
  KX_TRY(KxReadLoftDefinition(*definition, values));
  KX_TRY(KxRequireOwnLoft(Factory(), values.inputs));
  return operations->RedefineLoft(*feature, values.inputs);
}

// The collection.

HRESULT CKxLoftFeatures::CreateMapPointCurves(ObjectCollection* sections, MapPointCurves** result) {
  // Add compares the sections given here with its own and refuses the curves if they differ, so a
  // client should use the same list for both calls.
  KX_CLEAR_OUT(result);
  // Its curves take their number of points from the sections.
  KX_REQUIRE(sections, E_INVALIDARG);
  return KxHandOutMade(KxNew<CKxMapPointCurves>(*Factory(), sections), KX_IID_AND_OUT(result));
}

HRESULT CKxLoftFeatures::Add(IDispatch* sections, FeatureOperationEnum operation,
                             LoftConditionEnum startCondition, VARIANT startWeight,
                             VARIANT startAngle, LoftConditionEnum endCondition, VARIANT endWeight,
                             VARIANT endAngle, VARIANT_BOOL closed, VARIANT rails,
                             VARIANT mapPointCurves, LoftFeature** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(sections, KxRefuseArgument(E_INVALIDARG, L"sections", KxArgumentFault::kNotGiven));
  // Queries for the interface and keeps the reference for the whole call, since the inputs refer
  // to this collection.
  const CComQIPtr<ObjectCollection> list(sections);
  KX_REQUIRE(list, KxRefuseArgument(E_INVALIDARG, L"sections", KxArgumentFault::kWrongKind,
                                    L"a collection of sections"));
  // No centre line, section dimensions or rail weights are set here, as Add has no arguments for
  // them; a loft that needs them goes through AddByDefinition.
  KxLoftInputs inputs;
  inputs.sections = list;
  inputs.operation = operation;
  inputs.closed = closed != VARIANT_FALSE;
  const auto readEnd = [](bool start, LONG condition, const VARIANT& weight, const VARIANT& angle,
                          KxLoftEnd& end) -> HRESULT {
    end.condition = condition;
    end.angle.number = kLoftRightAngle;
    // A free end has neither a weight nor an angle to take: whatever it is given fails (E_FAIL),
    // saying what is wrong with it.
    const bool free = condition == kFreeLoftCondition;
    const auto read = [free](const VARIANT& value, KxFeatureValue& into, std::wstring_view name,
                             std::wstring_view lacks) -> HRESULT {
      if (KxIsOmittedValue(value)) {
        return S_OK;
      }
      // The value is read before the free end is refused, so a bad value is reported as bad even
      // there. The code is E_FAIL for a free end in both cases and E_INVALIDARG for a bad value at
      // other ends.
      KX_TRY(KxRecode(KxReadLoftEndValue(value, into, name), free ? E_FAIL : E_INVALIDARG));
      KX_REQUIRE(!free,
                 KxFailBecause(E_FAIL, std::wstring(name) + L" is not taken: a free end has no " +
                                           std::wstring(lacks)));
      return S_OK;
    };
    KX_TRY(read(weight, end.weight, start ? L"startWeight" : L"endWeight", L"weight"));
    KX_TRY(read(angle, end.angle, start ? L"startAngle" : L"endAngle", L"angle"));
    // Example: a tangent end with weight and angle omitted gets weight 1.0 and the right angle set
    // above. Free and sharp point ends take no part in this and keep the weight that KxLoftEnd
    // starts with.
    if (condition != kFreeLoftCondition && condition != kSharpPointLoftCondition &&
        KxIsOmittedValue(weight)) {
      end.weight.number = 1.0;
    }
    return S_OK;
  };
  KX_TRY(readEnd(true, startCondition, startWeight, startAngle, inputs.start));
  KX_TRY(readEnd(false, endCondition, endWeight, endAngle, inputs.end));

  // Declared outside the block so that the reference lasts until CreateLoft, which still uses the
  // rails through `inputs`.
  CComQIPtr<ObjectCollection> railList;
  if (!KxIsOmittedValue(rails)) {
    CComVariant object;
    // The conversion works on a copy, so the client's VARIANT stays as it is. An object VARIANT
    // that holds null converts without an error, hence the separate test of the pointer.
    KX_REQUIRE(SUCCEEDED(object.Copy(&rails)) && SUCCEEDED(object.ChangeType(VT_DISPATCH)),
               KxRefuseArgument(E_FAIL, L"rails", KxArgumentFault::kWrongType, L"an object"));
    KX_REQUIRE(object.pdispVal, KxRefuseArgument(E_FAIL, L"rails", KxArgumentFault::kNotGiven));
    railList = object.pdispVal;
    KX_REQUIRE(railList, KxRefuseArgument(E_INVALIDARG, L"rails", KxArgumentFault::kWrongKind,
                                          L"an ObjectCollection"));
    inputs.rails = railList;
  }
  if (!KxIsOmittedValue(mapPointCurves)) {
    CComVariant object;
    KX_REQUIRE(
        SUCCEEDED(object.Copy(&mapPointCurves)) && SUCCEEDED(object.ChangeType(VT_DISPATCH)),
        KxRefuseArgument(E_FAIL, L"mapPointCurves", KxArgumentFault::kWrongType, L"an object"));
    KX_REQUIRE(object.pdispVal,
               KxRefuseArgument(E_FAIL, L"mapPointCurves", KxArgumentFault::kNotGiven));
    KX_REQUIRE(KxAnswers(object.pdispVal, IidOf<MapPointCurves>()),
               KxRefuseArgument(E_INVALIDARG, L"mapPointCurves", KxArgumentFault::kWrongKind,
                                L"the MapPointCurves of a loft"));
    // Answering the interface is not enough: the points are read from the class itself, and
    // without the sections it was made for there is nothing to compare with.
    const CKxMapPointCurves* curves = KxAsMapPointCurves(object.pdispVal);
    KX_REQUIRE(curves && curves->Sections(),
               KxRefuseArgument(E_FAIL, L"mapPointCurves", KxArgumentFault::kWrongKind,
                                L"map point curves that CreateMapPointCurves made"));
    // A curve has one point for each section, so curves made for other sections would not fit this
    // loft. A comparison that fails is reported as E_FAIL under the argument's name, separately
    // from lists that differ.
    bool same = false;
    KX_TRY(
        KxNameTheArgument(KxRecode(KxIsSameLoftSectionList(curves->Sections(), list, same), E_FAIL),
                          L"mapPointCurves"));
    KX_REQUIRE(same, KxFailBecause(E_FAIL,
                                   L"mapPointCurves is made for other sections than "
                                   L"sections"));
    inputs.mapPoints = curves->PointLists();
    // As in KxReadLoftDefinition, an object without curves counts as no map points.
    inputs.hasMapPoints = !inputs.mapPoints.empty();
  }
  // Comes before the creator is fetched, so that inputs which do not belong here are refused with
  // nothing yet built.
  KX_TRY(KxRequireOwnLoft(Factory(), inputs));
  IKxFeatureCreator* creator = nullptr;
  RDxFragment* part = nullptr;
  KX_TRY(GetFeatureCreator(creator));
  KX_TRY(Factory()->GetRootFragment(part));
  RDxFeature* feature = nullptr;
  KX_TRY(creator->Lofts().CreateLoft(*part, inputs, feature));
  return WrapNewFeature(feature, result, E_INVALIDARG);
}

// Unlike put_Definition this does not insist on a client's definition: what is needed is read
// through the interface. `values` must stay alive until CreateLoft is done, as its inputs refer to
// the objects it holds.
HRESULT CKxLoftFeatures::AddByDefinition(LoftDefinition* definition, LoftFeature** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(definition, E_INVALIDARG);
  KxLoftDefinitionValues values;
  KX_TRY(KxReadLoftDefinition(*definition, values));
  KX_TRY(KxRequireOwnLoft(Factory(), values.inputs));
  IKxFeatureCreator* creator = nullptr;
  RDxFragment* part = nullptr;
  KX_TRY(GetFeatureCreator(creator));
  KX_TRY(Factory()->GetRootFragment(part));
  RDxFeature* feature = nullptr;
  KX_TRY(creator->Lofts().CreateLoft(*part, values.inputs, feature));
  return WrapNewFeature(feature, result);
}

// The sections pass the same two checks as in put_Sections, so a definition starts with sections
// that its own setter would take. Both ends begin free, with weight 0 and a right angle.
HRESULT CKxLoftFeatures::CreateLoftDefinition(ObjectCollection* sections,
                                              FeatureOperationEnum operation,
                                              LoftDefinition** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(KxRequireLoftSections(*this, sections, L"sections"));
  KX_TRY(KxRequireOwnLoftInputs(Factory(), sections, L"sections"));
  const CComPtr<CKxLoftDefinition> made = KxNew<CKxLoftDefinition>(*this, sections, operation);
  KX_REQUIRE(made, E_OUTOFMEMORY);
  // The constructor cannot return a failure, so running out of memory while cloning the sections
  // is picked up here, before the client gets the object.
  KX_TRY(made->CheckMade());
  return KxHandOut(made, result);
}
