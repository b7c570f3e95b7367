/*
 * Turns a client's definition of datum targets into UCx3daDatumTargetUtil records, one for each
 * target. Both Build functions clear their output and refuse a null definition, then share one
 * template path: ReadTargets fetches and checks the collections, indices, kind, label and sizes,
 * and BuildTargets walks them in step. SetUpDatumTargetUtil fills a single record from one point,
 * plane and text position. The datum variant resolves its work plane or axis first, so unusable
 * geometry is refused before any target is read.
 */
#include "annotations/gdt/datums/datum_target_builder.h"

#include "annomodel/gdt.h"
#include "annosvc/gdt_service.h"
#include "annotations/core/anchor_points.h"
#include "annotations/core/symbol_anchors.h"
#include "annotations/core/text/value_strings.h"
#include "annotations/core/value_maps.h"
#include "annotations/gdt/datums/target_indices.h"
#include "annotations/planes/plane_definitions.h"
#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/geometry_intent.h"
#include "apikit/object_support.h"
#include "apikit/transient_values.h"
#include "core/arguments/own_objects.h"
#include "dsgmodel/geometry3.h"
#include "dsgmodel/sketch/point2.h"
#include "idl/annotations/planes.h"
#include "idl/collections.h"
#include "idl/geometry.h"
#include "idl/workfeatures/work_axes.h"
#include "idl/workfeatures/work_planes.h"
#include "modelquery/fbx_object.h"
#include "objpaths/pathed_object.h"
#include "platform/atl/com_safe_array.h"
#include "platform/atl/com_variant.h"

namespace {

using TargetType = DUxDatumTargetState::EDatumTargetType;

// Every target's leader ends in the host's first arrowhead, a filled arrow.
constexpr LONG kTargetArrowhead = 0x1190C;

// The model object behind an automation object; null for one without.
RDxObject* TargetModelObject(IDispatch* object) {
  // The smart pointer queries for the interface and stays null when the object lacks it, so that
  // case ends in the null return below.
  const CComQIPtr<_IKxObjectSupport> support(object);
  FBxPathedObject pathed;
  if (!support || FAILED(support->GetPathedObject(&pathed))) {
    return nullptr;
  }
  const auto* model = pathed.As<RDxFBxObject>();
  return model ? model->Object() : nullptr;
}

// The intent of a work point or a sketch point itself.
HRESULT PointIntent(IDispatch* point, CComPtr<GeometryIntent>& intent) {
  // Dropping the old intent first means that a refusal below leaves the caller with none.
  intent.Release();
  if (SUCCEEDED(point->QueryInterface(KX_IID_AND_OUT(&intent)))) {
    return S_OK;
  }
  // Not an intent already, so the object has to lead to a model point. No support interface or no
  // model object gives E_FAIL; a model object of the wrong class gives E_INVALIDARG.
  const CComQIPtr<_IKxObjectSupport> support(point);
  KX_REQUIRE(support, E_FAIL);
  RDxObject* node = TargetModelObject(point);
  KX_REQUIRE(node, E_FAIL);
  const auto* point3 = KxMetaCast<RDxPoint3>(node);
  // An RDxPoint3 counts only when it is a work point, so other 3D points are refused. Whatever is
  // not an RDxPoint3 has to be an RDxPoint2.
  KX_REQUIRE(point3 ? point3->IsWorkPoint() : KxIsA<RDxPoint2>(node), E_INVALIDARG);
  return KxCreate<CKxGeometryIntent>(&intent, point, CComVariant());
}

// The plane that a plane's definition, or a plane, describes.
HRESULT TargetPlane(IDispatch* given, ZmGePlane& plane) {
  // The definition is tried first. A plane is accepted by asking it for its definition, so both
  // routes meet at the same cast.
  CComPtr<AnnotationPlaneDefinition> definition;
  if (FAILED(given->QueryInterface(KX_IID_AND_OUT(&definition)))) {
    CComPtr<AnnotationPlane> made;
    KX_REQUIRE(SUCCEEDED(given->QueryInterface(KX_IID_AND_OUT(&made))), E_INVALIDARG);
    KX_TRY(made->get_Definition(&definition));
  }
  // An object that has the interface but does not derive from KxPlaneDefinitionBase is refused,
  // since the effective plane is computed by that base.
  auto* described = dynamic_cast<KxPlaneDefinitionBase*>(KxObject::From(definition.p));
  KX_REQUIRE(described, E_INVALIDARG);
  return described->GetEffectivePlane(plane);
}

// An unknown kind falls to the default instead of failing. This agrees with ReadTargets, which
// reads no sizes for such a kind.
TargetType HostTargetType(LONG kind) {
  switch (kind) {
    case kCircularAreaDatumTarget:
      return TargetType::kCircularArea;
    case kRectangularAreaDatumTarget:
      return TargetType::kRectangularArea;
    default:
      return TargetType::kPoint;
  }
}

// The three collections of a definition, and how many items each holds.
struct TargetLists {
  // Item n of each collection belongs to target n, which is why one count serves all three.
  CComPtr<ObjectCollection> points;
  CComPtr<ObjectCollection> planes;
  CComPtr<ObjectCollection> positions;
  LONG count = 0;
};

// What a targets definition and a datum's definition both describe, read in the same order.
template <class Definition>
HRESULT ReadTargets(CCalvoraPvtFactory& factory, Definition& definition, TargetLists& lists,
                    std::vector<long>& indices, LONG& kind, std::wstring& label,
                    std::vector<std::wstring>& firstSizes, std::vector<std::wstring>& secondSizes) {
  // The first failure ends the read, so this order decides which error a client sees when several
  // values are bad. A collection getter's failure is passed on as it is; a failure of the other
  // getters becomes E_FAIL.
  KX_TRY(definition.get_TargetPoints(&lists.points));
  KX_TRY(definition.get_TargetPlanes(&lists.planes));
  KX_TRY(definition.get_TextPositions(&lists.positions));
  CComSafeArray<LONG> given;
  KX_REQUIRE(SUCCEEDED(definition.get_TargetIndices(&given)), E_FAIL);
  // A SAFEARRAY can hold any element type, so it is checked before anything reads it as LONG.
  KX_REQUIRE(IsSafeArrayVector(given, VT_I4), E_INVALIDARG);
  DatumTargetTypeEnum type = kPointDatumTarget;
  KX_REQUIRE(SUCCEEDED(definition.get_TargetType(&type)), E_FAIL);
  kind = type;
  CComBSTR text;
  KX_REQUIRE(SUCCEEDED(definition.get_DatumLabel(&text)), E_FAIL);
  // COM treats a null BSTR as an empty string, so it gives an empty label and no error.
  label = text ? std::wstring(text.View()) : std::wstring();

  // A getter can succeed and still hand back null, so the pointers are checked before get_Count is
  // called on them.
  KX_REQUIRE(lists.points && lists.planes && lists.positions, E_INVALIDARG);
  LONG planes = 0;
  LONG positions = 0;
  KX_REQUIRE(SUCCEEDED(lists.points->get_Count(&lists.count)) &&
                 SUCCEEDED(lists.planes->get_Count(&planes)) &&
                 SUCCEEDED(lists.positions->get_Count(&positions)),
             E_FAIL);
  // Three points with two planes are refused, and so is an empty set. After this line lists.count
  // is the number of targets.
  KX_REQUIRE(lists.count >= 1 && planes == lists.count && positions == lists.count, E_INVALIDARG);
  // E_INVALIDARG is reported as an out-of-range TargetIndices argument; any other failure is
  // passed on with the argument's name.
  const HRESULT filled = Kx3daUtil::FillTargetIndices(indices, given, lists.count);
  KX_REQUIRE(filled != E_INVALIDARG,
             KxRefuseArgument(filled, L"TargetIndices", KxArgumentFault::kOutOfRange));
  KX_TRY(KxNameTheArgument(filled, L"TargetIndices"));

  // Each target has its own size of each that its kind has.
  const auto sizes = [&](auto member, std::vector<std::wstring>& texts) -> HRESULT {
    CComSafeArray<double> values;
    KX_REQUIRE(SUCCEEDED((definition.*member)(&values)), E_FAIL);
    KX_REQUIRE(IsSafeArrayVector(values, VT_R8), E_INVALIDARG);
    KX_REQUIRE(SUCCEEDED(Kx3daUtil::FormatValuesAsStrings(texts, values, lists.count, &factory)),
               E_FAIL);
    // BuildTargets indexes these texts by target, so two texts for three targets must end here and
    // not as a read past the end.
    KX_REQUIRE(texts.size() == static_cast<std::size_t>(lists.count), E_INVALIDARG);
    return S_OK;
  };
  // Circular areas keep their diameters in firstSizes; rectangular ones keep widths there and
  // heights in secondSizes. For points both stay empty, which BuildTargets takes as no size to
  // set.
  if (kind == kCircularAreaDatumTarget) {
    KX_TRY(sizes(&Definition::get_AreaDiameters, firstSizes));
  } else if (kind == kRectangularAreaDatumTarget) {
    KX_TRY(sizes(&Definition::get_AreaWidths, firstSizes));
    KX_TRY(sizes(&Definition::get_AreaHeights, secondSizes));
  }
  return S_OK;
}

// Appends one record for each target, in collection order. When a target fails, utils still holds
// the records begun so far, so callers must go by the result and not by the vector's size.
template <class Definition>
HRESULT BuildTargets(CCalvoraPvtFactory& factory, Definition& definition,
                     std::vector<UCx3daDatumTargetUtil>& utils, std::wstring& label) {
  utils.clear();
  TargetLists lists;
  std::vector<long> indices;
  LONG kind = kPointDatumTarget;
  std::vector<std::wstring> firstSizes;
  std::vector<std::wstring> secondSizes;
  KX_TRY(ReadTargets(factory, definition, lists, indices, kind, label, firstSizes, secondSizes));
  // Collection items count from 1 and the vectors from 0: target 3 is item 3 of each collection
  // but element 2 of the indices and size texts.
  for (LONG position = 1; position <= lists.count; ++position) {
    CComPtr<IDispatch> point;
    CComPtr<IDispatch> plane;
    CComPtr<IDispatch> text;
    KX_REQUIRE(SUCCEEDED(lists.points->get_Item(position, &point)) &&
                   SUCCEEDED(lists.planes->get_Item(position, &plane)) &&
                   SUCCEEDED(lists.positions->get_Item(position, &text)),
               E_FAIL);
    const auto at = static_cast<std::size_t>(position - 1);
    UCx3daDatumTargetUtil& util = utils.emplace_back();
    KX_TRY(Kx3daUtil::SetUpDatumTargetUtil(util, point, plane, text, indices[at], kind));
    // widthText carries the diameter of a circular area as well as the width of a rectangular one.
    if (!firstSizes.empty()) {
      util.widthText = firstSizes[at];
    }
    if (!secondSizes.empty()) {
      util.heightText = secondSizes[at];
    }
  }
  return S_OK;
}

}  // namespace

namespace Kx3daUtil {

// Resolves everything into locals and writes to util only after the last check, so a failed call
// leaves the record as it was.
HRESULT SetUpDatumTargetUtil(UCx3daDatumTargetUtil& util, IDispatch* point, IDispatch* plane,
                             IDispatch* textPosition, LONG index, LONG kind) {
  KX_REQUIRE(point && plane && textPosition, E_INVALIDARG);
  CComPtr<GeometryIntent> intent;
  KX_TRY(PointIntent(point, intent));
  KxAnchorRecord anchor;
  KX_TRY(MakeIntentAnchor(intent, kDatumTargetKind, anchor));
  ZmGePlane lying;
  KX_TRY(TargetPlane(plane, lying));
  CComPtr<Point> text;
  KX_REQUIRE(SUCCEEDED(textPosition->QueryInterface(KX_IID_AND_OUT(&text))), E_INVALIDARG);
  ZmGePoint3d position;
  KX_TRY(KxReadTransient(text, position, E_FAIL));
  LONG arrowType = 0;
  KX_TRY(ToInternalArrowheadType(kTargetArrowhead, &arrowType));
  // Callers can reach this function without going through ReadTargets, so the range is checked
  // here as well.
  KX_REQUIRE(index >= 0 && index <= kLastDatumTargetIndex, E_INVALIDARG);

  util.type = HostTargetType(kind);
  util.index = index;
  util.placement.plane = lying;
  util.placement.anchor = anchor;
  util.placement.textPosition = position;
  util.placement.arrowType = static_cast<int>(arrowType);
  return S_OK;
}

HRESULT BuildDatumTargetUtils(CCalvoraPvtFactory& factory, ModelDatumTargetsDefinition* definition,
                              std::vector<UCx3daDatumTargetUtil>& utils, std::wstring& label) {
  utils.clear();
  KX_REQUIRE(definition, KxRefuseArgument(E_INVALIDARG, L"definition", KxArgumentFault::kNotGiven));
  return BuildTargets(factory, *definition, utils, label);
}

// On return datumGeometry is null both after a failure and for a definition that names no
// geometry; only the result tells the two apart.
HRESULT BuildDatumTarget(CCalvoraPvtFactory& factory, ModelDatumDefinition* definition,
                         std::vector<UCx3daDatumTargetUtil>& utils, std::wstring& label,
                         RDxNode*& datumGeometry) {
  utils.clear();
  datumGeometry = nullptr;
  KX_REQUIRE(definition, KxRefuseArgument(E_INVALIDARG, L"definition", KxArgumentFault::kNotGiven));
  CComPtr<IDispatch> geometry;
  KX_REQUIRE(SUCCEEDED(definition->get_DatumGeometry(&geometry)), E_FAIL);
  if (geometry) {
    CComPtr<WorkPlane> workPlane;
    CComPtr<WorkAxis> workAxis;
    const auto wrongKind = [] {
      return KxRefuseArgument(E_INVALIDARG, L"DatumGeometry", KxArgumentFault::kWrongKind,
                              L"a work plane or a work axis");
    };
    // The two pointers serve only as a test of kind; the work below goes on with the object as it
    // was given.
    KX_REQUIRE(SUCCEEDED(geometry->QueryInterface(KX_IID_AND_OUT(&workPlane))) ||
                   SUCCEEDED(geometry->QueryInterface(KX_IID_AND_OUT(&workAxis))),
               wrongKind());
    RDxObject* node = TargetModelObject(geometry);
    // Missing, it is gone with its document, which the boundary says.
    KX_REQUIRE(node, E_FAIL);
    // Having the right interface is not enough: the model object behind it must be an RDxGeometry3
    // too.
    KX_REQUIRE(KxIsA<RDxGeometry3>(node), wrongKind());
    // This check comes before the assignment, so a node that it refuses never reaches the caller.
    KX_TRY(KxNameTheProperty(KxRequireOwnNode(&factory, node), L"DatumGeometry"));
    datumGeometry = KxMetaCast<RDxNode>(node);
  }
  // The result is kept instead of returned at once, because a failure here has to take back the
  // geometry already assigned.
  const HRESULT built = BuildTargets(factory, *definition, utils, label);
  if (FAILED(built)) {
    datumGeometry = nullptr;
  }
  return built;
}

}  // namespace Kx3daUtil
