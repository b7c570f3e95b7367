// The host's GD&T: datums and their labels, targets and identifiers, frames and their lines,
// tolerance features with their datum features, and datum reference frames, with undo.

#include <algorithm>

#include "annomodel/anchors.h"
#include "annomodel/gdt.h"
#include "annosvc/gdt_service.h"
#include "annotations/annotation_test.h"
#include "annotations/gdt/host_block_entities.h"
#include "dsgmodel/geometry3.h"
#include "objstore/services.h"
#include "paramcore/fragment.h"

namespace {

using TargetType = DUxDatumTargetState::EDatumTargetType;

// Clients' kinds of tolerance feature: the first one plus the host's code.
constexpr int kGdtFeatureType = KxToleranceFeatureRecord::kFirstFeatureType;

// A 2 x 3 x 4 cm block from the origin.
class GdtHostTest : public AnnotationTest {
 protected:
  // The service is looked up on the part's database at each call, so the fixture holds no pointer
  // that it would have to keep in step with the part.
  IKxGdtService& Service() const { return *KxGetInterface<IKxGdtService>(&part_.Database()); }
  RDxFragment& Fragment() const { return part_.Fragment(); }

  MIxVERTEX VertexAt(const ZmGePoint3d& point) const { return VertexOf(solid_, point); }
  MIxFACE FaceAt(const ZmGePoint3d& point, const ZmGeVector3d& normal) const {
    return FaceOf(solid_, point, normal);
  }

  // The plane is kXY whatever entity is anchored, also for text at z = 4. The anchor's point and
  // the text's point are separate, so a test can tell whether a position read back came from the
  // one or the other.
  static KxGdtPlacement At(const MIxENTITY& entity, const ZmGePoint3d& point,
                           const ZmGePoint3d& text) {
    KxAnchorRecord anchor;
    anchor.entity = entity;
    anchor.point = point;
    return {kXY, anchor, text};
  }

  // An empty label asks for the next free one, and a label in use joins the datum that has it. A
  // failed creation is only recorded by EXPECT_OK and the test goes on, so the result may be null.
  DUx3daDatumIdConstraint* Identifier(const std::wstring& label) const {
    UCx3daDatumIdUtil util{label, At(FaceAt({0, 0, 0}, {0, 0, 1}), {1, 1, 0}, {1, -1, 0})};
    DUx3daDatumIdConstraint* identifier = nullptr;
    EXPECT_OK(Service().CreateDatumIdentifier(part_.Root(), util, identifier));
    return identifier;
  }
  // The way from identifier to datum leads through the name state, the object that holds the label
  // and that the datum's identifiers and targets share. A null identifier gives a null datum.
  static DUx3daDatumCollector* DatumOf(const DUx3daDatumIdConstraint* identifier) {
    return identifier ? identifier->GetNameState()->GetDatumCollector() : nullptr;
  }

  // Sizes are texts with their unit, as a client types them, and an empty one means none given.
  // Each target hangs on the far corner of the block with its text 2 cm further along y, which the
  // leader checks below compare with.
  UCx3daDatumTargetUtil Target(TargetType type, std::wstring width = L"",
                               std::wstring height = L"") const {
    UCx3daDatumTargetUtil util;
    util.type = type;
    util.widthText = std::move(width);
    util.heightText = std::move(height);
    util.placement = At(VertexAt({2, 3, 4}), {2, 3, 4}, {2, 5, 4});
    return util;
  }

  // Only the characteristic and the tolerance vary between tests. A row made this way has no
  // second tolerance; the test of frame lines relies on that before it sets one.
  static UCx3daGDTDataRow Row(int characteristic, double tolerance) {
    UCx3daGDTDataRow row;
    row.SetBaseData(0, characteristic, tolerance, -1, 0, 0, 0);
    return row;
  }

  // The record's type is the client's code, the first one plus 1, so GetFeatureType answers 1 for
  // these features. No parent and no name are given; a feature gets its parent later, when another
  // one is redefined to hold it.
  DUx3daToleranceFeature* Feature(std::vector<RDxConstraint*> children,
                                  std::vector<MIxENTITY> faces = {}) const {
    KxToleranceFeatureRecord record{kGdtFeatureType + 1, std::move(faces), std::move(children),
                                    L"client"};
    DUx3daToleranceFeature* feature = nullptr;
    EXPECT_OK(Service().CreateToleranceFeature(part_.Root(), nullptr, record, L"", feature));
    return feature;
  }

  // The body is added while the fixture is constructed, which works because part_ belongs to the
  // base class and is built first. The sizes are in centimetres, so a length given as "2 mm" reads
  // back as 0.2.
  RDxBody* const solid_ = AddSolid(part_, *MIxMakeBlock({2, 3, 4}));
};

TEST_F(GdtHostTest, NewDatumsTakeTheNextFreeLabelSkippingExcludedLetters) {
  EXPECT_TRUE(DUx3daIsDatumLabel(L"AB"));
  // "AQ" shows that the excluded letters are refused in the second place too, not only as a label
  // of one letter. Lower case and digits are refused as well.
  for (const wchar_t* refused : {L"", L"I", L"O", L"Q", L"AQ", L"a", L"A1"}) {
    EXPECT_FALSE(DUx3daIsDatumLabel(refused)) << refused;
  }
  EXPECT_EQ(DUx3daNextDatumLabel(Fragment()), L"A");
  // Taking B first separates two rules: the next label is the first free one in order, here still
  // A, not the one after the last given.
  Identifier(L"B");
  EXPECT_EQ(DUx3daNextDatumLabel(Fragment()), L"A");
  EXPECT_EQ(DatumOf(Identifier(L""))->GetLabel(), L"A");
  // A to H, then J: "I" is never given; after Z come AA, AB.
  const wchar_t* const expected[] = {L"C", L"D", L"E", L"F", L"G", L"H",  L"J", L"K",
                                     L"L", L"M", L"N", L"P", L"R", L"S",  L"T", L"U",
                                     L"V", L"W", L"X", L"Y", L"Z", L"AA", L"AB"};
  // Each pass makes a datum, so the order of the list matters: every expectation counts on the
  // labels taken before it. A and B are already in use, which is why the list starts at C.
  for (const wchar_t* label : expected) {
    EXPECT_EQ(DatumOf(Identifier(L""))->GetLabel(), label);
  }
  // A used label joins its datum; a refused one makes nothing.
  const size_t datums = DUx3daDatumsOf(Fragment()).size();
  // B was given to one identifier at the start of the test; the second one joins it, so the datum
  // has two and no new datum appears.
  EXPECT_EQ(DatumOf(Identifier(L"B"))->GetIdentifiers().size(), 2u);
  DUx3daDatumIdConstraint* none = nullptr;
  EXPECT_EQ(Service().CreateDatumIdentifier(part_.Root(), {L"O", {}}, none), E_INVALIDARG);
  // The count was taken before both calls, so this one comparison shows that neither the joining
  // identifier nor the refused "O" made a datum.
  EXPECT_EQ(DUx3daDatumsOf(Fragment()).size(), datums);
}

TEST_F(GdtHostTest, IdentifiersAndTargetsShareTheirDatumsLabel) {
  DUx3daDatumIdConstraint* identifier = Identifier(L"");
  DUx3daDatumCollector* datum = DatumOf(identifier);
  DUx3daDatumCollector* made = nullptr;
  // The label A is in use by the identifier's datum, so the targets are added to that datum, and
  // the out parameter hands back the existing collector instead of a new one.
  ASSERT_OK(Service().CreateDatumTargets(part_.Root(), L"A", {Target(TargetType::kPoint)}, made));
  EXPECT_EQ(made, datum);
  ASSERT_EQ(datum->GetTargets().size(), 1u);
  DUx3daDatumTargetConstraint* target = datum->GetTargets()[0];
  // Pointer equality is the point here: with one name state for both, a relabelling needs a single
  // write, and no identifier or target can show an old label.
  EXPECT_EQ(target->GetNameState(), identifier->GetNameState());
  // This datum exists only to occupy B, so that relabelling the other one to B is refused as a
  // duplicate below.
  Identifier(L"B");

  ASSERT_OK(Service().SetDatumLabel(*datum, L"C"));
  EXPECT_EQ(target->GetNameState()->GetLabel(), L"C");
  EXPECT_EQ(identifier->GetNameState()->GetLabel(), L"C");
  // One label in use, one with an excluded letter and one empty. An empty label means "the next
  // free one" only when something is created; for an existing datum it is refused.
  for (const wchar_t* refused : {L"B", L"I", L""}) {
    EXPECT_EQ(Service().SetDatumLabel(*datum, refused), E_INVALIDARG) << refused;
  }
  // A plane or a line may stand for it; a point may not.
  RDxPlane* plane = nullptr;
  RDxPoint3* point = nullptr;
  // The helpers are made in a transaction of their own, which S_OK commits. It is an undo step
  // too, but the undo below comes after later edits and so does not reach it.
  ASSERT_OK(part_.Database().Transact(L"Geometry", [&] {
    plane = Fragment().CreateHelper<RDxPlane>(kXY);
    point = Fragment().CreateHelper<RDxPoint3>();
    return S_OK;
  }));
  ASSERT_OK(Service().SetDatumGeometry(*datum, plane));
  EXPECT_EQ(datum->GetDatumGeometry(), plane);
  EXPECT_EQ(Service().SetDatumGeometry(*datum, point), E_INVALIDARG);
  EXPECT_EQ(datum->GetDatumGeometry(), plane);
  // 7 is accepted and 8 is not, which marks the upper end of the range; the refused call leaves
  // the 7 in place.
  ASSERT_OK(Service().SetDatumFeatureType(*datum, 7));
  EXPECT_EQ(Service().SetDatumFeatureType(*datum, 8), E_INVALIDARG);
  EXPECT_EQ(datum->GetDatumFeatureType(), 7);

  // Applying a new label to an identifier relabels its whole datum; the identifier does not move
  // to a new one. That is why the target follows, and why looking up D finds the same collector as
  // before.
  ASSERT_OK(Service().ApplyDatumIdentifier(*identifier, {L"D", {}}));
  EXPECT_EQ(target->GetNameState()->GetLabel(), L"D");
  EXPECT_EQ(DUx3daFindDatum(Fragment(), L"D"), datum);
  // Only the last edit is taken back, so the label returns to C, which SetDatumLabel gave, and not
  // to the first A.
  ASSERT_OK(part_.Database().Undo());
  EXPECT_EQ(datum->GetLabel(), L"C");
  ASSERT_OK(Service().SetDatumGeometry(*datum, nullptr));
  EXPECT_EQ(datum->GetDatumGeometry(), nullptr);
  // The labels in use are now C and B, so A, given up by the relabelling, is free again.
  EXPECT_EQ(DUx3daNextDatumLabel(Fragment()), L"A");
}

TEST_F(GdtHostTest, TargetsKeepTheirKindIndexSizesAnchorAndLeader) {
  DUx3daDatumCollector* datum = nullptr;
  ASSERT_OK(Service().CreateDatumTargets(
      part_.Root(), L"",
      {Target(TargetType::kPoint, L"9 mm"), Target(TargetType::kCircularArea, L"2 mm"),
       Target(TargetType::kRectangularArea, L"3 mm", L"4 mm")},
      datum));
  const std::vector<DUx3daDatumTargetConstraint*> targets = datum->GetTargets();
  ASSERT_EQ(targets.size(), 3u);
  // A point has no size, so the "9 mm" given for it is dropped without an error, and the width is
  // null rather than 0.
  EXPECT_EQ(targets[0]->GetWidth(), nullptr);
  EXPECT_DOUBLE_EQ(targets[1]->GetWidth()->GetValue(), 0.2);
  EXPECT_EQ(targets[1]->GetHeight(), nullptr);
  EXPECT_DOUBLE_EQ(targets[2]->GetWidth()->GetValue(), 0.3);
  EXPECT_DOUBLE_EQ(targets[2]->GetHeight()->GetValue(), 0.4);
  EXPECT_EQ(targets[2]->GetDatumTargetState().type, TargetType::kRectangularArea);

  // The anchor leads back to the vertex; the leader's two nodes stand at the text.
  const auto* point = KxMetaCast<RDxPoint3>(targets[0]->GetTargetGeometry());
  // The cast gives null when the geometry is no point, so the test must stop here before the
  // position is read.
  ASSERT_TRUE(point);
  EXPECT_TRUE(point->GetPoint().isEqualTo({2, 3, 4}));
  const DUxLeaderNodeTree* leader = targets[0]->GetLeader(0);
  ASSERT_EQ(leader->GetNumNodes(), 2);
  EXPECT_TRUE(leader->GetNodeAtIndex(0)->GetPosition().isEqualTo({2, 5, 4}));
  EXPECT_TRUE(leader->GetNodeAtIndex(1)->GetPosition().isEqualTo({2, 5, 4}));
  EXPECT_TRUE(targets[0]->GetTextPosition()->isEqualTo({2, 5, 4}));

  // Moved to another vertex, it keeps one anchor; the old one goes.
  DUx3daAnchorPoint* first = targets[0]->GetAnchors()[0];
  UCx3daDatumTargetUtil moved = Target(TargetType::kPoint);
  moved.placement = At(VertexAt({0, 0, 0}), {0, 0, 0}, {0, -1, 0});
  ASSERT_OK(Service().ApplyDatumTarget(*targets[0], moved));
  EXPECT_TRUE(first->IsDeleted());
  ASSERT_EQ(targets[0]->GetAnchors().size(), 1u);
  EXPECT_TRUE(
      KxMetaCast<RDxPoint3>(targets[0]->GetTargetGeometry())->GetPoint().isEqualTo({0, 0, 0}));
  EXPECT_TRUE(targets[0]->GetTextPosition()->isEqualTo({0, -1, 0}));

  // Indices and sizes are checked before anything is written.
  EXPECT_EQ(Service().SetTargetIndices(*datum, {1, 65537, 2}), E_INVALIDARG);
  // The list must have one index for each target; two for three targets are refused.
  EXPECT_EQ(Service().SetTargetIndices(*datum, {1, 2}), E_INVALIDARG);
  // Either refused list would have changed this target, to 65537 or to 2. It still has 1, so a
  // list is checked whole before its first index is stored.
  EXPECT_EQ(targets[1]->GetDatumTargetState().index, 1);
  // 0 and 65535 are both ends of the accepted range.
  ASSERT_OK(Service().SetTargetIndices(*datum, {0, 65535, 7}));
  EXPECT_EQ(targets[1]->GetDatumTargetState().index, 65535);
  UCx3daDatumTargetUtil beyond = Target(TargetType::kPoint);
  beyond.index = 65536;
  EXPECT_EQ(Service().ApplyDatumTarget(*targets[0], beyond), E_INVALIDARG);
  // The range holds for new targets as for existing ones. The refused call adds nothing, which the
  // count of 4 further down depends on.
  EXPECT_EQ(Service().AddDatumTargets(*datum, {beyond}), E_INVALIDARG);
  EXPECT_EQ(Service().SetTargetSize(*datum, L"wide", false), E_INVALIDARG);
  EXPECT_DOUBLE_EQ(targets[2]->GetWidth()->GetValue(), 0.3);
  // The flag chooses the size: false is the width, true the height. One text goes to the targets
  // that have such a size, so the circle's 0.2 and the rectangle's 0.3 both become 0.5, while the
  // rectangle's height stays 0.4.
  ASSERT_OK(Service().SetTargetSize(*datum, L"5 mm", false));
  EXPECT_DOUBLE_EQ(targets[1]->GetWidth()->GetValue(), 0.5);
  EXPECT_DOUBLE_EQ(targets[2]->GetWidth()->GetValue(), 0.5);
  EXPECT_DOUBLE_EQ(targets[2]->GetHeight()->GetValue(), 0.4);
  // This form takes one text for each target in order. The point and the circle have no height,
  // and their empty texts are accepted as nothing to set.
  ASSERT_OK(Service().SetTargetSizes(*datum, {L"", L"", L"6 mm"}, true));
  EXPECT_DOUBLE_EQ(targets[2]->GetHeight()->GetValue(), 0.6);

  // Adding keeps the targets there; replacing drops them.
  ASSERT_OK(Service().AddDatumTargets(*datum, {Target(TargetType::kPoint)}));
  EXPECT_EQ(datum->GetTargets().size(), 4u);
  // Replacing deletes the four old targets and makes the new one in a single edit, so the one undo
  // below brings back all four. The rectangle is then the same object again, with the 0.6 set
  // before.
  ASSERT_OK(Service().ReplaceDatumTargets(*datum, {Target(TargetType::kCircularArea, L"1 mm")}));
  EXPECT_EQ(datum->GetTargets().size(), 1u);
  EXPECT_TRUE(targets[2]->IsDeleted());
  ASSERT_OK(part_.Database().Undo());
  EXPECT_EQ(datum->GetTargets().size(), 4u);
  EXPECT_DOUBLE_EQ(targets[2]->GetHeight()->GetValue(), 0.6);
}

TEST_F(GdtHostTest, DeletingADatumDeletesItsTargetsAndIdentifiers) {
  DUx3daDatumIdConstraint* identifier = Identifier(L"");
  DUx3daDatumCollector* datum = DatumOf(identifier);
  ASSERT_OK(Service().AddDatumTargets(
      *datum, {Target(TargetType::kPoint), Target(TargetType::kCircularArea, L"2 mm")}));
  const std::vector<DUx3daDatumTargetConstraint*> targets = datum->GetTargets();
  // Only the datum is named for deletion; its identifier and both targets have to follow by
  // themselves, or they would be left with a label that no datum holds.
  ASSERT_OK(RDxFragment::DeleteNodes({datum}));
  EXPECT_TRUE(identifier->IsDeleted());
  for (const DUx3daDatumTargetConstraint* target : targets) {
    EXPECT_TRUE(target->IsDeleted());
  }
  EXPECT_TRUE(DUx3daDatumsOf(Fragment()).empty());
  EXPECT_EQ(DUx3daNextDatumLabel(Fragment()), L"A");
  // The deletion and all that followed from it are one undo step. With the datum back, A is in use
  // again and the next free label is B.
  ASSERT_OK(part_.Database().Undo());
  EXPECT_FALSE(identifier->IsDeleted());
  EXPECT_EQ(datum->GetTargets().size(), 2u);
  EXPECT_EQ(identifier->GetNameState()->GetLabel(), L"A");
  EXPECT_EQ(DUx3daNextDatumLabel(Fragment()), L"B");
}

// The labels' index answers as a walk of the datums does, after each kind of change: datums made
// with the next label or a given one, relabelled directly or through an identifier, deleted, undone
// and redone, an edit rolled back, and a closed document.
TEST_F(GdtHostTest, TheLabelIndexAnswersAsAWalkOfTheDatums) {
  // Kept, for the document is closed at the end.
  const RDxFragment& fragment = Fragment();
  // The labels that a walk tries, in order: those of one letter, then of two.
  std::vector<std::wstring> labels;
  // I, O and Q drop out, so 23 labels of one letter remain.
  for (wchar_t letter = L'A'; letter <= L'Z'; ++letter) {
    if (DUx3daIsDatumLabel(std::wstring(1, letter)))
      labels.emplace_back(1, letter);
  }
  // The number of single letters is fixed before the loop, because the list grows while it runs; a
  // bound read anew would go on into labels built from pairs. 23 letters give 529 pairs, in the
  // order AA, AB and so on.
  for (std::size_t one = 0, letters = labels.size(); one < letters; ++one) {
    for (std::size_t two = 0; two < letters; ++two)
      labels.push_back(labels[one] + labels[two]);
  }
  // The answer to compare with: a plain walk over the datums that uses no index, with null when no
  // datum has the label.
  const auto walkedFind = [&](const std::wstring& label) -> DUx3daDatumCollector* {
    for (DUx3daDatumCollector* datum : DUx3daDatumsOf(fragment)) {
      if (datum->GetLabel() == label)
        return datum;
    }
    return nullptr;
  };
  // The trace names the step in a failure, since the same checks run after each change. The ASSERT
  // leaves only this lambda, not the test, and must stand before the iterator is read.
  const auto expectAsWalked = [&](const char* step) {
    SCOPED_TRACE(step);
    const auto free =
        std::ranges::find_if(labels, [&](const std::wstring& label) { return !walkedFind(label); });
    ASSERT_NE(free, labels.end());
    EXPECT_EQ(DUx3daNextDatumLabel(fragment), *free);
    // The labels cover those in use, those given up by a later step, those not yet given, and two
    // that are no labels at all, "a" and the empty one.
    for (const wchar_t* label : {L"A", L"B", L"C", L"E", L"Z", L"AD", L"AZ", L"BA", L"a", L""}) {
      EXPECT_EQ(DUx3daFindDatum(fragment, label), walkedFind(label)) << label;
    }
  };

  expectAsWalked("none");
  DUx3daDatumIdConstraint* first = Identifier(L"");
  DUx3daDatumCollector* a = DatumOf(first);
  DUx3daDatumCollector* b = DatumOf(Identifier(L""));
  // E is taken ahead of its turn, so the next label is C, and the run of new datums below has to
  // step over E.
  Identifier(L"E");
  expectAsWalked("made");
  ASSERT_EQ(DUx3daNextDatumLabel(fragment), L"C");
  // With A, B and E in use, 20 single letters are left. The first 20 datums take those and the
  // last four take AA to AD, so the search is carried from one letter into two.
  for (int made = 0; made < 24; ++made)
    Identifier(L"");
  expectAsWalked("past Z");
  ASSERT_OK(Service().SetDatumLabel(*a, L"AZ"));
  expectAsWalked("relabelled");
  // A's datum is now AZ, so the next label goes back from AE to A. An index that only moves
  // forward would fail here.
  EXPECT_EQ(DUx3daNextDatumLabel(fragment), L"A");
  ASSERT_OK(Service().ApplyDatumIdentifier(*first, {L"A", {}}));
  expectAsWalked("relabelled by its identifier");
  ASSERT_OK(RDxFragment::DeleteNodes({b}));
  expectAsWalked("deleted");
  EXPECT_EQ(DUx3daNextDatumLabel(fragment), L"B");
  ASSERT_OK(part_.Database().Undo());
  expectAsWalked("undone");
  ASSERT_OK(part_.Database().Redo());
  expectAsWalked("redone");
  // The first undo takes back the deletion again, the second the relabelling through the
  // identifier, so the datum has AZ once more.
  ASSERT_OK(part_.Database().Undo());
  ASSERT_OK(part_.Database().Undo());
  expectAsWalked("undone twice");
  EXPECT_EQ(a->GetLabel(), L"AZ");

  // Within an edit the index follows it, and once the edit is rolled back, what is left.
  EXPECT_EQ(part_.Database().Transact(L"Rolled back",
                                      [&] {
                                        // The label is written on the name state itself, without
                                        // the service, and looked up before the edit ends. The
                                        // index must see a change that is not yet committed, both
                                        // the new label and the loss of the old one.
                                        a->GetNameState()->SetLabel(L"BA");
                                        EXPECT_EQ(DUx3daFindDatum(fragment, L"BA"), a);
                                        EXPECT_EQ(DUx3daFindDatum(fragment, L"AZ"), nullptr);
                                        // A failure returned from the edit rolls it back, and
                                        // Transact passes the code on.
                                        return E_FAIL;
                                      }),
            E_FAIL);
  expectAsWalked("rolled back");
  EXPECT_EQ(DUx3daFindDatum(fragment, L"AZ"), a);

  // Nothing is said of what the answers are for a closed document, only that the index and the
  // walk agree on them.
  ASSERT_OK(part_->Close());
  expectAsWalked("closed");
}

TEST_F(GdtHostTest, FrameLinesKeepTheirIdentityAcrossEditsAndUndo) {
  UCx3daGDTUtil util;
  util.AddDataRow(Row(16, 0.1));
  util.AddDataRow(Row(3, 0.2));
  DUx3daGDTConstraint* frame = nullptr;
  ASSERT_OK(Service().CreateFeatureControlFrame(
      part_.Root(), At(FaceAt({0, 0, 4}, {0, 0, 1}), {1, 1, 4}, {3, 1, 4}), util, frame));
  // These pointers serve as identities for the rest of the test: an edited line must be the same
  // object, and undo must bring back the same objects, not equal ones.
  const std::vector<DUx3daGDTLine*> lines = frame->DataLines();
  ASSERT_EQ(lines.size(), 2u);
  const UTxGUID firstId = lines[0]->GetPersistentId();
  EXPECT_NE(firstId, lines[1]->GetPersistentId());
  EXPECT_FALSE(lines[0]->GetData().HasSecondTolerance());

  // Loaded whole: the first line is edited, the second dropped, a new one added.
  UCx3daGDTUtil loaded(*frame);
  // The row was loaded from the first line and stays tied to it, so the edit writes into that line
  // and its persistent id survives.
  loaded.rows[0].data.tolerance = 0.3;
  loaded.rows[0].data.tolerance2 = 0.05;
  loaded.rows.erase(loaded.rows.begin() + 1);
  ASSERT_TRUE(loaded.AddDataRow(Row(5, 0.4)));
  ASSERT_OK(Service().ApplyGdtData(*frame, loaded));
  std::vector<DUx3daGDTLine*> edited = frame->DataLines();
  ASSERT_EQ(edited.size(), 2u);
  EXPECT_EQ(edited[0], lines[0]);
  EXPECT_EQ(edited[0]->GetPersistentId(), firstId);
  EXPECT_DOUBLE_EQ(edited[0]->GetTolerance(), 0.3);
  EXPECT_TRUE(edited[0]->GetData().HasSecondTolerance());
  // The new row stands second, yet the line that stood there is deleted rather than rewritten.
  // Rows find their lines by where they were loaded from, not by their position.
  EXPECT_TRUE(lines[1]->IsDeleted());
  EXPECT_NE(edited[1]->GetPersistentId(), firstId);
  EXPECT_EQ(edited[1]->GetGeomCharacteristic(), 5);

  ASSERT_OK(part_.Database().Undo());
  EXPECT_EQ(frame->DataLines(), lines);
  EXPECT_DOUBLE_EQ(lines[0]->GetTolerance(), 0.1);
  EXPECT_EQ(lines[0]->GetPersistentId(), firstId);

  // One line to three; a refused edit leaves the lines.
  UCx3daGDTUtil four(*frame);
  // The frame has two lines again, so the third row still fits and the fourth is refused by the
  // util itself.
  EXPECT_TRUE(four.AddDataRow(Row(1, 0)));
  EXPECT_FALSE(four.AddDataRow(Row(1, 0)));
  // Pushed straight into the vector, the fourth row gets past the util's own check, so the service
  // has to refuse it.
  four.rows.push_back(Row(1, 0));
  EXPECT_EQ(Service().ApplyGdtData(*frame, four), E_INVALIDARG);
  EXPECT_EQ(Service().ApplyGdtData(*frame, {}), E_INVALIDARG);
  EXPECT_EQ(frame->DataLines(), lines);

  // Deleting the frame takes its lines; undo brings them back as they were.
  ASSERT_OK(RDxFragment::DeleteNodes({frame}));
  EXPECT_TRUE(lines[0]->IsDeleted());
  ASSERT_OK(part_.Database().Undo());
  EXPECT_EQ(frame->DataLines(), lines);
}

// What a frame shows besides its lines goes with them: loaded whole, written in the same edit.
TEST_F(GdtHostTest, AFramesSettingsGoWithItsLines) {
  UCx3daGDTUtil util;
  util.AddDataRow(Row(16, 0.1));
  util.settings.notes = L"4X";
  util.settings.betweenSymbol = 3;
  util.settings.SetSymFlag(DUx3daGDTFrameSettings::kMergeSymbol, true);
  DUx3daGDTConstraint* frame = nullptr;
  // An empty placement is accepted: a frame can be made without an anchor.
  ASSERT_OK(Service().CreateFeatureControlFrame(part_.Root(), {}, util, frame));
  EXPECT_EQ(frame->GetSettings(), util.settings);
  EXPECT_FALSE(frame->GetSettings().topNotes.has_value());

  UCx3daGDTUtil loaded(*frame);
  EXPECT_EQ(loaded, UCx3daGDTUtil(*frame));
  loaded.settings.betweenText1 = L"X";
  loaded.settings.profile = 2;
  // Only betweenText1 and profile were changed. The symbol 3 and the merge flag survive because
  // the util was loaded from the frame first; one built from nothing would have written its
  // defaults over them.
  ASSERT_OK(Service().ApplyGdtData(*frame, loaded));
  EXPECT_EQ(frame->GetBetweenStr1(), L"X");
  EXPECT_EQ(frame->GetBetweenSymbol(), 3);
  EXPECT_TRUE(frame->GetSettings().IsSymFlagOn(DUx3daGDTFrameSettings::kMergeSymbol));

  for (const auto& [between, profile] : {std::pair{2, 0}, std::pair{0, 3}}) {
    UCx3daGDTUtil refused(*frame);
    refused.settings.betweenSymbol = between;
    refused.settings.profile = profile;
    EXPECT_EQ(Service().ApplyGdtData(*frame, refused), E_INVALIDARG);
  }
  // The refused edits left no undo steps, so this one undo takes back the accepted edit before
  // them.
  ASSERT_OK(part_.Database().Undo());
  EXPECT_EQ(frame->GetSettings(), util.settings);
}

TEST_F(GdtHostTest, AnEntrysModifierListIsTheRowsModifier) {
  DUx3daDatumCollector* datum = DatumOf(Identifier(L""));
  UCx3daGDTDataRow row = Row(16, 0.1);
  row.data.datums.resize(1);
  row.data.datums[0].first.datum = datum->GetNameState();
  // Setting a single modifier replaces the list with that one value. Reading a single one, as
  // below, gives the first of the list: 7 from {7, 8}.
  row.data.datums[0].first.SetDatumMod(0x19702);
  EXPECT_EQ(row.data.datums[0].first.datumModifiers, std::vector<std::int32_t>{0x19702});
  row.data.datums[0].first.datumModifiers = {7, 8};
  EXPECT_EQ(row.data.GetDatumMod(0), 7);
  // 0 stands for no modifier, so it empties the list and is not stored as an entry.
  row.data.datums[0].first.SetDatumMod(0);
  EXPECT_TRUE(row.data.datums[0].first.datumModifiers.empty());
  // The row has one datum entry. Asking for a second is no error and reads as no modifier and no
  // datum.
  EXPECT_EQ(row.data.GetDatumMod(1), 0);
  EXPECT_EQ(row.data.GetDatum(0), datum->GetNameState());
  EXPECT_EQ(row.data.GetDatum(1), nullptr);
}

TEST_F(GdtHostTest, ADatumChildGetsADatumFeatureThatGoesWithIt) {
  DUx3daDatumCollector* datumA = DatumOf(Identifier(L""));
  DUx3daDatumCollector* datumB = DatumOf(Identifier(L""));
  const MIxFACE bottom = FaceAt({0, 0, 0}, {0, 0, 1});
  DUx3daToleranceFeature* feature = Feature({datumA}, {bottom});
  ASSERT_TRUE(feature);
  std::vector<DUx3daDatumFeature*> made = DUx3daDatumFeaturesOf(Fragment());
  // Both datums exist, but only A is a child of the feature, so only A gets a datum feature.
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0]->GetLabel(), L"A");
  EXPECT_EQ(made[0]->GetToleranceFeature(), feature);
  EXPECT_EQ(datumA->GetParentFeature(), feature);
  EXPECT_EQ(datumB->GetParentFeature(), nullptr);
  EXPECT_EQ(DUx3daFindToleranceFeature(Fragment(), bottom), feature);
  EXPECT_EQ(DUx3daFindToleranceFeature(Fragment(), FaceAt({0, 0, 4}, {0, 0, 1})), nullptr);
  ASSERT_OK(Service().SetDatumLabel(*datumA, L"K"));
  // The datum feature shows its datum's label as it is now; it keeps no copy that the relabelling
  // would have to reach.
  EXPECT_EQ(made[0]->GetLabel(), L"K");

  // A child feature, and its parent; an annotation child finds both; no feature holds itself.
  UCx3daGDTUtil util;
  util.AddDataRow(Row(16, 0.1));
  DUx3daGDTConstraint* frame = nullptr;
  ASSERT_OK(Service().CreateFeatureControlFrame(part_.Root(), {}, util, frame));
  EXPECT_EQ(frame->GetToleranceFeature(), nullptr);
  DUx3daToleranceFeature* parent = Feature({feature});
  DUx3daToleranceFeature* framed = Feature({frame});
  // A record replaces the list of children as a whole, so the child that the parent already had
  // must be given again beside the new one.
  ASSERT_OK(Service().RedefineToleranceFeature(
      *parent, {kGdtFeatureType + 1, {}, {feature, framed}, L"client"}));
  EXPECT_EQ(feature->GetParent(), parent);
  EXPECT_EQ(frame->GetToleranceFeature(), framed);
  // The frame's own feature is the one that holds it directly; the top feature is found by going
  // up from there until a feature has no parent.
  EXPECT_EQ(frame->GetTopFeature(), parent);
  // The parent already holds this feature, so taking the parent as a child would close a ring, on
  // which a walk up to the top feature would not end.
  EXPECT_EQ(Service().RedefineToleranceFeature(*framed, {kGdtFeatureType + 1, {}, {parent}, L""}),
            E_INVALIDARG);

  // Redefined with datum B in place of A: A's feature goes, B gets one; undo brings A's back.
  KxToleranceFeatureRecord record{kGdtFeatureType + 2, {bottom}, {datumB}, L"client"};
  ASSERT_OK(Service().RedefineToleranceFeature(*feature, record));
  EXPECT_TRUE(made[0]->IsDeleted());
  ASSERT_EQ(feature->GetDatumFeatures().size(), 1u);
  EXPECT_EQ(feature->GetDatumFeatures()[0]->GetLabel(), L"B");
  EXPECT_EQ(feature->GetFeatureType(), 2);
  ASSERT_OK(part_.Database().Undo());
  // The pointers are compared, so undo must bring back the very datum feature that the edit
  // deleted.
  EXPECT_EQ(feature->GetDatumFeatures(), made);
  EXPECT_EQ(feature->GetFeatureType(), 1);

  // Refused kinds and children change nothing.
  for (const KxToleranceFeatureRecord& refused :
       {KxToleranceFeatureRecord{kGdtFeatureType + 69, {}, {}, L""},
        KxToleranceFeatureRecord{kGdtFeatureType - 1, {}, {}, L""},
        KxToleranceFeatureRecord{2, {}, {}, L""},
        KxToleranceFeatureRecord{kGdtFeatureType + 1, {}, {feature}, L""},
        KxToleranceFeatureRecord{kGdtFeatureType + 1, {PartsOf<MIxEDGE>(solid_)[0]}, {}, L""}}) {
    // One fault in each record: a code past the last kind, one before the first, a host code
    // without the client's offset, the feature as its own child, and an edge where faces are
    // expected.
    EXPECT_EQ(Service().RedefineToleranceFeature(*feature, refused), E_INVALIDARG);
  }
  EXPECT_EQ(feature->GetDatumFeatures(), made);
  EXPECT_EQ(feature->GetFaces().size(), 1u);

  ASSERT_OK(Service().SetConstrainedStatus(*feature, 3));
  EXPECT_EQ(feature->GetStatus(), 3);
  // It analyses no tolerances: a status is only what was stored.
  for (int step = 1; step <= 3; ++step) {
    EXPECT_EQ(Service().RunToleranceAnalysis(Fragment(), step), E_NOTIMPL);
  }
  // The flag starts as true so that the check below shows that the call writes it, although it
  // answers that it is not implemented.
  bool flag = true;
  EXPECT_EQ(Service().GetToleranceAnalysisFlag(Fragment(), flag), E_NOTIMPL);
  EXPECT_FALSE(flag);

  // Deleting the datum drops its datum feature and the child; undo brings both back.
  ASSERT_OK(RDxFragment::DeleteNodes({datumA}));
  EXPECT_TRUE(made[0]->IsDeleted());
  EXPECT_TRUE(feature->GetChildren().empty());
  EXPECT_TRUE(feature->GetDatumFeatures().empty());
  // The deletion changed the datum, its datum feature and the feature's list of children in one
  // step, so one undo must restore all three.
  ASSERT_OK(part_.Database().Undo());
  EXPECT_EQ(feature->GetDatumFeatures(), made);
  EXPECT_EQ(datumA->GetParentFeature(), feature);

  // The datum feature is dropped with its tolerance feature.
  ASSERT_OK(RDxFragment::DeleteNodes({feature}));
  EXPECT_TRUE(made[0]->IsDeleted());
  EXPECT_TRUE(DUx3daDatumFeaturesOf(Fragment()).empty());
  ASSERT_OK(part_.Database().Undo());
  EXPECT_EQ(DUx3daDatumFeaturesOf(Fragment()), made);
}

TEST_F(GdtHostTest, AFeatureMadeUnderAParentIsItsLastChild) {
  DUx3daToleranceFeature* parent = Feature({});
  DUx3daToleranceFeature* first = Feature({});
  ASSERT_OK(Service().RedefineToleranceFeature(*parent, {kGdtFeatureType, {}, {first}, L""}));
  DUx3daToleranceFeature* child = nullptr;
  // Given a parent, the service makes the feature and links it in the same edit. The parent's
  // first child stays in front. 68 is the highest kind accepted; the test above has 69 refused.
  ASSERT_OK(Service().CreateToleranceFeature(part_.Root(), parent,
                                             {kGdtFeatureType + 68, {}, {}, L""}, L"Boss", child));
  EXPECT_EQ(child->GetName(), L"Boss");
  EXPECT_EQ(child->GetFeatureType(), 68);
  EXPECT_EQ(child->GetParent(), parent);
  EXPECT_EQ(parent->GetChildren(), (std::vector<RDxConstraint*>{first, child}));

  // A feature may not be made under what it holds; nothing is made then.
  const std::size_t features = DUx3daToleranceFeaturesOf(Fragment()).size();
  DUx3daToleranceFeature* refused = nullptr;
  // The new feature would stand below child, which stands below parent, and would hold parent
  // itself. The ring is found before anything is made, so the count does not change.
  EXPECT_EQ(Service().CreateToleranceFeature(part_.Root(), child,
                                             {kGdtFeatureType, {}, {parent}, L""}, L"", refused),
            E_INVALIDARG);
  EXPECT_EQ(DUx3daToleranceFeaturesOf(Fragment()).size(), features);

  // The refused call left nothing to undo, so this takes back the last creation, the feature and
  // its place in the parent's list together.
  ASSERT_OK(part_.Database().Undo());
  EXPECT_TRUE(child->IsDeleted());
  EXPECT_EQ(parent->GetChildren(), std::vector<RDxConstraint*>{first});
}

TEST_F(GdtHostTest, FramesOfDatumsAreFoundByTheirFeaturesAndModifiers) {
  DUx3daDatumCollector* datumA = DatumOf(Identifier(L""));
  DUx3daDatumCollector* datumB = DatumOf(Identifier(L""));
  Feature({datumA, datumB});
  const std::vector<DUx3daDatumFeature*> features = DUx3daDatumFeaturesOf(Fragment());
  ASSERT_EQ(features.size(), 2u);

  // Each datum is followed by its co-datum: A is primary, B secondary.
  KxDatumReferenceFrameRecord record;
  // The slots go in pairs, a datum and then its co-datum. Slot 0 is A, slot 1 is empty because A
  // has no co-datum, and slot 2 is B; a modifier has the same slot as its feature.
  record.features = {features[0], nullptr, features[1]};
  record.modifiers = {0, 0, 2, 0, 0, 0};
  record.label = L"AB";
  DUx3daDRF* frame = nullptr;
  ASSERT_OK(Service().CreateDatumReferenceFrame(part_.Root(), record, L"", frame));
  KxDatumReferenceFrameRecord other = record;
  // The second frame has the same features and differs in B's modifier alone, so a search that
  // looked only at the features could not tell the two apart.
  other.modifiers[2] = 3;
  DUx3daDRF* second = nullptr;
  other.label.clear();
  ASSERT_OK(Service().CreateDatumReferenceFrame(part_.Root(), other, L"Second", second));

  EXPECT_EQ(DUx3daFindDatumReferenceFrame(Fragment(), record.features, record.modifiers), frame);
  EXPECT_EQ(DUx3daFindDatumReferenceFrame(Fragment(), other.features, other.modifiers), second);
  DUx3daDRF::Features swapped = {features[1], nullptr, features[0]};
  // The order is part of what is searched for: B primary and A secondary is another frame than A
  // primary and B secondary.
  EXPECT_EQ(DUx3daFindDatumReferenceFrame(Fragment(), swapped, record.modifiers), nullptr);
  EXPECT_EQ(frame->GetLabel(), L"AB");
  // Without a label of its own, a frame shows its datums' labels as they are now.
  EXPECT_EQ(second->GetName(), L"Second");
  EXPECT_EQ(second->GetLabel(), L"A|B");
  ASSERT_OK(Service().SetDatumLabel(*datumB, L"C"));
  EXPECT_EQ(second->GetLabel(), L"A|C");

  // A row given the frame takes its datums and modifiers from it.
  UCx3daGDTUtil util;
  // The pointer leads into the util's own rows, so the frame set through it is part of what is
  // applied.
  UCx3daGDTDataRow* row = util.AddDataRow(Row(16, 0.1));
  row->data.drf = frame;
  DUx3daGDTConstraint* fcf = nullptr;
  ASSERT_OK(Service().CreateFeatureControlFrame(part_.Root(), {}, util, fcf));
  const DUx3daGDTLine& line = *fcf->DataLines()[0];
  EXPECT_EQ(line.GetDatumReferenceFrame(), frame);
  EXPECT_EQ(line.GetDatum(0), datumA->GetNameState());
  EXPECT_EQ(line.GetDatum(1), datumB->GetNameState());
  EXPECT_EQ(line.GetDatum(2), nullptr);
  // The record and the line use different codes: the 2 in B's slot of the frame reads as 16 on the
  // line.
  EXPECT_EQ(line.GetDatumMod(1), 16);
  // The empty third place takes no entry, though asking for it, as above, is allowed and gives
  // null.
  EXPECT_EQ(line.GetData().datums.size(), 2u);

  // Redefined, it is found by what it is now; undo finds it as it was.
  other.modifiers[2] = 1;
  ASSERT_OK(Service().RedefineDatumReferenceFrame(*frame, other));
  EXPECT_EQ(DUx3daFindDatumReferenceFrame(Fragment(), other.features, other.modifiers), frame);
  // A search for the old content must fail now, for the frame is found by its present features and
  // modifiers alone.
  EXPECT_EQ(DUx3daFindDatumReferenceFrame(Fragment(), record.features, record.modifiers), nullptr);
  ASSERT_OK(part_.Database().Undo());
  EXPECT_EQ(DUx3daFindDatumReferenceFrame(Fragment(), record.features, record.modifiers), frame);
}

}  // namespace
