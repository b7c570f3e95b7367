#pragma once

#include <string>
#include <vector>

#include "core/automation.h"
#include "dsgmodel/body.h"
#include "dsgmodel/features/swept/sweep.h"
#include "dsgmodel/occurrence_path.h"
#include "features/swept/path/path_loops.h"
#include "idl/features/swept/sweep.h"

class KxSweepOwner;
class CKxSweepFeatures;
struct KxSweepInputs;

// An angle as a client's definition keeps it: a text, or else a number of radians.
struct KxTransientAngle {
  std::wstring text;
  double value = 0;
};

// What a sweep is made of, kept by the client until it is added.
class CKxTransientSweepDefinition final : public KxAutomation<KxObject, SweepDefinition> {
 public:
  CKxTransientSweepDefinition(CKxSweepFeatures& owner, LONG type, RDxProfile& profile,
                              KxPathLoop path, LONG operation);

  LONG TypeCode() const override { return kSweepDefinitionObject; }

  KX_MEMBERS(SweepDefinition);

  // What a feature is to be made or remade of; `rail` holds the guide rail's path. E_FAIL once its
  // profile or path is gone, for a guide rail that is no path, and for an unknown type;
  // E_INVALIDARG for a guide rail of another document than the factory's, whose feature it is.
  HRESULT GetInputs(const CCalvoraPvtFactory* factory, KxSweepInputs& inputs,
                    KxPathLoop& rail) const;
  const std::vector<RSeRef<RDxBody>>& Bodies() const { return bodies_; }
  LONG Type() const { return type_; }
  // The occurrences that an assembly's sweep is to cut; none for those that it meets.
  const std::vector<RDxOccurrencePath>& Occurrences() const { return occurrencePaths_; }
  // The values that a feature's definition hands on to its copy.
  void SetCopiedValues(const KxTransientAngle& taper, const KxTransientAngle& twist,
                       IDispatch* rail, LONG scale, LONG orientation);

 private:
  HRESULT SetAngle(const VARIANT& value, KxTransientAngle& angle);

  LONG type_;
  RSeRef<RDxProfile> profile_;
  KxPathLoop path_;
  LONG operation_;
  LONG orientation_ = kNormalToPathSweepOrientation;
  LONG scale_ = kXSweepScaling;
  KxTransientAngle taper_;
  KxTransientAngle twist_;
  CComPtr<IDispatch> guideSurface_;
  CComPtr<IDispatch> guideRail_;
  CComPtr<IDispatch> twistPoints_;
  CComPtr<IDispatch> twistDirections_;
  std::vector<RSeRef<RDxBody>> bodies_;
  std::vector<CComPtr<IUnknown>> occurrences_;
  std::vector<RDxOccurrencePath> occurrencePaths_;
};

// The definition of a sweep of a part, read from and written to the feature.
class CKxSweepDefinition final : public KxAutomation<KxObject, SweepDefinition> {
 public:
  explicit CKxSweepDefinition(KxSweepOwner& owner);

  LONG TypeCode() const override { return kSweepDefinitionObject; }

  KX_MEMBERS(SweepDefinition);

 private:
  KxSweepOwner& Owner() const;
  HRESULT GetSweep(RDxFeature*& sweep) const;
  HRESULT GetAngle(RDxStateSlot<RDxReal> slot, VARIANT* angle);
  HRESULT ReadAngle(RDxStateSlot<RDxReal> slot, KxTransientAngle& angle);
  HRESULT SetAngle(RDxStateSlot<RDxReal> slot, const VARIANT& angle);
};
