/*
 * Turns client calls for holes in a part or an assembly into feature inputs, and builds the
 * placement, thread and clearance objects that go with them. The public Add methods pass through
 * three shared routines, one per termination, which decode the placement, read the values into one
 * KxHoleInputs and hand it to Create. Create alone picks the part or the assembly service and
 * wraps the new feature. The Create...Placement and Create...ThreadInfo methods make no feature:
 * they check their arguments, fill a record and return an object around it.
 */
#include "features/placed/hole/hole_features.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <locale>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/variant_readers.h"
#include "asmmodel/features/assembly_feature_operations.h"
#include "core/arguments/collections.h"
#include "core/arguments/input_ids.h"
#include "core/arguments/measures.h"
#include "core/arguments/objects.h"
#include "core/arguments/value_or_text.h"
#include "core/thread_rows.h"
#include "dsgmodel/assembly.h"
#include "featsvc/placed/hole_operations.h"
#include "features/extents/extent.h"
#include "features/placed/clearance/hole_clearance_info.h"
#include "features/placed/hole/hole_feature.h"
#include "features/placed/placement/hole_placement.h"
#include "features/placed/thread/thread_info.h"
#include "features/placed/thread/thread_texts.h"
#include "idl/collections.h"
#include "idl/features/placed/clearance.h"
#include "idl/geometry.h"
#include "idl/topology.h"
#include "idl/workfeatures/work_planes.h"
#include "objstore/services.h"
#include "paramcore/units/unit_manager.h"
#include "platform/atl/com_bstr.h"
#include "platform/number_text.h"
#include "topomatch/thread_database.h"
#include "topomatch/thread_settings.h"

namespace {

// The older members take a flag for a flat drill point or an angled one.
VARIANT DrillPointOfFlag(VARIANT_BOOL flat) {
  // The variant holds a plain integer, so it owns nothing and can be passed on and dropped without
  // VariantClear.
  VARIANT code = {};
  code.vt = VT_I4;
  // Any nonzero flag counts as flat, so a client that passes 1 instead of VARIANT_TRUE (-1) gets
  // the same drill point.
  code.lVal = flat != VARIANT_FALSE ? kFlatDrillPoint : kAngledDrillPoint;
  return code;
}

HRESULT ReadShape(RDxHoleTypeEnum kind, const VARIANT* first, const VARIANT* second,
                  KxHoleShape& shape) {
  shape.kind = kind;
  if (kind == RDxHoleTypeEnum::kPlain) {
    return S_OK;
  }
  KX_TRY(KxReadValueOrText(*first, kHostValueRules, shape.boreDiameter));
  return KxReadValueOrText(*second, kHostValueRules, shape.boreValue);
}

// The type is decoded first because it decides whether the angle matters. With either flat type
// the angle is not looked at, so a client may pass anything there without being refused, and
// extent.drillPointAngle keeps the value it came with.
HRESULT ReadDrillPoint(const VARIANT& drillPointType, const VARIANT& angle, KxHoleExtent& extent) {
  KX_TRY(KxVariantToHoleEnum(drillPointType, extent.drillPointType));
  if (extent.drillPointType == kFlatDrillPoint ||
      extent.drillPointType == kFlatWithRadiusDrillPoint) {
    return S_OK;
  }
  return KxReadDrillPointAngle(angle, extent.drillPointAngle);
}

// Kept with a reference of the record's own.
IUnknown* Held(IUnknown* object) {
  // The temporary pointer adds a reference and Detach gives it up without releasing it, so the
  // count stays one higher and the receiver must balance it. A null object comes back as null.
  return CComPtr<IUnknown>(object).Detach();
}

HRESULT RefuseKind(std::wstring_view argument, std::wstring_view expected) {
  return KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kWrongKind, expected);
}

// Null, an object that is no Face, and a face whose surface type cannot be read all give false.
// Callers therefore report each of these as a wrong kind of argument, not with the error of the
// failed read.
bool IsFaceOf(IDispatch* object, SurfaceTypeEnum surface) {
  const CComQIPtr<Face> face = object;
  SurfaceTypeEnum type = {};
  return face && SUCCEEDED(face->get_SurfaceType(&type)) && type == surface;
}

// The counterpart of IsFaceOf for edges, with the same false answer for null, for another kind of
// object and for a failed read.
bool IsEdgeOf(IDispatch* object, CurveTypeEnum curve) {
  const CComQIPtr<Edge> edge = object;
  CurveTypeEnum type = {};
  return edge && SUCCEEDED(edge->get_CurveType(&type)) && type == curve;
}

// A planar face or a work plane.
HRESULT CheckPlacementPlane(IDispatch* plane) {
  if (IsFaceOf(plane, kPlaneSurface) || KxAnswers(plane, kWorkPlaneId)) {
    return S_OK;
  }
  return RefuseKind(L"plane", L"a planar face or a work plane");
}

// E_INVALIDARG, naming the argument, unless it is a straight edge.
HRESULT CheckStraightEdge(IDispatch* edge, std::wstring_view argument) {
  return IsEdgeOf(edge, kLineCurve) ? S_OK : RefuseKind(argument, L"a straight edge");
}

}  // namespace

// Accepts two forms of placement and leaves the same kind of record for both: a collection of
// sketch points, or a placement definition made earlier by one of the Create...Placement methods.
// A null placement is refused before the record is reset, so in that case the caller's record is
// left as it was.
HRESULT KxDecodeHolePlacement(IDispatch* placement, KxHolePlacementRecord& record) {
  if (!placement) {
    return KxRefuseArgument(E_INVALIDARG, L"placement", KxArgumentFault::kNotGiven);
  }
  record = {};
  // Being enumerable is what marks a collection of points. Anything else has to be one of this
  // library's own placement objects, so the cast goes through KxObject::From and a foreign object
  // ends as a wrong kind.
  if (!KxAnswers(placement, IidOf<IEnumUnknown>())) {
    auto* definition = dynamic_cast<CKxHolePlacementDefinitionBase*>(KxObject::From(placement));
    if (!definition) {
      return KxRefuseArgument(E_INVALIDARG, L"placement", KxArgumentFault::kWrongKind,
                              L"sketch points or a hole placement");
    }
    // GetPlacementData needs somewhere to write these two flags, but a new hole takes nothing from
    // them, so they are dropped on return.
    bool firstReversed = false;
    bool secondReversed = false;
    return definition->GetPlacementData(record, firstReversed, secondReversed);
  }
  KX_TRY(KxReadHoleCenters(placement, record.points, L"placement"));
  // Kind 0 means sketch points, the same number that CreateSketchPlacement writes into its own
  // record.
  record.kind = 0;
  return S_OK;
}

// Filters the base collection's list down to holes. Slots are taken out here because they are
// listed along with holes, and nodes that yield no feature to examine are left out too. Matches
// are appended, so the caller's vector is not cleared first.
HRESULT CKxHoleFeatures::ListItems(RDxNodes& features) {
  RDxNodes all;
  KX_TRY(KxTwinFeatureCollection::ListItems(all));
  // A part lists features of its own template only (KxFeatureLists), none of which is an
  // assembly's, so only an assembly's entries need their kind read.
  const bool ofPart = Side().IsPart();
  for (RDxNode* node : all) {
    // In a part the node is taken as a feature without a check, which rests on the list holding
    // nothing else. In an assembly the cast is checked and may give null.
    const RDxFeature* feature =
        ofPart ? static_cast<const RDxFeature*>(node) : KxMetaCast<RDxFeature>(node);
    // An assembly's entry can be a body modifying feature that wraps the real one, so the slot
    // test has to look at its primitive.
    if (const auto* made = ofPart ? nullptr : KxMetaCast<RDxBodyModifyingFeature>(node)) {
      feature = made->GetPrimitive();
    }
    if (feature && !RDxHoleUtil::IsSlotFeature(*feature)) {
      // The node itself is listed, not the primitive that was examined, so in an assembly clients
      // get the assembly's own feature.
      features.push_back(node);
    }
  }
  return S_OK;
}

// The last step of every Add method, reached only when all inputs have been read, so a refused
// argument creates no feature. The inputs go to the service by reference and are not const, so
// they should not be reused after the call.
HRESULT CKxHoleFeatures::Create(KxHoleInputs& inputs, HoleFeature** result) {
  IKxFeatureService* service = nullptr;
  KX_REQUIRE(SUCCEEDED(GetFeatureService(service)) && service, E_FAIL);
  RDxFragment* root = nullptr;
  KX_TRY(Factory()->GetRootFragment(root));
  if (Side().IsPart()) {
    RDxFeature* hole = nullptr;
    KX_TRY(service->Holes().CreateHole(*root, inputs, hole));
    return WrapNewFeature(hole, result);
  }
  // Outside a part the root fragment's container has to be an assembly. Any other container ends
  // in E_FAIL before the service is called.
  auto* assembly = KxMetaCast<RDxAssembly>(root->GetContainer());
  KX_REQUIRE(assembly, E_FAIL);
  RDxBodyModifyingFeature* hole = nullptr;
  KX_TRY(service->AssemblyFeatures().CreateHoleFeature(*assembly, inputs, {}, hole));
  return WrapNewFeature(hole, result);
}

// Shared by the holes that end at a given depth. The arguments are read in a fixed order:
// placement, drill point, diameter, depth, then shape. When several are bad, the first in that
// order decides the error the client sees. For example, a bad drill point type together with a bad
// depth is reported as the drill point's error.
HRESULT CKxHoleFeatures::AddDistanceHole(RDxHoleTypeEnum shape, IDispatch* placement,
                                         const VARIANT& diameter, const VARIANT& depth,
                                         LONG direction, const VARIANT* first,
                                         const VARIANT* second, const VARIANT& drillPointType,
                                         const VARIANT& angle, HoleFeature** result) {
  KX_CLEAR_OUT(result);
  KxHoleInputs inputs;
  KX_TRY(KxNameTheArgument(KxDecodeHolePlacement(placement, inputs.placement), L"placement"));
  inputs.extent.termination = RDxTerminationEnum::kDistance;
  inputs.extent.direction = direction;
  KX_TRY(ReadDrillPoint(drillPointType, angle, inputs.extent));
  KX_TRY(KxNameTheArgument(KxReadValueOrText(diameter, kHostValueRules, inputs.diameter),
                           L"diameter"));
  KX_TRY(KxReadValueOrText(depth, kHostValueRules, inputs.extent.depth));
  KX_TRY(ReadShape(shape, first, second, inputs.shape));
  return Create(inputs, result);
}

// Shared by the holes that end at a face or plane. There is no depth and no direction here: the
// extent is given by the termination object and its flag, and extent.direction keeps its initial
// value.
HRESULT CKxHoleFeatures::AddToHole(RDxHoleTypeEnum shape, IDispatch* placement,
                                   const VARIANT& diameter, IDispatch* termination,
                                   VARIANT_BOOL terminationFlag, const VARIANT* first,
                                   const VARIANT* second, const VARIANT& drillPointType,
                                   const VARIANT& angle, HoleFeature** result) {
  KX_CLEAR_OUT(result);
  KxHoleInputs inputs;
  KX_TRY(KxNameTheArgument(KxDecodeHolePlacement(placement, inputs.placement), L"placement"));
  // The termination is checked against this document before it is read into extent.to, so the
  // reader below gets only an object that has passed.
  KX_TRY(KxRequireHoleEnd(termination, Factory()->DocumentSupport()));
  inputs.extent.termination = RDxTerminationEnum::kTo;
  inputs.extent.flag = terminationFlag != VARIANT_FALSE;
  KX_TRY(KxReadFaceOrPlaneEnd(nullptr, termination, inputs.extent.to));
  KX_TRY(ReadDrillPoint(drillPointType, angle, inputs.extent));
  KX_TRY(KxNameTheArgument(KxReadValueOrText(diameter, kHostValueRules, inputs.diameter),
                           L"diameter"));
  KX_TRY(ReadShape(shape, first, second, inputs.shape));
  return Create(inputs, result);
}

// Shared by the holes that go through everything. No drill point is read, since such a hole has no
// bottom, and the extent's drill point fields keep their initial values.
HRESULT CKxHoleFeatures::AddThroughAllHole(RDxHoleTypeEnum shape, IDispatch* placement,
                                           const VARIANT& diameter, LONG direction,
                                           const VARIANT* first, const VARIANT* second,
                                           HoleFeature** result) {
  KX_CLEAR_OUT(result);
  KxHoleInputs inputs;
  KX_TRY(KxNameTheArgument(KxDecodeHolePlacement(placement, inputs.placement), L"placement"));
  inputs.extent.termination = RDxTerminationEnum::kThroughAll;
  inputs.extent.direction = direction;
  KX_TRY(KxNameTheArgument(KxReadValueOrText(diameter, kHostValueRules, inputs.diameter),
                           L"diameter"));
  KX_TRY(ReadShape(shape, first, second, inputs.shape));
  return Create(inputs, result);
}

// The plain form passes null for both shape values, which ReadShape allows for kPlain only.
HRESULT CKxHoleFeatures::AddDistanceHole1(IDispatch* placement, VARIANT diameter, VARIANT depth,
                                          LONG direction, VARIANT drillPointType, VARIANT angle,
                                          HoleFeature** result) {
  return AddDistanceHole(RDxHoleTypeEnum::kPlain, placement, diameter, depth, direction, nullptr,
                         nullptr, drillPointType, angle, result);
}

HRESULT CKxHoleFeatures::AddToHole1(IDispatch* placement, VARIANT diameter, IDispatch* termination,
                                    VARIANT_BOOL terminationFlag, VARIANT drillPointType,
                                    VARIANT angle, HoleFeature** result) {
  return AddToHole(RDxHoleTypeEnum::kPlain, placement, diameter, termination, terminationFlag,
                   nullptr, nullptr, drillPointType, angle, result);
}

HRESULT CKxHoleFeatures::AddThroughAllHole1(IDispatch* placement, VARIANT diameter, LONG direction,
                                            HoleFeature** result) {
  return AddThroughAllHole(RDxHoleTypeEnum::kPlain, placement, diameter, direction, nullptr,
                           nullptr, result);
}

// The digit at the end of the name selects the shape: 1 is plain, 2 counterbore, 3 countersink and
// 4 spotface. The addresses of value1 and value2 point at this call's own parameters, so they are
// good until it returns and must not be stored.
HRESULT CKxHoleFeatures::AddThroughAllHole2(IDispatch* placement, VARIANT diameter, LONG direction,
                                            VARIANT value1, VARIANT value2, HoleFeature** result) {
  return AddThroughAllHole(RDxHoleTypeEnum::kCounterbore, placement, diameter, direction, &value1,
                           &value2, result);
}

HRESULT CKxHoleFeatures::AddThroughAllHole3(IDispatch* placement, VARIANT diameter, LONG direction,
                                            VARIANT value1, VARIANT value2, HoleFeature** result) {
  return AddThroughAllHole(RDxHoleTypeEnum::kCountersink, placement, diameter, direction, &value1,
                           &value2, result);
}

HRESULT CKxHoleFeatures::AddThroughAllHole4(IDispatch* placement, VARIANT diameter, LONG direction,
                                            VARIANT value1, VARIANT value2, HoleFeature** result) {
  return AddThroughAllHole(RDxHoleTypeEnum::kSpotface, placement, diameter, direction, &value1,
                           &value2, result);
}

// The Flag forms only translate the flag into a drill point code and go on to the method with the
// same digit. With flat set to VARIANT_TRUE the code is kFlatDrillPoint, ReadDrillPoint stops
// there, and the angle has no effect. With VARIANT_FALSE the angle is read and must be valid.
HRESULT CKxHoleFeatures::AddDistanceHoleFlag1(IDispatch* placement, VARIANT diameter, VARIANT depth,
                                              LONG direction, VARIANT_BOOL flat, VARIANT angle,
                                              HoleFeature** result) {
  return AddDistanceHole1(placement, diameter, depth, direction, DrillPointOfFlag(flat), angle,
                          result);
}

HRESULT CKxHoleFeatures::AddDistanceHoleFlag2(IDispatch* placement, VARIANT diameter, VARIANT depth,
                                              LONG direction, VARIANT value1, VARIANT value2,
                                              VARIANT_BOOL flat, VARIANT angle,
                                              HoleFeature** result) {
  return AddDistanceHole2(placement, diameter, depth, direction, value1, value2,
                          DrillPointOfFlag(flat), angle, result);
}

HRESULT CKxHoleFeatures::AddDistanceHoleFlag3(IDispatch* placement, VARIANT diameter, VARIANT depth,
                                              LONG direction, VARIANT value1, VARIANT value2,
                                              VARIANT_BOOL flat, VARIANT angle,
                                              HoleFeature** result) {
  return AddDistanceHole3(placement, diameter, depth, direction, value1, value2,
                          DrillPointOfFlag(flat), angle, result);
}

HRESULT CKxHoleFeatures::AddDistanceHoleFlag4(IDispatch* placement, VARIANT diameter, VARIANT depth,
                                              LONG direction, VARIANT value1, VARIANT value2,
                                              VARIANT_BOOL flat, VARIANT angle,
                                              HoleFeature** result) {
  return AddDistanceHole4(placement, diameter, depth, direction, value1, value2,
                          DrillPointOfFlag(flat), angle, result);
}

HRESULT CKxHoleFeatures::AddToHoleFlag1(IDispatch* placement, VARIANT diameter,
                                        IDispatch* termination, VARIANT_BOOL terminationFlag,
                                        VARIANT_BOOL flat, VARIANT angle, HoleFeature** result) {
  return AddToHole1(placement, diameter, termination, terminationFlag, DrillPointOfFlag(flat),
                    angle, result);
}

HRESULT CKxHoleFeatures::AddToHoleFlag2(IDispatch* placement, VARIANT diameter,
                                        IDispatch* termination, VARIANT_BOOL terminationFlag,
                                        VARIANT value1, VARIANT value2, VARIANT_BOOL flat,
                                        VARIANT angle, HoleFeature** result) {
  return AddToHole2(placement, diameter, termination, terminationFlag, value1, value2,
                    DrillPointOfFlag(flat), angle, result);
}

HRESULT CKxHoleFeatures::AddToHoleFlag3(IDispatch* placement, VARIANT diameter,
                                        IDispatch* termination, VARIANT_BOOL terminationFlag,
                                        VARIANT value1, VARIANT value2, VARIANT_BOOL flat,
                                        VARIANT angle, HoleFeature** result) {
  return AddToHole3(placement, diameter, termination, terminationFlag, value1, value2,
                    DrillPointOfFlag(flat), angle, result);
}

HRESULT CKxHoleFeatures::AddToHoleFlag4(IDispatch* placement, VARIANT diameter,
                                        IDispatch* termination, VARIANT_BOOL terminationFlag,
                                        VARIANT value1, VARIANT value2, VARIANT_BOOL flat,
                                        VARIANT angle, HoleFeature** result) {
  return AddToHole4(placement, diameter, termination, terminationFlag, value1, value2,
                    DrillPointOfFlag(flat), angle, result);
}

namespace {

// The document's choice of the diameter that a new tapped hole takes from its thread, as the
// client's code.
HRESULT GetDefaultDiameterReference(CCalvoraPvtFactory& factory, LONG& code) {
  // Indexed by the number the settings return, and the order is not ascending: 0 gives 0x5502, 1
  // gives 0x5503, 2 gives 0x5501 and 3 gives 0x5504. Sorting the table would change which diameter
  // a new tap takes.
  static constexpr LONG kCodes[] = {0x5502, 0x5503, 0x5501, 0x5504};
  KX_REQUIRE(factory.DocumentSupport(), E_FAIL);
  const IFxThreadSettings* settings = KxGetStaticInterface<IFxThreadSettings>();
  KX_REQUIRE(settings, E_FAIL);
  RDxFragment* root = nullptr;
  KX_TRY(factory.GetRootFragment(root));
  // The setting belongs to the document, which is reached as the container of the root fragment.
  const RDxObject* document = root->GetContainer();
  KX_REQUIRE(document, E_FAIL);
  int number = -1;
  KX_TRY(settings->GetDefaultHoleDiameterReference(*document, number));
  // Guards the table lookup below. The number starts at -1, so a call that succeeds without
  // setting it is caught here as well.
  KX_REQUIRE(number >= 0 && number < 4, E_FAIL);
  code = kCodes[number];
  return S_OK;
}

constexpr std::wstring_view kThreadDepth = L"threadDepth";

// The decimals that a depth given as a number is written with.
constexpr int kThreadDepthDecimals = 6;

HRESULT RequirePositiveDepth(double depth) {
  // This test has to come first for NaN, because NaN <= 0 is false and the range check alone would
  // let it through.
  if (!std::isfinite(depth)) {
    return KxRefuseArgument(E_INVALIDARG, kThreadDepth, KxArgumentFault::kNotFinite);
  }
  if (depth <= 0) {
    return KxRefuseArgument(E_INVALIDARG, kThreadDepth, KxArgumentFault::kOutOfRange, L"above 0");
  }
  return S_OK;
}

// How deep a thread that is not full length reaches: a positive length, as an expression or as a
// number of centimetres, which is kept as a text in the document's unit of length.
HRESULT ApplyThreadDepth(CCalvoraPvtFactory& factory, const VARIANT& depth, NMxThreadInfo& record) {
  KX_REQUIRE(factory.DocumentSupport(), E_FAIL);
  RDxUnitManager* manager = nullptr;
  KX_REQUIRE(SUCCEEDED(factory.GetUnitManager(manager)) && manager, E_FAIL);
  std::wstring text;
  // A string may come directly or by reference, and a by-reference variant may hold a null
  // pointer. All of these are settled here so that null and empty text get the same refusal.
  if (depth.vt == VT_BSTR || depth.vt == (VT_BSTR | VT_BYREF)) {
    const BSTR given =
        depth.vt == VT_BSTR ? depth.bstrVal : (depth.pbstrVal ? *depth.pbstrVal : nullptr);
    if (!given || !*given) {
      return KxRefuseArgument(E_INVALIDARG, kThreadDepth, KxArgumentFault::kEmpty);
    }
    double value = 0;
    bool isText = false;
    // The expression is evaluated only to check that it is a positive length. What is stored is
    // the text, so an expression is not flattened to its present value.
    if (FAILED(KxVariantToExpression(&factory, depth, RDxUnitKind::kLength, text, value, isText))) {
      return KxRefuseArgument(E_INVALIDARG, kThreadDepth, KxArgumentFault::kNotExpression);
    }
    KX_TRY(RequirePositiveDepth(value));
  } else {
    // What is no number fails as its conversion to one fails, as a tap's values do.
    CComVariant number;
    // An empty variant converts to 0 and is then refused as out of range, while one marked as a
    // missing argument (VT_ERROR) fails the conversion itself and is refused with that error code.
    if (const HRESULT converted = number.ChangeType(VT_R8, &depth); FAILED(converted)) {
      return KxRefuseArgument(converted, kThreadDepth, KxArgumentFault::kWrongKind,
                              L"a number or a text");
    }
    KX_TRY(RequirePositiveDepth(number.dblVal));
    const std::optional<RDxUnitComplex> unit = KxMakeUnitOfKind(RDxUnitKind::kLength, *manager);
    KX_REQUIRE(unit, E_FAIL);
    // Six decimals after every digit of the whole part, with the decimal mark of the program's
    // locale: no depth is cut short.
    text = FormatFixed(unit->DisplayEvaluate(number.dblVal), kThreadDepthDecimals);
    // The formatted number has a point as its decimal mark. A depth of 2.54 in a document measured
    // in inches becomes 1.000000, and under a locale with a decimal comma it is stored as
    // 1,000000.
    const wchar_t mark = std::use_facet<std::numpunct<wchar_t>>(std::locale()).decimal_point();
    std::replace(text.begin(), text.end(), L'.', mark);
  }
  KX_REQUIRE(!text.empty(), E_FAIL);
  record.SetThreadDepth(text);
  return S_OK;
}

}  // namespace

// The common end of both straight thread methods. It takes over the record, sets how far the
// thread runs, and then moves the record into the new info object, after which it must not be used
// here. A failure on the way frees the record with the unique_ptr.
HRESULT CKxHoleFeatures::MakeTap(std::unique_ptr<NMxThreadInfo> record, LONG reference,
                                 VARIANT_BOOL fullLength, const VARIANT& depth,
                                 HoleTapInfo** result) {
  KX_REQUIRE(record, E_FAIL);
  // A full length thread ignores the depth completely, so an invalid depth passes unnoticed in
  // that case.
  if (fullLength != VARIANT_FALSE) {
    record->setToFullLength();
  } else {
    record->unsetToFullLength();
    KX_TRY(ApplyThreadDepth(*Factory(), depth, *record));
  }
  const CComPtr<CKxStandardThreadInfo> info =
      KxNew<CKxStandardThreadInfo>(this, std::move(record), true);
  KX_REQUIRE(info, E_OUTOFMEMORY);
  info->SetHoleDiameterReference(reference);
  return KxHandOut(info, result);
}

HRESULT CKxHoleFeatures::CreateStandardThreadInfo(
    VARIANT_BOOL metric, VARIANT_BOOL internal, VARIANT_BOOL rightHanded, BSTR nominalDiameter,
    BSTR pitch, BSTR threadClass, LONG diameterReference, VARIANT_BOOL fullLength, BSTR threadType,
    VARIANT threadDepth, VARIANT value1, VARIANT value2, VARIANT value3, VARIANT value4,
    VARIANT value5, VARIANT value6, VARIANT value7, HoleTapInfo** result) {
  KX_CLEAR_OUT(result);
  // A reference of none of the four codes leaves the record's own, as the tap's maker sets it.
  CComBSTR type;
  // The thread type is settled before the other values are gathered, because it is read together
  // with the metric and internal flags and the result, not the client's string, goes into the
  // values.
  KX_TRY(KxReadThreadType(threadType, metric, internal, type));
  CKxStandardThreadInfo::TableValues values;
  values.threadType = type;
  values.metric = metric;
  values.internal = internal;
  values.rightHanded = rightHanded;
  values.nominalSize = nominalDiameter;
  values.pitch = pitch;
  values.threadClass = threadClass;
  // Only the addresses are gathered, in order, so value1 lands in slot 0 and value7 in slot 6.
  // They point at this call's parameters, which live long enough because MakeRecord runs before it
  // returns.
  const VARIANT* given[] = {&value1, &value2, &value3, &value4, &value5, &value6, &value7};
  std::copy(std::begin(given), std::end(given), std::begin(values.values));
  std::unique_ptr<NMxThreadInfo> record;
  KX_TRY(CKxStandardThreadInfo::MakeRecord(values, record));
  return MakeTap(std::move(record), diameterReference, fullLength, threadDepth, result);
}

// Finds the thread by type, designation and class instead of taking its measures from the client.
// Since the client names no diameter reference here, the document's default is used, unlike
// CreateStandardThreadInfo, which takes the code as an argument.
HRESULT CKxHoleFeatures::CreateStandardThreadInfoFromTable(VARIANT_BOOL make, BSTR threadType,
                                                           BSTR designation, BSTR threadClass,
                                                           VARIANT_BOOL fullLength,
                                                           VARIANT threadDepth,
                                                           HoleTapInfo** result) {
  KX_CLEAR_OUT(result);
  const NMxThreadRow* row = nullptr;
  KX_TRY(KxFindThreadRow({BstrView(threadType), BstrView(designation), BstrView(threadClass), true},
                         row));
  // A row that is not straight is refused here, before a record is made from it.
  // CreateTaperedThreadInfo serves the tapered ones.
  KX_TRY(KxRequireStraightRow(*row));
  std::unique_ptr<NMxThreadInfo> record = NMxThreadInfo::make(*row, make != VARIANT_FALSE);
  KX_REQUIRE(record, E_FAIL);
  LONG reference = 0;
  KX_TRY(GetDefaultDiameterReference(*Factory(), reference));
  return MakeTap(std::move(record), reference, fullLength, threadDepth, result);
}

HRESULT CKxHoleFeatures::CreateTaperedThreadInfo(VARIANT_BOOL make, BSTR threadType,
                                                 BSTR designation, TaperedThreadInfo** result) {
  KX_CLEAR_OUT(result);
  const NMxThreadRow* row = nullptr;
  // The class is left empty in the search, as this method takes none. It also takes no depth and
  // no diameter reference, so MakeTap is not involved.
  KX_TRY(KxFindThreadRow({BstrView(threadType), BstrView(designation), {}, true}, row));
  std::unique_ptr<NMxThreadInfo> record = NMxThreadInfo::make(*row, make != VARIANT_FALSE);
  KX_REQUIRE(record, E_FAIL);
  return KxCreateAs<CKxTaperedThreadInfo>(KX_IID_AND_OUT(result), this, std::move(record));
}

HRESULT CKxHoleFeatures::CreateSketchPlacement(ObjectCollection* points,
                                               SketchHolePlacementDefinition** result) {
  KX_CLEAR_OUT(result);
  if (!points) {
    return KxRefuseArgument(E_INVALIDARG, L"points", KxArgumentFault::kNotGiven);
  }
  LONG count = 0;
  KX_TRY(points->get_Count(&count));
  // Collection indexes start at 1. The items are checked from last to first, so when several are
  // bad the one with the highest index decides the error. An empty collection passes this loop and
  // is left to KxReadHoleCenters.
  for (LONG index = count; index >= 1; --index) {
    CComPtr<IDispatch> item;
    KX_TRY(points->get_Item(index, &item));
    KX_TRY(KxRequireHoleInput(item, Factory()->DocumentSupport(), L"points"));
  }
  // The centres are read only to prove that every item gives one. The record keeps the collection
  // itself, not these coordinates.
  std::vector<RDxIPoint2> centers;
  KX_TRY(KxReadHoleCenters(points, centers));
  KxHolePlacementData record;
  record.kind = 0;
  record.sketchPoints = Held(points);
  return KxMakeHolePlacement(*this, record, KX_IID_AND_OUT(result));
}

// Places a hole by its distances from two straight edges on a plane. All three objects are first
// checked as inputs of this document and then for their kind, so an object that fails both is
// reported for the first reason.
HRESULT CKxHoleFeatures::CreateLinearPlacement(IDispatch* plane, IDispatch* firstEdge,
                                               VARIANT firstDistance, IDispatch* secondEdge,
                                               VARIANT secondDistance, IDispatch* point,
                                               LinearHolePlacementDefinition** result) {
  KX_CLEAR_OUT(result);
  _IKxTarvelonDocumentSupport* document = Factory()->DocumentSupport();
  KX_TRY(KxRequireHoleInput(plane, document, L"plane"));
  KX_TRY(KxRequireHoleInput(firstEdge, document, L"firstEdge"));
  KX_TRY(KxRequireHoleInput(secondEdge, document, L"secondEdge"));
  KX_TRY(CheckPlacementPlane(plane));
  KX_TRY(CheckStraightEdge(firstEdge, L"firstEdge"));
  KX_TRY(CheckStraightEdge(secondEdge, L"secondEdge"));
  KxFeatureValue first;
  KxFeatureValue second;
  KX_TRY(KxReadValueOrText(firstDistance, kHostValueRules, first));
  KX_TRY(KxReadValueOrText(secondDistance, kHostValueRules, second));
  // The query gives null both for a missing point and for an object of another kind. The argument
  // itself is looked at again to tell the two apart in the refusal.
  const CComQIPtr<Point> position = point;
  if (!position) {
    return point ? RefuseKind(L"point", L"a Point")
                 : KxRefuseArgument(E_INVALIDARG, L"point", KxArgumentFault::kNotGiven);
  }
  KxHolePlacementData record;
  record.kind = 1;
  // The point's coordinates are copied now, so the record does not follow the Point object
  // afterwards. The references below are taken only after these reads, the last steps that can
  // return early.
  KX_TRY(position->get_X(&record.placementPoint.x));
  KX_TRY(position->get_Y(&record.placementPoint.y));
  KX_TRY(position->get_Z(&record.placementPoint.z));
  (KxAnswers(plane, kWorkPlaneId) ? record.workPlane : record.planeFace) = Held(plane);
  record.edge = Held(firstEdge);
  record.secondEdge = Held(secondEdge);
  // Each distance is carried as a number and as a text, because the client may have given either.
  record.firstDistance = first.number;
  record.firstDistanceText = first.text;
  record.secondDistance = second.number;
  record.secondDistanceText = second.text;
  return KxMakeHolePlacement(*this, record, KX_IID_AND_OUT(result));
}

HRESULT CKxHoleFeatures::CreateConcentricPlacement(IDispatch* plane, IDispatch* reference,
                                                   ConcentricHolePlacementDefinition** result) {
  KX_CLEAR_OUT(result);
  _IKxTarvelonDocumentSupport* document = Factory()->DocumentSupport();
  KX_TRY(KxRequireHoleInput(plane, document, L"plane"));
  KX_TRY(KxRequireHoleInput(reference, document, L"reference"));
  KX_TRY(CheckPlacementPlane(plane));
  if (!IsFaceOf(reference, kCylinderSurface) && !IsEdgeOf(reference, kCircleCurve)) {
    return RefuseKind(L"reference", L"a cylindrical face or a circular edge");
  }
  // Kind 2 fills one field for the plane and one for the reference. The work plane goes to
  // workPlane and a planar face to planeFace. An object that is no face can go to edge without
  // another test, because the check above has let through only cylindrical faces and circular
  // edges.
  KxHolePlacementData record;
  record.kind = 2;
  (KxAnswers(plane, kWorkPlaneId) ? record.workPlane : record.planeFace) = Held(plane);
  (KxAnswers(reference, IidOf<Face>()) ? record.face : record.edge) = Held(reference);
  return KxMakeHolePlacement(*this, record, KX_IID_AND_OUT(result));
}

HRESULT CKxHoleFeatures::CreatePointPlacement(IDispatch* point, IDispatch* direction,
                                              PointHolePlacementDefinition** result) {
  KX_CLEAR_OUT(result);
  _IKxTarvelonDocumentSupport* document = Factory()->DocumentSupport();
  KX_TRY(KxRequireHoleInput(point, document, L"point"));
  KX_TRY(KxRequireHoleInput(direction, document, L"direction"));
  if (!KxAnswers(point, kWorkPointId)) {
    return RefuseKind(L"point", L"a work point");
  }
  // Four kinds of object can give a direction. The branches below depend on this test: the last
  // one stores its object as the axis without asking, which is right only because everything else
  // has been refused here.
  if (!IsFaceOf(direction, kPlaneSurface) && !IsEdgeOf(direction, kLineCurve) &&
      !KxAnswers(direction, kWorkPlaneId) && !KxAnswers(direction, kWorkAxisId)) {
    return RefuseKind(L"direction", L"a planar face, a straight edge, a work plane or a work axis");
  }
  KxHolePlacementData record;
  // Kind 3 fills point and exactly one of planeFace, edge, workPlane and axis, so whoever reads
  // the record can tell the kind of direction from the field that is set.
  record.kind = 3;
  record.point = Held(point);
  if (KxAnswers(direction, IidOf<Face>())) {
    record.planeFace = Held(direction);
  } else if (KxAnswers(direction, IidOf<Edge>())) {
    record.edge = Held(direction);
  } else if (KxAnswers(direction, kWorkPlaneId)) {
    record.workPlane = Held(direction);
  } else {
    record.axis = Held(direction);
  }
  return KxMakeHolePlacement(*this, record, KX_IID_AND_OUT(result));
}

// A free function with the owner as a parameter, so it is not tied to the hole collection.
// CreateClearanceInfo below passes itself as the owner.
HRESULT KxCreateClearanceInfo(KxOwner owner, BSTR standard, BSTR fastenerType, BSTR size,
                              const VARIANT& fit, HoleClearanceInfo** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(KxRequireClearanceTexts(standard, fastenerType, size));
  // Starts as the normal fit, which is also handed to the reader as its second argument, so both
  // begin from the same value.
  LONG code = kNormalFitType;
  KX_TRY(KxReadFitCode(fit, kNormalFitType, code));
  const CComPtr<CKxTransientHoleClearanceInfo> info =
      KxNew<CKxTransientHoleClearanceInfo>(owner, standard, fastenerType, size, code);
  // Its texts are copies, which memory may have refused.
  KX_REQUIRE(info && info->Standard() && info->FastenerType() && info->Size(), E_OUTOFMEMORY);
  return KxHandOut(info, result);
}

// Clears no result of its own, since the function it calls does so before anything can fail.
HRESULT CKxHoleFeatures::CreateClearanceInfo(BSTR standard, BSTR fastenerType, BSTR size,
                                             VARIANT fit, HoleClearanceInfo** result) {
  return KxCreateClearanceInfo(this, standard, fastenerType, size, fit, result);
}
