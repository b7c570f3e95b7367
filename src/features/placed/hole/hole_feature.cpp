/*
 * Checks and reads the arguments that make or change a hole, and instantiates the members of
 * CKxHoleOf for a part's hole. The functions build on one another: a drill point code is read and
 * then tested against the known ones, and the end of a hole is tested as an input of the document
 * before its kind is looked at.
 */
#include "features/placed/hole/hole_feature_members.h"

#include "apikit/argument_refusal.h"
#include "core/arguments/known_codes.h"
#include "core/arguments/own_objects.h"
#include "idl/topology.h"
#include "idl/workfeatures/work_planes.h"

namespace {

constexpr LONG kDrillPointTypes[] = {kFlatDrillPoint, kAngledDrillPoint, kFlatWithRadiusDrillPoint,
                                     kStepDrillPoint, kRoundDrillPoint};

}  // namespace

HRESULT KxRequireDrillPointType(LONG code, std::wstring_view argument) {
  return KxRequireKnownCode(code, kDrillPointTypes, argument);
}

HRESULT KxVariantToHoleEnum(const VARIANT& value, LONG& code) {
  code = kAngledDrillPoint;
  const KxOptionalCodeRules rules{.fallback = kAngledDrillPoint};
  if (FAILED(KxReadOptionalCode(value, rules, code))) {
    return KxRefuseArgument(E_INVALIDARG, L"drillPointType", KxArgumentFault::kWrongKind,
                            L"a DrillPointTypeEnum");
  }
  return KxRequireDrillPointType(code, L"drillPointType");
}

HRESULT KxRequireHoleInput(IUnknown* input, _IKxTarvelonDocumentSupport* document,
                           std::wstring_view argument) {
  if (KxIsTerminationInDocument(input, document)) {
    return S_OK;
  }
  // An object with nothing of the model behind it, or a sketch point proxy that failed the test
  // above, is refused as a missing node. Only the rest is reported as belonging to another
  // document.
  if (!KxGetInternalObject(input) || KxAnswers(input, kSketchPointProxyId)) {
    return KxRefuseMissingNode(E_INVALIDARG, input, argument);
  }
  return KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kOtherDocument);
}

HRESULT KxRequireHoleEnd(IDispatch* termination, _IKxTarvelonDocumentSupport* document) {
  if (document) {
    KX_TRY(KxRequireHoleInput(termination, document, L"termination"));
  }
  return KxRequireFaceOrPlane(termination, L"termination");
}

HRESULT KxReadDrillPointAngle(const VARIANT& angle, KxFeatureValue& value) {
  value = {};
  value.text = L"118 deg";
  return KxReadValueOrText(angle, kOptionalHostValueRules, value);
}

template class CKxHoleOf<CKxPartFeatureBase>;
