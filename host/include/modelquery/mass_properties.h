#pragma once

#include <optional>
#include <string>

#include "basekit/guid.h"
#include "modelquery/moments.h"
#include "platform/export.h"
#include "platform/interface_id.h"

// The host measures in grams and centimetres. A precision is a relative error.

enum class MIxAccuracy { kLow = 1, kMedium, kHigh, kVeryHigh };

// What a computation of mass properties is asked for.
struct KX_HOST_API MIxMassPropRequestor {
  static double GetReqAccuracy(MIxAccuracy level);

  // Is met by any results at all.
  static MIxMassPropRequestor Presence();

  double volumePrecision = 0;
  double areaPrecision = 0;
  bool cacheResults = true;
};

// A volume, an area or a mass.
struct MIxMeasure {
  std::optional<double> value = 0;  // Missing when it is beyond the modeler.
  bool overridden = false;
  double byQuantity = 0;  // With each component counted by its listed quantity.
  double cosmetic = 0;
};

// The results of a computation.
struct MIxMassPropState {
  bool IsInvalid() const { return invalid; }

  // A component could not be reached, so nothing is known.
  bool invalid = false;

  MIxMeasure volume = {};
  MIxMeasure area = {};
  MIxMeasure mass = {};

  // How the mass lies about the origin; missing when that is not known.
  std::optional<MIxMoments> distribution = MIxMoments();

  double volumePrecision = 0;
  double areaPrecision = 0;

  // Why the measures are unknown, where the computation knows it; empty else. It is kept with
  // the results, so that a read of kept results says it as the first read did.
  std::wstring unknownBecause = {};
};

class MIxShape;

// What a solid of the density measures; nothing is known of a missing shape or one without
// moments.
KX_HOST_API MIxMassPropState MIxStateOfShape(const MIxShape* shape, double density);

// Computes the mass properties of one database's component, and caches them until it changes.
class IFxMassProp {
 public:
  static constexpr UTxGUID kId = KxGuid("5C1E7A92-3D46-4B8F-A0D7-92E4C6B1F038");

  virtual ~IFxMassProp() = default;

  // Whether cached results meet the request.
  virtual bool IsAvailable(const MIxMassPropRequestor& request) const = 0;
  virtual MIxMassPropState Calculate(const MIxMassPropRequestor& request) = 0;
};
