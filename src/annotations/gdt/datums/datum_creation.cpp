// The datums collection's members that make datums and their definitions.

#include <optional>
#include <string>
#include <vector>

#include "annosvc/gdt_service.h"
#include "annotations/core/hub.h"
#include "annotations/core/lookups.h"
#include "annotations/gdt/datums/datum_definitions.h"
#include "annotations/gdt/datums/datum_target_builder.h"
#include "annotations/gdt/datums/datum_target_definitions.h"
#include "annotations/gdt/datums/model_datum.h"
#include "annotations/gdt/objects/gdt_collection.h"
#include "annotations/planes/plane_candidates.h"
#include "annotations/planes/plane_definitions.h"
#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/name_value_map.h"
#include "apikit/object_list.h"
#include "apikit/variant_readers.h"
#include "core/arguments/objects.h"
#include "core/explained_refusal.h"
#include "core/factory/private_factory.h"
#include "core/transient.h"
#include "dsgmodel/sketch/sketch.h"
#include "featsvc/feature_service.h"
#include "geomlib/plane.h"
#include "idl/annotations/gdt/datums.h"
#include "idl/annotations/planes.h"
#include "idl/collections.h"
#include "idl/geometry_intent.h"
#include "idl/sketch/planar_sketch.h"
#include "idl/sketch/points.h"
#include "idl/workfeatures/work_points.h"
#include "objstore/services.h"
#include "paramcore/complex_template.h"
#include "paramcore/fragment.h"
#include "platform/atl/com_bstr.h"
#include "platform/text.h"

namespace {

// How far from its point a target's text stands by default, in centimetres.
constexpr double kDefaultTextDistance = 5.0;

// The option names of a targets definition, in the order of the positional arguments that
// follow the target points.
enum DatumOption : std::size_t {
  // These values index DatumArguments and both name tables below, and CreateDefinition fills its
  // array in the same order. A new option needs its place in all of them. kOptionCount stays last,
  // since it sizes the tables and the argument array.
  kPlanesOption,
  kPositionsOption,
  kIndicesOption,
  kTypeOption,
  kAreaOneOption,
  kAreaTwoOption,
  kLabelOption,
  kOptionCount,
};

// A name's position is its option: ReadDatumOptions turns the position of a match into the index
// of the argument. "DatumTargetType" stands at 3, for example, which is kTypeOption.
// CreateDatumTargetsDefinition also passes this table on as the names that refusals use.
constexpr const wchar_t* kDatumOptionNames[kOptionCount] = {
    L"DatumTargetPlanes", L"DatumTargetTextPositions", L"DatumTargetIndices",
    L"DatumTargetType",   L"DatumTargetAreaValueOne",  L"DatumTargetAreaValueTwo",
    L"DatumText",
};

// The names of the positional arguments of a datum's definition, in the same order.
constexpr const wchar_t* kDatumArgumentNames[kOptionCount] = {
    L"targetPlanes",  L"textPositions", L"indices", L"targetType",
    L"areaValuesOne", L"areaValuesTwo", L"label",
};

using DatumArguments = std::array<CComVariant, kOptionCount>;
using DatumArgumentNames = const wchar_t* const (&)[kOptionCount];

// Chooses between a client's value and the default. ReadDatumOptions leaves the slots that the map
// does not name as newly made variants, so an empty variant has to count as missing for their
// defaults to apply.
bool IsGiven(const VARIANT& value) {
  return !KxIsMissing(value);
}

HRESULT RefuseTargetCount(std::wstring_view argument, LONG count) {
  // Building the text can throw when memory runs out. The catch keeps the exception inside a
  // function that reports by HRESULT; the client still gets E_INVALIDARG, only without the
  // explanation.
  try {
    return KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kOutOfRange,
                            L"one item for each of " + std::to_wstring(count) + L" target points");
  } catch (...) {
    return E_INVALIDARG;
  }
}

// An object argument that answers ObjectCollection.
HRESULT ReadCollection(const VARIANT& given, std::wstring_view argument,
                       CComPtr<ObjectCollection>& collection) {
  const auto refuse = [argument] {
    return KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kWrongKind,
                            L"an ObjectCollection");
  };
  // A reference is followed first, so an argument passed by reference works like a plain one. A
  // null object passes the VT_DISPATCH test but answers no interface, so the second check refuses
  // it in the same words.
  CComVariant value;
  KX_REQUIRE(SUCCEEDED(KxUtil::DereferenceVariant(given, value)) && value.vt == VT_DISPATCH,
             refuse());
  collection = CComQIPtr<ObjectCollection>(value.pdispVal);
  KX_REQUIRE(collection, refuse());
  return S_OK;
}

// A collection with one item for each target point.
HRESULT ReadParallelCollection(const VARIANT& given, std::wstring_view argument, LONG count,
                               CComPtr<ObjectCollection>& collection) {
  KX_TRY(ReadCollection(given, argument, collection));
  LONG items = 0;
  KX_REQUIRE(SUCCEEDED(collection->get_Count(&items)), E_FAIL);
  // Items are matched to target points by position, so a different count would leave a target
  // without its item. With 3 target points, a collection of 2 planes is refused here.
  KX_REQUIRE(items == count, RefuseTargetCount(argument, count));
  return S_OK;
}

// An array that is exactly of that type, not a reference, with one element for each target.
HRESULT ReadParallelArray(const VARIANT& given, std::wstring_view argument, VARTYPE element,
                          LONG count, SAFEARRAY*& array) {
  // The whole type is compared and nothing is converted: an array of VT_I2 is refused where VT_I4
  // is asked for. `parray` is tested for null before the array is looked into.
  const bool isVector =
      given.vt == (VT_ARRAY | element) && given.parray && IsSafeArrayVector(given.parray, element);
  KX_REQUIRE(isVector,
             KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kWrongType,
                              element == VT_I4 ? L"an array of Long" : L"an array of Double"));
  // An array that passed the test above has a single dimension, so its first bound gives the
  // number of elements.
  KX_REQUIRE(given.parray->rgsabound[0].cElements == static_cast<ULONG>(count),
             RefuseTargetCount(argument, count));
  // The pointer is borrowed. The variant still owns the array, so it may be used only while
  // `given` lives and must not be destroyed by the caller.
  array = given.parray;
  return S_OK;
}

// A null pointer answers none of the three interfaces, so an empty item in a client's collection
// is no target point.
bool IsTargetPoint(IDispatch* point) {
  return CComQIPtr<GeometryIntent>(point) || CComQIPtr<SketchPoint>(point) ||
         CComQIPtr<WorkPoint>(point);
}

// Each target point, one at least, is a GeometryIntent, a sketch point or a work point.
HRESULT CheckTargetPoints(ObjectCollection* points, LONG& count) {
  count = 0;
  KX_REQUIRE(SUCCEEDED(points->get_Count(&count)), E_FAIL);
  KX_REQUIRE(count >= 1, KxRefuseArgument(E_INVALIDARG, L"targetPoints", KxArgumentFault::kEmpty));
  // Collections count from 1: with 3 points, items 1, 2 and 3 are read. The loop ends at the first
  // item of a wrong kind, before FillTargetsDefinition has stored anything.
  for (LONG position = 1; position <= count; ++position) {
    CComPtr<IDispatch> point;
    KX_REQUIRE(SUCCEEDED(points->get_Item(position, &point)), E_FAIL);
    KX_REQUIRE(IsTargetPoint(point),
               KxRefuseArgument(E_INVALIDARG, L"targetPoints", KxArgumentFault::kWrongKind,
                                L"GeometryIntents, sketch points or work points"));
  }
  return S_OK;
}

HRESULT MakeCollection(CCalvoraPvtFactory& factory, const std::vector<CComPtr<IUnknown>>& items,
                       CComPtr<ObjectCollection>& collection) {
  return factory.MakeObjectCollection(items, KX_IID_AND_OUT(&collection));
}

// The intent of a target point: itself, or one made for a sketch or work point.
HRESULT IntentOfTargetPoint(CCalvoraPvtFactory& factory, IDispatch* point,
                            CComPtr<IDispatch>& intent) {
  // The query only tells the kind. An intent is handed back as the same object, with a reference
  // of its own in `intent`.
  if (CComQIPtr<GeometryIntent>(point)) {
    intent = point;
    return S_OK;
  }
  KX_REQUIRE(IsTargetPoint(point), E_INVALIDARG);
  // A sketch point or work point has no intent yet, so the feature service makes one under the
  // parent that annotations have in this document.
  CComPtr<IDispatch> parent;
  KX_TRY(Kx3daUtil::GetAnnotationParent(factory, &parent));
  IKxFeatureService* features = nullptr;
  KX_REQUIRE(SUCCEEDED(factory.GetFeatureService(features)) && features, E_FAIL);
  KX_TRY(features->CreateGeometryIntent(parent, point, CComVariant(), &intent));
  KX_REQUIRE(intent, E_FAIL);
  return S_OK;
}

// One plane definition for each target point: the first plane that the plane finder proposes
// for a target at it.
HRESULT DefaultTargetPlanes(CCalvoraPvtFactory* factory, ObjectCollection* points,
                            CComPtr<ObjectCollection>& planes) {
  KX_REQUIRE(factory && points && factory->DocumentSupport(), E_FAIL);
  LONG count = 0;
  KX_REQUIRE(SUCCEEDED(points->get_Count(&count)), E_FAIL);
  // The planes are gathered here and `planes` is set only after the last point has one. A single
  // point without a candidate therefore fails the whole call.
  std::vector<CComPtr<IUnknown>> made;
  for (LONG position = 1; position <= count; ++position) {
    CComPtr<IDispatch> point;
    KX_REQUIRE(SUCCEEDED(points->get_Item(position, &point)) && point, E_FAIL);
    CComPtr<IDispatch> intent;
    KX_TRY(IntentOfTargetPoint(*factory, point, intent));
    // The finder may propose several planes and the first is taken, so the order of its proposals
    // decides the default that clients see.
    std::vector<KxAnnotationPlaneCandidate> candidates;
    KX_TRY(Kx3daUtil::GetCandidateAnnotationPlanes(factory, kModelDatumTargetObject, intent,
                                                   nullptr, nullptr, candidates));
    KX_REQUIRE(
        !candidates.empty(),
        KxFailBecause(E_FAIL, L"targetPoints holds a point that no annotation plane serves"));
    // The definition gets the same object kind and intent that the finder was asked with, along
    // with the candidate's id and plane, so that the stored choice and the query agree.
    const CComPtr<CKxTransientAnnotationPlaneDefinition> plane =
        KxNew<CKxTransientAnnotationPlaneDefinition>(factory);
    KX_REQUIRE(plane, E_OUTOFMEMORY);
    plane->FillFromCandidate(kModelDatumTargetObject, candidates.front().id, intent, nullptr,
                             nullptr, nullptr, candidates.front().plane);
    // The casts go through AnnotationPlaneDefinition to its IDispatch, which names one base
    // explicitly before the pointer becomes the IUnknown that the vector holds.
    made.emplace_back(static_cast<IDispatch*>(static_cast<AnnotationPlaneDefinition*>(plane)));
  }
  return MakeCollection(*factory, made, planes);
}

// Where a target point is, and the direction in which its text goes by default, if it has one.
HRESULT PointAndDirection(IDispatch* given, ZmGePoint3d& point,
                          std::optional<ZmGeVector3d>& direction) {
  CComPtr<IDispatch> object(given);
  if (const CComQIPtr<GeometryIntent> intent = given) {
    // CComPtr expects to be empty when its address is taken for an out argument, so the reference
    // to the intent is let go before get_Geometry fills `object`. `intent` keeps the intent alive
    // meanwhile.
    object.Release();
    KX_REQUIRE(SUCCEEDED(intent->get_Geometry(&object)) && object, E_FAIL);
  }
  CComPtr<Point> position;
  // Only this branch sets `direction`, to the normal of the point's sketch, and it fails for a
  // sketch that is not planar. A work point leaves `direction` empty, and the caller then falls
  // back to the Y axis.
  if (const CComQIPtr<SketchPoint> sketchPoint = object) {
    CComPtr<Sketch> sketch;
    KX_REQUIRE(SUCCEEDED(sketchPoint->get_Parent(&sketch)) && CComQIPtr<PlanarSketch>(sketch),
               E_FAIL);
    const auto* internal = KxMetaCast<RDxPlanarSketch>(KxGetInternalObject(sketch));
    KX_REQUIRE(internal, E_FAIL);
    direction = internal->GetNormal();
    KX_REQUIRE(SUCCEEDED(sketchPoint->get_Geometry3d(&position)), E_FAIL);
  } else if (const CComQIPtr<WorkPoint> workPoint = object) {
    KX_REQUIRE(SUCCEEDED(workPoint->get_Point(&position)), E_FAIL);
  } else {
    // An intent passes CheckTargetPoints whatever its geometry is, but a place can be read only
    // from a sketch point or a work point. For an intent on other geometry the client has to give
    // the text positions itself.
    return E_FAIL;
  }
  KX_REQUIRE(SUCCEEDED(KxReadTransient(position, point, E_FAIL)), E_FAIL);
  return S_OK;
}

// The plane of a target plane: an annotation plane's definition's, or a plane definition's. E_FAIL
// for anything else, saying so of `argument`, which holds it.
HRESULT PlaneOfTargetPlane(IDispatch* given, std::wstring_view argument, ZmGePlane& plane) {
  CComPtr<AnnotationPlaneDefinition> definition;
  // Clients may give either form: an annotation plane is asked for its definition, and anything
  // else must be a definition itself. The planes that DefaultTargetPlanes makes take the second
  // way.
  if (const CComQIPtr<AnnotationPlane> annotationPlane = given) {
    KX_TRY(KxRecode(annotationPlane->get_Definition(&definition), E_FAIL));
  } else {
    definition = CComQIPtr<AnnotationPlaneDefinition>(given);
  }
  KX_REQUIRE(
      definition,
      KxNameTheArgument(KxFailBecauseOfArgument(
                            E_FAIL, L" holds what is no annotation plane or definition of one"),
                        argument));
  CComPtr<Plane> object;
  KX_REQUIRE(SUCCEEDED(definition->get_Plane(&object)), E_FAIL);
  KX_REQUIRE(SUCCEEDED(KxReadTransient(object, plane, E_FAIL)), E_FAIL);
  return S_OK;
}

// One point for each target point: 5 cm from it, along its sketch's normal or else the Y axis,
// turned into its target plane.
HRESULT DefaultTextPositions(CCalvoraPvtFactory* factory, ObjectCollection* points,
                             ObjectCollection* planes, std::wstring_view planesArgument,
                             CComPtr<ObjectCollection>& positions) {
  KX_REQUIRE(factory && points && planes && KxTransientGeometryOf(factory), E_FAIL);
  LONG count = 0;
  LONG planeCount = 0;
  KX_REQUIRE(SUCCEEDED(points->get_Count(&count)), E_FAIL);
  // Points and planes are walked side by side by the same position, so their numbers have to agree
  // before the loop starts.
  KX_REQUIRE(SUCCEEDED(planes->get_Count(&planeCount)) && planeCount == count, E_FAIL);
  std::vector<CComPtr<IUnknown>> made;
  for (LONG position = 1; position <= count; ++position) {
    CComPtr<IDispatch> point;
    CComPtr<IDispatch> planeObject;
    KX_REQUIRE(SUCCEEDED(points->get_Item(position, &point)), E_FAIL);
    KX_REQUIRE(SUCCEEDED(planes->get_Item(position, &planeObject)), E_FAIL);
    ZmGePoint3d at;
    std::optional<ZmGeVector3d> given;
    KX_TRY(PointAndDirection(point, at, given));
    // A missing direction and one of no length both become the Y axis, because a vector without
    // length could not be normalized further down.
    ZmGeVector3d direction = given.value_or(ZmGeVector3d::kYAxis);
    if (direction.isZeroLength()) {
      direction = ZmGeVector3d::kYAxis;
    }
    ZmGePlane plane;
    KX_TRY(PlaneOfTargetPlane(planeObject, planesArgument, plane));
    // Takes out the part of the direction that leaves the plane. For the Y axis and a plane with
    // the normal (0, 0.6, 0.8), the projection is (0, 0.64, -0.48) with length 0.8; normalized it
    // is (0, 0.8, -0.6), so the text stands at (0, 4, -3) from its point.
    const ZmGeVector3d normal = plane.normal().normalized();
    direction = direction.orthoProject(normal);
    // A direction along the plane's normal projects to nothing, as when the plane lies parallel to
    // the point's sketch. The normal itself then gives the direction, so the text still stands 5
    // cm from its point.
    if (direction.isZeroLength()) {
      direction = normal;
    }
    direction = direction.normalized();
    CComPtr<Point> text;
    KX_TRY(KxMakeTransient(factory, at + direction * kDefaultTextDistance, &text));
    made.emplace_back(text);
  }
  return MakeCollection(*factory, made, positions);
}

// Fills a new targets definition from the arguments, each given or else its default. The
// definition is a datum's or a targets collection's, whose members have the same names.
template <class Definition>
HRESULT FillTargetsDefinition(Definition& definition, CKxModelDatums& datums,
                              ObjectCollection* points, const DatumArguments& arguments,
                              DatumArgumentNames names) {
  CCalvoraPvtFactory* factory = datums.Factory();
  LONG count = 0;
  // The points are checked and counted first, because the collections and arrays that follow are
  // measured against `count`.
  KX_TRY(CheckTargetPoints(points, count));
  KX_TRY(KxRecode(definition.put_TargetPoints(points), E_FAIL));

  // The planes are settled before the text positions, since the default positions are turned into
  // these planes, whether the client gave them or they are defaults.
  CComPtr<ObjectCollection> planes;
  if (IsGiven(arguments[kPlanesOption])) {
    KX_TRY(ReadParallelCollection(arguments[kPlanesOption], names[kPlanesOption], count, planes));
  } else {
    KX_TRY(DefaultTargetPlanes(factory, points, planes));
  }
  KX_TRY(KxRecode(definition.put_TargetPlanes(planes), E_FAIL));

  CComPtr<ObjectCollection> positions;
  if (IsGiven(arguments[kPositionsOption])) {
    KX_TRY(ReadParallelCollection(arguments[kPositionsOption], names[kPositionsOption], count,
                                  positions));
  } else {
    // The planes argument's name goes along because a plane that the client gave may turn out
    // unusable only here, and the refusal should then name that argument and not the positions.
    KX_TRY(DefaultTextPositions(factory, points, planes, names[kPlanesOption], positions));
  }
  KX_TRY(KxRecode(definition.put_TextPositions(positions), E_FAIL));

  // `numbered` owns the default array and `indices` only points to it, so it is declared outside
  // the branch to live until put_TargetIndices has taken its copy.
  CComSafeArray<LONG> numbered;
  SAFEARRAY* indices = nullptr;
  if (IsGiven(arguments[kIndicesOption])) {
    KX_TRY(
        ReadParallelArray(arguments[kIndicesOption], names[kIndicesOption], VT_I4, count, indices));
  } else {
    KX_TRY(numbered.Create(static_cast<ULONG>(count)));
    // Targets are numbered from 1 in the order of their points: three points get 1, 2 and 3.
    for (LONG index = 0; index < count; ++index) {
      numbered[index] = index + 1;
    }
    indices = numbered;
  }
  KX_TRY(KxRecode(definition.put_TargetIndices(indices), E_FAIL));

  LONG type = kPointDatumTarget;
  if (const CComVariant& given = arguments[kTypeOption]; IsGiven(given)) {
    // The variant must hold exactly a Long. A short or a double is refused and not converted.
    KX_REQUIRE(given.vt == VT_I4,
               KxRefuseArgument(E_INVALIDARG, names[kTypeOption], KxArgumentFault::kWrongType));
    type = given.lVal;
    // The range test accepts whatever lies between the first and the last type, so it relies on
    // the circular type's value lying between them without gaps.
    KX_REQUIRE(type >= kPointDatumTarget && type <= kRectangularAreaDatumTarget,
               KxRefuseArgument(E_INVALIDARG, names[kTypeOption], KxArgumentFault::kUnknownCode));
  }
  // The type is stored before the sizes because the definition's area setters fail unless its type
  // already matches them.
  KX_TRY(KxRecode(definition.put_TargetType(static_cast<DatumTargetTypeEnum>(type)), E_FAIL));

  // Sizes the type has: the diameter of a circle, the width and height of a rectangle.
  const auto sizes = [&](DatumOption option, auto store) -> HRESULT {
    // Owns the default sizes that `values` may point to, so it has to outlive the call of the
    // setter below.
    CComSafeArray<double> ones;
    SAFEARRAY* values = nullptr;
    if (IsGiven(arguments[option])) {
      KX_TRY(ReadParallelArray(arguments[option], names[option], VT_R8, count, values));
    } else {
      KX_TRY(ones.Create(static_cast<ULONG>(count)));
      // A target without a given size gets 1.0. Two circular targets without sizes are stored with
      // the diameters 1.0 and 1.0.
      for (double& one : ones) {
        one = 1.0;
      }
      values = ones;
    }
    KX_TRY(KxRecode((definition.*store)(values), E_FAIL));
    return S_OK;
  };
  // Only the sizes that the type has are read. For a point type both area arguments are ignored
  // even when given, and for a circle the second one is.
  if (type == kCircularAreaDatumTarget) {
    KX_TRY(sizes(kAreaOneOption, &Definition::put_AreaDiameters));
  } else if (type == kRectangularAreaDatumTarget) {
    KX_TRY(sizes(kAreaOneOption, &Definition::put_AreaWidths));
    KX_TRY(sizes(kAreaTwoOption, &Definition::put_AreaHeights));
  }

  CComBSTR label;
  if (const CComVariant& given = arguments[kLabelOption]; IsGiven(given)) {
    KX_REQUIRE(given.vt == VT_BSTR,
               KxRefuseArgument(E_INVALIDARG, names[kLabelOption], KxArgumentFault::kWrongType));
    label = CComBSTR(BstrView(given.bstrVal));
  } else {
    // The default label is taken while the definition is filled, and the client can read or change
    // it there before a datum is made.
    KX_TRY(datums.GetNextDatumLabel(&label));
  }
  // Both branches allocate the string, so a null one here is reported as a lack of memory.
  KX_REQUIRE(label.m_str, E_OUTOFMEMORY);
  KX_TRY(KxRecode(definition.put_DatumLabel(label), E_FAIL));
  return S_OK;
}

// The options of a targets definition by name; none when the map is left out or null.
HRESULT ReadDatumOptions(const VARIANT& options, DatumArguments& arguments) {
  CComVariant value;
  // Whatever does not convert to an object counts as no options, and the defaults then apply
  // throughout. Only an object that is not a NameValueMap is refused, just below.
  if (FAILED(KxUtil::DereferenceVariant(options, value)) || FAILED(value.ChangeType(VT_DISPATCH)) ||
      !value.pdispVal) {
    return S_OK;
  }
  const CComQIPtr<NameValueMap> map(value.pdispVal);
  KX_REQUIRE(map, KxRefuseArgument(E_INVALIDARG, L"options", KxArgumentFault::kWrongKind,
                                   L"a NameValueMap"));
  const auto unreadable = [] {
    return KxRefuseArgument(E_INVALIDARG, L"options", KxArgumentFault::kWrongKind,
                            L"a NameValueMap that can be read");
  };
  LONG count = 0;
  KX_REQUIRE(SUCCEEDED(map->get_Count(&count)), unreadable());
  for (LONG index = 1; index <= count; ++index) {
    CComBSTR name;
    CComVariant entry;
    KX_REQUIRE(SUCCEEDED(map->get_Name(index, &name)), unreadable());
    KX_REQUIRE(SUCCEEDED(map->get_Item(CComVariant(index), &entry)), unreadable());
    // Letter case does not matter, so "datumtext" finds "DatumText", at index 6. A name outside
    // the table is refused, so that a misspelt option does not quietly turn into its default.
    const auto* known = std::ranges::find_if(kDatumOptionNames, [&](const wchar_t* option) {
      return EqualsIgnoringCase(option, std::wstring(name.View()));
    });
    KX_REQUIRE(known != std::end(kDatumOptionNames),
               KxRefuseArgument(E_INVALIDARG, L"options", KxArgumentFault::kWrongKind,
                                L"options that a targets definition has"));
    // The value is stored unchecked, and FillTargetsDefinition tests its type later. Should two
    // entries name the same option, the later one stays.
    arguments[static_cast<std::size_t>(known - std::begin(kDatumOptionNames))] = entry;
  }
  return S_OK;
}

}  // namespace

namespace Kx3daUtil {

HRESULT GetNextDatumLabel(CCalvoraPvtFactory* factory, BSTR* label) {
  KX_CLEAR_OUT(label);
  KX_REQUIRE(factory, E_FAIL);
  RDxFragment* view = nullptr;
  KX_TRY(KxGetAnnotationView(factory, view));
  // A document without an annotation view starts with "A". A missing view is therefore an ordinary
  // case here and not a failure.
  const std::wstring next = view ? DUx3daNextDatumLabel(*view) : L"A";
  return CopyToBstr(next, label);
}

}  // namespace Kx3daUtil

// The datum of the label, made when no datum has it, with the new targets.
HRESULT CKxModelDatums::AddTargets(std::vector<UCx3daDatumTargetUtil>& utils,
                                   const std::wstring& label, RDxNode* geometry,
                                   ModelDatum** result) {
  // Without targets nothing is made and the call succeeds; `result` stays null, as both callers
  // have cleared it.
  if (utils.empty()) {
    return S_OK;
  }
  // The datum's geometry travels on the first target only. AddFromDefinition passes null, since
  // its targets definition brings none.
  utils.front().datumGeometry = geometry;
  RDxComplexTemplate* component = nullptr;
  KX_TRY(Hub().GetComponent(component));
  auto* service = KxGetInterface<IKxGdtService>(component);
  KX_REQUIRE(service, E_FAIL);
  DUx3daDatumCollector* datum = nullptr;
  KX_TRY(service->CreateDatumTargets(*component, label, utils, datum));
  KX_REQUIRE(datum, E_FAIL);
  return GetDatumObject(datum, nullptr, result);
}

HRESULT CKxModelDatums::Add(ModelDatumDefinition* definition, ModelDatum** result) {
  KX_REQUIRE(definition, KxRefuseArgument(E_INVALIDARG, L"definition", KxArgumentFault::kNotGiven));
  KX_CLEAR_OUT(result);
  KX_REQUIRE(Factory() && Factory()->DocumentSupport(), E_FAIL);
  std::vector<UCx3daDatumTargetUtil> utils;
  std::wstring label;
  RDxNode* geometry = nullptr;
  // The definition is first turned into the host's target records, a label and the geometry. The
  // document's datum is made only afterwards, in AddTargets, so a definition that cannot be read
  // fails before that.
  KX_TRY(Kx3daUtil::BuildDatumTarget(*Factory(), definition, utils, label, geometry));
  return AddTargets(utils, label, geometry, result);
}

// An identifier's definition makes the identifier, whose datum is the new one.
HRESULT CKxModelDatums::AddFromDefinition(IDispatch* definition, ModelDatum** result) {
  KX_REQUIRE(definition, KxRefuseArgument(E_INVALIDARG, L"definition", KxArgumentFault::kNotGiven));
  KX_CLEAR_OUT(result);
  // The interface that the definition answers picks the way: a targets definition becomes target
  // records for AddTargets, an identifier's definition goes to the identifiers collection, and
  // anything else is refused.
  if (const CComQIPtr<ModelDatumTargetsDefinition> targets = definition) {
    KX_REQUIRE(Factory() && Factory()->DocumentSupport(), E_FAIL);
    std::vector<UCx3daDatumTargetUtil> utils;
    std::wstring label;
    KX_TRY(Kx3daUtil::BuildDatumTargetUtils(*Factory(), targets, utils, label));
    return AddTargets(utils, label, nullptr, result);
  }
  const CComQIPtr<ModelDatumIdentifierDefinition> identifierDefinition(definition);
  KX_REQUIRE(identifierDefinition,
             KxRefuseArgument(E_INVALIDARG, L"definition", KxArgumentFault::kWrongKind,
                              L"a datum identifier's or targets' definition"));
  CComPtr<ModelDatumIdentifiers> identifiers;
  KX_TRY(Hub().get_DatumIdentifiers(&identifiers));
  KX_REQUIRE(identifiers, E_FAIL);
  CComPtr<ModelDatumIdentifier> identifier;
  KX_TRY(identifiers->Add(identifierDefinition, &identifier));
  KX_REQUIRE(identifier, E_FAIL);
  // The datum belongs to the identifier just made, so it is read back from it and not built here.
  return identifier->get_Datum(result);
}

HRESULT CKxModelDatums::CreateDatumIdentifierDefinition(IDispatch* attachment, IDispatch* plane,
                                                        IDispatch* leaderPoint,
                                                        ModelDatumIdentifierDefinition** result) {
  // Refusals call this argument "intent", though the parameter is `attachment`. Keep both checks
  // on the same name, as clients see it in the message.
  KX_REQUIRE(attachment, KxRefuseArgument(E_INVALIDARG, L"intent", KxArgumentFault::kNotGiven));
  KX_REQUIRE(plane, KxRefuseArgument(E_INVALIDARG, L"plane", KxArgumentFault::kNotGiven));
  KX_CLEAR_OUT(result);
  CComPtr<ModelDatumIdentifiers> identifiers;
  KX_REQUIRE(SUCCEEDED(Hub().get_DatumIdentifiers(&identifiers)) && identifiers, E_FAIL);
  const CComQIPtr<GeometryIntent> intent(attachment);
  KX_REQUIRE(intent, KxRefuseArgument(E_INVALIDARG, L"intent", KxArgumentFault::kWrongKind,
                                      L"a GeometryIntent"));
  const CComQIPtr<AnnotationPlaneDefinition> planeDefinition(plane);
  KX_REQUIRE(planeDefinition, KxRefuseArgument(E_INVALIDARG, L"plane", KxArgumentFault::kWrongKind,
                                               L"an AnnotationPlaneDefinition"));
  // `leaderPoint` is passed on as it came, null included, so judging it is left to the identifiers
  // collection.
  return identifiers->CreateDefinition(intent, planeDefinition, leaderPoint, result);
}

HRESULT CKxModelDatums::CreateDatumTargetsDefinition(ObjectCollection* targetPoints,
                                                     VARIANT options,
                                                     ModelDatumTargetsDefinition** result) {
  KX_REQUIRE(targetPoints,
             KxRefuseArgument(E_INVALIDARG, L"targetPoints", KxArgumentFault::kNotGiven));
  KX_CLEAR_OUT(result);
  DatumArguments arguments;
  KX_TRY(ReadDatumOptions(options, arguments));
  const CComPtr<CKxTransientModelDatumTargetsDefinition> definition =
      KxNew<CKxTransientModelDatumTargetsDefinition>(KxOwner(Factory()));
  KX_REQUIRE(definition, E_OUTOFMEMORY);
  // The definition is filled completely before it is handed out. When an option is refused, the
  // client gets no half-filled object.
  KX_TRY(FillTargetsDefinition(*definition, *this, targetPoints, arguments, kDatumOptionNames));
  return KxHandOut(definition, result);
}

HRESULT CKxModelDatums::CreateDefinition(ObjectCollection* targetPoints, VARIANT targetPlanes,
                                         VARIANT textPositions, VARIANT indices, VARIANT targetType,
                                         VARIANT areaValuesOne, VARIANT areaValuesTwo,
                                         VARIANT label, ModelDatumDefinition** result) {
  KX_REQUIRE(targetPoints,
             KxRefuseArgument(E_INVALIDARG, L"targetPoints", KxArgumentFault::kNotGiven));
  KX_CLEAR_OUT(result);
  const CComPtr<CKxTransientModelDatumDefinition> definition =
      KxNew<CKxTransientModelDatumDefinition>(Factory());
  KX_REQUIRE(definition, E_OUTOFMEMORY);
  // The positions must follow DatumOption, since FillTargetsDefinition picks the arguments by
  // index. Two swapped entries would still compile, as they are all variants.
  const DatumArguments arguments = {
      CComVariant(targetPlanes), CComVariant(textPositions), CComVariant(indices),
      CComVariant(targetType),   CComVariant(areaValuesOne), CComVariant(areaValuesTwo),
      CComVariant(label),
  };
  KX_TRY(FillTargetsDefinition(*definition, *this, targetPoints, arguments, kDatumArgumentNames));
  return KxHandOut(definition, result);
}

HRESULT CKxModelDatums::GetNextDatumLabel(BSTR* label) {
  return Kx3daUtil::GetNextDatumLabel(Factory(), label);
}
