/*
 * Creates, redefines and edits loft features. Creation and redefinition first read the whole input
 * into a LoftValues, so that what ReadLoft refuses never opens a transaction; WriteLoft then
 * writes it inside one, turning sections and rails into wires that carry a tangent type, weight,
 * angle, flip and plane. The setters change the stored wires, points and values, and where they
 * change one in place they also touch the feature. A centre line is kept in the slot of the rails,
 * so the loft type must be looked at before that slot is read: 0 means rails, 1 a centre line, 2 a
 * centre line with section dimensions.
 */
#include "loft_editor.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "apikit/object_support.h"
#include "dsgmodel/brep_id.h"
#include "dsgmodel/geometry3.h"
#include "dsgmodel/sketch/curve2.h"
#include "dsgmodel/sketch/point2.h"
#include "dsgmodel/topology.h"
#include "dsgmodel/topology_sets.h"
#include "idl/collections.h"
#include "idl/features/swept/loft.h"
#include "idl/topology.h"
#include "paramcore/parameters/measure_text.h"
#include "paramcore/parameters/param_util.h"

namespace {

using Loft = RDxLoft;

// Pi / 2, or 90 degrees: the angle of a wire for which none is given.
constexpr double kRightAngle = 1.5707963267948966;

// A weight or an angle that the loft keeps as a parameter of its own: a number in database units,
// or an expression of the measure, whose value lies from `least` to `greatest`, as `range` says.
// `checked`, when given, takes the value.
HRESULT CheckMeasure(const RDxFragment& fragment, const RDxParameterInput& input, RDxUnitKind kind,
                     double least, double greatest, std::wstring_view range, std::wstring_view name,
                     double* checked = nullptr) {
  // A number is taken as it is and a text is evaluated; both then pass the same tests, so an
  // expression is bound to the range like a number.
  const double* number = std::get_if<double>(&input);
  const std::optional<double> value =
      number ? std::optional(*number)
             : RDxParamUtil::EvaluateMeasure(fragment, std::get<std::wstring>(input), kind);
  KX_REQUIRE(value, KxRefuseArgument(E_INVALIDARG, name, KxArgumentFault::kNotExpression));
  // An infinite value or a NaN would fail the range test too; testing it first gives the refusal
  // its proper reason.
  KX_REQUIRE(std::isfinite(*value),
             KxRefuseArgument(E_INVALIDARG, name, KxArgumentFault::kNotFinite));
  KX_REQUIRE(*value >= least && *value <= greatest,
             KxRefuseArgument(E_INVALIDARG, name, KxArgumentFault::kOutOfRange, range));
  if (checked) {
    *checked = *value;
  }
  return S_OK;
}

HRESULT CheckWeight(const RDxFragment& fragment, const RDxParameterInput& weight,
                    std::wstring_view name, double* checked = nullptr) {
  // Both limits are allowed. The range text is written by hand and must change together with
  // kGreatestWeight.
  return CheckMeasure(fragment, weight, RDxUnitKind::kUnitless, 0, RDxLoft::kGreatestWeight,
                      L"from 0 to 1000000", name, checked);
}

HRESULT CheckAngle(const RDxFragment& fragment, const RDxParameterInput& angle,
                   std::wstring_view name) {
  // The text says degrees while the limit is the constant kGreatestAngle, so a change of one needs
  // a change of the other.
  return CheckMeasure(fragment, angle, RDxUnitKind::kAngle, 0, RDxLoft::kGreatestAngle,
                      L"from 0 to 180 deg", name);
}

bool IsLoft(const RDxFeature& feature) {
  return !feature.IsDeleted() && feature.GetTemplateGUID() == RDxLoft::g_guid;
}

// What a section or a rail stands for; each refusal names `argument`.
HRESULT NodeOf(IUnknown* object, RDxNode*& node, std::wstring_view argument) {
  node = nullptr;
  const CComQIPtr<_IKxObjectSupport> support(object);
  KX_REQUIRE(support, KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kWrongKind));
  KxObjectHandle handle;
  const HRESULT read = support->GetObject(&handle);
  // The HRESULT of the failed read is kept, and the refusal only adds the name of the argument.
  KX_REQUIRE(SUCCEEDED(read), KxRefuseArgument(read, argument, KxArgumentFault::kGone));
  node = handle.As<RDxNode>();
  KX_REQUIRE(node, KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kWrongKind));
  return S_OK;
}

// RDxVertex counts as a point because MakeInput turns a body's vertex into one. SetLoftCondition
// can thus still recognise a point section from the stored wire.
bool IsPointNode(const RDxNode& node) {
  return KxIsA<RDxPoint2>(&node) || KxIsA<RDxPoint3>(&node) || KxIsA<RDxVertex>(&node);
}

// A section or a rail as the client gave it: a profile or point of the model, or a vertex, a loop
// or edges of a body, for which the loft makes a node of its own.
struct InputValues {
  // A successful ReadInput fills one of these four members, and MakeInput relies on that to choose
  // what to build.
  RDxNode* node = nullptr;
  MIxENTITY vertex;
  MIxENTITY loop;
  std::vector<MIxEDGE> edges;

  // A vertex must be asked for separately, since it has no node until MakeInput runs within the
  // transaction.
  bool IsPoint() const { return vertex || (node && IsPointNode(*node)); }
};

// The counterpart of NodeOf for the topology of a body: the entity comes from the detail of the
// handle instead of from a node. A handle without a valid entity is refused as gone.
HRESULT EntityOf(IUnknown* object, MIxENTITY& entity, std::wstring_view argument) {
  const CComQIPtr<_IKxObjectSupport> support(object);
  KX_REQUIRE(support, KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kWrongKind));
  KxObjectHandle handle;
  const HRESULT read = support->GetObject(&handle);
  KX_REQUIRE(SUCCEEDED(read), KxRefuseArgument(read, argument, KxArgumentFault::kGone));
  const auto* found = handle.Detail<MIxENTITY>();
  KX_REQUIRE(found && *found, KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kGone));
  entity = *found;
  return S_OK;
}

HRESULT ReadInput(IUnknown* object, bool pointsToo, InputValues& input,
                  std::wstring_view argument) {
  // The text depends on the use, so that a refused rail is not told that points are accepted.
  const auto refuseKind = [&] {
    return KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kWrongKind,
                            pointsToo ? L"a profile, a point, a vertex, an edge loop or edges"
                                      : L"a profile, an edge loop or edges");
  };
  // When points are not accepted, a vertex is not caught here and goes on to the node tests at the
  // end.
  if (pointsToo && CComQIPtr<Vertex>(object)) {
    KX_TRY(EntityOf(object, input.vertex, argument));
    // The interface alone is not trusted: the entity behind it must convert to a vertex. Loops and
    // edges are tested in the same way.
    KX_REQUIRE(MIxVERTEX(input.vertex), refuseKind());
    return S_OK;
  }
  if (CComQIPtr<EdgeLoop>(object)) {
    KX_TRY(EntityOf(object, input.loop, argument));
    KX_REQUIRE(MIxLOOP(input.loop), refuseKind());
    return S_OK;
  }
  if (const CComQIPtr<EdgeCollection> edges{object}) {
    LONG count = 0;
    KX_TRY(edges->get_Count(&count));
    // Items of the collection are numbered from 1, so `count` itself is the last index.
    for (LONG index = 1; index <= count; ++index) {
      CComPtr<IDispatch> edge;
      MIxENTITY entity;
      KX_TRY(edges->get_Item(index, &edge));
      KX_TRY(EntityOf(edge, entity, argument));
      KX_REQUIRE(MIxEDGE(entity), refuseKind());
      input.edges.emplace_back(entity);
    }
    // An empty collection has to stop here, because an InputValues with nothing set would make
    // MakeInput return a null node.
    KX_REQUIRE(!input.edges.empty(),
               KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kEmpty));
    return S_OK;
  }
  KX_TRY(NodeOf(object, input.node, argument));
  // A profile is accepted everywhere, a point node only for sections.
  const bool accepted =
      KxIsA<RDxSketch2dGeomTraverser>(input.node) || (pointsToo && IsPointNode(*input.node));
  KX_REQUIRE(accepted, refuseKind());
  return S_OK;
}

// Within the caller's transaction: the node that a wire follows.
RDxNode* MakeInput(RDxFragment& fragment, const InputValues& input) {
  if (input.vertex) {
    return RDxGeometryOf<RDxBrepId, RDxVertex>(fragment, input.vertex);
  }
  if (input.loop) {
    return RDxGeometryOf<RDxBrepId, RDxMatchedLoop>(fragment, input.loop);
  }
  if (!input.edges.empty()) {
    return RDxEdgeSet::Create(fragment, input.edges);
  }
  // What is left is a profile or a point of the model, which the wire follows directly, without a
  // new node.
  return input.node;
}

// How a loft leaves a section, as the host keeps it.
struct EndValues {
  // The defaults from here to `plane` describe a free wire: type 0, weight 0, a right angle, no
  // flip and no plane. Inner sections, the centre line and changed ends are written with them.
  int tangentType = 0;
  RDxParameterInput weight = 0.0;
  RDxParameterInput angle = kRightAngle;
  bool flip = false;
  RDxNode* plane = nullptr;
  MIxENTITY planeFace;  // A planar face to be named, in place of a plane.
  // The parameters of the wire that this one replaces, which are kept; unchanged when `keep` is.
  RDxReal* formerWeight = nullptr;
  RDxReal* formerAngle = nullptr;
  // When set, MakeParameter leaves the former parameters alone, and the weight and angle above are
  // not used for them.
  bool keep = false;
};

// The tangent type of a condition at a section, or nothing for one that the section refuses.
std::optional<int> TangentTypeOf(LONG condition, bool point) {
  // Only the free condition fits both sorts of section. The types are shared between conditions,
  // so a type alone does not say which one was given; the weight and the plane of the wire tell
  // the rest.
  switch (condition) {
    // A point that is left free comes to a sharp point.
    case kFreeLoftCondition:
      return 0;
    case kDirectionLoftCondition:
      // The same type as a free end. What sets a direction apart is a weight above 0, which
      // ReadEnd demands and SetLoftCondition writes.
      return point ? std::nullopt : std::optional(0);
    case kSharpPointLoftCondition:
      return point ? std::optional(0) : std::nullopt;
    case kTangentLoftCondition:
    case kTangentToPlaneLoftCondition:
      // Both tangent conditions give type 1, and the wire's plane makes the difference between
      // them.
      return point ? std::optional(1) : std::nullopt;
    case kSmoothLoftCondition:
      return point ? std::nullopt : std::optional(2);
    default:
      return std::nullopt;
  }
}

// Rails follow rules of their own: tangent and smooth are both open to them, while a direction, a
// sharp point or a plane gives nothing.
std::optional<int> RailTangentTypeOf(LONG condition) {
  switch (condition) {
    case kFreeLoftCondition:
      return 0;
    case kTangentLoftCondition:
      return 1;
    case kSmoothLoftCondition:
      return 2;
    default:
      return std::nullopt;
  }
}

// A work plane, or a planar face that the loft names.
HRESULT ReadTangentPlane(IDispatch* plane, RDxNode*& node, MIxENTITY& face) {
  node = nullptr;
  face = {};
  // No plane is a success with both results empty. ReadEnd turns that into a refusal, while
  // SetLoftTangentPlane uses it to remove the plane.
  if (!plane) {
    return S_OK;
  }
  const CComQIPtr<_IKxObjectSupport> support(plane);
  KX_REQUIRE(support, E_INVALIDARG);
  KxObjectHandle handle;
  KX_TRY(support->GetObject(&handle));
  if (const auto* entity = handle.Detail<MIxENTITY>()) {
    // The entity must be a face, and one that has a plane; the node that names it is made later,
    // within the transaction.
    KX_REQUIRE(MIxFACE(*entity) && MIxFACE(*entity).Plane(), E_INVALIDARG);
    face = *entity;
    return S_OK;
  }
  node = handle.As<RDxPlane>();
  KX_REQUIRE(node, E_INVALIDARG);
  return S_OK;
}

// Lets RefuseCondition tell an unknown code from a known condition in the wrong place. A new
// condition must be listed here too, or its refusal would call it unknown.
bool IsLoftCondition(LONG condition) {
  switch (condition) {
    case kFreeLoftCondition:
    case kDirectionLoftCondition:
    case kSharpPointLoftCondition:
    case kTangentLoftCondition:
    case kTangentToPlaneLoftCondition:
    case kSmoothLoftCondition:
      return true;
    default:
      return false;
  }
}

// A condition that the loft cannot take where it is given.
HRESULT RefuseCondition(LONG condition, std::wstring_view name, std::wstring_view where) {
  if (!IsLoftCondition(condition))
    return KxRefuseArgument(E_INVALIDARG, name, KxArgumentFault::kUnknownCode);
  return KxRefuseArgument(E_INVALIDARG, name, KxArgumentFault::kWrongKind, where);
}

// The tangent type of the condition at the start or the end, at a section that is a point or not.
HRESULT EndTangentType(LONG condition, bool point, bool start, int& type) {
  // Shared by ReadEnd and SetLoftCondition, so that a new loft and a later edit accept the same
  // conditions for the same sort of section.
  const std::optional<int> found = TangentTypeOf(condition, point);
  KX_REQUIRE(found, RefuseCondition(condition, start ? L"StartCondition" : L"EndCondition",
                                    point ? L"a point section takes none such"
                                          : L"a section that is no point takes none such"));
  type = *found;
  return S_OK;
}

HRESULT ReadEnd(const RDxFragment& fragment, bool start, const KxLoftEnd& end,
                const InputValues& section, EndValues& values) {
  const wchar_t* const weight = start ? L"StartWeight" : L"EndWeight";
  // Comes first, because the condition decides what the weight and the plane below mean.
  KX_TRY(EndTangentType(end.condition, section.IsPoint(), start, values.tangentType));
  values.weight = end.weight.Input();
  values.angle = end.angle.Input();
  KX_TRY(CheckAngle(fragment, values.angle, start ? L"StartAngle" : L"EndAngle"));
  // The weight given is judged even where the end's condition then leaves it out.
  double given = 0;
  // `given` receives the evaluated number, so that an expression can be compared with 0 further
  // down.
  KX_TRY(CheckWeight(fragment, values.weight, weight, &given));
  if (end.condition == kFreeLoftCondition || end.condition == kSharpPointLoftCondition) {
    // Otherwise a free end would look like a direction, as both have type 0: a free end given a
    // weight of 5 is stored with 0.
    values.weight = 0.0;
  }
  // A direction is told from a free end by its weight, a number or the value of its expression.
  KX_REQUIRE(end.condition != kDirectionLoftCondition || given > 0,
             KxRefuseArgument(E_INVALIDARG, weight, KxArgumentFault::kOutOfRange,
                              L"a direction takes a weight above 0"));
  values.flip = end.flip;
  // A plane that comes with another condition is not read at all, and the wire then gets none.
  if (end.condition == kTangentToPlaneLoftCondition) {
    KX_TRY(ReadTangentPlane(end.tangentPlane, values.plane, values.planeFace));
    KX_REQUIRE(values.plane || values.planeFace,
               KxRefuseArgument(E_INVALIDARG, start ? L"StartTangentPlane" : L"EndTangentPlane",
                                KxArgumentFault::kNotGiven));
  }
  return S_OK;
}

HRESULT ReadSections(ObjectCollection* sections, std::vector<InputValues>& nodes) {
  KX_REQUIRE(sections, KxRefuseArgument(E_INVALIDARG, L"sections", KxArgumentFault::kNotGiven));
  LONG count = 0;
  KX_TRY(sections->get_Count(&count));
  for (LONG index = 1; index <= count; ++index) {
    CComPtr<IDispatch> item;
    KX_TRY(sections->get_Item(index, &item));
    // The entry is added before it is read. On a failure the list is left incomplete, and the
    // callers return without using it.
    KX_TRY(ReadInput(item, true, nodes.emplace_back(), L"sections"));
  }
  // Later code depends on this: ReadLoft takes the front and the back as two different sections,
  // one for each end.
  KX_REQUIRE(nodes.size() >= 2, KxRefuseArgument(E_INVALIDARG, L"sections",
                                                 KxArgumentFault::kOutOfRange, L"two or more"));
  return S_OK;
}

// A rail as the host keeps it.
struct RailValues {
  InputValues input;
  int tangentType = 0;
  RDxParameterInput weight = 0.0;
};

HRESULT ReadWeight(const RDxFragment& fragment, const VARIANT& weight, RDxParameterInput& input) {
  input = 0.0;
  CComVariant plain;
  // CopyIndirect resolves a variant passed by reference, so that the type tests below see the
  // value itself.
  KX_REQUIRE(SUCCEEDED(plain.CopyIndirect(&weight)), E_INVALIDARG);
  // An omitted optional argument arrives as VT_ERROR; like an empty or null variant it means a
  // weight of 0.
  if (plain.vt == VT_EMPTY || plain.vt == VT_NULL || plain.vt == VT_ERROR) {
    return S_OK;
  }
  if (plain.vt == VT_BSTR) {
    // A null BSTR is legal and stands for an empty string, but a std::wstring must not be built
    // from a null pointer.
    KX_REQUIRE(plain.bstrVal, KxRefuseArgument(E_INVALIDARG, L"weight", KxArgumentFault::kEmpty));
    input = std::wstring(plain.bstrVal);
  } else {
    // Other types are converted to a double, so an integer 2 becomes 2.0; what cannot be converted
    // is refused.
    KX_REQUIRE(SUCCEEDED(plain.ChangeType(VT_R8)),
               KxRefuseArgument(E_INVALIDARG, L"weight", KxArgumentFault::kWrongKind));
    input = plain.dblVal;
  }
  // Numbers and expressions are held to the same range as the weight of an end.
  return CheckWeight(fragment, input, L"weight");
}

HRESULT ReadRail(const RDxFragment& fragment, LoftRail& rail, const VARIANT& weight,
                 RailValues& values) {
  CComPtr<IDispatch> entity;
  KX_TRY(rail.get_Entity(&entity));
  KX_REQUIRE(entity, KxRefuseArgument(E_INVALIDARG, L"entity", KxArgumentFault::kNotGiven));
  // Points are not accepted: a rail is a profile, an edge loop or edges.
  KX_TRY(ReadInput(entity, false, values.input, L"entity"));
  // A rail that takes no condition is a free one.
  LoftConditionEnum condition = kFreeLoftCondition;
  if (FAILED(rail.get_Condition(&condition))) {
    // Set again in case the failed call wrote to the variable.
    condition = kFreeLoftCondition;
  }
  const std::optional<int> type = RailTangentTypeOf(condition);
  KX_REQUIRE(type, RefuseCondition(condition, L"condition", L"a rail takes none such"));
  values.tangentType = *type;
  return ReadWeight(fragment, weight, values.weight);
}

HRESULT ReadRails(const RDxFragment& fragment, ObjectCollection* rails,
                  const std::vector<CComVariant>& weights, std::vector<RailValues>& values) {
  // No collection means no rails, which is not an error.
  if (!rails) {
    return S_OK;
  }
  LONG count = 0;
  KX_TRY(rails->get_Count(&count));
  for (LONG index = 1; index <= count; ++index) {
    CComPtr<IDispatch> item;
    KX_TRY(rails->get_Item(index, &item));
    const std::size_t position = static_cast<std::size_t>(index - 1);
    // Weights are matched by position, so the rail at index 3 takes weights[2]. When the list is
    // shorter, the remaining rails get an empty variant, which ReadWeight turns into 0.
    const CComVariant weight = position < weights.size() ? weights[position] : CComVariant();
    // Both forms may be mixed in one collection, since the choice is made item by item.
    const CComQIPtr<LoftRail> rail(item);
    if (rail) {
      KX_TRY(ReadRail(fragment, *rail, weight, values.emplace_back()));
      continue;
    }
    // A curve given as it is, as the one-call creation takes them, is a free rail.
    KX_REQUIRE(item, KxRefuseArgument(E_INVALIDARG, L"rails", KxArgumentFault::kNotGiven));
    RailValues& free = values.emplace_back();
    KX_TRY(ReadInput(item, false, free.input, L"rails"));
    KX_TRY(ReadWeight(fragment, weight, free.weight));
  }
  return S_OK;
}

HRESULT ReadCentreLine(const RDxFragment& fragment, IDispatch* centreLine, RDxNode*& node) {
  node = nullptr;
  // A null centre line is a valid answer: the loft has none.
  if (!centreLine) {
    return S_OK;
  }
  const HRESULT read = NodeOf(centreLine, node, L"CentreLine");
  // Any failure of NodeOf is reported as a wrong kind, while its HRESULT is kept.
  KX_REQUIRE(SUCCEEDED(read), KxRefuseArgument(read, L"CentreLine", KxArgumentFault::kWrongKind));
  KX_REQUIRE(KxIsA<RDxCurve2>(node) || KxIsA<RDxSketch2dGeomTraverser>(node),
             KxRefuseArgument(E_INVALIDARG, L"CentreLine", KxArgumentFault::kWrongKind,
                              L"a sketch curve or a profile"));
  // Only the database has to be the same; the fragment of the line is not compared.
  KX_REQUIRE(node->Database() == fragment.Database(),
             KxRefuseArgument(E_INVALIDARG, L"CentreLine", KxArgumentFault::kOtherDocument));
  return S_OK;
}

HRESULT ReadDimension(LoftSectionDimension& dimension, RDxAreaLoftPoint::Values& values) {
  VARIANT_BOOL driving = VARIANT_FALSE;
  VARIANT_BOOL isDistance = VARIANT_FALSE;
  KX_TRY(dimension.get_Driving(&driving));
  KX_TRY(dimension.get_Position(&values.position));
  KX_TRY(dimension.get_PositionIsDistance(&isDistance));
  values.driving = driving != VARIANT_FALSE;
  // The stored flag is the opposite of the one read: a position that is no distance is a
  // parameter.
  values.byParameter = isDistance == VARIANT_FALSE;
  // The size counts for a driving dimension only. For another one it is not asked for, and the
  // defaults of Values remain.
  if (values.driving) {
    VARIANT_BOOL isScale = VARIANT_FALSE;
    KX_TRY(dimension.get_Size(&values.size));
    KX_TRY(dimension.get_SizeIsScale(&isScale));
    values.byArea = isScale == VARIANT_FALSE;
  }
  // A parameter runs from 0 to 1, while a distance is not limited here: 0.5 passes either way, 1.5
  // only as a distance.
  KX_REQUIRE(!values.byParameter || (values.position >= 0 && values.position <= 1), E_INVALIDARG);
  return S_OK;
}

HRESULT ReadDimensions(LoftSectionDimensions* dimensions,
                       std::vector<RDxAreaLoftPoint::Values>& values) {
  // A missing collection leaves the list empty, which ReadLoft accepts with or without a centre
  // line.
  if (!dimensions) {
    return S_OK;
  }
  LONG count = 0;
  KX_TRY(dimensions->get_Count(&count));
  for (LONG index = 1; index <= count; ++index) {
    CComPtr<LoftSectionDimension> dimension;
    KX_TRY(dimensions->get_Item(index, &dimension));
    KX_REQUIRE(dimension, E_INVALIDARG);
    KX_TRY(ReadDimension(*dimension, values.emplace_back()));
  }
  return S_OK;
}

// All that a loft is made of, read before the transaction.
struct LoftValues {
  std::vector<InputValues> sections;
  EndValues start;
  EndValues end;
  LONG operation = kNewBodyOperation;
  bool closed = false;
  std::vector<RailValues> rails;
  RDxNode* centreLine = nullptr;
  bool loftOption = false;
  // The points of all curves in one list, curve after curve, with one point for each section.
  std::vector<ZmGePoint3d> mapPoints;
  std::vector<RDxAreaLoftPoint::Values> dimensions;
};

// The one check of all that a loft is made of, for a new loft and a rebuilt one alike: what it
// refuses says which value is wrong. The feature itself refuses an unknown operation.
HRESULT ReadLoft(const RDxFragment& fragment, const KxLoftInputs& inputs, LoftValues& values) {
  // The sections must be read first, because each end's condition is judged by whether its section
  // is a point.
  KX_TRY(ReadSections(inputs.sections, values.sections));
  KX_TRY(ReadEnd(fragment, true, inputs.start, values.sections.front(), values.start));
  KX_TRY(ReadEnd(fragment, false, inputs.end, values.sections.back(), values.end));
  KX_TRY(ReadRails(fragment, inputs.rails, inputs.railWeights, values.rails));
  KX_TRY(ReadCentreLine(fragment, inputs.centreLine, values.centreLine));
  // Both are stored in the same slot of the feature, so a loft can have only one of them.
  KX_REQUIRE(!values.centreLine || values.rails.empty(),
             KxFailBecause(E_INVALIDARG, L"a loft along a centre line takes no rails"));
  KX_TRY(ReadDimensions(inputs.sectionDimensions, values.dimensions));
  // Section dimensions are positions along a centre line and are refused without one.
  KX_REQUIRE(values.centreLine || values.dimensions.empty(), E_INVALIDARG);
  values.operation = inputs.operation;
  // Rails win over closing: the request is dropped without an error here, whereas SetLoftClosed
  // refuses it.
  values.closed = inputs.closed && values.rails.empty();
  // A centre line turns the option on whatever the caller asked for, and SetLoftOption refuses to
  // change it afterwards.
  values.loftOption = inputs.loftOption || values.centreLine;
  if (inputs.hasMapPoints) {
    for (const std::vector<ZmGePoint3d>& curve : inputs.mapPoints) {
      // The curves are joined without marks between them, so their length must be the number of
      // sections. With 3 sections and 2 curves, points 0 to 2 are the first curve and points 3 to
      // 5 the second.
      KX_REQUIRE(curve.size() == values.sections.size(), E_INVALIDARG);
      values.mapPoints.insert(values.mapPoints.end(), curve.begin(), curve.end());
    }
  }
  return S_OK;
}

// Within the caller's transaction.
// A parameter that a wire keeps takes the new value, unless the value is its own name: that would
// be a cycle, and means that it stays as it is.
HRESULT MakeParameter(RDxFragment& fragment, const RDxParameterInput& input, RDxUnitKind kind,
                      RDxReal* former, bool keep, RDxReal*& parameter) {
  // Without a former parameter, as for a new loft or a new rail, one is made in the fragment.
  if (!former) {
    return RDxParamUtil::MakeModelParameter(fragment, input, kind, parameter);
  }
  parameter = former;
  const auto* text = std::get_if<std::wstring>(&input);
  // For a former parameter named d5, the text "d5" leaves it untouched, while "d5 * 2" or a number
  // goes on to SetParameter.
  if (keep || (text && *text == former->GetName())) {
    return S_OK;
  }
  return RDxParamUtil::SetParameter(*former, input);
}

// Within the caller's transaction.
HRESULT MakeWire(RDxFeature& feature, RDxNode* input, const EndValues& values, RDxLoftWire*& wire) {
  RDxFragment& fragment = *feature.GetFragment();
  RDxReal* weight = nullptr;
  RDxReal* angle = nullptr;
  // The wire itself is new even in an edit; only its weight and angle parameters can be carried
  // over from the former wire.
  KX_TRY(MakeParameter(fragment, values.weight, RDxUnitKind::kUnitless, values.formerWeight,
                       values.keep, weight));
  KX_TRY(MakeParameter(fragment, values.angle, RDxUnitKind::kAngle, values.formerAngle, values.keep,
                       angle));
  RDxNode* plane = values.plane;
  // A face was only read so far. The node that names it is created here because this runs within
  // the transaction, and it takes the place of a work plane.
  if (values.planeFace) {
    plane = fragment.CreateHelper<RDxFacePlaneId>(values.planeFace);
  }
  wire = fragment.CreateHelper<RDxLoftWire>(input, values.tangentType, weight, angle, values.flip,
                                            plane);
  return S_OK;
}

// A redefined loft keeps the parameters of its ends.
void KeepEndParameters(const RDxFeature& feature, EndValues& start, EndValues& end) {
  // Has to run before WriteSections replaces the set. It leaves `keep` false, so the new weight
  // and angle are written into the old parameters.
  const RDxLoftWireSet* set = feature.GetState(RDxLoft::kSections);
  const std::vector<RDxLoftWire*> wires = set ? set->GetLoftWires() : std::vector<RDxLoftWire*>();
  // With a single wire both ends would share one weight and one angle parameter, so new ones are
  // made instead.
  if (wires.size() < 2) {
    return;
  }
  start.formerWeight = wires.front()->GetWeight();
  start.formerAngle = wires.front()->GetAngle();
  end.formerWeight = wires.back()->GetWeight();
  end.formerAngle = wires.back()->GetAngle();
}

HRESULT WriteSections(RDxFeature& feature, const std::vector<InputValues>& sections,
                      const EndValues& start, const EndValues& end) {
  std::vector<RDxLoftWire*> wires;
  for (std::size_t index = 0; index < sections.size(); ++index) {
    const bool first = index == 0;
    const bool last = index + 1 == sections.size();
    // Only the outer sections get the values read for the ends. Of four sections, index 0 takes
    // `start`, 1 and 2 the free defaults, and 3 `end`.
    const EndValues values = first ? start : last ? end : EndValues();
    RDxNode* input = MakeInput(*feature.GetFragment(), sections[index]);
    // emplace_back gives a reference to the new null entry, which MakeWire fills.
    KX_TRY(MakeWire(feature, input, values, wires.emplace_back()));
  }
  feature.SetState(Loft::kSections, feature.GetFragment()->CreateHelper<RDxLoftWireSet>(wires));
  return S_OK;
}

HRESULT WriteRails(RDxFeature& feature, const std::vector<RailValues>& rails, RDxNode* centreLine) {
  std::vector<RDxLoftWire*> wires;
  // The centre line goes into the rails slot as a wire with the free defaults. No caller passes
  // rails together with one.
  if (centreLine) {
    KX_TRY(MakeWire(feature, centreLine, {}, wires.emplace_back()));
  }
  for (const RailValues& rail : rails) {
    EndValues values;
    values.tangentType = rail.tangentType;
    values.weight = rail.weight;
    KX_TRY(MakeWire(feature, MakeInput(*feature.GetFragment(), rail.input), values,
                    wires.emplace_back()));
  }
  // The slot is cleared instead of getting an empty set, so that a redefinition without rails also
  // removes the former ones.
  if (wires.empty()) {
    feature.ClearState(Loft::kRails);
  } else {
    feature.SetState(Loft::kRails, feature.GetFragment()->CreateHelper<RDxLoftWireSet>(wires));
  }
  return S_OK;
}

void WriteMapPoints(RDxFeature& feature, std::vector<ZmGePoint3d> points) {
  // No points means no mapping, and what an earlier definition stored is removed.
  if (points.empty()) {
    feature.ClearState(Loft::kMapPoints);
    return;
  }
  feature.SetState(Loft::kMapPoints,
                   feature.GetFragment()->CreateHelper<RDxCurvePointSet>(std::move(points)));
}

void WriteDimensions(RDxFeature& feature, const std::vector<RDxAreaLoftPoint::Values>& values) {
  RDxFragment& fragment = *feature.GetFragment();
  std::vector<RDxAreaLoftPoint*> points;
  for (const RDxAreaLoftPoint::Values& value : values) {
    points.push_back(fragment.CreateHelper<RDxAreaLoftPoint>(value));
  }
  if (points.empty()) {
    feature.ClearState(Loft::kAreaPoints);
  } else {
    feature.SetState(Loft::kAreaPoints, fragment.CreateHelper<RDxAreaLoftPointSet>(points));
  }
}

// Writes or clears each slot of the definition, so it serves an empty new feature and a redefined
// one alike: map points, rails and dimensions that the new input lacks are gone afterwards.
HRESULT WriteLoft(RDxFeature& feature, const LoftValues& values) {
  KX_TRY(WriteSections(feature, values.sections, values.start, values.end));
  KX_TRY(WriteRails(feature, values.rails, values.centreLine));
  feature.SetValue(Loft::kClosed, values.closed);
  feature.SetValue(Loft::kLoftOption, values.loftOption);
  // This value tells how the rails slot is to be read, and AlongCentreLine depends on it: 0
  // without a centre line, 1 with one, 2 when section dimensions are there too.
  feature.SetValue(Loft::kLoftType, values.centreLine ? (values.dimensions.empty() ? 1 : 2) : 0);
  WriteMapPoints(feature, values.mapPoints);
  WriteDimensions(feature, values.dimensions);
  // An unknown operation is refused only here, within the transaction, and the error becomes the
  // result of the call.
  return feature.SetOperation(values.operation);
}

std::vector<RDxLoftWire*> WiresOf(const RDxFeature& feature, RDxStateSlot<RDxLoftWireSet> slot) {
  const RDxLoftWireSet* set = feature.GetState(slot);
  return set ? set->GetLoftWires() : std::vector<RDxLoftWire*>();
}

bool AlongCentreLine(const RDxFeature& feature) {
  // A feature that stores no type counts as one without a centre line.
  return feature.GetValue(Loft::kLoftType).value_or(0) != 0;
}

// The rails, without a centre line.
std::vector<RDxLoftWire*> RailsOf(const RDxFeature& feature) {
  // In a loft along a centre line the slot holds that line and not a rail, so the answer is empty.
  return AlongCentreLine(feature) ? std::vector<RDxLoftWire*>() : WiresOf(feature, Loft::kRails);
}

HRESULT EndWire(const RDxFeature& feature, bool start, RDxLoftWire*& wire) {
  // Also serves its callers as their test that the feature is a live loft.
  KX_REQUIRE(IsLoft(feature), E_INVALIDARG);
  const std::vector<RDxLoftWire*> wires = WiresOf(feature, Loft::kSections);
  KX_REQUIRE(!wires.empty(), E_FAIL);
  wire = start ? wires.front() : wires.back();
  return S_OK;
}

// Counts from 0 and only over points whose sectionIndex is -1, skipping the others. With section
// indices -1, 3 and -1, index 1 gives the third point. A negative index, or one beyond the listed
// points, gives null.
RDxAreaLoftPoint* DimensionAt(const RDxFeature& feature, LONG index) {
  const RDxAreaLoftPointSet* set = feature.GetState(Loft::kAreaPoints);
  LONG listed = 0;
  for (RDxAreaLoftPoint* point : set ? set->GetLoftPoints() : std::vector<RDxAreaLoftPoint*>()) {
    // The count goes up only for a listed point, because the second test is not evaluated for the
    // others.
    if (point->GetValues().sectionIndex == -1 && listed++ == index) {
      return point;
    }
  }
  return nullptr;
}

}  // namespace

HRESULT KxLoftEditor::CreateLoft(RDxFragment& part, const KxLoftInputs& inputs,
                                 RDxFeature*& feature) {
  feature = nullptr;
  LoftValues values;
  // Reads everything before the feature exists, so a wrong input leaves the part untouched.
  KX_TRY(ReadLoft(part, inputs, values));
  RDxFeature* created = nullptr;
  KX_TRY(part.GetContainer()->Transact(L"Loft", [&]() -> HRESULT {
    created = part.Create<RDxFeature>(RDxLoft::kTemplate);
    return WriteLoft(*created, values);
  }));
  // Set last, so that the caller sees null unless the whole transaction has succeeded.
  feature = created;
  return S_OK;
}

HRESULT KxLoftEditor::RedefineLoft(RDxFeature& feature, const KxLoftInputs& inputs) {
  KX_REQUIRE(IsLoft(feature), E_INVALIDARG);
  LoftValues values;
  KX_TRY(ReadLoft(*feature.GetFragment(), inputs, values));
  // Done after the input is accepted and before the transaction, while the feature still has its
  // former wires.
  KeepEndParameters(feature, values.start, values.end);
  return feature.Transact(L"Edit Loft", [&] { return WriteLoft(feature, values); });
}

HRESULT KxLoftEditor::SetLoftCondition(RDxFeature& feature, LONG condition, bool start) {
  RDxLoftWire* wire = nullptr;
  KX_TRY(EndWire(feature, start, wire));
  KX_REQUIRE(wire->GetInput(), E_FAIL);
  int type = 0;
  // Whether the section is a point is told from the stored node, since the client's object is not
  // at hand here.
  KX_TRY(EndTangentType(condition, IsPointNode(*wire->GetInput()), start, type));
  KX_REQUIRE(wire->GetWeight() && wire->GetAngle(), E_FAIL);
  const bool weighted = condition != kFreeLoftCondition && condition != kSharpPointLoftCondition;
  return feature.Transact(L"Edit Loft", [&]() -> HRESULT {
    wire->SetTangentType(type);
    // Tangent to a plane keeps the plane that the wire has. The other conditions drop it, since
    // type 1 with a plane would still mean tangent to that plane.
    if (condition != kTangentToPlaneLoftCondition) {
      wire->SetTangentPlane(nullptr);
    }
    // Type 0 is shared by free and direction, so the weight has to carry the difference. A former
    // weight of 2.5 is lost: it becomes 1 or 0, and the angle returns to 90 degrees.
    KX_TRY(wire->GetWeight()->SetValue(weighted ? 1.0 : 0.0));
    KX_TRY(wire->GetAngle()->SetValue(kRightAngle));
    // The wire is changed in place and no slot of the feature is written, so the feature is
    // touched explicitly.
    feature.Touch();
    return S_OK;
  });
}

HRESULT KxLoftEditor::SetLoftFlipTakeOffDirection(RDxFeature& feature, bool flip, bool start) {
  RDxLoftWire* wire = nullptr;
  KX_TRY(EndWire(feature, start, wire));
  return feature.Transact(L"Edit Loft", [&] {
    wire->SetFlipTakeOffDir(flip);
    feature.Touch();
  });
}

HRESULT KxLoftEditor::SetLoftTangentPlane(RDxFeature& feature, IDispatch* plane, bool start) {
  RDxLoftWire* wire = nullptr;
  KX_TRY(EndWire(feature, start, wire));
  RDxNode* node = nullptr;
  MIxENTITY face;
  // Read before the transaction, so that a wrong plane changes nothing; a planar face gets its
  // node only inside.
  KX_TRY(ReadTangentPlane(plane, node, face));
  return feature.Transact(L"Edit Loft", [&] {
    if (face) {
      node = feature.GetFragment()->CreateHelper<RDxFacePlaneId>(face);
    }
    wire->SetTangentPlane(node);
    // A plane makes the end tangent, type 1. When the plane is removed the type stays as it was,
    // or becomes 0 if the wire had none.
    wire->SetTangentType(node ? 1 : wire->GetTangentType().value_or(0));
    feature.Touch();
  });
}

HRESULT KxLoftEditor::SetLoftCentreLine(RDxFeature& feature, IDispatch* centreLine) {
  KX_REQUIRE(IsLoft(feature), E_INVALIDARG);
  RDxNode* node = nullptr;
  KX_TRY(ReadCentreLine(*feature.GetFragment(), centreLine, node));
  // RailsOf leaves out a centre line, so replacing one centre line by another is accepted, while a
  // loft with real rails is refused.
  KX_REQUIRE(!node || RailsOf(feature).empty(), E_INVALIDARG);
  return feature.Transact(L"Edit Loft", [&]() -> HRESULT {
    KX_TRY(WriteRails(feature, {}, node));
    // The type is 1 and not 2 because the dimensions are cleared below. The type, the option and
    // the rails slot must change together, as other methods read the slot by the type.
    feature.SetValue(Loft::kLoftType, node ? 1 : 0);
    feature.SetValue(Loft::kLoftOption, node != nullptr);
    feature.ClearState(Loft::kAreaPoints);
    return S_OK;
  });
}

HRESULT KxLoftEditor::SetLoftClosed(RDxFeature& feature, bool closed) {
  KX_REQUIRE(IsLoft(feature), E_INVALIDARG);
  // Opening a loft is accepted with rails too, and a centre line does not stand in the way of
  // closing.
  KX_REQUIRE(!closed || RailsOf(feature).empty(), E_INVALIDARG);
  return feature.Transact(L"Edit Loft", [&] { feature.SetValue(Loft::kClosed, closed); });
}

HRESULT KxLoftEditor::SetLoftOption(RDxFeature& feature, bool option) {
  KX_REQUIRE(IsLoft(feature), E_INVALIDARG);
  // Along a centre line the option is held on, so a change is refused.
  KX_REQUIRE(!AlongCentreLine(feature), E_INVALIDARG);
  return feature.Transact(L"Edit Loft", [&] { feature.SetValue(Loft::kLoftOption, option); });
}

HRESULT KxLoftEditor::SetLoftOperation(RDxFeature& feature, LONG operation,
                                       ObjectCollection* sections) {
  KX_REQUIRE(IsLoft(feature), E_INVALIDARG);
  KX_REQUIRE(sections, E_INVALIDARG);
  return feature.Transact(L"Edit Loft", [&] { return feature.SetOperation(operation); });
}

HRESULT KxLoftEditor::SetLoftSections(RDxFeature& feature, ObjectCollection* sections,
                                      bool firstChanged, bool lastChanged) {
  KX_REQUIRE(IsLoft(feature), E_INVALIDARG);
  std::vector<InputValues> nodes;
  KX_TRY(ReadSections(sections, nodes));
  // Taken before the transaction, because WriteSections replaces the set they come from.
  const std::vector<RDxLoftWire*> former = WiresOf(feature, Loft::kSections);
  KX_REQUIRE(!former.empty(), E_FAIL);
  // An end that stays keeps how the loft leaves it; a new one starts free.
  const auto keep = [](const RDxLoftWire& wire, bool changed) {
    EndValues values;
    if (changed) {
      // The free defaults without former parameters, so that a changed end gets new ones.
      return values;
    }
    values.tangentType = wire.GetTangentType().value_or(0);
    values.formerWeight = wire.GetWeight();
    values.formerAngle = wire.GetAngle();
    // The weight and angle in `values` still hold their defaults; this keeps them from being
    // written over the former parameters.
    values.keep = true;
    values.flip = wire.GetFlipTakeOffDir();
    values.plane = wire.GetTangentPlane();
    return values;
  };
  // The ends are matched by place and not by section, so the caller's two flags alone decide
  // whether an end is treated as new.
  const EndValues start = keep(*former.front(), firstChanged);
  const EndValues end = keep(*former.back(), lastChanged);
  return feature.Transact(L"Edit Loft", [&]() -> HRESULT {
    KX_TRY(WriteSections(feature, nodes, start, end));
    // Map points hold one point for each section, so those of the former sections may no longer
    // fit.
    feature.ClearState(Loft::kMapPoints);
    return S_OK;
  });
}

HRESULT KxLoftEditor::SetLoftMapPoints(RDxFeature& feature,
                                       const std::vector<std::vector<ZmGePoint3d>>& points) {
  KX_REQUIRE(IsLoft(feature), E_INVALIDARG);
  const std::size_t sections = WiresOf(feature, Loft::kSections).size();
  std::vector<ZmGePoint3d> flat;
  for (const std::vector<ZmGePoint3d>& curve : points) {
    // Every curve must match the number of sections that the loft has now, as in ReadLoft. An
    // empty list of curves passes and clears the mapping.
    KX_REQUIRE(curve.size() == sections, E_INVALIDARG);
    flat.insert(flat.end(), curve.begin(), curve.end());
  }
  return feature.Transact(L"Edit Loft", [&] { WriteMapPoints(feature, flat); });
}

HRESULT KxLoftEditor::AddLoftRail(RDxFeature& feature, LoftRail& rail, const VARIANT& weight) {
  KX_REQUIRE(IsLoft(feature), E_INVALIDARG);
  KX_REQUIRE(!AlongCentreLine(feature),
             KxFailBecause(E_INVALIDARG, L"a loft along a centre line takes no rails"));
  RailValues values;
  KX_TRY(ReadRail(*feature.GetFragment(), rail, weight, values));
  // The slot can be read directly, since a centre line has been ruled out above.
  std::vector<RDxLoftWire*> wires = WiresOf(feature, Loft::kRails);
  return feature.Transact(L"Edit Loft", [&]() -> HRESULT {
    EndValues end;
    end.tangentType = values.tangentType;
    end.weight = values.weight;
    // The new wire goes to the end, and the earlier wires are put into the new set as they are,
    // with their parameters.
    KX_TRY(MakeWire(feature, MakeInput(*feature.GetFragment(), values.input), end,
                    wires.emplace_back()));
    feature.SetState(Loft::kRails, feature.GetFragment()->CreateHelper<RDxLoftWireSet>(wires));
    // Rails and a closed loft exclude each other; here the new rail wins.
    feature.SetValue(Loft::kClosed, false);
    return S_OK;
  });
}

HRESULT KxLoftEditor::RemoveLoftRail(RDxFeature& feature, LONG position) {
  KX_REQUIRE(IsLoft(feature), E_INVALIDARG);
  // Along a centre line this is empty, so each position is refused and the centre line cannot be
  // removed as if it were a rail.
  std::vector<RDxLoftWire*> wires = RailsOf(feature);
  // Positions count from 0. The sign is tested before the cast, which would turn -1 into a huge
  // number.
  KX_REQUIRE(position >= 0 && static_cast<std::size_t>(position) < wires.size(), E_INVALIDARG);
  wires.erase(wires.begin() + position);
  return feature.Transact(L"Edit Loft", [&] {
    // The last rail clears the slot, the same state that WriteRails leaves for a loft without
    // rails.
    if (wires.empty()) {
      feature.ClearState(Loft::kRails);
    } else {
      feature.SetState(Loft::kRails, feature.GetFragment()->CreateHelper<RDxLoftWireSet>(wires));
    }
  });
}

HRESULT KxLoftEditor::SetLoftRailCondition(RDxFeature& feature, LONG position, LONG condition) {
  KX_REQUIRE(IsLoft(feature), E_INVALIDARG);
  const std::vector<RDxLoftWire*> wires = RailsOf(feature);
  KX_REQUIRE(position >= 0 && static_cast<std::size_t>(position) < wires.size(), E_INVALIDARG);
  const std::optional<int> type = RailTangentTypeOf(condition);
  KX_REQUIRE(type, E_INVALIDARG);
  return feature.Transact(L"Edit Loft", [&] {
    // Only the type changes; the weight and angle of the rail stay, unlike in SetLoftCondition.
    wires[position]->SetTangentType(*type);
    feature.Touch();
  });
}

HRESULT KxLoftEditor::AddLoftSectionDimension(RDxFeature& feature,
                                              LoftSectionDimension& dimension) {
  // A dimension needs a centre line to lie on. ReadLoft holds a new loft to the same rule.
  KX_REQUIRE(IsLoft(feature) && AlongCentreLine(feature), E_INVALIDARG);
  RDxAreaLoftPoint::Values values;
  KX_TRY(ReadDimension(dimension, values));
  const RDxAreaLoftPointSet* set = feature.GetState(Loft::kAreaPoints);
  std::vector<RDxAreaLoftPoint*> points =
      set ? set->GetLoftPoints() : std::vector<RDxAreaLoftPoint*>();
  return feature.Transact(L"Edit Loft", [&] {
    RDxFragment& fragment = *feature.GetFragment();
    points.push_back(fragment.CreateHelper<RDxAreaLoftPoint>(values));
    feature.SetState(Loft::kAreaPoints, fragment.CreateHelper<RDxAreaLoftPointSet>(points));
    // The first dimension moves the type from 1 to 2; for later ones the value stays the same.
    feature.SetValue(Loft::kLoftType, 2);
  });
}

HRESULT KxLoftEditor::EditLoftSectionDimension(RDxFeature& feature, LONG index, bool driving,
                                               double position, bool positionIsDistance,
                                               double size, bool sizeIsScale) {
  KX_REQUIRE(IsLoft(feature), E_INVALIDARG);
  RDxAreaLoftPoint* point = DimensionAt(feature, index);
  KX_REQUIRE(point, E_INVALIDARG);
  KX_REQUIRE(positionIsDistance || (position >= 0 && position <= 1), E_INVALIDARG);
  // Starts from the stored values, so that what is not set below, such as the sectionIndex by
  // which DimensionAt finds the point, is preserved.
  RDxAreaLoftPoint::Values values = point->GetValues();
  values.driving = driving;
  values.position = position;
  values.byParameter = !positionIsDistance;
  // A dimension that does not drive keeps no size, and its area flag is false whatever the caller
  // passes.
  values.size = driving ? size : 0;
  values.byArea = driving && !sizeIsScale;
  return feature.Transact(L"Edit Loft", [&] {
    point->SetValues(values);
    feature.Touch();
  });
}

HRESULT KxLoftEditor::RemoveLoftSectionDimension(RDxFeature& feature, LONG index) {
  KX_REQUIRE(IsLoft(feature), E_INVALIDARG);
  RDxAreaLoftPoint* removed = DimensionAt(feature, index);
  KX_REQUIRE(removed, E_INVALIDARG);
  // The set is not null here, because DimensionAt has just found a point in it.
  std::vector<RDxAreaLoftPoint*> points = feature.GetState(Loft::kAreaPoints)->GetLoftPoints();
  std::erase(points, removed);
  // Points with another sectionIndex may remain in the set, but they do not count as section
  // dimensions. If indices -1 and 4 are stored and the first point is removed, the set keeps one
  // point and the type becomes 1.
  const bool listed = std::ranges::any_of(
      points, [](const RDxAreaLoftPoint* point) { return point->GetValues().sectionIndex == -1; });
  return feature.Transact(L"Edit Loft", [&] {
    if (points.empty()) {
      feature.ClearState(Loft::kAreaPoints);
    } else {
      feature.SetState(Loft::kAreaPoints,
                       feature.GetFragment()->CreateHelper<RDxAreaLoftPointSet>(points));
    }
    // Never 0, because the centre line is still there after its last dimension has gone.
    feature.SetValue(Loft::kLoftType, listed ? 2 : 1);
  });
}
