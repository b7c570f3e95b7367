/*
 * Checks how a bend recorded in the model appears as an API object. The fixture makes a plate
 * through scripting, the helpers find its model faces and write bend records through the
 * sheet-metal service, and the private factory turns what is read from a record into a Bend. The
 * tests then cover the identity of that object, the order and undo of the records, and what a held
 * bend still answers once its feature is deleted.
 */
#include "idl/features/sheetmetal/bend.h"
#include "apikit/sheet_metal_factory.h"
#include "featsvc/sheetmetal/sheet_metal_service.h"
#include "features/feature_test.h"
#include "sheetmodel/bends.h"
#include "sheetmodel/parent_features.h"

namespace {

// A sheet-metal part with a face of a 10 by 5 cm rectangle, and the model's way to its bends.
class BendTest : public HostTest {
 protected:
  Late AddFace() const {
    const Late sketch = part_(L"Sketches")(L"Add", part_(L"WorkPlanes")(L"Item", L"XY Plane"));
    sketch(L"SketchLines")(L"AddAsTwoPointRectangle", Late(host_)(L"Point2d", 0.0, 0.0),
                           Late(host_)(L"Point2d", 10.0, 5.0));
    const Late faces = part_(L"PartFeatures")(L"FaceFeatures");
    return faces(L"Add",
                 faces(L"CreateFaceFeatureDefinition", sketch(L"Profiles")(L"AddRegionProfile")));
  }

  // The feature that makes the face's sheet.
  RDxFeature* Plate() const {
    const auto* face = NodeOf<MBxFaceFeature>(face_.Object());
    EXPECT_TRUE(face);
    return face ? face->GetPlate() : nullptr;
  }

  // A model face of the plate, counted from 1.
  MIxFACE FaceAt(std::size_t index) const {
    const RDxFeature* feature = Plate();
    const RDxBody* body = feature ? feature->GetOutputBody() : nullptr;
    EXPECT_TRUE(body);
    // Callers count faces from 1 and the vector from 0, so FaceAt(1) reads element 0. An index of
    // 0 or past the last face makes at() throw instead of reading outside the vector.
    return body ? PartsOf<MIxFACE>(body).at(index - 1) : MIxFACE();
  }

  // Records a bend of the face feature between two of its faces.
  MBxBendRecord* Record(std::size_t inner, std::size_t outer, bool flag) const {
    auto& service = document_.Service(&_IKxTarvelonDocumentSupport::GetSheetMetalFeatureService);
    RDxFeature* feature = Plate();
    EXPECT_TRUE(feature);
    MBxBendRecord* record = nullptr;
    EXPECT_OK(service.AddBendRecord(*feature, FaceAt(inner), FaceAt(outer), flag, record));
    EXPECT_TRUE(record);
    return record;
  }

  HRESULT GetBend(const MBxAPIBend& bend, CComPtr<Bend>& result) const {
    // Cleared first so that a refused call leaves null here and not the bend of an earlier call,
    // which the test of an empty record relies on.
    result = nullptr;
    CComPtr<_IKxSheetMetalPvtFactory> sheetMetal;
    EXPECT_OK(document_.Factory()->CreateSheetMetalPvtFactory(&sheetMetal));
    return sheetMetal->GetBendObject(bend, KX_IID_AND_OUT(&result));
  }

  CComPtr<Bend> BendOf(const MBxBendRecord* record) const {
    CComPtr<Bend> bend;
    EXPECT_OK(GetBend(MBxReadBend(*record), bend));
    return bend;
  }

  // Members are initialised in the order of their declaration: AddFace reads part_, so part_ must
  // stand before face_.
  const Late part_ = Late(host_)(L"NewSheetMetalPart");
  const Late face_ = AddFace();
  const TestDocument document_{part_.As<HostDocument>()};
};

TEST_F(BendTest, RecordGivesOneBendPerFaceAndFlag) {
  const MBxBendRecord* record = Record(1, 2, false);
  const CComPtr<Bend> bend = BendOf(record);
  ASSERT_TRUE(bend);
  const Late late(bend);
  EXPECT_EQ(late(L"Type").Integer(), kBendObject);
  EXPECT_OK(late(L"Parent").Result());
  EXPECT_OK(late(L"Application").Result());
  EXPECT_EQ(late(L"FirstFaces")(L"Count").Integer(), 1);
  EXPECT_EQ(late(L"SecondFaces")(L"Count").Integer(), 1);
  EXPECT_FALSE(late(L"BendFlag").Flag());
  // The bend must hand out the part's own face objects, so they are compared by identity with the
  // objects of the same two model faces, not just counted.
  EXPECT_TRUE(IsSameObject(late(L"FirstFaces")(L"Item", 1).Object(),
                           ObjectOf<IDispatch>(document_, FaceAt(1))));
  EXPECT_TRUE(IsSameObject(late(L"SecondFaces")(L"Item", 1).Object(),
                           ObjectOf<IDispatch>(document_, FaceAt(2))));

  // The same record while the bend is held, and a record whose first side is empty but whose
  // second holds one of its faces, give the same object.
  EXPECT_TRUE(IsSameObject(BendOf(record), bend));
  MBxAPIBend second = MBxReadBend(*record);
  // With the first side emptied, the lookup has just the second side's face to find the held bend
  // by.
  second.first.clear();
  CComPtr<Bend> bySecond;
  ASSERT_OK(GetBend(second, bySecond));
  EXPECT_TRUE(IsSameObject(bySecond, bend));

  // Another flag is another bend; a record without faces is refused.
  const CComPtr<Bend> flagged = BendOf(Record(1, 3, true));
  ASSERT_TRUE(flagged);
  EXPECT_FALSE(IsSameObject(flagged, bend));
  EXPECT_TRUE(Late(flagged)(L"BendFlag").Flag());
  CComPtr<Bend> none;
  EXPECT_EQ(GetBend(MBxAPIBend{}, none), E_INVALIDARG);
  EXPECT_FALSE(none);

  EXPECT_EQ(bend->get_Type(nullptr), E_INVALIDARG);
  EXPECT_EQ(bend->get_FirstFaces(nullptr), E_INVALIDARG);
}

TEST_F(BendTest, RecordsAreKeptAndUndone) {
  RDxFeature* feature = Plate();
  ASSERT_TRUE(feature);
  const RDxFragment& part = *feature->GetFragment();
  Record(1, 2, false);
  Record(3, 4, true);
  // The records are expected in the order of their making: records[0] joins faces 1 and 2,
  // records[1] faces 3 and 4 with the flag set.
  const std::vector<MBxBendRecord*> records = MBxGetBendRecordsOf(part, *feature);
  ASSERT_EQ(records.size(), 2U);
  EXPECT_EQ(MBxReadBend(*records[0]).first, std::vector<MIxENTITY>{FaceAt(1)});
  EXPECT_EQ(MBxReadBend(*records[1]).second, std::vector<MIxENTITY>{FaceAt(4)});
  EXPECT_TRUE(records[1]->GetFlag());

  ASSERT_OK(part_(L"Undo").Result());
  // One undo takes back the second record alone, 2 down to 1, so each recorded bend is a step of
  // its own.
  EXPECT_EQ(MBxGetBendRecords(part).size(), 1U);
}

TEST_F(BendTest, BendOfADeletedFeatureNoLongerHasFaces) {
  const CComPtr<Bend> bend = BendOf(Record(1, 2, true));
  ASSERT_TRUE(bend);
  ASSERT_OK(face_(L"ApplyThreeFlagOperation", false, false, false).Result());
  const Late late(bend);
  // The bend object outlives its feature: its faces can no longer be found and their getters fail,
  // while the flag can still be read.
  EXPECT_EQ(late(L"FirstFaces").Result(), E_FAIL);
  EXPECT_EQ(late(L"SecondFaces").Result(), E_FAIL);
  EXPECT_TRUE(late(L"BendFlag").Flag());
}

}  // namespace
