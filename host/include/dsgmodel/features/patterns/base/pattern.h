#pragma once

// The patterns of a part: copies of features, or of whole solids, placed by a rigid motion each.
// A pattern keeps what places its occurrences as states, and works out the motion of each one
// from them when asked, in time that does not grow with the count.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "dsgmodel/body.h"
#include "dsgmodel/feature.h"
#include "dsgmodel/features/body_sets.h"
#include "geomlib/matrix.h"
#include "paramcore/parameters/real.h"

// What a pattern copies: features, or for a pattern of the part its solids, in order. A node that
// is deleted leaves the list.
class KX_HOST_API RDxPatternInputs : public RDxNode {
  RSE_OBJECT(RDxPatternInputs, RDxNode);

  explicit RDxPatternInputs(const RDxNodes& nodes = {});

  RDxNodes GetNodes() const;

 protected:
  RDxLossResponse OnInputDeleted(const RDxNode&) const override {
    return RDxLossResponse::kCarryOn;
  }
};

// A value that replaces the step into some occurrences of one direction of a pattern. Its
// occurrences are counted from 1; the first one never moves, so they are 2 or more.
class KX_HOST_API RDxPatternIrregularItem : public RDxNode {
  RSE_OBJECT(RDxPatternIrregularItem, RDxNode);

  RDxPatternIrregularItem(std::vector<int> elements, RDxReal* value);

  const std::vector<int>& GetElements() const { return *elements_; }
  void SetElements(std::vector<int> elements) { elements_.Set(std::move(elements)); }
  // Null once the value is gone.
  RDxReal* GetValue() const;

 private:
  RDxInput<std::vector<int>> elements_;
};

// The irregular spacing of one direction of a pattern: its items in the order they were added.
// Every circular pattern has one, and a rectangular pattern one for each direction.
class KX_HOST_API RDxPatternIrregularSpacing : public RDxNode {
  RSE_OBJECT(RDxPatternIrregularSpacing, RDxNode);

  std::vector<RDxPatternIrregularItem*> GetItems() const;
  // Within a transaction.
  void SetItems(const std::vector<RDxPatternIrregularItem*>& items);

  // The value that replaces the step into an occurrence, if an item names it.
  std::optional<double> StepInto(int occurrence) const;
  // The sum, over the occurrences from 2 to `occurrence` that an item names, of what replaces
  // their step less the step: what the position of `occurrence` differs by.
  double OffsetUpTo(int occurrence, double step) const;

 protected:
  RDxLossResponse OnInputDeleted(const RDxNode&) const override {
    return RDxLossResponse::kCarryOn;
  }
};

// What every pattern keeps and answers, whatever its kind. The states below 16 are shared; each
// kind keeps its own from 16 on.
class KX_HOST_API RDxPattern : public RDxFeature {
  RSE_OBJECT(RDxPattern, RDxFeature);

  // What a client calls its creation method: PatternCreationMethodEnum 0xB901 to 0xB903.
  enum ECreationMethod { kIdentical = 0, kAdjust = 1, kOptimized = 2 };

  static constexpr RDxStateSlot<RDxPatternInputs> kFeatures = {0};
  // The solids of the part that a pattern of features takes part in.
  static constexpr RDxStateSlot<RDxBodyStateSet> kParticipatingSolids = {1};
  static constexpr RDxStateSlot<bool> kPatternOfPart = {2};
  static constexpr RDxStateSlot<int> kCreationMethod = {3};
  // Whether the copies of a pattern of the part are new solids, rather than joined to the seed's.
  static constexpr RDxStateSlot<bool> kCreateNewSolids = {4};
  // Whether the angle or spacing is the step between occurrences, rather than the room they share.
  static constexpr RDxStateSlot<bool> kIncremental = {5};
  // The boundary: the profile or faces within which occurrences stay; stored and not applied.
  static constexpr RDxStateSlot<RDxNode> kBoundary = {6};
  // PatternBoundaryInclusionTypeEnum.
  static constexpr RDxStateSlot<int> kBoundaryInclusion = {7};
  static constexpr RDxStateSlot<RDxNode> kBoundaryPoint = {8};
  static constexpr RDxStateSlot<RDxReal> kBoundaryOffset = {9};
  static constexpr RDxStateSlot<bool> kBoundaryOffsetFlip = {10};
  // Whether the sheets of its surface copies are kept as bodies, and whether the surface
  // features are copied as surfaces; the model reads neither.
  static constexpr RDxStateSlot<bool> kSurfaceBodiesFlag = {11};
  static constexpr RDxStateSlot<bool> kSurfaceFeaturesFlag = {12};

  explicit RDxPattern(const RDxTemplate& kind) : RDxFeature(kind) {}

  // The features, or for a pattern of the part the bodies, that it copies, in order.
  RDxNodes GetFeatures() const;
  RDxBodyStateSet* GetParticipatingSolids() const { return GetState(kParticipatingSolids); }
  RDxBodies GetSolidBodiesToPattern() const;
  bool IsPatternOfPart() const { return GetValue(kPatternOfPart).value_or(false); }
  int CreationMethod() const { return GetValue(kCreationMethod).value_or(kIdentical); }
  bool CreateNewSolids() const { return GetValue(kCreateNewSolids).value_or(false); }
  bool IncrementalPositioning() const { return GetValue(kIncremental).value_or(false); }
  bool HasBoundary() const { return GetState(kBoundary) != nullptr; }
  // The nodes that each occurrence copies: this modeler keeps no node for a copy, so these are
  // the patterned features themselves.
  RDxNodes GetAllOccurrenceNodes() const { return GetFeatures(); }

  // How many occurrences it places, the first one included; 0 while what counts them is missing,
  // below 1 or more than `kMaxPatternOccurrences`. Counts are truncated toward zero.
  virtual std::size_t GetOccurrenceCount() const = 0;
  // The motion that places an occurrence, counted from 1: the identity for the first one.
  // Nothing for a number out of range, or where this modeler cannot tell the motion.
  virtual std::optional<ZmGeMatrix3d> GetOccurrenceTransform(std::size_t occurrence) const = 0;
  // Its irregular spacing for a direction (1, or 2 for a second one); null for a kind or
  // direction that has none.
  virtual RDxPatternIrregularSpacing* GetIrregularSpacing(int direction) const;

  // The copies of its unsuppressed occurrences joined to the body, where they lie apart.
  RDxShapeAfter GetShapeAfter(const RDxBody& body, const MIxShape& before) const override;
  // Not while it places no occurrence, or more than the host places, copies nothing, or places an
  // unsuppressed copy on the seed.
  std::wstring WhyNothingIsMade() const override;

  // Occurrences counted from 1. The first one cannot be suppressed.
  bool IsOccurrenceSuppressed(std::size_t occurrence) const;
  const std::vector<int>& GetSuppressedOccurrences() const { return *suppressed_; }
  // Within a transaction.
  void SetOccurrenceSuppressed(std::size_t occurrence, bool suppressed);

 private:
  RDxInput<std::vector<int>> suppressed_{this};
};

// The value of a parameter state, if the pattern has one.
inline std::optional<double> KxValueOf(const RDxInstance& pattern, RDxStateSlot<RDxReal> slot) {
  const RDxReal* real = pattern.GetState(slot);
  return real ? std::optional(real->GetValue()) : std::nullopt;
}

// Where along a direction of `count` occurrences the one of `number` stands, both counted from
// 1. The first occurrence holds the seed, so centred on it the others stand either side of it in
// the order of their places, one more after it than before for an even count: for 4, occurrence
// 1 stands second, 2 first, 3 third and 4 last. Not centred, each stands at its number.
KX_HOST_API std::size_t KxPatternPlace(std::size_t number, std::size_t count, bool centred);
// Which place the seed stands at.
KX_HOST_API std::size_t KxPatternSeedPlace(std::size_t count, bool centred);

// The most occurrences that a pattern places, all its directions together: what the host can
// copy and measure in a moment.
inline constexpr std::size_t kMaxPatternOccurrences = 10000;

// A count as a pattern takes it: truncated toward zero, and 0 for what is below 1, above
// `kMaxPatternOccurrences` or missing.
KX_HOST_API std::size_t KxPatternCount(std::optional<double> value);
// Refuses a count that places nothing, E_INVALIDARG, saying of `subject` ("its count") whether it
// is below 1 or above the most that a pattern places.
KX_HOST_API HRESULT KxRefusePatternCount(std::optional<double> value, std::wstring_view subject);
