// General profile notes as clients see them: notes on the screen whose text holds a frame that
// tolerates the profile of every surface.

#include <string>

#include "annosvc/annotation_service.h"
#include "annotations/annotation_test.h"
#include "idl/annotations/gdt/codes.h"
#include "idl/annotations/gdt/model_notes.h"

namespace {

class GeneralProfileNotesTest : public AnnotationTest {
 protected:
  IKxAnnotationService& Service() const {
    return part_.Service(&_IKxTarvelonDocumentSupport::GetAnnotationService);
  }
  Late ProfileNotes() const { return Annotations()(L"GeneralProfileNotes"); }

  // A note of the host's making whose text holds frames of one line each, with the general
  // profile modifier as given.
  DUx3daGeneralNoteConstraint* AddHostNote(std::initializer_list<bool> profiles) const {
    KxGeneralNoteRecord record;
    record.quadrant = DUx3daScreenQuadrant::kUpperLeft;
    record.string.formattedText = L"<DimensionValue/> ALL OVER";
    record.symbols.emplace();
    for (const bool profile : profiles) {
      DUx3daGDTLineData line;
      line.geomCharacteristic = 5;
      line.tolerance = 0.02;
      line.generalProfileOfSurface = profile;
      record.symbols->push_back({{}, {line}});
    }
    DUx3daGeneralNoteConstraint* note = nullptr;
    EXPECT_OK(Service().AddGeneralNote(part_.Root(), record, note));
    return note;
  }
};

// A note is a profile note while a frame of its text has the modifier on its first line, and
// only the profile notes list it.
TEST_F(GeneralProfileNotesTest, AProfileNoteIsListedApartFromPlainGeneralNotes) {
  EXPECT_EQ(ProfileNotes()(L"Type").Integer(), kModelGeneralProfileNotesObject);
  EXPECT_EQ(ProfileNotes()(L"Count").Integer(), 0);
  AddHostNote({false});
  AddHostNote({false, true});
  AddScreenNote(L"Plain");
  EXPECT_EQ(ProfileNotes()(L"Count").Integer(), 1);
  EXPECT_EQ(GeneralNotes()(L"Count").Integer(), 2);
  EXPECT_EQ(Annotations()(L"Count").Integer(), 3);

  const Late note = ProfileNotes()(L"Item", LONG{1});
  EXPECT_EQ(note(L"Type").Integer(), kModelGeneralProfileNoteObject);
  EXPECT_TRUE(IsSameObject(ProfileNotes()(L"Item", L"General Note2").Object(), note.Object()));
  EXPECT_HR(ProfileNotes()(L"Item", LONG{2}).Result(), E_INVALIDARG);
  const Late symbols = note(L"Symbols");
  EXPECT_EQ(symbols(L"Count").Integer(), 2);
  EXPECT_EQ(symbols(L"Item", LONG{2})(L"Type").Integer(), kModelFeatureControlFrameObject);
  const Late definition = note(L"Definition");
  EXPECT_EQ(definition(L"Type").Integer(), kModelGeneralProfileNoteDefinitionObject);
  EXPECT_EQ(note(L"Definition").Object(), definition.Object());
  EXPECT_TRUE(definition(L"IsScreenNote").Flag());
  EXPECT_EQ(definition(L"ScreenPosition").Integer(), kUpperLeftScreenPosition);
  EXPECT_EQ(definition(L"Text")(L"FormattedText").Text(), L"<DimensionValue/> ALL OVER");
  EXPECT_EQ(definition(L"Symbols")(L"Count").Integer(), 2);
  EXPECT_EQ(definition(L"ParentAnnotation").Object(), note.Object());

  // Both copies are in memory: the one the general note's definition names is a general note's.
  EXPECT_EQ(definition(L"Copy")(L"Type").Integer(), kModelGeneralNoteDefinitionObject);
  const Late copy = definition(L"CopyProfileNote");
  EXPECT_EQ(copy(L"Type").Integer(), kModelGeneralProfileNoteDefinitionObject);
  EXPECT_EQ(copy(L"ParentAnnotation").Object(), nullptr);
  EXPECT_EQ(copy(L"Text")(L"FormattedText").Text(), L"<DimensionValue/> ALL OVER");
  EXPECT_EQ(copy(L"CopyProfileNote")(L"Type").Integer(), kModelGeneralProfileNoteDefinitionObject);
  // The frames of the text are copied with their lines, and the copy makes a note of its own.
  const Late frame = definition(L"Symbols")(L"Item", LONG{2})(L"Definition");
  EXPECT_EQ(frame(L"Type").Integer(), kModelFeatureControlFrameDefinitionObject);
  EXPECT_TRUE(frame(L"Rows")(L"Item", LONG{1})(L"GeneralProfileOfSurface").Flag());
  ASSERT_EQ(copy(L"Symbols")(L"Count").Integer(), 2);
  EXPECT_DOUBLE_EQ(
      copy(L"Symbols")(L"Item", LONG{2})(L"Definition")(L"Rows")(L"Item", LONG{1})(L"Tolerance")
          .Number(),
      0.02);
  ASSERT_OK(ProfileNotes()(L"Add", copy).Result());
  EXPECT_EQ(ProfileNotes()(L"Count").Integer(), 2);
  ASSERT_OK(Document()(L"Undo").Result());

  ASSERT_OK(note(L"Delete").Result());
  EXPECT_EQ(ProfileNotes()(L"Count").Integer(), 0);
  EXPECT_HR(note(L"Definition").Result(), E_FAIL);
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_EQ(ProfileNotes()(L"Count").Integer(), 1);
  EXPECT_EQ(note(L"Symbols")(L"Count").Integer(), 2);
}

}  // namespace

namespace {

// The client's text is escaped; a backslash before Q marks where the profile's value stands, in
// front where nothing marks it, and an empty text is the default one.
TEST_F(GeneralProfileNotesTest, ANewDefinitionPlacesTheValueInItsText) {
  const struct {
    const wchar_t* given;
    std::wstring stored;
  } kCases[] = {
      {L"ALL OVER", L"<DimensionValue/>ALL OVER"},
      {L"PROFILE \\q ALL \\QOVER", L"PROFILE <DimensionValue/> ALL <DimensionValue/>OVER"},
      {L"a \\\\q", L"a \\<DimensionValue/>"},
      {L"<DimensionValue/> & <x>", L"<DimensionValue/>&lt;DimensionValue/&gt; &amp; &lt;x&gt;"},
      {L"", L"<DimensionValue/> ALL SURFACES UNLESS OTHERWISE SPECIFIED"},
  };
  for (const auto& item : kCases) {
    const Late definition = ProfileNotes()(L"CreateDefinition", item.given);
    EXPECT_EQ(definition(L"Text")(L"FormattedText").Text(), item.stored) << item.given;
  }
}

// A new definition is a note in the upper left corner, or where the client says, with one frame:
// the profile of every surface to the default tolerance, which the profile notes then add.
TEST_F(GeneralProfileNotesTest, ANewDefinitionHoldsOneProfileFrameAndIsAdded) {
  const Late definition = ProfileNotes()(L"CreateDefinition", L"\\q ALL OVER");
  EXPECT_EQ(definition(L"Type").Integer(), kModelGeneralProfileNoteDefinitionObject);
  EXPECT_TRUE(definition(L"IsScreenNote").Flag());
  EXPECT_EQ(definition(L"ScreenPosition").Integer(), kUpperLeftScreenPosition);
  EXPECT_EQ(ProfileNotes()(L"CreateDefinition", L"x", LONG{96005})(L"ScreenPosition").Integer(),
            96005);
  EXPECT_HR(ProfileNotes()(L"CreateDefinition", L"x", L"corner").Result(), E_INVALIDARG);
  const Late symbols = definition(L"Symbols");
  ASSERT_EQ(symbols(L"Count").Integer(), 1);
  const Late frame = symbols(L"Item", LONG{1})(L"Definition");
  EXPECT_EQ(frame(L"Type").Integer(), kModelFeatureControlFrameDefinitionObject);
  const Late rows = frame(L"Rows");
  ASSERT_EQ(rows(L"Count").Integer(), 1);
  EXPECT_EQ(rows(L"Item", LONG{1})(L"GeometricCharacteristic").Integer(), 16);
  EXPECT_DOUBLE_EQ(rows(L"Item", LONG{1})(L"Tolerance").Number(), 0.01);
  EXPECT_TRUE(rows(L"Item", LONG{1})(L"GeneralProfileOfSurface").Flag());

  const Late note = ProfileNotes()(L"Add", definition);
  ASSERT_OK(note.Result());
  EXPECT_EQ(note(L"Type").Integer(), kModelGeneralProfileNoteObject);
  EXPECT_EQ(ProfileNotes()(L"Count").Integer(), 1);
  EXPECT_EQ(GeneralNotes()(L"Count").Integer(), 0);
  EXPECT_EQ(note(L"Definition")(L"Text")(L"FormattedText").Text(), L"<DimensionValue/> ALL OVER");
  const Late made = note(L"Symbols")(L"Item", LONG{1});
  EXPECT_EQ(made(L"Type").Integer(), kModelFeatureControlFrameObject);
  EXPECT_DOUBLE_EQ(made(L"Definition")(L"Rows")(L"Item", LONG{1})(L"Tolerance").Number(), 0.01);

  // Made again from a copy with another text, it reads the new text; undo brings the old one.
  const Late before = note(L"Definition");
  const Late copy = before(L"CopyProfileNote");
  ASSERT_OK(copy(L"Text").Put(L"FormattedText", L"<DimensionValue/> NEW"));
  ASSERT_OK(note.Put(L"Definition", copy));
  EXPECT_NE(note(L"Definition").Object(), before.Object());
  EXPECT_EQ(note(L"Definition")(L"Text")(L"FormattedText").Text(), L"<DimensionValue/> NEW");
  EXPECT_EQ(note(L"Symbols")(L"Count").Integer(), 1);
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_EQ(note(L"Definition")(L"Text")(L"FormattedText").Text(), L"<DimensionValue/> ALL OVER");
}

// Only a definition with a frame whose first row tolerates every surface's profile is added.
TEST_F(GeneralProfileNotesTest, AddTakesOnlyADefinitionWithAProfileFrame) {
  EXPECT_HR(ProfileNotes()(L"Add", Late(static_cast<IDispatch*>(nullptr))).Result(), E_INVALIDARG);
  const Late definition = ProfileNotes()(L"CreateDefinition", L"x");
  const Late symbols = definition(L"Symbols");
  const Late profile = symbols(L"Item", LONG{1})(L"Definition");
  ASSERT_OK(symbols(L"Item", LONG{1})(L"Delete").Result());
  EXPECT_HR(ProfileNotes()(L"Add", definition).Result(), E_INVALIDARG);

  ASSERT_OK(symbols(L"Add", ProfileNotes()(L"CreateSurfaceTextureSymbolDefinition")).Result());
  EXPECT_HR(ProfileNotes()(L"Add", definition).Result(), E_INVALIDARG);
  const Late plain = GeneralNotes()(L"CreateFeatureControlFrameDefinition");
  ASSERT_OK(symbols(L"Add", plain).Result());
  EXPECT_HR(ProfileNotes()(L"Add", definition).Result(), E_INVALIDARG);
  ASSERT_OK(plain(L"Rows")(L"Add", LONG{16}, 0.05, LONG{0x19701}, LONG{0x19701}).Result());
  EXPECT_HR(ProfileNotes()(L"Add", definition).Result(), E_INVALIDARG);
  EXPECT_EQ(Annotations()(L"Count").Integer(), 0);

  // A later frame with the modifier makes the note one of a profile.
  ASSERT_OK(symbols(L"Add", profile).Result());
  const Late note = ProfileNotes()(L"Add", definition);
  ASSERT_OK(note.Result());
  EXPECT_EQ(note(L"Symbols")(L"Count").Integer(), 3);
  EXPECT_EQ(ProfileNotes()(L"Count").Integer(), 1);
}

}  // namespace

namespace {

// Through an occurrence the note answers its twin's type, and its native object is the note.
TEST_F(GeneralProfileNotesTest, ANoteSeenThroughAnOccurrence) {
  const Late note = ProfileNotes()(L"Add", ProfileNotes()(L"CreateDefinition", L"x"));
  ASSERT_OK(note.Result());
  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part_, 0, 0, 0);
  const Late proxy(part_.Wrap<IDispatch>(ModelObjectOf(note.Object()), occurrence));
  EXPECT_EQ(proxy(L"Type").Integer(), kModelGeneralProfileNoteObject + 0x70);
  EXPECT_TRUE(IsSameObject(proxy(L"NativeObject").Object(), note.Object()));
  EXPECT_TRUE(IsSameObject(proxy(L"ContainingOccurrence").Object(), occurrence));
  EXPECT_EQ(proxy(L"Symbols")(L"Count").Integer(), 1);
  EXPECT_HR(note(L"ContainingOccurrence").Result(), DISP_E_UNKNOWNNAME);
}

}  // namespace

namespace {

// Both definitions answer their own interface and no general note's, though they keep its
// members: a client reaches them through the profile note's interface, early and late bound.
TEST_F(GeneralProfileNotesTest, ADefinitionAnswersItsOwnInterfaceOnly) {
  const Late made = ProfileNotes()(L"Add", ProfileNotes()(L"CreateDefinition", L"x"));
  ASSERT_OK(made.Result());
  const Late plain = GeneralNotes()(L"CreateDefinition", L"y", true);
  const struct {
    const char* name;
    Late definition;
  } kCases[] = {{"made", made(L"Definition")},
                {"in memory", ProfileNotes()(L"CreateDefinition", L"x")}};
  for (const auto& item : kCases) {
    SCOPED_TRACE(item.name);
    const CComPtr<ModelGeneralProfileNoteDefinition> own =
        item.definition.As<ModelGeneralProfileNoteDefinition>();
    ASSERT_TRUE(own);
    EXPECT_TRUE(item.definition.As<IDispatch>());
    CComPtr<IUnknown> general;
    EXPECT_HR(own->QueryInterface(IidOf<ModelGeneralNoteDefinition>(),
                                  reinterpret_cast<void**>(&general)),
              E_NOINTERFACE);
    EXPECT_FALSE(general);
    VARIANT_BOOL screen = VARIANT_FALSE;
    ASSERT_OK(own->get_IsScreenNote(&screen));
    EXPECT_EQ(screen, VARIANT_TRUE);
    EXPECT_TRUE(item.definition(L"IsScreenNote").Flag());
    EXPECT_EQ(item.definition(L"Text")(L"FormattedText").Text(), L"<DimensionValue/>x");
    // An entry of its text names it by its own interface.
    EXPECT_TRUE(IsSameObject(item.definition(L"Symbols")(L"Item", LONG{1})(L"Parent").Object(),
                             item.definition.Object()));
    // Where a general note's definition is asked for, late binding finds none in it.
    EXPECT_HR(GeneralNotes()(L"Add", item.definition).Result(), DISP_E_TYPEMISMATCH);
  }
  EXPECT_TRUE(plain.As<ModelGeneralNoteDefinition>());
  EXPECT_FALSE(plain.As<ModelGeneralProfileNoteDefinition>());
}

}  // namespace
