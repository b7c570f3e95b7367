/*
 * Tests how a part derives an assembly that was saved by a newer release, driven through the
 * script objects that a client would use. A test creates a definition from a file name, sets on it
 * which occurrences to include and hands it to Add, which makes a component in the part. The
 * component's own definition can then be changed and applied again. The effect is read back as the
 * volume and centre of mass of the part. Which files count as newer is a mark kept outside the
 * fixture, so it is set before a definition is created and dropped after each test.
 */
#include "compmodel/design_view_util.h"
#include "compmodel/newer_release.h"
#include "components/derived_assembly_test.h"
#include "idl/components/newer.h"
#include "support/definition_roads.h"

namespace {

// Absolute, not relative: the largest value compared is a volume of 120, where a double still
// resolves steps of about 1e-14.
constexpr double kTolerance = 1e-9;

// The assembly "pump" of the derived assemblies, with a third block placed at (20, 0, 0) inside
// an assembly "sub" of its own, saved by a newer release.
class NewerAssemblyTest : public DerivedAssemblyTest {
 protected:
  // The pump lists Part:1 and Part:2 from the base fixture, so sub becomes its third occurrence,
  // and a group. Each block has a volume of 24, which gives 72 for the whole pump; the tests below
  // count in these units. The mark comes last, once the assembly is complete.
  NewerAssemblyTest() {
    EXPECT_OK(sub_->put_FullFileName(CComBSTR(L"sub")));
    sub_.Place(block_, 0, 0, 0);
    pump_.Place(sub_, 20, 0, 0);
    FWxOpenFutureCADSupport::MarkFutureVersion(pump_.Root());
  }
  // The marks are made through static functions and would outlive the fixture, so a later test
  // could find its files still marked. This body runs before sub_ and the documents of the base
  // fixture are destroyed.
  ~NewerAssemblyTest() override { FWxOpenFutureCADSupport::ForgetAll(); }

  // The collection is asked for anew on each call, so a count read through it follows every Add,
  // Delete and Undo.
  Late Newer() const { return Cover()(L"ReferenceComponents")(L"DerivedFutureAssemblyComponents"); }
  Late NewDefinition(const wchar_t* file = L"pump") const {
    return Newer()(L"CreateDefinition", file);
  }
  double CentreX() const { return Mass()(L"CenterOfMass")(L"X").Number(); }
  // Needs at least one derived assembly in the part, because front() of an empty list is
  // undefined. With several it gives the first.
  RDxDerivedAssembly* Derived() const {
    return cover_.Fragment().GetNodes().Items<RDxDerivedAssembly>().front();
  }

  const TestDocument sub_ = NewAssembly();
};

TEST_F(NewerAssemblyTest, DerivesTheOccurrencesOfTheFileExactlyAndKeepsItsDefinition) {
  EXPECT_HR(Definition().Result(), E_FAIL);
  EXPECT_EQ(Newer()(L"Type").Integer(), kDerivedFutureAssemblyComponentsObject);
  EXPECT_EQ(Newer()(L"Count").Integer(), 0);
  // The block carries no newer-release mark here, so it gives no definition.
  EXPECT_HR(NewDefinition(L"block").Result(), E_FAIL);

  // File names are matched without regard to case, yet FullFileName hands back the text as it was
  // given.
  const Late definition = NewDefinition(L"PUMP");
  ASSERT_OK(definition.Result());
  EXPECT_EQ(definition(L"Type").Integer(), kDerivedFutureAssemblyDefinitionObject);
  EXPECT_EQ(definition(L"FullFileName").Text(), L"PUMP");
  const Late occurrences = definition(L"Occurrences");
  EXPECT_EQ(occurrences(L"Type").Integer(), kDerivedFutureAssemblyOccurrencesObject);
  ASSERT_EQ(occurrences(L"Count").Integer(), 3);
  // The definition hands out a new collection object on each call, but the items in it keep their
  // identity, whether found by name or by index. SubOccurrences of a group, further down, does
  // return the same object.
  EXPECT_NE(definition(L"Occurrences").Object(), occurrences.Object());
  const Late second = occurrences(L"Item", L"Part:2");
  ASSERT_OK(second.Result());
  EXPECT_EQ(second(L"Type").Integer(), kDerivedFutureAssemblyOccurrenceObject);
  EXPECT_EQ(second.Object(), occurrences(L"Item", LONG{2}).Object());
  // Occurrence names, unlike file names, are matched by case. Indexes run from 1 to the count, so
  // with three occurrences both 0 and 4 are refused.
  for (const Late& refused : {occurrences(L"Item", L"part:2"), occurrences(L"Item", LONG{0}),
                              occurrences(L"Item", LONG{4})}) {
    EXPECT_HR(refused.Result(), E_INVALIDARG);
  }
  // An occurrence that is no group still answers SubOccurrences, with an empty collection and not
  // with a failure.
  EXPECT_FALSE(second(L"GroupFlag").Flag());
  EXPECT_EQ(second(L"SubOccurrences")(L"Count").Integer(), 0);
  const Late group = occurrences(L"Item", LONG{3});
  EXPECT_TRUE(group(L"GroupFlag").Flag());
  const Late below = group(L"SubOccurrences");
  EXPECT_EQ(below.Object(), group(L"SubOccurrences").Object());
  ASSERT_EQ(below(L"Count").Integer(), 1);
  EXPECT_EQ(below(L"Item", LONG{1})(L"Name").Text(), L"Part:1");

  EXPECT_HR(second.Put(L"IncludeStatus", LONG{0x1234}), E_FAIL);
  // The reason is looked up by the result code alone, so it has to be asked for directly after the
  // call that failed, before another failure can replace it.
  EXPECT_EQ(KxFailureReason(E_FAIL),
            L"IncludeStatus is an unknown code (0x6A01, 0x6A02 or 0x6A04)");
  // The order matters: the last status written stays, so the second block is excluded when the
  // definition is added below.
  for (const LONG status : {kDerivedIncludeMixed, kDerivedExcludeAll}) {
    ASSERT_OK(second.Put(L"IncludeStatus", status));
    EXPECT_EQ(second(L"IncludeStatus").Integer(), status);
  }

  const Late component = Newer()(L"Add", definition);
  ASSERT_OK(component.Result());
  EXPECT_EQ(component(L"Type").Integer(), kDerivedFutureAssemblyComponentObject);
  EXPECT_EQ(component(L"HealthStatus").Integer(), kUpToDateHealth);
  EXPECT_TRUE(component(L"LinkedToFile").Flag());
  EXPECT_EQ(Newer()(L"Count").Integer(), 1);
  // The ordinary collection of derived assemblies does not list the component, although its node
  // is a derived assembly too.
  EXPECT_EQ(Components()(L"Count").Integer(), 0);
  // The first block and that of the sub-assembly: their centres at x 1 and 21.
  EXPECT_NEAR(Volume(), 48, kTolerance);
  // Two equal blocks centred at 1 and 21 balance at (1 + 21) / 2 = 11. With the second block
  // included the volume would be 72.
  EXPECT_NEAR(CentreX(), 11, kTolerance);

  // Not used up: it adds again, and the second block follows its state.
  ASSERT_OK(second.Put(L"IncludeStatus", LONG{kDerivedIncludeAll}));
  // The second component brings all three blocks, 72, on top of the 48 of the first, which keeps
  // the state it was made with.
  ASSERT_OK(Newer()(L"Add", definition).Result());
  EXPECT_EQ(Newer()(L"Count").Integer(), 2);
  EXPECT_NEAR(Volume(), 48 + 72, kTolerance);
  EXPECT_HR(Newer()(L"Item", LONG{2}).Result(), E_FAIL);
  EXPECT_EQ(Newer()(L"Item", LONG{1}).Object(), component.Object());
  // One step takes back the whole second Add. The status set on the client's definition is no step
  // of the part's, or this Undo would have stopped at it.
  ASSERT_OK(Cover()(L"Undo").Result());
  EXPECT_EQ(Newer()(L"Count").Integer(), 1);
  EXPECT_NEAR(Volume(), 48, kTolerance);

  // The component's definition is the same object on every call and reads back the exclusion;
  // applying it, an excluded group leaves out all below it.
  const Late kept = component(L"Definition");
  ASSERT_OK(kept.Result());
  EXPECT_EQ(component(L"Definition").Object(), kept.Object());
  const Late keptOccurrences = kept(L"Occurrences");
  EXPECT_EQ(keptOccurrences(L"Item", L"Part:2")(L"IncludeStatus").Integer(), kDerivedExcludeAll);
  // Changing the kept definition does nothing to the part until it is put back on the component in
  // the next statement.
  ASSERT_OK(keptOccurrences(L"Item", L"Part:2").Put(L"IncludeStatus", LONG{kDerivedIncludeAll}));
  ASSERT_OK(component.Put(L"Definition", kept));
  EXPECT_NEAR(Volume(), 72, kTolerance);
  ASSERT_OK(keptOccurrences(L"Item", LONG{3}).Put(L"IncludeStatus", LONG{kDerivedExcludeAll}));
  ASSERT_OK(component.Put(L"Definition", kept));
  EXPECT_NEAR(Volume(), 48, kTolerance);
  // The blocks left are the first, centred at 1, and the second, centred at 11, so the centre is
  // (1 + 11) / 2 = 6.
  EXPECT_NEAR(CentreX(), 6, kTolerance);
  EXPECT_EQ(component(L"Definition").Object(), kept.Object());
  ASSERT_OK(Cover()(L"Undo").Result());
  EXPECT_NEAR(Volume(), 72, kTolerance);

  ASSERT_OK(component(L"Delete").Result());
  EXPECT_EQ(Newer()(L"Count").Integer(), 0);
  EXPECT_NEAR(Volume(), 0, kTolerance);
  // The synchronizer node belongs to the component and must go with it. Undo then brings back the
  // component as the same script object, so a client's reference to it works again.
  EXPECT_TRUE(cover_.Fragment().GetNodes().Items<RDxFutureDerivedSynchronizer>().empty());
  ASSERT_OK(Cover()(L"Undo").Result());
  EXPECT_EQ(Newer()(L"Count").Integer(), 1);
  EXPECT_EQ(Newer()(L"Item", LONG{1}).Object(), component.Object());
  EXPECT_NEAR(Volume(), 72, kTolerance);
}

TEST_F(NewerAssemblyTest, ARereadingDetachesWhatWasMadeOverTheOldEntries) {
  ULONG open = 0;
  ASSERT_OK(KxSeedPositionalRepresentation(pump_.Root(), L"Open", open));
  ASSERT_OK(KxSeedDesignView(pump_.Root(), L"Plain"));
  const Late definition = NewDefinition();
  const Late occurrences = definition(L"Occurrences");
  const Late before = occurrences(L"Item", LONG{1});
  const Late group = occurrences(L"Item", LONG{3});
  const Late below = group(L"SubOccurrences");
  // This exclusion is there to be lost: the new reading below starts with the first occurrence
  // included again.
  ASSERT_OK(before.Put(L"IncludeStatus", LONG{kDerivedExcludeAll}));

  // Setting the representation makes the definition read its file again. Occurrences and
  // sub-collections taken earlier refuse every use from here on, while the top collection stays
  // usable and shows the new entries.
  ASSERT_OK(definition.Put(L"PositionalRepresentation", L"Open"));
  EXPECT_EQ(definition(L"PositionalRepresentation").Text(), L"Open");
  EXPECT_HR(before(L"IncludeStatus").Result(), E_FAIL);
  EXPECT_EQ(KxFailureReason(E_FAIL),
            L"the occurrence was taken before the definition read its "
            L"file again: take it again");
  EXPECT_HR(before.Put(L"IncludeStatus", LONG{kDerivedIncludeAll}), E_FAIL);
  EXPECT_HR(before(L"Name").Result(), E_FAIL);
  EXPECT_HR(group(L"GroupFlag").Result(), E_FAIL);
  EXPECT_HR(below(L"Count").Result(), E_FAIL);
  EXPECT_HR(below(L"Item", LONG{1}).Result(), E_FAIL);
  // The collections list the new reading, where every occurrence is included again.
  ASSERT_EQ(occurrences(L"Count").Integer(), 3);
  const Late after = occurrences(L"Item", LONG{1});
  EXPECT_NE(after.Object(), before.Object());
  EXPECT_EQ(after(L"IncludeStatus").Integer(), kDerivedIncludeAll);

  // A component's definition reads how it was made.
  ASSERT_OK(definition.Put(L"DesignViewRepresentation", L"Plain"));
  ASSERT_OK(definition.Put(L"ImportOptionFlag", true));
  // The exclusion is set after the representations, since a new reading resets the statuses. It
  // leaves out the first block, so the volume below is 72 - 24 = 48.
  ASSERT_OK(
      definition(L"Occurrences")(L"Item", LONG{1}).Put(L"IncludeStatus", LONG{kDerivedExcludeAll}));
  const Late component = Newer()(L"Add", definition);
  ASSERT_OK(component.Result());
  const Late kept = component(L"Definition");
  EXPECT_EQ(kept(L"DesignViewRepresentation").Text(), L"Plain");
  EXPECT_EQ(kept(L"PositionalRepresentation").Text(), L"Open");
  EXPECT_TRUE(kept(L"ImportOptionFlag").Flag());
  EXPECT_EQ(kept(L"FullFileName").Text(), L"pump");
  EXPECT_EQ(kept(L"Occurrences")(L"Item", LONG{1})(L"IncludeStatus").Integer(), kDerivedExcludeAll);
  EXPECT_NEAR(Volume(), 48, kTolerance);
}

TEST_F(NewerAssemblyTest, RefusesOtherFilesAndKindsAndFollowsItsLink) {
  // Early-bound, to pass null pointers for the arguments and to receive the results in typed
  // pointers.
  CComPtr<DerivedFutureAssemblyComponents> newer = Newer().As<DerivedFutureAssemblyComponents>();
  ASSERT_TRUE(newer);
  CComPtr<DerivedFutureAssemblyDefinition> out;
  EXPECT_HR(newer->CreateDefinition(nullptr, &out), E_INVALIDARG);
  EXPECT_HR(newer->CreateDefinition(CComBSTR(L"pump"), nullptr), E_INVALIDARG);
  // A file marked with the server of another translator is refused, even though it counts as
  // newer. A later mark replaces the earlier one, so marking again without a server restores the
  // file for the rest of the test.
  FWxOpenFutureCADSupport::MarkFutureVersion(pump_.Root(),
                                             FWxTransUtilsSupport::IFCTransServerGuid);
  EXPECT_HR(NewDefinition().Result(), E_FAIL);
  FWxOpenFutureCADSupport::MarkFutureVersion(pump_.Root());

  // A definition of the part kind, handed over early-bound as scripts cannot.
  FWxOpenFutureCADSupport::MarkFutureVersion(block_.Root());
  const Late part = Cover()(L"ReferenceComponents")(L"DerivedFuturePartComponents")(
      L"CreateDefinition", L"block");
  ASSERT_OK(part.Result());
  // The cast adds no reference, so part has to stay alive as long as other is used. The callee
  // cannot rely on the declared type of its argument and must find out the kind for itself.
  auto* other = reinterpret_cast<DerivedFutureAssemblyDefinition*>(part.Object().p);
  CComPtr<DerivedFutureAssemblyComponent> added;
  // A definition of the wrong kind gives E_FAIL here but E_INVALIDARG from put_Definition below; a
  // null one gives E_INVALIDARG from both.
  EXPECT_HR(newer->Add(other, &added), E_FAIL);
  EXPECT_HR(newer->Add(nullptr, &added), E_INVALIDARG);

  const Late component = Newer()(L"Add", NewDefinition());
  ASSERT_OK(component.Result());
  EXPECT_NEAR(Volume(), 72, kTolerance);
  const CComPtr<DerivedFutureAssemblyComponent> early =
      component.As<DerivedFutureAssemblyComponent>();
  ASSERT_TRUE(early);
  EXPECT_HR(early->put_Definition(other), E_INVALIDARG);
  EXPECT_HR(early->put_Definition(nullptr), E_INVALIDARG);

  struct Case {
    bool outOfDate, incompatible, disabled;
    LONG health;
  };
  // Out of date is out of date, whatever the file's release.
  for (const Case& c :
       {Case{true, false, false, kOutOfDateHealth}, Case{true, true, false, kOutOfDateHealth},
        Case{false, false, true, kSickHealth}, Case{false, true, false, kUpToDateHealth}}) {
    // Each row sets all three flags, so none is carried over from the row before. The last row
    // leaves the link incompatible, and the rest of the test runs in that state.
    cover_.Edit([&] {
      Derived()->SetOutOfDate(c.outOfDate);
      Derived()->SetLinkDisabled(c.disabled);
      RDxFutureDerivedSynchronizer::Of(*Derived())->SetLinkIncompatible(c.incompatible);
    });
    EXPECT_EQ(component(L"HealthStatus").Integer(), c.health)
        << c.outOfDate << c.incompatible << c.disabled;
  }

  // The bodies come through a feature for each occurrence, as those of every derived assembly do:
  // suppressing them takes them out, and giving them back restores the volume.
  ASSERT_EQ(component(L"ReferenceFeatures")(L"Count").Integer(), 3);
  ASSERT_OK(component.Put(L"Suppressed", true));
  EXPECT_TRUE(component(L"Suppressed").Flag());
  EXPECT_NEAR(Volume(), 0, kTolerance);
  ASSERT_OK(component.Put(L"Suppressed", false));
  EXPECT_FALSE(component(L"Suppressed").Flag());
  EXPECT_NEAR(Volume(), 72, kTolerance);

  ASSERT_OK(component.Put(L"SuppressLinkToFile", true));
  EXPECT_TRUE(component(L"SuppressLinkToFile").Flag());
  // A suppressed link succeeds in giving no definition, so the object has to be checked and not
  // just the result.
  EXPECT_EQ(component(L"Definition").Object(), nullptr);
  ASSERT_OK(component.Put(L"SuppressLinkToFile", false));
  ASSERT_OK(component(L"Definition").Result());

  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(cover_);
  // Wrapped with an occurrence the node gives a proxy; wrapped without one it gives the very
  // object that the collection hands out.
  const Late proxy(cover_.Wrap<IDispatch>(Derived(), occurrence));
  EXPECT_EQ(proxy(L"Type").Integer(), kDerivedFutureAssemblyComponentProxyObject);
  EXPECT_EQ(proxy(L"NativeObject").Object(), component.Object());
  EXPECT_TRUE(proxy(L"ContainingOccurrence").Object());
  EXPECT_EQ(cover_.Wrap<IDispatch>(Derived()), component.Object());

  // The break comes before the pump is closed: from then on the part keeps the bodies on its own,
  // and the volume stays 72 without the file. Asking for the definition is no failure, but gives
  // S_FALSE and null.
  ASSERT_OK(component(L"BreakLinkToFile").Result());
  EXPECT_FALSE(component(L"LinkedToFile").Flag());
  CComPtr<DerivedFutureAssemblyDefinition> none;
  EXPECT_HR(early->get_Definition(&none), S_FALSE);
  EXPECT_FALSE(none);
  ASSERT_OK(Late(pump_.Script())(L"Close").Result());
  EXPECT_NEAR(Volume(), 72, kTolerance);
}

}  // namespace

namespace {

// What cannot redefine or make the component says why: a definition of another file, and one
// whose document was closed.
TEST_F(NewerAssemblyTest, DefinitionsOfAnotherFileOrAClosedDocumentSayWhy) {
  const Late component = Newer()(L"Add", NewDefinition());
  ASSERT_OK(component.Result());
  // The sub-assembly needs a mark of its own before it can be read as a file. This makes a
  // definition of the right kind that names the wrong file.
  FWxOpenFutureCADSupport::MarkFutureVersion(sub_.Root());
  // Assign returns the outcome as an object whose description can be read, where Put gives the
  // result code.
  const Late other = component.Assign(L"Definition", NewDefinition(L"sub"));
  EXPECT_HR(other.Result(), E_FAIL);
  EXPECT_EQ(other.Description(),
            L"DerivedFutureAssemblyComponent.Definition failed: Definition "
            L"names another file than the component derives");

  // The file that a definition read is closed with the document that made it.
  const TestDocument spare = NewAssembly();
  EXPECT_OK(spare->put_FullFileName(CComBSTR(L"spare")));
  spare.Place(block_, 0, 0, 0);
  FWxOpenFutureCADSupport::MarkFutureVersion(spare.Root());
  const TestDocument elsewhere = NewPart();
  const Late closed = Late(elsewhere.Script())(L"ReferenceComponents")(
      L"DerivedFutureAssemblyComponents")(L"CreateDefinition", L"spare");
  ASSERT_OK(closed.Result());
  // Both the file read and the part whose collection made the definition are closed. The
  // definition object itself still lives through the reference held here, and Add and Definition
  // have to detect its state.
  ASSERT_OK(Late(spare.Script())(L"Close").Result());
  ASSERT_OK(Late(elsewhere.Script())(L"Close").Result());
  const Late added = Newer()(L"Add", closed);
  EXPECT_HR(added.Result(), E_FAIL);
  EXPECT_EQ(added.Description(),
            L"DerivedFutureAssemblyComponents.Add failed: definition is "
            L"of a closed document");
  const Late put = component.Assign(L"Definition", closed);
  EXPECT_HR(put.Result(), E_FAIL);
  EXPECT_EQ(put.Description(),
            L"DerivedFutureAssemblyComponent.Definition failed: Definition is "
            L"of a closed document");
  // Neither refusal added a component or took away the one there was.
  EXPECT_EQ(Newer()(L"Count").Integer(), 1);
}

}  // namespace

namespace {

// A newer release's assembly definition walked by both roads: a client's definition in memory and
// a made component's own (see support/definition_roads.h). The object of another document is the
// block's first work plane.
TEST_F(NewerAssemblyTest, BothRoadsOfItsDefinitionAgreeOrTheMadeComponentSaysSo) {
  // The functions make a new definition, and a component from it, each time they are called, so
  // one walk does not inherit changes from another.
  const RoadsWalked walked =
      WalkBothRoads({{L"DerivedFutureAssemblyDefinition", [&] { return NewDefinition(); },
                      [&](const Late& definition) { return Newer()(L"Add", definition); },
                      L"Definition", nullptr, nullptr, true}},
                    WorkPlaneScene(Cover(), Newer(), Newer(), Late(block_.Script())), {});
  // A walk that compared nothing would list no disagreement either, so a least number of cells is
  // required as well.
  EXPECT_GE(walked.cells, 5u);
  EXPECT_EQ(Listed(walked), "");
}

}  // namespace
