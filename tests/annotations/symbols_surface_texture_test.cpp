#include <string>

#include "annomodel/annotations.h"
#include "annomodel/leaders.h"
#include "annosvc/annotation_service.h"
#include "annotations/annotation_test.h"
#include "idl/annotations/leaders.h"
#include "idl/annotations/surface_texture.h"
#include "support/points.h"
#include "support/refusals.h"
#include "support/solids.h"

namespace {

class SurfaceTextureTest : public AnnotationTest {
 protected:
  IKxAnnotationService& Service() const {
    return part_.Service(&_IKxTarvelonDocumentSupport::GetAnnotationService);
  }
  void UseStandard(int code) const { ASSERT_OK(Service().SetActiveStandard(code)); }
  Late Symbols() const { return Annotations()(L"SurfaceTextureSymbols"); }

  // A symbol of the host's making on the plane z = 4, attached to the top face, standing at
  // (1, 2, 5), under the active standard.
  Late AddSymbol(bool anchored = true) const {
    KxSurfaceTextureRecord record;
    record.plane = ZmGePlane(ZmGePoint3d(0, 0, 4), ZmGeVector3d(1, 0, 0), ZmGeVector3d(0, 1, 0));
    record.position = ZmGePoint3d(1, 2, 5);
    record.state.values[0] = L"3.2";
    record.state.values[7] = L"seventh";
    record.state.subType = 1;
    record.state.style = Service().GetDefaultSurfaceTextureStyle();
    if (anchored) {
      KxAnchorRecord anchor;
      anchor.point = ZmGePoint3d(2, 2, 4);
      anchor.entity = top_;
      record.anchor = anchor;
    }
    DUx3daSurfTxtConstraint* symbol = nullptr;
    EXPECT_OK(Service().AddSurfaceTextureSymbol(part_.Root(), record, symbol));
    return Symbols()(L"Item", Symbols()(L"Count").Integer());
  }

  Late NoteSymbol() const { return GeneralNotes()(L"CreateSurfaceTextureSymbolDefinition"); }
  Late FaceObject(const MIxENTITY& face) const { return Late(ObjectOf<IDispatch>(part_, face)); }

  RDxBody* const solid_ = AddBlock(part_, 4, 4, 4);
  const MIxFACE top_ = PartsOf<MIxFACE>(solid_)[1];
  const MIxFACE front_ = PartsOf<MIxFACE>(solid_)[2];
};

// A symbol in a note's text has neither leader nor intent nor position of its own.
TEST_F(SurfaceTextureTest, ASymbolForANoteHasNoLeaderIntentOrPosition) {
  const Late definition = NoteSymbol();
  EXPECT_EQ(definition(L"Type").Integer(), 0x5022C00);
  EXPECT_FALSE(definition(L"HasLeader").Flag());
  EXPECT_EQ(definition(L"Leader").Object(), nullptr);
  EXPECT_EQ(definition(L"LeaderRootNode").Object(), nullptr);
  EXPECT_EQ(definition(L"Position").Object(), nullptr);
  EXPECT_EQ(definition(L"Intent").Object(), nullptr);
  EXPECT_EQ(definition(L"ParentAnnotation").Object(), nullptr);
  EXPECT_HR(definition.Put(L"Position", Late(host_.p)(L"Point", 1.0, 2.0, 3.0).Object()), E_FAIL);
  const CComVariant intent(Document()(L"CreateGeometryIntent", FaceObject(top_)).Object());
  EXPECT_HR(definition.Put(L"Intent", intent), E_FAIL);
  EXPECT_HR(definition(L"AddLeader", Late(host_)(L"NewCollection")).Result(), E_FAIL);
  EXPECT_EQ(definition(L"Faces")(L"Count").Integer(), 0);
  // A symbol on its own needs a leader that ends on an intent.
  const Late plane = Annotations()(L"CreateAnnotationPlaneDefinition", FaceObject(top_));
  EXPECT_HR(Symbols()(L"CreateDefinition", Late(host_)(L"NewCollection"), plane).Result(),
            E_INVALIDARG);
}

// The type, the flags and the codes of lay and profile, as a client writes and reads them.
TEST_F(SurfaceTextureTest, TypeFlagsAndCodesFollowTheirRules) {
  const Late definition = NoteSymbol();
  ASSERT_OK(definition.Put(L"SymbolType", LONG{0x12C02}));
  ASSERT_OK(definition.Put(L"Value0", L"3.2"));
  ASSERT_OK(definition.Put(L"DirectionOfLay", LONG{16}));
  EXPECT_EQ(definition(L"SymbolType").Integer(), 0x12C02);
  EXPECT_EQ(definition(L"Value0").Text(), L"3.2");
  EXPECT_EQ(definition(L"DirectionOfLay").Integer(), 16);
  // Not one of the bits: none.
  ASSERT_OK(definition.Put(L"DirectionOfLay", LONG{3}));
  EXPECT_EQ(definition(L"DirectionOfLay").Integer(), 0);
  ASSERT_OK(definition.Put(L"DirectionOfLay", LONG{64}));
  // A surface from which no material is removed has no lay, and no fifth value.
  ASSERT_OK(definition.Put(L"Value4", L"0.8"));
  ASSERT_OK(definition.Put(L"SymbolType", LONG{0x12C03}));
  EXPECT_EQ(definition(L"DirectionOfLay").Integer(), 0);
  EXPECT_EQ(definition(L"Value4").Text(), L"");
  EXPECT_HR(definition.Put(L"SymbolType", LONG{0x12C04}), E_INVALIDARG);
  EXPECT_EQ(definition(L"SymbolType").Integer(), 0x12C03);

  for (const wchar_t* flag : {L"AllAround", L"Majority", L"ForcedTail"}) {
    ASSERT_OK(definition.Put(flag, true));
    EXPECT_TRUE(definition(flag).Flag()) << flag;
  }
  // An empty first or third value takes the one after it too.
  ASSERT_OK(definition.Put(L"Value1", L"1.6"));
  ASSERT_OK(definition.Put(L"Value3", L"0.4"));
  ASSERT_OK(definition.Put(L"Value0", L""));
  ASSERT_OK(definition.Put(L"Value2", L""));
  EXPECT_EQ(definition(L"Value1").Text(), L"");
  EXPECT_EQ(definition(L"Value3").Text(), L"");
}

// Which slot a value reaches depends on the drafting standard; its values read under another.
TEST_F(SurfaceTextureTest, TheStandardMovesValuesBetweenSlots) {
  struct Case {
    int code;
    LONG standard;
  };
  for (const Case& row : {Case{1, 0x1F501}, Case{3, 0x1F504}, Case{8, 0x1F503}, Case{12, 0x1F50D},
                          Case{13, 0x1F50B}}) {
    UseStandard(row.code);
    EXPECT_EQ(NoteSymbol()(L"DraftingStandard").Integer(), row.standard) << row.code;
  }
  const Late definition = NoteSymbol();
  // Under standard 12 the sixth and seventh values lie in slots 7 and 11.
  UseStandard(12);
  ASSERT_OK(definition.Put(L"Value6", L"six"));
  UseStandard(1);
  EXPECT_EQ(definition(L"Value7").Text(), L"six");
  EXPECT_EQ(definition(L"Value6").Text(), L"");
  // Under standard 8 the eighth and ninth lie in slots 10 and 13, and no empty one resets.
  UseStandard(8);
  ASSERT_OK(definition.Put(L"Value8", L"eight"));
  EXPECT_EQ(definition(L"Value8").Text(), L"eight");
  UseStandard(1);
  EXPECT_EQ(definition(L"Value8").Text(), L"");

  // An empty eighth value resets the ninth, and the seventh unless the standard is 10; under
  // 12 neither.
  struct Reset {
    int code;
    bool seventh;
    bool ninth;
  };
  for (const Reset& row : {Reset{1, true, true}, Reset{10, false, true}, Reset{12, false, false}}) {
    const Late values = NoteSymbol();
    UseStandard(row.code);
    ASSERT_OK(values.Put(L"Value7", L"7"));
    ASSERT_OK(values.Put(L"Value9", L"9"));
    ASSERT_OK(values.Put(L"Value8", L""));
    EXPECT_EQ(values(L"Value7").Text(), row.seventh ? L"" : L"7") << row.code;
    EXPECT_EQ(values(L"Value9").Text(), row.ninth ? L"" : L"9") << row.code;
  }

  // The profile direction and the standard's own values answer under standard 13 alone.
  UseStandard(1);
  EXPECT_HR(definition(L"ProfileDirection").Result(), E_FAIL);
  EXPECT_HR(definition.Put(L"StandardValue0", L"x"), E_FAIL);
  UseStandard(13);
  ASSERT_OK(definition.Put(L"ProfileDirection", LONG{4}));
  EXPECT_EQ(definition(L"ProfileDirection").Integer(), 4);
  ASSERT_OK(definition.Put(L"ProfileDirection", LONG{3}));
  EXPECT_EQ(definition(L"ProfileDirection").Integer(), 0);
  ASSERT_OK(definition.Put(L"Value1", L"one"));
  ASSERT_OK(definition.Put(L"StandardValue0", L""));
  EXPECT_EQ(definition(L"StandardValue1").Text(), L"");
  ASSERT_OK(definition.Put(L"StandardValue8", L"s8"));
  EXPECT_EQ(definition(L"Value8").Text(), L"s8");
}

// Under standard 8 a made symbol on which material is not to be removed keeps none of slots 2, 3,
// 6 and 10, but a value written into one of them stays.
TEST_F(SurfaceTextureTest, AValueWrittenIntoASlotThatTheStandardResetsStays) {
  UseStandard(8);
  const Late definition = AddSymbol()(L"Definition");
  ASSERT_OK(definition.Put(L"Value2", L"two"));
  ASSERT_OK(definition.Put(L"Value3", L"three"));
  ASSERT_OK(definition.Put(L"SymbolType", LONG{0x12C03}));
  EXPECT_EQ(definition(L"Value2").Text(), L"");
  ASSERT_OK(definition.Put(L"Value2", L"two"));
  EXPECT_EQ(definition(L"Value2").Text(), L"two");
  EXPECT_EQ(definition(L"Value3").Text(), L"");
  ASSERT_OK(definition.Put(L"Value3", L"three"));
  EXPECT_EQ(definition(L"Value2").Text(), L"");
  EXPECT_EQ(definition(L"Value3").Text(), L"three");
}

// A made symbol is listed, read and edited at once; an edit that changes nothing is none.
TEST_F(SurfaceTextureTest, AMadeSymbolIsListedReadAndEdited) {
  const Late symbol = AddSymbol();
  EXPECT_EQ(symbol(L"Type").Integer(), 0x5022B00);
  EXPECT_EQ(Symbols()(L"Type").Integer(), 0x5022D00);
  EXPECT_EQ(Symbols()(L"Count").Integer(), 1);
  EXPECT_EQ(Annotations()(L"Count").Integer(), 1);
  const Late definition = symbol(L"Definition");
  EXPECT_TRUE(IsSameObject(symbol(L"Definition").Object(), definition.Object()));
  EXPECT_TRUE(IsSameObject(definition(L"ParentAnnotation").Object(), symbol.Object()));
  EXPECT_EQ(definition(L"Value0").Text(), L"3.2");
  EXPECT_EQ(definition(L"SymbolType").Integer(), 0x12C02);
  EXPECT_EQ(definition(L"DraftingStandard").Integer(), 0x1F501);
  EXPECT_THAT(definition(L"Position"), IsPoint(1, 2, 5));
  EXPECT_TRUE(IsSameObject(definition(L"Intent")(L"Geometry").Object(), FaceObject(top_).Object()));
  EXPECT_HR(definition(L"AddLeader", Late(host_)(L"NewCollection")).Result(), E_NOTIMPL);

  ASSERT_OK(definition.Put(L"Value0", L"6.3"));
  EXPECT_EQ(definition(L"Value0").Text(), L"6.3");
  const auto before = part_.Database().TransactionId();
  ASSERT_OK(definition.Put(L"AllAround", false));
  EXPECT_EQ(part_.Database().TransactionId(), before);
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_EQ(definition(L"Value0").Text(), L"3.2");

  // It stands where it is put, in the model's space, and only a point places it.
  ASSERT_OK(definition.Put(L"Position", Late(host_.p)(L"Point", 3.0, 1.0, 4.0).Object()));
  EXPECT_THAT(definition(L"Position"), IsPoint(3, 1, 4));
  const std::wstring refused =
      L"ModelSurfaceTextureSymbolDefinition.Position failed: Position is of the wrong kind (a "
      L"point)";
  ExpectRefusals({
      {"a flat point as the position",
       [&] { return definition.Assign(L"Position", Late(host_.p)(L"Point2d", 3.0, 1.0)); }, E_FAIL,
       refused},
      {"a copy's flat point as the position",
       [&] { return definition(L"Copy").Assign(L"Position", Late(host_.p)(L"Point2d", 3.0, 1.0)); },
       E_FAIL, refused},
  });
  EXPECT_THAT(definition(L"Position"), IsPoint(3, 1, 4));
  // It is attached again where a new intent names.
  const Late front = FaceObject(front_);
  ASSERT_OK(
      definition.Put(L"Intent", CComVariant(Document()(L"CreateGeometryIntent", front).Object())));
  EXPECT_TRUE(IsSameObject(definition(L"Intent")(L"Geometry").Object(), front.Object()));
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_TRUE(IsSameObject(definition(L"Intent")(L"Geometry").Object(), FaceObject(top_).Object()));
}

// The faces that a symbol states the texture of, each once, and only of its own document.
TEST_F(SurfaceTextureTest, ASymbolKeepsItsFacesOnce) {
  const Late definition = AddSymbol()(L"Definition");
  const Late faces = Late(host_)(L"NewCollection");
  ASSERT_OK(faces(L"Add", FaceObject(top_)).Result());
  ASSERT_OK(faces(L"Add", FaceObject(top_)).Result());
  ASSERT_OK(faces(L"Add", FaceObject(front_)).Result());
  ASSERT_OK(definition.Put(L"Faces", faces.Object()));
  const Late kept = definition(L"Faces");
  ASSERT_EQ(kept(L"Count").Integer(), 2);
  EXPECT_TRUE(IsSameObject(kept(L"Item", LONG{1}).Object(), FaceObject(top_).Object()));
  EXPECT_TRUE(IsSameObject(kept(L"Item", LONG{2}).Object(), FaceObject(front_).Object()));

  const TestDocument other = NewPart();
  RDxBody* foreign = AddBlock(other, 1, 1, 1);
  const Late strange = Late(host_)(L"NewCollection");
  ASSERT_OK(
      strange(L"Add", Late(ObjectOf<IDispatch>(other, PartsOf<MIxFACE>(foreign)[0]))).Result());
  EXPECT_HR(definition.Put(L"Faces", strange.Object()), E_INVALIDARG);
  EXPECT_EQ(definition(L"Faces")(L"Count").Integer(), 2);
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_EQ(definition(L"Faces")(L"Count").Integer(), 0);
}

// A copy in memory makes another symbol with the same values, or makes the first one again; the
// copy keeps the seventh value that an empty eighth would reset.
TEST_F(SurfaceTextureTest, ACopyMakesAnotherSymbolOrTheSameAgain) {
  const Late symbol = AddSymbol();
  const Late copy = symbol(L"Definition")(L"Copy");
  EXPECT_EQ(copy(L"ParentAnnotation").Object(), nullptr);
  EXPECT_EQ(copy(L"Value0").Text(), L"3.2");
  EXPECT_EQ(copy(L"Value7").Text(), L"seventh");
  EXPECT_THAT(copy(L"Position"), IsPoint(1, 2, 5));

  const Late made = Symbols()(L"Add", copy);
  EXPECT_EQ(Symbols()(L"Count").Integer(), 2);
  EXPECT_FALSE(IsSameObject(made.Object(), symbol.Object()));
  EXPECT_EQ(made(L"Definition")(L"Value7").Text(), L"seventh");
  EXPECT_THAT(made(L"Definition")(L"Position"), IsPoint(1, 2, 5));
  EXPECT_TRUE(IsSameObject(made(L"Definition")(L"Intent")(L"Geometry").Object(),
                           FaceObject(top_).Object()));

  ASSERT_OK(copy.Put(L"Value0", L"12.5"));
  ASSERT_OK(symbol.Put(L"Definition", copy.Object()));
  EXPECT_EQ(symbol(L"Definition")(L"Value0").Text(), L"12.5");
  // A copy of a copy holds the same record.
  EXPECT_EQ(copy(L"Copy")(L"Value0").Text(), L"12.5");
  // A symbol for a note's text has no intent to be attached by.
  EXPECT_HR(Symbols()(L"Add", NoteSymbol()).Result(), E_FAIL);

  ASSERT_OK(made(L"Delete").Result());
  EXPECT_EQ(Symbols()(L"Count").Integer(), 1);
}

// Seen through an occurrence, a symbol is its Proxy twin, and refuses it when seen directly.
TEST_F(SurfaceTextureTest, ASymbolSeenThroughAnOccurrenceIsItsProxy) {
  const Late symbol = AddSymbol();
  EXPECT_FALSE(CComQIPtr<ModelSurfaceTextureSymbolProxy>(symbol.Object()));
  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part_, 0, 0, 0);
  const Late proxy(part_.Wrap<IDispatch>(ModelObjectOf(symbol.Object()), occurrence));
  EXPECT_EQ(proxy(L"Type").Integer(), 0x5022B70);
  EXPECT_TRUE(CComQIPtr<ModelSurfaceTextureSymbolProxy>(proxy.Object()));
  EXPECT_TRUE(IsSameObject(proxy(L"NativeObject").Object(), symbol.Object()));
  EXPECT_EQ(proxy(L"Definition")(L"Value0").Text(), L"3.2");
}

// A symbol with a leader stands at the leader's root, which a new position moves; its copy
// carries the leader's nodes.
TEST_F(SurfaceTextureTest, ASymbolWithALeaderStandsAtItsRoot) {
  const Late symbol = AddSymbol();
  auto* node = NodeOf<DUx3DSymbol>(symbol.Object());
  part_.Edit([&] { node->AddLeader(*DUxMakeLeader(part_.Fragment(), {{0, 0, 6}, {2, 2, 4}})); });
  const Late definition = symbol(L"Definition");
  EXPECT_THAT(definition(L"Position"), IsPoint(0, 0, 6));
  ASSERT_OK(definition.Put(L"Position", Late(host_.p)(L"Point", 1.0, 0.0, 6.0).Object()));
  EXPECT_THAT(definition(L"Position"), IsPoint(1, 0, 6));
  EXPECT_THAT(node->GetLeader(0)->GetRootNode()->GetPosition(), IsPoint(1, 0, 6));
  // The origin stays where it was.
  EXPECT_THAT(node->GetSymbolMatrix() * node->GetOrigin(), IsPoint(1, 2, 5));
  EXPECT_EQ(definition(L"Leader")(L"AllNodes")(L"Count").Integer(), 2);
  EXPECT_EQ(definition(L"Copy")(L"Leader")(L"AllNodes")(L"Count").Integer(), 2);
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_THAT(definition(L"Position"), IsPoint(0, 0, 6));
}

// The factory hands out a symbol's leader by any of its trees; a welding symbol's by none.
TEST_F(SurfaceTextureTest, TheFactoryFindsASymbolsLeaderByItsTrees) {
  auto* node = NodeOf<DUx3DSymbol>(AddSymbol().Object());
  part_.Edit([&] {
    node->AddLeader(*DUxMakeLeader(part_.Fragment(), {{0, 0, 6}, {2, 2, 4}}));
    node->AddLeader(*DUxMakeLeader(part_.Fragment(), {{0, 1, 6}, {2, 2, 4}}));
  });
  const CComPtr<IDispatch> leader = part_.Wrap<IDispatch>(node->GetLeader(0));
  EXPECT_TRUE(CComQIPtr<ModelLeader>(leader));
  EXPECT_EQ(part_.Wrap<IDispatch>(node->GetLeader(1)), leader);

  const Late plane = Annotations()(L"CreateAnnotationPlaneDefinition", FaceObject(top_));
  const Late points = Late(host_)(L"NewCollection");
  ASSERT_OK(points(L"Add", Late(host_.p)(L"Point", 1.0, 1.0, 6.0)).Result());
  ASSERT_OK(points(L"Add", Document()(L"CreateGeometryIntent", FaceObject(top_),
                                      Late(host_.p)(L"Point", 1.0, 1.0, 4.0)))
                .Result());
  const Late welds = Annotations()(L"WeldingSymbols")(L"CreateDefinition", points, plane);
  ASSERT_OK(welds(L"AddSubWeld").Result());
  const Late welding = Annotations()(L"WeldingSymbols")(L"Add", welds);
  ASSERT_OK(welding.Result());
  CComPtr<IDispatch> refused;
  EXPECT_HR(part_.Factory()->GetObjectFromRefInContext(
                NodeOf<DUx3DSymbol>(welding.Object())->GetLeader(0), nullptr, IID_IDispatch,
                reinterpret_cast<void**>(&refused)),
            E_FAIL);
}

// Without anchor there is no intent to copy.
TEST_F(SurfaceTextureTest, ACopyOfASymbolWithoutAnchorFails) {
  EXPECT_HR(AddSymbol(false)(L"Definition")(L"Copy").Result(), E_FAIL);
}

}  // namespace

namespace {

// A note on the screen with a symbol of the host's making in its text.
class NoteSymbolTest : public SurfaceTextureTest {
 protected:
  Late AddNoteWithSymbol() const {
    KxGeneralNoteRecord record;
    record.quadrant = DUx3daScreenQuadrant::kUpperRight;
    record.string.formattedText = L"Finish all over";
    KxSurfaceTextureRecord symbol;
    symbol.state.values[0] = L"3.2";
    symbol.state.values[5] = L"5";
    symbol.state.style = Service().GetDefaultSurfaceTextureStyle();
    record.symbols = std::vector{KxNoteSymbolRecord{symbol, {}}};
    DUx3daGeneralNoteConstraint* note = nullptr;
    EXPECT_OK(Service().AddGeneralNote(part_.Root(), record, note));
    return GeneralNotes()(L"Item", LONG{1});
  }
};

// The symbol stands in the note's text, not among the symbols on their own, and takes no leader,
// intent, position or plane.
TEST_F(NoteSymbolTest, ASymbolInANoteIsReadThroughTheNote) {
  const Late note = AddNoteWithSymbol();
  EXPECT_EQ(Annotations()(L"Count").Integer(), 1);
  EXPECT_EQ(Symbols()(L"Count").Integer(), 0);
  ASSERT_EQ(note(L"Symbols")(L"Count").Integer(), 1);
  const Late symbol = note(L"Symbols")(L"Item", LONG{1});
  EXPECT_EQ(symbol(L"Type").Integer(), 0x5022B00);
  const Late definition = symbol(L"Definition");
  EXPECT_EQ(definition(L"Value0").Text(), L"3.2");
  EXPECT_EQ(definition(L"DirectionOfLay").Integer(), 16);
  EXPECT_FALSE(definition(L"HasLeader").Flag());
  EXPECT_EQ(definition(L"Position").Object(), nullptr);
  EXPECT_EQ(definition(L"Intent").Object(), nullptr);
  EXPECT_EQ(definition(L"AnnotationPlane").Object(), nullptr);
  EXPECT_HR(definition.Put(L"Position", Late(host_.p)(L"Point", 1.0, 2.0, 3.0).Object()), E_FAIL);

  ASSERT_OK(definition.Put(L"Value0", L"1.6"));
  EXPECT_EQ(definition(L"Value0").Text(), L"1.6");
  const Late copy = definition(L"Copy");
  EXPECT_EQ(copy(L"Value0").Text(), L"1.6");
  EXPECT_EQ(copy(L"Position").Object(), nullptr);
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_EQ(definition(L"Value0").Text(), L"3.2");
}

// The symbols of a note's text, and the faces they were associated with, go with the note.
TEST_F(NoteSymbolTest, ASymbolGoesWithItsNote) {
  const Late note = AddNoteWithSymbol();
  const Late definition = note(L"Symbols")(L"Item", LONG{1})(L"Definition");
  const Late faces = Late(host_)(L"NewCollection");
  ASSERT_OK(faces(L"Add", FaceObject(top_)).Result());
  ASSERT_OK(definition.Put(L"Faces", faces.Object()));
  const auto* symbol = NodeOf<DUx3DSymbol>(note(L"Symbols")(L"Item", LONG{1}).Object());
  ASSERT_EQ(symbol->GetAssociatedGeometries().size(), 1u);
  RDxNode* helper = symbol->GetAssociatedGeometries().front();
  ASSERT_OK(note(L"Delete").Result());
  EXPECT_TRUE(symbol->IsDeleted());
  EXPECT_TRUE(helper->IsDeleted());
  EXPECT_HR(definition(L"Value0").Result(), E_FAIL);
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_FALSE(symbol->IsDeleted());
  EXPECT_EQ(definition(L"Faces")(L"Count").Integer(), 1);
}

}  // namespace
