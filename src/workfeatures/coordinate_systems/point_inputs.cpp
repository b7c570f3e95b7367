#include "workfeatures/coordinate_systems/point_inputs.h"

#include <algorithm>

#include "core/arguments/objects.h"
#include "core/factory/private_factory.h"
#include "core/not_yet_available.h"
#include "dsgmodel/work/ucs.h"
#include "paramcore/browser_util.h"
#include "workfeatures/base/input_kinds.h"
#include "workfeatures/base/inputs.h"

namespace {

constexpr KxInputRules kUcsInputRules = {.lostSketchPoint = E_FAIL};

bool IsSheetMetal(const CCalvoraPvtFactory& factory) {
  GUID subType = {};
  return SUCCEEDED(factory.DocumentSupport()->GetSubType(&subType)) &&
         subType == kSheetMetalSubType;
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

HRESULT KxResolveUcsPointInput(const KxWorkInputs& inputs, IUnknown* point, const RDxUCS* redefined,
                               KxWorkInput& input) {
  KX_TRY(KxCheckUcsPointInput(point));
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
  // There the points must also be of the model in use: the folded or the flat one.
  KX_REQUIRE(!IsSheetMetal(factory), KxNotYetAvailable("sheet metal"));
  KX_TRY(KxResolveUcsPointInput(inputs, points.origin, redefined, by.origin));
  KX_TRY(KxResolveUcsPointInput(inputs, points.xPoint, redefined, by.xPoint));
  return KxResolveUcsPointInput(inputs, points.yPoint, redefined, by.yPoint);
}
