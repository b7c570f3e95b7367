/*
 * Sorts what a caller hands to a loft into kinds, and decides from the kind which conditions an
 * end takes and whether a list of sections can make a loft. Ownership and sameness are settled
 * apart from the kinds, by asking the objects for their interfaces and for what they stand for.
 * Collections are read from index 1 up to their count, and a failing read ends the walk with its
 * failure. No state outlives a call, so the functions can be called in any order.
 */
#include "features/swept/loft/loft_rules.h"

#include <array>
#include <string>
#include <utility>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "core/arguments/input_ids.h"
#include "core/arguments/objects.h"
#include "core/arguments/own_objects.h"
#include "core/document_state.h"
#include "core/explained_refusal.h"
#include "core/model/closed_inputs.h"
#include "featsvc/swept/loft_operations.h"
#include "idl/collections.h"
#include "idl/parameters/parameter.h"
#include "idl/sketch/points.h"
#include "idl/topology.h"
#include "modelquery/entity.h"
#include "platform/atl/com_bstr.h"
#include "platform/atl/com_variant.h"

namespace {

// The order of the rows is a rule: the scan stops at the first interface answered, so an input
// that answers both the 3D profile and the profile is a 3D profile. Moving a row can change the
// conditions that such an input takes.
constexpr std::pair<const IID*, KxLoftInputKind> kInputKinds[] = {
    {&IidOf<Vertex>(), KxLoftInputKind::kVertex},
    {&kWorkPointId, KxLoftInputKind::kWorkPoint},
    {&kSketchPoint3DId, KxLoftInputKind::kSketchPoint3D},
    {&IidOf<SketchPoint>(), KxLoftInputKind::kSketchPoint},
    {&IidOf<EdgeCollection>(), KxLoftInputKind::kEdgeCollection},
    {&IidOf<EdgeLoop>(), KxLoftInputKind::kEdgeLoop},
    {&kProfile3DId, KxLoftInputKind::kProfile3D},
    {&kProfileId, KxLoftInputKind::kProfile},
};

// Closed edges, or the failure of the test.
HRESULT CheckClosedEdges(IUnknown* item, bool& closed) {
  const CComQIPtr<EdgeCollection> edges(item);
  // An item without the interface is a failure, not an open loop, so the caller does not report it
  // as a fault of the edges.
  KX_REQUIRE(edges, E_FAIL);
  return KxIsClosedLoopInputList(edges, closed);
}

HRESULT ItemAt(ObjectCollection& collection, LONG index, CComPtr<IDispatch>& item) {
  KX_TRY(collection.get_Item(index, &item));
  // A successful read can still give null; failing here lets the caller use the item untested.
  KX_REQUIRE(item, E_FAIL);
  return S_OK;
}

// Each item by `Count` and `Item`, as the host reads them.
template <class Collection>
HRESULT RequireOwnItems(const CCalvoraPvtFactory* factory, Collection* items,
                        std::wstring_view argument) {
  // Asked with no node before the loop, because a null or empty collection runs no pass in which a
  // missing factory would show.
  KX_TRY(KxRequireOwnNode(factory, nullptr));
  LONG count = 0;
  if (items) {
    KX_TRY(items->get_Count(&count));
  }
  for (LONG index = 1; index <= count; ++index) {
    CComPtr<IDispatch> item;
    KX_TRY(items->get_Item(index, &item));
    // Goes back to the check for one input, which returns here for an edge collection, so edges
    // inside a list of sections are checked one by one.
    KX_TRY(KxRequireOwnLoftInput(factory, item, argument));
  }
  return S_OK;
}

}  // namespace

KxLoftInputKind KxGetLoftInputKind(IUnknown* input) {
  for (const auto& [iid, kind] : kInputKinds) {
    if (KxAnswers(input, *iid)) {
      return kind;
    }
  }
  return KxLoftInputKind::kUnrecognised;
}

bool KxIsPointKind(KxLoftInputKind kind) {
  return kind == KxLoftInputKind::kVertex || kind == KxLoftInputKind::kWorkPoint ||
         kind == KxLoftInputKind::kSketchPoint3D || kind == KxLoftInputKind::kSketchPoint;
}

bool KxIsEdgesKind(KxLoftInputKind kind) {
  return kind == KxLoftInputKind::kEdgeCollection || kind == KxLoftInputKind::kEdgeLoop;
}

bool KxAcceptsLoftCondition(KxLoftInputKind kind, LONG condition) {
  if (kind == KxLoftInputKind::kUnrecognised) {
    // This comes before the switch, so even a condition code that the switch does not know passes
    // for an unrecognised kind.
    return true;
  }
  // By the cases below, a point takes tangent, sharp point and tangent to plane; edges take free,
  // tangent and smooth; a profile takes free and direction; a 3D profile takes free alone.
  const bool point = KxIsPointKind(kind);
  const bool edges = KxIsEdgesKind(kind);
  switch (condition) {
    case kFreeLoftCondition:
      return !point;
    case kTangentLoftCondition:
      return edges || point;
    case kDirectionLoftCondition:
      return kind == KxLoftInputKind::kProfile;
    case kSmoothLoftCondition:
      return edges;
    case kSharpPointLoftCondition:
    case kTangentToPlaneLoftCondition:
      return point;
    default:
      return false;
  }
}

HRESULT KxRefuseForLoftCondition(const KxObject& definition, bool start, std::wstring_view value) {
  // Building the text can throw; the catch keeps the same code and loses just the reason.
  try {
    std::wstring reason =
        start ? L"the start's condition takes no " : L"the end's condition takes no ";
    reason += value;
    return KxFailByOwnRule(definition, E_FAIL, reason);
  } catch (...) {
    return E_FAIL;
  }
}

HRESULT KxRefuseTangentPlaneSection(const KxObject& definition, bool start, HRESULT failure) {
  return KxFailByOwnRule(definition, failure,
                         start
                             ? L"the start's section is no point, which alone takes a tangent plane"
                             : L"the end's section is no point, which alone takes a tangent plane");
}

HRESULT KxRefuseTangentPlaneKind(const KxObject& definition, bool start, HRESULT failure) {
  return KxFailByOwnRule(definition, failure,
                         start ? L"StartTangentPlane is no work plane or planar face"
                               : L"EndTangentPlane is no work plane or planar face");
}

HRESULT KxRequireLoftCondition(KxLoftInputKind kind, LONG condition, HRESULT failure,
                               std::wstring_view argument) {
  if (KxAcceptsLoftCondition(kind, condition))
    return S_OK;
  // Tells a condition that exists but does not suit the section from a code that is none: smooth
  // on a profile is the wrong kind. The list has to match the cases of KxAcceptsLoftCondition, or
  // a condition added there alone would be refused as unknown.
  const bool known = condition == kFreeLoftCondition || condition == kTangentLoftCondition ||
                     condition == kDirectionLoftCondition || condition == kSmoothLoftCondition ||
                     condition == kSharpPointLoftCondition ||
                     condition == kTangentToPlaneLoftCondition;
  return known ? KxRefuseArgument(failure, argument, KxArgumentFault::kWrongKind,
                                  L"its section takes none such")
               : KxRefuseArgument(failure, argument, KxArgumentFault::kUnknownCode);
}

double KxLoftConditionWeight(LONG condition) {
  return condition == kFreeLoftCondition || condition == kSharpPointLoftCondition ? 0.0 : 1.0;
}

namespace {

// What is wrong with the sections, or nothing for sections that make a loft.
HRESULT FindSectionsFault(ObjectCollection& sections, std::wstring_view& fault) {
  fault = {};
  LONG count = 0;
  KX_TRY(sections.get_Count(&count));
  LONG points = 0;
  bool first = true;
  bool firstClosed = false;
  for (LONG index = 1; index <= count; ++index) {
    CComPtr<IDispatch> item;
    KX_TRY(ItemAt(sections, index, item));
    const KxLoftInputKind kind = KxGetLoftInputKind(item);
    if (kind == KxLoftInputKind::kUnrecognised) {
      fault = L"holds what is no profile, 3D profile, edge loop, edge collection or point";
      return S_OK;
    }
    if (KxIsPointKind(kind)) {
      if (index != 1 && index != count) {
        fault = L"holds a point between its first and its last section";
        return S_OK;
      }
      ++points;
      // A point is neither open nor closed, so it skips the comparison below: point, closed
      // profile, point passes.
      continue;
    }
    // Tested apart from the comparison below, so loose edges are refused even where no other
    // section could disagree with them.
    if (kind == KxLoftInputKind::kEdgeCollection) {
      bool joined = false;
      KX_TRY(CheckClosedEdges(item, joined));
      if (!joined) {
        fault = L"holds edges that are no closed loop";
        return S_OK;
      }
    }
    bool closed = false;
    KX_TRY(KxIsClosedLoopInput(item, closed));
    // The first section that is no point sets the measure. For point, open, closed, the second
    // section sets it to open and the third is the fault.
    if (first) {
      firstClosed = closed;
      first = false;
    } else if (closed != firstClosed) {
      fault = L"holds open sections and closed ones together";
      return S_OK;
    }
  }
  // Both points pass the test of position, being first and last, so this pair can be caught just
  // by its totals.
  if (count == 2 && points == 2) {
    fault = L"is two points and no more";
  }
  return S_OK;
}

}  // namespace

HRESULT KxRequireLoftSections(const KxObject& owner, ObjectCollection* sections,
                              std::wstring_view argument) {
  KX_REQUIRE(sections, KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kNotGiven));
  std::wstring_view fault;
  KX_TRY(KxNameTheArgument(KxRecode(FindSectionsFault(*sections, fault), E_INVALIDARG), argument));
  if (fault.empty()) {
    return S_OK;
  }
  // The fault reads on from the argument's name, as in "Sections is two points and no more", so
  // each fault text has to begin with a verb.
  try {
    return KxFailByOwnRule(owner, E_INVALIDARG,
                           std::wstring(argument) + L" " + std::wstring(fault));
  } catch (...) {
    return E_INVALIDARG;
  }
}

HRESULT KxRequireOwnLoftInput(const CCalvoraPvtFactory* factory, IUnknown* input,
                              std::wstring_view argument) {
  if (const CComQIPtr<LoftRail> rail{input}) {
    CComPtr<IDispatch> entity;
    // A rail whose entity cannot be read counts as one without an entity; the release drops
    // whatever the failed call may have left.
    if (FAILED(rail->get_Entity(&entity))) {
      entity.Release();
    }
    return KxRequireOwnLoftInput(factory, entity, argument);
  }
  if (const CComQIPtr<EdgeCollection> edges{input}) {
    return RequireOwnItems(factory, edges.p, argument);
  }
  const KxObjectHandle handle = KxGetObjectHandle(input);
  const auto* entity = handle.Detail<MIxENTITY>();
  // An entity is judged by its body. With no entity detail, or an empty one, the handle's node is
  // judged instead; a null input also arrives here, since neither query above finds an interface
  // on it.
  return KxRequireOwnNode(factory, entity && *entity ? entity->Body() : handle.Node(), argument);
}

HRESULT KxRequireOwnLoftInputs(const CCalvoraPvtFactory* factory, ObjectCollection* inputs,
                               std::wstring_view argument) {
  return RequireOwnItems(factory, inputs, argument);
}

HRESULT KxRequireOwnLoft(const CCalvoraPvtFactory* factory, const KxLoftInputs& inputs) {
  // The first failure ends the checks, so with several foreign inputs the refusal names the
  // earliest in this order.
  KX_TRY(KxRequireOwnLoftInputs(factory, inputs.sections, L"Sections"));
  KX_TRY(KxRequireOwnLoftInputs(factory, inputs.rails, L"Rails"));
  KX_TRY(KxRequireOwnLoftInput(factory, inputs.centreLine, L"CentreLine"));
  KX_TRY(KxRequireOwnLoftInput(factory, inputs.start.tangentPlane, L"StartTangentPlane"));
  return KxRequireOwnLoftInput(factory, inputs.end.tangentPlane, L"EndTangentPlane");
}

HRESULT KxIsSameLoftSection(IUnknown* first, IUnknown* second, bool& same) {
  same = false;
  KX_REQUIRE(first && second, E_INVALIDARG);
  // The first interface that both inputs answer decides, and later ones are not tried. The list is
  // wider than the kinds of sections: it also holds work planes, faces and edges.
  const std::array<IID, 11> kinds = {
      kProfileId,        kProfile3DId,         IidOf<ObjectCollection>(),
      IidOf<EdgeLoop>(), IidOf<SketchPoint>(), kSketchPoint3DId,
      kWorkPointId,      IidOf<Vertex>(),      kWorkPlaneId,
      IidOf<Face>(),     IidOf<Edge>()};
  for (const IID& iid : kinds) {
    const bool firstAnswers = KxAnswers(first, iid);
    // An interface that one input alone answers settles nothing. A face and a vertex may share
    // none of the list, and then the loop runs out and they are not the same.
    if (firstAnswers != KxAnswers(second, iid)) {
      continue;
    }
    if (!firstAnswers) {
      continue;
    }
    if (iid == IidOf<ObjectCollection>()) {
      const CComQIPtr<ObjectCollection> a(first);
      const CComQIPtr<ObjectCollection> b(second);
      return KxIsSameLoftSectionList(a, b, same);
    }
    // Both must support this interface before their internal objects are asked for; otherwise the
    // comparison fails rather than answering no.
    KX_REQUIRE(KxAnswers(first, IidOf<_IKxObjectSupport>()) &&
                   KxAnswers(second, IidOf<_IKxObjectSupport>()),
               E_FAIL);
    const RSeIDed* a = KxGetInternalObject(first);
    // Two different wrappers are the same section when they stand for one internal object. Two
    // inputs without an internal object are not the same.
    same = a && a == KxGetInternalObject(second);
    return S_OK;
  }
  return S_OK;
}

HRESULT KxIsSameLoftSectionList(ObjectCollection* first, ObjectCollection* second, bool& same) {
  same = false;
  KX_REQUIRE(first && second, E_INVALIDARG);
  LONG count = 0;
  LONG otherCount = 0;
  KX_TRY(first->get_Count(&count));
  KX_TRY(second->get_Count(&otherCount));
  if (count != otherCount) {
    return S_OK;
  }
  // Items are compared in pairs by position, so A, B and B, A differ, while two empty lists are
  // the same.
  for (LONG index = 1; index <= count; ++index) {
    CComPtr<IDispatch> a;
    CComPtr<IDispatch> b;
    KX_TRY(first->get_Item(index, &a));
    KX_TRY(second->get_Item(index, &b));
    bool pair = false;
    KX_TRY(KxIsSameLoftSection(a, b, pair));
    if (!pair) {
      return S_OK;
    }
  }
  same = true;
  return S_OK;
}

HRESULT KxParameterVariantToText(const VARIANT& value, CComVariant& result) {
  CComVariant object;
  // Works on a copy, so the caller's value keeps its type. What cannot become an object, such as a
  // number, is no failure here.
  if (FAILED(object.Copy(&value)) || FAILED(object.ChangeType(VT_DISPATCH))) {
    return S_OK;
  }
  const CComQIPtr<Parameter> parameter(object.pdispVal);
  if (!parameter) {
    return S_OK;
  }
  CComBSTR expression;
  KX_TRY(parameter->get_Expression(&expression));
  // A null BSTR stands for empty text in COM, so the result is a text either way.
  result = CComVariant(expression.m_str ? expression.m_str : L"");
  return S_OK;
}

bool KxIsOmittedValue(const VARIANT& value) {
  // Automation passes an optional argument left out as VT_ERROR with this code; a VT_ERROR with
  // another code counts as given.
  return value.vt == VT_EMPTY || value.vt == VT_NULL ||
         (value.vt == VT_ERROR && value.scode == DISP_E_PARAMNOTFOUND);
}

HRESULT KxReadLoftEndValue(const VARIANT& value, KxFeatureValue& read, std::wstring_view name) {
  KX_TRY(KxGetOptionalDoubleOrText(value, read.number, read.text));
  // The type is tested on a dereferenced copy, because a text passed by reference does not have
  // the plain VT_BSTR type. The type is needed since the text is also empty after a number, which
  // is allowed.
  CComVariant plain;
  KX_TRY(KxUtil::DereferenceVariant(value, plain));
  KX_REQUIRE(plain.vt != VT_BSTR || !read.text.empty(),
             KxRefuseArgument(E_INVALIDARG, name, KxArgumentFault::kEmpty));
  return S_OK;
}

bool KxIsMissingValue(const VARIANT& value) {
  // The two pointers share one place in the VARIANT's union, so testing punkVal covers VT_DISPATCH
  // as well.
  return KxIsOmittedValue(value) ||
         ((value.vt == VT_DISPATCH || value.vt == VT_UNKNOWN) && !value.punkVal);
}
