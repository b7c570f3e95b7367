#include "sketch/edits/data_io.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "apikit/argument_refusal.h"
#include "core/arguments/safe_array.h"
#include "objpaths/pathed_object.h"
#include "platform/atl/com_bstr.h"
#include "platform/text.h"
#include "sketch/base/sketch_base.h"
#include "sketchsvc/layout_operations.h"

namespace {

constexpr const wchar_t* kWriteFormats[] = {L"DXF", L"DWG"};

bool IsWriteFormat(std::wstring_view name) {
  return std::ranges::any_of(
      kWriteFormats, [&](const wchar_t* format) { return EqualsIgnoringCase(format, name); });
}

bool IsNullOrHolds(SAFEARRAY* array, VARTYPE type) {
  VARTYPE held = VT_EMPTY;
  return !array || (SUCCEEDED(SafeArrayGetVartype(array, &held)) && held == type);
}

using enum KxArgumentFault;

// The client's places for the names of formats and for their flags.
HRESULT RequireArrays(SAFEARRAY** names, SAFEARRAY** flags) {
  KX_REQUIRE(names, KxRefuseArgument(E_INVALIDARG, L"names", kNullPointer));
  KX_REQUIRE(flags, KxRefuseArgument(E_INVALIDARG, L"flags", kNullPointer));
  return S_OK;
}

HRESULT DestroyClientArray(SAFEARRAY*& array) {
  if (array) {
    KX_TRY(SafeArrayDestroy(array));
    array = nullptr;
  }
  return S_OK;
}

}  // namespace

HRESULT CKxSketchDataIO::WriteToFile(BSTR format, BSTR fileName) {
  KX_REQUIRE(format, KxRefuseArgument(E_INVALIDARG, L"format", kNotGiven));
  KX_REQUIRE(fileName, KxRefuseArgument(E_INVALIDARG, L"fileName", kNotGiven));
  auto& sketch = OwnerAs<CKxSketchBase>();
  IKxSketchService* service = nullptr;
  KX_TRY(sketch.GetSketchService(service));
  KX_REQUIRE(IsWriteFormat(BstrView(format)),
             KxRefuseArgument(E_INVALIDARG, L"format", kOutOfRange, L"DXF or DWG"));

  FBxPathedObject pathed;
  KX_TRY(sketch.GetPathedObject(&pathed));
  return service->Layout().WriteSketch(pathed, std::wstring(BstrView(fileName)));
}

HRESULT CKxSketchDataIO::GetWriteFormats(SAFEARRAY** names, SAFEARRAY** flags) {
  KX_TRY(RequireArrays(names, flags));
  KX_REQUIRE(IsNullOrHolds(*names, VT_BSTR),
             KxRefuseArgument(E_INVALIDARG, L"names", kWrongType, L"an array of texts"));
  KX_REQUIRE(IsNullOrHolds(*flags, VT_I4),
             KxRefuseArgument(E_INVALIDARG, L"flags", kWrongType, L"an array of longs"));
  KX_TRY(
      CKxBstrSafeArray(*names).SetElements({std::begin(kWriteFormats), std::end(kWriteFormats)}));
  return CKxLongSafeArray(*flags).SetElements(
      std::vector<LONG>(std::size(kWriteFormats), kFileDataFormat));
}

HRESULT CKxSketchDataIO::GetReadFormats(SAFEARRAY** names, SAFEARRAY** flags) {
  KX_TRY(RequireArrays(names, flags));
  KX_TRY(DestroyClientArray(*names));
  KX_TRY(DestroyClientArray(*flags));
  return S_FALSE;
}

HRESULT CKxSketchDataIO::Reserved1() {
  return KxNotImplemented();
}

HRESULT CKxSketchDataIO::Reserved2() {
  return KxNotImplemented();
}

HRESULT CKxSketchDataIO::Reserved3() {
  return KxNotImplemented();
}
