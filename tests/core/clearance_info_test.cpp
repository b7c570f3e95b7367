// The fastener that a clearance hole or slot is sized for.

#include <algorithm>

#include "dsgmodel/features/placed/clearance.h"
#include "featsvc/feature_service.h"
#include "featsvc/placed/thread_operations.h"
#include "features/base/part_feature_base.h"
#include "features/placed/clearance/hole_clearance_info.h"
#include "objstore/services.h"
#include "support/host_test.h"
#include "support/solids.h"
#include "topomatch/thread_database.h"

namespace {

// A feature of a part, marked on a cylinder, stands for the hole or slot that owns a clearance.
class ClearanceInfoTest : public PartTest {
 protected:
  // Makes a solid cylinder and marks a thread on its round side, which gives a feature that a
  // clearance can be attached to. The side is picked by its round surface, not by its place among
  // the faces. AddThread sets feature_, and the factory then gives the object for that same
  // feature.
  ClearanceInfoTest() {
    RDxBody* cylinder = AddSolid(part_, MIxMakeCylinder({{0, 0, 0}, {0, 0, 1}}, 0.5, 2));
    const std::vector<MIxFACE> faces = PartsOf<MIxFACE>(cylinder);
    const auto side = std::ranges::find_if(
        faces, [](const MIxFACE& face) { return face.RoundSurface() != nullptr; });
    const NMxThreadRow* row = KxGetStaticInterface<IFxThreadDatabase>()->FindThreadRow(
        L"ISO Metric", L"M10x1.5", L"", true);
    const std::unique_ptr<NMxThreadInfo> record = NMxThreadInfo::make(*row, true);
    // The input takes a raw pointer to the record, which stays owned by the unique_ptr and has to
    // live until AddThread returns.
    KxThreadInput input;
    input.face = *side;
    input.record = record.get();
    EXPECT_OK(Service().AddThread(input, feature_));
    EXPECT_OK(part_.Factory()->GetObjectFromRef(feature_, IidOf<IDispatch>(),
                                                reinterpret_cast<void**>(&object_)));
  }

  IKxThreadOperations& Service() const {
    return part_.Service(&_IKxTarvelonDocumentSupport::GetFeatureService).Threads();
  }
  // Looked up again at each call, because a choice or an undo changes what the feature carries.
  // Null means that no clearance is stored on it.
  const RDxClearanceAttribute* Attribute() const {
    return KxFindAttribute<RDxClearanceAttribute>(feature_);
  }

  RDxFeature* feature_ = nullptr;
  CComPtr<IDispatch> object_;
  const CComBSTR standard_{L"ISO"};
  const CComBSTR screw_{L"Socket Head Cap Screw"};
  const CComBSTR m8_{L"M8"};
};

TEST_F(ClearanceInfoTest, FeatureChoosesItsFastenerFromTheTable) {
  auto* owner = dynamic_cast<CKxPartFeatureBase*>(KxObject::From(object_));
  ASSERT_TRUE(owner);
  const CComPtr<CKxHoleClearanceInfo> clearance(
      KxNew<CKxHoleClearanceInfo>(KxFeatureOwner(*owner), KxClearanceOwner::kHole));
  CComBSTR text;
  LONG fit = 0;
  // Before a choice is made the getters fail, rather than giving an empty text or a fit of zero.
  EXPECT_HR(clearance->get_Size(&text), E_FAIL);
  EXPECT_HR(clearance->get_FitType(&fit), E_FAIL);

  // Without a fit, the normal one.
  ASSERT_OK(clearance->SetClearanceInfo(standard_, screw_, m8_, CComVariant()));
  ASSERT_OK(clearance->get_Size(&text));
  EXPECT_EQ(std::wstring(text), L"M8");
  ASSERT_OK(clearance->get_FitType(&fit));
  EXPECT_EQ(fit, kNormalFitType);
  // The same choice again asks nothing of the host: one undo takes the first one back.
  ASSERT_OK(clearance->SetClearanceInfo(standard_, screw_, m8_, CComVariant(kNormalFitType)));
  part_->Undo();
  EXPECT_FALSE(Attribute());

  // The size is matched with its case, so "m8" is not "M8". The fit must be a whole number, which
  // 1.5 is not, and it must be an accepted one, which the LONG in the last row is not.
  const struct {
    const wchar_t* size;
    CComVariant fit;
  } refused[] = {
      {L"m8", CComVariant()},
      {L"M8", CComVariant(1.5)},
      {L"M8", CComVariant(LONG{0x502D6A4})},
  };
  for (const auto& test : refused) {
    EXPECT_HR(clearance->SetClearanceInfo(standard_, screw_, CComBSTR(test.size), test.fit),
              E_INVALIDARG);
  }
  // The undo above took the attribute away, and none of the refused calls may have put one back.
  EXPECT_FALSE(Attribute());
  ASSERT_OK(clearance->SetClearanceInfo(standard_, screw_, m8_, CComVariant(kLooseFitType)));
  ASSERT_OK(clearance->get_FitType(&fit));
  EXPECT_EQ(fit, kLooseFitType);
  // The size cannot be changed by itself here: standard, fastener, size and fit are chosen
  // together through SetClearanceInfo.
  EXPECT_HR(clearance->put_Size(m8_), E_NOTIMPL);
  CComPtr<IUnknown> support;
  // The refusal is E_FAIL and not COM's usual E_NOINTERFACE, so a test for that code alone would
  // miss it.
  EXPECT_HR(
      clearance->QueryInterface(IidOf<_IKxObjectSupport>(), reinterpret_cast<void**>(&support)),
      E_FAIL);
}

TEST_F(ClearanceInfoTest, ChoiceToComeKeepsWhatItIsGiven) {
  // Made with no parent and with its values given directly. Unlike the choice on a feature, it
  // takes what it gets without matching it to the fasteners on offer, so even the size M99 is
  // accepted below.
  const CComPtr<CKxTransientHoleClearanceInfo> coming(
      KxNew<CKxTransientHoleClearanceInfo>(nullptr, standard_, screw_, m8_, kCloseFitType));
  // An empty size is one of the few things refused, and the object keeps the size it had.
  EXPECT_HR(coming->put_Size(CComBSTR(L"")), E_INVALIDARG);
  // The fit is not checked, and a choice left without one keeps it.
  ASSERT_OK(coming->put_FitType(7));
  ASSERT_OK(coming->SetClearanceInfo(standard_, screw_, CComBSTR(L"M99"), CComVariant()));
  LONG fit = 0;
  ASSERT_OK(coming->get_FitType(&fit));
  EXPECT_EQ(fit, 7);
  // A fit given as text is refused, and the whole call with it: the size read next is still M99,
  // not the M8 passed here.
  EXPECT_HR(coming->SetClearanceInfo(standard_, screw_, m8_, CComVariant(L"loose")), E_INVALIDARG);
  CComBSTR text;
  ASSERT_OK(coming->get_Size(&text));
  EXPECT_EQ(std::wstring(text), L"M99");
  CComPtr<IDispatch> parent;
  // Having no parent is not an error: the call succeeds and gives null, so a caller must check the
  // pointer as well as the result.
  ASSERT_OK(coming->get_Parent(&parent));
  EXPECT_FALSE(parent);
}

}  // namespace
