#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "paramcore/constraint.h"

// Faces that serve as a datum.
class KX_HOST_API DUx3daDatumFeature : public RDxConstraint {
  RSE_OBJECT(DUx3daDatumFeature, RDxConstraint);
};

// A datum, with its features and targets.
class KX_HOST_API DUx3daDatumCollector : public RDxConstraint {
  RSE_OBJECT(DUx3daDatumCollector, RDxConstraint);
};

// A datum reference frame.
class KX_HOST_API DUx3daDRF : public RDxConstraint {
  RSE_OBJECT(DUx3daDRF, RDxConstraint);
};

// Faces that are toleranced together, on behalf of some client.
class KX_HOST_API DUx3daToleranceFeature : public RDxConstraint {
  RSE_OBJECT(DUx3daToleranceFeature, RDxConstraint);

  static constexpr LONG kTypeCode = 0x5029900;

  explicit DUx3daToleranceFeature(std::wstring clientId) : clientId_(std::move(clientId)) {}

  LONG GetTypeCode() const override { return kTypeCode; }
  const std::wstring& GetClientId() const { return clientId_; }

 private:
  const std::wstring clientId_;
};

namespace DUx3dAnnotationUtil {

// The client of the tolerance features that only carry freely written frames.
inline constexpr std::wstring_view kUnrestrictedGDnTCLSID =
    L"{2049EA44-110A-42BA-A0D8-4880D0A511B2}";

inline bool IsUnrestrictedGDnTCLSID(std::wstring_view clientId) {
  return clientId == kUnrestrictedGDnTCLSID;
}

}  // namespace DUx3dAnnotationUtil
