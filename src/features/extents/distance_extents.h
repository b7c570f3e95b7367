#pragma once

#include "features/extents/extent.h"

// Reaches a distance, one of the two of a feature that runs both ways when `second` is set.
class CKxDistanceExtent final
    : public CKxPartFeatureExtent<DistanceExtent, kDistanceExtentObject, kDistanceExtent> {
 public:
  CKxDistanceExtent(CKxPartFeatureBase& owner, bool second)
      : CKxPartFeatureExtent(owner), second_(second) {}

  bool IsSecondExtent() const override { return second_; }

  HRESULT get_Distance(Parameter** result) override;
  HRESULT get_Direction(PartFeatureExtentDirectionEnum* value) override {
    return GetDirection(value);
  }
  HRESULT put_Direction(PartFeatureExtentDirectionEnum value) override {
    return SetDirection(value);
  }

 private:
  const bool second_;
};

// Turns through an angle, one of the two of a feature that turns both ways when `second` is set.
class CKxAngleExtent final
    : public CKxPartFeatureExtent<AngleExtent, kAngleExtentObject, kAngleExtent> {
 public:
  CKxAngleExtent(CKxPartFeatureBase& owner, bool second)
      : CKxPartFeatureExtent(owner), second_(second) {}

  bool IsSecondExtent() const override { return second_; }

  HRESULT get_Angle(Parameter** result) override;
  HRESULT get_Direction(PartFeatureExtentDirectionEnum* value) override {
    return GetDirection(value);
  }
  HRESULT put_Direction(PartFeatureExtentDirectionEnum value) override {
    return SetDirection(value);
  }

 private:
  const bool second_;
};

// Turns all the way round.
class CKxFullSweepExtent final
    : public CKxPartFeatureExtent<FullSweepExtent, kFullSweepExtentObject, kFullSweepExtent> {
 public:
  using CKxPartFeatureExtent::CKxPartFeatureExtent;
};

// Runs through everything.
class CKxThroughAllExtent final
    : public CKxPartFeatureExtent<ThroughAllExtent, kThroughAllExtentObject, kThroughAllExtent> {
 public:
  using CKxPartFeatureExtent::CKxPartFeatureExtent;

  HRESULT get_Direction(PartFeatureExtentDirectionEnum* value) override {
    return GetDirection(value);
  }
  HRESULT put_Direction(PartFeatureExtentDirectionEnum value) override {
    return SetDirection(value);
  }
};

// Cuts a depth into sheet metal across its bends.
class CKxCutAcrossBendsExtent final
    : public CKxPartFeatureExtent<CutAcrossBendsExtent, kCutAcrossBendsExtentObject,
                                  kCutAcrossBendsExtent> {
 public:
  using CKxPartFeatureExtent::CKxPartFeatureExtent;

  HRESULT get_Distance(Parameter** result) override;
};
