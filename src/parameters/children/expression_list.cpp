/*
 * Shows clients the value list that a parameter's node keeps, and changes it through the parameter
 * factory. The node is looked up anew in each call, so no pointer to it outlives one. Clients
 * count entries from 1 while the node's vector counts from 0. Reading works the same whether or
 * not the list is enabled.
 */
#include "parameters/children/expression_list.h"

#include "apikit/argument_refusal.h"
#include "core/enumerators/enum_variant.h"
#include "parameters/services.h"
#include "parameters/text_array.h"

namespace {

// Goes with an empty list, in which no entry can be selected.
constexpr int kNoEntry = -1;

}  // namespace

HRESULT CKxExpressionList::Count(LONG* count) {
  KX_CLEAR_OUT(count);
  RDxScalar* parameter = nullptr;
  KX_TRY(Owner().GetNode(parameter));
  return KxGetValue(static_cast<LONG>(parameter->GetValueList().size()), count);
}

HRESULT CKxExpressionList::Item(LONG index, BSTR* expression) {
  KX_CLEAR_OUT(expression);
  RDxScalar* parameter = nullptr;
  KX_TRY(Owner().GetNode(parameter));
  // Positions run from 1 to the size, so position 1 reads element 0, and an empty list has no
  // valid position. The check must precede the subscript, which has none of its own.
  KX_TRY(KxRequirePosition(index, parameter->GetValueList().size(), L"index"));
  return CopyToBstr(parameter->GetValueList()[index - 1], expression);
}

HRESULT CKxExpressionList::_NewEnum(IUnknown** result) {
  KX_CLEAR_OUT(result);
  RDxScalar* parameter = nullptr;
  KX_TRY(Owner().GetNode(parameter));
  const std::vector<std::wstring>& expressions = parameter->GetValueList();
  return KxMakeVariantEnumerator({expressions.begin(), expressions.end()}, result);
}

HRESULT CKxExpressionList::GetExpressionList(SAFEARRAY** list) {
  KX_CLEAR_OUT(list);
  RDxScalar* parameter = nullptr;
  KX_TRY(Owner().GetNode(parameter));
  return KxMakeTextArray(parameter->GetValueList(), list);
}

// Replaces the list and enables it. The array is read into plain strings before the parameter is
// looked up, so a bad array is refused before any change begins. `select` and `index` go to the
// factory as they came, without a check here.
HRESULT CKxExpressionList::SetExpressionList(SAFEARRAY** list, VARIANT_BOOL select, LONG index) {
  KX_REQUIRE(list, KxRefuseArgument(E_INVALIDARG, L"list", KxArgumentFault::kNotGiven));
  std::vector<std::wstring> expressions;
  RDxScalar* parameter = nullptr;
  // Whatever the reason for which the array can't be read, the client gets the same refusal, which
  // names the form expected.
  KX_REQUIRE(SUCCEEDED(KxReadTextArray(*list, expressions)),
             KxRefuseArgument(E_INVALIDARG, L"list", KxArgumentFault::kWrongKind,
                              L"an array of texts of one dimension"));
  KX_TRY(Owner().GetNode(parameter));

  // Enabling and filling the list share one transaction and so make one edit. Enabling comes
  // first, and if it fails the list is not set.
  return parameter->Transact(L"Edit Expression List", [&] {
    KX_TRY(put_ValueListEnabled(VARIANT_TRUE));
    return KxCallParameterFactory(*Factory(), &IKxParameterFactory::SetValueList, *parameter,
                                  expressions, select != VARIANT_FALSE, index);
  });
}

// Sets an empty list with nothing selected. It does not ask for the list to be disabled, which is
// a separate property.
HRESULT CKxExpressionList::Clear() {
  RDxScalar* parameter = nullptr;
  KX_TRY(Owner().GetNode(parameter));
  return KxCallParameterFactory(*Factory(), &IKxParameterFactory::SetValueList, *parameter,
                                std::vector<std::wstring>(), false, kNoEntry);
}

// Both marks are read from the node itself, so the getters see changes made elsewhere.
HRESULT CKxExpressionList::GetMark(RDxScalar::Mark mark, VARIANT_BOOL* on) const {
  KX_CLEAR_OUT(on);
  RDxScalar* parameter = nullptr;
  KX_TRY(Owner().GetNode(parameter));
  return KxGetFlag(parameter->Has(mark), on);
}

HRESULT CKxExpressionList::get_ValueListOption(VARIANT_BOOL* option) {
  return GetMark(RDxScalar::Mark::kValueListOption, option);
}

HRESULT CKxExpressionList::put_ValueListOption(VARIANT_BOOL option) {
  RDxScalar* parameter = nullptr;
  KX_TRY(Owner().GetNode(parameter));
  return KxCallParameterFactory(*Factory(), &IKxParameterFactory::SetValueListOption, *parameter,
                                option != VARIANT_FALSE);
}

HRESULT CKxExpressionList::get_ValueListEnabled(VARIANT_BOOL* enabled) {
  return GetMark(RDxScalar::Mark::kValueListEnabled, enabled);
}

HRESULT CKxExpressionList::put_ValueListEnabled(VARIANT_BOOL enabled) {
  const bool on = enabled != VARIANT_FALSE;
  RDxScalar* parameter = nullptr;
  KX_TRY(Owner().GetNode(parameter));
  // Not a refusal: when the mark already has the wanted value, this returns S_OK without calling
  // the factory. SetExpressionList relies on it when it enables a list that is enabled already.
  KX_REQUIRE(on != parameter->Has(RDxScalar::Mark::kValueListEnabled), S_OK);
  return KxCallParameterFactory(*Factory(), &IKxParameterFactory::SetValueListEnabled, *parameter,
                                on);
}
