#include <filesystem>
#include <fstream>

#include "app/sketch_builder.h"
#include "idl/sketch/images.h"
#include "idl/sketch/planar_sketch.h"
#include "support/host_test.h"
#include "support/transients.h"
#include "sweep/each_allocation.h"
#include "sweep/failing_allocator.h"

namespace {

// A picture read from its file, with each allocation of the call failing in turn: the stream that
// cannot be opened for want of memory is not taken for an empty file, so the call fails with
// E_OUTOFMEMORY and places or embeds nothing, until it goes through.
class PictureAllocationTest : public HostTest {
 protected:
  PictureAllocationTest() { std::ofstream(file_, std::ios::binary) << "not decoded"; }
  ~PictureAllocationTest() override { std::filesystem::remove(file_); }

  // Made before the calls, so that the test itself allocates nothing while they are armed.
  HRESULT Add() const {
    CComPtr<SketchImage> image;
    return early_->Add(name_, position_, VARIANT_TRUE, &image);
  }

  const std::filesystem::path file_ =
      std::filesystem::absolute("a_picture_whose_folder_and_name_are_long_enough.png");
  const TestDocument part_ = NewPart();
  const CComPtr<PlanarSketch> sketch_ = part_.Wrap<PlanarSketch>(KxSeedPlanarSketch(part_));
  const Late images_ = Late(sketch_)(L"SketchImages");
  const CComPtr<SketchImages> early_ = images_.As<SketchImages>();
  const CComBSTR name_{file_.wstring().c_str()};
  const CComPtr<Point2d> position_ = Transient<Point2d>(ZmGePoint2d(1, 2));
};

TEST_F(PictureAllocationTest, AFileThatCannotBeOpenedIsNotReadAsEmpty) {
  if (!FailingAllocator::IsPresent())
    GTEST_SKIP() << "allocations fail on purpose in the Linux build only";
  const std::vector<RSeDatabase*> databases{&part_.Database()};
  ExpectEachAllocationFailureRefused(databases, [&] { return Add(); });
  ASSERT_EQ(images_(L"Count").Integer(), 1);
  const Late image = images_(L"Item", LONG{1});
  const CComPtr<SketchImage> early = image.As<SketchImage>();
  ExpectEachAllocationFailureRefused(databases, [&] { return early->ImageOperation6(); });
  EXPECT_FALSE(image(L"LinkedToFile").Flag());
}

}  // namespace
