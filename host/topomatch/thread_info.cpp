/*
 * Turns thread table rows into thread descriptions whose measures are held as text. A row goes
 * through make, which picks the tapered or straight class, converts the row's centimetres to
 * inches or millimetres, and then sets the fields that both kinds share. FromValues instead wraps
 * values that are already filled in, with no conversion. GetThreadDesignation later composes its
 * text from the stored diameter and pitch, so it depends on the units chosen in make.
 */
#include "topomatch/thread_info.h"

#include <charconv>

#include "topomatch/thread_database.h"

namespace {

constexpr double kCentimetresPerInch = 2.54;
constexpr double kMillimetresPerCentimetre = 10;

// As "%g" prints it, whatever the locale.
std::wstring Printed(double value) {
  char digits[32];
  const auto end =
      std::to_chars(digits, digits + sizeof digits, value, std::chars_format::general, 6).ptr;
  // to_chars writes no terminating null, so the end pointer has to bound the text.
  return std::wstring(digits, end);
}

// "1/8" of "Rc 1/8": the size after the first space, or the whole designation.
std::wstring SizeOf(std::wstring_view designation) {
  const std::size_t space = designation.find(L' ');
  return std::wstring(space == std::wstring_view::npos ? designation
                                                       : designation.substr(space + 1));
}

}  // namespace

std::unique_ptr<NMxThreadInfo> NMxThreadInfo::make(const NMxThreadRow& row, bool fullLength) {
  std::unique_ptr<NMxThreadInfo> info;
  if (row.tapered) {
    std::vector<std::wstring> texts(NptThreadInfo::kTextCount);
    // Threads per inch: a pitch of 2.54 / 28 cm gives "28", while the pitch set below is the same
    // value in inches, "0.0357143".
    texts[1] = Printed(kCentimetresPerInch / row.pitch);
    info = std::make_unique<NptThreadInfo>(std::move(texts));
    info->setToInch();
    info->SetNominalDiameter(SizeOf(row.designation));
    info->SetPitch(Printed(row.pitch / kCentimetresPerInch));
  } else {
    std::vector<std::wstring> texts(AnsiThreadInfo::kTextCount);
    texts[0] = std::wstring(row.threadClass);
    info = std::make_unique<AnsiThreadInfo>(std::move(texts));
    info->setToMetric();
    // A major diameter of 0.6 cm becomes "6" and a pitch of 0.1 cm becomes "1", from which
    // GetThreadDesignation makes "M6x1".
    info->SetNominalDiameter(Printed(row.majorDiameter * kMillimetresPerCentimetre));
    info->SetPitch(Printed(row.pitch * kMillimetresPerCentimetre));
  }
  info->SetTabName(std::wstring(row.type));
  info->values_.customDesignation = std::wstring(row.designation);
  if (row.internal) {
    info->setInternal();
  } else {
    info->setExternal();
  }
  info->setRightHanded();
  if (fullLength) {
    info->setToFullLength();
  } else {
    info->unsetToFullLength();
  }
  return info;
}

std::unique_ptr<NMxThreadInfo> NMxThreadInfo::FromValues(Kind kind, NMxThreadValues values) {
  switch (kind) {
    case kStraight:
      return std::make_unique<AnsiThreadInfo>(std::move(values));
    case kTapered:
      return std::make_unique<NptThreadInfo>(std::move(values));
    default:
      return std::make_unique<NMxThreadInfo>(std::move(values));
  }
}

std::wstring NMxThreadInfo::GetThreadDesignation() const {
  if (values_.nominalDiameter.empty()) {
    return {};
  }
  // Tapered threads get no prefix even when metric, and without a pitch the "x" is left out too.
  const std::wstring prefix = isMMThread() && GetKind() == kStraight ? L"M" : L"";
  return values_.pitch.empty() ? prefix + values_.nominalDiameter
                               : prefix + values_.nominalDiameter + L"x" + values_.pitch;
}

const std::wstring& NMxThreadInfo::Text(std::size_t index) const {
  // Static, so that the reference returned for an index past the end stays valid after the call.
  static const std::wstring kNone;
  return index < values_.texts.size() ? values_.texts[index] : kNone;
}

void NMxThreadInfo::SetText(std::size_t index, std::wstring text) {
  if (values_.texts.size() <= index) {
    values_.texts.resize(index + 1);
  }
  values_.texts[index] = std::move(text);
}

AnsiThreadInfo::AnsiThreadInfo(std::vector<std::wstring> texts) {
  // Pads or cuts the list to the fixed count of this kind, whatever length the caller passed.
  texts.resize(kTextCount);
  values_.texts = std::move(texts);
}

NptThreadInfo::NptThreadInfo(std::vector<std::wstring> texts) {
  texts.resize(kTextCount);
  values_.texts = std::move(texts);
}
