/*
 * Holds an optional unfold style for a definition not yet in the model and exchanges it with
 * clients as an unfold method object.
 */
#include "features/sheetmetal/unfold_choice.h"

#include "core/arguments/objects.h"
#include "core/stock_members.h"
#include "features/sheetmetal/private_factory.h"

// The only place that writes both fields, which keeps `has_` true exactly when a style was given.
void KxTransientUnfoldChoice::Set(MBxSheetMetalUnfoldStyle* style) {
  style_ = RSeRef<MBxSheetMetalUnfoldStyle>(style);
  has_ = style != nullptr;
}

HRESULT KxTransientUnfoldChoice::GetMethod(CSheetMetalPvtFactory& factory,
                                           UnfoldMethod** method) const {
  KX_CLEAR_OUT(method);
  if (!has_) {
    return S_OK;
  }
  MBxUnfoldStyleState state(style_.get());
  return factory.GetUnfoldMethodOfState(&state, KX_IID_AND_OUT(method));
}

// Every check precedes `Set`, so a refused method leaves the earlier choice.
HRESULT KxTransientUnfoldChoice::PutMethod(UnfoldMethod* method) {
  KX_REQUIRE(method, E_INVALIDARG);
  KX_REQUIRE(KxAnswers(method, IidOf<_IKxObjectSupport>()), E_FAIL);
  auto* style = KxMetaCast<MBxSheetMetalUnfoldStyle>(KxGetInternalObject(method));
  KX_REQUIRE(style, E_FAIL);
  Set(style);
  return S_OK;
}

HRESULT KxTransientUnfoldChoice::GetHasMethod(VARIANT_BOOL* value) const {
  return KxGetFlag(has_, value);
}

HRESULT KxTransientUnfoldChoice::PutHasMethod(VARIANT_BOOL value) {
  // The flag can only be cleared; choosing needs `PutMethod`.
  KX_REQUIRE(value == VARIANT_FALSE, E_INVALIDARG);
  Set(nullptr);
  return S_OK;
}
