/*
 * Reads the tree of entities that a definition builds from a seeded file, and switches entities in
 * and out. The tests start at ModelEntities and go down through Children. None of them adds its
 * definition, so the part has no import throughout. The trees come from the default frame, the
 * same frame seeded as an assembly, and a small tree built by hand.
 */
#include "components/imported_test.h"

namespace {

class ImportedEntitiesTest : public ImportedTest {
 protected:
  // Creates a definition on each call. The first test relies on this to see the file as it is
  // after being seeded again.
  Late Definition() const { return Imports()(L"CreateDefinition", L"frame.ntx"); }
};

TEST_F(ImportedEntitiesTest, TheTreeOfAPartFileHasItsBodiesGroupsAndOccurrences) {
  const Late definition = Definition();
  const Late entities = definition(L"ModelEntities");
  EXPECT_EQ(entities(L"Type").Integer(), kImportedModelEntitiesObject);
  EXPECT_EQ(entities.Object(), definition(L"ModelEntities").Object());
  // The root has four nodes, Beam, Skin, Bolts and Hinge:1. The surface Skin gives no entity, so 3
  // remain.
  ASSERT_EQ(entities(L"Count").Integer(), 3);
  struct Case {
    const wchar_t* name;
    LONG type;
  } const cases[] = {{L"Beam", kImportedBodyEntity},
                     {L"Bolts", kImportedGroupEntity},
                     {L"Hinge:1", kImportedAssemblyEntity}};
  // Item counts from 1 and the array from 0, hence index - 1 below.
  for (LONG index = 1; index <= 3; ++index) {
    const Late entity = entities(L"Item", index);
    EXPECT_EQ(entity(L"Name").Text(), cases[index - 1].name);
    EXPECT_EQ(entity(L"EntityType").Integer(), cases[index - 1].type);
    EXPECT_EQ(entity(L"Type").Integer(), kImportedModelEntityObject);
    EXPECT_EQ(entity(L"InclusionState").Integer(), kImportedIncluded);
    EXPECT_EQ(entity(L"Definition").Object(), definition.Object());
    // A top-level entity has no parent and says so with S_FALSE. That is a success code, so
    // SUCCEEDED alone does not tell it from a child.
    EXPECT_HR(Try(entity.As<ImportedModelEntity>(), &ImportedModelEntity::get_Parent), S_FALSE);
  }
  // Names are compared exactly.
  for (const wchar_t* name : {L"beam", L"", L"Bolt:1"})
    EXPECT_HR(entities(L"Item", name).Result(), E_INVALIDARG) << name;
  // Valid indexes run from 1 to 3; 0 and 4 lie just outside at either end.
  for (const LONG index : {0, 4})
    EXPECT_HR(entities(L"Item", index).Result(), E_INVALIDARG) << index;

  const Late bolts = entities(L"Item", L"Bolts")(L"Children");
  ASSERT_EQ(bolts(L"Count").Integer(), 2);
  EXPECT_EQ(bolts(L"Item", LONG{2})(L"Parent").Object(), entities(L"Item", L"Bolts").Object());
  CComPtr<IUnknown> enumerator;
  ASSERT_OK(bolts.As<ImportedModelEntities>()->get__NewEnum(&enumerator));
  CComVariant first;
  ASSERT_EQ(CComQIPtr<IEnumVARIANT>(enumerator)->Next(1, &first, nullptr), S_OK);
  EXPECT_EQ(first.pdispVal, bolts(L"Item", L"Bolt:1").Object());

  // An assembly's tree has no occurrence leaves.
  SeedFrame(L"frame.ntx", RDxForeignFile::kAssemblyKind);
  // Without Hinge:1 the earlier 3 becomes 2: Beam and Bolts.
  EXPECT_EQ(Definition()(L"ModelEntities")(L"Count").Integer(), 2);
}

TEST_F(ImportedEntitiesTest, ExcludingAGroupExcludesAllBelowIt) {
  const Late entities = Definition()(L"ModelEntities");
  const Late bolts = entities(L"Item", L"Bolts");
  const CComPtr<ImportedModelEntity> group = bolts.As<ImportedModelEntity>();
  EXPECT_OK(group->put_InclusionState(kImportedExcluded));
  // Putting the state already held is no error but answers S_FALSE, so a caller can tell that
  // nothing changed.
  EXPECT_HR(group->put_InclusionState(kImportedExcluded), S_FALSE);
  for (LONG index = 1; index <= 2; ++index) {
    EXPECT_EQ(bolts(L"Children")(L"Item", index)(L"InclusionState").Integer(), kImportedExcluded);
  }
  EXPECT_OK(group->put_InclusionState(kImportedIncluded));
  EXPECT_HR(group->put_InclusionState(kImportedIncluded), S_FALSE);
  // Including is not passed down as excluding is: the bolts stay excluded after their group is
  // included, and each must be included by itself.
  EXPECT_EQ(bolts(L"Children")(L"Item", LONG{1})(L"InclusionState").Integer(), kImportedExcluded);
  EXPECT_HR(group->put_InclusionState(kImportedInclusionUnknown), E_FAIL);
  // The value 0 is answered as no change, unlike the unknown state above, which is an error.
  EXPECT_HR(group->put_InclusionState(static_cast<ImportedInclusionStateEnum>(0)), S_FALSE);
  // A free definition touches nothing of the document.
  EXPECT_EQ(Imports()(L"Count").Integer(), 0);
}

TEST_F(ImportedEntitiesTest, ANodeOfNoKnownKindHasNoEntityType) {
  CMxMultiDerivedNode& root = RDxForeignFile::Seed(L"odd.ntx").Root();
  CMxMultiDerivedNode& group = root.AddGroup(L"Odd", CMxBaseDerivedNode::kGroup);
  // Strange is seeded two levels below Odd but is found directly among Odd's Children below,
  // because the reference node between them is passed over.
  CMxMultiDerivedNode& reference = group.AddGroup(L"Reference", CMxBaseDerivedNode::kReference);
  reference.AddGroup(L"Strange", 128);  // A type of no known kind.
  const Late odd = Imports()(L"CreateDefinition", L"odd.ntx")(L"ModelEntities")(L"Item", L"Odd");
  // Odd is a kGroup node without the SetGroupNode(true) that Bolts gets in SeedFrame, and it reads
  // as the general kind, not as kImportedGroupEntity.
  EXPECT_EQ(odd(L"EntityType").Integer(), kImportedModelEntityKind);
  const Late strange = odd(L"Children")(L"Item", L"Strange");
  ASSERT_OK(strange.Result());
  // The entity itself can be reached; it is the read of its type that fails.
  EXPECT_HR(strange(L"EntityType").Result(), E_FAIL);
}

}  // namespace
