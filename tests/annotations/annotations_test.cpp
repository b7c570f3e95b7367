/*
 * Tests what annotations have in common, with general notes on the screen as the examples: lookup,
 * deletion and undo, internal names, health, and the view through an occurrence. Most calls go
 * late bound through the scripting interface, as a client's would, while suppression, health and
 * visibility are set or checked on the model node behind the note. The notes are made in each
 * test, since the fixture's part starts without annotations.
 */
#include <string>

#include "annomodel/annotations.h"
#include "annotations/annotation_test.h"
#include "apikit/object_support.h"
#include "objpaths/pathed_object.h"
#include "platform/atl/com_safe_array.h"

namespace {

class AnnotationsTest : public AnnotationTest {};

TEST_F(AnnotationsTest, ItemFindsByPositionAndByNameLabelFirst) {
  const Late first = AddScreenNote(L"One");
  const Late second = AddScreenNote(L"Two");
  EXPECT_EQ(first(L"Name").Text(), L"General Note1");
  ASSERT_OK(second.Put(L"Name", L"N1"));
  EXPECT_EQ(second(L"Name").Text(), L"N1");

  EXPECT_EQ(Annotations()(L"Item", LONG{2}).Object(), second.Object());
  EXPECT_EQ(Annotations()(L"Item", 2.0).Object(), second.Object());
  // Names are matched without regard to case: the label is N1.
  EXPECT_EQ(Annotations()(L"Item", L"n1").Object(), second.Object());
  // The label goes before an earlier note's own name.
  ASSERT_OK(first.Put(L"Name", L"General Note2"));
  // Both notes could answer to this name, the first by its new label and the second by the name it
  // got when it was made, before it became N1.
  EXPECT_EQ(Annotations()(L"Item", L"General Note2").Object(), first.Object());
  EXPECT_EQ(GeneralNotes()(L"Item", L"N1").Object(), second.Object());
  // Positions run from 1, so with two notes 1 and 2 are valid, and 3 is the first one past the
  // end.
  for (const LONG index : {0, -1, 3})
    EXPECT_HR(Annotations()(L"Item", index).Result(), E_INVALIDARG) << index;
  // A string is taken as a name even when it is a numeral; it does not fall back to the position.
  EXPECT_HR(Annotations()(L"Item", L"2").Result(), E_INVALIDARG);
  EXPECT_HR(second.Put(L"Name", L""), E_INVALIDARG);

  CComPtr<IUnknown> everything;
  CComPtr<IUnknown> notes;
  ASSERT_OK(Annotations().As<ModelAnnotations>()->get__NewEnum(&everything));
  ASSERT_OK(GeneralNotes().As<ModelGeneralNotes>()->get__NewEnum(&notes));
  long listed = 0;
  for (IUnknown* enumerator : {everything.p, notes.p}) {
    const CComQIPtr<IEnumVARIANT> variants(enumerator);
    ASSERT_TRUE(variants);
    CComVariant value;
    while (variants->Next(1, &value, nullptr) == S_OK) {
      ++listed;
      // Next writes over the variant without releasing what it held, so the value is cleared
      // before each further round.
      value.Clear();
    }
  }
  // Each of the two enumerators gives both notes, 2 + 2 = 4.
  EXPECT_EQ(listed, 4);
}

TEST_F(AnnotationsTest, DeleteAndUndoBringTheNoteBack) {
  const Late note = AddScreenNote(L"Gone");
  const std::wstring id = note(L"InternalName").Text();
  // A GUID in braces: 32 hexadecimal digits, 4 hyphens and 2 braces make 38 characters.
  EXPECT_EQ(id.size(), 38u);
  EXPECT_EQ(id.front(), L'{');

  ASSERT_OK(note(L"Delete").Result());
  EXPECT_EQ(Annotations()(L"Count").Integer(), 0);
  EXPECT_HR(note(L"InternalName").Result(), E_FAIL);
  // What is gone says so; its name and health are asked of nothing, an invalid argument.
  EXPECT_EQ(note(L"Name").Description(), L"ModelGeneralNote.Name failed: it is deleted");
  EXPECT_HR(note(L"Name").Result(), E_INVALIDARG);
  EXPECT_HR(note.Put(L"Name", L"N2"), E_INVALIDARG);
  EXPECT_HR(note(L"HealthStatus").Result(), E_INVALIDARG);
  // Deleting what is already gone succeeds and leaves no undo step, since the single Undo below is
  // enough to bring the note back.
  EXPECT_OK(note(L"Delete").Result());

  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_EQ(Annotations()(L"Count").Integer(), 1);
  // The object held since before the deletion works again and finds the same id.
  EXPECT_EQ(note(L"InternalName").Text(), id);
}

TEST_F(AnnotationsTest, InternalNameIsTheGivenGuidOnlyWhenNoneIsToBeDrawn) {
  const Late note = AddScreenNote(L"Id");
  const wchar_t* chosen = L"{12345678-9ABC-DEF0-1234-56789ABCDEF0}";
  const Late options = Late(host_.p)(L"NewNameValueMap");
  ASSERT_OK(options(L"Add", L"GenerateInternalName", false).Result());
  ASSERT_OK(note(L"SetInternalName", options, chosen).Result());
  EXPECT_EQ(note(L"InternalName").Text(), chosen);

  // The options still ask for no drawing, but text that is no GUID cannot serve as the id, so one
  // is drawn and the call succeeds all the same.
  ASSERT_OK(note(L"SetInternalName", options, L"no guid").Result());
  const std::wstring drawn = note(L"InternalName").Text();
  EXPECT_NE(drawn, chosen);
  // Without arguments an id is drawn as well. Each call is an undo step of its own, so the Undo
  // gives back the id drawn before and not the chosen one.
  ASSERT_OK(note(L"SetInternalName").Result());
  EXPECT_NE(note(L"InternalName").Text(), drawn);
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_EQ(note(L"InternalName").Text(), drawn);
}

// A suppressed annotation is told by its health alone; the annotations' codes have none for
// suppression.
TEST_F(AnnotationsTest, ASuppressedAnnotationsHealthIsItsNodesHealth) {
  const Late note = AddScreenNote(L"Held");
  auto* node = NodeOf<DUx3DAnnotation>(note.Object());
  ASSERT_NE(node, nullptr);
  part_.Edit([&] { node->SetSuppressed(true); });
  ASSERT_FALSE(node->IsUnsuppressed());
  EXPECT_EQ(note(L"HealthStatus").Integer(), kUpToDateHealth);
  // The node is still suppressed here, and the status follows its health all the same.
  part_.Edit([&] { node->SetHealth(RDxHealth::kSick); });
  EXPECT_EQ(note(L"HealthStatus").Integer(), kSickHealth);
  part_.Edit([&] { node->SetHealth(RDxHealth::kComatose); });
  EXPECT_EQ(note(L"HealthStatus").Integer(), kComatoseHealth);
}

TEST_F(AnnotationsTest, SharedMembersAnswerForANoteOnTheScreen) {
  const Late note = AddScreenNote(L"Shared");
  EXPECT_EQ(note(L"HealthStatus").Integer(), kUpToDateHealth);
  EXPECT_FALSE(note(L"IsCompositeMember").Flag());
  EXPECT_EQ(note(L"CompositeAnnotation").Object(), nullptr);
  EXPECT_FALSE(note(L"HasToleranceFeature").Flag());
  EXPECT_EQ(note(L"ToleranceFeature").Object(), nullptr);
  EXPECT_EQ(note(L"TopToleranceFeature").Object(), nullptr);
  EXPECT_NE(note(L"Parent").Object(), nullptr);
  EXPECT_NE(note(L"ApplicationDispatch").Object(), nullptr);

  // A general note has neither leader nor anchors.
  CComPtr<ModelGeneralNote> typed = note.As<ModelGeneralNote>();
  // Both counts start at -1, so that a 0 afterwards shows that the call wrote them.
  LONG count = -1;
  LONG second = -1;
  CComSafeArray<double> points;
  CComSafeArray<double> anchors;
  ASSERT_OK(typed->ComputeTwoPointArrays(0, &count, 0, &points, 0, &second, 0, &anchors, 0));
  EXPECT_EQ(count, 0);
  EXPECT_EQ(second, 0);
}

// Seen through an occurrence, a note is shown or hidden there, and stays as it is in its part.
TEST_F(AnnotationsTest, ThroughAnOccurrenceTheNoteIsAProxyWithVisibilityOfItsOwn) {
  const Late note = AddScreenNote(L"Placed");
  RSeIDed* node = ModelObjectOf(note.Object());
  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part_, 0, 0, 0);
  // Wrapping the note's own node together with an occurrence gives the proxy; its native object is
  // the note itself.
  const Late proxy = Late(part_.Wrap<IDispatch>(node, occurrence));
  EXPECT_EQ(proxy(L"Type").Integer(), 0x502B170);
  EXPECT_TRUE(As<ModelGeneralNoteProxy>(proxy.Object()));
  EXPECT_FALSE(As<ModelGeneralNoteProxy>(note.Object()));
  EXPECT_EQ(proxy(L"NativeObject").Object(), note.Object());

  auto* annotation = KxMetaCast<DUx3DAnnotation>(node);
  ASSERT_TRUE(annotation);
  // Visibility in context is kept by occurrence path, so the path is taken from the proxy to ask
  // the node about that one placement.
  FBxPathedObject seen;
  ASSERT_OK(As<_IKxObjectSupport>(proxy.Object())->GetPathedObject(&seen));
  const RDxPassiveOccPath& path = seen.Path().PassiveOccurrencePath();
  ASSERT_FALSE(path.IsEmpty());
  ASSERT_OK(proxy(L"SetViewStateInContext", false).Result());
  EXPECT_FALSE(annotation->IsVisibleIn(path));
  EXPECT_TRUE(annotation->IsSceneVisible());
  // This is the undo of the part's document: a note hidden through the assembly's occurrence is a
  // change recorded in the part.
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_TRUE(annotation->IsVisibleIn(path));
  ASSERT_OK(note(L"SetViewState", LONG{0}).Result());
  EXPECT_FALSE(annotation->IsSceneVisible());
}

}  // namespace
