#pragma once

// The host's GD&T: datums with their identifiers and targets, feature control frames with their
// lines, tolerance features, the datum features that they make, and datum reference frames.

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "annomodel/annotations.h"
#include "basekit/guid.h"
#include "geomlib/matrix.h"
#include "modelquery/entity.h"
#include "objstore/object_list.h"
#include "objstore/ref.h"
#include "paramcore/constraint.h"
#include "paramcore/parameters/real.h"

class DUx3daDatumCollector;
class DUx3daDatumFeature;
class DUx3daDatumIdConstraint;
class DUx3daDatumTargetConstraint;
class DUx3daDRF;
class DUx3daToleranceFeature;

// The label of one datum, which its identifiers and targets share: relabelling the datum is one
// change of it.
class KX_HOST_API DUx3daDatumNameState : public RDxNode {
  RSE_OBJECT(DUx3daDatumNameState, RDxNode);

  DUx3daDatumNameState() = default;
  explicit DUx3daDatumNameState(std::wstring label) : label_(this, std::move(label)) {}

  const std::wstring& GetLabel() const { return *label_; }
  void SetLabel(std::wstring label) { label_.Set(std::move(label)); }

  // The datum that it names; null once that is deleted.
  DUx3daDatumCollector* GetDatumCollector() const { return datum_->get(); }
  void SetDatumCollector(DUx3daDatumCollector* datum) { datum_.Set(datum); }

 private:
  RSeField<std::wstring> label_{this};
  RSeField<RSeRef<DUx3daDatumCollector>> datum_{this};
};

// A datum: its name state, and the identifiers and targets that show it. Deleting it deletes
// them, since they follow its name state.
class KX_HOST_API DUx3daDatumCollector : public RDxConstraint {
  RSE_OBJECT(DUx3daDatumCollector, RDxConstraint);

  LONG GetTypeCode() const override;

  DUx3daDatumNameState* GetNameState() const { return nameState_.Get(); }
  void SetNameState(DUx3daDatumNameState* state) { nameState_.Set(state); }
  const std::wstring& GetLabel() const;

  // The work plane or axis that it stands for; null for none.
  RDxNode* GetDatumGeometry() const { return geometry_->get(); }
  void SetDatumGeometry(RDxNode* geometry) { geometry_.Set(geometry); }

  // The host's datum feature types, 0 to 7.
  int GetDatumFeatureType() const { return *featureType_; }
  void SetDatumFeatureType(int type) { featureType_.Set(type); }

  // Those that are not deleted, in the order in which they were made.
  std::vector<DUx3daDatumTargetConstraint*> GetTargets() const;
  std::vector<DUx3daDatumIdConstraint*> GetIdentifiers() const;

  // The tolerance feature that has it as a child; null for none.
  DUx3daToleranceFeature* GetParentFeature() const;

  RDxNodes GetOwnedNodes() const override;

 protected:
  void OnDeleting() override;
  // It stands on its identifiers and targets, so that it is unwell while one of them is, and it
  // stays when one of them goes.
  RDxLossResponse OnInputDeleted(const RDxNode& input) const override;

 private:
  RDxLink<DUx3daDatumNameState> nameState_{this};
  RSeField<RSeRef<RDxNode>> geometry_{this};
  RSeField<int> featureType_{this};
};

// The boxed letter of a datum, which follows the datum's name state.
class KX_HOST_API DUx3daDatumIdConstraint : public DUx3DSymbol {
  RSE_OBJECT(DUx3daDatumIdConstraint, DUx3DSymbol);
  LONG GetTypeCode() const override;

  DUx3daDatumNameState* GetNameState() const { return nameState_.Get(); }
  // Its datum stands on it from then on.
  void SetNameState(DUx3daDatumNameState* state);

 private:
  RDxLink<DUx3daDatumNameState> nameState_{this};
};

// What a datum target is and which one of its datum it is.
struct DUxDatumTargetState {
  // The host's kinds; a line is never made.
  enum class EDatumTargetType : int {
    kPoint = 1,
    kLine = 2,
    kCircularArea = 3,
    kRectangularArea = 4,
  };

  EDatumTargetType type = EDatumTargetType::kPoint;
  std::uint16_t index = 1;

  EDatumTargetType GetDatumTargetType() const { return type; }
  bool operator==(const DUxDatumTargetState&) const = default;
};

// Where a datum touches the part: an anchor at its point, a leader of two nodes at one place to
// its text, and the sizes of its area as length parameters (the width is a circle's diameter).
class KX_HOST_API DUx3daDatumTargetConstraint : public DUx3DSymbol {
  RSE_OBJECT(DUx3daDatumTargetConstraint, DUx3DSymbol);
  LONG GetTypeCode() const override;

  DUx3daDatumNameState* GetNameState() const { return nameState_.Get(); }
  // Its datum stands on it from then on.
  void SetNameState(DUx3daDatumNameState* state);

  const DUxDatumTargetState& GetDatumTargetState() const { return *state_; }
  void SetDatumTargetState(const DUxDatumTargetState& state) { state_.Set(state); }

  // Null for a size that its kind has not.
  RDxReal* GetWidth() const { return width_.Get(); }
  RDxReal* GetHeight() const { return height_.Get(); }
  void SetWidth(RDxReal* width) { width_.Set(width); }
  void SetHeight(RDxReal* height) { height_.Set(height); }

  // The point or work geometry that its anchor leads back to; null without an anchor.
  RDxNode* GetTargetGeometry() const;
  // Where its text stands: its leader's first node.
  std::optional<ZmGePoint3d> GetTextPosition() const;

  RDxNodes GetOwnedNodes() const override;

 private:
  RDxLink<DUx3daDatumNameState> nameState_{this};
  RSeField<DUxDatumTargetState> state_{this};
  RDxLink<RDxReal> width_{this};
  RDxLink<RDxReal> height_{this};
};

// One datum of a compartment of a frame's line, with its co-datum. The first modifier of a list
// is the modifier that a row shows for it: the two are one storage.
struct KX_HOST_API DUx3daGDTDatumData {
  RSeRef<DUx3daDatumNameState> datum;
  std::optional<double> datumMaterialConditionValue;
  int datumMaterialConditionPrecision = -1;
  std::vector<std::int32_t> datumModifiers;
  RSeRef<DUx3daDatumNameState> coDatum;
  std::optional<double> coDatumMaterialConditionValue;
  int coDatumMaterialConditionPrecision = -1;
  std::vector<std::int32_t> coDatumModifiers;
  bool flag = false;

  std::int32_t GetDatumMod() const { return datumModifiers.empty() ? 0 : datumModifiers[0]; }
  std::int32_t GetCoDatumMod() const { return coDatumModifiers.empty() ? 0 : coDatumModifiers[0]; }
  // 0 clears the list.
  void SetDatumMod(std::int32_t modifier);
  void SetCoDatumMod(std::int32_t modifier);

  bool operator==(const DUx3daGDTDatumData&) const = default;
};

// A compartment of datums: a first entry and perhaps a second one.
struct DUx3daGDTCompositeDatumData {
  DUx3daGDTDatumData first;
  std::optional<DUx3daGDTDatumData> second;

  void SetSecondData(const DUx3daGDTDatumData& data) { second = data; }
  void SetDatumDataFrom(const DUx3daGDTDatumData& data) { first = data; }

  bool operator==(const DUx3daGDTCompositeDatumData&) const = default;
};

// A zone of a line (projected, unequally disposed, restricted area): on or off, with its values.
struct DUx3daGDTZoneData {
  bool on = false;
  double value = 0;
  double value2 = 0;
  // Decimal places of its values.
  int precision = 2;
  // A projected or unequally disposed zone that is on has 1 value, or 2 once its second value is
  // given; a restricted area's kind is its shape, 1 to 4, or 0 for none.
  int kind = 0;

  bool operator==(const DUx3daGDTZoneData&) const = default;
};

// All that a frame's line holds; a data row of the edit service carries the same.
struct KX_HOST_API DUx3daGDTLineData {
  // Marks an absent second tolerance.
  static constexpr double c_NoValue = std::numeric_limits<double>::lowest();
  static constexpr int kMergeSymbolFlag = 1;

  int specificationGroup = 0;
  int geomCharacteristic = 0;
  double tolerance = 0;
  double tolerance2 = c_NoValue;
  // Decimal places of the tolerances; -1 takes the style's.
  int precision = -1;
  int prefix = 0;
  int toleranceMaterialCondition = 0;
  int toleranceMaterialCondition2 = 0;
  int lastSymbol = 0;
  bool freeState = false;
  bool tangentPlane = false;
  bool statistical = false;
  bool continuousFeature = false;
  bool dynamicProfile = false;
  unsigned flags = 0;
  DUx3daGDTZoneData projectedZone;
  DUx3daGDTZoneData offsetUZ;
  DUx3daGDTZoneData restrictedArea;
  std::vector<std::int32_t> combinationModifiers;
  std::vector<std::int32_t> constraintModifiers;
  // Primary, secondary, tertiary, in order.
  std::vector<DUx3daGDTCompositeDatumData> datums;
  // When set, the datums are those of the frame.
  RSeRef<DUx3daDRF> drf;
  // Modifiers that a row shows apart from its zones' data.
  bool projectedZoneMod = false;
  bool offsetUZMod = false;
  bool commonZone = false;
  // On the first line of a frame in a general note's text, it makes that a general profile note.
  bool generalProfileOfSurface = false;

  bool operator==(const DUx3daGDTLineData&) const = default;

  bool GetMergeSymbol() const { return (flags & kMergeSymbolFlag) != 0; }
  void SetMergeSymbol(bool merge);
  bool HasSecondTolerance() const { return tolerance2 != c_NoValue; }
  // The first entry's datum of a compartment; null past the last.
  DUx3daDatumNameState* GetDatum(std::size_t compartment) const;
  DUx3daDatumNameState* GetCoDatum(std::size_t compartment) const;
  std::int32_t GetDatumMod(std::size_t compartment) const;
  std::int32_t GetCoDatumMod(std::size_t compartment) const;
  // The compartments become the frame's features and modifiers, slot by slot (each datum
  // followed by its co-datum, primary to tertiary); compartments past the last feature go.
  void TakeDatumsFrom(const DUx3daDRF& drf);
};

// One line of a feature control frame. Its persistent id and the node itself stay while edits
// keep the line, so that what refers to it follows.
class KX_HOST_API DUx3daGDTLine : public RDxNode {
  RSE_OBJECT(DUx3daGDTLine, RDxNode);

  static constexpr double c_NoValue = DUx3daGDTLineData::c_NoValue;

  // A datum's modifier in a frame of datums (0 none, 1 to 3) as the GD&T symbol that a line shows
  // (0, 17, 16, 15), and back; a symbol that no modifier shows is none.
  static std::int32_t ConvertDatumModifier(std::int32_t modifier);
  static std::int32_t ConvertToDatumModifier(std::int32_t symbol);

  DUx3daGDTLine() = default;
  explicit DUx3daGDTLine(const UTxGUID& id) : persistentId_(this, id) {}

  const UTxGUID& GetPersistentId() const { return *persistentId_; }
  void SetPersistentId(const UTxGUID& id) { persistentId_.Set(id); }

  const DUx3daGDTLineData& GetData() const { return *data_; }
  void SetData(DUx3daGDTLineData data) { data_.Set(std::move(data)); }

  int GetSpecificationGroup() const { return data_->specificationGroup; }
  int GetGeomCharacteristic() const { return data_->geomCharacteristic; }
  double GetTolerance() const { return data_->tolerance; }
  double GetTolerance2() const { return data_->tolerance2; }
  int GetTolerancePrecision() const { return data_->precision; }
  int GetToleranceMaterialCondition() const { return data_->toleranceMaterialCondition; }
  DUx3daDatumNameState* GetDatum(std::size_t compartment) const {
    return data_->GetDatum(compartment);
  }
  std::int32_t GetDatumMod(std::size_t compartment) const {
    return data_->GetDatumMod(compartment);
  }
  DUx3daDRF* GetDatumReferenceFrame() const { return data_->drf.get(); }

 private:
  RSeField<UTxGUID> persistentId_{this};
  RSeField<DUx3daGDTLineData> data_{this};
};

// What a frame shows besides its lines: the notes above and beside it, the indicator between
// two of its places with their texts, its leader's profile, and its symbol's flags.
struct KX_HOST_API DUx3daGDTFrameSettings {
  static constexpr unsigned kMergeSymbolOverridden = 0x10000;
  static constexpr unsigned kMergeSymbol = 0x20000;
  static constexpr unsigned kUnrestricted = 0x800000;
  static constexpr unsigned kShowFacesQuantity = 0x2000000;

  // None until a client gives one.
  std::optional<std::wstring> notes;
  std::optional<std::wstring> topNotes;
  std::wstring betweenText1;
  std::wstring betweenText2;
  // 0 for none; 1 and 3 are the two indicators.
  int betweenSymbol = 0;
  // 0 for none, 1 all around, 2 all over.
  int profile = 0;
  unsigned symbolFlags = 0;
  // Kept for the symbol's state; the host computes nothing from it.
  double stateValue = 0;

  bool IsSymFlagOn(unsigned flag) const { return (symbolFlags & flag) != 0; }
  void SetSymFlag(unsigned flag, bool on) {
    symbolFlags = on ? symbolFlags | flag : symbolFlags & ~flag;
  }

  bool operator==(const DUx3daGDTFrameSettings&) const = default;
};

// A frame of geometric tolerances: one line to three, which go with it.
class KX_HOST_API DUx3daGDTConstraint : public DUx3DSymbol {
  RSE_OBJECT(DUx3daGDTConstraint, DUx3DSymbol);
  LONG GetTypeCode() const override;

  static constexpr std::size_t kMaxLines = 3;

  // In frame order, without those that are deleted.
  std::vector<DUx3daGDTLine*> DataLines() const { return lines_.Items(); }
  void SetDataLines(const std::vector<DUx3daGDTLine*>& lines);
  // Stands on the datums that its lines name now, and on no other.
  void StandOnNamedDatums();

  const DUx3daGDTFrameSettings& GetSettings() const { return *settings_; }
  void SetSettings(DUx3daGDTFrameSettings settings) { settings_.Set(std::move(settings)); }
  const std::wstring& GetBetweenStr1() const { return settings_->betweenText1; }
  const std::wstring& GetBetweenStr2() const { return settings_->betweenText2; }
  int GetBetweenSymbol() const { return settings_->betweenSymbol; }

  RDxNodes GetOwnedNodes() const override;

 protected:
  // It stands on the datums that its lines name, and stays when one of them goes.
  RDxLossResponse OnInputDeleted(const RDxNode& input) const override;

 private:
  RSeObjectList<DUx3daGDTLine> lines_{this};
  RSeField<DUx3daGDTFrameSettings> settings_{this};
};

// Faces that serve as a datum: made by the host for a datum that a tolerance feature has as a
// child, with that datum's label. It follows the datum's name state, so it goes with the datum,
// and its feature owns it.
class KX_HOST_API DUx3daDatumFeature : public RDxConstraint {
  RSE_OBJECT(DUx3daDatumFeature, RDxConstraint);

  LONG GetTypeCode() const override;

  DUx3daDatumNameState* GetNameState() const { return nameState_.Get(); }
  void SetNameState(DUx3daDatumNameState* state) { nameState_.Set(state); }
  // Its datum's label; empty once the datum is gone.
  std::wstring GetLabel() const;
  DUx3daToleranceFeature* GetToleranceFeature() const { return feature_->get(); }
  void SetToleranceFeature(DUx3daToleranceFeature* feature) { feature_.Set(feature); }

 protected:
  void OnDeleting() override;

 private:
  RDxLink<DUx3daDatumNameState> nameState_{this};
  RSeField<RSeRef<DUx3daToleranceFeature>> feature_{this};
};

// A datum reference frame: primary, secondary and tertiary datum features and their co-datum
// features, a modifier code for each, the frame's matrix and label.
class KX_HOST_API DUx3daDRF : public RDxConstraint {
  RSE_OBJECT(DUx3daDRF, RDxConstraint);

  static constexpr std::size_t kSlots = 6;
  using Features = std::array<RSeRef<DUx3daDatumFeature>, kSlots>;
  using Modifiers = std::array<std::int32_t, kSlots>;

  LONG GetTypeCode() const override;

  // Null for an empty slot or a deleted feature.
  DUx3daDatumFeature* GetFeature(std::size_t slot) const { return (*features_)[slot].get(); }
  const Features& GetFeatures() const { return *features_; }
  void SetFeatures(const Features& features) { features_.Set(features); }
  std::int32_t GetModifier(std::size_t slot) const { return (*modifiers_)[slot]; }
  const Modifiers& GetModifiers() const { return *modifiers_; }
  void SetModifiers(const Modifiers& modifiers) { modifiers_.Set(modifiers); }
  const ZmGeMatrix3d& GetMatrix() const { return *matrix_; }
  void SetMatrix(const ZmGeMatrix3d& matrix) { matrix_.Set(matrix); }
  // The id of the client that made it; empty for none.
  const std::wstring& GetClientId() const { return *clientId_; }
  void SetClientId(std::wstring id) { clientId_.Set(std::move(id)); }
  // The label that it was given; without one, its datums' labels as they are now, primary to
  // tertiary, each with its co-datum's after a "-", between "|".
  std::wstring GetLabel() const;
  const std::wstring& GetGivenLabel() const { return *label_; }
  void SetLabel(std::wstring label) { label_.Set(std::move(label)); }

 private:
  RSeField<Features> features_{this};
  RSeField<Modifiers> modifiers_{this};
  RSeField<ZmGeMatrix3d> matrix_{this};
  RSeField<std::wstring> label_{this};
  RSeField<std::wstring> clientId_{this};
};

// Faces that are toleranced together, on behalf of some client: its kind (the host's code, 0 to
// 68), its faces through ids of their own, its children (annotations, datums, other features),
// the status that a client stored, and the datum features made for its datum children.
class KX_HOST_API DUx3daToleranceFeature : public RDxConstraint {
  RSE_OBJECT(DUx3daToleranceFeature, RDxConstraint);

  static constexpr LONG kTypeCode = 0x5029900;
  static constexpr int kLastFeatureType = 68;

  DUx3daToleranceFeature() = default;
  explicit DUx3daToleranceFeature(std::wstring clientId) : clientId_(this, std::move(clientId)) {}

  LONG GetTypeCode() const override { return kTypeCode; }
  const std::wstring& GetClientId() const { return *clientId_; }
  void SetClientId(std::wstring id) { clientId_.Set(std::move(id)); }

  int GetFeatureType() const { return *featureType_; }
  void SetFeatureType(int type) { featureType_.Set(type); }
  int GetStatus() const { return *status_; }
  void SetStatus(int status) { status_.Set(status); }

  // The helpers that follow its faces, in order.
  std::vector<RDxNode*> GetFaceNodes() const { return faces_.Items(); }
  void SetFaceNodes(const std::vector<RDxNode*>& faces);
  // The faces as the model is now; a face that no longer matches is left out.
  std::vector<MIxENTITY> GetFaces() const;
  bool HasFace(const MIxENTITY& face) const;

  // Those that are not deleted.
  std::vector<RDxConstraint*> GetChildren() const;
  void SetChildren(const std::vector<RDxConstraint*>& children);
  void RemoveChild(RDxConstraint* child) { children_.Remove(child); }
  // The feature that has it as a child; null for none.
  DUx3daToleranceFeature* GetParent() const;

  std::vector<DUx3daDatumFeature*> GetDatumFeatures() const { return datumFeatures_.Items(); }
  void SetDatumFeatures(const std::vector<DUx3daDatumFeature*>& features);
  void RemoveDatumFeature(DUx3daDatumFeature* feature) { datumFeatures_.Remove(feature); }

  // Its face helpers with their ids, and its datum features, go with it.
  RDxNodes GetOwnedNodes() const override;

 protected:
  void OnDeleting() override;

 private:
  RSeField<std::wstring> clientId_{this};
  RSeField<int> featureType_{this};
  RSeField<int> status_{this};
  RSeObjectList<RDxNode> faces_{this};
  RSeObjectList<RDxConstraint> children_{this};
  RSeObjectList<DUx3daDatumFeature> datumFeatures_{this};
};

// The tolerance feature that has the constraint as a child; null for none.
KX_HOST_API DUx3daToleranceFeature* DUx3daParentFeatureOf(const RDxConstraint& child);

// The GD&T records of a fragment, in the order in which they were made, without deleted ones.
KX_HOST_API std::vector<DUx3daDatumCollector*> DUx3daDatumsOf(const RDxFragment& fragment);
KX_HOST_API std::vector<DUx3daToleranceFeature*> DUx3daToleranceFeaturesOf(
    const RDxFragment& fragment);
KX_HOST_API std::vector<DUx3daDRF*> DUx3daDRFsOf(const RDxFragment& fragment);
KX_HOST_API std::vector<DUx3daDatumFeature*> DUx3daDatumFeaturesOf(const RDxFragment& fragment);

// The datum of the fragment with this label, the first made where several have it; null for
// none, so that it tells whether a label is taken. It and `DUx3daNextDatumLabel` read an index of
// the labels that follows each change, and cost what changed since they were last asked.
KX_HOST_API DUx3daDatumCollector* DUx3daFindDatum(const RDxFragment& fragment,
                                                  std::wstring_view label);
// Whether a label may name a datum: capitals, none of "I", "O", "Q".
KX_HOST_API bool DUx3daIsDatumLabel(std::wstring_view label);
// The letters that no label may have, in the order in which the host names them.
KX_HOST_API std::vector<std::wstring> DUx3daExcludedDatumCharacters();
// The first free label in the order A to Z, AA to AZ, BA ..., skipping those used and the
// excluded letters.
KX_HOST_API std::wstring DUx3daNextDatumLabel(const RDxFragment& fragment);

// The frame whose features and modifiers are these, slot by slot; null for none.
KX_HOST_API DUx3daDRF* DUx3daFindDatumReferenceFrame(const RDxFragment& fragment,
                                                     const DUx3daDRF::Features& features,
                                                     const DUx3daDRF::Modifiers& modifiers);
// The tolerance feature that holds the face; null for none.
KX_HOST_API DUx3daToleranceFeature* DUx3daFindToleranceFeature(const RDxFragment& fragment,
                                                               const MIxENTITY& face);
