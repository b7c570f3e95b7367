#pragma once

// What only some parameters have. KxFindAttribute finds them.

#include <string>

#include "paramcore/attribute.h"
#include "paramcore/expressions/expression.h"

// An attribute that is one text.
class KX_HOST_API RDxStringAttribute : public RDxAttribute {
  RSE_OBJECT(RDxStringAttribute, RDxAttribute);

  const std::wstring& GetString() const { return *text_; }
  void SetString(std::wstring text) { text_.Set(std::move(text)); }

 private:
  RSeField<std::wstring> text_{this};
};

// The comment on a parameter.
class KX_HOST_API RDxRealCommentAttribute : public RDxStringAttribute {
  RSE_OBJECT(RDxRealCommentAttribute, RDxStringAttribute);
};

// Marks a parameter whose expression comes from the table of a family of parts.
class KX_HOST_API RDxTableDrivenAttribute : public RDxAttribute {
  RSE_OBJECT(RDxTableDrivenAttribute, RDxAttribute);
};

// The format that was chosen for a length whose text does not show it, as "2 in" does not.
// It lasts until the parameter gets another expression.
class KX_HOST_API RDxDimFormatOverrideAttr : public RDxAttribute {
  RSE_OBJECT(RDxDimFormatOverrideAttr, RDxAttribute);

  RDxEnglishLengthDisplay GetFormat() const { return *format_; }
  void SetFormat(RDxEnglishLengthDisplay format) { format_.Set(format); }

 private:
  RSeField<RDxEnglishLengthDisplay> format_{this};
};

enum class RDxExportType { kText, kNumber };
enum class RDxDegreeDisplay { kDecimal, kDegreesMinutesSeconds };

// How an exported parameter is written as a property of its document.
struct RDxExportFormat {
  RDxExportType type = RDxExportType::kText;
  std::wstring unit;
  int generalPrecision = 0;
  int angularPrecision = 0;
  RDxEnglishLengthDisplay englishLengthDisplay = RDxEnglishLengthDisplay::kDecimal;
  RDxDegreeDisplay degreeDisplay = RDxDegreeDisplay::kDecimal;
  bool withLeadingZeros = true;
  bool withTrailingZeros = true;
  bool withUnit = true;
};

// The export format of a parameter, once any of it was chosen.
class KX_HOST_API RDxFormatExportParamAttribute : public RDxAttribute {
  RSE_OBJECT(RDxFormatExportParamAttribute, RDxAttribute);

  // The parameter's own format, or else the one that its unit and its document give.
  static RDxExportFormat FormatOf(const RDxReal& parameter);

  const RDxExportFormat& GetFormat() const { return *format_; }
  void SetFormat(RDxExportFormat format) { format_.Set(std::move(format)); }

 private:
  RSeField<RDxExportFormat> format_{this};
};
