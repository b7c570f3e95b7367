/*
 * Checks connection halves made in a part and the results that join them in an assembly. A half is
 * made on an entity of the cube, seen through one of the two occurrences with ProxyOf, and handed
 * to the results collection, which makes the constraints that move the free occurrence. The tests
 * follow that path from reading values, through keys, deletion and undo, to joining single halves,
 * entities and composites. Nearly every refusal is paired with a count or a null check, so that a
 * failed call is also shown to leave nothing behind. Many steps rely on the counts left by earlier
 * ones, so adding or removing a half or a result in the middle of a test shifts the numbers after
 * it.
 */
#include <numbers>

#include "apikit/object_support.h"
#include "apikit/reference_key.h"
#include "app/layout_builder.h"
#include "assembly/constraint_fixture.h"
#include "idl/assembly/constraints_enumerator.h"
#include "idl/assembly/layout.h"
#include "idl/assembly/qbind.h"
#include "idl/parameters/parameter.h"
#include "idl/parameters/units.h"
#include "objpaths/pathed_object.h"
#include "platform/atl/com_safe_array.h"
#include "support/points.h"
#include "support/refusals.h"

namespace {

// Halves of the cube's part, and the two cubes of the assembly that they join.
class qBindTest : public ConstraintFixture {
 protected:
  // Gives the face of the part itself, not of an occurrence, because halves are made in the part.
  // The index is a position in the list of the cube's faces.
  CComPtr<IDispatch> PartFace(std::size_t face) const {
    return ObjectOf<IDispatch>(part_, PartsOf<MIxFACE>(cube_)[face]);
  }

  // Makes the half on the top face each time, so two calls give two halves on one face. A test
  // that needs another face calls AddFlushDefinition itself.
  CComPtr<FlushqBindDefinition> AddFlush(const CComVariant& offset, const wchar_t* name) const {
    return Get(definitions_, &qBindDefinitions::AddFlushDefinition, PartFace(kTop), offset,
               CComVariant(), CComBSTR(name), CComVariant());
  }

  static double ValueOf(Parameter* parameter) {
    return Get(parameter, &Parameter::get_NominalValue);
  }

  // Both collections are fetched once per test from documents that the base class owns. Base
  // classes are built before members, so part_ and assembly_ are ready by now.
  const CComPtr<qBindDefinitions> definitions_ =
      part_.Collection<qBindDefinitions>(&_IKxCalvoraPvtFactory::GetqBindDefinitions);
  const CComPtr<qBindResults> results_ =
      assembly_.Collection<qBindResults>(&_IKxCalvoraPvtFactory::GetqBindResults);
};

// A half's value of the wrong measure is named, whatever the host refuses it for.
TEST_F(qBindTest, AValueOfTheWrongMeasureIsNamed) {
  // The face is fetched ahead of the table, so that the late-bound call is the only thing in the
  // row that can be refused.
  const CComPtr<IDispatch> top = PartFace(kTop);
  ExpectRefusals({
      {"a flush offset in degrees",
       [&] { return Late(definitions_.p)(L"AddFlushDefinition", top.p, L"5 deg"); }, E_INVALIDARG,
       L"qBindDefinitions.AddFlushDefinition failed: offset is an angle where a length is due"},
  });
}

TEST_F(qBindTest, AFlushHalfLivesInItsPartWithARealParameter) {
  EXPECT_EQ(Get(definitions_, &qBindDefinitions::get_Count), 0);
  const auto flush = AddFlush(CComVariant(0.5), L"F");
  EXPECT_EQ(Get(flush, &FlushqBindDefinition::get_Type), kFlushqBindDefinitionObject);
  EXPECT_DOUBLE_EQ(ValueOf(Get(flush, &FlushqBindDefinition::get_Offset)), 0.5);
  EXPECT_EQ(Get(flush, &FlushqBindDefinition::get_Name), L"F");
  EXPECT_EQ(Get(definitions_, &qBindDefinitions::get_Count), 1);
  // The collection counts from 1: with one half in it, item 1 is that half and item 2 is already
  // past the end.
  EXPECT_TRUE(IsSameObject(Get(definitions_, &qBindDefinitions::get_Item, 1), flush));
  EXPECT_HR(Try(definitions_, &qBindDefinitions::get_Item, 2), E_INVALIDARG);
  EXPECT_TRUE(IsSameObject(Get(flush, &FlushqBindDefinition::get_Entity), PartFace(kTop)));

  ASSERT_OK(flush->put_Name(CComBSTR(L"Seat")));
  EXPECT_EQ(Get(flush, &FlushqBindDefinition::get_Name), L"Seat");
  // An empty name is refused here, while a half may still be created with one, as the next step
  // shows.
  EXPECT_HR(flush->put_Name(CComBSTR(L"")), E_INVALIDARG);
  // A half without a name fails to give one, and hands out no string.
  const auto unnamed = AddFlush(CComVariant(0.5), L"");
  CComBSTR none;
  EXPECT_HR(unnamed->get_Name(&none), E_FAIL);
  EXPECT_EQ(none.m_str, nullptr);
  // The unnamed half has to go again, because the counts at the end take the first half for the
  // only one: 0 once it is deleted and 1 after the undo.
  ASSERT_OK(unnamed->Delete());

  // The key is the half's id, and binds to it again.
  const std::vector<BYTE> key = KeyOf(flush);
  ASSERT_EQ(key.size(), 24u);
  EXPECT_EQ(key[0], 4);
  EXPECT_TRUE(IsSameObject(part_.Bind({key.data(), static_cast<ULONG>(key.size())}), flush));
  // Flipping every bit of the last byte gives a key of the same length and the same first byte
  // that is certain to differ from the real one, so the lookup fails on the id and not on the form
  // of the key.
  std::vector<BYTE> unknown = key;
  unknown.back() ^= 0xFF;
  FBxPathedObject bound;
  // Starts as kOne so that the kNone expected below can only have been written by the call.
  // S_FALSE is a success code: an unknown key is an answer, not an error.
  KxKeyMatch match = KxKeyMatch::kOne;
  std::vector<FBxPathedObject> candidates;
  EXPECT_HR(
      part_.Factory()->BindqBindReferenceKey(static_cast<ULONG>(unknown.size()), unknown.data(),
                                             &part_.Database(), &bound, &match, &candidates),
      S_FALSE);
  EXPECT_EQ(match, KxKeyMatch::kNone);
  // Nor has it a transient key or a revision, directly or through an occurrence.
  for (const CComPtr<IUnknown>& seen :
       {CComPtr<IUnknown>(flush), CComPtr<IUnknown>(ProxyOf<FlushqBindDefinition>(flush, a_))}) {
    // The interface itself must be there, so the query has to succeed; only the two getters answer
    // that they are not implemented. The loop tries the half and its proxy alike.
    const CComQIPtr<IKxReferenceKey> keyed(seen);
    ASSERT_TRUE(keyed);
    ULONG transient = 0;
    GUID revision{};
    EXPECT_HR(keyed->get_TransientKey(&transient), E_NOTIMPL);
    EXPECT_HR(keyed->get_RevisionId(&revision), E_NOTIMPL);
  }

  // A document hands out its own halves alone.
  const TestDocument other = NewPart();
  // The half's own node is valid, but it belongs to part_, and the factory asked is that of
  // another part. The out pointer must stay null on the refusal.
  CComPtr<qBindDefinition> foreign;
  EXPECT_HR(other.Factory()->GetqBindDefinitionObject(NodeOf<RSeIDed>(flush), nullptr,
                                                      KX_IID_AND_OUT(&foreign)),
            E_INVALIDARG);
  EXPECT_EQ(foreign, nullptr);

  // The same pointer is used before and after. While the half is deleted it fails with E_FAIL, and
  // once the deletion is undone it works again without being fetched anew. The name is still the
  // one set earlier, so the undo took back the deletion alone and not the renaming.
  ASSERT_OK(flush->Delete());
  EXPECT_EQ(Get(definitions_, &qBindDefinitions::get_Count), 0);
  EXPECT_HR(Try(flush, &FlushqBindDefinition::get_Name), E_FAIL);
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(Get(definitions_, &qBindDefinitions::get_Count), 1);
  EXPECT_EQ(Get(flush, &FlushqBindDefinition::get_Name), L"Seat");
}

// A number is centimetres or radians, whatever the document's units; a ratio is bare. Only a
// text given as such is a text.
TEST_F(qBindTest, ValuesAreReadStrictlyAndKeepTheirUnits) {
  // With the document in millimetres, a number read in document units would turn 0.5 into 0.05.
  // The checks below expect 0.5 unchanged.
  EXPECT_OK(Late(part_.Script())(L"UnitsOfMeasure").Put(L"LengthUnits", kMillimeterUnit));
  const auto flush = AddFlush(CComVariant(0.5), L"F");
  EXPECT_DOUBLE_EQ(ValueOf(Get(flush, &FlushqBindDefinition::get_Offset)), 0.5);
  const auto angle =
      Get(definitions_, &qBindDefinitions::AddAngleDefinition, PartFace(kRight), VARIANT_TRUE,
          CComVariant(0.5), CComVariant(), CComBSTR(L"A"), CComVariant());
  EXPECT_DOUBLE_EQ(ValueOf(Get(angle, &AngleqBindDefinition::get_Angle)), 0.5);
  EXPECT_TRUE(Get(angle, &AngleqBindDefinition::get_Flag));
  const auto ratio =
      Get(definitions_, &qBindDefinitions::AddRotateRotateDefinition, PartFace(kLeft),
          CComVariant(2.0), VARIANT_TRUE, CComVariant(), CComBSTR(L"R"), CComVariant());
  EXPECT_DOUBLE_EQ(ValueOf(Get(ratio, &RotateRotateqBindDefinition::get_Ratio)), 2);
  EXPECT_TRUE(Get(ratio, &RotateRotateqBindDefinition::get_Flag));
  // A text carries its own unit and is converted: 3 mm is 0.3 cm.
  EXPECT_DOUBLE_EQ(
      ValueOf(Get(Get(definitions_, &qBindDefinitions::AddFlushDefinition, PartFace(kBottom),
                      CComVariant(L"3 mm"), CComVariant(), CComBSTR(L"G"), CComVariant()),
                  &FlushqBindDefinition::get_Offset)),
      0.3);

  // Detach hands the array over to the variant, which then frees it together with its string. The
  // type must be set by hand to match, since the variant can't tell what the pointer holds.
  CComSafeArray<BSTR> texts(1);
  texts[0] = SysAllocString(L"1 cm");
  CComVariant array;
  array.vt = VT_ARRAY | VT_BSTR;
  array.parray = texts.Detach();
  // One value that must not become an offset, with the error due for it. Texts that are empty, of
  // the wrong measure or unfinished are bad arguments; an array is the wrong type altogether, even
  // though the text inside it would be a good length.
  struct Refused {
    CComVariant value;
    HRESULT result;
  };
  const Refused refused[] = {
      {CComVariant(L""), E_INVALIDARG},
      {CComVariant(L"30 deg"), E_INVALIDARG},
      {CComVariant(L"1 +"), E_INVALIDARG},
      {array, DISP_E_TYPEMISMATCH},
  };
  for (const Refused& value : refused) {
    EXPECT_HR(Try(definitions_, &qBindDefinitions::AddFlushDefinition, PartFace(kBottom),
                  value.value, CComVariant(), CComBSTR(L"X"), CComVariant()),
              value.result);
  }
  // The value 0.0 is good here, so the refusal can only come from the kind of entity. The call
  // after it passes a bad value as well, and the different error shows which of the two is looked
  // at first.
  EXPECT_HR(Try(definitions_, &qBindDefinitions::AddMateDefinition, PartFace(kBottom),
                CComVariant(0.0), LONG{0x6104}, CComVariant(), CComBSTR(L"M"), CComVariant()),
            E_INVALIDARG);
  // The kind of entity is tested after the value is read.
  EXPECT_HR(Try(definitions_, &qBindDefinitions::AddMateDefinition, PartFace(kBottom), array,
                LONG{0x6104}, CComVariant(), CComBSTR(L"M"), CComVariant()),
            DISP_E_TYPEMISMATCH);
  // The four are F, A, R and G. None of the refused calls left a half behind.
  EXPECT_EQ(Get(definitions_, &qBindDefinitions::get_Count), 4);
}

TEST_F(qBindTest, AMateTellsTheKindOfItsEntity) {
  // Pairs each entity with the kind that suits it: a face, an edge and a vertex. The kind is
  // passed in by the caller and must be read back unchanged.
  const struct {
    CComPtr<IUnknown> entity;
    LONG type;
  } cases[] = {
      {As<IUnknown>(PartFace(kTop)), kPlanarOrOtherEntity},
      {ObjectOf<IUnknown>(part_, PartsOf<MIxEDGE>(cube_)[0]), kLinearEntity},
      {ObjectOf<IUnknown>(part_, PartsOf<MIxVERTEX>(cube_)[0]), kPointEntity},
  };
  for (const auto& entity : cases) {
    // All three halves are called M, so names need not be unique among the halves of a part.
    const auto mate =
        Get(definitions_, &qBindDefinitions::AddMateDefinition, entity.entity, CComVariant(0.0),
            entity.type, CComVariant(), CComBSTR(L"M"), CComVariant());
    EXPECT_EQ(Get(mate, &MateqBindDefinition::get_GeometryType), entity.type);
  }
}

TEST_F(qBindTest, StringListsAndSwitchesAreKept) {
  CComSafeArray<BSTR> texts(2);
  texts[0] = SysAllocString(L"one");
  texts[1] = SysAllocString(L"two");
  CComVariant list;
  list.vt = VT_ARRAY | VT_BSTR;
  list.parray = texts.Detach();
  // The list goes in as the last argument on creation; later it is read back and replaced through
  // the StringList property.
  const auto tangent = Get(definitions_, &qBindDefinitions::AddTangentDefinition, PartFace(kTop),
                           VARIANT_TRUE, CComVariant(0.0), CComVariant(), CComBSTR(L"T"), list);
  EXPECT_TRUE(Get(tangent, &TangentqBindDefinition::get_Flag));
  CComVariant read;
  ASSERT_OK(tangent->get_StringList(&read));
  ASSERT_EQ(read.vt, VT_ARRAY | VT_BSTR);
  CComSafeArray<BSTR> strings;
  // CopyFrom duplicates the array, so the variant and the safe array each free their own.
  ASSERT_OK(strings.CopyFrom(read.parray));
  ASSERT_EQ(strings.GetCount(), 2u);
  EXPECT_STREQ(strings[1], L"two");
  // A single text is not taken as a list of one. The error is E_INVALIDARG, unlike the type
  // mismatch that an array gives where an offset is due.
  EXPECT_HR(tangent->put_StringList(CComVariant(L"one")), E_INVALIDARG);

  ASSERT_OK(tangent->put_StateFlag(VARIANT_TRUE));
  EXPECT_TRUE(Get(tangent, &TangentqBindDefinition::get_StateFlag));
  ASSERT_OK(tangent->put_Exported(VARIANT_TRUE));
  EXPECT_TRUE(Get(tangent, &TangentqBindDefinition::get_Exported));
  // The switch can be set on the half in its part, but not through an occurrence.
  EXPECT_HR(ProxyOf<TangentqBindDefinition>(tangent, a_)->put_Exported(VARIANT_FALSE), E_NOTIMPL);
  ASSERT_OK(tangent->put_IntegerValue(7));
  EXPECT_EQ(Get(tangent, &TangentqBindDefinition::get_IntegerValue), 7);

  // Each read makes a new limits object, so two reads never compare equal. The first is still held
  // during the comparison, so the second can't have been given its address.
  const auto limits = Get(tangent, &TangentqBindDefinition::get_Limits);
  EXPECT_NE(Get(tangent, &TangentqBindDefinition::get_Limits), limits);
  ASSERT_OK(limits->put_MaximumEnabled(VARIANT_TRUE));
  EXPECT_TRUE(Get(limits, &ConstraintLimits::get_MaximumEnabled));
  // Switching the maximum on without giving a value leaves a parameter of 0, not a missing one.
  EXPECT_DOUBLE_EQ(ValueOf(Get(limits, &ConstraintLimits::get_Maximum)), 0);
}

TEST_F(qBindTest, ACompositeListsItsMembersThroughItsOccurrence) {
  const auto flush = AddFlush(CComVariant(0.5), L"F");
  const auto mate =
      Get(definitions_, &qBindDefinitions::AddMateDefinition, PartFace(kBottom), CComVariant(0.0),
          LONG{kPlanarOrOtherEntity}, CComVariant(), CComBSTR(L"M"), CComVariant());
  CComPtr<ObjectCollection> members = Get(RunningHost(), &HostApplication::NewCollection);
  ASSERT_OK(members->Add(As<IDispatch>(flush)));
  ASSERT_OK(members->Add(As<IDispatch>(mate)));
  const auto composite = Get(definitions_, &qBindDefinitions::AddCompositeDefinition,
                             As<IUnknown>(members), CComBSTR(L"C"), CComVariant());
  EXPECT_EQ(Get(composite, &CompositeqBindDefinition::get_Count), 2);
  // Members count from 1 as well, so 0 is refused.
  EXPECT_HR(Try(composite, &CompositeqBindDefinition::get_Item, 0), E_INVALIDARG);

  const auto seen = ProxyOf<CompositeqBindDefinition>(composite, a_);
  EXPECT_EQ(Get(seen, &CompositeqBindDefinition::get_Type), kCompositeqBindDefinitionProxyObject);
  // Member 2 is the mate, and it comes back as a proxy: the occurrence through which the composite
  // is seen is passed on to its members.
  EXPECT_TRUE(As<MateqBindDefinitionProxy>(Get(seen, &CompositeqBindDefinition::get_Item, 2)));
  // The halves that an occurrence shows are its document's, seen through it; only an occurrence
  // shows any.
  const auto shown =
      Get(assembly_.Factory(), &_IKxCalvoraPvtFactory::GetqBindDefinitionsOfOccurrence,
          As<IUnknown>(b_).p);
  // The three are the flush, the mate and the composite, in the order they were made. The
  // composite is listed beside its members and does not hide them.
  EXPECT_EQ(Get(shown, &qBindDefinitionsEnumerator::get_Count), 3);
  EXPECT_TRUE(IsSameObject(Get(shown, &qBindDefinitionsEnumerator::get_Item, 2),
                           ProxyOf<IDispatch>(mate, b_)));
  EXPECT_HR(Try(assembly_.Factory(), &_IKxCalvoraPvtFactory::GetqBindDefinitionsOfOccurrence,
                As<IUnknown>(flush).p),
            E_FAIL);

  // A member that is deleted leaves the composite.
  ASSERT_OK(flush->Delete());
  // Only the reference to the deleted half goes; the composite itself lives on with the mate.
  EXPECT_EQ(Get(composite, &CompositeqBindDefinition::get_Count), 1);
}

// Two flush halves seat B on A's top, a mate and a flush make nothing, and the result goes as
// its constraint does.
TEST_F(qBindTest, TwoHalvesMakeAConstraintThatMovesTheFreeOccurrence) {
  const auto flush = AddFlush(CComVariant(0.5), L"F");
  // One half of the part serves both sides, as each occurrence shows it as a separate object. The
  // two proxies share the kind and the offset, which is what lets them be joined.
  const auto fa = ProxyOf<FlushqBindDefinition>(flush, a_);
  const auto fb = ProxyOf<FlushqBindDefinition>(flush, b_);
  EXPECT_EQ(Get(fa, &FlushqBindDefinition::get_Type), kFlushqBindDefinitionProxyObject);
  EXPECT_TRUE(IsSameObject(Late(fa)(L"ContainingOccurrence").Object(), a_));
  EXPECT_TRUE(IsSameObject(Get(fa, &FlushqBindDefinition::get_Entity), FaceOf(a_, kTop)));
  // The key of a proxy is bound in the assembly, where the occurrence lives, and must lead back to
  // the proxy and not to the half in the part.
  const std::vector<BYTE> halfKey = KeyOf(fa);
  EXPECT_TRUE(
      IsSameObject(assembly_.Bind({halfKey.data(), static_cast<ULONG>(halfKey.size())}), fa));

  const auto result =
      Get(results_, &qBindResults::Add, As<qBindDefinition>(fa), As<qBindDefinition>(fb));
  EXPECT_EQ(Get(result, &qBindResult::get_Type), kqBindResultObject);
  CComPtr<IDispatch> first, second;
  ASSERT_OK(result->GetDefinitions(&first, &second));
  EXPECT_TRUE(IsSameObject(first, fa));
  EXPECT_TRUE(IsSameObject(second, fb));
  // A script's variables, passed by reference, receive both halves.
  CComVariant lateFirst, lateSecond;
  // IDispatch takes its arguments last first, so slot 0 receives the second half and slot 1 the
  // first. The by-reference variants own nothing; what the call writes is released by lateFirst
  // and lateSecond.
  VARIANT byReference[2] = {};
  byReference[0].vt = VT_BYREF | VT_VARIANT;
  byReference[0].pvarVal = &lateSecond;
  byReference[1].vt = VT_BYREF | VT_VARIANT;
  byReference[1].pvarVal = &lateFirst;
  DISPID member = 0;
  // GetIDsOfNames takes the names as pointers to writable text, hence the cast. The empty GUID is
  // the null id that both calls require for their reserved argument.
  LPOLESTR memberName[] = {const_cast<LPOLESTR>(L"GetDefinitions")};
  ASSERT_OK(result->GetIDsOfNames(GUID{}, memberName, 1, 0, &member));
  DISPPARAMS passed = {byReference, nullptr, 2, 0};
  ASSERT_OK(result->Invoke(member, GUID{}, 0, DISPATCH_METHOD, &passed, nullptr, nullptr, nullptr));
  // The type is asserted before the pointer is read, because a variant is a union and pdispVal
  // means nothing under another type.
  ASSERT_EQ(lateFirst.vt, VT_DISPATCH);
  EXPECT_TRUE(IsSameObject(lateFirst.pdispVal, fa));
  ASSERT_EQ(lateSecond.vt, VT_DISPATCH);
  EXPECT_TRUE(IsSameObject(lateSecond.pdispVal, fb));
  // Seen from an assembly above, it gives the halves as its own assembly sees them.
  const TestDocument top = NewAssembly();
  const CComPtr<ComponentOccurrence> placed = top.Place(assembly_, 0, 0, 10);
  const auto above = ProxyOf<qBindResult>(result, placed);
  EXPECT_EQ(Get(above, &qBindResult::get_Type), kqBindResultProxyObject);
  CComPtr<IDispatch> aboveFirst, aboveSecond;
  ASSERT_OK(above->GetDefinitions(&aboveFirst, &aboveSecond));
  EXPECT_TRUE(IsSameObject(aboveFirst, fa));
  EXPECT_TRUE(IsSameObject(aboveSecond, fb));
  // Its native object is the result itself, not its constraint, and so is what its key binds to.
  EXPECT_TRUE(
      IsSameObject(Get(As<qBindResultProxy>(above), &qBindResultProxy::get_NativeObject), result));
  // This key is bound in the upper assembly, since the object it names is the result as seen
  // through the occurrence there.
  const std::vector<BYTE> aboveKey = KeyOf(above);
  EXPECT_TRUE(
      IsSameObject(top.Bind({aboveKey.data(), static_cast<ULONG>(aboveKey.size())}), above));

  ASSERT_EQ(Get(constraints_, &AssemblyConstraints::get_Count), 1);
  const auto constraint = Get(constraints_, &AssemblyConstraints::get_Item, CComVariant(1));
  EXPECT_EQ(Get(constraint, &AssemblyConstraint::get_Type), kFlushConstraintObject);
  EXPECT_TRUE(Get(constraint, &AssemblyConstraint::get_IsqBindResult));
  EXPECT_TRUE(IsSameObject(Get(constraint, &AssemblyConstraint::get_qBindResult), result));
  // The offsets of the two halves are not added up: 0.5 and 0.5 make a constraint of 0.5, not of
  // 1.
  EXPECT_DOUBLE_EQ(ValueOf(Get(As<FlushConstraint>(constraint), &FlushConstraint::get_Offset)),
                   0.5);
  // Both cubes come from the same part, so level tops would leave B at height 0. The offset lifts
  // it from (5, 0, 0) to (5, 0, 0.5).
  EXPECT_THAT(OriginOf(b_), IsPoint(5, 0, 0.5));
  EXPECT_EQ(Get(results_, &qBindResults::get_Count), 1);
  EXPECT_TRUE(IsSameObject(
      Get(results_, &qBindResults::get_Item, CComVariant(Get(result, &qBindResult::get_Name))),
      result));
  // Scripts reach the same collections from the documents and from the assembly's definition.
  EXPECT_TRUE(IsSameObject(Late(assembly_.Script())(L"qBindResults").Object(), results_));
  EXPECT_TRUE(IsSameObject(Late(constraint)(L"Parent")(L"qBindResults").Object(), results_));
  EXPECT_TRUE(IsSameObject(Late(part_.Script())(L"qBindDefinitions").Object(), definitions_));
  // The array holds the real name of an existing result, so it is refused for its type and not
  // because nothing was found.
  CComSafeArray<BSTR> names(1);
  names[0] = SysAllocString(Get(result, &qBindResult::get_Name).c_str());
  CComVariant array;
  array.vt = VT_ARRAY | VT_BSTR;
  array.parray = names.Detach();
  EXPECT_HR(Try(results_, &qBindResults::get_Item, array), DISP_E_TYPEMISMATCH);
  EXPECT_HR(Try(results_, &qBindResults::get_Item, CComVariant(L"")), E_INVALIDARG);
  EXPECT_HR(Try(results_, &qBindResults::get_Item, CComVariant(0)), E_INVALIDARG);
  const std::vector<BYTE> key = KeyOf(result);
  // Result and constraint lead to one another, yet they are different objects with different keys.
  EXPECT_NE(key, KeyOf(constraint));
  EXPECT_TRUE(IsSameObject(assembly_.Bind({key.data(), static_cast<ULONG>(key.size())}), result));

  const auto mate =
      Get(definitions_, &qBindDefinitions::AddMateDefinition, PartFace(kBottom), CComVariant(0.0),
          LONG{kPlanarOrOtherEntity}, CComVariant(), CComBSTR(L"M"), CComVariant());
  EXPECT_HR(Try(results_, &qBindResults::Add, As<qBindDefinition>(fa),
                As<qBindDefinition>(ProxyOf<MateqBindDefinition>(mate, b_))),
            E_INVALIDARG);
  // The first half is given as the part knows it, not through an occurrence, and the assembly has
  // no use for it in that form.
  EXPECT_HR(Try(results_, &qBindResults::Add, As<qBindDefinition>(flush), As<qBindDefinition>(fb)),
            E_INVALIDARG);
  // A half with itself, or two halves of one occurrence, could never hold.
  const auto otherFlush =
      Get(definitions_, &qBindDefinitions::AddFlushDefinition, PartFace(kBottom), CComVariant(0.5),
          CComVariant(), CComBSTR(L"G"), CComVariant());
  EXPECT_HR(Try(results_, &qBindResults::Add, As<qBindDefinition>(fb), As<qBindDefinition>(fb)),
            E_INVALIDARG);
  // Both halves are flush with an offset of 0.5, so kind and value agree, and only the occurrence
  // they share can be the reason for the refusal.
  EXPECT_HR(Try(results_, &qBindResults::Add, As<qBindDefinition>(fb),
                As<qBindDefinition>(ProxyOf<FlushqBindDefinition>(otherFlush, b_))),
            E_INVALIDARG);
  // None of the four refused calls above added a result or a constraint.
  EXPECT_EQ(Get(results_, &qBindResults::get_Count), 1);
  EXPECT_EQ(Get(constraints_, &AssemblyConstraints::get_Count), 1);

  // Deleting the result takes its constraint along, but B stays where it was put: the height of
  // 0.5 is not taken back.
  ASSERT_OK(result->Delete());
  EXPECT_EQ(Get(results_, &qBindResults::get_Count), 0);
  EXPECT_EQ(Get(constraints_, &AssemblyConstraints::get_Count), 0);
  EXPECT_THAT(OriginOf(b_), IsPoint(5, 0, 0.5));
  EXPECT_HR(Try(result, &qBindResult::get_Name), E_FAIL);
}

// Halves whose values differ make nothing; a half and an entity make a constraint whose second
// side is the entity.
TEST_F(qBindTest, AHalfJoinsAnEntityAndValuesMustAgree) {
  const auto flush = AddFlush(CComVariant(0.5), L"F");
  // 5 mm is 0.5 cm, so this half agrees with the first one although its value was written in
  // another unit.
  const auto other = Get(definitions_, &qBindDefinitions::AddFlushDefinition, PartFace(kBottom),
                         CComVariant(L"5 mm"), CComVariant(), CComBSTR(L"G"), CComVariant());
  // Differs from 0.5 by only 1e-12, and that is already enough for the refusal below, so the
  // values are compared far more tightly than lengths usually are.
  const auto close = Get(definitions_, &qBindDefinitions::AddFlushDefinition, PartFace(kRight),
                         CComVariant(0.500000000001), CComVariant(), CComBSTR(L"H"), CComVariant());
  const auto fb = As<qBindDefinition>(ProxyOf<FlushqBindDefinition>(flush, b_));
  EXPECT_HR(Try(results_, &qBindResults::Add,
                As<qBindDefinition>(ProxyOf<FlushqBindDefinition>(close, a_)), fb),
            E_INVALIDARG);
  const auto same = Get(results_, &qBindResults::Add,
                        As<qBindDefinition>(ProxyOf<FlushqBindDefinition>(other, a_)), fb);
  // Removed so that the next result alone decides where B stands, and so that the later count of 1
  // holds.
  ASSERT_OK(same->Delete());

  const auto result = Get(results_, &qBindResults::AddWithEntity, fb,
                          As<IUnknown>(FaceOf(a_, kTop)), CComVariant(), CComVariant());
  CComPtr<IDispatch> first, second;
  ASSERT_OK(result->GetDefinitions(&first, &second));
  EXPECT_TRUE(IsSameObject(first, fb));
  EXPECT_TRUE(IsSameObject(second, FaceOf(a_, kTop)));
  // The offset runs from the half's face to the entity: B's top stands 0.5 below A's.
  EXPECT_THAT(OriginOf(b_), IsPoint(5, 0, -0.5));
  ASSERT_OK(result->put_Suppressed(VARIANT_TRUE));
  EXPECT_TRUE(Get(result, &qBindResult::get_Suppressed));

  // Made anew from two halves, it stays the same result over the same constraint.
  const auto ga = As<qBindDefinition>(ProxyOf<FlushqBindDefinition>(other, a_));
  // The bottom half seen through A takes the first side and the half of B moves to the second,
  // where the entity was. Their values, 5 mm and 0.5, agree as they must.
  ASSERT_OK(result->Redefine(ga, fb, CComVariant(), 0));
  // The address of a CComPtr may only be taken while it is empty, since writing over a held
  // pointer would leak its reference.
  first = nullptr;
  second = nullptr;
  ASSERT_OK(result->GetDefinitions(&first, &second));
  EXPECT_TRUE(IsSameObject(first, ga));
  EXPECT_TRUE(IsSameObject(second, fb));
  EXPECT_EQ(Get(results_, &qBindResults::get_Count), 1);
  // Redefining needs both halves; a null second one is refused.
  EXPECT_HR(result->Redefine(ga, nullptr, CComVariant(), 0), E_INVALIDARG);

  // Once the second half is gone, neither side is handed out.
  ASSERT_OK(flush->Delete());
  // With both pointers null beforehand, the checks after the call also catch a first half handed
  // out before the failure. That first half still exists; only the one on the second side was
  // deleted.
  first = nullptr;
  second = nullptr;
  EXPECT_HR(result->GetDefinitions(&first, &second), E_FAIL);
  EXPECT_EQ(first, nullptr);
  EXPECT_EQ(second, nullptr);
}

// A half's number is centimetres in an assembly of millimetres too; a flush has no second switch,
// so the flag is never read; and a layout constraint, though a composite, is no result.
TEST_F(qBindTest, ResultsSeatInCentimetresAndLayoutsAreNone) {
  EXPECT_OK(Late(assembly_.Script())(L"UnitsOfMeasure").Put(L"LengthUnits", kMillimeterUnit));
  const auto flush = AddFlush(CComVariant(0.5), L"F");
  const auto fa = As<qBindDefinition>(ProxyOf<FlushqBindDefinition>(flush, a_));
  const auto fb = As<qBindDefinition>(ProxyOf<FlushqBindDefinition>(flush, b_));
  const auto result = Get(results_, &qBindResults::Add, fa, fb);
  // B stands at 0.5 and not at 0.05, which is where reading the offset in millimetres would have
  // put it.
  EXPECT_THAT(OriginOf(b_), IsPoint(5, 0, 0.5));
  ASSERT_OK(result->Delete());
  // The last argument is a text that could not pass for a switch, and the call still has to
  // succeed.
  const auto entity = Get(results_, &qBindResults::AddWithEntity, fb,
                          As<IUnknown>(FaceOf(a_, kTop)), CComVariant(), CComVariant(L"none"));
  // Both results must be gone by now, or the count of 0 below would say nothing about the layout.
  ASSERT_OK(entity->Delete());

  std::vector<KxLayoutMemberEntities> pairs;
  // Four pairs are made, each joining the same face of A and of B, and the first and last are the
  // same pair. The 2 is spelled as std::size_t because all elements of a braced list in a loop
  // must have one type.
  for (const std::size_t face : {kTop, std::size_t{2}, kRight, kTop}) {
    FBxPathedObject one, two;
    ASSERT_OK(As<_IKxObjectSupport>(FaceOf(a_, face))->GetPathedObject(&one));
    ASSERT_OK(As<_IKxObjectSupport>(FaceOf(b_, face))->GetPathedObject(&two));
    pairs.emplace_back(one, two);
  }
  ASSERT_NE(KxSeedLayoutConstraint(assembly_, pairs), nullptr);
  // The layout constraint was made, yet it is found neither by the count, nor by number, nor by
  // name.
  EXPECT_EQ(Get(results_, &qBindResults::get_Count), 0);
  EXPECT_HR(Try(results_, &qBindResults::get_Item, CComVariant(1)), E_INVALIDARG);
  EXPECT_HR(Try(results_, &qBindResults::get_Item, CComVariant(L"Layout:1")), E_INVALIDARG);
}

}  // namespace

namespace {

// Two composites of a flush and a mate make one flush and one mate, which act as one result.
TEST_F(qBindTest, CompositeHalvesMakeOneConstraintForEachPairOfMembers) {
  const auto flush = AddFlush(CComVariant(0.5), L"F");
  const auto mate =
      Get(definitions_, &qBindDefinitions::AddMateDefinition, PartFace(kBottom), CComVariant(0.0),
          LONG{kPlanarOrOtherEntity}, CComVariant(), CComBSTR(L"M"), CComVariant());
  CComPtr<ObjectCollection> members = Get(RunningHost(), &HostApplication::NewCollection);
  ASSERT_OK(members->Add(As<IDispatch>(flush)));
  ASSERT_OK(members->Add(As<IDispatch>(mate)));
  const auto composite = Get(definitions_, &qBindDefinitions::AddCompositeDefinition,
                             As<IUnknown>(members), CComBSTR(L"C"), CComVariant());

  // The same composite is used on both sides, so member 1 of A meets member 1 of B, flush with
  // flush, and likewise mate with mate.
  const auto result =
      Get(results_, &qBindResults::Add, As<qBindDefinition>(ProxyOf<IDispatch>(composite, a_)),
          As<qBindDefinition>(ProxyOf<IDispatch>(composite, b_)));
  EXPECT_TRUE(Get(result, &qBindResult::get_IsComposite));
  // The collection counts the composite result alone, while the constraints are counted one by
  // one: 1 result, 2 constraints. The member results are reached only through their parent below.
  EXPECT_EQ(Get(results_, &qBindResults::get_Count), 1);
  EXPECT_EQ(Get(constraints_, &AssemblyConstraints::get_Count), 2);
  const auto constraints =
      As<AssemblyConstraintsEnumerator>(Get(result, &qBindResult::get_AssemblyConstraints));
  EXPECT_EQ(Get(constraints, &AssemblyConstraintsEnumerator::get_Count), 2);
  const auto memberResults =
      As<qBindResultsEnumerator>(Get(result, &qBindResult::get_MemberResults));
  ASSERT_EQ(Get(memberResults, &qBindResultsEnumerator::get_Count), 2);
  const auto member = Get(memberResults, &qBindResultsEnumerator::get_Item, 1);
  EXPECT_TRUE(IsSameObject(Get(member, &qBindResult::get_ParentResult), result));
  // A member can't be renamed by itself, whereas the composite result takes a new name further
  // down.
  EXPECT_HR(member->put_Name(CComBSTR(L"Lone")), E_FAIL);
  // A member has no members of its own, and says so with a null pointer from a successful call,
  // not with an empty list.
  EXPECT_EQ(Get(member, &qBindResult::get_MemberResults), nullptr);
  CComPtr<IDispatch> first, second;
  ASSERT_OK(result->GetDefinitions(&first, &second));
  EXPECT_TRUE(IsSameObject(first, ProxyOf<IDispatch>(composite, a_)));
  EXPECT_THAT(OriginOf(b_), IsPoint(5, 0, 0.5));
  // Its members belong to a composite that holds to no layout, and its key leads back to it.
  const auto memberConstraint = Get(constraints_, &AssemblyConstraints::get_Item, CComVariant(1));
  EXPECT_FALSE(Get(memberConstraint, &AssemblyConstraint::get_IsLayoutConstraint));
  EXPECT_EQ(Get(memberConstraint, &AssemblyConstraint::get_ParentLayoutConstraint), nullptr);
  // From a single constraint the way up has two steps: first its member result, then the composite
  // one that holds it.
  EXPECT_TRUE(IsSameObject(Get(Get(memberConstraint, &AssemblyConstraint::get_qBindResult),
                               &qBindResult::get_ParentResult),
                           result));
  const std::vector<BYTE> key = KeyOf(result);
  EXPECT_TRUE(IsSameObject(assembly_.Bind({key.data(), static_cast<ULONG>(key.size())}), result));
  ASSERT_OK(result->put_Name(CComBSTR(L"Pair")));
  EXPECT_EQ(Get(result, &qBindResult::get_Name), L"Pair");
  // Suppressing the composite result reaches down to the constraints of its members. It is
  // switched back on before the deletion.
  ASSERT_OK(result->put_Suppressed(VARIANT_TRUE));
  EXPECT_TRUE(Get(memberConstraint, &AssemblyConstraint::get_Suppressed));
  ASSERT_OK(result->put_Suppressed(VARIANT_FALSE));

  ASSERT_OK(result->Delete());
  EXPECT_EQ(Get(results_, &qBindResults::get_Count), 0);
  EXPECT_EQ(Get(constraints_, &AssemblyConstraints::get_Count), 0);
  // One undo brings back the result and both constraints, so deleting a composite result is a
  // single step for the user.
  ASSERT_OK(assembly_->Undo());
  EXPECT_EQ(Get(results_, &qBindResults::get_Count), 1);
  EXPECT_EQ(Get(constraints_, &AssemblyConstraints::get_Count), 2);
}

}  // namespace
