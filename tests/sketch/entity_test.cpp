/*
 * Checks how sketch entities behave through deletion, undo, flags, reference geometry, proxies in
 * an assembly and block instances. The tests hold API objects, change the part either through them
 * or straight on the model nodes inside an Edit, then read the API again. Much rests on identity:
 * an entity must come back as the same object after undo or after its key is bound.
 */
#include "apikit/reference_key.h"
#include "dsgmodel/sketch/block.h"
#include "dsgmodel/sketch/graphics.h"
#include "idl/color.h"
#include "paramcore/constraint.h"
#include "sketch_test.h"

namespace {

class EntityTest : public SketchTest {
 protected:
  // Writes the flag on the model node behind the API entity, so a test can set up a state without
  // going through the entity's own setters and their refusals.
  void Mark(IUnknown* entity, std::uint32_t flag) const {
    part_.Edit([&] { NodeOf<RDxGeometry2>(entity)->SetGeomFlag(flag, true); });
  }

  const CComPtr<SketchLine> line_ = AddLine(0, 0, 4, 0);
};

TEST_F(EntityTest, DeletedLineFailsUntilUndoBringsItBack) {
  const auto start = StartOf(line_);
  ASSERT_OK(line_->Delete());

  EXPECT_EQ(CountOf(Lines()), 0);
  // The two end points go with the line, as nothing else uses them.
  EXPECT_EQ(CountOf(Points()), 0);
  EXPECT_EQ(Get(line_, &SketchLine::get_Type), kSketchLineObject);
  for (const wchar_t* member :
       {L"Length", L"Construction", L"RangeBox", L"Constraints", L"Delete"}) {
    EXPECT_HR(Late(line_)(member).Result(), E_FAIL);
  }

  ASSERT_OK(part_->Undo());
  // Undo revives the objects held since before the deletion, so pointers kept by a caller work
  // again.
  EXPECT_TRUE(IsSameObject(Get(Lines(), &SketchLines::get_Item, 1), line_));
  EXPECT_TRUE(IsSameObject(StartOf(line_), start));
}

TEST_F(EntityTest, DeletionTakesWhatCannotStandAlone) {
  const auto own = AddPoint(4, 4);
  AddLine(EndOf(line_), own);

  ASSERT_OK(EndOf(line_)->Delete());

  // The deleted point joined both lines, so both go, and the first line's start point with them.
  // The remaining point survives because it was added in its own right.
  EXPECT_EQ(CountOf(Lines()), 0);
  ASSERT_EQ(CountOf(Points()), 1);
  EXPECT_TRUE(IsSameObject(Get(Points(), &SketchPoints::get_Item, 1), own));
}

TEST_F(EntityTest, ProtectedGeometryCannotBeDeleted) {
  part_.Edit([&] { NodeOf<RDxLine2>(line_)->SetNonUserDeletable(true); });
  EXPECT_HR(line_->Delete(), E_FAIL);
  // The flag sits only on the line, yet its start point is refused too, since deleting an end
  // point would take the line along.
  EXPECT_HR(StartOf(line_)->Delete(), E_FAIL);

  Mark(line_, RDxGeometry::kDerivedFlag);
  EXPECT_TRUE(Get(line_, &SketchLine::get_Derived));
  // Both protections now apply, and the derived one decides the error code.
  EXPECT_HR(line_->Delete(), E_UNEXPECTED);
}

TEST_F(EntityTest, FlagsAreKeptAndUndone) {
  for (const wchar_t* flag : {L"Construction", L"LineFlag"}) {
    ASSERT_OK(Late(line_).Put(flag, true));
    // Setting the same value again must add no undo step; otherwise the single Undo below would
    // leave the flag true.
    ASSERT_OK(Late(line_).Put(flag, true));
    EXPECT_TRUE(Late(line_)(flag).Flag());

    ASSERT_OK(part_->Undo());
    EXPECT_FALSE(Late(line_)(flag).Flag());
  }
}

TEST_F(EntityTest, DatabaseStateIsOffOrOn) {
  // Minus one, the value of VARIANT_TRUE, is accepted as on and reads back as 1.
  ASSERT_OK(line_->put_DatabaseState(-1));
  EXPECT_EQ(Get(line_, &SketchLine::get_DatabaseState), 1);
  EXPECT_HR(line_->put_DatabaseState(2), E_INVALIDARG);
  EXPECT_HR(line_->put_DatabaseState(3), E_INVALIDARG);
}

TEST_F(EntityTest, ReferenceGeometryIsFixedUntilItIsFreed) {
  const auto start = StartOf(line_);
  auto* source = part_.Create<RDxConstraint>();
  part_.Edit([&] { NodeOf<RDxLine2>(line_)->AddDependency(source); });
  Mark(line_, RDxGeometry::kReferenceFlag);
  Mark(start, RDxGeometry::kReferenceFlag);

  EXPECT_EQ(Get(line_, &SketchLine::get_ConstraintStatus), kFullyConstrained);
  EXPECT_EQ(Get(line_, &SketchLine::get_MovableStatus), kImmovable);
  EXPECT_HR(start->MoveTo(At(1, 1)), E_FAIL);
  EXPECT_HR(line_->put_Reference(VARIANT_TRUE), E_INVALIDARG);

  // Freeing the line also frees its start point, which was marked separately and can be moved
  // below.
  ASSERT_OK(line_->put_Reference(VARIANT_FALSE));
  ASSERT_OK(source->Delete());

  EXPECT_FALSE(Get(line_, &SketchLine::get_Reference));
  EXPECT_EQ(Get(line_, &SketchLine::get_ConstraintStatus), kUnderConstrained);
  EXPECT_EQ(Get(line_, &SketchLine::get_MovableStatus), kFreelyMovable);
  EXPECT_OK(start->MoveTo(At(1, 1)));
}

TEST_F(EntityTest, ProxyIsSeenThroughItsOccurrence) {
  const TestDocument assembly = NewAssembly();
  const auto occurrence = assembly.Place(part_, 10, 0, 0);
  const auto proxy = ProxyOf<SketchLineProxy>(line_, occurrence);
  ASSERT_TRUE(proxy);

  EXPECT_FALSE(As<SketchLineProxy>(line_));
  EXPECT_EQ(Get(proxy, &SketchLine::get_Type), 0x5002770);
  // The line's end (4, 0) moves by the placement's 10 to x = 14. The placement adds 0 in z, so z =
  // 3 comes from where the sketch lies in the part.
  EXPECT_THAT(Late(proxy)(L"Geometry3d")(L"EndPoint").Object(), IsPoint(14, 0, 3));
  EXPECT_THAT(Get(StartOf(proxy), &SketchPoint::get_Geometry3d), IsPoint(10, 0, 3));
  EXPECT_TRUE(IsSameObject(Late(proxy)(L"NativeObject").Object(), line_));
  EXPECT_TRUE(IsSameObject(Late(proxy)(L"ContainingOccurrence").Object(), occurrence));
  EXPECT_TRUE(IsSameObject(assembly.Bind(KeyOf(proxy)), proxy));
  EXPECT_TRUE(IsSameObject(part_.Bind(KeyOf(line_)), line_));
}

// The sketch shows one block twice: a line from (0, 0) to (1, 0), moved up by 10 and by 20.
class BlockEntityTest : public SketchTest {
 protected:
  BlockEntityTest() {
    part_.Edit([&] {
      auto* block = RDxPlanarSketch::Create<RDxSketchRigidSetDef>(part_.Fragment());
      block->Add<RDxLine2>(block->AddCurvePoint({0, 0}), block->AddCurvePoint({1, 0}));
      lower_ = node_->Add<RDxRigidSetInstance2>(block, ZmGeMatrix2d::translation({0, 10}));
      node_->Add<RDxRigidSetInstance2>(block, ZmGeMatrix2d::translation({0, 20}));
    });
  }

  CComPtr<SketchLine> Line(LONG index) const { return Get(Lines(), &SketchLines::get_Item, index); }

  RDxRigidSetInstance2* lower_ = nullptr;
};

TEST_F(BlockEntityTest, EachInstanceShowsEntitiesOfItsOwn) {
  // Two instances, each showing one line and two points: 2 x 3 = 6.
  EXPECT_EQ(CountOf(Get(sketch_, &Sketch::get_SketchEntities)), 6);
  EXPECT_THAT(PositionOf(EndOf(Line(1))), IsPoint(1, 10));
  EXPECT_THAT(Late(Line(2))(L"Geometry3d")(L"EndPoint").Object(), IsPoint(1, 20, 3));

  const auto upper = Line(2);
  EXPECT_NE(KeyOf(Line(1)), KeyOf(upper));
  EXPECT_TRUE(IsSameObject(part_.Bind(KeyOf(upper)), upper));
}

TEST_F(BlockEntityTest, EntitiesOfABlockRefuseEdits) {
  const auto line = Line(1);

  EXPECT_HR(line->Delete(), E_UNEXPECTED);
  EXPECT_HR(line->put_Construction(VARIANT_TRUE), E_UNEXPECTED);
  EXPECT_HR(line->put_LineWeight(1), E_UNEXPECTED);
  EXPECT_HR(line->put_OverrideColor(nullptr), E_INVALIDARG);
  // S_FALSE is a success code, so a caller that tests with FAILED sees no refusal here.
  EXPECT_HR(line->put_DatabaseState(1), S_FALSE);
  EXPECT_HR(Try(line, &SketchLine::get_OverrideColor), S_FALSE);
  EXPECT_HR(StartOf(line)->MoveTo(At(5, 5)), E_UNEXPECTED);
  EXPECT_HR(AddPoint(0, 0)->Merge(StartOf(line)), E_UNEXPECTED);
  EXPECT_EQ(Get(line, &SketchLine::get_MovableStatus), kImmovable);
}

TEST_F(BlockEntityTest, LineTypeIsThatOfTheInstance) {
  part_.Edit([&] {
    RDxGraphicsRecord record;
    record.lineType = kNamedLineType;
    record.linePatternOn = true;
    // The attribute goes on the lower instance and not on the block, so the upper instance's line
    // keeps the inherited type.
    lower_->AddAttribute<RDxGeom2GraphicsAttr>()->SetRecord(record);
  });

  EXPECT_EQ(Get(Line(1), &SketchLine::get_LineType), kNamedLineType);
  EXPECT_EQ(Get(Line(2), &SketchLine::get_LineType), kInheritedLineType);
}

TEST_F(BlockEntityTest, EntityOfADeletedInstanceCannotReachTheDefinition) {
  const auto line = Line(1);
  ASSERT_OK(lower_->Delete());

  EXPECT_HR(line->Delete(), E_FAIL);
  // The upper instance still shows its line; had the delete reached the shared definition, the
  // count would be 0.
  EXPECT_EQ(CountOf(Lines()), 1);
  // Whatever would read the geometry or the path to it fails, while the object still answers.
  EXPECT_EQ(Get(line, &SketchLine::get_Type), kSketchLineObject);
  for (const wchar_t* member : {L"RangeBox", L"Geometry3d", L"ReferencedEntity", L"LineType",
                                L"ContainingSketchBlocks", L"Constraints", L"CompanionObject"}) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(member)));
    EXPECT_HR(Late(line)(member).Result(), E_FAIL);
  }
  // Starts at 1 so that the check below proves the failing call sets it to zero.
  ULONG size = 1;
  BYTE* bytes = nullptr;
  EXPECT_HR(CComQIPtr<IKxReferenceKey>(line)->get_Key(0, &size, &bytes), E_FAIL);
  EXPECT_EQ(size, 0u);
}

}  // namespace
