/*
 * Checks how thread records are made from table values and how a thread object reads its record
 * when it belongs to no feature. MakeRecord takes a struct of pointers to variants, one slot for
 * each value, and builds a record for straight or tapered threads whose fields are texts. The
 * thread object then owns such a record and computes its numeric pitch from the text, the unit and
 * the way the pitch is counted. The slots hold addresses, so the variants have to outlive every
 * call that uses them.
 */
#include "features/placed/thread/thread_info.h"
#include "platform/atl/com_safe_array.h"
#include "support/host_test.h"

namespace {

// A record from a table's values, as the makers of holes and thread features build one.
class ThreadRecordsTest : public HostTest {};

TEST_F(ThreadRecordsTest, StraightValuesFillTheRecordOrAnUnreadableOneFailsTheMaking) {
  const CComVariant majorMax(L"10");
  const CComVariant minorMax(8.376);
  const CComVariant pitchMax(9.026);
  // An empty variant counts as a value left out and gives an empty text, just as a null slot does.
  const CComVariant left;
  CKxStandardThreadInfo::TableValues values;
  values.metric = VARIANT_TRUE;
  const CComBSTR size(L"10");
  values.nominalSize = size;
  const CComBSTR pitch(L"1.5");
  values.pitch = pitch;
  // Only the even slots are filled: maximum major, minor and pitch diameter, then the tap drill.
  // Slot 1, used further down, is the minimum major diameter.
  values.values[0] = &majorMax;
  values.values[2] = &minorMax;
  values.values[4] = &pitchMax;
  values.values[6] = &left;
  std::unique_ptr<NMxThreadInfo> record;
  ASSERT_OK(CKxStandardThreadInfo::MakeRecord(values, record));
  const auto* straight = dynamic_cast<const AnsiThreadInfo*>(record.get());
  ASSERT_TRUE(straight);
  EXPECT_EQ(straight->GetTabName(), L"ANSI Metric M Profile");
  EXPECT_EQ(straight->GetMajorDiameterMax(), L"10");
  EXPECT_EQ(straight->GetMinorDiameterMax(), L"8.376");
  EXPECT_EQ(straight->GetPitchDiameterMax(), L"9.026");
  EXPECT_EQ(straight->GetTapDrillDiameter(), L"");
  EXPECT_EQ(straight->GetPitch(), L"1.5");
  EXPECT_TRUE(straight->isMMThread());

  // The flag alone selects the other table name and makes the record count its pitch in threads
  // per inch.
  values.metric = VARIANT_FALSE;
  values.values[6] = nullptr;
  ASSERT_OK(CKxStandardThreadInfo::MakeRecord(values, record));
  EXPECT_EQ(record->GetTabName(), L"ANSI Unified Screw Threads");
  EXPECT_TRUE(record->UseTPIforPitchInfo());

  // A null text stays empty, as a left-out value does; a value that cannot be read fails.
  VARIANT nullText;
  nullText.vt = VT_BSTR;
  nullText.bstrVal = nullptr;
  values.values[1] = &nullText;
  ASSERT_OK(CKxStandardThreadInfo::MakeRecord(values, record));
  EXPECT_EQ(dynamic_cast<const AnsiThreadInfo&>(*record).GetMajorDiameterMin(), L"");
  CComSafeArray<BSTR> texts(1);
  // A plain VARIANT, because the array stays owned by texts and must not be freed a second time.
  VARIANT array;
  array.vt = VT_ARRAY | VT_BSTR;
  array.parray = texts.m_psa;
  values.values[1] = &array;
  EXPECT_HR(CKxStandardThreadInfo::MakeRecord(values, record), DISP_E_TYPEMISMATCH);
  // The record of the previous success is cleared, so a caller cannot mistake it for the result of
  // the failed call.
  EXPECT_FALSE(record);
}

TEST_F(ThreadRecordsTest, TaperValuesFillTheRecordInArgumentOrder) {
  const CComVariant outside(0.405);
  const CComVariant external(L"0,36351");
  CKxTaperedThreadInfo::TableValues values;
  values.metric = VARIANT_TRUE;
  // The pitch is a number here and is written with six significant digits: 1/14 is 0.0714285...,
  // which gives 0.0714286.
  values.pitch = 1.0 / 14;
  values.values[0] = &outside;
  values.values[1] = &external;
  std::unique_ptr<NMxThreadInfo> record;
  ASSERT_OK(CKxTaperedThreadInfo::MakeRecord(values, record));
  const auto* taper = dynamic_cast<const NptThreadInfo*>(record.get());
  ASSERT_TRUE(taper);
  EXPECT_EQ(taper->GetTabName(), L"JIS Taper");
  EXPECT_EQ(taper->GetPitch(), L"0.0714286");
  EXPECT_EQ(taper->GetOutsidePipeDiameter(), L"0.405");
  EXPECT_EQ(taper->GetThreadsPerInch(), L"");
  // A text is taken over as it stands, with its decimal comma.
  EXPECT_EQ(taper->GetExternalPitchDiameter(), L"0,36351");
  EXPECT_EQ(taper->GetNominalDiameter(), L"");

  values.metric = VARIANT_FALSE;
  CComSafeArray<double> numbers(1);
  VARIANT array;
  array.vt = VT_ARRAY | VT_R8;
  array.parray = numbers.m_psa;
  values.values[5] = &array;
  EXPECT_HR(CKxTaperedThreadInfo::MakeRecord(values, record), DISP_E_TYPEMISMATCH);
  // Clearing the unreadable slot is enough to make the same values work again.
  values.values[5] = nullptr;
  ASSERT_OK(CKxTaperedThreadInfo::MakeRecord(values, record));
  EXPECT_EQ(record->GetTabName(), L"NPT");
}

// A thread on its own answers from its record, and changes nothing.
TEST_F(ThreadRecordsTest, StandaloneThreadReadsItsPitchAsItsRecordCountsIt) {
  // Builds a thread without a parent. The record starts with no values at all, so the pitch text
  // and the two flags are all that its answers can rest on.
  const auto standalone = [](const wchar_t* pitch, bool inch, bool perInch, bool holeTap) {
    auto record = std::make_unique<AnsiThreadInfo>(std::vector<std::wstring>{});
    record->SetPitch(pitch);
    inch ? record->setToInch() : record->setToMetric();
    record->SetUseTPIforPitchInfo(perInch);
    return KxNew<CKxStandardThreadInfo>(nullptr, std::move(record), holeTap);
  };
  // Twenty threads per inch are 1/20 = 0.05 in inches and 25.4/20 = 1.27 in millimetres. A pitch
  // not counted per inch is read directly, with a point or a comma. An empty text or a zero gives
  // no pitch.
  const struct {
    const wchar_t* pitch;
    bool inch;
    bool perInch;
    HRESULT result;
    double value;
  } cases[] = {
      {L"20", true, true, S_OK, 0.05},   {L"20", false, true, S_OK, 1.27},
      {L"1.5", false, false, S_OK, 1.5}, {L"0,75", false, false, S_OK, 0.75},
      {L"", false, false, E_FAIL, 0},    {L"0", true, true, E_FAIL, 0},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(testing::Message()
                 << "pitch " << testing::PrintToString(std::wstring(test.pitch)));
    const CComPtr<CKxStandardThreadInfo> info =
        standalone(test.pitch, test.inch, test.perInch, false);
    double pitch = 0;
    ASSERT_HR(info->get_NumericPitch(&pitch), test.result);
    // The expected value of a failing row is 0, so a failed call must not leave another number
    // behind.
    EXPECT_NEAR(pitch, test.value, 1e-12);
  }

  // The last argument makes this thread answer as a HoleTapInfo too; the plain thread at the end
  // refuses that interface.
  const CComPtr<CKxStandardThreadInfo> tap = standalone(L"1.5", false, false, true);
  CComPtr<HoleTapInfo> asTap;
  ASSERT_OK(tap->QueryInterface(IidOf<HoleTapInfo>(), reinterpret_cast<void**>(&asTap)));
  LONG type = 0;
  ASSERT_OK(asTap->get_Type(&type));
  EXPECT_EQ(type, kHoleTapInfoObject);
  // Not yet used, it keeps the values that it was made with, and has no diameter reference.
  EXPECT_HR(asTap->put_Pitch(CComBSTR(L"2")), E_FAIL);
  EXPECT_EQ(std::wstring(tap->GetThreadRecord()->GetPitch()), L"1.5");
  LONG reference = 0;
  EXPECT_HR(asTap->get_HoleDiameterReference(&reference), E_FAIL);
  // The record keeps its own number for the API constant, here 2. The value tried next has no such
  // number and leaves the 2 in place.
  tap->SetHoleDiameterReference(kThreadMajorDiameter);
  EXPECT_EQ(tap->GetThreadRecord()->GetHoleDiameterReference(), 2);
  tap->SetHoleDiameterReference(0x5505);
  EXPECT_EQ(tap->GetThreadRecord()->GetHoleDiameterReference(), 2);

  const CComPtr<CKxStandardThreadInfo> plain = standalone(L"1.5", false, false, false);
  CComPtr<IUnknown> refused;
  EXPECT_HR(plain->QueryInterface(IidOf<HoleTapInfo>(), reinterpret_cast<void**>(&refused)),
            E_NOINTERFACE);
}

}  // namespace
