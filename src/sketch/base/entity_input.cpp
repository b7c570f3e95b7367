/*
 * Checks what clients pass to sketch geometry and turns it into model objects, positions and
 * sizes. A refusal goes through `KxRefuseArgument` with the argument's name and the kind of fault,
 * so the order of the checks decides which fault the client is told.
 */
#include "sketch/base/entity_input.h"

#include <cmath>

#include "apikit/argument_refusal.h"
#include "core/arguments/objects.h"
#include "core/transient.h"
#include "geomlib/tolerance.h"
#include "idl/sketch/points.h"

namespace {

// A circle of the largest size still has an area, and room around it for its centre's
// coordinates.
constexpr double kLargestSize = 1e150;
// Ties the constants to the range written out in the refusals below; changing either one stops the
// build until those texts are changed as well. The square of 1e150 is 1e300, which a double still
// holds.
static_assert(ZmGeContext::gTol.equalPoint() == 1e-10 && kLargestSize == 1e150,
              "the range that refusals give");

HRESULT RequireMagnitude(double value, std::wstring_view argument, std::wstring_view range) {
  using enum KxArgumentFault;
  // Comes before the range check, so that NaN and infinity are reported as not finite rather than
  // out of range.
  KX_REQUIRE(std::isfinite(value), KxRefuseArgument(E_INVALIDARG, argument, kNotFinite));
  KX_REQUIRE(ZmGeIsSize(std::abs(value)) && std::abs(value) <= kLargestSize,
             KxRefuseArgument(E_INVALIDARG, argument, kOutOfRange, range));
  return S_OK;
}

}  // namespace

RDxGeometry2* KxGetSketchGeometryOfEntity(IUnknown* object, bool allowInBlock) {
  const RDxIGeometry2 view = KxGetSketchEntityView(object);
  return allowInBlock ? view.GetGeometry() : view.GetOnlyGeometry();
}

HRESULT KxGetEntityHandle(IUnknown* object, KxObjectHandle& handle, std::wstring_view argument) {
  using enum KxArgumentFault;
  const CComQIPtr<_IKxObjectSupport> support(object);
  // A null object gives a null `support` as well, so `object` itself tells a missing argument from
  // a wrong one.
  KX_REQUIRE(support, KxRefuseArgument(E_FAIL, argument, object ? kWrongKind : kNotGiven));
  const HRESULT found = support->GetObject(&handle);
  KX_REQUIRE(SUCCEEDED(found), KxRefuseArgument(found, argument, kGone));
  return found;
}

HRESULT KxGetPoint2dInput(IUnknown* object, KxPoint2dInput& input, std::wstring_view argument) {
  using enum KxArgumentFault;
  // Clears what an earlier use left. For a transient point `point` stays null and just `position`
  // is filled; a sketch point fills both.
  input = {};
  KX_REQUIRE(object, KxRefuseArgument(E_INVALIDARG, argument, kNotGiven));
  if (!KxAnswersAny<SketchPoint>(object)) {
    KX_REQUIRE(SUCCEEDED(KxReadTransient(object, input.position, E_INVALIDARG)),
               KxRefuseArgument(E_INVALIDARG, argument, kWrongKind, L"a SketchPoint or a Point2d"));
    return S_OK;
  }
  // An object may answer to `SketchPoint` without having a way back to the model; it is refused
  // before a view is made of it.
  KX_REQUIRE(KxAnswersAny<_IKxObjectSupport>(object),
             KxRefuseArgument(E_FAIL, argument, kWrongKind, L"a SketchPoint or a Point2d"));
  input.point = RDxIPoint2(KxGetSketchEntityView(object));
  KX_REQUIRE(input.point, KxRefuseArgument(E_INVALIDARG, argument, kGone));
  input.position = input.point.GetPosition();
  return S_OK;
}

HRESULT KxRequireSize(double value, std::wstring_view argument) {
  constexpr std::wstring_view kRange = L"above 1e-10, up to 1e150";
  KX_TRY(RequireMagnitude(value, argument, kRange));
  // The magnitude check ignores the sign: -5 passes it and is refused here, with the same range.
  KX_REQUIRE(value > 0,
             KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kOutOfRange, kRange));
  return S_OK;
}

HRESULT KxRequireSizeEitherWay(double value, std::wstring_view argument) {
  return RequireMagnitude(value, argument, L"above 1e-10, up to 1e150, either way");
}

HRESULT KxRequireNotBelowZero(double value, std::wstring_view argument) {
  using enum KxArgumentFault;
  // NaN would also fail the comparison below, but would then be reported as out of range.
  KX_REQUIRE(!std::isnan(value), KxRefuseArgument(E_INVALIDARG, argument, kNotFinite));
  KX_REQUIRE(value >= 0, KxRefuseArgument(E_INVALIDARG, argument, kOutOfRange, L"0 or more"));
  return S_OK;
}

HRESULT KxRequireEntityOf(const RDxPlanarSketch& sketch, const RDxIGeometry2& entity,
                          std::wstring_view argument) {
  using enum KxArgumentFault;
  // No entity counts as one of this sketch, so it passes both checks.
  const RDxPlanarSketch* owner = entity ? entity.GetPlanarSketch() : &sketch;
  // The document is compared first, so that an entity from elsewhere is not reported as merely
  // belonging to another sketch.
  KX_REQUIRE(owner == &sketch || owner->Database() == sketch.Database(),
             KxRefuseArgument(E_INVALIDARG, argument, kOtherDocument));
  KX_REQUIRE(owner == &sketch,
             KxRefuseArgument(E_INVALIDARG, argument, kWrongKind, L"an entity of another sketch"));
  return S_OK;
}
