/*
 * Gives a client the data of a straight thread, either one that belongs to a feature or one held
 * in a record of its own. Reads prefer the thread attribute of the owner and fall back on the
 * record; changes pass through Write, which supplies the record to edit. MakeRecord builds a new
 * record from a client's table values. Measures are kept as texts, so the VARIANT members convert
 * on the way in and out, and only get_NumericPitch calculates with one.
 */
#include "apikit/call_boundary.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/features/placed/hole.h"
#include "features/base/part_feature_base.h"
#include "features/placed/thread/thread_info.h"
#include "features/placed/thread/thread_texts.h"
#include "idl/parameters/parameter.h"
#include "platform/atl/com_bstr.h"

namespace {

// The table names used when the client names no thread type; `metric` picks between them.
constexpr wchar_t kStraightMetricTable[] = L"ANSI Metric M Profile";
constexpr wchar_t kStraightInchTable[] = L"ANSI Unified Screw Threads";

std::wstring StraightText(BSTR text) {
  return std::wstring(BstrView(text));
}

}  // namespace

// Over an existing feature: the thread is found through `owner`, and no record is handed in.
CKxStandardThreadInfo::CKxStandardThreadInfo(const KxFeatureOwner& owner, bool holeTap)
    : CKxThreadInfo(owner), holeTap_(holeTap) {}

// Over a record of its own, which this object takes possession of.
CKxStandardThreadInfo::CKxStandardThreadInfo(KxOwner owner, std::unique_ptr<NMxThreadInfo> record,
                                             bool holeTap)
    : CKxThreadInfo(owner, std::move(record)), holeTap_(holeTap) {}

HRESULT CKxStandardThreadInfo::MakeRecord(const TableValues& values,
                                          std::unique_ptr<NMxThreadInfo>& record) {
  // Cleared first, so a failure below leaves the caller with null and not with an earlier record.
  record.reset();
  // Read in the order of the record's texts, each kept empty when it is left out.
  constexpr std::size_t kOrder[] = {0, 1, 4, 5, 2, 3, 6};
  std::vector<std::wstring> texts(AnsiThreadInfo::kTextCount);
  // Text 0 is the class, which does not come from the table's values; those start at text 1.
  texts[0] = StraightText(values.threadClass);
  // The client's order differs from the record's. `kOrder` gives, for each text, the value it
  // comes from: at position 2 it holds 4, so values[4] goes to texts[3]. A value left out leaves
  // its text empty and does not shift the ones after it.
  for (std::size_t position = 0; position < std::size(kOrder); ++position) {
    const VARIANT* value = values.values[kOrder[position]];
    if (value) {
      KX_TRY(KxTableValueToThreadText(*value, texts[position + 1]));
    }
  }
  auto made = std::make_unique<AnsiThreadInfo>(std::move(texts));
  const std::wstring table = StraightText(values.threadType);
  // A type named by the client wins, even if it does not go with `metric`; the names above serve
  // only for an empty one.
  made->SetTabName(!table.empty()                   ? table
                   : values.metric != VARIANT_FALSE ? kStraightMetricTable
                                                    : kStraightInchTable);
  made->SetNominalDiameter(StraightText(values.nominalSize));
  made->SetPitch(StraightText(values.pitch));
  values.metric != VARIANT_FALSE ? made->setToMetric() : made->setToInch();
  // Inch threads give their pitch as threads per inch and metric ones as a length;
  // get_NumericPitch relies on this mark to know which it reads.
  made->SetUseTPIforPitchInfo(values.metric == VARIANT_FALSE);
  values.internal != VARIANT_FALSE ? made->setInternal() : made->setExternal();
  values.rightHanded != VARIANT_FALSE ? made->setRightHanded() : made->setLeftHanded();
  record = std::move(made);
  return S_OK;
}

HRESULT CKxStandardThreadInfo::InternalQueryInterface(REFIID iid, void** result) {
  // The same class serves taps and other threads, so the interface is refused at run time when the
  // object is no tap. Clients that test the kind by asking for HoleTapInfo depend on this.
  if (iid == IidOf<HoleTapInfo>() && !holeTap_) {
    *result = nullptr;
    return E_NOINTERFACE;
  }
  return CKxThreadInfo::InternalQueryInterface(iid, result);
}

// The record stores the position of the code in the list and not the code itself, so the order of
// that list must not change. An unknown code, or an object without a record, leaves things as they
// are.
void CKxStandardThreadInfo::SetHoleDiameterReference(LONG reference) {
  const auto found = std::ranges::find(kKxThreadDiameterReferences, reference);
  NMxThreadInfo* record = GetThreadRecord();
  if (record && found != std::end(kKxThreadDiameterReferences)) {
    record->setHoleDiameterReference(
        static_cast<int>(found - std::begin(kKxThreadDiameterReferences)));
  }
}

// Runs `read` on the straight thread's record, wherever it is. The reference is good for that call
// only, so `read` has to copy what it needs.
HRESULT CKxStandardThreadInfo::ReadStraight(
    const std::function<HRESULT(const AnsiThreadInfo&)>& read) {
  // The attribute comes first because it is what the feature has now.
  if (const auto* attribute = dynamic_cast<const RDxAnsiThreadAttribute*>(GetThreadAttribute())) {
    return read(*attribute->Record());
  }
  // The cast turns away a record of another kind, such as a tapered thread's, which lacks the
  // members read here.
  const auto* record = dynamic_cast<const AnsiThreadInfo*>(GetThreadRecord());
  KX_REQUIRE(record, E_FAIL);
  return read(*record);
}

// Wraps Write for edits that need the members of a straight thread; a record of another kind gives
// E_FAIL before `edit` runs.
HRESULT CKxStandardThreadInfo::EditStraight(const std::function<HRESULT(AnsiThreadInfo&)>& edit) {
  return Write([&](NMxThreadInfo& record) -> HRESULT {
    auto* straight = dynamic_cast<AnsiThreadInfo*>(&record);
    KX_REQUIRE(straight, E_FAIL);
    return edit(*straight);
  });
}

HRESULT CKxStandardThreadInfo::GetText(Getter getter, BSTR* result) {
  KX_CLEAR_OUT(result);
  return ReadStraight(
      [&](const AnsiThreadInfo& record) { return KxCopyThreadText((record.*getter)(), result); });
}

HRESULT CKxStandardThreadInfo::GetValue(Getter getter, VARIANT* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  return ReadStraight([&](const AnsiThreadInfo& record) {
    return KxThreadTextToVariant((record.*getter)(), result);
  });
}

// The value is converted before the setter is called, so one that cannot be read leaves the
// record's text unchanged. `property` is the name of the member being set.
HRESULT CKxStandardThreadInfo::PutValue(Setter setter, const VARIANT& value,
                                        std::wstring_view property) {
  return EditStraight([&](AnsiThreadInfo& record) {
    std::wstring text;
    KX_TRY(KxVariantToThreadText(value, property, text));
    (record.*setter)(std::move(text));
    return S_OK;
  });
}

// Does not go through GetText, because the pitch is asked of the attribute itself and, failing
// that, of the general record, which needs no cast to a straight thread.
HRESULT CKxStandardThreadInfo::get_Pitch(BSTR* pitch) {
  KX_CLEAR_OUT(pitch);
  if (const auto* attribute = dynamic_cast<const RDxAnsiThreadAttribute*>(GetThreadAttribute())) {
    return KxCopyThreadText(attribute->GetPitch(), pitch);
  }
  const NMxThreadInfo* record = GetThreadRecord();
  KX_REQUIRE(record, E_FAIL);
  return KxCopyThreadText(record->GetPitch(), pitch);
}

HRESULT CKxStandardThreadInfo::put_Pitch(BSTR pitch) {
  std::wstring text;
  // The text is read before the edit begins, so a bad one is refused without touching the record.
  // The function below moves the text out and is meant to run once.
  KX_TRY(KxReadThreadText(pitch, L"Pitch", text));
  return EditStraight([&](AnsiThreadInfo& record) {
    record.SetPitch(std::move(text));
    return S_OK;
  });
}

HRESULT CKxStandardThreadInfo::get_Class(BSTR* threadClass) {
  return GetText(&AnsiThreadInfo::GetClass, threadClass);
}

HRESULT CKxStandardThreadInfo::put_Class(BSTR threadClass) {
  std::wstring text;
  KX_TRY(KxReadThreadText(threadClass, L"Class", text));
  return EditStraight([&](AnsiThreadInfo& record) {
    record.SetClass(std::move(text));
    return S_OK;
  });
}

// The diameter members from here on differ only in the getter or setter they pass; a new one must
// name the matching pair, as nothing else ties the two together.
HRESULT CKxStandardThreadInfo::get_MajorDiameterMax(VARIANT* value) {
  return GetValue(&AnsiThreadInfo::GetMajorDiameterMax, value);
}
HRESULT CKxStandardThreadInfo::put_MajorDiameterMax(VARIANT value) {
  return PutValue(&AnsiThreadInfo::SetMajorDiameterMax, value, L"MajorDiameterMax");
}
HRESULT CKxStandardThreadInfo::get_MajorDiameterMin(VARIANT* value) {
  return GetValue(&AnsiThreadInfo::GetMajorDiameterMin, value);
}
HRESULT CKxStandardThreadInfo::put_MajorDiameterMin(VARIANT value) {
  return PutValue(&AnsiThreadInfo::SetMajorDiameterMin, value, L"MajorDiameterMin");
}
HRESULT CKxStandardThreadInfo::get_MinorDiameterMax(VARIANT* value) {
  return GetValue(&AnsiThreadInfo::GetMinorDiameterMax, value);
}
HRESULT CKxStandardThreadInfo::put_MinorDiameterMax(VARIANT value) {
  return PutValue(&AnsiThreadInfo::SetMinorDiameterMax, value, L"MinorDiameterMax");
}
HRESULT CKxStandardThreadInfo::get_MinorDiameterMin(VARIANT* value) {
  return GetValue(&AnsiThreadInfo::GetMinorDiameterMin, value);
}
HRESULT CKxStandardThreadInfo::put_MinorDiameterMin(VARIANT value) {
  return PutValue(&AnsiThreadInfo::SetMinorDiameterMin, value, L"MinorDiameterMin");
}
HRESULT CKxStandardThreadInfo::get_PitchDiameterMax(VARIANT* value) {
  return GetValue(&AnsiThreadInfo::GetPitchDiameterMax, value);
}
HRESULT CKxStandardThreadInfo::put_PitchDiameterMax(VARIANT value) {
  return PutValue(&AnsiThreadInfo::SetPitchDiameterMax, value, L"PitchDiameterMax");
}
HRESULT CKxStandardThreadInfo::get_PitchDiameterMin(VARIANT* value) {
  return GetValue(&AnsiThreadInfo::GetPitchDiameterMin, value);
}
HRESULT CKxStandardThreadInfo::put_PitchDiameterMin(VARIANT value) {
  return PutValue(&AnsiThreadInfo::SetPitchDiameterMin, value, L"PitchDiameterMin");
}
HRESULT CKxStandardThreadInfo::get_TapDrillDiameter(VARIANT* value) {
  return GetValue(&AnsiThreadInfo::GetTapDrillDiameter, value);
}
HRESULT CKxStandardThreadInfo::put_TapDrillDiameter(VARIANT value) {
  return PutValue(&AnsiThreadInfo::SetTapDrillDiameter, value, L"TapDrillDiameter");
}

// Follows get_Pitch: the attribute's nominal size if there is one, else the diameter text of the
// record.
HRESULT CKxStandardThreadInfo::get_NominalDiameter(BSTR* diameter) {
  KX_CLEAR_OUT(diameter);
  if (const auto* attribute = dynamic_cast<const RDxAnsiThreadAttribute*>(GetThreadAttribute())) {
    return KxCopyThreadText(attribute->GetThreadNominalSize(), diameter);
  }
  const NMxThreadInfo* record = GetThreadRecord();
  KX_REQUIRE(record, E_FAIL);
  return KxCopyThreadText(record->GetNominalDiameter(), diameter);
}

// Gives the distance between threads as a number, whichever way the record expresses it.
HRESULT CKxStandardThreadInfo::get_NumericPitch(double* pitch) {
  KX_CLEAR_OUT(pitch);
  return ReadStraight([&](const AnsiThreadInfo& record) {
    const double raw = KxParseLocaleNumber(record.GetRawTPIorPitch());
    // Zero, a negative number or a text that does not parse to more than 0 stops here, which also
    // keeps the divisions below from dividing by zero.
    KX_REQUIRE(raw > 0, KxFailBecause(E_FAIL, L"the thread's pitch \"" + record.GetRawTPIorPitch() +
                                                  L"\" is no number above 0"));
    // Already a length: a text of 1.5 is returned as 1.5.
    if (!record.UseTPIforPitchInfo()) {
      return KxGetValue(raw, pitch);
    }
    constexpr double kMillimetresPerInch = 25.4;
    // Threads per inch turned into a length, in the unit of the thread. With 20 threads per inch,
    // a millimetre thread gives 25.4 / 20 = 1.27 and an inch thread gives 1 / 20 = 0.05.
    return KxGetValue(record.isMMThread() ? kMillimetresPerInch / raw : 1 / raw, pitch);
  });
}

HRESULT CKxStandardThreadInfo::get_HoleDiameterReference(LONG* reference) {
  KX_CLEAR_OUT(reference);
  KX_TRY(RequireUsed());
  return ReadSource([&](const NMxThreadValues& values, const NMxThreadInfo*) -> HRESULT {
    const int stored = values.holeDiameterReference;
    // The stored number is a position in the list, the counterpart of SetHoleDiameterReference;
    // the range is checked before it is used as an index.
    KX_REQUIRE(stored >= 0 && stored < static_cast<int>(std::size(kKxThreadDiameterReferences)),
               E_FAIL);
    return KxGetValue(kKxThreadDiameterReferences[stored], reference);
  });
}

// Refuses each value; the reference is set through SetHoleDiameterReference, which is not a
// property.
HRESULT CKxStandardThreadInfo::put_HoleDiameterReference(LONG) {
  return KxFailBecause(E_FAIL, L"the diameter reference is given to the maker of the tap");
}

HRESULT CKxStandardThreadInfo::get_FullTapDepth(VARIANT_BOOL* fullDepth) {
  KX_CLEAR_OUT(fullDepth);
  return ReadStraight(
      [&](const AnsiThreadInfo& record) { return KxGetFlag(record.isFullLength(), fullDepth); });
}

HRESULT CKxStandardThreadInfo::put_FullTapDepth(VARIANT_BOOL fullDepth) {
  return Write([&](NMxThreadInfo& record) -> HRESULT {
    const bool wanted = fullDepth != VARIANT_FALSE;
    if (record.isFullLength() == wanted) {
      // S_FALSE tells Write that the record was left as it was, unlike the S_OK of a real change.
      return S_FALSE;
    }
    wanted ? record.setToFullLength() : record.unsetToFullLength();
    return S_OK;
  });
}

// The depth is a parameter of the model, so it exists only where a feature does. Which state holds
// it depends on the template: a hole keeps it as its thread depth, a thread feature as its length.
HRESULT CKxStandardThreadInfo::get_ThreadDepth(Parameter** depth) {
  KX_CLEAR_OUT(depth);
  const RDxFeature* feature = GetOwnerFeature();
  KX_REQUIRE(
      feature,
      KxFailBecause(E_FAIL, L"the tap belongs to no hole; a hole's ThreadInfo gives its depth"));
  if (RDxHoleUtil::IsHoleTemplate(*feature)) {
    RDxReal* length = feature->GetState(RDxHole::kThreadDepth);
    // No parameter is how a thread over the full depth is stored, so there is no object to give,
    // and the message says why.
    KX_REQUIRE(length, KxFailBecause(E_FAIL, L"the tap runs the full depth of its hole"));
    return Factory()->GetObjectFromRef(length, KX_IID_AND_OUT(depth));
  }
  // Any template other than the hole or the thread has no such state to read and is refused.
  KX_REQUIRE(feature->GetTemplateGUID() == RDxThread::g_guid, E_FAIL);
  RDxReal* length = feature->GetState(RDxThread::kLength);
  KX_REQUIRE(length, KxFailBecause(E_FAIL, L"the thread runs the full length of its face"));
  return Factory()->GetObjectFromRef(length, KX_IID_AND_OUT(depth));
}
