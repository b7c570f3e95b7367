/*
 * Moves typed values in and out of a translator's numbered options by way of a variant, and checks
 * the file names that clients give. The readers fail on a kind of value that they do not accept;
 * the setters fix the variant's kind before the translator sees it. The surface handling pair
 * folds options 22 and 23 into one code and back.
 */
#include "components/imported/import_options.h"

#include <cwchar>
#include <new>

#include "components/base/file_names.h"
#include "core/arguments/variants.h"
#include "platform/atl/com_variant.h"

namespace {

bool Read(const FWxImportOptions& options, LONG key, CComVariant& value) {
  value.Clear();
  return options.Get(key, value);
}

// A value that could not be made is exhausted memory, which the caller hears of.
bool Set(FWxImportOptions& options, LONG key, const CComVariant& value) {
  if (value.vt == VT_ERROR)
    throw std::bad_alloc();
  return options.Set(key, value);
}

}  // namespace

bool KxImportOption::ReadFlag(const FWxImportOptions& options, LONG key, bool& value) {
  CComVariant read;
  // Text is refused before the conversion, so that a string is not taken for a flag even where it
  // could be converted.
  return Read(options, key, read) && read.vt != VT_BSTR && SUCCEEDED(KxConvertVariant(read, value));
}

bool KxImportOption::ReadNumber(const FWxImportOptions& options, LONG key, LONGLONG& value) {
  CComVariant read;
  if (!Read(options, key, read))
    return false;
  switch (read.vt) {
    case VT_I8:
      value = read.llVal;
      return true;
    case VT_I4:
      value = read.lVal;
      return true;
    case VT_I2:
      value = read.iVal;
      return true;
    case VT_BOOL:
      // VARIANT_TRUE is -1, so a true flag reads as -1 and not as 1.
      value = read.boolVal;
      return true;
    default:
      return false;
  }
}

bool KxImportOption::ReadText(const FWxImportOptions& options, LONG key, std::wstring& value) {
  CComVariant read;
  if (!Read(options, key, read) || read.vt != VT_BSTR)
    return false;
  // A null BSTR stands for an empty string in COM, and a wstring cannot be assigned from a null
  // pointer.
  value = read.bstrVal ? read.bstrVal : L"";
  return true;
}

bool KxImportOption::SetBool(FWxImportOptions& options, LONG key, bool value) {
  return Set(options, key, CComVariant(value));
}

bool KxImportOption::SetShort(FWxImportOptions& options, LONG key, bool value) {
  // The cast selects VT_I2; the bare conditional is an int.
  return Set(options, key, CComVariant(static_cast<short>(value ? -1 : 0)));
}

bool KxImportOption::SetLong(FWxImportOptions& options, LONG key, LONG value) {
  return Set(options, key, CComVariant(value));
}

bool KxImportOption::SetWide(FWxImportOptions& options, LONG key, LONGLONG value) {
  CComVariant wide;
  // The kind is set by hand, so that even a small value such as 5 is kept as VT_I8.
  wide.vt = VT_I8;
  wide.llVal = value;
  return Set(options, key, wide);
}

bool KxImportOption::SetText(FWxImportOptions& options, LONG key, const std::wstring& value) {
  return Set(options, key, CComVariant(value));
}

HRESULT KxImportOption::GetSurfaceHandling(const FWxImportOptions& options,
                                           ImportedSurfaceHandlingEnum* result) {
  KX_CLEAR_OUT(result);
  bool stitch = false;
  LONGLONG keep = 0;
  // Both options must be readable, though 23 counts only while 22 is true: true with 1 keeps the
  // surfaces, true with 0 only stitches, and false with 1 does not stitch.
  KX_REQUIRE(ReadFlag(options, 22, stitch) && ReadNumber(options, 23, keep), E_FAIL);
  *result = !stitch ? kNoSurfaceStitching : keep > 0 ? kStitchAndKeepSurfaces : kStitchSurfaces;
  return S_OK;
}

HRESULT KxImportOption::SetSurfaceHandling(FWxImportOptions& options, LONG code) {
  KX_REQUIRE(
      code == kNoSurfaceStitching || code == kStitchSurfaces || code == kStitchAndKeepSurfaces,
      E_INVALIDARG);
  KX_REQUIRE(SetBool(options, 22, code != kNoSurfaceStitching), E_FAIL);
  KX_REQUIRE(SetLong(options, 23, code == kStitchAndKeepSurfaces ? 1 : 0), E_FAIL);
  return S_OK;
}

HRESULT KxReadFileName(BSTR given, std::wstring_view argument, std::wstring& name) {
  name.clear();
  // The check has to come first: the assignment below needs a pointer that is not null, and it
  // copies only as far as the first NUL.
  KX_TRY(KxRequireFileName(given, argument, false));
  name = given;
  return S_OK;
}
