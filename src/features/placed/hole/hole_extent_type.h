#pragma once

#include "dsgmodel/features/extent_states.h"
#include "idl/features/extents.h"
#include "platform/com.h"

// The kind of extent that a hole's or a slot's termination state stands for; E_FAIL for one that
// no extent of theirs has.
inline HRESULT KxHoleExtentType(RDxTerminationEnum termination, PartFeatureExtentEnum& kind) {
  switch (termination) {
    case RDxTerminationEnum::kDistance:
      kind = kDistanceExtent;
      return S_OK;
    case RDxTerminationEnum::kThroughAll:
      kind = kThroughAllExtent;
      return S_OK;
    case RDxTerminationEnum::kTo:
      kind = kToExtent;
      return S_OK;
    default:
      return E_FAIL;
  }
}
