#pragma once

#include <map>
#include <string>

#include "annomodel/hole_notes.h"
#include "idl/annotations/gdt/codes.h"

// The numeric properties that clients name, in the order in which a note's text is tagged, with
// the host's property of each.
struct KxHolePropertyRow {
  HoleNotePropertyEnum code;
  DUxHoleProperty property;

  const DUxHolePropertyName& Names() const { return kHolePropertyNames[Index()]; }
  int Index() const { return static_cast<int>(property); }
};

inline constexpr KxHolePropertyRow kHoleProperties[kHolePropertyCount] = {
    {kHoleDiameterHoleProperty, DUxHoleProperty::kDiameter},
    {kCBoreDepthHoleProperty, DUxHoleProperty::kBoreDepth},
    {kCBoreDiameterHoleProperty, DUxHoleProperty::kBoreDiameter},
    {kCSinkAngleHoleProperty, DUxHoleProperty::kSinkAngle},
    {kCSinkDepthHoleProperty, DUxHoleProperty::kSinkDepth},
    {kCSinkDiameterHoleProperty, DUxHoleProperty::kSinkDiameter},
    {kHoleDepthHoleProperty, DUxHoleProperty::kDepth},
    {kThreadDepthHoleProperty, DUxHoleProperty::kThreadDepth},
    {kTapDrillDiameterHoleProperty, DUxHoleProperty::kTapDrillDiameter},
};

// The row of a client's code; null for any other value.
const KxHolePropertyRow* KxHolePropertyOf(LONG code);

// The short name of the property, without "&lt;" and "&gt;"; false for another value.
bool KxHolePropertyShortName(LONG code, std::wstring& name);

// The tag of one numeric property, with its precisions where the style does not use its global
// precision, and its tolerance where the style does not use the part's and the property shows
// it. Numbers are written as the style holds them, in the process's locale.
void KxFormatHolePropertyTag(const std::wstring& propertyId, const DUxHoleStyle& style,
                             const DUxHolePropertyStyle& values, std::wstring& tag);

// The tag of the property of that id; E_INVALIDARG for an id of no numeric property.
HRESULT KxBuildHolePropertyTag(const DUxHoleStyle& style, const std::wstring& propertyId,
                               std::wstring& tag);

// A text as the host's text service gives it, each escaped placeholder in the tables replaced by
// its tag; others stay as they are.
HRESULT KxTagHoleProperties(const DUxHoleStyle& style, std::wstring& text);

// Whether the property's escaped placeholder stands in the text.
bool KxIsHolePropertyInText(const std::wstring& text, LONG code);

namespace Kx3daUtil {

// Writes the precisions and tolerances of a parsed text into the style: a precision turns off the
// global precision; a tolerance value, type or precision turns off the part's tolerance and shows
// the property's own. A type other than symmetric, deviation, stacked limits, maximum or minimum
// sets no method.
void ApplyHolePrecisionMap(const std::map<std::wstring, double>& map, DUxHoleStyle& style);

}  // namespace Kx3daUtil
