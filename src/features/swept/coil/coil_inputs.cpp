/*
 * Turns client arguments into coil inputs: a VARIANT becomes either a number or a text, and an
 * object becomes a work axis or a sketch line.
 */
#include "features/swept/coil/coil_inputs.h"

#include "core/arguments/input_ids.h"
#include "core/arguments/objects.h"
#include "core/arguments/variants.h"
#include "platform/atl/com_variant.h"

HRESULT KxReadCoilValue(const VARIANT& value, KxFeatureValue& result) {
  // A reference to another VARIANT is followed until the value itself is reached.
  if (value.vt == (VT_BYREF | VT_VARIANT)) {
    KX_REQUIRE(value.pvarVal, E_INVALIDARG);
    return KxReadCoilValue(*value.pvarVal, result);
  }
  // The mask drops VT_BYREF, so a string given by reference comes here too.
  if ((value.vt & VT_TYPEMASK) == VT_BSTR) {
    const bool byReference = value.vt & VT_BYREF;
    KX_REQUIRE(!byReference || value.pbstrVal, E_INVALIDARG);
    const BSTR text = byReference ? *value.pbstrVal : value.bstrVal;
    KX_REQUIRE(text, E_INVALIDARG);
    // The text is kept as given and the number stays 0.
    result = {0, text};
    return S_OK;
  }
  // The conversion works on a copy, which leaves the client's VARIANT as it was; an integer 3
  // becomes 3.0 with no text.
  CComVariant number;
  KX_TRY(number.Copy(&value));
  KX_TRY(number.ChangeType(VT_R8));
  result = {number.dblVal, {}};
  return S_OK;
}

HRESULT KxReadOptionalCoilValue(const VARIANT& value, double fallback, KxFeatureValue& result) {
  // Only a missing argument takes the fallback; a given 0 stays 0.
  if (KxIsMissing(value)) {
    result = {fallback, {}};
    return S_OK;
  }
  return KxReadCoilValue(value, result);
}

HRESULT KxReadCoilAxis(CCalvoraPvtFactory& factory, IUnknown* object, KxCoilAxis& axis,
                       bool& known) {
  axis = {};
  known = true;
  RDxFragment* root = nullptr;
  KX_TRY(factory.GetRootFragment(root));
  if (KxAnswers(object, kWorkAxisId)) {
    const CComQIPtr<_IKxObjectSupport> support(object);
    KX_REQUIRE(support, E_FAIL);
    KxObjectHandle handle;
    KX_TRY(support->GetObject(&handle));
    const auto* node = KxMetaCast<RDxNode>(handle.Node());
    // The work axis must lie in the root fragment of this factory.
    KX_REQUIRE(node && node->GetFragment() == root, E_INVALIDARG);
    axis.workAxis = handle.As<RDxLine3>();
    return S_OK;
  }
  if (KxAnswers(object, kSketchLineId)) {
    KX_REQUIRE(KxGetInternalObject(object), E_FAIL);
    const KxObjectHandle handle = KxGetObjectHandle(object);
    const auto* geometry = handle.Detail<RDxIGeometry2>();
    KX_REQUIRE(geometry, E_FAIL);
    axis.sketchLine = *geometry;
    return S_OK;
  }
  // Success with `known` false, so callers must test both.
  known = false;
  return S_OK;
}
