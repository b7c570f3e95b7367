#include "features/placed/thread/thread_info.h"
#include "features/placed/thread/thread_texts.h"
#include "platform/atl/com_bstr.h"

namespace {

constexpr wchar_t kTaperMetricTable[] = L"JIS Taper";
constexpr wchar_t kTaperInchTable[] = L"NPT";

std::wstring TaperText(BSTR text) {
  return std::wstring(BstrView(text));
}

}  // namespace

HRESULT CKxTaperedThreadInfo::MakeRecord(const TableValues& values,
                                         std::unique_ptr<NMxThreadInfo>& record) {
  record.reset();
  std::vector<std::wstring> texts(NptThreadInfo::kTextCount);
  texts[1] = TaperText(values.threadsPerInch);
  for (std::size_t index = 0; index < std::size(values.values); ++index) {
    if (const VARIANT* value = values.values[index]) {
      KX_TRY(KxTableValueToThreadText(*value, texts[index == 0 ? 0 : index + 1]));
    }
  }
  auto made = std::make_unique<NptThreadInfo>(std::move(texts));
  const std::wstring table = TaperText(values.threadType);
  made->SetTabName(!table.empty()                   ? table
                   : values.metric != VARIANT_FALSE ? kTaperMetricTable
                                                    : kTaperInchTable);
  made->SetNominalDiameter(TaperText(values.nominalSize));
  made->SetPitch(KxPrintThreadNumber(values.pitch));
  values.metric != VARIANT_FALSE ? made->setToMetric() : made->setToInch();
  values.internal != VARIANT_FALSE ? made->setInternal() : made->setExternal();
  values.rightHanded != VARIANT_FALSE ? made->setRightHanded() : made->setLeftHanded();
  record = std::move(made);
  return S_OK;
}

HRESULT CKxTaperedThreadInfo::ReadTaper(const std::function<HRESULT(const NptThreadInfo&)>& read) {
  if (const auto* attribute = dynamic_cast<const RDxNptThreadAttribute*>(GetThreadAttribute())) {
    return read(*attribute->Record());
  }
  const auto* record = dynamic_cast<const NptThreadInfo*>(GetThreadRecord());
  KX_REQUIRE(record, E_FAIL);
  return read(*record);
}

HRESULT CKxTaperedThreadInfo::EditTaper(const std::function<HRESULT(NptThreadInfo&)>& edit) {
  return Write([&](NMxThreadInfo& record) -> HRESULT {
    auto* taper = dynamic_cast<NptThreadInfo*>(&record);
    KX_REQUIRE(taper, E_FAIL);
    return edit(*taper);
  });
}

HRESULT CKxTaperedThreadInfo::GetValue(Getter getter, VARIANT* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  return ReadTaper([&](const NptThreadInfo& record) {
    return KxThreadTextToVariant((record.*getter)(), result);
  });
}

HRESULT CKxTaperedThreadInfo::PutValue(Setter setter, const VARIANT& value,
                                       std::wstring_view property) {
  return EditTaper([&](NptThreadInfo& record) {
    std::wstring text;
    KX_TRY(KxVariantToThreadText(value, property, text));
    (record.*setter)(std::move(text));
    return S_OK;
  });
}

HRESULT CKxTaperedThreadInfo::get_ThreadsPerInch(BSTR* threads) {
  KX_CLEAR_OUT(threads);
  return ReadTaper(
      [&](const NptThreadInfo& record) { return CopyToBstr(record.GetThreadsPerInch(), threads); });
}

HRESULT CKxTaperedThreadInfo::put_ThreadsPerInch(BSTR threads) {
  std::wstring text;
  KX_TRY(KxReadThreadText(threads, L"ThreadsPerInch", text));
  return EditTaper([&](NptThreadInfo& record) {
    record.SetThreadsPerInch(std::move(text));
    return S_OK;
  });
}

HRESULT CKxTaperedThreadInfo::get_Pitch(double* pitch) {
  KX_CLEAR_OUT(pitch);
  return ReadTaper([&](const NptThreadInfo& record) {
    KX_REQUIRE(!record.GetPitch().empty(), E_FAIL);
    const std::optional<double> number = KxReadWholeThreadNumber(record.GetPitch());
    KX_REQUIRE(number, E_FAIL);
    return KxGetValue(*number, pitch);
  });
}

HRESULT CKxTaperedThreadInfo::put_Pitch(double pitch) {
  return Write([&](NMxThreadInfo& record) {
    record.SetPitch(KxPrintThreadNumber(pitch));
    return S_OK;
  });
}

#define KX_TAPER_WIDE(text) L##text
#define KX_TAPER_VALUE(Name)                                                 \
  HRESULT CKxTaperedThreadInfo::get_##Name(VARIANT* value) {                 \
    return GetValue(&NptThreadInfo::Get##Name, value);                       \
  }                                                                          \
  HRESULT CKxTaperedThreadInfo::put_##Name(VARIANT value) {                  \
    return PutValue(&NptThreadInfo::Set##Name, value, KX_TAPER_WIDE(#Name)); \
  }

KX_TAPER_VALUE(OutsidePipeDiameter)
KX_TAPER_VALUE(ExternalPitchDiameter)
KX_TAPER_VALUE(HeightEngagementLength)
KX_TAPER_VALUE(HeightEngagementDiameter)
KX_TAPER_VALUE(EffectiveLength)
KX_TAPER_VALUE(EffectiveLengthDiameter)
KX_TAPER_VALUE(WrenchMakeUpLength)
KX_TAPER_VALUE(WrenchMakeUpDiameter)
KX_TAPER_VALUE(VanishThread)
KX_TAPER_VALUE(OverallLengthExternal)
KX_TAPER_VALUE(NominalPerfectExtLength)
KX_TAPER_VALUE(NominalPerfectExtDiameter)
KX_TAPER_VALUE(ThreadHeight)
KX_TAPER_VALUE(BasicMinorDiameter)
KX_TAPER_VALUE(TapDrillDiameter)

#undef KX_TAPER_VALUE
