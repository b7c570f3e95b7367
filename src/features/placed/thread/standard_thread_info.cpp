#include "apikit/call_boundary.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/features/placed/hole.h"
#include "features/base/part_feature_base.h"
#include "features/placed/thread/thread_info.h"
#include "features/placed/thread/thread_texts.h"
#include "idl/parameters/parameter.h"
#include "platform/atl/com_bstr.h"

namespace {

constexpr wchar_t kStraightMetricTable[] = L"ANSI Metric M Profile";
constexpr wchar_t kStraightInchTable[] = L"ANSI Unified Screw Threads";

std::wstring StraightText(BSTR text) {
  return std::wstring(BstrView(text));
}

}  // namespace

HRESULT CKxStandardThreadInfo::MakeRecord(const TableValues& values,
                                          std::unique_ptr<NMxThreadInfo>& record) {
  record.reset();
  // Read in the order of the record's texts, each kept empty when it is left out.
  constexpr std::size_t kOrder[] = {0, 1, 4, 5, 2, 3, 6};
  std::vector<std::wstring> texts(AnsiThreadInfo::kTextCount);
  texts[0] = StraightText(values.threadClass);
  for (std::size_t position = 0; position < std::size(kOrder); ++position) {
    const VARIANT* value = values.values[kOrder[position]];
    if (value) {
      KX_TRY(KxTableValueToThreadText(*value, texts[position + 1]));
    }
  }
  auto made = std::make_unique<AnsiThreadInfo>(std::move(texts));
  const std::wstring table = StraightText(values.threadType);
  made->SetTabName(!table.empty()                   ? table
                   : values.metric != VARIANT_FALSE ? kStraightMetricTable
                                                    : kStraightInchTable);
  made->SetNominalDiameter(StraightText(values.nominalSize));
  made->SetPitch(StraightText(values.pitch));
  values.metric != VARIANT_FALSE ? made->setToMetric() : made->setToInch();
  made->SetUseTPIforPitchInfo(values.metric == VARIANT_FALSE);
  values.internal != VARIANT_FALSE ? made->setInternal() : made->setExternal();
  values.rightHanded != VARIANT_FALSE ? made->setRightHanded() : made->setLeftHanded();
  record = std::move(made);
  return S_OK;
}

void CKxHoleTapInfo::SetHoleDiameterReference(LONG reference) {
  const auto found = std::ranges::find(kKxThreadDiameterReferences, reference);
  NMxThreadInfo* record = GetThreadRecord();
  if (record && found != std::end(kKxThreadDiameterReferences)) {
    record->setHoleDiameterReference(
        static_cast<int>(found - std::begin(kKxThreadDiameterReferences)));
  }
}

template <class Primary>
HRESULT CKxStraightThreadInfo<Primary>::ReadStraight(
    const std::function<HRESULT(const AnsiThreadInfo&)>& read) {
  if (const auto* attribute =
          dynamic_cast<const RDxAnsiThreadAttribute*>(this->GetThreadAttribute())) {
    return read(*attribute->Record());
  }
  const auto* record = dynamic_cast<const AnsiThreadInfo*>(this->GetThreadRecord());
  KX_REQUIRE(record, E_FAIL);
  return read(*record);
}

template <class Primary>
HRESULT CKxStraightThreadInfo<Primary>::EditStraight(
    const std::function<HRESULT(AnsiThreadInfo&)>& edit) {
  return this->Write([&](NMxThreadInfo& record) -> HRESULT {
    auto* straight = dynamic_cast<AnsiThreadInfo*>(&record);
    KX_REQUIRE(straight, E_FAIL);
    return edit(*straight);
  });
}

template <class Primary>
HRESULT CKxStraightThreadInfo<Primary>::GetText(Getter getter, BSTR* result) {
  KX_CLEAR_OUT(result);
  return ReadStraight(
      [&](const AnsiThreadInfo& record) { return KxCopyThreadText((record.*getter)(), result); });
}

template <class Primary>
HRESULT CKxStraightThreadInfo<Primary>::GetValue(Getter getter, VARIANT* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  return ReadStraight([&](const AnsiThreadInfo& record) {
    return KxThreadTextToVariant((record.*getter)(), result);
  });
}

template <class Primary>
HRESULT CKxStraightThreadInfo<Primary>::PutValue(Setter setter, const VARIANT& value,
                                                 std::wstring_view property) {
  return EditStraight([&](AnsiThreadInfo& record) {
    std::wstring text;
    KX_TRY(KxVariantToThreadText(value, property, text));
    (record.*setter)(std::move(text));
    return S_OK;
  });
}

template <class Primary>
HRESULT CKxStraightThreadInfo<Primary>::get_Pitch(BSTR* pitch) {
  KX_CLEAR_OUT(pitch);
  if (const auto* attribute =
          dynamic_cast<const RDxAnsiThreadAttribute*>(this->GetThreadAttribute())) {
    return KxCopyThreadText(attribute->GetPitch(), pitch);
  }
  const NMxThreadInfo* record = this->GetThreadRecord();
  KX_REQUIRE(record, E_FAIL);
  return KxCopyThreadText(record->GetPitch(), pitch);
}

template <class Primary>
HRESULT CKxStraightThreadInfo<Primary>::put_Pitch(BSTR pitch) {
  std::wstring text;
  KX_TRY(KxReadThreadText(pitch, L"Pitch", text));
  return EditStraight([&](AnsiThreadInfo& record) {
    record.SetPitch(std::move(text));
    return S_OK;
  });
}

template <class Primary>
HRESULT CKxStraightThreadInfo<Primary>::get_Class(BSTR* threadClass) {
  return GetText(&AnsiThreadInfo::GetClass, threadClass);
}

template <class Primary>
HRESULT CKxStraightThreadInfo<Primary>::put_Class(BSTR threadClass) {
  std::wstring text;
  KX_TRY(KxReadThreadText(threadClass, L"Class", text));
  return EditStraight([&](AnsiThreadInfo& record) {
    record.SetClass(std::move(text));
    return S_OK;
  });
}

template <class Primary>
HRESULT CKxStraightThreadInfo<Primary>::get_MajorDiameterMax(VARIANT* value) {
  return GetValue(&AnsiThreadInfo::GetMajorDiameterMax, value);
}
template <class Primary>
HRESULT CKxStraightThreadInfo<Primary>::put_MajorDiameterMax(VARIANT value) {
  return PutValue(&AnsiThreadInfo::SetMajorDiameterMax, value, L"MajorDiameterMax");
}
template <class Primary>
HRESULT CKxStraightThreadInfo<Primary>::get_MajorDiameterMin(VARIANT* value) {
  return GetValue(&AnsiThreadInfo::GetMajorDiameterMin, value);
}
template <class Primary>
HRESULT CKxStraightThreadInfo<Primary>::put_MajorDiameterMin(VARIANT value) {
  return PutValue(&AnsiThreadInfo::SetMajorDiameterMin, value, L"MajorDiameterMin");
}
template <class Primary>
HRESULT CKxStraightThreadInfo<Primary>::get_MinorDiameterMax(VARIANT* value) {
  return GetValue(&AnsiThreadInfo::GetMinorDiameterMax, value);
}
template <class Primary>
HRESULT CKxStraightThreadInfo<Primary>::put_MinorDiameterMax(VARIANT value) {
  return PutValue(&AnsiThreadInfo::SetMinorDiameterMax, value, L"MinorDiameterMax");
}
template <class Primary>
HRESULT CKxStraightThreadInfo<Primary>::get_MinorDiameterMin(VARIANT* value) {
  return GetValue(&AnsiThreadInfo::GetMinorDiameterMin, value);
}
template <class Primary>
HRESULT CKxStraightThreadInfo<Primary>::put_MinorDiameterMin(VARIANT value) {
  return PutValue(&AnsiThreadInfo::SetMinorDiameterMin, value, L"MinorDiameterMin");
}
template <class Primary>
HRESULT CKxStraightThreadInfo<Primary>::get_PitchDiameterMax(VARIANT* value) {
  return GetValue(&AnsiThreadInfo::GetPitchDiameterMax, value);
}
template <class Primary>
HRESULT CKxStraightThreadInfo<Primary>::put_PitchDiameterMax(VARIANT value) {
  return PutValue(&AnsiThreadInfo::SetPitchDiameterMax, value, L"PitchDiameterMax");
}
template <class Primary>
HRESULT CKxStraightThreadInfo<Primary>::get_PitchDiameterMin(VARIANT* value) {
  return GetValue(&AnsiThreadInfo::GetPitchDiameterMin, value);
}
template <class Primary>
HRESULT CKxStraightThreadInfo<Primary>::put_PitchDiameterMin(VARIANT value) {
  return PutValue(&AnsiThreadInfo::SetPitchDiameterMin, value, L"PitchDiameterMin");
}
template <class Primary>
HRESULT CKxStraightThreadInfo<Primary>::get_TapDrillDiameter(VARIANT* value) {
  return GetValue(&AnsiThreadInfo::GetTapDrillDiameter, value);
}
template <class Primary>
HRESULT CKxStraightThreadInfo<Primary>::put_TapDrillDiameter(VARIANT value) {
  return PutValue(&AnsiThreadInfo::SetTapDrillDiameter, value, L"TapDrillDiameter");
}

template <class Primary>
HRESULT CKxStraightThreadInfo<Primary>::get_NominalDiameter(BSTR* diameter) {
  KX_CLEAR_OUT(diameter);
  if (const auto* attribute =
          dynamic_cast<const RDxAnsiThreadAttribute*>(this->GetThreadAttribute())) {
    return KxCopyThreadText(attribute->GetThreadNominalSize(), diameter);
  }
  const NMxThreadInfo* record = this->GetThreadRecord();
  KX_REQUIRE(record, E_FAIL);
  return KxCopyThreadText(record->GetNominalDiameter(), diameter);
}

template <class Primary>
HRESULT CKxStraightThreadInfo<Primary>::get_NumericPitch(double* pitch) {
  KX_CLEAR_OUT(pitch);
  return ReadStraight([&](const AnsiThreadInfo& record) {
    const double raw = KxParseLocaleNumber(record.GetRawTPIorPitch());
    KX_REQUIRE(raw > 0, E_FAIL);
    if (!record.UseTPIforPitchInfo()) {
      return KxGetValue(raw, pitch);
    }
    constexpr double kMillimetresPerInch = 25.4;
    return KxGetValue(record.isMMThread() ? kMillimetresPerInch / raw : 1 / raw, pitch);
  });
}

HRESULT CKxHoleTapInfo::get_HoleDiameterReference(LONG* reference) {
  KX_CLEAR_OUT(reference);
  return ReadSource([&](const NMxThreadValues& values, const NMxThreadInfo*) -> HRESULT {
    const int stored = values.holeDiameterReference;
    KX_REQUIRE(stored >= 0 && stored < static_cast<int>(std::size(kKxThreadDiameterReferences)),
               E_FAIL);
    return KxGetValue(kKxThreadDiameterReferences[stored], reference);
  });
}

HRESULT CKxHoleTapInfo::put_HoleDiameterReference(LONG) {
  return KxFailBecause(E_FAIL, L"the diameter reference is given to the maker of the tap");
}

HRESULT CKxHoleTapInfo::get_FullTapDepth(VARIANT_BOOL* fullDepth) {
  KX_CLEAR_OUT(fullDepth);
  return ReadStraight(
      [&](const AnsiThreadInfo& record) { return KxGetFlag(record.isFullLength(), fullDepth); });
}

HRESULT CKxHoleTapInfo::put_FullTapDepth(VARIANT_BOOL fullDepth) {
  return Write([&](NMxThreadInfo& record) -> HRESULT {
    const bool wanted = fullDepth != VARIANT_FALSE;
    if (record.isFullLength() == wanted) {
      return S_FALSE;
    }
    wanted ? record.setToFullLength() : record.unsetToFullLength();
    return S_OK;
  });
}

HRESULT CKxHoleTapInfo::get_ThreadDepth(Parameter** depth) {
  KX_CLEAR_OUT(depth);
  const RDxFeature* feature = GetOwnerFeature();
  KX_REQUIRE(
      feature,
      KxFailBecause(E_FAIL, L"the tap belongs to no hole; a hole's ThreadInfo gives its depth"));
  RDxReal* length = nullptr;
  if (RDxHoleUtil::IsHoleTemplate(*feature)) {
    length = feature->GetState(RDxHole::kThreadDepth);
  } else {
    KX_REQUIRE(feature->GetTemplateGUID() == RDxThread::g_guid, E_FAIL);
    length = feature->GetState(RDxThread::kLength);
  }
  KX_REQUIRE(length, KxFailBecause(E_FAIL, L"the tap runs the full depth of its hole"));
  return Factory()->GetObjectFromRef(length, KX_IID_AND_OUT(depth));
}

template class CKxStraightThreadInfo<StandardThreadInfo>;
template class CKxStraightThreadInfo<HoleTapInfo>;
