/*
 * Reads and changes the tolerance of one numeric property of a hole note by way of the whole style
 * that holds it. The base class answers the interface: getters take a copy of the style through
 * Values, and setters go through SetMethod or SetSides to Edit, which reads the style, changes one
 * property and writes the style back. The two derived classes decide where that style lives: in a
 * made note, reached through its definition, or in the tolerance object itself.
 * KxCopyToleranceToTransient works on the public interface alone and carries a tolerance of any
 * kind over to another.
 */
#include "annosvc/note_service.h"
#include "annotations/gdt/notes/hole_note_definitions.h"
#include "annotations/gdt/notes/hole_note_tags.h"
#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "parameters/tolerance_types.h"

HRESULT KxHoleNoteToleranceBase::PropertyRow(const KxHolePropertyRow*& row) const {
  row = KxHolePropertyOf(property_);
  KX_REQUIRE(row, KxFailBecause(E_INVALIDARG, L"a hole has no such property"));
  return S_OK;
}

// The values come back as the style holds them, whether or not the property shows its tolerance.
HRESULT KxHoleNoteToleranceBase::Values(DUxHolePropertyStyle& values) {
  const KxHolePropertyRow* row = nullptr;
  KX_TRY(PropertyRow(row));
  DUxHoleStyle style;
  KX_TRY(ReadStyle(style));
  values = style.properties[row->Index()];
  return S_OK;
}

// Every change shows the property's tolerance.
template <class Change>
HRESULT KxHoleNoteToleranceBase::Edit(Change change) {
  const KxHolePropertyRow* row = nullptr;
  KX_TRY(PropertyRow(row));
  DUxHoleStyle style;
  KX_TRY(ReadStyle(style));
  DUxHolePropertyStyle& values = style.properties[row->Index()];
  // A change that fails returns here, before WriteStyle, so the stored style stays as it was.
  KX_TRY(change(values));
  values.showTolerance = true;
  return WriteStyle(style);
}

HRESULT KxHoleNoteToleranceBase::get_Parent(IDispatch** result) {
  KX_CLEAR_OUT(result);
  // QueryInterface adds the reference that the caller must release.
  return OwnerAs<KxObject>().QueryInterface(IID_IDispatch, reinterpret_cast<void**>(result));
}

HRESULT KxHoleNoteToleranceBase::get_ToleranceType(ToleranceTypeEnum* type) {
  KX_CLEAR_OUT(type);
  // Tested ahead of Values, which would answer E_INVALIDARG for an unknown property; this getter
  // answers E_UNEXPECTED.
  KX_REQUIRE(KxHolePropertyOf(property_), E_UNEXPECTED);
  DUxHolePropertyStyle values;
  KX_TRY(Values(values));
  const KxToleranceTypeRow* row = KxToleranceTypeOfMethod(values.method);
  // A method above the kind's last one is refused even when the table has a row for it.
  KX_REQUIRE(row && values.method <= LastMethod(), E_UNEXPECTED);
  *type = row->code;
  return S_OK;
}

HRESULT KxHoleNoteToleranceBase::get_Upper(double* upper) {
  KX_CLEAR_OUT(upper);
  DUxHolePropertyStyle values;
  KX_TRY(Values(values));
  // The style has a number for this side even when the client gave a text, so the getter refuses
  // rather than return a number that was not given.
  KX_REQUIRE(!SideIsText(true), E_UNEXPECTED);
  *upper = values.upper;
  return S_OK;
}

HRESULT KxHoleNoteToleranceBase::get_Lower(double* lower) {
  KX_CLEAR_OUT(lower);
  DUxHolePropertyStyle values;
  KX_TRY(Values(values));
  KX_REQUIRE(!SideIsText(false), E_UNEXPECTED);
  *lower = values.lower;
  return S_OK;
}

HRESULT KxHoleNoteToleranceBase::get_HoleTolerance(BSTR* fit) {
  KX_CLEAR_OUT(fit);
  return E_NOTIMPL;
}

HRESULT KxHoleNoteToleranceBase::get_ShaftTolerance(BSTR* fit) {
  KX_CLEAR_OUT(fit);
  return E_NOTIMPL;
}

HRESULT KxHoleNoteToleranceBase::SetMethod(int method) {
  // Only the method changes; the numbers of both sides stay in the style. After a symmetric 0.1,
  // SetToMax leaves get_Upper answering 0.1.
  KX_TRY(Edit([&](DUxHolePropertyStyle& values) {
    values.method = method;
    return S_OK;
  }));
  // Kept texts are dropped only once the style is written, so a failed edit leaves them matching
  // the old style.
  KeepTexts({}, {});
  return S_OK;
}

// Both sides are read before anything changes, so that a refused call keeps the tolerance.
HRESULT KxHoleNoteToleranceBase::SetSides(int method, const VARIANT& upper, const VARIANT& lower) {
  const KxHolePropertyRow* row = nullptr;
  KX_TRY(PropertyRow(row));
  double first = 0;
  double second = 0;
  std::wstring firstText;
  std::wstring secondText;
  // A symmetric tolerance has a single argument, so a refusal must name "value" and not a side
  // that the client never passed.
  const bool symmetric = method == DUxDimTolerance::kSymmetric;
  KX_TRY(ReadSide(upper, symmetric ? L"value" : L"upper", first, firstText));
  KX_TRY(ReadSide(lower, symmetric ? L"value" : L"lower", second, secondText));
  KX_TRY(Edit([&](DUxHolePropertyStyle& values) {
    values.method = method;
    values.upper = first;
    values.lower = second;
    return S_OK;
  }));
  KeepTexts(firstText, secondText);
  return S_OK;
}

HRESULT KxHoleNoteToleranceBase::SetToDefault() {
  // This also goes through Edit, so the property shows its tolerance afterwards even with the
  // default method.
  return SetMethod(DUxDimTolerance::kStyle);
}

HRESULT KxHoleNoteToleranceBase::SetToDeviation(VARIANT upper, VARIANT lower) {
  return SetSides(DUxDimTolerance::kDeviation, upper, lower);
}

HRESULT KxHoleNoteToleranceBase::SetToFits(ToleranceTypeEnum, BSTR, BSTR) {
  return E_NOTIMPL;
}

HRESULT KxHoleNoteToleranceBase::SetToLimitsStacked(VARIANT upper, VARIANT lower) {
  return SetSides(DUxDimTolerance::kLimitsStacked, upper, lower);
}

HRESULT KxHoleNoteToleranceBase::SetToLimits(ToleranceTypeEnum type, VARIANT upper, VARIANT lower) {
  KX_REQUIRE(
      TakesLimits(type),
      KxRefuseArgument(E_INVALIDARG, L"type", KxArgumentFault::kUnknownCode, L"a type of limits"));
  // The method is dereferenced unchecked, which relies on TakesLimits having admitted only types
  // that have one.
  return SetSides(*KxToleranceTypeOf(type)->method, upper, lower);
}

HRESULT KxHoleNoteToleranceBase::SetToSymmetric(VARIANT value) {
  // The lower side gets the same number with the same sign: 0.05 is stored as 0.05 and 0.05, not
  // as -0.05 below.
  return SetSides(DUxDimTolerance::kSymmetric, value, value);
}

HRESULT KxHoleNoteToleranceBase::SetToMin() {
  return SetMethod(DUxDimTolerance::kMinimum);
}

HRESULT KxHoleNoteToleranceBase::SetToMax() {
  return SetMethod(DUxDimTolerance::kMaximum);
}

HRESULT KxHoleNoteToleranceBase::SetToType31245() {
  return E_NOTIMPL;
}

HRESULT KxHoleNoteToleranceBase::SetToMethod2() {
  return E_NOTIMPL;
}

HRESULT CKxModelHoleThreadNoteTolerance::ReadStyle(DUxHoleStyle& style) {
  DUx3daHoleNote* note = nullptr;
  IKxHoleNoteService* service = nullptr;
  KX_TRY(OwnerAs<CKxModelHoleThreadNoteDefinition>().GetHoleNote(note, service));
  // A copy of the note's current style; changing it has no effect on the note until WriteStyle
  // applies it.
  style = note->GetHoleNoteState().style;
  return S_OK;
}

HRESULT CKxModelHoleThreadNoteTolerance::WriteStyle(const DUxHoleStyle& style) {
  DUx3daHoleNote* note = nullptr;
  IKxHoleNoteService* service = nullptr;
  KX_TRY(OwnerAs<CKxModelHoleThreadNoteDefinition>().GetHoleNote(note, service));
  // Apply writes style and format together, so the note's present format is passed along to keep
  // it unchanged.
  return OwnerAs<CKxModelHoleThreadNoteDefinition>().Apply(style,
                                                           note->GetHoleNoteState().formatTemplate);
}

// A made note reads a text as a number; an empty one, or one that is no number, is refused.
HRESULT CKxModelHoleThreadNoteTolerance::ReadSide(const VARIANT& value, std::wstring_view argument,
                                                  double& number, std::wstring& text) {
  text.clear();
  return KxReadMadeToleranceSide(value, argument, number);
}

HRESULT CKxTransientModelHoleThreadNoteTolerance::ReadStyle(DUxHoleStyle& style) {
  // The first read makes the style and keeps it. The hole type is not asked for again, so a later
  // change of intent does not renew the defaults. If the type cannot be read, nothing is kept and
  // the next read tries again.
  if (!style_) {
    int type = 0;
    KX_TRY(OwnerAs<CKxTransientModelHoleThreadNoteDefinition>().GetHoleType(type));
    style_ = DUxDefaultHoleStyle(type);
  }
  style = *style_;
  return S_OK;
}

HRESULT CKxTransientModelHoleThreadNoteTolerance::WriteStyle(const DUxHoleStyle& style) {
  style_ = style;
  return S_OK;
}

// A text is kept as it is, and its side reads as none.
HRESULT CKxTransientModelHoleThreadNoteTolerance::ReadSide(const VARIANT& value,
                                                           std::wstring_view argument,
                                                           double& number, std::wstring& text) {
  return KxReadToleranceSide(value, argument, number, text);
}

void CKxTransientModelHoleThreadNoteTolerance::KeepTexts(const std::wstring& upper,
                                                         const std::wstring& lower) {
  // An empty text marks a side as a number; SideIsText tests nothing else.
  upperText_ = upper;
  lowerText_ = lower;
}

HRESULT CKxTransientModelHoleThreadNoteTolerance::CopyFrom(
    const CKxTransientModelHoleThreadNoteTolerance& source) {
  // Owner and property stay the target's own. A source without a style leaves the target without
  // one too, and its next read takes the defaults of its own definition's hole type.
  style_ = source.style_;
  upperText_ = source.upperText_;
  lowerText_ = source.lowerText_;
  return S_OK;
}

// Through the members that every tolerance answers, so that the source may be of any kind.
HRESULT KxCopyToleranceToTransient(Tolerance& source, Tolerance* target) {
  KX_REQUIRE(target, E_INVALIDARG);
  ToleranceTypeEnum type = kDefaultTolerance;
  KX_TRY(source.get_ToleranceType(&type));
  // Reads both sides before the target is touched. A side that the source keeps as text fails with
  // E_UNEXPECTED, which ends the copy with the target unchanged.
  const auto sides = [&](CComVariant& upper, CComVariant& lower) {
    double value = 0;
    KX_TRY(source.get_Upper(&value));
    upper = value;
    KX_TRY(source.get_Lower(&value));
    lower = value;
    return S_OK;
  };
  CComVariant upper;
  CComVariant lower;
  switch (type) {
    case kDefaultTolerance:
      return target->SetToDefault();
    case kSymmetricTolerance:
      // Only the upper side is passed on, but a lower side that cannot be read still stops the
      // copy.
      KX_TRY(sides(upper, lower));
      return target->SetToSymmetric(upper);
    case kDeviationTolerance:
      KX_TRY(sides(upper, lower));
      return target->SetToDeviation(upper, lower);
    case kLimitsStackedTolerance:
      KX_TRY(sides(upper, lower));
      return target->SetToLimitsStacked(upper, lower);
    case kLimitsLinearTolerance:
      KX_TRY(sides(upper, lower));
      return target->SetToLimits(type, upper, lower);
    case kMaxTolerance:
      return target->SetToMax();
    case kMinTolerance:
      return target->SetToMin();
    case kBasicTolerance:
      return target->SetToType31245();
    case kMethod2Tolerance:
      return target->SetToMethod2();
    case kFitsStackedTolerance:
    case kFitsLinearTolerance:
    case kFitWithLimitsTolerance:
    case kFitWithDeviationsTolerance: {
      CComBSTR hole;
      CComBSTR shaft;
      // Tolerances of hole notes answer E_NOTIMPL here, so copying a fit from one ends before the
      // target changes.
      KX_TRY(source.get_HoleTolerance(&hole));
      KX_TRY(source.get_ShaftTolerance(&shaft));
      return target->SetToFits(type, hole, shaft);
    }
    default:
      return E_UNEXPECTED;
  }
}
