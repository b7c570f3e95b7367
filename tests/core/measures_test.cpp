#include "core/arguments/measures.h"

#include "core/arguments/texts.h"
#include "core/factory/private_factory.h"
#include "support/host_test.h"

namespace {

using enum RDxUnitKind;

class MeasuresTest : public PartTest {
 protected:
  CCalvoraPvtFactory* Factory() const {
    return static_cast<CCalvoraPvtFactory*>(part_.Factory().p);
  }

  HRESULT Read(const CComVariant& value, RDxUnitKind kind) {
    return KxVariantToExpression(Factory(), value, kind, text_, number_, isText_);
  }

  std::wstring text_;
  double number_ = 0;
  bool isText_ = false;
};

TEST_F(MeasuresTest, NumberStaysAndTextIsEvaluated) {
  ASSERT_OK(Read(-2.5, kLength));
  EXPECT_FALSE(isText_);
  EXPECT_EQ(number_, -2.5);

  ASSERT_OK(Read(L"10+5", kLength));
  EXPECT_TRUE(isText_);
  EXPECT_EQ(text_, L"10+5");
  EXPECT_EQ(number_, 1.5);

  EXPECT_OK(Read(L"200 HV", kHardness));
  EXPECT_HR(Read(L"10 deg", kLength), E_INVALIDARG);
  EXPECT_EQ(text_, L"10 deg");
  EXPECT_HR(Read(L"", kUnitless), E_INVALIDARG);
  EXPECT_HR(Read(L"1", static_cast<RDxUnitKind>(4)), E_FAIL);
  EXPECT_HR(Read(As<IDispatch>(part_.Script()), kLength), E_INVALIDARG);

  VARIANT invalid = {};
  invalid.vt = VT_TYPEMASK;
  EXPECT_HR(KxVariantToExpression(Factory(), invalid, kLength, text_, number_, isText_),
            DISP_E_BADVARTYPE);
}

TEST_F(MeasuresTest, PositiveMeasureIsWrittenInDocumentUnits) {
  ASSERT_OK(KxSetLengthFromVariant(Factory(), CComVariant(2.54), text_));
  EXPECT_EQ(text_, L"25.4");
  // With the digits that give the half radian back.
  ASSERT_OK(KxSetAngleFromVariant(Factory(), CComVariant(0.5), text_));
  EXPECT_EQ(text_, L"28.64788975654116");
  ASSERT_OK(KxSetLengthFromVariant(Factory(), CComVariant(L"1in"), text_));
  EXPECT_EQ(text_, L"1in");

  for (const CComVariant& refused : {CComVariant(0), CComVariant(L"-5 mm"), CComVariant(L"5 deg"),
                                     CComVariant(1e308), CComVariant::Missing()}) {
    EXPECT_HR(KxSetLengthFromVariant(Factory(), refused, text_), E_INVALIDARG);
  }
}

TEST_F(MeasuresTest, TextReadersTellMissingFromNull) {
  VARIANT nullText = {};
  nullText.vt = VT_BSTR;
  EXPECT_HR(KxVariantToString(CComVariant::Missing(), text_), E_FAIL);
  EXPECT_HR(KxVariantToString(nullText, text_), E_INVALIDARG);
  EXPECT_HR(KxGetOptionalDoubleOrText(nullText, number_, text_), E_INVALIDARG);

  ASSERT_OK(KxVariantToString(CComVariant(3), text_));
  EXPECT_EQ(text_, L"3");
  ASSERT_OK(KxGetOptionalDoubleOrText(CComVariant(4), number_, text_));
  ASSERT_OK(KxGetOptionalDoubleOrText(CComVariant(L"5"), number_, text_));
  ASSERT_OK(KxGetOptionalDoubleOrText(CComVariant::Missing(), number_, text_));
  EXPECT_EQ(number_, 4);
  EXPECT_EQ(text_, L"5");
}

TEST_F(MeasuresTest, ParameterStandsForItsNameOrItsValue) {
  const Late users = Late(part_.Script())(L"Parameters")(L"UserParameters");
  const CComVariant width = users(L"AddByExpression", L"Width", L"1 in", L"mm").Value();

  ASSERT_OK(Read(width, kLength));
  EXPECT_TRUE(isText_);
  EXPECT_EQ(text_, L"Width");
  EXPECT_EQ(number_, 2.54);
  EXPECT_HR(Read(width, kAngle), E_INVALIDARG);

  ASSERT_OK(KxSetLengthFromVariant(Factory(), width, text_));
  EXPECT_EQ(text_, L"25.4");

  ASSERT_OK(part_->Undo());
  EXPECT_HR(Read(width, kLength), E_UNEXPECTED);
}

}  // namespace
