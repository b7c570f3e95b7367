#pragma once

#include <array>

#include "dsgmodel/feature.h"
#include "dsgmodel/features/body_sets.h"
#include "dsgmodel/topology_sets.h"
#include "idl/features/direct/simplify.h"

// The settings of a simplification, in the host's own values. A node that is replaced whole by
// each edit, so undo needs nothing of it.
class KX_HOST_API RDxPartSimplifySettings : public RDxNode {
  RSE_OBJECT(RDxPartSimplifySettings, RDxNode);

  enum class EEnvelopingLevel { kNone, kAll, kLevel5, kLevel6 };
  enum class EEnvelopingType { kType1, kType2, kType3 };
  enum class EFeatureRemovalOption { kNone, kBySize, kAll };
  // What a removal option and its length are kept under; tunnels have no length.
  enum class EFeatureRemovalGroup { kHoles, kFillets, kChamfers, kPockets, kEmbosses, kTunnels };
  static constexpr int kGroupCount = 6;

  struct Values {
    EEnvelopingLevel level = EEnvelopingLevel::kNone;
    EEnvelopingType type = EEnvelopingType::kType1;
    std::array<EFeatureRemovalOption, kGroupCount> removals{};
    std::array<double, kGroupCount> lengths{};  // In centimetres; the tunnels' is not read.
    double maxDiagonal = 0;
    bool excludeBodiesBySize = false;
    bool fillInternalVoids = false;
    bool removeInternalBodies = false;

    bool operator==(const Values&) const = default;
  };

  explicit RDxPartSimplifySettings(const Values& values) : values_(values) {}

  const Values& GetValues() const { return values_; }

 private:
  const Values values_;
};

// Puts bodies of a part in a simpler envelope, with small features taken away. It keeps its
// inputs and starts a solid whose shape is beyond this modeler.
struct RDxSimplify {
  static constexpr UTxGUID g_guid = KxGuid("50CEDB6E-CF4E-47C0-AE6F-88DEE3542D07");
  static constexpr RDxTemplate kTemplate = {g_guid, L"Simplify", kSimplifyFeatureObject};

  static constexpr RDxStateSlot<RDxPartSimplifySettings> kSettings = {0};
  static constexpr RDxStateSlot<RDxBodyStateSet> kExcludedBodies = {1};
  static constexpr RDxStateSlot<RDxBodyStateSet> kEnvelopeBodies = {3};
  static constexpr RDxStateSlot<RDxFaceSet> kPreservedFaces = {4};
  static constexpr RDxStateSlot<RDxBodyStateSet> kPreservedBodies = {5};
};
