/*
 * Creates straight lines from two points and an optional value that a client gives as text or as a
 * number. All arguments are read and checked before the sketch and its service are fetched, so a
 * refused argument leaves the sketch unchanged. The service then builds the line, and the
 * collection wraps it for the client.
 */
#include "sketch3d/entities/lines.h"

#include "apikit/argument_refusal.h"
#include "core/arguments/variants.h"
#include "core/explained_refusal.h"
#include "sketch/base/sketch_argument.h"
#include "sketch3d/entities/point_input.h"
#include "sketch3dsvc/sketch3d_service.h"

// A missing value is a success that leaves `options` as the caller set it up. `given` becomes true
// as soon as a value is present, even if that value is then refused, so it means something only
// together with a success code.
HRESULT KxReadSketch3dOptionValue(const VARIANT& value, std::wstring_view argument,
                                  KxSketch3dLineOptions& options, bool* given) {
  if (given) {
    *given = false;
  }
  if (KxIsMissing(value)) {
    return S_OK;
  }
  if (given) {
    *given = true;
  }
  // Text is never tried as a number: a string "5" ends up in `options.text`, while an integer 5
  // goes on to the conversion below. A null string, direct or by reference, is refused as not
  // given.
  if (value.vt == VT_BSTR || value.vt == (VT_BSTR | VT_BYREF)) {
    const BSTR* text = value.vt == VT_BSTR ? &value.bstrVal : value.pbstrVal;
    KX_REQUIRE(text && *text, KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kNotGiven));
    options.text = *text;
    return S_OK;
  }
  const HRESULT converted = KxConvertVariant(value, options.number);
  return SUCCEEDED(converted) ? converted
                              : KxExplainRefusal(converted, argument, KxArgumentFault::kNotNumber);
}

HRESULT CKxSketchLines3D::AddByTwoPoints(IUnknown* startPoint, IUnknown* endPoint,
                                         VARIANT_BOOL optionFlag, VARIANT optionValue,
                                         SketchLine3D** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(KxRequireGiven({{startPoint, L"startPoint"}, {endPoint, L"endPoint"}}));
  KxSketch3dPointInput start;
  KxSketch3dPointInput end;
  KX_TRY(KxReadSketch3dPoint(startPoint, KxSketch3dPointKinds::kModelAndTransientPoints, start,
                             L"startPoint"));
  KX_TRY(KxReadSketch3dPoint(endPoint, KxSketch3dPointKinds::kModelAndTransientPoints, end,
                             L"endPoint"));
  KxSketch3dLineOptions options;
  options.flag = optionFlag != VARIANT_FALSE;
  KX_TRY(KxReadSketch3dOptionValue(optionValue, L"optionValue", options));

  RDxSketch3d* sketch = nullptr;
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetOwnerSketch().GetSketch(sketch));
  KX_TRY(GetOwnerSketch().GetSketch3DService(service));
  RDxLine3* line = nullptr;
  KX_TRY(service->Entities().AddLine(*sketch, start, end, options, line));
  // A success code from the service without a line is still reported as an invalid argument, so
  // WrapItem is not handed a null line.
  KX_REQUIRE(line, E_INVALIDARG);
  return WrapItem(line, result);
}
