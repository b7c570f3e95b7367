// Which class serves each kind of extent.

#include "features/extents/distance_extents.h"
#include "features/extents/termination_extents.h"
#include "features/swept/coil/coil_extents.h"

namespace {

// Both maker templates share this signature, so a row can hold either, whether or not its class
// knows of a second direction.
struct ExtentKind {
  PartFeatureExtentEnum kind;
  CComPtr<CKxPartFeatureExtentBase> (*make)(CKxPartFeatureBase& owner, bool second);
};

// The direction is dropped, which loses nothing: KxMakeExtent has already refused `second` for the
// kinds that use this maker.
template <class Class>
CComPtr<CKxPartFeatureExtentBase> Make(CKxPartFeatureBase& owner, bool) {
  // The CComPtr built from the raw pointer counts a reference of its own.
  return KxNew<Class>(owner).p;
}

template <class Class>
CComPtr<CKxPartFeatureExtentBase> MakeOfDirection(CKxPartFeatureBase& owner, bool second) {
  return KxNew<Class>(owner, second).p;
}

// Flange and sheet-metal extents have rows of their own where those kinds are built.
constexpr ExtentKind kExtentKinds[] = {
    {kDistanceExtent, MakeOfDirection<CKxDistanceExtent>},
    {kAngleExtent, MakeOfDirection<CKxAngleExtent>},
    {kFullSweepExtent, Make<CKxFullSweepExtent>},
    {kToNextExtent, Make<CKxToNextExtent>},
    {kToExtent, Make<CKxToExtent>},
    {kFromToExtent, Make<CKxFromToExtent>},
    {kThroughAllExtent, Make<CKxThroughAllExtent>},
    {kCutAcrossBendsExtent, Make<CKxCutAcrossBendsExtent>},
    {kDistanceFromFaceExtent, Make<CKxDistanceFromFaceExtent>},
    {kPitchAndRevolutionCoilExtent, Make<CKxPitchAndRevolutionCoilExtent>},
    {kRevolutionAndHeightCoilExtent, Make<CKxRevolutionAndHeightCoilExtent>},
    {kPitchAndHeightCoilExtent, Make<CKxPitchAndHeightCoilExtent>},
    {kSpiralCoilExtent, Make<CKxSpiralCoilExtent>},
};

}  // namespace

// Asking for the second kToExtent fails before the table is searched, while the second
// kDistanceExtent reaches its row. A new kind needs a row, and if it has two directions also a
// place in the condition below.
HRESULT KxMakeExtent(CKxPartFeatureBase& owner, PartFeatureExtentEnum kind, bool second,
                     CComPtr<CKxPartFeatureExtentBase>& extent) {
  // Only distances and angles have a second direction of their own.
  KX_REQUIRE(!second || kind == kDistanceExtent || kind == kAngleExtent, E_FAIL);
  for (const ExtentKind& row : kExtentKinds) {
    if (row.kind == kind) {
      extent = row.make(owner, second);
      // A null object from the maker is reported as lack of memory, a kind without a row as
      // E_FAIL.
      return extent ? S_OK : E_OUTOFMEMORY;
    }
  }
  return E_FAIL;
}
