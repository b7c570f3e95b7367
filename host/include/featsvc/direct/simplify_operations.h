#pragma once

#include <iterator>
#include <vector>

#include "dsgmodel/features/direct/simplify.h"
#include "modelquery/entity.h"

class RDxPart;

// All that makes a simplification, in the host's values: what a client's definition writes, and
// what the host reads back from a simplification.
class PMxPartSimplifyData {
 public:
  using Settings = RDxPartSimplifySettings;

  RDxPart* GetContainingPart() const { return part_; }
  void SetContainingPart(RDxPart* part) { part_ = part; }
  // The simplification that the record was read from, or is made or edited as.
  RDxFeature* GetFeature() const { return feature_; }
  void SetFeature(RDxFeature* feature) { feature_ = feature; }

  const Settings::Values& GetValues() const { return values_; }
  void SetValues(const Settings::Values& values) { values_ = values; }
  void SetEnvelopingLevel(Settings::EEnvelopingLevel level) { values_.level = level; }
  void SetEnvelopingType(Settings::EEnvelopingType type) { values_.type = type; }
  void SetRemovalOption(Settings::EFeatureRemovalGroup group,
                        Settings::EFeatureRemovalOption option) {
    values_.removals[static_cast<int>(group)] = option;
  }
  void SetRemovalDouble(Settings::EFeatureRemovalGroup group, double length) {
    values_.lengths[static_cast<int>(group)] = length;
  }
  void SetExcludeBodiesBySize(bool exclude) { values_.excludeBodiesBySize = exclude; }
  void SetFillInternalVoids(bool fill) { values_.fillInternalVoids = fill; }
  void SetRemoveInternalBodies(bool remove) { values_.removeInternalBodies = remove; }
  void SetMaxDiagonal(double length) { values_.maxDiagonal = length; }

  const RDxBodies& GetEnvelopeBodies() const { return envelopeBodies_; }
  void SetEnvelopeBodies(RDxBodies bodies) { envelopeBodies_ = std::move(bodies); }
  const RDxBodies& GetExcludedBodies() const { return excludedBodies_; }
  void SetExcludedBodies(RDxBodies bodies) { excludedBodies_ = std::move(bodies); }
  const RDxBodies& GetPreserveBodies() const { return preserveBodies_; }
  void SetPreserveBodies(RDxBodies bodies) { preserveBodies_ = std::move(bodies); }
  const std::vector<MIxFACE>& GetPreserveFaces() const { return preserveFaces_; }
  void SetPreserveFaces(std::vector<MIxFACE> faces) { preserveFaces_ = std::move(faces); }

 private:
  RDxPart* part_ = nullptr;
  RDxFeature* feature_ = nullptr;
  Settings::Values values_;
  RDxBodies envelopeBodies_;
  RDxBodies excludedBodies_;
  RDxBodies preserveBodies_;
  std::vector<MIxFACE> preserveFaces_;
};

// What a refusal of a length below zero calls each group's largest size, in the order of the
// groups, and the largest diagonal of a body that it removes.
inline constexpr const wchar_t* kSimplifyLimitNames[] = {
    L"the largest hole's diameter",    L"the largest fillet's radius",
    L"the largest chamfer's distance", L"the deepest pocket's depth",
    L"the highest emboss's height",    L"the largest tunnel's size"};
static_assert(std::size(kSimplifyLimitNames) == RDxPartSimplifySettings::kGroupCount);
inline constexpr const wchar_t* kSimplifyDiagonalName = L"the largest diagonal of a body";

// Makes, reads and edits simplifications. A record whose bodies or faces are not of its part, whose
// part is missing, whose values are outside their enumerations or whose lengths are below zero
// gives E_INVALIDARG; a length below zero is said to be, by its name above.
class IKxSimplifyOperations {
 public:
  virtual ~IKxSimplifyOperations() = default;

  // Sets the record's feature to the new simplification.
  virtual HRESULT CreateSimplifyFeature(PMxPartSimplifyData& record) = 0;
  // The simplification that the record's feature names takes all of the record.
  virtual HRESULT EditSimplifyFeature(const PMxPartSimplifyData& record) = 0;
  // Fills the record from the simplification, less its containing part, which the caller sets.
  virtual HRESULT ReadSimplifyFeatureData(RDxFeature& simplify, PMxPartSimplifyData& record) = 0;
};
