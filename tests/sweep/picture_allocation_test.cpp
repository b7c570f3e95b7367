#include <filesystem>
#include <fstream>

#include "app/sketch_builder.h"
#include "idl/sketch/images.h"
#include "idl/sketch/planar_sketch.h"
#include "support/host_test.h"
#include "support/transients.h"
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

  // Runs `call` with each of its allocations failing in turn, until it goes through without one
  // failing; `count` tells how many pictures the sketch holds and `linked` whether they still are.
  void ExpectEachFailureRefused(const std::function<HRESULT()>& call, LONG count,
                                bool linked) const {
    for (size_t failing = 1;; ++failing) {
      HRESULT result = E_FAIL;
      const FailingAllocator::Count counted =
          FailingAllocator::Run(failing, [&] { result = call(); });
      if (!counted.failed) {
        ASSERT_OK(result);
        return;
      }
      if (SUCCEEDED(result)) {
        EXPECT_TRUE(counted.failedQuietly) << "allocation " << failing;
        return;
      }
      EXPECT_HR(result, E_OUTOFMEMORY) << "allocation " << failing;
      ASSERT_EQ(images_(L"Count").Integer(), count) << "allocation " << failing;
      if (count != 0) {
        ASSERT_EQ(images_(L"Item", LONG{1})(L"LinkedToFile").Flag(), linked)
            << "allocation " << failing;
      }
    }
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
  ExpectEachFailureRefused([&] { return Add(); }, 0, true);
  ASSERT_EQ(images_(L"Count").Integer(), 1);
  const Late image = images_(L"Item", LONG{1});
  const CComPtr<SketchImage> early = image.As<SketchImage>();
  ExpectEachFailureRefused([&] { return early->ImageOperation6(); }, 1, true);
  EXPECT_FALSE(image(L"LinkedToFile").Flag());
}

}  // namespace
