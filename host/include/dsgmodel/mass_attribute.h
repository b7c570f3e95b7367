#pragma once

#include <optional>

#include "paramcore/attribute.h"
#include "platform/export.h"

// What a component says about its own mass, in grams and centimetres.
struct RDxMassSettings {
  double density = 1;
  double quantity = 1;  // How many of it each occurrence lists.
  std::optional<double> massOverride = {};
  std::optional<double> volumeOverride = {};

  // What is drawn but not modelled, such as weld beads.
  double cosmeticVolume = 0;
  double cosmeticArea = 0;
};

// Holds a component's mass settings, once they differ from the usual ones.
class KX_HOST_API RDxMassAttribute : public RDxAttribute {
  RSE_OBJECT(RDxMassAttribute, RDxAttribute);

  static RDxMassSettings SettingsOf(const RDxObject& component);

  // One transaction.
  static HRESULT SetSettings(RDxObject& component, const RDxMassSettings& settings);

 private:
  RSeField<RDxMassSettings> settings_{this};
};
