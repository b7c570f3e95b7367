#pragma once

#include <string>
#include <string_view>

#include "dsgmodel/feature.h"

// Who decides the colour of a feature that has an override.
enum class RDxFFColorType { kNamed = 1, kOfBodies = 2 };

// The colour that was chosen for a feature.
class KX_HOST_API RDxFFColor : public RDxNode {
  RSE_OBJECT(RDxFFColor, RDxNode);

  // Colour names that name no appearance.
  static constexpr std::wstring_view kAsPart = L"As Part";
  static constexpr std::wstring_view kAsBody = L"As Body";

  RDxFFColor(RDxFeature* feature, RDxFFColorType type, std::wstring name)
      : feature_(this, feature), type_(type), colorName_(std::move(name)) {}

  // Null for a feature without an override.
  static RDxFFColor* Of(const RDxFeature& feature) {
    return RDxFragment::GetImmediateKindOfSuccessor<RDxFFColor>(feature);
  }

  RDxFeature* GetColoredFeature() const { return feature_; }
  RDxFFColorType GetFFColorType() const { return type_; }
  const std::wstring& GetColorName() const { return colorName_; }

 private:
  RDxLink<RDxFeature> feature_;
  const RDxFFColorType type_;
  const std::wstring colorName_;
};
