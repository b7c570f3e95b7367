#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "annomodel/gdt.h"
#include "annosvc/annotation_service.h"
#include "basekit/guid.h"
#include "geomlib/matrix.h"
#include "platform/interface_id.h"

class RDxComplexTemplate;

// Where a GD&T symbol stands: its plane, its anchor and where its text begins.
struct KxGdtPlacement {
  std::optional<ZmGePlane> plane;
  std::optional<KxAnchorRecord> anchor;
  std::optional<ZmGePoint3d> textPosition;
  // Where the leader starts, when not at the text; with the text only.
  std::optional<ZmGePoint3d> leaderRoot = std::nullopt;
  // The arrowhead of the leader that a text position makes, by the host's numbers.
  int arrowType = kFirstLeaderArrowType;
};

// A datum identifier to make or edit. An empty label makes the next free one, or leaves it.
struct UCx3daDatumIdUtil {
  std::wstring label;
  KxGdtPlacement placement;
};

// A datum target to make or edit: its kind, index and sizes as length texts ("2 mm"; empty for
// none); its anchor is at the target's point.
struct UCx3daDatumTargetUtil {
  DUxDatumTargetState::EDatumTargetType type = DUxDatumTargetState::EDatumTargetType::kPoint;
  // Checked against 0 to 65535 before anything is written.
  long index = 1;
  std::wstring widthText;
  std::wstring heightText;
  KxGdtPlacement placement;
  // The work plane or axis that the datum stands for; null leaves the datum's as it is.
  RDxNode* datumGeometry = nullptr;
};

// One line of a frame to write. A row loaded from a line keeps that line, with its identity.
struct KX_HOST_API UCx3daGDTDataRow {
  UCx3daGDTDataRow() = default;
  explicit UCx3daGDTDataRow(const DUx3daGDTLine& line)
      : source(const_cast<DUx3daGDTLine*>(&line)), data(line.GetData()) {}

  void SetBaseData(int group, int characteristic, double tolerance, int precision, int prefix,
                   int materialCondition, int lastSymbol);

  RSeRef<DUx3daGDTLine> source;
  DUx3daGDTLineData data;

  bool operator==(const UCx3daGDTDataRow& other) const {
    return source.IRef() == other.source.IRef() && data == other.data;
  }
};

// The lines of a frame, loaded whole from it or written afresh.
struct KX_HOST_API UCx3daGDTUtil {
  UCx3daGDTUtil() = default;
  explicit UCx3daGDTUtil(const DUx3daGDTConstraint& frame);

  // The new row; null once the frame has all its lines.
  UCx3daGDTDataRow* AddDataRow(UCx3daGDTDataRow row);

  std::vector<UCx3daGDTDataRow> rows;
  // What the frame shows besides its lines; a frame that is loaded keeps its own.
  DUx3daGDTFrameSettings settings;

  bool operator==(const UCx3daGDTUtil&) const = default;
};

// A tolerance feature to make or redefine.
struct KxToleranceFeatureRecord {
  // As clients know it: the first kind plus the host's code, 0 to 68.
  static constexpr int kFirstFeatureType = 0x1B901;

  int featureType = kFirstFeatureType;
  std::vector<MIxENTITY> faces;
  // Annotations, datums and other tolerance features.
  std::vector<RDxConstraint*> children;
  std::wstring clientId;
};

// A datum reference frame to make or redefine.
struct KxDatumReferenceFrameRecord {
  DUx3daDRF::Features features;
  DUx3daDRF::Modifiers modifiers{};
  ZmGeMatrix3d matrix;
  // Empty: the frame's label is made of its datums' labels, and follows them.
  std::wstring label;
  std::wstring clientId;
};

// Makes and edits the datums, frames, tolerance features and datum reference frames of one part
// or assembly. Every operation is one transaction that writes what the getters of the model read,
// and checks its arguments before it writes; E_INVALIDARG for an object of another document.
// Deleting and undoing are those of every node. `KxGetInterface<IKxGdtService>` of any node of
// the document finds it.
class IKxGdtService {
 public:
  static constexpr UTxGUID kId = KxGuid("B3E4C0A2-7D15-4E6B-8F2A-1C9D5E7A3B60");

  virtual ~IKxGdtService() = default;

  // A new datum identifier for the label (the next free one when empty), joining the datum of
  // that label or else a new datum.
  virtual HRESULT CreateDatumIdentifier(RDxComplexTemplate& component,
                                        const UCx3daDatumIdUtil& util,
                                        DUx3daDatumIdConstraint*& identifier) = 0;
  // Writes what the utility gives: a new label relabels the whole datum.
  virtual HRESULT ApplyDatumIdentifier(DUx3daDatumIdConstraint& identifier,
                                       const UCx3daDatumIdUtil& util) = 0;
  // New targets, in order, of the datum of the label (the next free one when empty), which is
  // made when no datum has it.
  virtual HRESULT CreateDatumTargets(RDxComplexTemplate& component, const std::wstring& label,
                                     const std::vector<UCx3daDatumTargetUtil>& utils,
                                     DUx3daDatumCollector*& datum) = 0;
  virtual HRESULT ApplyDatumTarget(DUx3daDatumTargetConstraint& target,
                                   const UCx3daDatumTargetUtil& util) = 0;
  // The datum's targets become these.
  virtual HRESULT ReplaceDatumTargets(DUx3daDatumCollector& datum,
                                      const std::vector<UCx3daDatumTargetUtil>& utils) = 0;
  // These join the datum's targets.
  virtual HRESULT AddDatumTargets(DUx3daDatumCollector& datum,
                                  const std::vector<UCx3daDatumTargetUtil>& utils) = 0;
  // E_INVALIDARG for a label that may not name a datum or that another datum has.
  virtual HRESULT SetDatumLabel(DUx3daDatumCollector& datum, const std::wstring& label) = 0;
  // A plane or line of the datum's part (a work plane or axis), or null for none.
  virtual HRESULT SetDatumGeometry(DUx3daDatumCollector& datum, RDxNode* geometry) = 0;
  // 0 to 7.
  virtual HRESULT SetDatumFeatureType(DUx3daDatumCollector& datum, int type) = 0;
  // One index per target, in order, each 0 to 65535.
  virtual HRESULT SetTargetIndices(DUx3daDatumCollector& datum,
                                   const std::vector<long>& indices) = 0;
  // The first (width, diameter) or second (height) size of each area target, as length texts.
  virtual HRESULT SetTargetSizes(DUx3daDatumCollector& datum,
                                 const std::vector<std::wstring>& texts, bool second) = 0;
  // One size for all area targets.
  virtual HRESULT SetTargetSize(DUx3daDatumCollector& datum, const std::wstring& text,
                                bool second) = 0;

  // A new frame with the utility's lines (one to three).
  virtual HRESULT CreateFeatureControlFrame(RDxComplexTemplate& component,
                                            const KxGdtPlacement& placement,
                                            const UCx3daGDTUtil& util,
                                            DUx3daGDTConstraint*& frame) = 0;
  // The frame's lines become the utility's: a row loaded from a line of the frame keeps that
  // line, the others are new lines, and lines left out go. A row with a frame of datums takes
  // its datums from it.
  virtual HRESULT ApplyGdtData(DUx3daGDTConstraint& frame, const UCx3daGDTUtil& util) = 0;
  // The persistent id of the frame's line at the index.
  virtual HRESULT SetLinePersistentId(DUx3daGDTConstraint& frame, const UTxGUID& id,
                                      std::size_t index) = 0;
  // The frame made again: where it stands as the placement gives, and its lines and settings
  // as the utility's, in one transaction.
  virtual HRESULT RedefineFeatureControlFrame(DUx3daGDTConstraint& frame,
                                              const KxGdtPlacement& placement,
                                              const UCx3daGDTUtil& util) = 0;

  // A new tolerance feature, the last child of the parent when one is given, with the name or
  // else the next free one. Datums among its children get datum features of their own.
  virtual HRESULT CreateToleranceFeature(RDxComplexTemplate& component,
                                         DUx3daToleranceFeature* parent,
                                         const KxToleranceFeatureRecord& record,
                                         const std::wstring& name,
                                         DUx3daToleranceFeature*& feature) = 0;
  // Its kind, faces, children and client become those given; the datum features of datums that
  // are no longer children go, those of new ones are made.
  virtual HRESULT RedefineToleranceFeature(DUx3daToleranceFeature& feature,
                                           const KxToleranceFeatureRecord& record) = 0;
  // Stores the status that a client gives; the host analyses nothing.
  virtual HRESULT SetConstrainedStatus(DUx3daToleranceFeature& feature, int status) = 0;
  // The tolerance analysis of the document of the root fragment, in its three steps (1 to 3),
  // and the flag that it leaves. The reference host has none: E_NOTIMPL.
  virtual HRESULT RunToleranceAnalysis(RDxFragment& root, int step) = 0;
  virtual HRESULT GetToleranceAnalysisFlag(RDxFragment& root, bool& flag) = 0;

  // With the name or else the next free one.
  virtual HRESULT CreateDatumReferenceFrame(RDxComplexTemplate& component,
                                            const KxDatumReferenceFrameRecord& record,
                                            const std::wstring& name, DUx3daDRF*& frame) = 0;
  virtual HRESULT RedefineDatumReferenceFrame(DUx3daDRF& frame,
                                              const KxDatumReferenceFrameRecord& record) = 0;

  // Of every GD&T record that is no annotation (datum, datum feature, tolerance feature, datum
  // reference frame).

  // A new browser label, or a new name for what the browser does not show; E_INVALIDARG for an
  // empty one.
  virtual HRESULT RenameObject(RDxConstraint& object, const std::wstring& name) = 0;

  // Of datums.

  // One size of every area target: the width (a circle's diameter), then for a rectangle the
  // height, as length texts.
  virtual HRESULT SetTargetAreaSize(DUx3daDatumCollector& datum,
                                    const std::vector<std::wstring>& texts) = 0;
};
