#pragma once

#include <string>

#include "core/automation.h"
#include "dsgmodel/occurrence_path.h"
#include "featsvc/sketched/extrude_operations.h"
#include "idl/features/sketched/extrude.h"

class CKxPartFeatureBase;

// A measure as a client gave it: an expression, which wins when it is not empty, or a number.
struct KxMeasure {
  std::wstring expression;
  double value = 0;

  RDxParameterInput Input() const {
    return expression.empty() ? RDxParameterInput(value) : RDxParameterInput(expression);
  }
};

// An extrusion that a client describes before adding it. It holds its values, and nothing of the
// model is made until a collection adds it.
class CKxTransientExtrudeDefinition final : public KxAutomation<KxObject, ExtrudeDefinition> {
 public:
  CKxTransientExtrudeDefinition(KxObject& owner, RDxProfile& profile, LONG operation);

  LONG TypeCode() const override { return kExtrudeDefinitionObject; }

  // The values for the host; E_INVALIDARG for an entity that is no face, work plane or body.
  HRESULT GetValues(KxExtrusionValues& values) const;

  // For the one-call adds, which set these without the checks of the members.
  void SetExtent(PartFeatureExtentEnum kind, PartFeatureExtentDirectionEnum direction);
  void SetDistance(const KxMeasure& distance) { distance_ = distance; }
  void SetTaper(const KxMeasure& taper) { taper_ = taper; }
  // The occurrences that an assembly's extrusion is to act on; empty to let it choose.
  const std::vector<RDxOccurrencePath>& Occurrences() const { return occurrences_; }

  KX_MEMBERS(ExtrudeDefinition);

 private:
  friend HRESULT KxFillTransient(CKxPartFeatureBase&, const RDxFeature&, const KxExtrusionValues&,
                                 CKxTransientExtrudeDefinition&);

  // The strict reading of a measure: an expression of the kind, a parameter or a number.
  HRESULT ReadMeasure(const VARIANT& value, RDxUnitKind kind, KxMeasure& measure, bool nonNegative,
                      std::wstring_view argument);
  HRESULT GetMeasure(const KxMeasure& measure, VARIANT* result) const;

  RSeRef<RDxProfile> profile_;
  LONG operation_;
  PartFeatureExtentDirectionEnum direction_ = kDefaultExtentDirection;
  PartFeatureExtentEnum kind_ = kDistanceExtent;
  KxMeasure distance_{L"1.0 in"};
  KxMeasure secondDistance_;
  KxMeasure taper_;
  KxMeasure secondTaper_;
  CComPtr<IDispatch> from_;
  bool fromFlag_ = false;
  bool toFlag_ = false;
  CComPtr<IDispatch> fromToEnd_;
  CComPtr<IDispatch> to_;
  CComPtr<IDispatch> terminator_;
  bool creationFlag_ = false;
  bool extrusionType_ = true;
  bool twoSided_ = false;
  std::vector<RSeRef<RDxBody>> bodies_;
  std::vector<RDxOccurrencePath> occurrences_;
};

// An extrusion that is there, of a part or of an assembly, as its live definition sees it: its
// values are read and given back as a whole, through the host's calls for its owner.
class KxLiveExtrusion {
 public:
  virtual CKxPartFeatureBase& ExtrudedFeature() = 0;
  virtual ExtrudeFeature& ExtrudedInterface() = 0;
  // The feature to give back to `RedefineExtrusion`, and its values with every measure empty.
  virtual HRESULT ReadExtrusion(RDxFeature*& feature, KxExtrusionValues& values) = 0;
  virtual HRESULT RedefineExtrusion(RDxFeature& feature, const KxExtrusionValues& values) = 0;
  // A FeatureOperationEnum.
  virtual HRESULT ReadOperation(LONG* operation) = 0;
  // What a copy of the definition belongs to.
  virtual KxObject& CopyOwner() = 0;

 protected:
  ~KxLiveExtrusion() = default;
};

// The definition of an extrusion that is there: it reads the feature on every call and edits it
// through the host.
class CKxExtrudeDefinition final : public KxAutomation<KxObject, ExtrudeDefinition> {
 public:
  explicit CKxExtrudeDefinition(KxLiveExtrusion& owner);

  LONG TypeCode() const override { return kExtrudeDefinitionObject; }

  KX_MEMBERS(ExtrudeDefinition);

 private:
  CKxPartFeatureBase& Owner() const { return extrusion_.ExtrudedFeature(); }
  ExtrudeFeature& OwnerInterface() const { return extrusion_.ExtrudedInterface(); }
  // The feature's values, to be changed and handed back to the host by `Redefine`.
  HRESULT Read(RDxFeature*& feature, KxExtrusionValues& values) const;
  HRESULT Redefine(RDxFeature& feature, const KxExtrusionValues& values) const;

  KxLiveExtrusion& extrusion_;
};

// A measure as the one-call adds and the live edits read it: a text is an expression, anything
// else a number in database units.
HRESULT KxReadRawMeasure(const VARIANT& value, KxMeasure& measure, std::wstring_view argument);
