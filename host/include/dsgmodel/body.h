#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "modelquery/entity.h"
#include "modelquery/hole_cut.h"
#include "modelquery/shape.h"
#include "paramcore/node.h"
#include "platform/export.h"

class RDxAboveStopNode;
class RDxHole;

// The shape that a body measures: its own where it stands, or one made for the measure.
class RDxMeasuredShape {
 public:
  RDxMeasuredShape() = default;
  explicit RDxMeasuredShape(const MIxShape* own) : own_(own) {}
  explicit RDxMeasuredShape(MIxShape made) : made_(std::move(made)) {}
  // One that the body keeps, and changes only while nothing else holds it.
  explicit RDxMeasuredShape(std::shared_ptr<const MIxShape> kept) : kept_(std::move(kept)) {}

  // Null where there is nothing to measure.
  const MIxShape* get() const { return kept_ ? kept_.get() : made_ ? &*made_ : own_; }

 private:
  const MIxShape* own_ = nullptr;
  std::optional<MIxShape> made_;
  std::shared_ptr<const MIxShape> kept_;
};
class RDxFeature;

// A solid or a sheet. It depends on the feature that starts it, which gives it its shape.
// Clients know a sheet as a work surface.
class KX_HOST_API RDxBody : public RDxNode {
  RSE_OBJECT(RDxBody, RDxNode);

  static constexpr std::uint32_t kMarkFlag = 0x1;  // Kept for clients; the model does not read it.
  static constexpr std::uint32_t kDerivedFlag = 0x8000;

  explicit RDxBody(std::optional<MIxShape> shape = std::nullopt, bool solid = true);

  LONG GetTypeCode() const override;
  RDxNode* GetBrowserOwner() const override;

  bool IsSolid() const { return solid_; }
  // The feature that starts it, then those that affect it.
  std::vector<RDxFeature*> GetFeatures() const;
  // Whether the feature is one of those, found without listing them.
  bool HasFeature(const RDxFeature& feature) const;
  // Whether a feature has changed it in a way that its shape does not show.
  bool IsAltered() const;
  // What it measures: its shape as each feature that affects it leaves it, the last one's (see
  // `RDxFeature::GetShapeAfter`). Nothing when one of them leaves it unknown or is unwell, or when
  // it has no shape. With a feature, only those that stand above it count: the shape that it finds.
  RDxMeasuredShape GetMeasuredShape(const RDxFeature* before = nullptr) const;
  // The same of the whole body, measured anew without what it keeps of its last measure, for a
  // sum that keeps nothing.
  RDxMeasuredShape GetMeasuredShapeAfresh() const;
  // Why it measures nothing, naming the feature that leaves its shape unknown; empty when it
  // measures its shape.
  std::wstring WhyUnmeasured() const;
  // The same for its area, which a face of no known area leaves unknown while its volume is
  // measured: that names the feature that made the face.
  std::wstring WhyAreaUnknown() const;

  // Empty for a body that shows the part's appearance.
  const std::wstring& GetAppearanceName() const { return *appearanceName_; }
  void SetAppearanceName(std::wstring name) { appearanceName_.Set(std::move(name)); }

  // Neither suppressed nor rolled back with the feature that started it.
  bool IsPresent() const;

  // Null while the body is not present or not healthy, and when its shape is beyond the modeler.
  // The holes that affect it are cut into it, worked out when asked for; null when one of them is
  // not cut.
  const MIxShape* GetShape() const;
  void SetShape(std::optional<MIxShape> shape);
  // The shape before the holes are cut into it; null while the body is not present.
  const MIxShape* GetUndrilledShape() const { return IsPresent() ? shape_->get() : nullptr; }

  // How deep a hole that affects it is cut, to the end of its full diameter; nothing where it is
  // not cut.
  std::optional<double> GetHoleDepth(const RDxFeature& hole) const;

  // Whether the feature, where it affects a body, is cut into or added to the body's shape when
  // the shape is read, as a hole is.
  static bool IsShownInShape(const RDxFeature& feature);
  // Whether it has a shape of its own that such a feature leaves unknown, being unwell.
  bool IsShapeLeftUnknown() const;

  MIxBODY GetEntity() const;

  // The entities that bear a stored name now: none, one or several.
  std::vector<MIxENTITY> Match(MIxKind kind, const NMxName& name) const;

 protected:
  void OnCreated() override;
  void OnDeleting() override;
  // Its readers are the ids of its entities that find them on its shape as it is now: all but
  // those that stand before a feature shown in the shape, which find them on the shape as it is
  // before it.
  RDxNodes GetPossibleReaders() const override;
  bool Reads(const RDxNode& possible) const override;
  // A hole is cut apart from every other, or not at all: an id of what one hole makes reads the
  // same whatever another does, while every hole is still cut.
  RDxNodeId GetMakerRead(const RDxNode& reader) const override;
  // Kept by their makers as the ids and the features that they name change, so that a change of
  // one hole looks at the ids of no other.
  RDxNodes GetPossibleReadersOfMaker(const RDxNode& shown) const override;
  bool ChangeKeepsOthers(const RDxNode& shown) const override;
  bool ShowsEachWhole() const override;

 private:
  struct ShownFeatures;
  struct Drilled {
    std::uint64_t revision = 0;
    // The store's last stamp and count of playbacks when they were cut.
    std::uint64_t stamp = 0;
    std::uint64_t playbacks = 0;
    RDxNodes inputs;  // The body's own, as they were.
    // The features shown in the shape or not, as then: the first so many of a list that a later
    // cut may have lengthened since.
    std::shared_ptr<ShownFeatures> shown;
    std::size_t shownCount = 0;
    const MIxShape* base = nullptr;
    // Left out features that the running update had yet to reach, as it stood then.
    std::optional<std::uint64_t> awaiting;
    // Kept, so that a shape made since cannot take the address of the one that was cut.
    std::shared_ptr<const MIxShape> held;
    std::vector<std::uint32_t> nodes;  // Of the holes cut, in their order.
    std::vector<std::uint32_t> uncut;  // Of the holes that could not be.
    bool placed = false;               // Whether placeholders were added to it.
    bool any = false;                  // Whether a hole affects it.
    std::optional<MIxShape> shape;
    std::shared_ptr<MIxDrilling> drilling;  // How the shape was drilled, for a hole more.
    std::vector<std::pair<std::uint32_t, std::optional<double>>> depths;  // By node id.
    std::vector<MIxHole> holes;  // As cut, kept for their memory, as the shape is.
    // Where the store and the running update stood when it was last found current. Whatever
    // `IsCurrent` reads changes only with one of the three, so it holds there without a look.
    struct Checked {
      std::uint64_t revision = 0;
      std::uint64_t stamp = 0;
      std::uint64_t awaiting = 0;
      bool operator==(const Checked&) const = default;
    };
    std::optional<Checked> checked;
  };
  // The possible readers by their makers (0 for none), and by the node that each one's stored
  // name names, as of a stamp of the store.
  struct ReadersByMaker;
  // Brought up to date with what the store has stamped since; null where the body is in no
  // database or is deleted.
  const ReadersByMaker* GetReadersByMaker() const;
  bool ChangesIt(const RDxFeature& feature, const RDxAboveStopNode& above) const;
  // The measured shape, and the feature that left it unknown, when one did.
  RDxMeasuredShape Measure(const RDxFeature* before, const RDxFeature** unknownAfter,
                           bool kept = true) const;
  // What the whole body measures, kept between readings (see body.cpp); null where it cannot be.
  struct Measured;
  const Measured* MeasureKept() const;
  // The kept measure taken up with what the store stamped since, where it still holds or a
  // feature was added after all others alone; false where it must be measured again.
  bool TakeUpMeasured(Measured& measured) const;
  const Drilled& Drill() const;
  // Whether cutting the holes again would give what was cut: the store has not changed since, or
  // by its stamps nothing that they were cut from has.
  bool IsCurrent(const Drilled& drilled) const;
  // Whether each feature shown as the holes were cut is there and up to date, and none has changed
  // since they were.
  bool ShownUnchangedSince(const Drilled& drilled) const;
  // The same, remembered while the store and the running update stay where they were.
  bool StaysCurrent(Drilled& drilled) const;
  // The hole that alone began to show in the body since the holes were cut, where everything
  // else that they were cut from stays as it was then, and that changes the body; else null.
  const RDxHole* HoleAddedAlone(const Drilled& drilled, const RDxAboveStopNode& above) const;

  // The one held already that is the same as this shape, or a new one held from now on.
  std::shared_ptr<const MIxShape> Shared(MIxShape shape);

  RDxInput<std::shared_ptr<const MIxShape>> shape_{this};
  // Not kept in the store: the shapes that it has been given, by their digests, while the undo
  // history or the body holds them. A body that comes back to a shape that it had, as switching
  // between model states does, shares that one, so that each step keeps no copy of its own.
  std::unordered_multimap<std::size_t, std::weak_ptr<const MIxShape>> given_;
  std::size_t sweepGivenAt_ = kLeastGivenSweep;
  static constexpr std::size_t kLeastGivenSweep = 16;
  // Not kept in the store: the holes cut into the shape, for the revision of the store, and kept
  // past it while its stamps say that nothing they are cut from has changed.
  mutable std::shared_ptr<Drilled> drilled_;
  // Not kept in the store: worked out anew after changes are played back.
  mutable std::shared_ptr<ReadersByMaker> readersByMaker_;
  // Not kept in the store: the last measure of the whole body, for the stamp of the store.
  mutable std::shared_ptr<Measured> measured_;
  mutable bool drilling_ = false;
  RSeField<std::wstring> appearanceName_{this};
  const bool solid_;
};
