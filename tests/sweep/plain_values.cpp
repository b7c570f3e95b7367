/*
 * Turns a parameter's type into labelled arguments, the ordinary ones and the hostile ones.
 * OrdinaryOfType and HostileOfType choose by VARTYPE among small makers of numbers, texts, arrays
 * and VARIANTs, and Remembered keeps what they made for each type. The two public functions copy
 * the remembered list and add what depends on the parameter itself, such as its omission, its
 * enumerators or a null pointer. What is remembered must therefore depend on the type alone.
 */
#include "sweep/plain_values.h"

#include <limits>
#include <map>

#include "apikit/dispatch/coercion.h"
#include "platform/atl/com_safe_array.h"
#include "platform/number_text.h"
#include "platform/text.h"

namespace {

using namespace std::literals;

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr size_t kVeryLong = 20'000;

// Numbers that the type cannot hold are left out.
Values Numbers(VARTYPE type, std::initializer_list<double> numbers) {
  // ChangeType converts in place, so the value has the wanted type while its label keeps the
  // number asked for. Of 0, -1 and 255, VT_UI1 keeps 0 and 255. A double needs no conversion,
  // which lets NaN and the infinities through.
  Values values;
  for (const double number : numbers) {
    CComVariant content(number);
    if (type == VT_R8 || SUCCEEDED(content.ChangeType(type)))
      values.emplace_back(ToUtf8(FormatNumber(number)), content);
  }
  return values;
}

// None names a folder, so a member that takes one for a file name stays in the scratch folder.
Values Texts(std::initializer_list<std::wstring_view> texts) {
  // Only the label is cut: 20,000 times "x" is shown as sixteen of them and an ellipsis, but
  // passed whole.
  constexpr size_t kShown = 16;
  Values values;
  for (const std::wstring_view text : texts) {
    const char* ending = text.size() > kShown ? "...\"" : "\"";
    values.emplace_back("\"" + ToUtf8(text.substr(0, kShown)) + ending, text);
  }
  return values;
}

// A bound is a count and then a first index, so {3, -7} means the indices -7 to -5. Several bounds
// make an array of several dimensions.
Value ArrayOf(VARTYPE type, std::vector<SAFEARRAYBOUND> bounds, double number = 0) {
  CComVariant array = KxZeroOf(VT_ARRAY | type);
  array.parray = SafeArrayCreate(type, static_cast<UINT>(bounds.size()), bounds.data());
  std::ranges::fill(SafeArrayElements<double>(array.parray), number);
  // Bytes cannot hold NaN or infinity, so they get 0 for zero and 0xFF for any other number. NaN
  // == 0 is false, which gives 0xFF as well.
  std::ranges::fill(SafeArrayElements<BYTE>(array.parray), number == 0 ? 0 : 0xFF);

  std::string label = "array of type " + std::to_string(type);
  for (const auto [count, first] : bounds)
    label += " [" + std::to_string(count) + " from " + std::to_string(first) + "]";
  return {label + " of " + ToUtf8(FormatNumber(number)), std::move(array)};
}

Values HostileArrays(VARTYPE type) {
  // The last array has the wrong element type: bytes where anything else is due, doubles where
  // bytes are.
  const VARTYPE otherType = type == VT_UI1 ? VT_R8 : VT_UI1;
  return {{"null array", KxZeroOf(VT_ARRAY | type)},
          ArrayOf(type, {{0, 0}}),
          ArrayOf(type, {{1, 0}}),
          ArrayOf(type, {{3, -7}}, kNaN),
          ArrayOf(type, {{16, 1}}, kInfinity),
          ArrayOf(type, {{100, 0}}),
          ArrayOf(type, {{2, 0}, {2, 0}}),
          ArrayOf(otherType, {{3, 0}})};
}

// An angle stands where a length is due, as a length ("2 cm" among the ordinary values) does where
// an angle is.
Values HostileTexts() {
  // The sv suffix carries the length, so the text keeps its embedded null; a plain literal would
  // end after "a". The text after it is half of a surrogate pair.
  Values values = Texts({L"", L" ", L"%s%n{0}<a>&", L"1e999 cm", L"30 deg", L"a\0b"sv, L"\xD800",
                         std::wstring(kVeryLong, L'x'), std::wstring(kVeryLong, L'(')});
  values.emplace_back("null text", KxZeroOf(VT_BSTR));
  return values;
}

Values HostileNumbers(VARTYPE type) {
  if (type == VT_R8)
    return Numbers(type, {0, -1, 1e-300, 1e300, kNaN, kInfinity, -kInfinity});
  // Numbers drops what the type cannot hold, so one list serves each whole type: VT_I2 keeps 0, -1
  // and 255, VT_I4 keeps all five.
  return Numbers(type, {0, -1, UINT8_MAX, INT32_MIN, INT32_MAX});
}

Values HostileVariants() {
  // Static because the reference below points at it, and the remembered values outlive this call.
  static CComVariant variable(1);
  constexpr VARTYPE kUndefinedType = 0x0FFF;
  Values values = {{"missing", CComVariant::Missing()},
                   {"true", true},
                   {"reference to 1", KxZeroOf(VT_BYREF | VT_VARIANT)}};
  // This has to come before anything is appended, while the reference is still the last entry.
  values.back().content->pvarVal = std::addressof(variable);
  for (const VARTYPE type :
       {VT_EMPTY, VT_NULL, VT_I2, VT_R4, VT_CY, VT_DATE, VT_DISPATCH, VT_ERROR, VT_UNKNOWN,
        VT_DECIMAL, VT_I1, VT_UI1, VT_UI2, VT_UI4, VT_I8, VT_UI8, VT_INT, VT_UINT})
    values.emplace_back("zero of type " + std::to_string(type), KxZeroOf(type));
  values.emplace_back("undefined type", KxZeroOf(kUndefinedType));
  values.emplace_back("null reference to a number", KxZeroOf(VT_BYREF | VT_R8));
  values.emplace_back("null reference to a text", KxZeroOf(VT_BYREF | VT_BSTR));
  values.emplace_back("null array", KxZeroOf(VT_ARRAY | VT_R8));
  values.push_back(ArrayOf(VT_R8, {{3, 0}}, kNaN));
  values.push_back(ArrayOf(VT_VARIANT, {{2, 0}}));
  // 0 and -1 come in twice under the same labels, once as whole numbers and once as doubles.
  Append(values, HostileNumbers(VT_I4));
  Append(values, HostileNumbers(VT_R8));
  // Beyond 32 bits, for a VARIANT that holds a whole number.
  Append(values, Numbers(VT_R8, {3e9}));
  Append(values, HostileTexts());
  return values;
}

Values OrdinaryOfType(VARTYPE type) {
  if (type & VT_ARRAY) {
    // The mask strips the array flag: VT_ARRAY | VT_R8 gives three ones and sixteen ones as
    // doubles.
    const VARTYPE element = type & VT_TYPEMASK;
    return {ArrayOf(element, {{3, 0}}, 1), ArrayOf(element, {{16, 0}}, 1)};
  }
  switch (type) {
    case VT_DISPATCH:
    case VT_UNKNOWN:
      return {{"null", KxZeroOf(type)}};
    case VT_BOOL:
      return {{"true", true}, {"false", false}};
    case VT_BSTR:
      return Texts({L"Swept", L"2 cm", L"cm"});
    case VT_VARIANT:
      return {{"1", 1}, {"0.5", 0.5}, {"\"2 cm\"", L"2 cm"}};
    case VT_R8:
      return Numbers(type, {1, 2, 0.5, 3});
    case VT_DATE:
      return {{"day zero", KxZeroOf(type)}};
    default:
      // 0.5 is missing here, since a whole type cannot hold it.
      return Numbers(type, {1, 2, 3});
  }
}

Values HostileOfType(VARTYPE type) {
  if (type & VT_ARRAY)
    return HostileArrays(type & VT_TYPEMASK);
  switch (type) {
    case VT_DISPATCH:
    case VT_UNKNOWN:
      return OrdinaryOfType(type);
    case VT_BOOL:
      // In a VARIANT_BOOL true is -1 and false is 0, so a 1 is neither.
      return {{"1", short{1}}};
    case VT_BSTR:
      return HostileTexts();
    case VT_VARIANT:
      return HostileVariants();
    default:
      return HostileNumbers(type);
  }
}

// Each maker has its own instance of this function and so its own map. The reference stays valid
// when other types are added, since a std::map does not move its entries.
template <Values (*kMake)(VARTYPE)>
const Values& Remembered(VARTYPE type) {
  static std::map<VARTYPE, Values> made;
  return made.contains(type) ? made[type] : made[type] = kMake(type);
}

}  // namespace

Values OrdinaryValues(const KxParameterDescription& parameter) {
  // What the member only writes needs no choice of values: one zero of the type keeps the list
  // from being empty.
  if (!parameter.IsInput())
    return {{"out", KxZeroOf(parameter.type)}};

  Values values;
  if (parameter.IsOptional())
    values.emplace_back("omitted", KxDefaultOf(parameter));
  // The enumerators replace the plain 1, 2 and 3, which need not be among them.
  if (parameter.enumeration && parameter.type == VT_I4) {
    for (const KxEnumeratorDescription& enumerator : parameter.enumeration->enumerators)
      values.emplace_back(ToUtf8(enumerator.name), enumerator.value);
  } else {
    Append(values, Remembered<OrdinaryOfType>(parameter.type));
  }
  return values;
}

Values HostileValues(const KxParameterDescription& parameter) {
  // A pure output has no hostile content, only the null pointer if it is passed by reference;
  // otherwise the list stays empty.
  Values values = parameter.IsInput() ? Remembered<HostileOfType>(parameter.type) : Values();
  if (parameter.byReference)
    values.push_back(Value::NullPointer());
  return values;
}
