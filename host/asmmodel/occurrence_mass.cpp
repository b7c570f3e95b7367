#include "asmmodel/occurrence_mass.h"

#include "dsgmodel/occurrence_path.h"
#include "objstore/services.h"

bool AmKxOccurrenceUtil::IsMassPropertiesAvailable(const FBxPath& path,
                                                   const MIxMassPropRequestor& request) {
  const auto* service = KxGetInterface<IFxMassProp>(path.End());
  return service && service->IsAvailable(request);
}

MIxMassPropState AmKxOccurrenceUtil::GetMassProperties(const FBxPath& path,
                                                       const MIxMassPropRequestor& request) {
  auto* service = KxGetInterface<IFxMassProp>(path.End());
  ZmGeMatrix3d transform;
  if (!service || FAILED(RDxOccurrenceUtil::GetNetTransform(path, transform))) {
    return {.invalid = true};
  }
  MIxMassPropState state = service->Calculate(request);
  if (state.distribution) {
    state.distribution = state.distribution->Moved(transform);
  }
  return state;
}
