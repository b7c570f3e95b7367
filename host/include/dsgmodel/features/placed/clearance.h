#pragma once

#include <string>

#include "paramcore/attribute.h"

// A fastener of the table by its three names, and how closely its hole fits it.
struct RDxClearanceChoice {
  enum EFitType { kCloseFit = 0, kNormalFit = 1, kLooseFit = 2 };

  std::wstring standard;
  std::wstring type;
  std::wstring size;
  EFitType fit = kNormalFit;
};

// The fastener for which a hole or slot is a clearance.
class KX_HOST_API RDxClearanceAttribute final : public RDxAttribute {
  RSE_OBJECT(RDxClearanceAttribute, RDxAttribute);

  using EFitType = RDxClearanceChoice::EFitType;
  using Choice = RDxClearanceChoice;
  static constexpr EFitType kCloseFit = RDxClearanceChoice::kCloseFit;
  static constexpr EFitType kNormalFit = RDxClearanceChoice::kNormalFit;
  static constexpr EFitType kLooseFit = RDxClearanceChoice::kLooseFit;

  explicit RDxClearanceAttribute(Choice choice = {}) : choice_(this, std::move(choice)) {}

  const std::wstring& GetStandard() const { return choice_->standard; }
  const std::wstring& GetType() const { return choice_->type; }
  const std::wstring& GetSize() const { return choice_->size; }
  EFitType GetFitType() const { return choice_->fit; }
  const Choice& GetChoice() const { return *choice_; }
  void SetChoice(Choice choice) { choice_.Set(std::move(choice)); }

 private:
  RSeField<Choice> choice_;
};
