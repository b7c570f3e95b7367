/*
 * Checks the definition that says how an assembly is to be derived: which values its members take,
 * what they read back, and when the object stops answering. A definition is created from the name
 * of an open document, filled in, and then used up by adding it to the collection; after that the
 * component hands out a definition of its own. Refusals are compared by exact code, because the
 * members differ in how they refuse. The occurrences listed by a definition are views of the
 * source's occurrences that carry an inclusion state.
 */
#include "components/derived_assembly_test.h"

namespace {

using DerivedAssemblyDefinitionTest = DerivedAssemblyTest;

TEST_F(DerivedAssemblyDefinitionTest, CodesAreCheckedAndReadBackAsTheHostKeepsThem) {
  const Late definition = Definition();
  // The scale must lie above 0 and at most at 1000: the bound itself is accepted below, 1000.5 is
  // not.
  for (const double refused : {0.0, -1.0, 1000.5}) {
    EXPECT_HR(definition.Put(L"ScaleFactor", refused), E_INVALIDARG) << refused;
  }
  ASSERT_OK(definition.Put(L"ScaleFactor", 1000.0));
  EXPECT_EQ(definition(L"ScaleFactor").Number(), 1000.0);
  ASSERT_OK(definition.Put(L"BodyInclusion", LONG{0x1234}));
  // Body inclusion does not refuse a code that it does not know; it reads back as mixed. The
  // mirror plane below refuses one and keeps its old value.
  EXPECT_EQ(definition(L"BodyInclusion").Integer(), kDerivedIncludeMixed);
  ASSERT_OK(definition.Put(L"BodyInclusion", LONG{kDerivedExcludeAll}));
  // The choice made for the whole definition reaches its occurrences.
  EXPECT_EQ(definition(L"Occurrences")(L"Item", LONG{1})(L"InclusionOption").Integer(),
            kDerivedExcludeAll);
  EXPECT_EQ(definition(L"MirrorPlane").Integer(), kDerivedMirrorPlaneNone);
  EXPECT_HR(definition.Put(L"MirrorPlane", LONG{0x6B05}), E_INVALIDARG);
  EXPECT_EQ(definition(L"MirrorPlane").Integer(), kDerivedMirrorPlaneNone);

  EXPECT_EQ(definition(L"SketchesInclusion").Integer(), kDerivedIncludeAll);
  // Mixed is accepted without error but changes nothing, so success of the put does not prove that
  // the value was taken.
  ASSERT_OK(definition.Put(L"SketchesInclusion", LONG{kDerivedIncludeMixed}));
  EXPECT_EQ(definition(L"SketchesInclusion").Integer(), kDerivedIncludeAll);
  EXPECT_HR(definition.Put(L"ParametersInclusion", LONG{kDerivedIncludeAsEnvelope}), E_INVALIDARG);
  ASSERT_OK(definition.Put(L"ParametersInclusion", LONG{kDerivedExcludeAll}));
  ASSERT_OK(definition(L"IncludeAllParameters").Result());
  EXPECT_EQ(definition(L"ParametersInclusion").Integer(), kDerivedIncludeAll);
  EXPECT_EQ(
      Components()(L"CreateDefinitionWithOthersExcluded", L"pump")(L"Folder9Inclusion").Integer(),
      kDerivedExcludeAll);

  // Percentages are truncated: 0.29 times 100 is just below 29.
  for (const LONG percentage : {29, 7}) {
    ASSERT_OK(definition(L"SetRemovePartsBySize", true, percentage).Result());
    const CComPtr<DerivedAssemblyDefinition> direct = definition.As<DerivedAssemblyDefinition>();
    VARIANT_BOOL remove = VARIANT_FALSE;
    LONG read = 0;
    ASSERT_OK(direct->GetRemovePartsBySize(&remove, &read));
    // The percentage is kept as a fraction and cut, not rounded, on the way back: 29 returns as
    // 28, while 0.07 * 100 comes out just above 7 and survives.
    EXPECT_EQ(read, percentage == 29 ? 28 : 7);
    EXPECT_EQ(remove, VARIANT_TRUE);
  }
  const CComPtr<DerivedAssemblyDefinition> direct = definition.As<DerivedAssemblyDefinition>();
  EXPECT_HR(direct->SetHolePatchingOptions(0x15904, 1, 2), E_INVALIDARG);
  ASSERT_OK(direct->SetHolePatchingOptions(kDerivedPatchHolesInRange, 1, 2));
  LONG option = 0;
  double minimum = 0;
  double maximum = 0;
  // It starts at 7 so that the 0 expected below can come from the call alone.
  LONGLONG reserved = 7;
  ASSERT_OK(direct->GetHolePatchingOptions(&option, &minimum, &maximum, &reserved));
  EXPECT_EQ(option, kDerivedPatchHolesInRange);
  EXPECT_EQ(maximum, 2);
  EXPECT_EQ(reserved, 0);
  EXPECT_HR(direct->SetRemoveByVisibility(0x15A04, 10, VARIANT_TRUE), E_INVALIDARG);

  ASSERT_OK(definition.Put(L"UnmergedFaces", true));
  // The two members share one setting: asking for unmerged faces turns the style into a single
  // body with seams.
  EXPECT_EQ(definition(L"DeriveStyle").Integer(), kDeriveAsSingleBodyWithSeams);
  EXPECT_TRUE(definition(L"UnmergedFaces").Flag());
  // The source has only its master view, positional representation and level of detail.
  const Late associative = definition.Assign(L"DVAssociative", true);
  EXPECT_HR(associative.Result(), E_FAIL);
  EXPECT_EQ(associative.Description(),
            L"DerivedAssemblyDefinition.DVAssociative failed: no design view is chosen to follow: "
            L"DVRepresentation names the master");
  // The refused put left the flag as it was.
  EXPECT_FALSE(definition(L"DVAssociative").Flag());
  const Late view = definition.Assign(L"DVRepresentation", L"Exploded");
  EXPECT_HR(view.Result(), E_FAIL);
  EXPECT_EQ(view.Description(),
            L"DerivedAssemblyDefinition.DVRepresentation failed: "
            L"DVRepresentation names no design view of the source");
  // An unknown positional representation is refused as a bad argument, where an unknown design
  // view above gives a general failure.
  EXPECT_HR(definition.Put(L"PRRepresentation", L"Open"), E_INVALIDARG);
  ASSERT_OK(definition.Put(L"LODRepresentation", L"Master"));
  EXPECT_EQ(definition(L"LODRepresentation2").Text(), L"Master");
}

TEST_F(DerivedAssemblyDefinitionTest, AppliedOrStaleDefinitionsRefuseAsEachMemberSays) {
  const Late definition = Definition();
  // The typed pointer is taken before the definition is added, because afterwards the object no
  // longer answers for IDispatch and script calls cannot reach it.
  const CComPtr<DerivedAssemblyDefinition> held = definition.As<DerivedAssemblyDefinition>();
  const Late component = Components()(L"Add", definition);
  ASSERT_OK(component.Result());
  EXPECT_HR(definition(L"Type").Result(), E_NOINTERFACE);
  CComPtr<IDispatch> answered;
  EXPECT_HR(held->QueryInterface(IidOf<IDispatch>(), reinterpret_cast<void**>(&answered)),
            E_NOINTERFACE);
  LONG style = 0;
  // The refusals differ by member even on one used definition: this read gives E_FAIL, the put
  // after it E_NOINTERFACE.
  EXPECT_HR(held->get_DeriveStyle(&style), E_FAIL);
  EXPECT_HR(held->put_RMMFlag(VARIANT_TRUE), E_NOINTERFACE);
  DerivedAssemblyComponent* again = nullptr;
  // A definition serves for one component; adding it a second time fails.
  EXPECT_HR(Components().As<DerivedAssemblyComponents>()->Add(held, &again), E_FAIL);

  const Late edited = component(L"Definition");
  EXPECT_HR(edited(L"IncludeAllSketches").Result(), E_INVALIDARG);
  const Late occurrence = edited(L"Occurrences")(L"Item", LONG{1});
  ASSERT_OK(Late(block_.Script())(L"AddBlock", 1.0, 1.0, 1.0).Result());
  // The part's last transaction was the adding of the component, so the undo removes what the
  // edited definition and its occurrence belong to.
  ASSERT_OK(Cover()(L"Undo").Result());
  EXPECT_HR(edited(L"ScaleFactor").Result(), E_FAIL);
  EXPECT_HR(occurrence(L"InclusionOption").Result(), E_FAIL);
  // Unlike the two reads above, this put reports success on the stale definition.
  EXPECT_OK(edited.Put(L"DeriveStyle", LONG{0x99}));
}

// The view is shown through the part's feature creator, which needs the source open.
TEST_F(DerivedAssemblyDefinitionTest, ADesignViewThatCannotBeShownIsRefused) {
  const Late definition = Definition();
  const Late shrinkwrap = Shrinkwraps()(L"CreateDefinition", L"pump");
  // The same puts succeed while the pump is open, so the failures after it closes are due to the
  // closing and not to the name.
  ASSERT_OK(definition.Put(L"DVRepresentation", L"Master"));
  ASSERT_OK(shrinkwrap.Put(L"DVRepresentation", L"Master"));
  ASSERT_OK(Late(pump_.Script())(L"Close").Result());
  // Reading needs no source: the name is held by the definition.
  EXPECT_EQ(definition(L"DVRepresentation").Text(), L"Master");
  EXPECT_HR(definition.Put(L"DVRepresentation", L"Master"), E_FAIL);
  EXPECT_HR(shrinkwrap.Put(L"DVRepresentation", L"Master"), E_FAIL);
}

TEST_F(DerivedAssemblyDefinitionTest, OccurrencesAreViewsOfTheSourceByNameAndPosition) {
  const Late occurrences = Definition()(L"Occurrences");
  EXPECT_EQ(occurrences(L"Type").Integer(), kDerivedAssemblyOccurrencesObject);
  // The lookup ignores case, while the name reads back as the source spells it.
  const Late second = occurrences(L"Item", L"part:2");
  EXPECT_EQ(second(L"Type").Integer(), kDerivedAssemblyOccurrenceObject);
  EXPECT_EQ(second(L"Name").Text(), L"Part:2");
  EXPECT_TRUE(IsSameObject(second(L"Occurrence").Object(), second_));
  EXPECT_FALSE(second(L"IsSubassembly").Flag());
  EXPECT_FALSE(second(L"FeatureKeyFlag").Flag());
  // A placed part has an empty list of occurrences rather than none, so it can be asked for its
  // count without a check first.
  EXPECT_EQ(second(L"SubOccurrences")(L"Count").Integer(), 0);
  EXPECT_HR(second(L"SubOccurrences")(L"Item", L"Part:1").Result(), E_FAIL);
  EXPECT_HR(occurrences(L"Item", L"Part:3").Result(), E_FAIL);
  // A name that is not found is a general failure, an index out of range a bad argument.
  EXPECT_HR(occurrences(L"Item", LONG{0}).Result(), E_INVALIDARG);

  ASSERT_OK(second.Put(L"InclusionOption", LONG{kDerivedIncludeAsEnvelope}));
  EXPECT_EQ(second(L"InclusionOption").Integer(), kDerivedIncludeAsEnvelope);
  CComPtr<IUnknown> items;
  ASSERT_OK(occurrences.As<DerivedAssemblyOccurrences>()->get__NewEnum(&items));
  CComVariant item;
  ULONG fetched = 0;
  ASSERT_OK(CComQIPtr<IEnumVARIANT>(items)->Next(1, &item, &fetched));
  EXPECT_EQ(Late(item.pdispVal)(L"Name").Text(), L"Part:1");

  // A subassembly lists its own occurrences.
  const TestDocument outer = NewAssembly();
  EXPECT_OK(outer->put_FullFileName(CComBSTR(L"outer")));
  outer.Place(pump_, 0, 0, 0);
  // Deriving the outer assembly is allowed, as it places the pump and not the part that derives.
  const Late nested = Components()(L"CreateDefinition", L"outer")(L"Occurrences")(L"Item", LONG{1});
  EXPECT_TRUE(nested(L"IsSubassembly").Flag());
  EXPECT_EQ(nested(L"SubOccurrences")(L"Count").Integer(), 2);
}

}  // namespace
