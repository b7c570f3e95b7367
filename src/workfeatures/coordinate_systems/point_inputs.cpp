/*
 * Turns the three objects that a client gives into the inputs that place a coordinate system. A
 * point passes a check of its kind, a check against the sheet-metal model in use, and then
 * resolution to a model input. A system being redefined adds a check of order, and a sketch point
 * inside a block is refused last. The points run in the order origin, x, y and the first failure
 * ends the run, so the refusal names the first point that does not fit.
 */
#include "workfeatures/coordinate_systems/point_inputs.h"

#include <algorithm>

#include "apikit/argument_refusal.h"
#include "apikit/document_support.h"
#include "basekit/part_representation.h"
#include "core/arguments/objects.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/work/ucs.h"
#include "idl/components.h"
#include "paramcore/browser_util.h"
#include "platform/atl/com_variant.h"
#include "workfeatures/base/input_kinds.h"
#include "workfeatures/base/inputs.h"

namespace {

constexpr KxInputRules kUcsInputRules = {.lostSketchPoint = E_FAIL};

// A subtype that cannot be read counts as not sheet metal, and the check of the owner is then left
// out.
bool IsSheetMetal(const CCalvoraPvtFactory& factory) {
  GUID subType = {};
  return SUCCEEDED(factory.DocumentSupport()->GetSubType(&subType)) &&
         subType == kSheetMetalSubType;
}

// The object that the point's Parent gives, read as a script reads it.
CComPtr<IDispatch> ParentOf(IDispatch* object) {
  LPOLESTR name = const_cast<LPOLESTR>(L"Parent");
  DISPID id = 0;
  if (FAILED(object->GetIDsOfNames(IID_NULL, &name, 1, 0, &id))) {
    return nullptr;
  }
  DISPPARAMS none = {};
  CComVariant parent;
  if (FAILED(object->Invoke(id, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &parent, nullptr,
                            nullptr)) ||
      parent.vt != VT_DISPATCH) {
    return nullptr;
  }
  // The returned pointer takes its own reference before `parent` releases the one that the variant
  // holds.
  return parent.pdispVal;
}

// A point of a sheet-metal part must belong to the model in use: the folded one, or while the API
// works in the flat pattern, the flat one. Its owner is the definition of its sketch, or its own.
HRESULT CheckSheetMetalPoint(const CCalvoraPvtFactory& factory, IUnknown* point,
                             std::wstring_view argument) {
  const auto answers = [&](REFIID kind) { return KxAnswers(point, kind); };
  if (!IsSheetMetal(factory) || answers(IidOf<IKxEdge>()) || answers(IidOf<IKxVertex>())) {
    return S_OK;
  }
  CComQIPtr<IDispatch> owner(point);
  // Takes at most three steps up. The test comes before each step, so an owner reached by the
  // third step is seen only by the check after the loop.
  for (int step = 0; owner && !KxAnswers(owner, IidOf<ComponentDefinition>()) && step < 3; ++step) {
    owner = ParentOf(owner);
  }
  // This is an early success, not a refusal: a point whose definition cannot be found this way is
  // let through.
  KX_REQUIRE(owner && KxAnswers(owner, IidOf<ComponentDefinition>()), S_OK);
  const bool flat = UTxUtil::GetPartRepID() == kFlatPatternRepID;
  KX_REQUIRE(
      KxAnswers(owner,
                flat ? IidOf<IKxFlatPatternDefinition>() : IidOf<IKxRepresentedDefinition>()),
      KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kWrongKind,
                       flat ? L"a point of the flat pattern" : L"a point of the folded model"));
  return S_OK;
}

// A body may owe its shape to later features, so the system must be rolled back to stand on one.
HRESULT CheckOrder(const RDxUCS& system, const KxWorkInput& input, std::wstring_view argument) {
  if (std::holds_alternative<MIxENTITY>(input)) {
    // Only the system's own place is tested here; the entity is not compared with it.
    KX_REQUIRE(!RDxBrowserUtil::IsAnyNodeAboveStopNode(system),
               KxRefuseArgument(E_FAIL, argument, KxArgumentFault::kWrongKind,
                                L"an edge or vertex of a body that no later feature shapes"));
    return S_OK;
  }
  // A sketch point arrives as a view whose geometry is the node to compare, while other inputs are
  // nodes themselves.
  const auto sketchPoint = KxSketchViewOf<RDxIGeometry2>(input);
  const RDxNode* point = sketchPoint ? sketchPoint.GetGeometry() : KxNodeOf<RDxNode>(input);
  KX_REQUIRE(!RDxBrowserUtil::IsAnyNode1AboveAnyNode2(system, *point),
             KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kWrongKind,
                              L"a point that comes before the coordinate system"));
  return S_OK;
}

// The check of kind comes first because it refuses null, which the later steps do not test for.
HRESULT KxResolveUcsPointInput(const KxWorkInputs& inputs, const CCalvoraPvtFactory& factory,
                               IUnknown* point, std::wstring_view argument, const RDxUCS* redefined,
                               KxWorkInput& input) {
  KX_TRY(KxCheckUcsPointInput(point, argument));
  KX_TRY(CheckSheetMetalPoint(factory, point, argument));
  // Edges resolve as entities; a vertex goes with the sketch points and work points.
  KX_TRY(KxAnswersAny<IKxEdge>(point) ? inputs.ResolveEntityInput(point, argument, input)
                                      : inputs.ResolvePointInput(point, argument, input));
  if (redefined) {
    KX_TRY(CheckOrder(*redefined, input, argument));
  }
  const bool isInBlock = !KxSketchViewOf<RDxIGeometry2>(input).GetSketchOccPath().empty();
  KX_REQUIRE(!isInBlock, KxRefuseArgument(E_FAIL, argument, KxArgumentFault::kWrongKind,
                                          L"a point outside the blocks of its sketch"));
  return S_OK;
}

}  // namespace

HRESULT KxCheckUcsPointInput(IUnknown* point, std::wstring_view argument) {
  KX_REQUIRE(point, KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kNotGiven));
  // Both refusals carry the same text and differ only in code. An object without _IKxObjectSupport
  // gets E_FAIL before its kind is looked at.
  const auto refuse = [&](HRESULT refusal) {
    return KxRefuseArgument(refusal, argument, KxArgumentFault::kWrongKind,
                            L"an edge, a vertex, a point of a sketch or a work point");
  };
  KX_REQUIRE(KxAnswersAny<_IKxObjectSupport>(point), refuse(E_FAIL));
  const auto answers = [&](REFIID kind) { return KxAnswers(point, kind); };
  KX_REQUIRE(answers(IidOf<IKxEdge>()) || std::ranges::any_of(kPointKinds, answers),
             refuse(E_INVALIDARG));
  return S_OK;
}

HRESULT KxResolveUcsPoints(CCalvoraPvtFactory& factory, const KxUcsPoints& points,
                           const RDxUCS* redefined, KxCoordinateSystemBy::ThreePoints& by) {
  // One set of inputs serves all three points and must be open before the first is resolved.
  KxWorkInputs inputs(factory, kUcsInputRules);
  KX_TRY(inputs.Open(/*fixed=*/false));
  // The results are written one by one. If xPoint fails, by.origin is already set, so `by` is of
  // use only after S_OK.
  KX_TRY(KxResolveUcsPointInput(inputs, factory, points.origin, kUcsPointNames[0], redefined,
                                by.origin));
  KX_TRY(KxResolveUcsPointInput(inputs, factory, points.xPoint, kUcsPointNames[1], redefined,
                                by.xPoint));
  return KxResolveUcsPointInput(inputs, factory, points.yPoint, kUcsPointNames[2], redefined,
                                by.yPoint);
}
