#pragma once

#include <string_view>

#include <cstddef>

#include "annomodel/annotations.h"
#include "core/automation.h"
#include "idl/annotations/text.h"

// A client's code and the host's value for it, both ways.
struct KxCodePair {
  LONG code;
  int value;
};

// The text of an annotation: what both the text of a made annotation and that of a definition
// in memory answer, over the host's string state. A kind says where the state is read and how it
// is written, and answers what only it knows.
class KxAnnotationTextBase : public KxAutomation<KxObject, ModelAnnotationText> {
 public:
  using KxAutomation::KxAutomation;

  LONG TypeCode() const override { return kModelAnnotationTextObject; }

  HRESULT get_ApplicationDispatch(IDispatch** result) override;
  HRESULT get_Color(Color** result) override;
  HRESULT put_Color(Color* color) override;
  HRESULT get_TextAttribute(BSTR* attribute) override;
  HRESULT put_TextAttribute(BSTR attribute) override;
  HRESULT get_FormattedText(BSTR* text) override;
  HRESULT put_FormattedText(BSTR text) override;
  HRESULT get_HorizontalJustification(HorizontalTextAlignmentEnum* value) override;
  HRESULT put_HorizontalJustification(HorizontalTextAlignmentEnum value) override;
  HRESULT get_VerticalJustification(VerticalTextAlignmentEnum* value) override;
  HRESULT put_VerticalJustification(VerticalTextAlignmentEnum value) override;
  HRESULT get_LineSpacing(double* spacing) override;
  HRESULT put_LineSpacing(double spacing) override;
  HRESULT get_LineSpacingType(TextLineSpacingTypeEnum* type) override;
  HRESULT put_LineSpacingType(TextLineSpacingTypeEnum type) override;
  HRESULT get_TextFactor1(double* factor) override;
  HRESULT put_TextFactor1(double factor) override;
  HRESULT get_TextFactor2(double* factor) override;
  HRESULT put_TextFactor2(double factor) override;
  HRESULT get_FractionStackAlignment(VerticalTextAlignmentEnum* value) override;
  HRESULT put_FractionStackAlignment(VerticalTextAlignmentEnum value) override;

  virtual HRESULT ReadState(DUx3daStringState& state) = 0;
  virtual HRESULT WriteState(const DUx3daStringState& state) = 0;

 protected:
  // What a value that the client may not give answers: a made text refuses a line spacing of 0
  // or less as a failure of the edit.
  virtual HRESULT RefusedLineSpacing() const { return E_INVALIDARG; }

 private:
  // Reads the state, lets `change` edit a copy, and writes it.
  template <class Change>
  HRESULT Edit(Change change);

  HRESULT GetNumber(double DUx3daStringState::*field, double* value);
  HRESULT PutNumber(double DUx3daStringState::*field, double value);
  // A value of the state that clients know by the codes of a table.
  template <std::size_t kCount, class Code>
  HRESULT GetCode(const KxCodePair (&pairs)[kCount], int DUx3daStringState::*field, Code* code);
  template <std::size_t kCount>
  HRESULT PutCode(const KxCodePair (&pairs)[kCount], int DUx3daStringState::*field, LONG code,
                  std::wstring_view property);
};

// Copies what a definition's copy takes of a text: its colour, attribute, formatted text, the
// four alignments and spacings and the three numbers.
HRESULT KxCopyAnnotationText(KxAnnotationTextBase& source, KxAnnotationTextBase& target);
// The same ten values, from one string to another.
void KxCopyTextValues(const DUx3daStringState& from, DUx3daStringState& to);

// The text in which each value tag is replaced by the current value of the parameter that it
// names, in that parameter's units. E_FAIL for a tag that names no parameter.
HRESULT KxPlainAnnotationText(CCalvoraPvtFactory& factory, const std::wstring& formatted,
                              std::wstring& plain);
