/*
 * Derives bodies from a part marked as saved by a newer release and follows them by volume, health
 * and link state. The fixture builds and marks that part; without the mark the newer-release
 * collection refuses it. Tests create a definition from the file, exclude or reread its entities
 * and add it. They then edit through the component's own definition, which is put back to take
 * effect. The marks live outside the fixture, so its destructor forgets them.
 */
#include <functional>

#include "compmodel/design_view_util.h"
#include "compmodel/newer_release.h"
#include "components/derived_part_test.h"
#include "idl/components/newer.h"
#include "support/definition_roads.h"

namespace {

// An absolute margin, which suits the small volumes compared here, from 0 to 49.
constexpr double kTolerance = 1e-9;

// An open part "future" of two blocks, 2 by 3 by 4 and 1 by 1 by 1, saved by a newer release;
// the target part derives nothing yet.
class NewerPartTest : public DerivedPartTest {
 protected:
  NewerPartTest() {
    EXPECT_OK(future_->put_FullFileName(CComBSTR(L"future")));
    // The blocks have volumes 2 * 3 * 4 = 24 and 1 * 1 * 1 = 1, so the tests expect 24 for the
    // first alone and 25 for both.
    EXPECT_OK(Late(future_.Script())(L"AddBlock", 2.0, 3.0, 4.0).Result());
    EXPECT_OK(Late(future_.Script())(L"AddBlock", 1.0, 1.0, 1.0).Result());
    // This mark is what lets the newer-release collection take the part, and what makes the
    // ordinary collection refuse it.
    FWxOpenFutureCADSupport::MarkFutureVersion(future_.Root());
  }
  ~NewerPartTest() override { FWxOpenFutureCADSupport::ForgetAll(); }

  Late Newer() const { return Document()(L"ReferenceComponents")(L"DerivedFuturePartComponents"); }
  Late Definition(const wchar_t* file = L"future") const {
    return Newer()(L"CreateDefinition", file);
  }
  double Volume() const { return Document()(L"MassProperties")(L"Volume").Number(); }
  // Takes the first derived part of the target. The list is empty until an Add has succeeded, so
  // call it only after one.
  RDxDerivedPart* Derived() const {
    return part_.Fragment().GetNodes().Items<RDxDerivedPart>().front();
  }

  // As a member it exists before the constructor's body names and fills it, and it outlives the
  // destructor's body, so the marks are forgotten while the part is still there.
  const TestDocument future_ = NewPart();
};

TEST_F(NewerPartTest, DerivesTheBodiesOfTheFileExactlyAndKeepsItsDefinition) {
  EXPECT_HR(Components()(L"CreateDefinition", L"future").Result(), E_FAIL);
  EXPECT_EQ(Newer()(L"Type").Integer(), kDerivedFuturePartComponentsObject);
  EXPECT_EQ(Newer()(L"Count").Integer(), 0);
  // The fixture's "source" part carries no mark, so it is refused here.
  EXPECT_HR(Definition(L"source").Result(), E_FAIL);

  // The file is found whatever the case of its name, yet FullFileName gives back the spelling that
  // was asked for.
  const Late definition = Definition(L"FUTURE");
  ASSERT_OK(definition.Result());
  EXPECT_EQ(definition(L"Type").Integer(), kDerivedFuturePartDefinitionObject);
  EXPECT_EQ(definition(L"FullFileName").Text(), L"FUTURE");
  const Late solids = definition(L"SolidBodyEntities");
  EXPECT_EQ(solids(L"Count").Integer(), 2);
  EXPECT_EQ(definition(L"SurfaceBodyEntities")(L"Count").Integer(), 0);
  EXPECT_EQ(definition(L"SurfaceBodiesInclusion").Integer(), kDerivedIncludeAll);
  EXPECT_EQ(definition(L"SolidBodiesInclusion").Integer(), kDerivedIncludeAll);
  // Mixed is a summary of the entities and cannot be put. It is read below once one of the two
  // bodies is excluded.
  EXPECT_HR(definition.Put(L"SolidBodiesInclusion", LONG{kDerivedIncludeMixed}), E_INVALIDARG);
  const Late small = solids(L"Item", LONG{2});
  for (const LONG refused :
       {LONG{kDerivedIncludeMixed}, LONG{kDerivedIncludeAsEnvelope}, LONG{0x6A09}})
    EXPECT_HR(small.Put(L"IncludeStatus", refused), E_FAIL) << refused;
  ASSERT_OK(small.Put(L"IncludeStatus", LONG{kDerivedExcludeAll}));
  EXPECT_EQ(definition(L"SolidBodiesInclusion").Integer(), kDerivedIncludeMixed);
  EXPECT_FALSE(small(L"IncludeEntity").Flag());
  EXPECT_EQ(small(L"ReferencedEntity").Object(), nullptr);

  const Late component = Newer()(L"Add", definition);
  ASSERT_OK(component.Result());
  EXPECT_EQ(component(L"Type").Integer(), kDerivedFuturePartComponentObject);
  EXPECT_EQ(component(L"HealthStatus").Integer(), kUpToDateHealth);
  EXPECT_TRUE(component(L"LinkedToFile").Flag());
  EXPECT_EQ(Newer()(L"Count").Integer(), 1);
  EXPECT_EQ(Components()(L"Count").Integer(), 0);
  // The small block was excluded before Add, so 24 arrives and not 25.
  EXPECT_NEAR(Volume(), 24, kTolerance);
  const Late centre = Document()(L"MassProperties")(L"CenterOfMass");
  // The remaining block is 4 high, so its centre lies at 4 / 2 = 2.
  EXPECT_NEAR(centre(L"Z").Number(), 2, kTolerance);

  // Not used up: it adds again, and the file's second block follows its state.
  ASSERT_OK(small.Put(L"IncludeEntity", true));
  ASSERT_OK(Newer()(L"Add", definition).Result());
  EXPECT_EQ(Newer()(L"Count").Integer(), 2);
  // The second component brings 24 + 1 = 25. The first keeps its 24, so changing the client's
  // definition afterwards did not reach it.
  EXPECT_NEAR(Volume(), 24 + 25, kTolerance);
  // One undo step takes back the whole second Add and leaves the first component as it was.
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_EQ(Newer()(L"Count").Integer(), 1);
  EXPECT_NEAR(Volume(), 24, kTolerance);

  // The component's definition is the same object on every call, and reads back the exclusion.
  const Late kept = component(L"Definition");
  ASSERT_OK(kept.Result());
  EXPECT_EQ(component(L"Definition").Object(), kept.Object());
  EXPECT_EQ(kept(L"SolidBodiesInclusion").Integer(), kDerivedIncludeMixed);
  ASSERT_OK(kept(L"IncludeAll").Result());
  // Putting the edited definition back applies it: the small block returns and 24 becomes 25. The
  // component still hands out the same definition object afterwards.
  ASSERT_OK(component.Put(L"Definition", kept));
  EXPECT_NEAR(Volume(), 25, kTolerance);
  EXPECT_EQ(component(L"Definition").Object(), kept.Object());
  ASSERT_OK(kept(L"ExcludeAll").Result());
  ASSERT_OK(component.Put(L"Definition", kept));
  EXPECT_NEAR(Volume(), 0, kTolerance);
  // This undoes just the last put, so the volume returns to 25 from IncludeAll and not to the
  // original 24.
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_NEAR(Volume(), 25, kTolerance);

  // The source's blocks are followed at once.
  ASSERT_OK(Late(future_.Script())(L"AddBlock", 1.0, 1.0, 2.0).Result());
  EXPECT_NEAR(Volume(), 25, kTolerance);

  ASSERT_OK(component(L"Delete").Result());
  EXPECT_EQ(Newer()(L"Count").Integer(), 0);
  EXPECT_NEAR(Volume(), 0, kTolerance);
  // Deleting the component must also remove the synchronizer node that goes with it.
  EXPECT_TRUE(part_.Fragment().GetNodes().Items<RDxFutureDerivedSynchronizer>().empty());
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_EQ(Newer()(L"Count").Integer(), 1);
  // Undo brings back the same object, so a reference that a client held across the deletion is
  // valid again.
  EXPECT_EQ(Newer()(L"Item", LONG{1}).Object(), component.Object());
}

TEST_F(NewerPartTest, ARereadingDetachesWhatWasMadeOverTheOldEntries) {
  ASSERT_OK(KxSeedDesignView(future_.Root(), L"View1"));
  const Late definition = Definition();
  const Late solids = definition(L"SolidBodyEntities");
  const Late first = solids(L"Item", L"Solid1");
  ASSERT_OK(first.Result());
  // Body names are matched by exact case, unlike the file name in the test above.
  EXPECT_HR(solids(L"Item", L"solid1").Result(), E_INVALIDARG);
  // Excluded so that the first rereading has a state to reset; the loop expects the body to be
  // included afterwards.
  ASSERT_OK(first.Put(L"IncludeStatus", LONG{kDerivedExcludeAll}));

  // The two ways to make a definition read its file again. Each lambda has a type of its own, and
  // std::function gives them a common one so that they can share a list.
  for (const auto& reread :
       {std::function<HRESULT()>(
            [&] { return definition.Put(L"DesignViewRepresentation", L"View1"); }),
        std::function<HRESULT()>([&] { return definition.Put(L"ImportOptionFlag", true); })}) {
    // Taken before the rereading on purpose: this is the entity that must stop working.
    const Late before = solids(L"Item", LONG{1});
    ASSERT_OK(reread());
    EXPECT_HR(before(L"IncludeStatus").Result(), E_FAIL);
    EXPECT_EQ(KxFailureReason(E_FAIL),
              L"the entity was taken before the definition read its file again: take it again");
    EXPECT_HR(before.Put(L"IncludeEntity", true), E_FAIL);
    EXPECT_HR(before(L"ReferencedEntity").Result(), E_FAIL);
    // The collection object outlives the rereading and serves the new entries; the entities taken
    // from it earlier are what is detached.
    EXPECT_EQ(solids(L"Count").Integer(), 2);
    const Late after = solids(L"Item", LONG{1});
    ASSERT_OK(after.Result());
    EXPECT_NE(after.Object(), before.Object());
    // The file is read afresh: every body is included again.
    EXPECT_EQ(after(L"IncludeStatus").Integer(), kDerivedIncludeAll);
  }
  // The view put in the first pass survives the rereading that the flag causes in the second.
  EXPECT_EQ(definition(L"DesignViewRepresentation").Text(), L"View1");
  EXPECT_TRUE(definition(L"ImportOptionFlag").Flag());

  // A component's definition reads how it was made: the view, the flag and the exclusions.
  ASSERT_OK(solids(L"Item", LONG{2}).Put(L"IncludeStatus", LONG{kDerivedExcludeAll}));
  const Late component = Newer()(L"Add", definition);
  ASSERT_OK(component.Result());
  // The second body was excluded after the last rereading, so the exclusion holds and 24 is
  // derived.
  EXPECT_NEAR(Volume(), 24, kTolerance);
  const Late kept = component(L"Definition");
  EXPECT_EQ(kept(L"DesignViewRepresentation").Text(), L"View1");
  EXPECT_TRUE(kept(L"ImportOptionFlag").Flag());
  EXPECT_EQ(kept(L"FullFileName").Text(), L"future");
  EXPECT_EQ(kept(L"SolidBodyEntities")(L"Item", LONG{2})(L"IncludeStatus").Integer(),
            kDerivedExcludeAll);
}

TEST_F(NewerPartTest, RefusesOtherFilesAndDefinitionsAndReportsHealth) {
  // Being marked is not enough: with the IFC translator's server id the part is still refused.
  FWxOpenFutureCADSupport::MarkFutureVersion(source_.Root(),
                                             FWxTransUtilsSupport::IFCTransServerGuid);
  EXPECT_HR(Definition(L"source").Result(), E_FAIL);
  EXPECT_HR(Definition(L"nowhere").Result(), E_FAIL);
  CComPtr<DerivedFuturePartComponents> newer = Newer().As<DerivedFuturePartComponents>();
  ASSERT_TRUE(newer);
  CComPtr<DerivedFuturePartDefinition> out;
  // The typed interface lets a null name and a null result pointer through to the method, which
  // refuses both.
  EXPECT_HR(newer->CreateDefinition(nullptr, &out), E_INVALIDARG);
  EXPECT_HR(newer->CreateDefinition(CComBSTR(L"future"), nullptr), E_INVALIDARG);

  // Drops both marks, so "source" is an ordinary part again and the ordinary collection can make a
  // definition of it.
  FWxOpenFutureCADSupport::ForgetAll();
  const Late plain = Components()(L"CreateDefinition", L"source");
  ASSERT_OK(plain.Result());
  // A definition of another kind, handed over early-bound as scripts cannot.
  auto* other = reinterpret_cast<DerivedFuturePartDefinition*>(plain.Object().p);
  CComPtr<DerivedFuturePartComponent> added;
  EXPECT_HR(newer->Add(other, &added), E_FAIL);
  EXPECT_HR(newer->Add(nullptr, &added), E_INVALIDARG);
  // ForgetAll dropped this mark as well, and Definition() would fail without it.
  FWxOpenFutureCADSupport::MarkFutureVersion(future_.Root());
  const Late component = Newer()(L"Add", Definition());
  ASSERT_OK(component.Result());
  const CComPtr<DerivedFuturePartComponent> early = component.As<DerivedFuturePartComponent>();
  ASSERT_TRUE(early);
  // The same foreign definition gives E_INVALIDARG here but E_FAIL from Add above.
  EXPECT_HR(early->put_Definition(other), E_INVALIDARG);
  EXPECT_HR(Newer()(L"Item", LONG{2}).Result(), E_INVALIDARG);

  struct Case {
    bool outOfDate, incompatible, broken;
    LONG health;
  };
  // The incompatible flag matters only beside outOfDate, where it turns kComatoseHealth into
  // kOutOfDateHealth; alone it leaves the component up to date. A disabled link gives kSickHealth.
  for (const Case& c :
       {Case{true, false, false, kComatoseHealth}, Case{true, true, false, kOutOfDateHealth},
        Case{false, true, false, kUpToDateHealth}, Case{false, false, true, kSickHealth}}) {
    // All three flags are written in each pass, so no case inherits a flag from the one before.
    part_.Edit([&] {
      Derived()->SetOutOfDate(c.outOfDate);
      Derived()->SetLinkDisabled(c.broken);
      RDxFutureDerivedSynchronizer::Of(*Derived())->SetLinkIncompatible(c.incompatible);
    });
    EXPECT_EQ(component(L"HealthStatus").Integer(), c.health)
        << c.outOfDate << c.incompatible << c.broken;
  }
  // A disabled link gives no definition, refuses one and is not suppressed.
  CComPtr<DerivedFuturePartDefinition> none;
  // This relies on the loop ending with the broken case, which leaves the link disabled. S_FALSE
  // is a success code, so a caller must also check the pointer for null.
  EXPECT_HR(early->get_Definition(&none), S_FALSE);
  EXPECT_FALSE(none);
  EXPECT_HR(early->put_SuppressLinkToFile(VARIANT_TRUE), S_FALSE);
}

TEST_F(NewerPartTest, SuppressesBreaksAndIsSeenThroughAnOccurrence) {
  const Late component = Newer()(L"Add", Definition());
  ASSERT_OK(component.Result());
  ASSERT_OK(component.Put(L"SuppressLinkToFile", true));
  EXPECT_TRUE(component(L"SuppressLinkToFile").Flag());
  // While the link is suppressed there is no definition to read; lifting the suppression below
  // brings it back.
  EXPECT_EQ(component(L"Definition").Object(), nullptr);
  ASSERT_OK(component.Put(L"SuppressLinkToFile", false));
  ASSERT_OK(component(L"Definition").Result());
  // The features that bring its bodies, one each, name the newer-release component.
  const Late features = component(L"SolidReferenceFeatures");
  ASSERT_EQ(features(L"Count").Integer(), 2);
  EXPECT_EQ(features(L"Item", LONG{1})(L"ReferenceComponent")(L"Type").Integer(),
            kDerivedFuturePartComponentObject);
  EXPECT_OK(component(L"SurfaceReferenceFeatures").Result());

  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part_);
  // Wraps the node in the context of the occurrence. The proxy reports a type of its own, and
  // NativeObject leads back to the component itself.
  const Late proxy(part_.Wrap<IDispatch>(Derived(), occurrence));
  EXPECT_EQ(proxy(L"Type").Integer(), kDerivedFuturePartComponentProxyObject);
  EXPECT_EQ(proxy(L"NativeObject").Object(), component.Object());
  EXPECT_TRUE(proxy(L"ContainingOccurrence").Object());

  ASSERT_OK(component(L"BreakLinkToFile").Result());
  EXPECT_FALSE(component(L"LinkedToFile").Flag());
  // Breaking the link keeps the bodies, 24 + 1 = 25, and they stay even after the source part is
  // closed.
  EXPECT_NEAR(Volume(), 25, kTolerance);
  ASSERT_OK(Late(future_.Script())(L"Close").Result());
  EXPECT_NEAR(Volume(), 25, kTolerance);
}

}  // namespace

namespace {

// A newer release's part definition walked by both roads: a client's definition in memory and a
// made component's own (see support/definition_roads.h). The object of another document is the
// future part's first work plane.
TEST_F(NewerPartTest, BothRoadsOfItsDefinitionAgreeOrTheMadeComponentSaysSo) {
  // The empty list at the end excuses no difference, so both definitions must answer alike for
  // every cell that is walked.
  const RoadsWalked walked =
      WalkBothRoads({{L"DerivedFuturePartDefinition", [&] { return Definition(); },
                      [&](const Late& definition) { return Newer()(L"Add", definition); },
                      L"Definition", nullptr, nullptr, true}},
                    WorkPlaneScene(Document(), Newer(), Newer(), Late(future_.Script())), {});
  // Keeps an empty walk from passing as agreement.
  EXPECT_GT(walked.cells, 5u);
  EXPECT_EQ(Listed(walked), "");
}

}  // namespace
