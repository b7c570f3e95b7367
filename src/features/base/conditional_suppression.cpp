// Suppression of a feature that a parameter decides.

#include <algorithm>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/variant_readers.h"
#include "core/arguments/objects.h"
#include "core/arguments/variants.h"
#include "core/model/owners.h"
#include "dsgmodel/features/suppress_info.h"
#include "featsvc/common_operations.h"
#include "features/base/part_feature_base.h"
#include "paramcore/browser_collector.h"
#include "paramcore/parameters/real.h"
#include "parameters/parameter_object.h"
#include "platform/number_text.h"

namespace {

bool CanHaveCondition(const RDxNode* node) {
  return KxIsA<RDxFeature, RDxBrowserCollector>(node);
}

// A real parameter comes back as the text of its expression, written in the units of its fragment,
// not as a number; a truth value comes back as its value. A scalar of another type gives
// E_INVALIDARG.
HRESULT ReadRightSide(const RDxScalar* rightSide, CComVariant& value) {
  KX_REQUIRE(rightSide, E_FAIL);
  if (const auto* real = KxMetaCast<RDxReal>(rightSide)) {
    value = CComVariant(
        real->GetExpression().Text(RDxParamUtil::GetUnitContext(real->GetFragment())).c_str());
    return S_OK;
  }
  const auto* truth = KxMetaCast<RDxBool>(rightSide);
  KX_REQUIRE(truth, E_INVALIDARG);
  value = CComVariant(truth->GetValue());
  return S_OK;
}

// A text stands as it is, a parameter is named, and a number is in database units.
HRESULT WriteMeasure(const VARIANT& value, const RDxReal& parameter, std::wstring& text) {
  // Text is taken first and is not parsed here, so a faulty expression passes this function and
  // can fail no earlier than in the operation that receives it.
  if (KxUtil::GetString(value, text)) {
    return S_OK;
  }
  CComVariant plain;
  KX_TRY(KxUtil::DereferenceVariant(value, plain));
  // One branch serves both types: IDispatch derives from IUnknown and the VARIANT's members share
  // storage, so `punkVal` is valid for either.
  if (plain.vt == VT_DISPATCH || plain.vt == VT_UNKNOWN) {
    const auto* other = KxMetaCast<RDxScalar>(KxGetInternalObject(plain.punkVal));
    KX_REQUIRE(other, KxRefuseArgument(E_FAIL, L"value", KxArgumentFault::kWrongKind,
                                       L"a parameter, a number or a text"));
    // The condition keeps the other parameter's name and not a pointer to it. In another document
    // the same name could mean a different parameter, or none.
    KX_REQUIRE(other->Database() == parameter.Database(),
               KxRefuseArgument(E_INVALIDARG, L"value", KxArgumentFault::kOtherDocument));
    text = other->GetName();
    return S_OK;
  }
  double number = 0;
  KX_REQUIRE(SUCCEEDED(KxConvertVariant(plain, number)),
             KxRefuseArgument(E_INVALIDARG, L"value", KxArgumentFault::kNotExpression));
  // The unit is written out with the number, so the text does not depend on the units that the
  // document displays. Where the database unit's text is `cm`, 2.5 becomes `2.5cm`.
  const RDxBaseType type = parameter.GetUnitType().BaseType();
  text = FormatNumber(number) + RDxUnitSystem::Database().Instance(type).Text();
  return S_OK;
}

HRESULT WriteRightSide(const VARIANT& value, const RDxScalar& parameter, std::wstring& text) {
  // The type of the deciding parameter chooses the form, not the type of the value: a real takes a
  // measure, and an RDxBool takes what converts to a truth value. Any other scalar is refused,
  // whatever the value.
  if (const auto* real = KxMetaCast<RDxReal>(&parameter)) {
    return WriteMeasure(value, *real, text);
  }
  bool truth = false;
  KX_REQUIRE(KxIsA<RDxBool>(&parameter) && SUCCEEDED(KxConvertVariant(value, truth)),
             KxRefuseArgument(E_INVALIDARG, L"value", KxArgumentFault::kWrongKind));
  text = truth ? L"True" : L"False";
  return S_OK;
}

// A feature's own parameters are among the named ones of its document.
bool MayDecideFor(const RDxScalar& parameter, const RDxNode& feature) {
  // Compares addresses, not names: the lookup by name must lead back to this very parameter. One
  // that the lookup does not find, or whose name leads to another parameter, is refused.
  return RDxParamUtil::FindParameter(*feature.GetFragment(), parameter.GetName()) == &parameter;
}

}  // namespace

HRESULT CKxPartFeatureBase::GetConditionalSuppression(Parameter** parameter,
                                                      SuppressionConditionEnum* condition,
                                                      VARIANT* value, VARIANT_BOOL* active) {
  // The outputs are cleared first because a feature without a condition returns S_OK further down
  // without writing to them; the caller tells the cases apart by `active`.
  KX_TRY(KxClearOuts(parameter, condition, value, active));
  // Read of a feature that is gone: an invalid argument; set: a failure.
  RDxNode* node = nullptr;
  KX_TRY(GetNode(node, E_INVALIDARG));
  KX_REQUIRE(!KxHasBrowserClientFeatureAttr(node) && CanHaveCondition(node), E_FAIL);
  const RDxConditionalSuppressInfo* info = RDxConditionalSuppressInfo::Of(*node);
  if (!info) {
    return S_OK;
  }
  CComVariant rightSide;
  // Read into a local before the first output is written, so a right side that cannot be read
  // leaves the outputs cleared.
  KX_TRY(ReadRightSide(info->GetRHS(), rightSide));
  KX_REQUIRE(info->GetParameter(), E_FAIL);
  KX_TRY(KxGetParameterObject(*Factory(), info->GetParameter(), parameter));
  *condition = kConditionOfComparison[static_cast<int>(info->GetComparison())];
  *active = VARIANT_TRUE;
  // Hands the content over instead of copying it, so the caller now owns the text and has to clear
  // the VARIANT.
  return rightSide.Detach(value);
}

// All checks come before the one call that changes the model, so a refused argument leaves the
// feature as it was. Their order decides which error is reported: with both a bad value and an
// unknown condition, the caller hears of the value.
HRESULT CKxPartFeatureBase::SetConditionalSuppression(Parameter* parameter,
                                                      SuppressionConditionEnum condition,
                                                      VARIANT value) {
  RDxNode* node = nullptr;
  KX_TRY(GetNode(node));
  KX_REQUIRE(CanHaveCondition(node),
             KxFailBecause(E_FAIL, L"this object takes no condition for its suppression"));
  KX_REQUIRE(parameter, KxRefuseArgument(E_FAIL, L"parameter", KxArgumentFault::kNotGiven));
  auto* scalar = KxMetaCast<RDxScalar>(KxGetInternalObject(parameter));
  KX_REQUIRE(scalar, KxRefuseArgument(E_FAIL, L"parameter", KxArgumentFault::kWrongKind));
  KX_REQUIRE(scalar->Database() == node->Database(),
             KxRefuseArgument(E_INVALIDARG, L"parameter", KxArgumentFault::kOtherDocument));
  // The right side can name a parameter by its text, and the left side is held to the same
  // namespace: it must be one that the feature's fragment finds by name.
  KX_REQUIRE(MayDecideFor(*scalar, *node),
             KxRefuseArgument(E_INVALIDARG, L"parameter", KxArgumentFault::kWrongKind,
                              L"a named parameter of the document"));
  std::wstring text;
  KX_TRY(WriteRightSide(value, *scalar, text));
  // GetConditionalSuppression reads its answer from the same table, so a condition that is not in
  // it could not be reported back.
  KX_REQUIRE(
      std::ranges::find(kConditionOfComparison, condition) != std::end(kConditionOfComparison),
      KxRefuseArgument(E_INVALIDARG, L"condition", KxArgumentFault::kUnknownCode));
  IKxCommonFeatureOperations* operations = nullptr;
  KX_TRY(GetCommonOperations(operations));
  return operations->SetConditionalSuppression(*node, {*scalar, condition, text});
}
