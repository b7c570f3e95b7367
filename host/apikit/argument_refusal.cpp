#include "apikit/argument_refusal.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include "apikit/call_boundary.h"
#include "apikit/reason_words.h"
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
struct ExpressionFaultRoom {
  std::array<wchar_t, 256> text{};
  std::size_t length = 0;

  std::wstring_view View() const { return {text.data(), length}; }
};

// Calls come from one thread, as the call boundary's own count assumes.
ExpressionFaultRoom expressionFault;

ExpressionFaultRoom& ExpressionFault() {
  return expressionFault;
}

}  // namespace

void KxNoteExpressionFault(std::initializer_list<std::wstring_view> why) {
  ExpressionFaultRoom& room = ExpressionFault();
  room.length = 0;
  for (const std::wstring_view piece : why) {
    const std::size_t taken = std::min(piece.size(), room.text.size() - room.length);
    std::copy_n(piece.begin(), taken, room.text.begin() + room.length);
    room.length += taken;
  }
}

void KxForgetExpressionFault() {
  ExpressionFault().length = 0;
}

HRESULT KxRefuseArgument(HRESULT failure, std::wstring_view argument, KxArgumentFault fault,
                         std::wstring_view detail) {
  const std::wstring_view why =
      fault == KxArgumentFault::kNotExpression ? ExpressionFault().View() : L"";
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
