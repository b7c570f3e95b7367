#pragma once

#include <optional>
#include <vector>

#include "basekit/guid.h"
#include "dsgmodel/feature.h"
#include "dsgmodel/sketch/occ_geom.h"
#include "idl/features/sheetmetal/punch_tool.h"
#include "platform/interface_id.h"

// Where the copies of a punch tool go: points of one sketch, all turned by one angle. It depends
// on its centres, and carries on when some of them go, so that its punch tool judges what is left.
class KX_HOST_API RDxPunchToolTransformMap : public RDxInstance {
  RSE_OBJECT(RDxPunchToolTransformMap, RDxInstance);

  static constexpr RDxStateSlot<RDxReal> kAngle = {0};

  const RDxSketchOccGeoms& GetCenterpoints() const { return *centers_; }
  void SetCenterpoints(RDxSketchOccGeoms centers);
  RDxReal* GetAngle() const { return GetState(kAngle); }

 private:
  RDxLossResponse OnInputDeleted(const RDxNode&) const override {
    return RDxLossResponse::kCarryOn;
  }

  RSeField<RDxSketchOccGeoms> centers_{this};
};

// What an argument of a punch tool's template stands for. The feature's state at the argument's
// position holds its value.
enum class MBxPunchArgumentKind { kOther, kReal, kBool };
enum class MBxPunchArgumentRole { kNone, kDepth, kPunchAcrossBends };

struct MBxPunchArgument {
  MBxPunchArgumentKind kind = MBxPunchArgumentKind::kOther;
  MBxPunchArgumentRole role = MBxPunchArgumentRole::kNone;

  bool operator==(const MBxPunchArgument&) const = default;
};

// The three flags that choose how a punch tool is shown.
struct MBxPunchRepresentation {
  bool first = false;
  bool second = false;
  bool third = false;

  bool operator==(const MBxPunchRepresentation&) const = default;
};

// Stamps a stored shape into sheet, at the points of its transform map. The host cannot make the
// stored shape, so a punch tool shapes nothing; parts hold them as fixtures put them there.
class KX_HOST_API MBRDxPunchToolFeature : public RDxFeature {
  RSE_OBJECT(MBRDxPunchToolFeature, RDxFeature);

  static constexpr UTxGUID g_guid = KxGuid("8079506D-323C-42F2-A384-72E7CDBCFFD8");
  static constexpr RDxTemplate kTemplate = {g_guid, L"Punch Tool", kPunchToolFeatureObject};

  static constexpr RDxStateSlot<RDxPunchToolTransformMap> kTransformMap = {0};

  MBRDxPunchToolFeature() : RDxFeature(kTemplate) {}

  // Of a transform map whose centres are all gone.
  std::wstring WhyNothingIsMade() const override;

  // The arguments of its template, one for each state position.
  const std::vector<MBxPunchArgument>& GetArguments() const { return *arguments_; }
  void SetArguments(std::vector<MBxPunchArgument> arguments) {
    arguments_.Set(std::move(arguments));
  }
  // Nothing while the feature keeps no such choice.
  const std::optional<bool>& GetUnfoldable() const { return *unfoldable_; }
  void SetUnfoldable(bool unfoldable) { unfoldable_.Set(unfoldable); }
  const std::optional<MBxPunchRepresentation>& GetRepresentation() const {
    return *representation_;
  }
  void SetRepresentation(const MBxPunchRepresentation& flags) { representation_.Set(flags); }
  // The stamp template that it was placed from; nothing for one placed without a definition.
  const std::optional<UTxGUID>& GetStampTemplate() const { return *stampTemplate_; }
  void SetStampTemplate(const UTxGUID& guid) { stampTemplate_.Set(guid); }

  // The last argument of the kind and role, or nothing.
  std::optional<std::size_t> FindArgument(MBxPunchArgumentKind kind,
                                          MBxPunchArgumentRole role) const;

 private:
  RSeField<std::vector<MBxPunchArgument>> arguments_{this};
  RSeField<std::optional<bool>> unfoldable_{this};
  RSeField<std::optional<MBxPunchRepresentation>> representation_{this};
  RSeField<std::optional<UTxGUID>> stampTemplate_{this};
};
