#pragma once

#include <memory>
#include <optional>
#include <string>

#include "dsgmodel/feature.h"
#include "dsgmodel/topology_sets.h"
#include "idl/features/placed/thread.h"
#include "paramcore/attribute.h"
#include "topomatch/thread_info.h"

// Marks a thread on cylindrical faces, over their whole length or over a length from a start
// edge. It changes no shape. Its values are its first `RDxThreadAttribute`.
struct RDxThread {
  static constexpr UTxGUID g_guid = KxGuid("6A3F0C52-8D71-4B9E-A2C4-57E1D90B3F86");
  static constexpr RDxTemplate kTemplate = {g_guid, L"Thread", kThreadFeatureObject,
                                            /*altersShape=*/false};

  static constexpr RDxStateSlot<RDxFaceSet> kFaces = {0};
  static constexpr RDxStateSlot<bool> kFullLength = {1};
  static constexpr RDxStateSlot<bool> kFlag2 = {2};
  static constexpr RDxStateSlot<RDxReal> kLength = {3};
  static constexpr RDxStateSlot<RDxReal> kOffset = {4};
  static constexpr RDxStateSlot<RDxEdgeSet> kStartEdges = {5};
  static constexpr RDxStateSlot<bool> kFlag6 = {6};
};

// How far the first face of a thread runs along its axis, between the centres of its circular
// edges: what a thread that runs a length from its start edge must stay within. None for a face
// that is no cylinder, or that has no such edge.
KX_HOST_API std::optional<double> RDxThreadFaceSpan(const RDxFeature& thread);

// The thread of a tapped hole or of a thread feature: a record's values, kept with undo. One of
// no particular kind holds only the common values.
class KX_HOST_API RDxThreadAttribute : public RDxAttribute {
  RSE_OBJECT(RDxThreadAttribute, RDxAttribute);

  explicit RDxThreadAttribute(NMxThreadValues values = {}) : values_(this, std::move(values)) {}

  // A new record with these values, which the caller owns. `forDisplay` is kept for the table.
  virtual std::unique_ptr<NMxThreadInfo> MakeRecord(bool forDisplay) const;
  const NMxThreadValues& Values() const { return *values_; }
  void SetValues(NMxThreadValues values) { values_.Set(std::move(values)); }

  const std::wstring& GetTabName() const { return values_->tabName; }
  const std::wstring& GetThreadNominalSize() const { return values_->nominalDiameter; }
  const std::wstring& GetPitch() const { return values_->pitch; }
  const std::wstring& GetCustomThreadDesignation() const { return values_->customDesignation; }
  std::wstring GetThreadDesignation() const { return MakeRecord(false)->GetThreadDesignation(); }
  int GetHoleDiameterReference() const { return values_->holeDiameterReference; }

  // Writes a record's values as an attribute of its kind on `object`, in place of its thread.
  static RDxThreadAttribute& Write(RDxObject& object, const NMxThreadInfo& record);

 private:
  RSeField<NMxThreadValues> values_;
};

class KX_HOST_API RDxAnsiThreadAttribute final : public RDxThreadAttribute {
  RSE_OBJECT(RDxAnsiThreadAttribute, RDxThreadAttribute);

  using RDxThreadAttribute::RDxThreadAttribute;

  std::unique_ptr<NMxThreadInfo> MakeRecord(bool forDisplay) const override;
  // What its straight record answers.
  std::unique_ptr<AnsiThreadInfo> Record() const;
};

class KX_HOST_API RDxNptThreadAttribute final : public RDxThreadAttribute {
  RSE_OBJECT(RDxNptThreadAttribute, RDxThreadAttribute);

  using RDxThreadAttribute::RDxThreadAttribute;

  std::unique_ptr<NMxThreadInfo> MakeRecord(bool forDisplay) const override;
  std::unique_ptr<NptThreadInfo> Record() const;
};
