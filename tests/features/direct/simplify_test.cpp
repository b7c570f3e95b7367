/*
 * Drives part simplifications along two paths: the definitions a client works with, and the host's
 * service that creates, reads and edits features from records. A definition from CreateDefinition
 * stays in memory until Add writes its values to a new feature, while the one a feature returns is
 * live and edits that feature in undoable steps. Many checks therefore look at the feature's
 * stored state as well as at the client's properties. Two blocks supply the bodies and faces for
 * the lists.
 */
#include "dsgmodel/features/direct/simplify.h"
#include "dsgmodel/part.h"
#include "featsvc/direct/simplify_operations.h"
#include "featsvc/feature_creator.h"
#include "features/feature_test.h"
#include "idl/features/direct/simplify.h"

namespace {

using Settings = RDxPartSimplifySettings;

// A part with two blocks, reached as a client reaches them.
class SimplifyTest : public FeaturePartTest {
 protected:
  Late Simplifications() const { return features_(L"SimplifyFeatures"); }
  Late Body(const RDxBody* body) const {
    return Late(ObjectOf<IDispatch>(part_, body->GetEntity()));
  }
  Late FaceOf(const RDxBody* body, std::size_t index) const {
    return Late(ObjectOf<IDispatch>(part_, PartsOf<MIxFACE>(body)[index]));
  }
  // Reads the settings stored on the feature's node and not those of a definition object, so a
  // test can see what was really written.
  static const Settings::Values& ValuesOf(const Late& feature) {
    return FeatureBehind(feature)->GetState(RDxSimplify::kSettings)->GetValues();
  }

  // The volumes are 2 x 3 x 4 = 24 and 1, which gives the part its 25 before it is simplified.
  RDxBody* const first_ = AddBlock(part_, 2, 3, 4);
  RDxBody* const second_ = AddBlock(part_, 1, 1, 1);
};

TEST_F(SimplifyTest, NewDefinitionHoldsTheDefaultsThatAddMakes) {
  const Late definition = Simplifications()(L"CreateDefinition");
  ASSERT_OK(definition.Result());
  EXPECT_EQ(definition(L"Type").Integer(), kSimplifyDefinitionObject);
  EXPECT_EQ(definition(L"EnvelopingLevel").Integer(), kNoSimplifyOption);
  EXPECT_EQ(definition(L"EnvelopingType").Integer(), kSimplifyEnvelopingType1);
  for (const wchar_t* removal : {L"RemoveHoles", L"RemoveChamfers", L"RemoveFillets",
                                 L"RemovePockets", L"RemoveEmbosses", L"RemoveTunnels"}) {
    EXPECT_EQ(definition(removal).Integer(), kNoSimplifyOption) << removal;
  }
  for (const wchar_t* length : {L"MaxDiagonal", L"MaxHoleDiameter", L"MaxChamferDistance",
                                L"MaxFilletRadius", L"MaxPocketDepth", L"MaxEmbossHeight"}) {
    EXPECT_EQ(definition(length).Number(), 0.0) << length;
  }
  for (const wchar_t* flag :
       {L"ExcludeBodiesBySize", L"FillInternalVoids", L"RemoveInternalBodies"}) {
    EXPECT_FALSE(definition(flag).Flag()) << flag;
  }
  // An unset list reads as an empty collection and not as null, so its Count can be asked at once.
  for (const wchar_t* list :
       {L"EnvelopeBodies", L"ExcludedBodies", L"PreserveFaces", L"PreserveBodies"}) {
    EXPECT_EQ(definition(list)(L"Count").Integer(), 0) << list;
  }
  // A definition in memory belongs to no feature: reading its parent succeeds and gives null.
  const Late parent = definition(L"Parent");
  ASSERT_OK(parent.Result());
  EXPECT_FALSE(parent.Object());
  EXPECT_NEAR(Mass()(L"Volume").Number(), 25, 1e-9);

  const Late simplify = Simplifications()(L"Add", definition);
  ASSERT_OK(simplify.Result());
  // Its object types are those of finishes.
  EXPECT_EQ(simplify(L"Type").Integer(), kSimplifyFeatureObject);
  EXPECT_EQ(Simplifications()(L"Type").Integer(), kSimplifyFeaturesObject);
  EXPECT_EQ(Simplifications()(L"Count").Integer(), 1);
  // Adding an untouched definition must store just what default-constructed settings hold.
  EXPECT_TRUE(ValuesOf(simplify) == Settings::Values());
  // The feature hands out the same live definition each time, and that one does have a parent.
  const Late live = simplify(L"Definition");
  EXPECT_TRUE(IsSameObject(live.Object(), simplify(L"Definition").Object()));
  EXPECT_TRUE(IsSameObject(live(L"Parent").Object(), simplify.Object()));
  // The envelope is beyond this modeler: the part's mass cannot be measured.
  EXPECT_HR(Mass()(L"Volume").Result(), E_FAIL);
  // The faces cannot be listed either while the simplification stands.
  EXPECT_HR(simplify(L"Faces").Result(), E_FAIL);

  // Undoing the Add removes the feature, and the mass can be measured again.
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(Simplifications()(L"Count").Integer(), 0);
  EXPECT_NEAR(Mass()(L"Volume").Number(), 25, 1e-9);
}

TEST_F(SimplifyTest, CodesAreCheckedWhereTheyAreMapped) {
  const Late transient = Simplifications()(L"CreateDefinition");
  const Late simplify = Simplifications()(L"Add", transient);
  const Late live = simplify(L"Definition");
  // Each row is put to a definition in memory and to a live one, which may answer differently:
  // memory makes only its own checks, while a live definition must also map the code to a host
  // value.
  const struct {
    const wchar_t* property;
    LONG code;
    HRESULT inMemory;
    HRESULT ofFeature;
  } cases[] = {
      {L"EnvelopingLevel", kBySizeSimplifyOption, E_INVALIDARG, E_NOTIMPL},
      {L"EnvelopingLevel", kSimplifyOption6, S_OK, S_OK},
      {L"EnvelopingType", 0x1FB04, S_OK, E_NOTIMPL},
      {L"RemoveTunnels", kBySizeSimplifyOption, E_INVALIDARG, E_INVALIDARG},
      {L"RemoveHoles", kBySizeSimplifyOption, S_OK, S_OK},
      {L"RemoveFillets", kSimplifyOption5, S_OK, E_NOTIMPL},
  };
  // The rows run in order on the same two definitions, so accepted values pile up. At the end the
  // one in memory also holds the enveloping type and the fillet option that the live one refused.
  for (const auto& [property, code, inMemory, ofFeature] : cases) {
    EXPECT_HR(transient.Put(property, code), inMemory) << property << code;
    EXPECT_HR(live.Put(property, code), ofFeature) << property << code;
  }
  EXPECT_EQ(live(L"EnvelopingLevel").Integer(), kSimplifyOption6);
  EXPECT_EQ(ValuesOf(simplify).level, Settings::EEnvelopingLevel::kLevel6);
  // The removals are indexed by group: holes are at 0 and fillets, read further down, at 1.
  EXPECT_EQ(ValuesOf(simplify).removals[0], Settings::EFeatureRemovalOption::kBySize);

  // The transient stored what it did not test; writing it maps it, and fails.
  EXPECT_EQ(transient(L"EnvelopingType").Integer(), 0x1FB04);
  // Neither way of writing gets past the codes that cannot be mapped, and the failed Add leaves no
  // feature behind: the count stays 1.
  EXPECT_HR(Simplifications()(L"Add", transient).Result(), E_NOTIMPL);
  EXPECT_HR(simplify.Put(L"Definition", transient), E_NOTIMPL);
  EXPECT_EQ(Simplifications()(L"Count").Integer(), 1);

  // Host values come back as the client's codes.
  ASSERT_OK(live.Put(L"RemoveFillets", kAllSimplifyOption));
  EXPECT_EQ(ValuesOf(simplify).removals[1], Settings::EFeatureRemovalOption::kAll);
  EXPECT_EQ(live(L"RemoveFillets").Integer(), kAllSimplifyOption);
}

TEST_F(SimplifyTest, ListsTakeBodiesAndFacesOfThePart) {
  const Late transient = Simplifications()(L"CreateDefinition");
  // The order given here matters, as the second block is looked for at Item 2 below.
  ASSERT_OK(transient.Put(L"EnvelopeBodies", Collection({Body(first_), Body(second_)})));
  ASSERT_OK(transient.Put(L"PreserveFaces", Collection({FaceOf(first_, 1)})));
  ASSERT_OK(transient.Put(L"ExcludedBodies", Collection({Body(second_)})));
  const Late simplify = Simplifications()(L"Add", transient);
  ASSERT_OK(simplify.Result());
  const Late live = simplify(L"Definition");
  // Both definitions must check and answer alike, the live one reading from the feature what Add
  // wrote.
  for (const Late& definition : {transient, live}) {
    // A list checks the kind of its elements: a face is no body and a body no face. The refused
    // list leaves the empty one in place.
    EXPECT_HR(definition.Put(L"PreserveBodies", Collection({FaceOf(first_, 0)})), E_INVALIDARG);
    EXPECT_HR(definition.Put(L"PreserveFaces", Collection({Body(first_)})), E_INVALIDARG);
    EXPECT_EQ(definition(L"PreserveBodies")(L"Count").Integer(), 0);
    const Late envelope = definition(L"EnvelopeBodies");
    ASSERT_EQ(envelope(L"Count").Integer(), 2);
    EXPECT_TRUE(IsSameObject(envelope(L"Item", 2).Object(), Body(second_).Object()));
    EXPECT_TRUE(IsSameObject(definition(L"PreserveFaces")(L"Item", 1).Object(),
                             FaceOf(first_, 1).Object()));
  }
  // The host keeps the lists at their places.
  RDxFeature* node = FeatureBehind(simplify);
  EXPECT_EQ(node->GetState(RDxSimplify::kEnvelopeBodies)->GetBodies().size(), 2u);
  // The body given as excluded is stored as the very node of the second block.
  EXPECT_EQ(node->GetState(RDxSimplify::kExcludedBodies)->GetBodies(), RDxBodies{second_});
  EXPECT_EQ(node->GetState(RDxSimplify::kPreservedFaces)->GetFaces().size(), 1u);

  ASSERT_OK(live.Put(L"PreserveBodies", Collection({Body(first_)})));
  EXPECT_EQ(live(L"PreserveBodies")(L"Count").Integer(), 1);
  // Putting a list on a live definition is one step, so a single Undo empties it again.
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(live(L"PreserveBodies")(L"Count").Integer(), 0);
}

TEST_F(SimplifyTest, LiveSettingsEditCopyAndPassOn) {
  const Late transient = Simplifications()(L"CreateDefinition");
  // These four values are set before Add and must reach the first feature; the second feature is
  // made from defaults, to be overwritten later.
  ASSERT_OK(transient.Put(L"EnvelopingLevel", kAllSimplifyOption));
  ASSERT_OK(transient.Put(L"RemoveHoles", kBySizeSimplifyOption));
  ASSERT_OK(transient.Put(L"MaxHoleDiameter", 0.5));
  ASSERT_OK(transient.Put(L"FillInternalVoids", true));
  const Late first = Simplifications()(L"Add", transient);
  const Late second = Simplifications()(L"Add", Simplifications()(L"CreateDefinition"));
  ASSERT_OK(second.Result());
  const Late live = first(L"Definition");

  // These go straight to the feature, with no further Add, and must leave the values set earlier
  // as they were.
  ASSERT_OK(live.Put(L"MaxChamferDistance", 0.25));
  ASSERT_OK(live.Put(L"RemoveInternalBodies", true));
  EXPECT_NEAR(live(L"MaxHoleDiameter").Number(), 0.5, 1e-12);
  EXPECT_NEAR(ValuesOf(first).lengths[2], 0.25, 1e-12);  // Chamfers are the third group.
  EXPECT_TRUE(live(L"FillInternalVoids").Flag());

  // A copy is in memory, with every value.
  const Late copy = live(L"Copy");
  ASSERT_OK(copy.Result());
  EXPECT_FALSE(copy(L"Parent").Object());
  EXPECT_EQ(copy(L"RemoveHoles").Integer(), kBySizeSimplifyOption);
  EXPECT_NEAR(copy(L"MaxChamferDistance").Number(), 0.25, 1e-12);
  EXPECT_TRUE(copy(L"RemoveInternalBodies").Flag());
  // The copy is detached from the feature: it now holds 0.75 while the live definition still reads
  // 0.25.
  ASSERT_OK(copy.Put(L"MaxChamferDistance", 0.75));
  EXPECT_NEAR(live(L"MaxChamferDistance").Number(), 0.25, 1e-12);

  // Any definition passes its settings on; only one in memory makes a feature.
  EXPECT_HR(Simplifications()(L"Add", live).Result(), E_FAIL);
  // All the settings pass over in one step, so the single Undo below returns the second feature to
  // the defaults it was made with.
  ASSERT_OK(second.Put(L"Definition", live));
  EXPECT_TRUE(ValuesOf(second) == ValuesOf(first));
  ASSERT_OK(part_->Undo());
  EXPECT_TRUE(ValuesOf(second) == Settings::Values());

  CComPtr<SimplifyFeatures> features;
  ASSERT_OK(Hub()->get_SimplifyFeatures(&features));
  CComPtr<SimplifyDefinition> definition;
  ASSERT_OK(features->CreateDefinition(&definition));
  // Called through the interface itself, to pass a null result pointer. That alone fails the call,
  // even with a definition that could make a feature.
  EXPECT_HR(features->Add(definition, nullptr), E_FAIL);
  EXPECT_HR(features->Add(nullptr, nullptr), E_FAIL);
}

TEST_F(SimplifyTest, HostRecordRoundTripsThroughCreateReadAndEdit) {
  IKxSimplifyOperations& simplifications =
      part_.Service(&_IKxTarvelonDocumentSupport::GetFeatureCreator).Simplifications();
  auto* part = KxMetaCast<RDxPart>(part_.Fragment().GetContainer());
  ASSERT_TRUE(part);
  // Only some fields are set; the rest keep their defaults and are compared too when the values
  // are read back.
  PMxPartSimplifyData record;
  record.SetContainingPart(part);
  record.SetEnvelopingType(Settings::EEnvelopingType::kType3);
  record.SetRemovalOption(Settings::EFeatureRemovalGroup::kPockets,
                          Settings::EFeatureRemovalOption::kBySize);
  record.SetRemovalDouble(Settings::EFeatureRemovalGroup::kPockets, 0.4);
  record.SetEnvelopeBodies({first_});
  record.SetPreserveFaces({PartsOf<MIxFACE>(second_)[2]});
  ASSERT_OK(simplifications.CreateSimplifyFeature(record));
  // Creation writes the new feature into the record, and the reads below depend on it.
  ASSERT_TRUE(record.GetFeature());

  PMxPartSimplifyData read;
  ASSERT_OK(simplifications.ReadSimplifyFeatureData(*record.GetFeature(), read));
  EXPECT_TRUE(read.GetValues() == record.GetValues());
  EXPECT_EQ(read.GetEnvelopeBodies(), RDxBodies{first_});
  EXPECT_EQ(read.GetPreserveFaces(), record.GetPreserveFaces());

  // The record just read is given its part and then reused for the edit. The edit call takes
  // nothing else, so the feature to change must come from the record too.
  read.SetContainingPart(part);
  read.SetMaxDiagonal(-1);
  // A negative diagonal is refused, and the same record passes once the value is put right.
  EXPECT_HR(simplifications.EditSimplifyFeature(read), E_INVALIDARG);
  read.SetMaxDiagonal(2);
  read.SetExcludedBodies({second_});
  ASSERT_OK(simplifications.EditSimplifyFeature(read));
  PMxPartSimplifyData edited;
  ASSERT_OK(simplifications.ReadSimplifyFeatureData(*record.GetFeature(), edited));
  EXPECT_EQ(edited.GetValues().maxDiagonal, 2);
  EXPECT_EQ(edited.GetExcludedBodies(), RDxBodies{second_});

  // Undo takes the edit back.
  ASSERT_OK(part_->Undo());
  // Reads into the record that already holds the excluded body, so the read must replace the old
  // list and not add to it.
  ASSERT_OK(simplifications.ReadSimplifyFeatureData(*record.GetFeature(), edited));
  EXPECT_TRUE(edited.GetExcludedBodies().empty());
}

TEST_F(SimplifyTest, DeletedThroughAnOccurrenceAndGone) {
  const Late simplify = Simplifications()(L"Add", Simplifications()(L"CreateDefinition"));
  const Late live = simplify(L"Definition");
  const TestDocument assembly = NewAssembly();
  const Late proxy(ProxyOf<IDispatch>(simplify.Object(), assembly.Place(part_)));
  EXPECT_EQ(proxy(L"Type").Integer(), kSimplifyFeatureProxyObject);
  // Settings can be read through the proxy's definition as well, with the feature's own values.
  EXPECT_EQ(proxy(L"Definition")(L"EnvelopingLevel").Integer(), kNoSimplifyOption);

  ASSERT_OK(simplify(L"ApplyThreeFlagOperation", false, false, false).Result());
  EXPECT_EQ(Simplifications()(L"Count").Integer(), 0);
  // The definition outlives its feature: while the feature is deleted, reading and writing both
  // fail.
  EXPECT_HR(live(L"EnvelopingLevel").Result(), E_FAIL);
  EXPECT_HR(live.Put(L"MaxDiagonal", 1.0), E_FAIL);
  ASSERT_OK(part_->Undo());
  // After the undo the same definition object works again, without being fetched anew.
  EXPECT_EQ(live(L"EnvelopingLevel").Integer(), kNoSimplifyOption);
}

}  // namespace
