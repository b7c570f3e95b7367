/*
 * Puts calls on annotation, joint, pattern and helix definitions through
 * ExpectEachAllocationFailureRefused. Each test builds a scene, reaches a definition through
 * late-bound calls or the scene's own objects, and asserts that it was found. It then hands over
 * the scene's databases with a lambda that makes one call. Whatever that call takes as input is
 * made before, so that the counted allocations belong to the call and not to the test's
 * preparation.
 */
#include "annotations/gdt/datums_scene.h"
#include "annotations/gdt/feature_control_frames_scene.h"
#include "assembly/joints_scene.h"
#include "idl/annotations/gdt/datums.h"
#include "idl/annotations/gdt/feature_control_frames.h"
#include "idl/assembly/joints.h"
#include "idl/sketch/patterns.h"
#include "idl/sketch3d/helical_curves.h"
#include "platform/atl/com_safe_array.h"
#include "relations/patterns_scene.h"
#include "sketch/helical_curves3d_scene.h"
#include "support/host_test.h"
#include "support/late.h"
#include "sweep/each_allocation.h"
#include "sweep/failing_allocator.h"

namespace {

// Definitions that read back, copy or take what they hold, with each allocation of the call
// failing in turn: a face, a value or a reference that could not be made for want of memory is not
// taken for one that is missing, nor exhausted memory for a refusal, so the call fails with
// E_OUTOFMEMORY until it goes through.
class DefinitionAllocationTest : public HostTest {
 protected:
  void SetUp() override {
    if (!FailingAllocator::IsPresent())
      GTEST_SKIP() << "allocations fail on purpose in the Linux build only";
  }

  // The pointers are borrowed from the scene's documents, so the tests keep the scene in a local
  // for as long as they use them.
  static std::vector<RSeDatabase*> DatabasesOf(const Scene& scene) {
    std::vector<RSeDatabase*> databases;
    for (const TestDocument& document : scene.documents)
      databases.push_back(&document.Database());
    return databases;
  }

  static CComPtr<AssemblyJointDefinition> FirstJointDefinition(const Scene& scene) {
    return Late(scene.documents[1].Script())(L"AssemblyJoints")(L"Item", LONG{1})(L"Definition")
        .As<AssemblyJointDefinition>();
  }

  // Both ways of writing the elements that a sketch pattern leaves out copy the client's array, and
  // a copy of the definition copies them again.
  template <class Definition>
  static void ExpectSuppressionCopied(const std::vector<RSeDatabase*>& databases,
                                      IUnknown* object) {
    // Null when the object is not of the expected kind, which the assertion turns into a failure.
    // It returns from this helper alone, so the test goes on to its next pattern.
    const CComQIPtr<Definition> definition(object);
    ASSERT_TRUE(definition);
    const std::vector<LONG> positions{1};
    CComSafeArray<LONG> suppressed;
    ASSERT_OK(suppressed.Assign(positions));
    ExpectEachAllocationFailureRefused(
        databases, [&] { return definition->put_SuppressedElements(suppressed); });
    ExpectEachAllocationFailureRefused(databases, [&] {
      // The by-reference form takes the address of the array pointer. A fresh local for each
      // attempt keeps the callee from changing the pointer that `suppressed` holds.
      SAFEARRAY* given = suppressed;
      return definition->put_SuppressedElementsByRef(&given);
    });
    ExpectEachAllocationFailureRefused(databases, [&] {
      // Declared inside the call, so that each attempt starts with a null pointer and releases its
      // copy before the next one.
      CComPtr<Definition> copy;
      return definition->Copy(&copy);
    });
  }
};

TEST_F(DefinitionAllocationTest, AFrameHandsOutEachFaceItLiesOn) {
  const Scene scene = FeatureControlFramesScene();
  const Late frame = Late(scene.documents[0].Script())(L"ModelAnnotations")(
      L"FeatureControlFrames")(L"Item", LONG{1});
  const CComPtr<ModelFeatureControlFrameDefinition> definition =
      frame(L"Definition").As<ModelFeatureControlFrameDefinition>();
  ASSERT_TRUE(definition);
  ExpectEachAllocationFailureRefused(DatabasesOf(scene), [&] {
    CComPtr<ObjectCollection> geometry;
    return definition->get_AssociatedGeometry(&geometry);
  });
}

TEST_F(DefinitionAllocationTest, ADatumTakesTheSizesOfItsTargets) {
  const Scene scene = DatumsScene();
  const Late datum =
      Late(scene.documents[0].Script())(L"ModelAnnotations")(L"Datums")(L"Item", LONG{1});
  const CComPtr<ModelDatumDefinition> definition = datum(L"Definition").As<ModelDatumDefinition>();
  const CComPtr<ModelDatumTargetsDefinition> targets =
      datum(L"DatumTargets")(L"Definition").As<ModelDatumTargetsDefinition>();
  ASSERT_TRUE(definition && targets);
  // One array of two sizes serves all four writes. Each round takes its digests anew, so what a
  // successful write leaves behind is the starting point of the next round and not a difference
  // that fails it.
  const std::vector<double> sizes{0.4, 0.5};
  CComSafeArray<double> values;
  ASSERT_OK(values.Assign(sizes));
  const std::vector<RSeDatabase*> databases = DatabasesOf(scene);
  ExpectEachAllocationFailureRefused(databases, [&] { return definition->put_AreaWidths(values); });
  ExpectEachAllocationFailureRefused(databases,
                                     [&] { return definition->put_AreaHeights(values); });
  ExpectEachAllocationFailureRefused(databases, [&] { return targets->put_AreaWidths(values); });
  ExpectEachAllocationFailureRefused(databases, [&] { return targets->put_AreaHeights(values); });
}

TEST_F(DefinitionAllocationTest, AJointCopiesItsOriginsWhole) {
  const Scene scene = JointsScene();
  const CComPtr<AssemblyJointDefinition> definition = FirstJointDefinition(scene);
  ASSERT_TRUE(definition);
  ExpectEachAllocationFailureRefused(DatabasesOf(scene), [&] {
    CComPtr<AssemblyJointDefinition> copy;
    return definition->Copy(&copy);
  });
}

TEST_F(DefinitionAllocationTest, ASketchPatternCopiesTheElementsItLeavesOut) {
  const Scene scene = SketchPatternsScene();
  const std::vector<RSeDatabase*> databases = DatabasesOf(scene);
  // The objects' places in the scene must match these types: the circular pattern at 1, the
  // rectangular one at 2. A scene put in another order fails the query in the helper.
  ExpectSuppressionCopied<SketchCircularPatternDefinition>(databases, scene.objects[1]);
  ExpectSuppressionCopied<SketchRectangularPatternDefinition>(databases, scene.objects[2]);
}

TEST_F(DefinitionAllocationTest, AJointRereadsItsDefinitionWhenEdited) {
  const Scene scene = JointsScene();
  const CComPtr<AssemblyJointDefinition> definition = FirstJointDefinition(scene);
  ASSERT_TRUE(definition);
  // The type is read first and written back, so that the call asks for the type the joint already
  // has; the initial value is overwritten.
  AssemblyJointTypeEnum type = kRigidJointType;
  ASSERT_OK(definition->get_JointType(&type));
  const std::vector<RSeDatabase*> databases = DatabasesOf(scene);
  ExpectEachAllocationFailureRefused(databases, [&] { return definition->put_JointType(type); });
  ExpectEachAllocationFailureRefused(databases, [&] { return definition->SetOriginOneAsSimple(); });
}

TEST_F(DefinitionAllocationTest, AVariableHelixCopiesEachRow) {
  const Scene scene = HelicalCurves3DScene();
  const CComPtr<HelicalCurveDefinition> definition =
      Late(scene.documents[0].Script())(L"Sketches3D")(L"Item", LONG{1})(L"HelicalCurves")(
          L"Item", LONG{2})(L"Definition")
          .As<HelicalCurveDefinition>();
  ASSERT_TRUE(definition);
  // Makes sure that the second helix has a variable shape. With another shape the copy could pass
  // without touching a row.
  ASSERT_TRUE(CComQIPtr<HelicalCurveVariableShapeDefinition>(definition));
  ExpectEachAllocationFailureRefused(DatabasesOf(scene), [&] {
    CComPtr<HelicalCurveDefinition> copy;
    return definition->Copy(&copy);
  });
}

}  // namespace
