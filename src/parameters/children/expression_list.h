/*
 * Lets clients read, replace and clear the value list of a parameter, and switch its two marks.
 * The list stays with the parameter, so two of these objects for one parameter show the same
 * entries.
 */
#pragma once

#include "idl/parameters/expression_list.h"
#include "parameters/children/child.h"

// The expressions from which that of a parameter is chosen.
class CKxExpressionList final : public KxParameterChild<ExpressionList, kExpressionListObject> {
 public:
  using KxParameterChild::KxParameterChild;

  HRESULT Count(LONG* count) override;
  // The first expression has the index 1.
  HRESULT Item(LONG index, BSTR* expression) override;
  HRESULT _NewEnum(IUnknown** result) override;
  HRESULT GetExpressionList(SAFEARRAY** list) override;
  // Also enables the list.
  HRESULT SetExpressionList(SAFEARRAY** list, VARIANT_BOOL select, LONG index) override;
  HRESULT Clear() override;

  HRESULT get_ValueListOption(VARIANT_BOOL* option) override;
  HRESULT put_ValueListOption(VARIANT_BOOL option) override;
  HRESULT get_ValueListEnabled(VARIANT_BOOL* enabled) override;
  HRESULT put_ValueListEnabled(VARIANT_BOOL enabled) override;

 private:
  // Serves the getters of both marks.
  HRESULT GetMark(RDxScalar::Mark mark, VARIANT_BOOL* on) const;
};
