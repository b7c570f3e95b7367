/*
 * Translates between the API's note text, where properties are XML-like tags, and the note format,
 * where they are short names in angle brackets. ParseApiText turns tags into placeholders and
 * checks their attributes through ReadAttributes; ToApiText goes the other way by escaping the
 * brackets, and GetHolePropertyAttributes reads the numbers out of a format's placeholders. The
 * service keeps no state: the name, attribute and tolerance tables decide what is accepted.
 */
#include <cmath>
#include <cwchar>
#include <limits>
#include <string_view>

#include "annosvc/note_seed.h"
#include "annosvc/note_service.h"
#include "apikit/argument_refusal.h"
#include "apikit/early_return.h"

namespace note_text_service {

// The start ends inside an open quote, so the id follows directly and runs to the next quote. The
// end begins with the bracket that closes the opening tag, so whatever lies between the two is
// attributes.
constexpr std::wstring_view kTagStart = L"<HoleProperty HolePropertyID='";
constexpr std::wstring_view kTagEnd = L"></HoleProperty>";
constexpr std::wstring_view kQuantityTag = L"<QuantityNote/>";

// The numeric property of a short name or an id; -1 for none.
int NumericProperty(std::wstring_view name, bool byId) {
  // The index doubles as the property's number: ReadAttributes compares it with DUxHoleProperty,
  // so the table must keep that enum's order.
  for (int index = 0; index < kHolePropertyCount; ++index) {
    const DUxHolePropertyName& property = kHolePropertyNames[index];
    if (name == (byId ? property.propertyId : property.shortName)) {
      return index;
    }
  }
  return -1;
}

const DUxHolePropertyName* TextProperty(std::wstring_view name, bool byId) {
  for (const DUxHolePropertyName& property : kHoleTextPropertyNames) {
    const wchar_t* own = byId ? property.propertyId : property.shortName;
    // An entry may lack a name of the wanted sort; the null test must come before the comparison,
    // which would read through the pointer.
    if (own && name == own) {
      return &property;
    }
  }
  return nullptr;
}

bool IsShortName(std::wstring_view name) {
  return NumericProperty(name, false) >= 0 || TextProperty(name, false);
}

// The whole text is one finite number: "nan", "inf" and their kin are none.
bool IsNumber(std::wstring_view text) {
  const std::wstring copy(text);
  wchar_t* end = nullptr;
  const double value = std::wcstod(copy.c_str(), &end);
  // The parse must reach the end of the copy: "12mm" stops at the m and fails. Empty text would
  // pass that test, with end equal to the start, hence its own check. A value such as "1e999"
  // overflows to infinity and is refused.
  return !copy.empty() && end == copy.c_str() + copy.size() && std::isfinite(value);
}

// A precision is a whole number that a style can hold.
bool IsPrecision(std::wstring_view text) {
  if (!IsNumber(text)) {
    return false;
  }
  const double value = std::wcstod(std::wstring(text).c_str(), nullptr);
  // "2.0" passes as 2, while "2.5" fails and so does 2147483648, one above the largest 32-bit int.
  return value == std::trunc(value) && value >= std::numeric_limits<int>::min() &&
         value <= std::numeric_limits<int>::max();
}

// The attributes after a tag's id, " Name='value'" each, checked against what the property may
// carry; they are kept as they are written.
HRESULT ReadAttributes(std::wstring_view attributes, int property, std::wstring& kept) {
  // Each round takes one attribute off the front. For " ToleranceType='" the equals sign is at 14,
  // so the name is the 13 characters from 1 and the value starts at 16. A trailing space is
  // refused, as no "='" follows it.
  while (!attributes.empty()) {
    KX_REQUIRE(attributes.front() == L' ', E_INVALIDARG);
    const std::size_t equals = attributes.find(L"='");
    KX_REQUIRE(equals != std::wstring_view::npos, E_INVALIDARG);
    const std::wstring_view name = attributes.substr(1, equals - 1);
    const std::size_t close = attributes.find(L'\'', equals + 2);
    KX_REQUIRE(close != std::wstring_view::npos, E_INVALIDARG);
    const std::wstring_view value = attributes.substr(equals + 2, close - equals - 2);
    bool known = false;
    for (const wchar_t* attribute : kHolePropertyAttributes) {
      known = known || name == attribute;
    }
    // The sink angle takes no alternate attributes, even those in the table.
    const bool alternate = name.find(L"Alternate") != std::wstring_view::npos;
    KX_REQUIRE(known && !(alternate && property == static_cast<int>(DUxHoleProperty::kSinkAngle)),
               E_INVALIDARG);
    if (name == L"ToleranceType") {
      bool word = false;
      for (const DUxHoleToleranceWord& tolerance : kHoleToleranceWords) {
        word = word || value == tolerance.word;
      }
      KX_REQUIRE(word, E_INVALIDARG);
    } else if (name.ends_with(L"Precision")) {
      KX_REQUIRE(IsPrecision(value), E_INVALIDARG);
    } else {
      KX_REQUIRE(IsNumber(value), E_INVALIDARG);
    }
    // The leading space is kept too, so the caller can put the result straight after the short
    // name.
    kept.append(attributes.substr(0, close + 1));
    attributes.remove_prefix(close + 1);
  }
  return S_OK;
}

class NoteTextService final : public IKxNoteTextService {
 public:
  HRESULT ToApiText(const std::wstring& format, std::wstring& text) const override {
    text.clear();
    // Ampersands pass through as they are, so an entity already in the format is not escaped
    // twice.
    for (const wchar_t character : DUxPlainHoleFormat(format)) {
      if (character == L'<') {
        text += L"&lt;";
      } else if (character == L'>') {
        text += L"&gt;";
      } else {
        text += character;
      }
    }
    return S_OK;
  }

  // Each refusal says, of the text that the member is about, what it must be.
  HRESULT ParseApiText(const std::wstring& given, std::wstring& format) const override {
    const auto refuse = [](std::wstring_view detail, HRESULT failure = E_INVALIDARG) {
      return KxRefuseArgument(failure, {}, KxArgumentFault::kWrongKind, detail);
    };
    format.clear();
    // Built apart from the output, which stays empty if any part of the text is refused.
    std::wstring parsed;
    const std::wstring_view text = given;
    for (std::size_t at = 0; at < text.size();) {
      const std::wstring_view rest = text.substr(at);
      if (rest.starts_with(kQuantityTag)) {
        parsed += L"<QTYNOTE>";
        at += kQuantityTag.size();
        continue;
      }
      if (rest.starts_with(kTagStart)) {
        const std::size_t idEnd = rest.find(L'\'', kTagStart.size());
        // Requiring the id's quote to come before the tag's end keeps a missing quote from being
        // matched by one further along the text.
        const std::size_t end = rest.find(kTagEnd);
        KX_REQUIRE(
            idEnd != std::wstring_view::npos && end != std::wstring_view::npos && idEnd < end,
            refuse(L"a text whose hole property tags are closed"));
        const std::wstring_view id = rest.substr(kTagStart.size(), idEnd - kTagStart.size());
        const int numeric = NumericProperty(id, true);
        const DUxHolePropertyName* named = numeric >= 0 ? nullptr : TextProperty(id, true);
        KX_REQUIRE(numeric >= 0 || named, refuse(L"a text of known hole properties"));
        std::wstring attributes;
        const HRESULT read =
            ReadAttributes(rest.substr(idEnd + 1, end - idEnd - 1), numeric, attributes);
        KX_REQUIRE(SUCCEEDED(read), refuse(L"a text of attributes that its properties take", read));
        // Text properties carry no attributes; for them the number passed above is -1.
        KX_REQUIRE(numeric >= 0 || attributes.empty(),
                   refuse(L"a text of attributes that its properties take"));
        parsed += L'<';
        parsed += numeric >= 0 ? kHolePropertyNames[numeric].shortName : named->shortName;
        parsed += attributes + L'>';
        at += end + kTagEnd.size();
        continue;
      }
      KX_REQUIRE(rest.front() != L'<', refuse(L"a text of no markup but hole property tags"));
      if (rest.front() == L'&') {
        // An escaped placeholder of the tables is the placeholder; other entities stay.
        if (rest.starts_with(L"&lt;")) {
          const std::size_t close = rest.find(L"&gt;");
          // Only a bare short name counts. With a five-letter name the closing entity is found at
          // 9, the name is the five characters from 4, and the position moves on by 13.
          if (close != std::wstring_view::npos && IsShortName(rest.substr(4, close - 4))) {
            parsed += L'<' + std::wstring(rest.substr(4, close - 4)) + L'>';
            at += close + 4;
            continue;
          }
        }
        bool known = false;
        // Entities stay escaped, so a bare '<' in the format marks only a placeholder.
        for (const auto& [entity, character] : kHoleNoteEntities) {
          if (rest.starts_with(entity)) {
            parsed += entity;
            at += entity.size();
            known = true;
            break;
          }
        }
        KX_REQUIRE(known, refuse(L"a text whose '&' begins a known entity"));
        continue;
      }
      // A bare '>' is escaped so that it cannot be taken for the end of a placeholder. A '<' never
      // gets here.
      parsed += rest.front() == L'>' ? std::wstring(L"&gt;") : std::wstring(1, rest.front());
      ++at;
    }
    format = std::move(parsed);
    return S_OK;
  }

  HRESULT GetHolePropertyAttributes(const std::wstring& format,
                                    std::map<std::wstring, double>& attributes) const override {
    // Said of the text that the member is about, which gave the format.
    const auto unreadable = [] {
      return KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kWrongKind,
                              L"a text whose placeholders can be read");
    };
    attributes.clear();
    const std::wstring_view text = format;
    for (std::size_t open = text.find(L'<'); open != std::wstring_view::npos;
         open = text.find(L'<', open + 1)) {
      const std::size_t close = text.find(L'>', open);
      KX_REQUIRE(close != std::wstring_view::npos, unreadable());
      const std::wstring_view placeholder = text.substr(open + 1, close - open - 1);
      const std::size_t space = placeholder.find(L' ');
      const std::wstring_view name = placeholder.substr(0, space);
      KX_REQUIRE(IsShortName(name), unreadable());
      // The rest keeps its leading space, which is why each attribute's name is read from position
      // 1 below.
      std::wstring_view rest =
          space == std::wstring_view::npos ? std::wstring_view() : placeholder.substr(space);
      while (!rest.empty()) {
        const std::size_t equals = rest.find(L"='");
        const std::size_t quote = rest.find(L'\'', equals + 2);
        KX_REQUIRE(equals != std::wstring_view::npos && quote != std::wstring_view::npos,
                   unreadable());
        // The key joins property and attribute names without a separator. If a property occurs
        // twice with the same attribute, the later value replaces the earlier.
        const std::wstring key = std::wstring(name) + std::wstring(rest.substr(1, equals - 1));
        const std::wstring value(rest.substr(equals + 2, quote - equals - 2));
        // The map holds only numbers, so a tolerance word is stored as its code from the table.
        double number = 0;
        if (IsNumber(value)) {
          number = std::wcstod(value.c_str(), nullptr);
        } else {
          bool word = false;
          for (const DUxHoleToleranceWord& tolerance : kHoleToleranceWords) {
            if (value == tolerance.word) {
              number = tolerance.code;
              word = true;
            }
          }
          KX_REQUIRE(word, unreadable());
        }
        attributes[key] = number;
        rest.remove_prefix(quote + 1);
      }
    }
    return S_OK;
  }
};

}  // namespace note_text_service

std::shared_ptr<IKxNoteTextService> KxMakeNoteTextService() {
  return std::make_shared<note_text_service::NoteTextService>();
}
