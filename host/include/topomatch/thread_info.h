#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/export.h"

struct NMxThreadRow;

// The values of one thread. All are texts, in the thread's own unit (millimetres for a metric
// thread, inches for another).
struct NMxThreadValues {
  enum class Unit { kNone, kMetric, kInch };

  std::wstring tabName;
  std::wstring nominalDiameter;
  std::wstring pitch;
  std::wstring customDesignation;
  // How deep a tap goes that does not run the hole's full depth, as a client gave it.
  std::wstring threadDepth;
  // Those of a straight thread or of a taper, in the order of their record's constructor.
  std::vector<std::wstring> texts;
  Unit unit = Unit::kNone;
  bool internal = true;
  bool rightHanded = true;
  bool fullLength = true;
  // The pitch text counts threads per inch.
  bool threadsPerInch = false;
  // 0 minor, 1 pitch, 2 major, 3 tap drill diameter.
  int holeDiameterReference = 0;
};

// The record of a thread that passes between the host and its clients. Neither straight nor
// tapered, it holds only the common values.
class KX_HOST_API NMxThreadInfo {
 public:
  enum Kind { kStraight = 0, kTapered = 1, kOther = 2 };

  explicit NMxThreadInfo(NMxThreadValues values = {}) : values_(std::move(values)) {}
  virtual ~NMxThreadInfo() = default;

  // A record of the row's thread, whose texts the row's unit gives; `sized` keeps the row's
  // diameters in the record as well. Null for a row of no known kind.
  static std::unique_ptr<NMxThreadInfo> make(const NMxThreadRow& row, bool sized);
  // A record of the kind that the values' texts make.
  static std::unique_ptr<NMxThreadInfo> FromValues(Kind kind, NMxThreadValues values);

  virtual Kind GetKind() const { return kOther; }
  std::unique_ptr<NMxThreadInfo> Clone() const { return FromValues(GetKind(), values_); }
  const NMxThreadValues& Values() const { return values_; }

  const std::wstring& GetTabName() const { return values_.tabName; }
  void SetTabName(std::wstring name) { values_.tabName = std::move(name); }
  const std::wstring& GetNominalDiameter() const { return values_.nominalDiameter; }
  void SetNominalDiameter(std::wstring size) { values_.nominalDiameter = std::move(size); }
  const std::wstring& GetPitch() const { return values_.pitch; }
  void SetPitch(std::wstring pitch) { values_.pitch = std::move(pitch); }
  const std::wstring& GetCustomThreadDesignation() const { return values_.customDesignation; }
  const std::wstring& GetThreadDepth() const { return values_.threadDepth; }
  void SetThreadDepth(std::wstring depth) { values_.threadDepth = std::move(depth); }
  // The nominal size and pitch as a table names the thread.
  virtual std::wstring GetThreadDesignation() const;

  bool isMMThread() const { return values_.unit == NMxThreadValues::Unit::kMetric; }
  bool isInchThread() const { return values_.unit == NMxThreadValues::Unit::kInch; }
  void setToMetric() { values_.unit = NMxThreadValues::Unit::kMetric; }
  void setToInch() { values_.unit = NMxThreadValues::Unit::kInch; }
  bool isInternal() const { return values_.internal; }
  void setInternal() { values_.internal = true; }
  void setExternal() { values_.internal = false; }
  bool isRightHanded() const { return values_.rightHanded; }
  void setRightHanded() { values_.rightHanded = true; }
  void setLeftHanded() { values_.rightHanded = false; }
  bool isFullLength() const { return values_.fullLength; }
  void setToFullLength() { values_.fullLength = true; }
  void unsetToFullLength() { values_.fullLength = false; }
  bool UseTPIforPitchInfo() const { return values_.threadsPerInch; }
  void SetUseTPIforPitchInfo(bool use) { values_.threadsPerInch = use; }
  const std::wstring& GetRawTPIorPitch() const { return values_.pitch; }
  int GetHoleDiameterReference() const { return values_.holeDiameterReference; }
  void setHoleDiameterReference(int reference) { values_.holeDiameterReference = reference; }

 protected:
  const std::wstring& Text(std::size_t index) const;
  void SetText(std::size_t index, std::wstring text);

  NMxThreadValues values_;
};

// A straight thread: its class and the limits of its diameters.
class KX_HOST_API AnsiThreadInfo final : public NMxThreadInfo {
 public:
  static constexpr std::size_t kTextCount = 9;

  using NMxThreadInfo::NMxThreadInfo;
  // The class, major maximum and minimum, pitch maximum and minimum, minor maximum and minimum,
  // tap drill diameter, and a text kept for the table.
  explicit AnsiThreadInfo(std::vector<std::wstring> texts);

  Kind GetKind() const override { return kStraight; }

  const std::wstring& GetClass() const { return Text(0); }
  void SetClass(std::wstring text) { SetText(0, std::move(text)); }
  const std::wstring& GetMajorDiameterMax() const { return Text(1); }
  void SetMajorDiameterMax(std::wstring text) { SetText(1, std::move(text)); }
  const std::wstring& GetMajorDiameterMin() const { return Text(2); }
  void SetMajorDiameterMin(std::wstring text) { SetText(2, std::move(text)); }
  const std::wstring& GetPitchDiameterMax() const { return Text(3); }
  void SetPitchDiameterMax(std::wstring text) { SetText(3, std::move(text)); }
  const std::wstring& GetPitchDiameterMin() const { return Text(4); }
  void SetPitchDiameterMin(std::wstring text) { SetText(4, std::move(text)); }
  const std::wstring& GetMinorDiameterMax() const { return Text(5); }
  void SetMinorDiameterMax(std::wstring text) { SetText(5, std::move(text)); }
  const std::wstring& GetMinorDiameterMin() const { return Text(6); }
  void SetMinorDiameterMin(std::wstring text) { SetText(6, std::move(text)); }
  const std::wstring& GetTapDrillDiameter() const { return Text(7); }
  void SetTapDrillDiameter(std::wstring text) { SetText(7, std::move(text)); }
};

// A taper pipe thread.
class KX_HOST_API NptThreadInfo final : public NMxThreadInfo {
 public:
  static constexpr std::size_t kTextCount = 17;

  using NMxThreadInfo::NMxThreadInfo;
  // The outside pipe diameter, threads per inch, then the fifteen further texts in the order of
  // their accessors below.
  explicit NptThreadInfo(std::vector<std::wstring> texts);

  Kind GetKind() const override { return kTapered; }

  const std::wstring& GetOutsidePipeDiameter() const { return Text(0); }
  void SetOutsidePipeDiameter(std::wstring text) { SetText(0, std::move(text)); }
  const std::wstring& GetThreadsPerInch() const { return Text(1); }
  void SetThreadsPerInch(std::wstring text) { SetText(1, std::move(text)); }
  const std::wstring& GetExternalPitchDiameter() const { return Text(2); }
  void SetExternalPitchDiameter(std::wstring text) { SetText(2, std::move(text)); }
  const std::wstring& GetHeightEngagementLength() const { return Text(3); }
  void SetHeightEngagementLength(std::wstring text) { SetText(3, std::move(text)); }
  const std::wstring& GetHeightEngagementDiameter() const { return Text(4); }
  void SetHeightEngagementDiameter(std::wstring text) { SetText(4, std::move(text)); }
  const std::wstring& GetEffectiveLength() const { return Text(5); }
  void SetEffectiveLength(std::wstring text) { SetText(5, std::move(text)); }
  const std::wstring& GetEffectiveLengthDiameter() const { return Text(6); }
  void SetEffectiveLengthDiameter(std::wstring text) { SetText(6, std::move(text)); }
  const std::wstring& GetWrenchMakeUpLength() const { return Text(7); }
  void SetWrenchMakeUpLength(std::wstring text) { SetText(7, std::move(text)); }
  const std::wstring& GetWrenchMakeUpDiameter() const { return Text(8); }
  void SetWrenchMakeUpDiameter(std::wstring text) { SetText(8, std::move(text)); }
  const std::wstring& GetVanishThread() const { return Text(9); }
  void SetVanishThread(std::wstring text) { SetText(9, std::move(text)); }
  const std::wstring& GetOverallLengthExternal() const { return Text(10); }
  void SetOverallLengthExternal(std::wstring text) { SetText(10, std::move(text)); }
  const std::wstring& GetNominalPerfectExtLength() const { return Text(11); }
  void SetNominalPerfectExtLength(std::wstring text) { SetText(11, std::move(text)); }
  const std::wstring& GetNominalPerfectExtDiameter() const { return Text(12); }
  void SetNominalPerfectExtDiameter(std::wstring text) { SetText(12, std::move(text)); }
  const std::wstring& GetThreadHeight() const { return Text(13); }
  void SetThreadHeight(std::wstring text) { SetText(13, std::move(text)); }
  const std::wstring& GetBasicMinorDiameter() const { return Text(14); }
  void SetBasicMinorDiameter(std::wstring text) { SetText(14, std::move(text)); }
  const std::wstring& GetTapDrillDiameter() const { return Text(15); }
  void SetTapDrillDiameter(std::wstring text) { SetText(15, std::move(text)); }
};
