#pragma once

#include <optional>

#include "core/automation.h"
#include "core/object_support.h"
#include "idl/mass.h"
#include "modelquery/inertia_tensor.h"
#include "modelquery/mass_properties.h"
#include "objpaths/passive_occ_path.h"

class FBxPath;
class RDxComponent;
class RSeDatabase;

// The mass properties of a document, of its flat pattern, or of one occurrence in it. It keeps
// only its settings: every read asks the host afresh.
class CKxMassProps final : public KxAutomation<XObjectSupport, MassProperties> {
 public:
  CKxMassProps(KxObject& factory, bool flatPattern);
  CKxMassProps(KxObject& factory, RDxPassiveOccPath occurrence);

  LONG TypeCode() const override { return kMassPropertiesObject; }

  KX_MEMBERS(MassProperties);

 private:
  using Measure = MIxMeasure MIxMassPropState::*;

  // The inertia about the centre of mass, in the host's units.
  struct Inertia {
    ZmGePoint3d center;
    double mass = 0;
    MIxInertiaTensor tensor;
  };

  HRESULT GetSubject(RDxComponent*& subject);
  HRESULT GetDatabase(RSeDatabase*& database);
  // The path of the occurrence measured, in the document; E_FAIL, saying so, once it is deleted.
  HRESULT GetOccurrencePath(RSeDatabase& database, FBxPath& path) const;
  HRESULT RequireAssembly();
  HRESULT SetOverrides(double mass, double volume);

  HRESULT GetMeasure(Measure which, double* result);
  // E_FAIL for a measure that is not known, saying why where the subject or the results know.
  HRESULT FailUnknown(Measure which, const MIxMassPropState& state);
  static HRESULT FailAsResultsSay(const MIxMassPropState& state);
  HRESULT IsOverridden(Measure which, VARIANT_BOOL* result);
  // Fails, saying why, where the centre, or unless `ofMoments` is false the moments, overflow.
  HRESULT GetInertia(Inertia& inertia, bool ofMoments = true);

  HRESULT Compute(MIxMassPropState& state);
  HRESULT AskHost(MIxMassPropState& state);
  MIxMassPropRequestor Request() const;
  double RequiredPrecision() const;
  std::optional<double> IfCoarse(double precision) const;
  bool RemembersPrecisions() const { return areaPrecision_ || volumePrecision_; }
  void ForgetPrecisions();

  const bool flatPattern_ = false;
  const RDxPassiveOccPath occurrence_;

  MIxAccuracy level_ = MIxAccuracy::kLow;
  bool cacheResults_ = true;
  bool includeCosmetic_ = false;
  bool quantityValues_ = false;

  // What the last computation achieved, when that was coarser than required. Asking for no more
  // lets the host answer from its cache.
  std::optional<double> areaPrecision_;
  std::optional<double> volumePrecision_;
};
