#include "workfeatures/coordinate_systems/point_inputs.h"

#include <algorithm>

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
  return parent.pdispVal;
}

// A point of a sheet-metal part must belong to the model in use: the folded one, or while the API
// works in the flat pattern, the flat one. Its owner is the definition of its sketch, or its own.
HRESULT CheckSheetMetalPoint(const CCalvoraPvtFactory& factory, IUnknown* point) {
  const auto answers = [&](REFIID kind) { return KxAnswers(point, kind); };
  if (!IsSheetMetal(factory) || answers(IidOf<IKxEdge>()) || answers(IidOf<IKxVertex>())) {
    return S_OK;
  }
  CComQIPtr<IDispatch> owner(point);
  for (int step = 0; owner && !KxAnswers(owner, IidOf<ComponentDefinition>()) && step < 3; ++step) {
    owner = ParentOf(owner);
  }
  KX_REQUIRE(owner && KxAnswers(owner, IidOf<ComponentDefinition>()), S_OK);
  const bool flat = UTxUtil::GetPartRepID() == kFlatPatternRepID;
  return KxAnswers(owner,
                   flat ? IidOf<IKxFlatPatternDefinition>() : IidOf<IKxRepresentedDefinition>())
             ? S_OK
             : E_INVALIDARG;
}

// A body may owe its shape to later features, so the system must be rolled back to stand on one.
HRESULT CheckOrder(const RDxUCS& system, const KxWorkInput& input) {
  if (std::holds_alternative<MIxENTITY>(input)) {
    return RDxBrowserUtil::IsAnyNodeAboveStopNode(system) ? E_FAIL : S_OK;
  }
  const auto sketchPoint = KxSketchViewOf<RDxIGeometry2>(input);
  const RDxNode* point = sketchPoint ? sketchPoint.GetGeometry() : KxNodeOf<RDxNode>(input);
  return RDxBrowserUtil::IsAnyNode1AboveAnyNode2(system, *point) ? E_INVALIDARG : S_OK;
}

HRESULT KxResolveUcsPointInput(const KxWorkInputs& inputs, const CCalvoraPvtFactory& factory,
                               IUnknown* point, const RDxUCS* redefined, KxWorkInput& input) {
  KX_TRY(KxCheckUcsPointInput(point));
  KX_TRY(CheckSheetMetalPoint(factory, point));
  KX_TRY(KxAnswersAny<IKxEdge>(point) ? inputs.ResolveEntityInput(point, input)
                                      : inputs.ResolvePointInput(point, input));
  if (redefined) {
    KX_TRY(CheckOrder(*redefined, input));
  }
  const bool isInBlock = !KxSketchViewOf<RDxIGeometry2>(input).GetSketchOccPath().empty();
  return isInBlock ? E_FAIL : S_OK;
}

}  // namespace

HRESULT KxCheckUcsPointInput(IUnknown* point) {
  KX_REQUIRE(KxAnswersAny<_IKxObjectSupport>(point), E_FAIL);
  const auto answers = [&](REFIID kind) { return KxAnswers(point, kind); };
  return answers(IidOf<IKxEdge>()) || std::ranges::any_of(kPointKinds, answers) ? S_OK
                                                                                : E_INVALIDARG;
}

HRESULT KxResolveUcsPoints(CCalvoraPvtFactory& factory, const KxUcsPoints& points,
                           const RDxUCS* redefined, KxCoordinateSystemBy::ThreePoints& by) {
  KxWorkInputs inputs(factory, kUcsInputRules);
  KX_TRY(inputs.Open(/*fixed=*/false));
  KX_TRY(KxResolveUcsPointInput(inputs, factory, points.origin, redefined, by.origin));
  KX_TRY(KxResolveUcsPointInput(inputs, factory, points.xPoint, redefined, by.xPoint));
  return KxResolveUcsPointInput(inputs, factory, points.yPoint, redefined, by.yPoint);
}
