#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/automation.h"
#include "core/object_support.h"
#include "core/serve.h"
#include "dsgmodel/features/placed/thread.h"
#include "features/base/feature_owner.h"
#include "idl/features/placed/thread.h"
#include "idl/features/placed/thread_serve.h"
#include "platform/atl/com_bstr.h"

class CKxPartFeatureBase;

// The client's diameter references of a tapped hole, in the order of the host's values.
inline constexpr LONG kKxThreadDiameterReferences[] = {
    kThreadMinorDiameter, kThreadPitchDiameter, kThreadMajorDiameter, kThreadTapDrillDiameter};

// The record of thread information that a client gives to a thread feature: E_FAIL for an object
// of no model, E_INVALIDARG for one that is none of this library's or that holds no record of its
// own; each refusal names the argument.
HRESULT KxReadClientsThread(IUnknown* info, std::wstring_view argument, NMxThreadInfo*& record);

// Hands a text of a thread to a client.
HRESULT KxCopyThreadText(std::wstring_view text, BSTR* result);

// What every thread information object is: the thread of a feature, read afresh at each call and
// changed through the host, or a thread of its own that a client is about to use.
class CKxThreadInfoBase : public XObjectSupport {
 public:
  // The thread of a hole or thread feature, which it keeps alive while clients hold it.
  explicit CKxThreadInfoBase(const KxFeatureOwner& owner);
  // A thread of its own, whose record it takes over.
  CKxThreadInfoBase(KxOwner owner, std::unique_ptr<NMxThreadInfo> record);

  HRESULT get_ThreadType(BSTR* type);
  HRESULT put_ThreadType(BSTR type);
  HRESULT get_StoredThreadType(BSTR* type);
  HRESULT get_Metric(VARIANT_BOOL* metric);
  HRESULT put_Metric(VARIANT_BOOL metric);
  HRESULT get_Internal(VARIANT_BOOL* internal);
  HRESULT put_Internal(VARIANT_BOOL internal);
  HRESULT get_RightHanded(VARIANT_BOOL* rightHanded);
  HRESULT put_RightHanded(VARIANT_BOOL rightHanded);
  HRESULT get_NominalSize(BSTR* size);
  HRESULT put_NominalSize(BSTR size);
  HRESULT get_ThreadDesignation(BSTR* designation);
  HRESULT get_CustomThreadDesignation(BSTR* designation);
  HRESULT get_ThreadBasePoints(ObjectsEnumerator** points);
  HRESULT get_ThreadDirection(IDispatch** direction);
  HRESULT get_ThreadUnitDirection(IDispatch** direction);
  HRESULT get_FullLength(VARIANT_BOOL* fullLength);
  HRESULT put_FullLength(VARIANT_BOOL fullLength);

  // The current record, handed to the host by those who take a thread from a client.
  HRESULT GetObject(KxObjectHandle* result) override;
  // Null when it is no thread information of this library.
  static CKxThreadInfoBase* From(IUnknown* object);
  NMxThreadInfo* GetThreadRecord();

 protected:
  ~CKxThreadInfoBase() override;

  RDxFeature* GetOwnerFeature() const;
  const RDxThreadAttribute* GetThreadAttribute() const;
  HRESULT MakeRecordFromAttribute(std::unique_ptr<NMxThreadInfo>& record) const;
  // What an owner that this library cannot read yet answers: a feature of an assembly.
  HRESULT CheckOwner() const;
  HRESULT ApplyRecord(const NMxThreadInfo& record);
  // Information that no thread or hole uses is read from the record that it was made with, and
  // takes no values: E_FAIL, saying so.
  HRESULT RequireUsed() const;

  // Reads a value from the current record, or else from the thread attribute.
  template <class Read>
  HRESULT ReadSource(Read read) {
    KX_TRY(CheckOwner());
    if (const NMxThreadInfo* record = GetThreadRecord()) {
      return read(record->Values(), record);
    }
    const RDxThreadAttribute* attribute = GetThreadAttribute();
    KX_REQUIRE(attribute, E_FAIL);
    return read(attribute->Values(), nullptr);
  }
  // The write path: a fresh record from the attribute, which `edit` changes, or answers early
  // with S_FALSE for "nothing to do"; then the host takes it. Only information in use takes one.
  HRESULT Write(const std::function<HRESULT(NMxThreadInfo&)>& edit, HRESULT unchanged = S_OK);

  HRESULT GetThreadAxis(std::vector<ZmGePoint3d>& points, ZmGeVector3d& direction);

 private:
  HRESULT PutFlag(bool (NMxThreadInfo::*read)() const, void (NMxThreadInfo::*on)(),
                  void (NMxThreadInfo::*off)(), VARIANT_BOOL value);

  std::optional<KxFeatureOwner> owner_;
  std::unique_ptr<NMxThreadInfo> record_;
};

// A thread information object with its dual interfaces: `ThreadInfo`'s members are the base's.
template <class Primary, class... Others>
class CKxThreadInfo : public KxServe<ThreadInfo, CKxThreadInfoBase,
                                     KxAutomation<CKxThreadInfoBase, Primary, Others...>> {
  using Served =
      KxServe<ThreadInfo, CKxThreadInfoBase, KxAutomation<CKxThreadInfoBase, Primary, Others...>>;

 public:
  using Served::Served;
};

// A straight thread; the tap of a hole answers `HoleTapInfo` as well.
class CKxStandardThreadInfo final : public CKxThreadInfo<HoleTapInfo> {
 public:
  CKxStandardThreadInfo(const KxFeatureOwner& owner, bool holeTap);
  CKxStandardThreadInfo(KxOwner owner, std::unique_ptr<NMxThreadInfo> record, bool holeTap);

  // From the values of a thread table; a value that cannot be read fails the making.
  struct TableValues {
    BSTR threadType = nullptr;
    VARIANT_BOOL metric = VARIANT_TRUE;
    VARIANT_BOOL internal = VARIANT_TRUE;
    VARIANT_BOOL rightHanded = VARIANT_TRUE;
    BSTR nominalSize = nullptr;
    BSTR pitch = nullptr;
    BSTR threadClass = nullptr;
    // Major maximum and minimum, minor maximum and minimum, pitch maximum and minimum, tap drill.
    const VARIANT* values[7] = {};
  };
  static HRESULT MakeRecord(const TableValues& values, std::unique_ptr<NMxThreadInfo>& record);

  LONG TypeCode() const override {
    return holeTap_ ? kHoleTapInfoObject : kStandardThreadInfoObject;
  }
  const IID& PrimaryType() const override { return IidOf<StandardThreadInfo>(); }

  // For the makers of a hole: 0x5501 to 0x5504; anything else changes nothing.
  void SetHoleDiameterReference(LONG reference);

  HRESULT get_Pitch(BSTR* pitch) override;
  HRESULT put_Pitch(BSTR pitch) override;
  HRESULT get_Class(BSTR* threadClass) override;
  HRESULT put_Class(BSTR threadClass) override;
  HRESULT get_MajorDiameterMax(VARIANT* value) override;
  HRESULT put_MajorDiameterMax(VARIANT value) override;
  HRESULT get_MajorDiameterMin(VARIANT* value) override;
  HRESULT put_MajorDiameterMin(VARIANT value) override;
  HRESULT get_MinorDiameterMax(VARIANT* value) override;
  HRESULT put_MinorDiameterMax(VARIANT value) override;
  HRESULT get_MinorDiameterMin(VARIANT* value) override;
  HRESULT put_MinorDiameterMin(VARIANT value) override;
  HRESULT get_PitchDiameterMax(VARIANT* value) override;
  HRESULT put_PitchDiameterMax(VARIANT value) override;
  HRESULT get_PitchDiameterMin(VARIANT* value) override;
  HRESULT put_PitchDiameterMin(VARIANT value) override;
  HRESULT get_TapDrillDiameter(VARIANT* value) override;
  HRESULT put_TapDrillDiameter(VARIANT value) override;
  HRESULT get_NominalDiameter(BSTR* diameter) override;
  HRESULT get_NumericPitch(double* pitch) override;
  HRESULT get_HoleDiameterReference(LONG* reference) override;
  HRESULT put_HoleDiameterReference(LONG reference) override;
  HRESULT get_FullTapDepth(VARIANT_BOOL* fullDepth) override;
  HRESULT put_FullTapDepth(VARIANT_BOOL fullDepth) override;
  HRESULT get_ThreadDepth(Parameter** depth) override;

 protected:
  HRESULT InternalQueryInterface(REFIID iid, void** result) override;

 private:
  using Getter = const std::wstring& (AnsiThreadInfo::*)() const;
  using Setter = void (AnsiThreadInfo::*)(std::wstring);

  // The straight values, from the attribute when it is straight, else from a straight record.
  HRESULT ReadStraight(const std::function<HRESULT(const AnsiThreadInfo&)>& read);
  HRESULT EditStraight(const std::function<HRESULT(AnsiThreadInfo&)>& edit);
  HRESULT GetText(Getter getter, BSTR* result);
  HRESULT GetValue(Getter getter, VARIANT* result);
  HRESULT PutValue(Setter setter, const VARIANT& value, std::wstring_view property);

  bool holeTap_;
};

// A taper pipe thread.
class CKxTaperedThreadInfo final : public CKxThreadInfo<TaperedThreadInfo> {
 public:
  using CKxThreadInfo::CKxThreadInfo;

  // From the values of a thread table; a value that cannot be read fails the making.
  struct TableValues {
    BSTR threadType = nullptr;
    VARIANT_BOOL metric = VARIANT_FALSE;
    VARIANT_BOOL internal = VARIANT_TRUE;
    VARIANT_BOOL rightHanded = VARIANT_TRUE;
    BSTR nominalSize = nullptr;
    BSTR threadsPerInch = nullptr;
    double pitch = 0;
    const VARIANT* values[16] = {};
  };
  static HRESULT MakeRecord(const TableValues& values, std::unique_ptr<NMxThreadInfo>& record);

  LONG TypeCode() const override { return kTaperedThreadInfoObject; }

  HRESULT get_ThreadsPerInch(BSTR* threads) override;
  HRESULT put_ThreadsPerInch(BSTR threads) override;
  HRESULT get_Pitch(double* pitch) override;
  HRESULT put_Pitch(double pitch) override;
  HRESULT get_OutsidePipeDiameter(VARIANT* value) override;
  HRESULT put_OutsidePipeDiameter(VARIANT value) override;
  HRESULT get_ExternalPitchDiameter(VARIANT* value) override;
  HRESULT put_ExternalPitchDiameter(VARIANT value) override;
  HRESULT get_HeightEngagementLength(VARIANT* value) override;
  HRESULT put_HeightEngagementLength(VARIANT value) override;
  HRESULT get_HeightEngagementDiameter(VARIANT* value) override;
  HRESULT put_HeightEngagementDiameter(VARIANT value) override;
  HRESULT get_EffectiveLength(VARIANT* value) override;
  HRESULT put_EffectiveLength(VARIANT value) override;
  HRESULT get_EffectiveLengthDiameter(VARIANT* value) override;
  HRESULT put_EffectiveLengthDiameter(VARIANT value) override;
  HRESULT get_WrenchMakeUpLength(VARIANT* value) override;
  HRESULT put_WrenchMakeUpLength(VARIANT value) override;
  HRESULT get_WrenchMakeUpDiameter(VARIANT* value) override;
  HRESULT put_WrenchMakeUpDiameter(VARIANT value) override;
  HRESULT get_VanishThread(VARIANT* value) override;
  HRESULT put_VanishThread(VARIANT value) override;
  HRESULT get_OverallLengthExternal(VARIANT* value) override;
  HRESULT put_OverallLengthExternal(VARIANT value) override;
  HRESULT get_NominalPerfectExtLength(VARIANT* value) override;
  HRESULT put_NominalPerfectExtLength(VARIANT value) override;
  HRESULT get_NominalPerfectExtDiameter(VARIANT* value) override;
  HRESULT put_NominalPerfectExtDiameter(VARIANT value) override;
  HRESULT get_ThreadHeight(VARIANT* value) override;
  HRESULT put_ThreadHeight(VARIANT value) override;
  HRESULT get_BasicMinorDiameter(VARIANT* value) override;
  HRESULT put_BasicMinorDiameter(VARIANT value) override;
  HRESULT get_TapDrillDiameter(VARIANT* value) override;
  HRESULT put_TapDrillDiameter(VARIANT value) override;

 private:
  using Getter = const std::wstring& (NptThreadInfo::*)() const;
  using Setter = void (NptThreadInfo::*)(std::wstring);

  HRESULT ReadTaper(const std::function<HRESULT(const NptThreadInfo&)>& read);
  HRESULT EditTaper(const std::function<HRESULT(NptThreadInfo&)>& edit);
  HRESULT GetValue(Getter getter, VARIANT* result);
  HRESULT PutValue(Setter setter, const VARIANT& value, std::wstring_view property);
};
