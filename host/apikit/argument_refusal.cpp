#include "apikit/argument_refusal.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include "apikit/call_boundary.h"
#include "apikit/object_support.h"
#include "apikit/reason_words.h"
#include "apikit/variant_readers.h"
#include "objstore/handle.h"

namespace {

std::wstring_view Words(KxArgumentFault fault) {
  switch (fault) {
    case KxArgumentFault::kNotGiven:
      return L" is not given";
    case KxArgumentFault::kOtherDocument:
      return L" is of another document";
    case KxArgumentFault::kGone:
      // The lookup that found it missing tells which of the two it is.
      return RSeMissingIsClosed() ? L" is of a closed document" : L" is deleted";
    case KxArgumentFault::kClosed:
      return L" is of a closed document";
    case KxArgumentFault::kWrongKind:
      return L" is of the wrong kind";
    case KxArgumentFault::kOutOfRange:
      return L" is out of its range";
    case KxArgumentFault::kNotFinite:
      return L" is not a finite number";
    case KxArgumentFault::kEmpty:
      return L" is empty";
    case KxArgumentFault::kUnknownCode:
      return L" is an unknown code";
    case KxArgumentFault::kNotExpression:
      return L" is not an expression of its measure";
    case KxArgumentFault::kTooLong:
      return L" is too long";
    case KxArgumentFault::kNotClients:
      return L" is the definition of a made feature, where one that a Create member made is needed";
    case KxArgumentFault::kNullPointer:
      return L" is a null pointer";
    case KxArgumentFault::kNotNumber:
      return L" is not a number";
    case KxArgumentFault::kWrongType:
      return L" is of the wrong type";
  }
  return L" is not valid";
}

// Why the last text was no expression, kept in room of its own: noting it allocates nothing, so
// that a parse that fails on the way to a success never loses memory that the call needed.
// A fault of measure keeps the measure given and the one due one after the other, split where the
// second begins.
struct ExpressionFaultRoom {
  static constexpr std::size_t kNoSplit = std::size_t(-1);

  std::array<wchar_t, 256> text{};
  std::size_t length = 0;
  std::size_t split = kNoSplit;

  std::wstring_view View() const { return {text.data(), length}; }
  bool IsOfMeasure() const { return split != kNoSplit; }
  std::wstring_view Given() const { return View().substr(0, split); }
  std::wstring_view Due() const { return View().substr(split); }

  void Append(std::wstring_view piece) {
    const std::size_t taken = std::min(piece.size(), text.size() - length);
    std::copy_n(piece.begin(), taken, text.begin() + length);
    length += taken;
  }
};

// Calls come from one thread, as the call boundary's own count assumes.
ExpressionFaultRoom expressionFault;

ExpressionFaultRoom& ExpressionFault() {
  return expressionFault;
}

}  // namespace

void KxNoteExpressionFault(std::initializer_list<std::wstring_view> why) {
  ExpressionFaultRoom& room = ExpressionFault();
  KxForgetExpressionFault();
  for (const std::wstring_view piece : why)
    room.Append(piece);
}

void KxNoteMeasureFault(std::wstring_view given, std::wstring_view due) {
  ExpressionFaultRoom& room = ExpressionFault();
  KxForgetExpressionFault();
  room.Append(given);
  room.split = room.length;
  room.Append(due);
}

void KxForgetExpressionFault() {
  ExpressionFault().length = 0;
  ExpressionFault().split = ExpressionFaultRoom::kNoSplit;
}

namespace {

// What a value of another form than the one due is, in the words of a refusal; empty for a text, a
// number and what is missing, which other words fit. A reference counts as what it refers to.
std::wstring_view FormOf(VARTYPE type) {
  if (type & VT_ARRAY)
    return L"an array";
  switch (type & ~VT_BYREF) {
    case VT_DISPATCH:
    case VT_UNKNOWN:
      return L"an object";
    case VT_BOOL:
      return L"a Boolean";
    case VT_DATE:
      return L"a date";
    case VT_ERROR:
      return L"an error value";
    default:
      return {};
  }
}

// Whether the object stands for a model object that is deleted, or of a closed document.
bool IsGone(IUnknown* object) {
  CComPtr<_IKxObjectSupport> support;
  KxObjectHandle handle;
  if (FAILED(
          object->QueryInterface(IidOf<_IKxObjectSupport>(), reinterpret_cast<void**>(&support))))
    return false;
  support->GetObject(&handle);
  return !handle;
}

}  // namespace

HRESULT KxRefuseForm(HRESULT failure, std::wstring_view argument, std::wstring_view given,
                     std::wstring_view due) {
  return KxGiveReason(failure, argument.empty(),
                      {argument, L" is ", given, L" where ", due, L" is due"});
}

HRESULT KxRefuseUnconverted(HRESULT changed, const VARIANT& value, VARTYPE type,
                            std::wstring_view due, std::wstring_view detail) {
  if (changed == E_OUTOFMEMORY)
    return changed;
  const VARIANT* plain = KxInnermostVariant(value);
  if (!plain || changed == DISP_E_OVERFLOW)
    return KxRefuseConversion(changed, type, {}, detail);
  const bool isObject = plain->vt == VT_DISPATCH || plain->vt == VT_UNKNOWN;
  if ((isObject && !plain->punkVal) || plain->vt == VT_EMPTY || plain->vt == VT_NULL)
    return KxRefuseArgument(changed, {}, KxArgumentFault::kNotGiven);
  if (isObject && IsGone(plain->punkVal))
    return KxRefuseArgument(changed, {}, KxArgumentFault::kGone);
  // Where an object is due, a text or a number is named for what it is too.
  const bool isObjectDue = type == VT_DISPATCH || type == VT_UNKNOWN;
  const VARTYPE held = plain->vt & ~VT_BYREF;
  const std::wstring_view given = !isObjectDue || !FormOf(held).empty() ? FormOf(held)
                                  : held == VT_BSTR                     ? L"a text"
                                                                        : L"a number";
  return given.empty() ? KxRefuseConversion(changed, type, {}, detail)
                       : KxRefuseForm(changed, {}, given, due);
}

HRESULT KxRefuseArgument(HRESULT failure, std::wstring_view argument, KxArgumentFault fault,
                         std::wstring_view detail) {
  const ExpressionFaultRoom& expression = ExpressionFault();
  if (fault == KxArgumentFault::kNotExpression && expression.IsOfMeasure()) {
    const bool detailed = !detail.empty();
    return KxGiveReason(failure, argument.empty(),
                        {argument, L" is ", expression.Given(), L" where ", expression.Due(),
                         L" is due", detailed ? L" (" : L"", detail, detailed ? L")" : L""});
  }
  const std::wstring_view why = fault == KxArgumentFault::kNotExpression ? expression.View() : L"";
  const bool detailed = !detail.empty() || !why.empty();
  const bool both = !detail.empty() && !why.empty();
  return KxGiveReason(failure, argument.empty(),
                      {argument, Words(fault), detailed ? L" (" : L"", detail, both ? L": " : L"",
                       why, detailed ? L")" : L""},
                      argument.size());
}

HRESULT KxRefuseConversion(HRESULT changed, VARTYPE type, std::wstring_view argument,
                           std::wstring_view detail) {
  if (changed == DISP_E_OVERFLOW && type == VT_I4) {
    return KxRefuseArgument(changed, argument, KxArgumentFault::kOutOfRange,
                            L"a whole number of 32 bits");
  }
  const bool number = type == VT_R8 || type == VT_I4;
  return KxRefuseArgument(changed, argument,
                          number ? KxArgumentFault::kNotNumber : KxArgumentFault::kWrongType,
                          detail);
}

HRESULT KxRequirePosition(LONG position, std::size_t count, std::wstring_view argument) {
  if (position >= 1 && static_cast<std::size_t>(position) <= count)
    return S_OK;
  try {
    const std::wstring range =
        count == 0 ? std::wstring(L"the list is empty") : L"1 to " + std::to_wstring(count);
    return KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kOutOfRange, range);
  } catch (...) {
    return E_INVALIDARG;
  }
}
