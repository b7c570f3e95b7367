/*
 * Checks both the error code and the exact message of each refused call on derived part components
 * and building-model exports. Each case pairs a label with a lambda, and ExpectRefusals is given
 * the whole table at once. The cases share one definition, one export and the fixture's part, so
 * their order matters.
 */
#include "components/derived_part_test.h"
#include "support/refusals.h"

namespace {

// A part that derives from an open part, and an assembly's building-model export in memory, given
// what they cannot take.
class ComponentRefusalTest : public DerivedPartTest {
 protected:
  // A null object pointer wrapped as an argument, for the Add calls that need a definition.
  Late Nothing() const { return Late(static_cast<IDispatch*>(nullptr)); }

  // Must stay declared before export_, whose initialiser reads it, since members are initialised
  // in order of declaration.
  const TestDocument assembly_ = NewAssembly();
  const Late export_ = Late(assembly_.Script())(L"PyrelExports")(L"CreateDefinition");
};

TEST_F(ComponentRefusalTest, EachRefusalNamesItsArgumentAndWhy) {
  const Late definition = Components()(L"CreateDefinition", L"source");
  // Both shared objects are checked first, as the lambdas below capture or use them and would
  // otherwise fail for another reason.
  ASSERT_OK(definition.Result());
  ASSERT_OK(export_.Result());
  ExpectRefusals({
      {"a derived part of no definition", [&] { return Components()(L"Add", Nothing()); },
       E_INVALIDARG, L"DerivedPartComponents.Add failed: definition is not given"},
      {"a source that is not open", [&] { return Components()(L"CreateDefinition", L"elsewhere"); },
       E_FAIL,
       L"DerivedPartComponents.CreateDefinition failed: fullFileName is of the wrong kind (the "
       L"name of a document that can be opened)"},
      {"a part that derives itself",
       [&] {
         // The part takes the name before the call; otherwise "self" would name no open document
         // and give the message of the case above.
         EXPECT_OK(part_->put_FullFileName(CComBSTR(L"self")));
         return Components()(L"CreateDefinition", L"self");
       },
       E_FAIL, L"DerivedPartComponents.CreateDefinition failed: a part cannot derive itself"},
      {"a mirror plane of no code", [&] { return definition.Assign(L"MirrorPlane", LONG{7}); },
       E_FAIL, L"MirrorPlane is an unknown code"},
      {"a scale of none", [&] { return definition.Assign(L"ScaleFactor", 0.0); }, E_INVALIDARG,
       L"ScaleFactor is out of its range"},
      {"a limit below none", [&] { return export_.Assign(L"HoleSizeLimit", -1.0); }, E_INVALIDARG,
       L"HoleSizeLimit is out of its range (0 or more)"},
      {"a mode of no code", [&] { return export_.Assign(L"FilletsMode", LONG{0}); }, E_INVALIDARG,
       L"FilletsMode is an unknown code"},
      {"an export of no definition",
       [&] { return Late(assembly_.Script())(L"PyrelExports")(L"Add", Nothing()); }, E_INVALIDARG,
       L"PyrelExports.Add failed: definition is not given"},
      // Last, since a made component leaves the definition above out of date.
      {"a part's own derived component replaced by itself",
       [&] {
         // Named again, so that this case does not lean on the earlier one. The component is first
         // made from "source", which is accepted, so only Replace meets the self-derivation.
         EXPECT_OK(part_->put_FullFileName(CComBSTR(L"self")));
         const Late derived = Components()(L"Add", Components()(L"CreateDefinition", L"source"));
         EXPECT_OK(derived.Result());
         return derived(L"Replace", L"self");
       },
       E_FAIL, L"DerivedPartComponent.Replace failed: a part cannot derive itself"},
  });
}

}  // namespace
