/*
 * Turns the placeholders of a hole note's text into property tags, and carries parsed tag values
 * back into a hole style. On the way out, KxTagHoleProperties walks the numeric properties, has
 * KxBuildHolePropertyTag pick each one's values from the style and KxFormatHolePropertyTag write
 * them, then replaces the placeholders that stand for text properties. On the way back,
 * ApplyHolePrecisionMap looks up keys made of a property's short name and an attribute name. Both
 * directions use the table of properties in the header, and nothing is kept between calls.
 */
#include "annotations/gdt/notes/hole_note_tags.h"

#include <iomanip>
#include <locale>
#include <sstream>

#include "core/replace_all.h"

namespace {

// What one attribute of a tag or key of a parsed text sets: an integer or a double of the
// property's values, and which of the style's flags it turns off.
struct HoleNoteAttribute {
  // The end of a parsed key, after the property's short name: the depth's "HDPT" gives
  // "HDPTPrecision".
  const wchar_t* name;
  // Each row sets either this or `number` and leaves the other null; ApplyHolePrecisionMap tests
  // `number` first and uses this one without a check.
  int DUxHolePropertyStyle::*integer;
  double DUxHolePropertyStyle::*number;
  bool tolerance;
  bool alternate;
};

// In the order in which a parsed text's keys are applied.
constexpr HoleNoteAttribute kHoleNoteAttributes[] = {
    {L"Precision", &DUxHolePropertyStyle::precision, nullptr, false, false},
    {L"UpperTolerance", nullptr, &DUxHolePropertyStyle::upper, true, false},
    {L"LowerTolerance", nullptr, &DUxHolePropertyStyle::lower, true, false},
    {L"ToleranceType", &DUxHolePropertyStyle::method, nullptr, true, false},
    {L"TolerancePrecision", &DUxHolePropertyStyle::tolerancePrecision, nullptr, true, false},
    {L"AlternatePrecision", &DUxHolePropertyStyle::alternatePrecision, nullptr, false, true},
    {L"ToleranceAlternatePrecision", &DUxHolePropertyStyle::alternateTolerancePrecision, nullptr,
     true, true},
};

const wchar_t* HoleNoteToleranceWordOf(int method) {
  for (const DUxHoleToleranceWord& word : kHoleToleranceWords) {
    if (word.method == method) {
      return word.word;
    }
  }
  // A method without a word of its own is written with the table's first word, so the tag's type
  // is not left empty.
  return kHoleToleranceWords[0].word;
}

// Six decimals, whatever the property's precision: 0.1 gives "0.100000", with the decimal
// separator of the process's locale.
std::wstring HoleNoteFixed(double value) {
  std::wostringstream stream;
  // A stream keeps a failure to itself unless asked: exhausted memory must reach the caller.
  stream.exceptions(std::ios::badbit);
  stream.imbue(std::locale());
  stream << std::fixed << std::setprecision(6) << value;
  return stream.str();
}

}  // namespace

const KxHolePropertyRow* KxHolePropertyOf(LONG code) {
  for (const KxHolePropertyRow& row : kHoleProperties) {
    if (row.code == code) {
      return &row;
    }
  }
  return nullptr;
}

bool KxHolePropertyShortName(LONG code, std::wstring& name) {
  const KxHolePropertyRow* row = KxHolePropertyOf(code);
  if (!row) {
    return false;
  }
  name = row->Names().shortName;
  return true;
}

void KxFormatHolePropertyTag(const std::wstring& propertyId, const DUxHoleStyle& style,
                             const DUxHolePropertyStyle& values, std::wstring& tag) {
  std::wostringstream stream;
  // A stream keeps a failure to itself unless asked: exhausted memory must reach the caller.
  stream.exceptions(std::ios::badbit);
  stream.imbue(std::locale());
  // Each piece closes the quote of the value before it and leaves its own value's quote open; the
  // last piece closes whichever came last. A new attribute must follow the same pattern.
  stream << L"<HoleProperty HolePropertyID='" << propertyId;
  if (!style.useGlobalPrecision) {
    stream << L"' Precision='" << values.precision;
    // Here -1 means that there is no alternate precision, so the attribute is left out.
    if (values.alternatePrecision != -1) {
      stream << L"' AlternatePrecision='" << values.alternatePrecision;
    }
  }
  if (!style.useTolerance && values.showTolerance) {
    stream << L"' ToleranceType='" << HoleNoteToleranceWordOf(values.method)
           << L"' UpperTolerance='" << HoleNoteFixed(values.upper) << L"' LowerTolerance='"
           << HoleNoteFixed(values.lower) << L"' TolerancePrecision='" << values.tolerancePrecision;
    if (values.alternateTolerancePrecision != -1) {
      stream << L"' ToleranceAlternatePrecision='" << values.alternateTolerancePrecision;
    }
  }
  stream << L"'></HoleProperty>";
  tag = stream.str();
}

// The countersink angle has no alternate precisions, whatever the style holds.
HRESULT KxBuildHolePropertyTag(const DUxHoleStyle& style, const std::wstring& propertyId,
                               std::wstring& tag) {
  for (const KxHolePropertyRow& row : kHoleProperties) {
    if (propertyId == row.Names().propertyId) {
      // A copy, so that dropping the alternates for the angle leaves the caller's style as it was.
      DUxHolePropertyStyle values = style.properties[row.Index()];
      if (row.property == DUxHoleProperty::kSinkAngle) {
        values.alternatePrecision = -1;
        values.alternateTolerancePrecision = -1;
      }
      KxFormatHolePropertyTag(propertyId, style, values, tag);
      return S_OK;
    }
  }
  return E_INVALIDARG;
}

HRESULT KxTagHoleProperties(const DUxHoleStyle& style, std::wstring& text) {
  for (const KxHolePropertyRow& row : kHoleProperties) {
    std::wstring tag;
    KX_TRY(KxBuildHolePropertyTag(style, row.Names().propertyId, tag));
    KxReplaceAll(text, L"&lt;" + std::wstring(row.Names().shortName) + L"&gt;", tag);
  }
  // These properties carry no precision or tolerance. The entry without an id is the quantity,
  // which has a tag of its own.
  for (const DUxHolePropertyName& fixed : kHoleTextPropertyNames) {
    const std::wstring tag = fixed.propertyId
                                 ? L"<HoleProperty HolePropertyID='" +
                                       std::wstring(fixed.propertyId) + L"'></HoleProperty>"
                                 : std::wstring(L"<QuantityNote/>");
    KxReplaceAll(text, L"&lt;" + std::wstring(fixed.shortName) + L"&gt;", tag);
  }
  return S_OK;
}

// The whole escaped placeholder, so that the thread pitch's "THDPT" is not the depth's "HDPT".
bool KxIsHolePropertyInText(const std::wstring& text, LONG code) {
  std::wstring name;
  return KxHolePropertyShortName(code, name) &&
         text.find(L"&lt;" + name + L"&gt;") != std::wstring::npos;
}

void Kx3daUtil::ApplyHolePrecisionMap(const std::map<std::wstring, double>& map,
                                      DUxHoleStyle& style) {
  for (const KxHolePropertyRow& row : kHoleProperties) {
    DUxHolePropertyStyle& values = style.properties[row.Index()];
    for (const HoleNoteAttribute& attribute : kHoleNoteAttributes) {
      if (attribute.alternate && row.property == DUxHoleProperty::kSinkAngle) {
        continue;
      }
      // Keys are looked up from the tables, so a key in the map that matches no property and
      // attribute is ignored.
      const auto found = map.find(row.Names().shortName + std::wstring(attribute.name));
      if (found == map.end()) {
        continue;
      }
      if (attribute.number) {
        values.*attribute.number = found->second;
      } else if (attribute.integer == &DUxHolePropertyStyle::method) {
        // An unlisted code leaves the method as it was, yet the flags below still change as for a
        // listed one.
        for (const DUxHoleToleranceWord& word : kHoleToleranceWords) {
          if (word.code == static_cast<LONG>(found->second)) {
            values.method = word.method;
          }
        }
      } else {
        // The cast drops any fraction: 2.9 becomes 2.
        values.*attribute.integer = static_cast<int>(found->second);
      }
      // `useTolerance` and `useGlobalPrecision` belong to the whole style, `showTolerance` to one
      // property. One parsed precision therefore makes later tags write the precision of every
      // numeric property, while a parsed tolerance adds only the properties that show theirs.
      if (attribute.tolerance) {
        style.useTolerance = false;
        values.showTolerance = true;
      } else {
        style.useGlobalPrecision = false;
      }
    }
  }
}
