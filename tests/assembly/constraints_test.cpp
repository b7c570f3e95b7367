/*
 * Checks assembly constraints as a client sees them, on the fixture's two cubes. A test makes
 * relations, edits, renames, converts or deletes them, and then reads back positions, health,
 * counts and error codes. Positions follow from the cube's span of 0 to 2 along x: a mate at
 * offset d puts B's origin at 2 + d. Each test has a fixture of its own, so counts start at zero,
 * while undo steps within a test run back from its latest edit. Get fetches results that should
 * exist, and Try returns the HRESULT where a refusal is expected.
 */
#include "assembly/constraint_fixture.h"
#include "idl/assembly/constraints_enumerator.h"
#include "idl/assembly/joints.h"
#include "idl/geometry_intent.h"
#include "idl/parameters/parameter.h"
#include "support/points.h"

namespace {

using ConstraintsTest = ConstraintFixture;

// Lengths read in centimetres here: after the expression "3 cm" this gives 3.
double ValueOf(Parameter* parameter) {
  return Get(parameter, &Parameter::get_NominalValue);
}

// A's right face lies at x = 2 and B's left face at B's own origin, so offset 2.5 draws B from 5
// to 4.5. A is grounded and keeps its place.
TEST_F(ConstraintsTest, AMateMovesTheFreeOccurrenceAndFollowsItsOffset) {
  const auto mate = AddMate(2.5);
  EXPECT_EQ(Get(mate, &MateConstraint::get_Type), kMateConstraintObject);
  EXPECT_EQ(Get(constraints_, &AssemblyConstraints::get_Count), 1);
  EXPECT_EQ(Get(mate, &MateConstraint::get_HealthStatus), kUpToDateHealth);
  EXPECT_THAT(OriginOf(b_), IsPoint(4.5, 0, 0));
  EXPECT_THAT(OriginOf(a_), IsPoint(0, 0, 0));

  const auto offset = Get(mate, &MateConstraint::get_Offset);
  EXPECT_DOUBLE_EQ(ValueOf(offset), 2.5);
  const std::wstring name = Get(offset, &Parameter::get_Name);
  // The offset is also listed among the document's parameters under its name, and both routes have
  // to lead to the same interface pointer.
  EXPECT_EQ(Late(assembly_.Script())(L"Parameters")(L"Item", name.c_str()).Object(),
            As<IDispatch>(offset));

  // A name is taken whole, a NUL within it too.
  CComBSTR split(L"Sea t");
  // Overwriting the space keeps the BSTR's stored length of 5. Building it from a literal with a
  // NUL inside would stop at the NUL and leave "Sea".
  split.m_str[3] = L'\0';
  ASSERT_OK(mate->put_Name(split));
  EXPECT_EQ(Get(mate, &MateConstraint::get_Name), std::wstring(L"Sea\0t", 5));
  ASSERT_OK(mate->put_Name(CComBSTR(L"Seat")));
  // Lookup by name ignores case.
  EXPECT_EQ(Get(constraints_, &AssemblyConstraints::get_Item, CComVariant(L"SEAT")),
            As<AssemblyConstraint>(mate));
  EXPECT_FALSE(Get(mate, &MateConstraint::get_IsDefaultNamed));

  // The edit solves again at once: 2 + 3 = 5. One undo takes back this edit alone, so the offset
  // is 2.5 again and B returns to 4.5.
  ASSERT_OK(offset->put_Expression(CComBSTR(L"3 cm")));
  EXPECT_THAT(OriginOf(b_), IsPoint(5, 0, 0));
  ASSERT_OK(assembly_->Undo());
  EXPECT_THAT(OriginOf(b_), IsPoint(4.5, 0, 0));
}

// The relations that act on an occurrence go with it, and their values too; undo brings them all
// back, and a relation of the occurrences that stay stays.
TEST_F(ConstraintsTest, ADeletedOccurrenceTakesItsRelationsWithIt) {
  const Late document(assembly_.Script());
  // C is the third party: the joint ties it to B and the flush ties it to A, so deleting B must
  // take the first and spare the second.
  const CComPtr<ComponentOccurrence> c = assembly_.Place(part_, 0, 5, 0);
  const auto mate = AddMate(2.5);
  const auto offset = Get(mate, &MateConstraint::get_Offset);
  const std::wstring offsetName = Get(offset, &Parameter::get_Name);
  const Late joints = document(L"AssemblyJoints");
  const auto centre = [&](ComponentOccurrence* occurrence, std::size_t face) {
    return document(L"CreateGeometryIntent", Late(FaceOf(occurrence, face).p),
                    LONG{kCenterPointIntent});
  };
  ASSERT_OK(joints(L"Add", joints(L"CreateAssemblyJointDefinition", LONG{kRotationalJointType},
                                  centre(b_, kTop), centre(c, kBottom)))
                .Result());
  const auto stays = Get(constraints_, &AssemblyConstraints::AddFlush, FaceOf(a_, kLeft),
                         FaceOf(c, kLeft), CComVariant(0.0), CComVariant(), CComVariant());
  const Late parameters = document(L"Parameters");
  // Taken once all the relations exist, so the count after the deletion must be lower and the
  // count after undo must be exactly this.
  const LONG parameterCount = parameters(L"Count").Integer();

  ASSERT_OK(b_->Delete());
  EXPECT_EQ(Get(constraints_, &AssemblyConstraints::get_Count), 1);
  EXPECT_EQ(Get(constraints_, &AssemblyConstraints::get_Item, CComVariant(1)),
            As<AssemblyConstraint>(stays));
  EXPECT_EQ(joints(L"Count").Integer(), 0);
  // The pointers held from before outlive what they stood for: the mate answers E_FAIL, its offset
  // refuses an edit, and the offset's name is no longer found.
  EXPECT_HR(Try(mate, &MateConstraint::get_HealthStatus), E_FAIL);
  EXPECT_TRUE(FAILED(offset->put_Expression(CComBSTR(L"3 cm"))));
  EXPECT_HR(parameters(L"Item", offsetName.c_str()).Result(), E_INVALIDARG);
  EXPECT_LT(parameters(L"Count").Integer(), parameterCount);

  // One undo restores the occurrence with its mate and its joint. The same old pointers work
  // again, which the lines below show by using them without fetching new ones.
  ASSERT_OK(assembly_->Undo());
  EXPECT_EQ(Get(constraints_, &AssemblyConstraints::get_Count), 2);
  EXPECT_EQ(joints(L"Count").Integer(), 1);
  EXPECT_EQ(Get(mate, &MateConstraint::get_HealthStatus), kUpToDateHealth);
  EXPECT_TRUE(IsSameObject(Get(mate, &MateConstraint::get_OccurrenceTwo), b_));
  EXPECT_EQ(parameters(L"Count").Integer(), parameterCount);
  ASSERT_OK(offset->put_Expression(CComBSTR(L"3 cm")));
  EXPECT_DOUBLE_EQ(ValueOf(offset), 3);
}

TEST_F(ConstraintsTest, AGroundedOccurrenceStaysAndTheStateTellsTheTruth) {
  const auto mate = AddMate(2.5);
  const auto offset = Get(mate, &MateConstraint::get_Offset);
  // B is grounded where the mate has already put it, at 4.5.
  ASSERT_OK(b_->put_Grounded(VARIANT_TRUE));
  EXPECT_TRUE(Get(b_, &ComponentOccurrence::get_Grounded));

  // Offset 1 would need B at 2 + 1 = 3, but a grounded occurrence does not move, so the mate
  // reports that it is not satisfied. Back at 2.5 the value fits where B stands, and the health
  // recovers without any move.
  ASSERT_OK(offset->put_Expression(CComBSTR(L"1 cm")));
  EXPECT_THAT(OriginOf(b_), IsPoint(4.5, 0, 0));
  EXPECT_EQ(Get(mate, &MateConstraint::get_HealthStatus), kNotSatisfiedHealth);
  ASSERT_OK(offset->put_Expression(CComBSTR(L"2.5 cm")));
  EXPECT_EQ(Get(mate, &MateConstraint::get_HealthStatus), kUpToDateHealth);

  // Suppression shows in the health even though the mate is satisfied at this point.
  ASSERT_OK(mate->put_Suppressed(VARIANT_TRUE));
  EXPECT_EQ(Get(mate, &MateConstraint::get_HealthStatus), kSuppressedHealth);
}

TEST_F(ConstraintsTest, ASecondRelationOnAnOccurrenceMovesNothing) {
  AddMate(2.5);
  // Taken alone, this flush would lift B to z = 1, as it does after the conversion in a later
  // test. Here the mate already holds B, so B stays at z = 0 and the flush reports that it is not
  // satisfied.
  const auto flush = Get(constraints_, &AssemblyConstraints::AddFlush, FaceOf(a_, kTop),
                         FaceOf(b_, kTop), CComVariant(L"1 cm"), CComVariant(), CComVariant());
  EXPECT_THAT(OriginOf(b_), IsPoint(4.5, 0, 0));
  EXPECT_EQ(Get(flush, &FlushConstraint::get_HealthStatus), kNotSatisfiedHealth);
}

// What one occurrence moves as one never meets: a face with itself, or two faces of one
// occurrence, are refused, whether made anew or by converting, and nothing is made.
TEST_F(ConstraintsTest, ARelationOfAnOccurrenceWithItselfIsRefused) {
  // A mate adds one model parameter for its offset. Counting them shows whether a refused call has
  // left a value behind.
  const Late parameters = Late(assembly_.Script())(L"Parameters")(L"ModelParameters");
  const auto mate = [&](IDispatch* one, IDispatch* two) {
    return Try(constraints_, &AssemblyConstraints::AddMate, one, two, CComVariant(0.0),
               LONG{kPlanarOrOtherEntity}, LONG{kPlanarOrOtherEntity}, CComVariant(),
               CComVariant());
  };
  // The cases are one face with itself, two faces of the free occurrence, and two faces of the
  // grounded one by way of a flush.
  EXPECT_HR(mate(FaceOf(b_, kTop), FaceOf(b_, kTop)), E_INVALIDARG);
  EXPECT_HR(mate(FaceOf(b_, kTop), FaceOf(b_, kBottom)), E_INVALIDARG);
  EXPECT_HR(Try(constraints_, &AssemblyConstraints::AddFlush, FaceOf(a_, kRight), FaceOf(a_, kLeft),
                CComVariant(L"1 cm"), CComVariant(), CComVariant()),
            E_INVALIDARG);
  EXPECT_EQ(Get(constraints_, &AssemblyConstraints::get_Count), 0);
  EXPECT_EQ(parameters(L"Count").Integer(), 0);
  EXPECT_THAT(OriginOf(b_), IsPoint(5, 0, 0));

  const auto held = AddMate(2.5);
  // A refused conversion must leave the old mate whole: the same type, one constraint, one
  // parameter, and B still at 4.5.
  EXPECT_HR(Try(held, &MateConstraint::ConvertToFlush, FaceOf(b_, kTop), FaceOf(b_, kBottom),
                CComVariant(L"1 cm"), CComVariant(), CComVariant()),
            E_INVALIDARG);
  EXPECT_EQ(Get(held, &MateConstraint::get_Type), kMateConstraintObject);
  EXPECT_EQ(Get(constraints_, &AssemblyConstraints::get_Count), 1);
  EXPECT_EQ(parameters(L"Count").Integer(), 1);
  EXPECT_THAT(OriginOf(b_), IsPoint(4.5, 0, 0));
  // Two faces of one occurrence may stand symmetric about a plane that it can be moved across.
  EXPECT_OK(Try(constraints_, &AssemblyConstraints::AddSymmetry, FaceOf(b_, kRight),
                FaceOf(b_, kLeft), FaceOf(a_, kRight), LONG{kPlanarOrOtherEntity},
                LONG{kPlanarOrOtherEntity}));
}

TEST_F(ConstraintsTest, LimitsStartAtTheValueAndSwitchOneAtATime) {
  const auto mate = AddMate(2.5);
  const auto limits = Get(mate, &MateConstraint::get_ConstraintLimits);
  // Each call gives a new limits object, while the limits themselves belong to the constraint. The
  // maximum has no parameter until it is enabled.
  EXPECT_NE(Get(mate, &MateConstraint::get_ConstraintLimits), limits);
  EXPECT_EQ(Get(limits, &ConstraintLimits::get_Maximum), nullptr);

  // Enabling the maximum creates its parameter at the offset's present value, 2.5, and leaves the
  // minimum off. The extra limit then comes on without switching the maximum off.
  ASSERT_OK(limits->put_MaximumEnabled(VARIANT_TRUE));
  EXPECT_TRUE(Get(limits, &ConstraintLimits::get_MaximumEnabled));
  EXPECT_FALSE(Get(limits, &ConstraintLimits::get_MinimumEnabled));
  EXPECT_DOUBLE_EQ(ValueOf(Get(limits, &ConstraintLimits::get_Maximum)), 2.5);
  ASSERT_OK(limits->put_ExtraLimitEnabled(VARIANT_TRUE));
  EXPECT_TRUE(Get(limits, &ConstraintLimits::get_MaximumEnabled));
  EXPECT_TRUE(Get(limits, &ConstraintLimits::get_ExtraLimitEnabled));
}

TEST_F(ConstraintsTest, AnAnglesTwoLimitsSwitchTogether) {
  const auto angle =
      Get(constraints_, &AssemblyConstraints::AddAngle3, FaceOf(a_, kTop), FaceOf(b_, kTop),
          CComVariant(0.0), kUndirectedAngleSolution, CComVariant(), CComVariant(), CComVariant());
  const auto limits = Get(angle, &AngleConstraint::get_ConstraintLimits);
  // Unlike a mate's limits, an angle's minimum and maximum are a pair: enabling the minimum brings
  // the maximum, and disabling the maximum drops the minimum. The extra limit is outside the pair
  // and stays on.
  ASSERT_OK(limits->put_MinimumEnabled(VARIANT_TRUE));
  EXPECT_TRUE(Get(limits, &ConstraintLimits::get_MinimumEnabled));
  EXPECT_TRUE(Get(limits, &ConstraintLimits::get_MaximumEnabled));
  ASSERT_OK(limits->put_ExtraLimitEnabled(VARIANT_TRUE));
  ASSERT_OK(limits->put_MaximumEnabled(VARIANT_FALSE));
  EXPECT_FALSE(Get(limits, &ConstraintLimits::get_MinimumEnabled));
  EXPECT_TRUE(Get(limits, &ConstraintLimits::get_ExtraLimitEnabled));
}

TEST_F(ConstraintsTest, ConvertingKeepsTheNameAndMakesANewObject) {
  const auto mate = AddMate(2.5);
  ASSERT_OK(mate->put_Name(CComBSTR(L"Seat")));
  // B goes to 2 + 7.5 = 9.5, a place it did not start from, so the next step can show that
  // converting does not send it back.
  ASSERT_OK(Get(mate, &MateConstraint::get_Offset)->put_Expression(CComBSTR(L"7.5 cm")));
  EXPECT_THAT(OriginOf(b_), IsPoint(9.5, 0, 0));

  // The flush of the top faces settles z alone: B rises by 1 and keeps the x = 9.5 that the mate
  // gave it.
  const auto flush = Get(mate, &MateConstraint::ConvertToFlush, FaceOf(a_, kTop), FaceOf(b_, kTop),
                         CComVariant(L"1 cm"), CComVariant(), CComVariant());
  EXPECT_EQ(Get(flush, &FlushConstraint::get_Type), kFlushConstraintObject);
  EXPECT_EQ(Get(flush, &FlushConstraint::get_Name), L"Seat");
  EXPECT_EQ(Get(constraints_, &AssemblyConstraints::get_Count), 1);
  EXPECT_THAT(OriginOf(b_), IsPoint(9.5, 0, 1));
  // Compared as IUnknown because COM promises one pointer per object for that interface only.
  EXPECT_NE(As<IUnknown>(flush), As<IUnknown>(mate));
  EXPECT_EQ(Get(constraints_, &AssemblyConstraints::get_Item, CComVariant(1)),
            As<AssemblyConstraint>(flush));

  // Deleting the relation does not undo its effect, so B stays at (9.5, 0, 1). The held pointer
  // fails until the undo and then answers with the old name.
  ASSERT_OK(flush->Delete());
  EXPECT_EQ(Get(constraints_, &AssemblyConstraints::get_Count), 0);
  EXPECT_HR(Try(flush, &FlushConstraint::get_Name), E_FAIL);
  EXPECT_THAT(OriginOf(b_), IsPoint(9.5, 0, 1));
  ASSERT_OK(assembly_->Undo());
  EXPECT_EQ(Get(constraints_, &AssemblyConstraints::get_Count), 1);
  EXPECT_EQ(Get(flush, &FlushConstraint::get_Name), L"Seat");
}

TEST_F(ConstraintsTest, ItemFindsNumberedDuplicatesAndRefusesWhatItCannotCopy) {
  for (int count = 0; count < 3; ++count) {
    // The three names differ at most in case, so the lookup counts them as duplicates of one name.
    ASSERT_OK(AddMate(2.5)->put_Name(CComBSTR(count == 1 ? L"MATE" : L"Mate")));
  }
  const auto item = [&](const CComVariant& index) {
    return Try(constraints_, &AssemblyConstraints::get_Item, index);
  };
  // A number after the name picks the duplicate in list order: "Mate3" is item 3, and "mate2" is
  // item 2 although that one is spelled "MATE". A floating-point index of 2.0 works like the
  // integer.
  EXPECT_EQ(Get(constraints_, &AssemblyConstraints::get_Item, CComVariant(L"Mate3")),
            Get(constraints_, &AssemblyConstraints::get_Item, CComVariant(3)));
  EXPECT_EQ(Get(constraints_, &AssemblyConstraints::get_Item, CComVariant(L"mate2")),
            Get(constraints_, &AssemblyConstraints::get_Item, CComVariant(2.0)));
  // Refused are a number past the last duplicate, a 1 for the first, which goes by its bare name,
  // a digit as text, which is not taken as an index, an empty name, and an index beyond the count.
  EXPECT_HR(item(CComVariant(L"Mate4")), E_INVALIDARG);
  EXPECT_HR(item(CComVariant(L"Mate1")), E_INVALIDARG);
  EXPECT_HR(item(CComVariant(L"1")), E_INVALIDARG);
  EXPECT_HR(item(CComVariant(L"")), E_INVALIDARG);
  EXPECT_HR(item(CComVariant(4)), E_INVALIDARG);

  // A plain VARIANT takes the bad type tag to the call as it is. Passing it through the lambda
  // above would copy it into a CComVariant first, and the tag would not arrive.
  VARIANT broken{};
  broken.vt = 0x7F;
  CComPtr<AssemblyConstraint> none;
  EXPECT_HR(constraints_->get_Item(broken, &none), DISP_E_BADVARTYPE);
  EXPECT_EQ(none, nullptr);
}

// The list that `Item` reads is kept while edits leave the constraints, their order and names,
// and follows each edit that changes them, its undo and its redo.
TEST_F(ConstraintsTest, ItemFollowsEveryEditOfTheListAndNoOther) {
  const CComPtr<MateConstraint> mates[] = {AddMate(1), AddMate(2), AddMate(3)};
  // Any failure turns into null, so a missing item can be tested like a value.
  const auto item = [&](const CComVariant& index) -> CComPtr<AssemblyConstraint> {
    CComPtr<AssemblyConstraint> found;
    return SUCCEEDED(constraints_->get_Item(index, &found)) ? found : nullptr;
  };
  const auto is = [&](const CComVariant& index, MateConstraint* mate) {
    return item(index) == As<AssemblyConstraint>(mate);
  };
  // Each lookup is followed by an offset edit, which changes neither order nor names, so the
  // lookups that come after must still give the same mates.
  for (LONG index = 1; index <= 3; ++index) {
    EXPECT_TRUE(is(index, mates[index - 1]));
    ASSERT_OK(
        Get(mates[index - 1], &MateConstraint::get_Offset)->put_Expression(CComBSTR(L"2 cm")));
  }
  EXPECT_TRUE(is(3, mates[2]));
  EXPECT_TRUE(is(L"Mate:2", mates[1]));

  // A rename has to bring in the new name and drop the old one.
  ASSERT_OK(mates[2]->put_Name(CComBSTR(L"Seat")));
  EXPECT_TRUE(is(L"seat", mates[2]));
  EXPECT_FALSE(item(L"Mate:3"));
  // Deleting the second mate moves the third up to index 2 and leaves index 3 empty.
  ASSERT_OK(mates[1]->Delete());
  EXPECT_TRUE(is(2, mates[2]));
  EXPECT_FALSE(item(3));
  // The undos run in reverse: the first brings the deleted mate back to its old place, the second
  // takes back the rename, and the redo applies the rename again.
  ASSERT_OK(assembly_->Undo());
  EXPECT_EQ(Get(item(2), &AssemblyConstraint::get_Name), L"Mate:2");
  EXPECT_TRUE(is(3, mates[2]));
  ASSERT_OK(assembly_->Undo());
  EXPECT_TRUE(is(L"Mate:3", mates[2]));
  ASSERT_OK(assembly_->Redo());
  EXPECT_TRUE(is(L"Seat", mates[2]));
  // Adding after a redo must extend the list at its end.
  const CComPtr<MateConstraint> fourth = AddMate(4);
  EXPECT_TRUE(is(4, fourth));
}

// Of a bad point and a bad value, the point is refused first; a motion refuses its value first.
TEST_F(ConstraintsTest, ABadPointIsFoundBeforeABadValueExceptInAMotion) {
  // A face is no point and a null interface is no value. The two refusals have different codes, so
  // the code tells which argument was looked at first.
  const CComVariant notAPoint(FaceOf(a_, kLeft));
  const CComVariant notAValue(static_cast<IUnknown*>(nullptr));
  CComPtr<FlushConstraint> flush;
  // E_FAIL is the answer to the bad point, although the bad value comes earlier in the argument
  // list.
  EXPECT_HR(constraints_->AddFlush(FaceOf(a_, kTop), FaceOf(b_, kTop), notAValue, notAPoint,
                                   CComVariant(), &flush),
            E_FAIL);
  CComPtr<RotateTranslateConstraint> motion;
  const HRESULT valueFirst =
      constraints_->AddRotateTranslate(FaceOf(a_, kTop), FaceOf(b_, kTop), notAValue, VARIANT_FALSE,
                                       notAPoint, CComVariant(), &motion);
  EXPECT_TRUE(FAILED(valueFirst));
  // Any failure other than E_FAIL shows that the value was refused before the point was reached.
  EXPECT_NE(valueFirst, E_FAIL);
  EXPECT_EQ(Get(constraints_, &AssemblyConstraints::get_Count), 0);
}

TEST_F(ConstraintsTest, AConstraintSeenThroughAnOccurrenceIsItsProxy) {
  const auto mate = AddMate(2.5);
  const TestDocument top = NewAssembly();
  const auto placed = top.Place(assembly_, 0, 0, 10);
  // Asking again with the same mate and placement gives this same proxy, and the mate itself keeps
  // its native type.
  const auto proxy = ProxyOf<MateConstraintProxy>(mate, placed);
  ASSERT_NE(proxy, nullptr);
  EXPECT_EQ(Get(proxy, &MateConstraintProxy::get_Type), kMateConstraintProxyObject);
  EXPECT_EQ(Get(proxy, &MateConstraintProxy::get_NativeObject), mate);
  EXPECT_EQ(ProxyOf<MateConstraintProxy>(mate, placed), proxy);
  EXPECT_EQ(Get(mate, &MateConstraint::get_Type), kMateConstraintObject);

  // Reached through the proxy, B is seen from the outer assembly: its own (4.5, 0, 0) plus the
  // placement's (0, 0, 10). The native mate still gives plain b_.
  const auto occurrence = Get(proxy, &MateConstraintProxy::get_OccurrenceTwo);
  EXPECT_THAT(OriginOf(occurrence), IsPoint(4.5, 0, 10));
  EXPECT_EQ(Get(mate, &MateConstraint::get_OccurrenceTwo), b_);
}

TEST_F(ConstraintsTest, AnInsertKeepsItsEntitiesWhenItsExtraFlagChanges) {
  const auto edge = [&](ComponentOccurrence* occurrence) {
    return ProxyOf<IDispatch>(ObjectOf<IDispatch>(part_, PartsOf<MIxEDGE>(cube_)[0]), occurrence);
  };
  const auto insert = Get(constraints_, &AssemblyConstraints::AddInsert, edge(a_), edge(b_),
                          VARIANT_TRUE, CComVariant(1.0), CComVariant(), CComVariant());
  // AddInsert takes no extra flag, so it starts off.
  EXPECT_FALSE(Get(insert, &InsertConstraint::get_ExtraFlag));
  EXPECT_TRUE(Get(insert, &InsertConstraint::get_Flag2));
  const std::wstring distance =
      Get(Get(insert, &InsertConstraint::get_Distance), &Parameter::get_Name);
  // Setting the value it already has comes first, then a real change. Neither may disturb the
  // other flag, the distance parameter or the entities.
  ASSERT_OK(insert->put_ExtraFlag(VARIANT_FALSE));
  ASSERT_OK(insert->put_ExtraFlag(VARIANT_TRUE));
  EXPECT_TRUE(Get(insert, &InsertConstraint::get_ExtraFlag));
  EXPECT_TRUE(Get(insert, &InsertConstraint::get_Flag2));
  // The distance stays the parameter that it was.
  EXPECT_EQ(Get(Get(insert, &InsertConstraint::get_Distance), &Parameter::get_Name), distance);
  EXPECT_TRUE(IsSameObject(Get(insert, &InsertConstraint::get_EntityTwo), edge(b_)));
  EXPECT_EQ(Get(insert, &InsertConstraint::get_HealthStatus), kUpToDateHealth);

  // An extra flag that cannot be copied makes nothing.
  VARIANT broken{};
  // The bad tag is passed straight to AddInsert2, and the count below stays at the one insert made
  // before.
  broken.vt = 0x7F;
  CComPtr<InsertConstraint> none;
  EXPECT_HR(constraints_->AddInsert2(edge(a_), edge(b_), VARIANT_TRUE, CComVariant(1.0), broken,
                                     CComVariant(), CComVariant(), &none),
            DISP_E_BADVARTYPE);
  EXPECT_EQ(Get(constraints_, &AssemblyConstraints::get_Count), 1);
}

// A work plane of the assembly lists the constraints on it by name, numbering names it already has.
TEST_F(ConstraintsTest, AnAssemblyWorkPlaneListsTheConstraintsOnIt) {
  // The plane passes through x = 2 with y and z as its axes, so it lies on A's right face. A mate
  // to it at offset 0 therefore puts B's origin at x = 2.
  const Late at = Late(host_)(L"Point", 2, 0, 0);
  const Late plane = Late(assembly_.Script())(L"WorkPlanes")(
      L"AddFixed", at, Late(host_)(L"Vector", 0, 1, 0), Late(host_)(L"Vector", 0, 0, 1));
  const Late listed = plane(L"Definition");
  EXPECT_EQ(listed(L"AssemblyConstraints")(L"Count").Integer(), 0);

  const auto mate = Get(constraints_, &AssemblyConstraints::AddMate, plane.Object(),
                        FaceOf(b_, kLeft), CComVariant(0.0), LONG{kPlanarOrOtherEntity},
                        LONG{kPlanarOrOtherEntity}, CComVariant(), CComVariant());
  EXPECT_THAT(OriginOf(b_).x, testing::DoubleNear(2, 1e-9));
  const auto flush = Get(constraints_, &AssemblyConstraints::AddFlush, plane.Object(),
                         FaceOf(a_, kLeft), CComVariant(L"1 cm"), CComVariant(), CComVariant());
  const std::wstring name = Get(mate, &MateConstraint::get_Name);
  // Both relations on the plane now share a name, which the list has to tell apart.
  ASSERT_OK(flush->put_Name(CComBSTR(name.c_str())));
  AddMate(2.5);  // Between the blocks alone: not on the plane.

  // Within the list the first keeps the bare name and the second is found with a 2 added. The mate
  // between the blocks is not counted, though it belongs to the same assembly.
  const Late constraints = listed(L"AssemblyConstraints");
  EXPECT_EQ(constraints(L"Type").Integer(), kAssemblyConstraintsEnumeratorObject);
  EXPECT_EQ(constraints(L"Count").Integer(), 2);
  EXPECT_EQ(constraints(L"Item", name.c_str()).Object(), As<IDispatch>(mate));
  EXPECT_EQ(constraints(L"Item", (name + L"2").c_str()).Object(), As<IDispatch>(flush));
  EXPECT_EQ(constraints(L"Item", 2).Object(), As<IDispatch>(flush));

  // Fetched again after the deletion, the list holds the flush alone.
  ASSERT_OK(mate->Delete());
  EXPECT_EQ(listed(L"AssemblyConstraints")(L"Count").Integer(), 1);
}

}  // namespace
