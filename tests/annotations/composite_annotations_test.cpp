/*
 * Tests the grouping of annotations under one primary, through the two kinds of definition that
 * describe a group. A definition from CreateDefinition is only a list in memory until Add makes a
 * composite of it, whereas the one read from a composite is live and regroups the model with each
 * call. The tests tell the two apart by their error codes, follow the members out of the ordinary
 * lists and back, and use Undo to see where each step begins.
 */
#include "annotations/annotation_test.h"
#include "idl/annotations/composite.h"

namespace {

class CompositeAnnotationsTest : public AnnotationTest {
 protected:
  Late Composites() const { return Annotations()(L"CompositeAnnotations"); }

  // The names of a list's annotations, in its order.
  static std::vector<std::wstring> NamesOf(const Late& list) {
    std::vector<std::wstring> names;
    const LONG count = list(L"Count").Integer();
    // Item counts from 1, so the last index is the count itself.
    for (LONG index = 1; index <= count; ++index) {
      names.push_back(list(L"Item", index)(L"Name").Text());
    }
    return names;
  }

  // Members are initialised in the order of their declaration, so the notes are named General
  // Note1, General Note2 and General Note3. The expected lists below rely on that.
  const Late first_ = AddScreenNote(L"First");
  const Late second_ = AddScreenNote(L"Second");
  const Late third_ = AddScreenNote(L"Third");
};

using Names = std::vector<std::wstring>;

TEST_F(CompositeAnnotationsTest, TransientDefinitionKeepsPrimaryThenMembers) {
  EXPECT_EQ(Composites()(L"Type").Integer(), 0x5028F00);
  EXPECT_EQ(Composites()(L"Count").Integer(), 0);
  EXPECT_HR(Composites()(L"CreateDefinition", static_cast<IDispatch*>(nullptr)).Result(),
            E_INVALIDARG);

  const Late definition = Composites()(L"CreateDefinition", first_);
  EXPECT_EQ(definition(L"Type").Integer(), 0x5029100);
  EXPECT_EQ(definition(L"ParentAnnotation").Object(), nullptr);
  EXPECT_EQ(definition(L"PrimaryAnnotation").Object(), first_.Object());
  // The third note goes in before the second, so the list below shows the order of adding and not
  // that of making.
  ASSERT_OK(definition(L"AddAnnotation", third_).Result());
  ASSERT_OK(definition(L"AddAnnotation", second_).Result());
  EXPECT_EQ(NamesOf(definition(L"Annotations")),
            (Names{L"General Note1", L"General Note3", L"General Note2"}));

  // Named twice or as primary: E_FAIL; taking out the primary or a stranger differs.
  EXPECT_HR(definition(L"AddAnnotation", first_).Result(), E_FAIL);
  EXPECT_HR(definition(L"AddAnnotation", third_).Result(), E_FAIL);
  // The description belongs to the result of a call, so the failing call is made again; the first
  // failure changed nothing and it fails alike.
  EXPECT_EQ(definition(L"AddAnnotation", third_).Description(),
            L"ModelCompositeAnnotationDefinition.AddAnnotation failed: the annotation is in the "
            L"composite already");
  EXPECT_HR(definition(L"RemoveAnnotation", first_).Result(), E_INVALIDARG);
  ASSERT_OK(definition(L"RemoveAnnotation", third_).Result());
  EXPECT_HR(definition(L"RemoveAnnotation", third_).Result(), E_FAIL);
  EXPECT_EQ(definition(L"RemoveAnnotation", third_).Description(),
            L"ModelCompositeAnnotationDefinition.RemoveAnnotation failed: the annotation is not in "
            L"the composite");

  // The copy is an object of its own with the list as it stands now, after the third note was
  // taken out.
  const Late copy = definition(L"Copy");
  EXPECT_NE(copy.Object(), definition.Object());
  EXPECT_EQ(NamesOf(copy(L"Annotations")), (Names{L"General Note1", L"General Note2"}));
}

TEST_F(CompositeAnnotationsTest, AddGroupsTheAnnotationsWhichLeaveTheListsAndUndoFreesThem) {
  const Late definition = Composites()(L"CreateDefinition", first_);
  ASSERT_OK(definition(L"AddAnnotation", second_).Result());
  const Late composite = Composites()(L"Add", definition, L"client-7");
  ASSERT_OK(composite.Result());
  EXPECT_EQ(composite(L"Type").Integer(), 0x5029000);
  EXPECT_EQ(composite(L"ClientId").Text(), L"client-7");
  EXPECT_EQ(Composites()(L"Count").Integer(), 1);
  EXPECT_EQ(Composites()(L"Item", LONG{1}).Object(), composite.Object());
  // The members are shown by their composite.
  EXPECT_EQ(NamesOf(Annotations()), (Names{L"General Note3", L"Composite Annotation1"}));
  // Three notes less the two members leave one; the composite itself is not counted among the
  // general notes.
  EXPECT_EQ(GeneralNotes()(L"Count").Integer(), 1);
  EXPECT_TRUE(first_(L"IsCompositeMember").Flag());
  EXPECT_TRUE(second_(L"IsCompositeMember").Flag());
  EXPECT_FALSE(third_(L"IsCompositeMember").Flag());
  EXPECT_EQ(second_(L"CompositeAnnotation").Object(), composite.Object());
  EXPECT_EQ(third_(L"CompositeAnnotation").Object(), nullptr);

  const Late live = composite(L"Definition");
  // Asking again gives the same definition object, not a new one each time.
  EXPECT_EQ(composite(L"Definition").Object(), live.Object());
  EXPECT_EQ(live(L"ParentAnnotation").Object(), composite.Object());
  EXPECT_EQ(live(L"PrimaryAnnotation").Object(), first_.Object());
  EXPECT_EQ(NamesOf(live(L"Annotations")), (Names{L"General Note1", L"General Note2"}));

  // Through an occurrence the composite and its members are seen there.
  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part_, 0, 0, 0);
  const Late proxy = Late(part_.Wrap<IDispatch>(ModelObjectOf(composite.Object()), occurrence));
  EXPECT_EQ(proxy(L"Type").Integer(), 0x5029070);
  EXPECT_EQ(proxy(L"NativeObject").Object(), composite.Object());
  EXPECT_EQ(proxy(L"Definition")(L"PrimaryAnnotation")(L"Type").Integer(), 0x502B170);
  EXPECT_EQ(proxy(L"Definition")(L"ParentAnnotation").Object(), proxy.Object());

  // A member of one composite cannot be grouped in another.
  const Late other = Composites()(L"CreateDefinition", third_);
  // The definition in memory accepts a note that another composite holds; the refusal comes only
  // from Add.
  ASSERT_OK(other(L"AddAnnotation", second_).Result());
  EXPECT_HR(Composites()(L"Add", other).Result(), E_INVALIDARG);
  EXPECT_EQ(Composites()(L"Count").Integer(), 1);

  // Deleting the composite frees its members and does not delete them, so all three notes are
  // listed again.
  ASSERT_OK(composite(L"Delete").Result());
  EXPECT_EQ(Composites()(L"Count").Integer(), 0);
  EXPECT_FALSE(first_(L"IsCompositeMember").Flag());
  EXPECT_EQ(Annotations()(L"Count").Integer(), 3);
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_EQ(Composites()(L"Count").Integer(), 1);
  EXPECT_TRUE(first_(L"IsCompositeMember").Flag());
  // The first Undo took back the deletion and this one takes back the Add. The refused Add in
  // between left no step, or two would not be enough.
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_EQ(Composites()(L"Count").Integer(), 0);
  EXPECT_FALSE(second_(L"IsCompositeMember").Flag());
  EXPECT_EQ(Annotations()(L"Count").Integer(), 3);
}

TEST_F(CompositeAnnotationsTest, LiveDefinitionRegroupsAtOnce) {
  // A primary alone is enough for a composite, and the client id may be left out.
  const Late composite = Composites()(L"Add", Composites()(L"CreateDefinition", first_));
  ASSERT_OK(composite.Result());
  EXPECT_EQ(composite(L"ClientId").Text(), L"");
  const Late live = composite(L"Definition");
  // A live definition refuses a duplicate or a stranger with E_INVALIDARG, where the one in memory
  // gives E_FAIL.
  EXPECT_HR(live(L"AddAnnotation", first_).Result(), E_INVALIDARG);
  EXPECT_HR(live(L"RemoveAnnotation", second_).Result(), E_INVALIDARG);
  EXPECT_HR(live(L"AddAnnotation", static_cast<IDispatch*>(nullptr)).Result(), E_INVALIDARG);
  ASSERT_OK(live(L"AddAnnotation", third_).Result());
  ASSERT_OK(live(L"AddAnnotation", second_).Result());
  EXPECT_HR(live(L"AddAnnotation", second_).Result(), E_INVALIDARG);
  EXPECT_EQ(NamesOf(live(L"Annotations")),
            (Names{L"General Note1", L"General Note3", L"General Note2"}));
  // All three notes are now members, so only the composite is left in the list.
  EXPECT_EQ(Annotations()(L"Count").Integer(), 1);

  ASSERT_OK(live(L"RemoveAnnotation", third_).Result());
  EXPECT_FALSE(third_(L"IsCompositeMember").Flag());
  EXPECT_EQ(NamesOf(live(L"Annotations")), (Names{L"General Note1", L"General Note2"}));
  // Each change to the live definition is a step of its own: this takes back the removal and
  // leaves the two additions in place.
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_TRUE(third_(L"IsCompositeMember").Flag());

  // A copy given back with a new primary makes the former one a child.
  const Late copy = live(L"Copy");
  EXPECT_EQ(copy(L"ParentAnnotation").Object(), nullptr);
  const Late regrouped = Composites()(L"CreateDefinition", second_);
  ASSERT_OK(regrouped(L"AddAnnotation", first_).Result());
  // The put replaces the whole group, so the third note, which the new definition does not name,
  // is set free. The live definition obtained earlier shows the new group at once.
  ASSERT_OK(composite.Put(L"Definition", regrouped));
  EXPECT_EQ(NamesOf(live(L"Annotations")), (Names{L"General Note2", L"General Note1"}));
  EXPECT_FALSE(third_(L"IsCompositeMember").Flag());
  // The copy kept the list from the time it was made, so it restores the old primary, the old
  // order and the third note.
  ASSERT_OK(composite.Put(L"Definition", copy));
  EXPECT_EQ(NamesOf(live(L"Annotations")),
            (Names{L"General Note1", L"General Note3", L"General Note2"}));
}

// An id that is no string leaves the composite's empty; a member that is gone fails the add.
TEST_F(CompositeAnnotationsTest, ClientIdAndMembersThatCannotBeRead) {
  const Late definition = Composites()(L"CreateDefinition", first_);
  const Late composite = Composites()(L"Add", definition, block_);
  ASSERT_OK(composite.Result());
  EXPECT_EQ(composite(L"ClientId").Text(), L"");

  const Late withGone = Composites()(L"CreateDefinition", second_);
  ASSERT_OK(withGone(L"AddAnnotation", third_).Result());
  // The note is deleted after the definition took it in, so the definition still names it when Add
  // reads its members.
  ASSERT_OK(third_(L"Delete").Result());
  EXPECT_HR(Composites()(L"Add", withGone).Result(), E_FAIL);
  // The one composite is that of the first note above; the failed Add has left none behind.
  EXPECT_EQ(Composites()(L"Count").Integer(), 1);
}

}  // namespace
