// What a mate costs to make between two newly placed blocks in an assembly of many constraints,
// what a step of a mate's drive costs there, and what each constraint costs to reach by its index
// in a loop over them all, that edits each or not, each over the same in an assembly of few.

#include <algorithm>
#include <utility>

#include "figures.h"
#include "idl/assembly/constraints.h"
#include "idl/assembly/drive_settings.h"
#include "idl/components.h"
#include "idl/enumerators.h"
#include "idl/parameters/parameter.h"
#include "idl/topology.h"
#include "measure.h"
#include "platform/atl/com_bstr.h"
#include "platform/atl/com_variant.h"

namespace {

constexpr int kFewConstraints = 100;
constexpr int kManyConstraints = 2'000;
constexpr int kTimedMates = 50;
constexpr int kTimedSteps = 50;
constexpr int kFewIndexed = 100;
constexpr int kManyIndexed = 1'000;

// An assembly of blocks, each a placement of one 2 cm cube.
class BlocksAssembly {
 public:
  BlocksAssembly() {
    CComPtr<SurfaceBody> cube;
    Check(part_->AddBlock(2, 2, 2, &cube));
    Check(cube->get_Faces(&faces_));
    CComPtr<IDispatch> constraints;
    Check(assembly_->get_AssemblyConstraints(&constraints));
    constraints_ = CComQIPtr<AssemblyConstraints>(constraints);
  }

  CComPtr<ComponentOccurrence> Place(bool grounded) {
    CComPtr<ComponentOccurrence> occurrence;
    Check(assembly_->Place(part_, 5.0 * placed_++, 0, 0, &occurrence));
    Check(occurrence->put_Grounded(grounded ? VARIANT_TRUE : VARIANT_FALSE));
    return occurrence;
  }

  // So many mates between two grounded blocks of their own.
  void AddMates(int count) {
    const CComPtr<ComponentOccurrence> first = Place(true);
    const CComPtr<ComponentOccurrence> second = Place(true);
    for (int made = 0; made < count; ++made)
      Mate(first, second);
  }

  // A mate of the right face of one to the left face of the other.
  CComPtr<MateConstraint> Mate(ComponentOccurrence* one, ComponentOccurrence* two) {
    CComPtr<MateConstraint> mate;
    Check(constraints_->AddMate(FaceOf(one, 4), FaceOf(two, 6), CComVariant(0.5),
                                kPlanarOrOtherEntity, kPlanarOrOtherEntity, CComVariant(),
                                CComVariant(), &mate));
    return mate;
  }

  // Each constraint by its index, as a loop of a script reaches them.
  void ReachEach(int count) {
    for (LONG index = 1; index <= count; ++index) {
      CComPtr<AssemblyConstraint> constraint;
      Check(constraints_->get_Item(CComVariant(index), &constraint));
    }
  }

  // The same, giving each mate another offset once it is reached; the seconds of the reaching.
  double ReachAndEditEach(int count) {
    double seconds = 0;
    for (LONG index = 1; index <= count; ++index) {
      CComPtr<AssemblyConstraint> constraint;
      seconds += Seconds([&] { Check(constraints_->get_Item(CComVariant(index), &constraint)); });
      CComPtr<Parameter> offset;
      Check(CComQIPtr<MateConstraint>(constraint)->get_Offset(&offset));
      Check(offset->put_Value(CComVariant(0.25 + 0.5 * (edits_++ % 2))));
    }
    return seconds;
  }

 private:
  CComPtr<IDispatch> FaceOf(ComponentOccurrence* occurrence, LONG index) {
    CComPtr<::Face> face;
    CComPtr<IDispatch> proxy;
    Check(faces_->get_Item(index, &face));
    Check(occurrence->CreateGeometryProxy(face, &proxy));
    return proxy;
  }

  CComPtr<HostDocument> part_ = NewPart();
  CComPtr<HostDocument> assembly_ = NewAssembly();
  CComPtr<Faces> faces_;
  CComPtr<AssemblyConstraints> constraints_;
  int placed_ = 0;
  int edits_ = 0;
};

double AddGrowth() {
  const auto secondsAmong = [](int count) {
    BlocksAssembly assembly;
    assembly.AddMates(count);
    std::vector<CComPtr<ComponentOccurrence>> pairs;
    for (int made = 0; made < 2 * kTimedMates; ++made)
      pairs.push_back(assembly.Place(made % 2 == 0));
    int next = 0;
    return SecondsEach(kTimedMates, [&] {
      assembly.Mate(pairs[next], pairs[next + 1]);
      next += 2;
    });
  };
  return secondsAmong(kManyConstraints) / secondsAmong(kFewConstraints);
}

// A step of the drive of a mate that moves a free block, without collision detection.
double StepGrowth() {
  const auto secondsAmong = [](int count) {
    BlocksAssembly assembly;
    assembly.AddMates(count);
    const CComPtr<ComponentOccurrence> fixed = assembly.Place(true);
    const CComPtr<ComponentOccurrence> free = assembly.Place(false);
    CComPtr<DriveSettingsObject> drive;
    Check(assembly.Mate(fixed, free)->get_DriveSettings(&drive));
    Check(drive->put_StartValue(CComBSTR(L"0 cm")));
    Check(drive->put_EndValue(CComBSTR(L"1000 cm")));
    Check(drive->SetIncrement(kAmountOfValueDriveIncrement, CComBSTR(L"0.5 cm")));
    Check(drive->put_PauseDelay(0));
    Check(drive->GoToStart());
    return SecondsEach(kTimedSteps, [&] { Check(drive->StepForward()); });
  };
  return secondsAmong(kManyConstraints) / secondsAmong(kFewConstraints);
}

// The cost of one constraint by its index in a loop over all of them, and in one that edits each
// constraint that it reaches: the larger growth of the two.
double IndexGrowth() {
  const auto secondsAmong = [](int count) {
    BlocksAssembly assembly;
    assembly.AddMates(count);
    assembly.ReachEach(count);
    const double reaching = SecondsEach(1, [&] { assembly.ReachEach(count); }) / count;
    return std::pair(reaching, assembly.ReachAndEditEach(count) / count);
  };
  const auto [fewReaching, fewEditing] = secondsAmong(kFewIndexed);
  const auto [manyReaching, manyEditing] = secondsAmong(kManyIndexed);
  return std::max(manyReaching / fewReaching, manyEditing / fewEditing);
}

}  // namespace

Figures AssemblyFigures() {
  return {{"constraint_add_growth", AddGrowth},
          {"drive_step_growth", StepGrowth},
          {"constraint_index_growth", IndexGrowth}};
}
