#include <limits>

#include "assembly/joint_test.h"
#include "idl/assembly/constraints.h"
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
  const Late definition = Joints()(L"CreateAssemblyJointDefinition", LONG{kRigidJointType},
                                   Centre(a_, kTop), Centre(b_, kBottom));
  ExpectRefusals({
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
  });
}

}  // namespace
