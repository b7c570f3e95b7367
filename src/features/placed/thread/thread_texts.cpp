/*
 * Converts thread values between client VARIANTs, thread table values and the texts that a thread
 * keeps. Incoming strings pass through the checks of KxReadThreadText, while other kinds become a
 * double and then a text through KxPrintThreadNumber. On the way out, KxThreadTextToVariant gives
 * an empty value or a double, with a looser rule for the decimal point than LeadingNumber, which
 * the two plain number readers share. KxReadThreadType checks a thread type against the thread
 * database for the side being made.
 */
#include "features/placed/thread/thread_texts.h"

#include "apikit/argument_refusal.h"

#include <charconv>
#include <optional>

#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "apikit/variant_readers.h"
#include "core/arguments/variants.h"
#include "objstore/services.h"
#include "platform/number_text.h"
#include "topomatch/thread_database.h"

namespace {

// The decimal number at the start of the text, read as the C locale reads it.
std::optional<double> LeadingNumber(const std::wstring& text, bool whole = false) {
  // Only the ASCII start of the text is narrowed, with commas made points, because from_chars
  // reads char and follows no locale. So "12,5 mm" becomes "12.5 mm" and reads 12.5; the rest is
  // ignored unless `whole` is set.
  std::string narrow;
  for (const wchar_t character : text) {
    if (character == L',') {
      narrow.push_back('.');
    } else if (character > 0 && character < 0x80) {
      narrow.push_back(static_cast<char>(character));
    } else {
      break;
    }
  }
  const char* begin = narrow.data();
  const char* const end = begin + narrow.size();
  // from_chars accepts no leading plus, so the sign is taken off here and applied at the end. The
  // digit test below then also stops a second sign: "--5" gives nothing instead of 5.
  bool negative = false;
  if (begin != end && (*begin == '+' || *begin == '-')) {
    negative = *begin == '-';
    ++begin;
  }
  // A decimal number, not a hexadecimal one, nor infinity or NaN.
  if (begin == end || !((*begin >= '0' && *begin <= '9') || *begin == '.')) {
    return std::nullopt;
  }
  double value = 0;
  const auto [stop, error] = std::from_chars(begin, end, value, std::chars_format::general);
  // A number outside the range of a double counts as no number, which KxParseLocaleNumber turns
  // into 0.
  if (error != std::errc() || stop == begin || (whole && stop != end)) {
    return std::nullopt;
  }
  return negative ? -value : value;
}

// Whether the text, after one sign at most, starts with a digit or a point and a digit.
bool StartsNumber(std::wstring_view text) {
  // Tells a number that could not be read from a text that has none: "-.5" starts a number, "."
  // and "+-5" do not.
  if (text.starts_with(L'+') || text.starts_with(L'-')) {
    text.remove_prefix(1);
  }
  const auto digit = [](wchar_t character) { return character >= L'0' && character <= L'9'; };
  if (text.starts_with(L'.')) {
    text.remove_prefix(1);
  }
  return !text.empty() && digit(text.front());
}

}  // namespace

bool KxIsThreadText(const VARIANT& value) {
  return value.vt == VT_BSTR || value.vt == (VT_BSTR | VT_BYREF);
}

// Call it only after KxIsThreadText, since for other kinds the union member read here is no BSTR
// pointer. The result points into the VARIANT or at the string it refers to; it is not a copy.
const BSTR* KxThreadTextOf(const VARIANT& value) {
  return value.vt == VT_BSTR ? &value.bstrVal : value.pbstrVal;
}

HRESULT KxReadThreadText(BSTR given, std::wstring_view argument, std::wstring& text) {
  if (!given) {
    return KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kNotGiven);
  }
  const std::wstring_view whole = BstrView(given);
  if (whole.find(L'\0') != std::wstring_view::npos) {
    return KxFailBecause(E_INVALIDARG, std::wstring(argument) + L" holds a null character");
  }
  // Written only after both checks, so a refusal leaves the old text in place.
  text = whole;
  return S_OK;
}

HRESULT KxVariantToThreadText(const VARIANT& value, std::wstring_view argument,
                              std::wstring& text) {
  if (KxIsMissing(value)) {
    return S_OK;
  }
  if (KxIsThreadText(value)) {
    const BSTR* string = KxThreadTextOf(value);
    if (!string) {
      return KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kNotGiven);
    }
    return KxReadThreadText(*string, argument, text);
  }
  // A VT_I4 of 10, for example, becomes 10.0 and then "10". A failed conversion keeps its own
  // error code.
  CComVariant number;
  if (const HRESULT converted = number.ChangeType(VT_R8, &value); FAILED(converted)) {
    return KxRefuseArgument(converted, argument, KxArgumentFault::kWrongKind,
                            L"a number or a text");
  }
  text = KxPrintThreadNumber(number.dblVal);
  return S_OK;
}

HRESULT KxTableValueToThreadText(const VARIANT& value, std::wstring& text) {
  // Only a null BSTR is let through here. A by-reference VARIANT whose pointer is null goes on and
  // is refused with E_INVALIDARG.
  if (KxIsThreadText(value)) {
    const BSTR* string = KxThreadTextOf(value);
    if (string && !*string) {
      return S_OK;
    }
  }
  return KxVariantToThreadText(value, L"value", text);
}

HRESULT KxThreadTextToVariant(const std::wstring& text, VARIANT* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  if (text.empty()) {
    result->vt = VT_EMPTY;
    return S_OK;
  }
  // The first character that is no sign and no digit stands for the decimal point, whatever it
  // is: "0,75" reads 0.75 and "M10" reads 0.1. A text that starts no number reads 0.
  std::wstring pointed = text;
  // A text of signs and digits alone, such as "-12", stays as it is. "12abc" becomes "12.bc" and
  // still reads 12.
  if (const std::size_t point = pointed.find_first_not_of(L"+-0123456789");
      point != std::wstring::npos) {
    pointed[point] = L'.';
  }
  std::wstring_view rest = pointed;
  const std::optional<double> number = ConsumeNumber(rest);
  // When nothing was read although the text starts a number, the number is out of range, such as a
  // 1 with 400 digits after it. Answering 0 there would look like a real value.
  KX_REQUIRE(
      number || !StartsNumber(pointed),
      KxFailBecause(E_FAIL, L"the value \"" + text + L"\" is beyond the numbers that it reads"));
  result->vt = VT_R8;
  result->dblVal = number.value_or(0);
  return S_OK;
}

std::optional<double> KxReadWholeThreadNumber(const std::wstring& text) {
  // LeadingNumber would take a comma for the point, so such a text is turned away first: "0.75"
  // gives 0.75, "0,75" gives nothing.
  return text.find(L',') == std::wstring::npos ? LeadingNumber(text, true) : std::nullopt;
}

double KxParseLocaleNumber(const std::wstring& text) {
  return LeadingNumber(text).value_or(0);
}

std::wstring KxPrintThreadNumber(double value) {
  // With six significant digits even "-1.23457e-308" fits easily. Digits beyond those are lost:
  // 0.1234567 prints as "0.123457" and 1234567 as "1.23457e+06".
  char digits[32];
  const auto end =
      std::to_chars(digits, digits + sizeof digits, value, std::chars_format::general, 6).ptr;
  return std::wstring(digits, end);
}

HRESULT KxReadThreadType(BSTR given, VARIANT_BOOL metric, VARIANT_BOOL internal, CComBSTR& type) {
  type = given;
  // A null copy of a string that is not null means that memory ran out. A null `given` passes and
  // takes the default below.
  KX_REQUIRE(type || !given, E_OUTOFMEMORY);
  if (type.Length() == 0) {
    type = metric != VARIANT_FALSE ? L"ANSI Metric M Profile" : L"ANSI Unified Screw Threads";
    KX_REQUIRE(type, E_OUTOFMEMORY);
    return S_OK;
  }
  const IFxThreadDatabase* database = KxGetStaticInterface<IFxThreadDatabase>();
  KX_REQUIRE(database, E_FAIL);
  const std::wstring_view text(type, type.Length());
  const std::wstring_view resolved = database->ResolveThreadType(text);
  // The resolved name serves only to classify; `type` keeps the client's spelling. Where nothing
  // is resolved, the client's own text is classified.
  const NMxThreadSides sides = database->ClassifyThreadType(resolved.empty() ? text : resolved);
  // The refused class is the opposite of the side wanted: an internal thread turns away a type
  // that is external only. Other classes pass.
  const NMxThreadSides refused =
      internal != VARIANT_FALSE ? NMxThreadSides::kExternalOnly : NMxThreadSides::kInternalOnly;
  KX_REQUIRE(sides != refused, E_INVALIDARG);
  return S_OK;
}
