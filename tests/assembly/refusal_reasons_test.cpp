#include <limits>

#include "assembly/joint_test.h"
#include "assembly/patterns_fixture.h"
#include "idl/assembly/constraints.h"
#include "idl/assembly/qbind.h"
#include "support/refusals.h"

namespace {

// Two placements of a cube, and one of another assembly, with which clients relate them wrongly.
class AssemblyRefusalTest : public JointTest {
 protected:
  Late Constraints() const { return Document()(L"AssemblyConstraints"); }
  Late Nothing() const { return Late(static_cast<IDispatch*>(nullptr)); }
  Late Mate() const {
    return Constraints()(L"AddMate", Face(a_, kTop), Face(b_, kBottom), 0.0, LONG{0}, LONG{0});
  }

  const TestDocument otherAssembly_ = NewAssembly();
  const CComPtr<ComponentOccurrence> other_ = otherAssembly_.Place(cube_, 0, 0, 0);
};

// Each refusal keeps its code and says which argument was wrong and why, to a client that binds
// late as to one that reads the error object.
TEST_F(AssemblyRefusalTest, EachRefusalNamesItsArgumentAndWhy) {
  const Late mate = Mate();
  ASSERT_OK(mate.Result());
  const Late point = Late(host_)(L"Point", 1.0, 2.0, 3.0);
  const Late foreign = Late(
      ProxyOf<IDispatch>(ObjectOf<IDispatch>(cube_, PartsOf<MIxFACE>(block_)[kTop]), other_).p);
  const Late halves =
      Late(cube_.Collection<qBindDefinitions>(&_IKxCalvoraPvtFactory::GetqBindDefinitions).p);
  const Late partFace = Late(ObjectOf<IDispatch>(cube_, PartsOf<MIxFACE>(block_)[kTop]).p);
  const Late results =
      Late(assembly_.Collection<qBindResults>(&_IKxCalvoraPvtFactory::GetqBindResults).p);
  const Late flush = halves(L"AddFlushDefinition", partFace, 0.0);
  ASSERT_OK(flush.Result());
  const Late definition = Joints()(L"CreateAssemblyJointDefinition", LONG{kRigidJointType},
                                   Centre(a_, kTop), Centre(b_, kBottom));
  const auto define = [&](LONG type) {
    return Joints()(L"CreateAssemblyJointDefinition", type, Centre(a_, kTop), Centre(b_, kBottom));
  };
  const Late rigid = Joints()(L"Add", define(kRigidJointType));
  ASSERT_OK(rigid.Result());
  const Late rotational = Joints()(L"Add", define(kRotationalJointType));
  ASSERT_OK(rotational.Result());
  const Late slider = Joints()(L"Add", define(kSliderJointType));
  ASSERT_OK(slider.Result());
  ExpectRefusals({
      {"a new mate's drive played", [&] { return mate(L"DriveSettings")(L"PlayForward"); }, E_FAIL,
       L"PlayForward failed: nothing of the drive is set yet"},
      {"a rigid definition's linear position", [&] { return definition(L"LinearPosition"); },
       E_FAIL,
       L"AssemblyJointDefinition.LinearPosition failed: a rigid joint has no LinearPosition"},
      {"a cylindrical definition's separation",
       [&] { return define(kCylindricalJointType).Assign(L"Separation", 1.0); }, E_FAIL,
       L"a cylindrical joint has no Separation"},
      {"a slider definition's angular position",
       [&] { return define(kSliderJointType)(L"AngularPosition"); }, E_FAIL,
       L"AssemblyJointDefinition.AngularPosition failed: a slider joint has no AngularPosition"},
      {"a ball definition's angular limits",
       [&] { return define(kBallJointType).Assign(L"HasAngularLimits", true); }, E_FAIL,
       L"a ball joint has no HasAngularLimits"},
      {"a rigid joint's angular limits",
       [&] { return rigid(L"Definition").Assign(L"HasAngularLimits", true); }, E_FAIL,
       L"a rigid joint has no HasAngularLimits"},
      {"a rigid joint's linear limit", [&] { return rigid(L"Definition")(L"LinearStartLimit"); },
       E_FAIL,
       L"AssemblyJointDefinition.LinearStartLimit failed: a rigid joint has no LinearStartLimit"},
      {"a rigid joint's angular position",
       [&] { return rigid(L"Definition").Assign(L"AngularPosition", 1.0); }, E_FAIL,
       L"a rigid joint has no AngularPosition"},
      {"a rotational joint's limit while its switch is off",
       [&] { return rotational(L"Definition")(L"AngularStartLimit"); }, E_FAIL,
       L"AngularStartLimit has no value while HasAngularLimits is off"},
      {"an increment of an unknown kind",
       [&] { return rotational(L"DriveSettings")(L"SetIncrement", LONG{99999}, L"2 cm"); },
       E_INVALIDARG, L"DriveSettingsObject.SetIncrement failed: kind is an unknown code"},
      {"a linear increment of an unknown kind",
       [&] { return mate(L"DriveSettings")(L"SetIncrement", LONG{77}, L"2 cm"); }, E_INVALIDARG,
       L"DriveSettingsObject.SetIncrement failed: kind is an unknown code"},
      {"a slider definition's position beyond every length",
       [&] { return define(kSliderJointType).Assign(L"LinearPosition", 1e308); }, E_INVALIDARG,
       L"LinearPosition is not a finite length"},
      {"a slider's position beyond every length",
       [&] { return slider(L"Definition").Assign(L"LinearPosition", 1e308); }, E_FAIL,
       L"LinearPosition is not a finite length"},
      {"a rotational joint's angle beyond every angle",
       [&] { return rotational(L"Definition").Assign(L"AngularPosition", 1e308); }, E_FAIL,
       L"AngularPosition is not a finite angle"},
      {"an export with no file to take its name from",
       [&] {
         const Late exports = Document()(L"PyrelExports");
         return exports(L"Add", exports(L"CreateDefinition"));
       },
       E_FAIL, L"PyrelExports.Add failed: OutputFileName is empty"},
      {"a transient point for a face",
       [&] { return Constraints()(L"AddMate", point, Face(b_, kBottom), 0.0, LONG{0}, LONG{0}); },
       E_INVALIDARG, L"AssemblyConstraints.AddMate failed: entityOne is of the wrong kind"},
      {"no second entity",
       [&] { return Constraints()(L"AddFlush", Face(a_, kTop), Nothing(), 0.0); }, E_INVALIDARG,
       L"AssemblyConstraints.AddFlush failed: entityTwo is not given"},
      {"a face of another assembly",
       [&] { return Constraints()(L"AddMate", Face(a_, kTop), foreign, 0.0, LONG{0}, LONG{0}); },
       E_INVALIDARG, L"AssemblyConstraints.AddMate failed: entityTwo is of another document"},
      {"two faces of one occurrence",
       [&] {
         return Constraints()(L"AddMate", Face(a_, kTop), Face(a_, kBottom), 0.0, LONG{0}, LONG{0});
       },
       E_INVALIDARG,
       L"AssemblyConstraints.AddMate failed: entityTwo is of the wrong kind (an entity of "
       L"another occurrence than entityOne)"},
      {"an offset of no measure",
       [&] {
         return Constraints()(L"AddMate", Face(a_, kTop), Face(b_, kBottom), L"abc", LONG{0},
                              LONG{0});
       },
       E_INVALIDARG, L"AssemblyConstraints.AddMate failed: offset is not an expression"},
      {"an angle that is no number",
       [&] {
         return Constraints()(L"AddAngle", Face(a_, kTop), false, Face(b_, kBottom), false,
                              std::numeric_limits<double>::quiet_NaN());
       },
       E_INVALIDARG, L"AssemblyConstraints.AddAngle failed: angle is not a finite number"},
      {"an angle of no finite number in degrees",
       [&] {
         return Constraints()(L"AddAngle", Face(a_, kTop), false, Face(b_, kBottom), false, 1e308);
       },
       E_INVALIDARG,
       L"AssemblyConstraints.AddAngle failed: angle is not a finite number (in its unit)"},
      {"an angle referred to a text",
       [&] {
         return Constraints()(L"AddAngle3", Face(a_, kTop), Face(b_, kBottom), 0.5,
                              LONG{kReferencedAngleSolution}, L"abc");
       },
       DISP_E_TYPEMISMATCH,
       L"AssemblyConstraints.AddAngle3 failed: referenceEntity is of the wrong kind (an entity)"},
      {"a symmetry about nothing",
       [&] {
         return Constraints()(L"AddSymmetry", Face(a_, kTop), Face(b_, kBottom), Nothing(), LONG{0},
                              LONG{0});
       },
       E_INVALIDARG, L"AssemblyConstraints.AddSymmetry failed: symmetryPlane is not given"},
      {"a conversion to a point",
       [&] { return mate(L"ConvertToFlush", Face(a_, kTop), point, 0.0); }, E_INVALIDARG,
       L"MateConstraint.ConvertToFlush failed: entityTwo is of the wrong kind"},
      {"a constraint of no name", [&] { return mate.Assign(L"Name", L""); }, E_INVALIDARG,
       L"Name is empty"},
      {"a joint of no definition", [&] { return Joints()(L"Add", Nothing()); }, E_INVALIDARG,
       L"AssemblyJoints.Add failed: definition is not given"},
      {"a joint of no second origin",
       [&] {
         return Joints()(L"CreateAssemblyJointDefinition", LONG{kRigidJointType}, Centre(a_, kTop),
                         Nothing());
       },
       E_INVALIDARG,
       L"AssemblyJoints.CreateAssemblyJointDefinition failed: originTwo is not given"},
      {"an origin that is a transient point",
       [&] {
         return Joints()(L"CreateAssemblyJointDefinition", LONG{kRigidJointType}, point,
                         Centre(b_, kBottom));
       },
       E_FAIL,
       L"AssemblyJoints.CreateAssemblyJointDefinition failed: originOne is of the wrong kind"},
      {"an offset origin of no first offset",
       [&] { return definition(L"SetOriginOneAsOffset", CComVariant(), 1.0); }, E_INVALIDARG,
       L"AssemblyJointDefinition.SetOriginOneAsOffset failed: xOffset is not given"},
      {"an origin between no faces",
       [&] { return definition(L"SetOriginTwoBetweenFaces", Nothing()); }, E_INVALIDARG,
       L"AssemblyJointDefinition.SetOriginTwoBetweenFaces failed: faces is not given"},
      {"a pause below zero", [&] { return mate(L"DriveSettings").Assign(L"PauseDelay", -1.0); },
       E_INVALIDARG, L"PauseDelay is out of its range"},
      {"a drive that starts at no measure",
       [&] { return mate(L"DriveSettings").Assign(L"StartValue", L"abc"); }, E_INVALIDARG,
       L"StartValue is not an expression"},
      {"a half of no entity", [&] { return halves(L"AddFlushDefinition", Nothing(), 0.0); },
       E_INVALIDARG, L"qBindDefinitions.AddFlushDefinition failed: entity is not given"},
      {"a half of an empty offset", [&] { return halves(L"AddFlushDefinition", partFace, L""); },
       E_INVALIDARG, L"qBindDefinitions.AddFlushDefinition failed: offset is empty"},
      {"a mate half of no kind of entity",
       [&] { return halves(L"AddMateDefinition", partFace, 0.0, LONG{5}); }, E_INVALIDARG,
       L"qBindDefinitions.AddMateDefinition failed: geometryType is an unknown code"},
      {"a composite of a point", [&] { return halves(L"AddCompositeDefinition", point); },
       E_INVALIDARG,
       L"qBindDefinitions.AddCompositeDefinition failed: members is of the wrong kind"},
      {"a half of a face that an occurrence shows",
       [&] { return halves(L"AddFlushDefinition", Face(a_, kTop), 0.0); }, E_INVALIDARG,
       L"qBindDefinitions.AddFlushDefinition failed: entity is of another document (an entity "
       L"of this component itself)"},
      {"a result of a half that no occurrence shows",
       [&] { return results(L"AddWithEntity", flush, Face(b_, kBottom)); }, E_INVALIDARG,
       L"qBindResults.AddWithEntity failed: definition is of the wrong kind (a half seen "
       L"through an occurrence of this assembly)"},
  });
}

// Patterns and mirrors of a placed block, given what they cannot take.
class PatternRefusalTest : public PatternFixture {
 protected:
  Late Nothing() const { return Late(static_cast<IDispatch*>(nullptr)); }
  Late Mirrors() const { return Patterns()(L"OccurrenceMirrorPatterns"); }
  Late XyPlane() const { return Document()(L"WorkPlanes")(L"Item", 3); }
};

TEST_F(PatternRefusalTest, EachRefusalNamesItsArgumentAndWhy) {
  const Late point = Late(host_)(L"Point", 1.0, 2.0, 3.0);
  const Late circular = AddCircular(3, L"90 deg");
  ASSERT_OK(circular.Result());
  const Late mirror = Mirrors()(L"CreateDefinition", true, Components(), XyPlane());
  ASSERT_OK(mirror.Result());
  const Late points = Late(host_)(L"NewCollection");
  ASSERT_OK(points(L"Add", point).Result());
  ExpectRefusals({
      {"an axis that is a transient point",
       [&] { return Patterns()(L"AddCircularPattern", Components(), point, true, 1.0, LONG{2}); },
       E_INVALIDARG,
       L"OccurrencePatterns.AddCircularPattern failed: axisEntity is of the wrong kind (an entity "
       L"of an occurrence, a work axis or a sketch line)"},
      {"no components",
       [&] { return Patterns()(L"AddCircularPattern", Nothing(), ZAxis(), true, 1.0, LONG{2}); },
       E_INVALIDARG,
       L"OccurrencePatterns.AddCircularPattern failed: parentComponents is not given"},
      {"a column along nothing",
       [&] {
         return Patterns()(L"AddRectangularPattern", Components(), Nothing(), true, 1.0, LONG{2});
       },
       E_INVALIDARG, L"OccurrencePatterns.AddRectangularPattern failed: columnEntity is not given"},
      {"a feature pattern that is an occurrence pattern",
       [&] { return Patterns()(L"AddFeatureBasedPattern", Components(), circular); }, E_INVALIDARG,
       L"featurePattern is of the wrong kind (a pattern feature seen through an occurrence)"},
      {"an axis put that is a transient point",
       [&] { return circular.Assign(L"AxisEntity", point); }, E_INVALIDARG,
       L"AxisEntity is of the wrong kind"},
      {"components that are points", [&] { return circular.Assign(L"ParentComponents", points); },
       E_INVALIDARG, L"ParentComponents is of the wrong kind (its item 1)"},
      {"a pattern of a work point",
       [&] {
         const Late others = Late(host_)(L"NewCollection");
         others(L"Add", Document()(L"WorkPoints")(L"Item", 1));
         return Patterns()(L"AddCircularPattern", others, ZAxis(), true, 1.0, LONG{2});
       },
       E_INVALIDARG, L"parentComponents is of the wrong kind (occurrences of this assembly)"},
      {"an axis that is an occurrence", [&] { return circular.Assign(L"AxisEntity", Late(bolt_)); },
       E_INVALIDARG, L"axisEntity is of the wrong kind (a line)"},
      {"a pattern of no name", [&] { return circular.Assign(L"Name", L""); }, E_INVALIDARG,
       L"Name is empty"},
      {"a mirror of no plane",
       [&] { return Mirrors()(L"CreateDefinition", true, Components(), Nothing()); }, E_INVALIDARG,
       L"OccurrenceMirrorPatterns.CreateDefinition failed: mirrorPlane is not given"},
      {"a mirror of no components",
       [&] {
         return Mirrors()(L"CreateDefinition", true, Late(host_)(L"NewCollection"), XyPlane());
       },
       E_INVALIDARG, L"OccurrenceMirrorPatterns.CreateDefinition failed: components is empty"},
      {"a mirror about an axis", [&] { return mirror.Assign(L"MirrorPlane", ZAxis()); },
       E_INVALIDARG, L"MirrorPlane is of the wrong kind (a plane)"},
      {"a mirror of no definition", [&] { return Mirrors()(L"Add", Nothing()); }, E_INVALIDARG,
       L"OccurrenceMirrorPatterns.Add failed: definition is not given"},
      {"a circular pattern of no copies",
       [&] { return Patterns()(L"AddCircularPattern", Components(), ZAxis(), true, 1.0, LONG{0}); },
       E_INVALIDARG,
       L"OccurrencePatterns.AddCircularPattern failed: count is out of its range (1 to 1000000)"},
      {"a circular pattern of more copies than a whole number of 32 bits counts",
       [&] { return Patterns()(L"AddCircularPattern", Components(), ZAxis(), true, 1.0, 1e12); },
       DISP_E_OVERFLOW,
       L"OccurrencePatterns.AddCircularPattern failed: count is out of its range (a whole number "
       L"of 32 bits)"},
      {"a row count that rounds to none",
       [&] {
         return Patterns()(L"AddRectangularPattern", Components(), XAxis(), true, 1.0, LONG{2},
                           ZAxis(), true, 1.0, L"0.4");
       },
       E_INVALIDARG,
       L"OccurrencePatterns.AddRectangularPattern failed: rowCount is out of its range (1 to "
       L"1000000)"},
      {"a grid of more elements than a pattern holds",
       [&] {
         return Patterns()(L"AddRectangularPattern", Components(), XAxis(), true, 1.0, LONG{2000},
                           ZAxis(), true, 1.0, LONG{1000});
       },
       E_INVALIDARG,
       L"OccurrencePatterns.AddRectangularPattern failed: an argument is out of its range (1 to "
       L"1000000 elements in all)"},
      // 65536 times 65537 is 65536 past a multiple of 2 to the 32nd.
      {"a grid whose elements in all pass a 32-bit count",
       [&] {
         return Patterns()(L"AddRectangularPattern", Components(), XAxis(), true, 1.0, LONG{65536},
                           ZAxis(), true, 1.0, LONG{65537});
       },
       E_INVALIDARG,
       L"OccurrencePatterns.AddRectangularPattern failed: an argument is out of its range (1 to "
       L"1000000 elements in all)"},
      {"an element of row 0",
       [&] {
         const Late grid = Patterns()(L"AddRectangularPattern", Components(), XAxis(), true, 1.0,
                                      LONG{2}, ZAxis(), true, 1.0, LONG{3});
         return grid(L"OccurrencePatternElement", LONG{0}, LONG{1});
       },
       E_INVALIDARG,
       L"RectangularOccurrencePattern.OccurrencePatternElement failed: row is out of its range "
       L"(1 to 3)"},
      {"an angle offset in millimetres",
       [&] {
         return Patterns()(L"AddCircularPattern", Components(), ZAxis(), true, L"5 mm", LONG{2});
       },
       E_INVALIDARG,
       L"OccurrencePatterns.AddCircularPattern failed: angleOffset is a length where an angle is "
       L"due"},
      {"a column offset in degrees",
       [&] {
         return Patterns()(L"AddRectangularPattern", Components(), XAxis(), true, L"5 deg",
                           LONG{2});
       },
       E_INVALIDARG,
       L"OccurrencePatterns.AddRectangularPattern failed: columnOffset is an angle where a length "
       L"is due"},
      {"a pattern of no such name", [&] { return Patterns()(L"Item", L"no such"); }, E_INVALIDARG,
       L"OccurrencePatterns.Item failed: no item is named \"no such\""},
      {"a component's choice of no code",
       [&] { return mirror(L"MirrorComponents")(L"Item", 1).Assign(L"Choice", LONG{0}); },
       E_INVALIDARG, L"Choice is an unknown code"},
      {"a mirror given a component that it takes already",
       [&] { return mirror(L"MirrorComponents")(L"Add", Late(bolt_)); }, E_FAIL,
       L"MirrorComponents.Add failed: component is already one of the components to mirror"},
  });
}

}  // namespace
