#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "annomodel/annotations.h"
#include "annomodel/styles.h"
#include "geomlib/point.h"
#include "modelquery/entity.h"

class RDxComplexTemplate;

// Where an annotation is attached: the point, on the face, edge or vertex that it follows, or
// else on work or sketch geometry.
struct KxAnchorRecord {
  // Where on an edge: a fraction of the way along it, its start, end or centre.
  enum class Place { kFraction, kStart, kEnd, kCenter };

  ZmGePoint3d point;
  MIxENTITY entity;
  RDxNode* geometry = nullptr;
  Place place = Place::kFraction;
  double fraction = 0.5;
  // The name of the argument that the anchor was read from, which a refusal of it names; empty
  // for the one that the member is about.
  std::wstring_view argument;
};

// A face, edge or vertex that a symbol is associated with, or else work geometry.
struct KxAssociatedGeometry {
  MIxENTITY entity;
  RDxNode* geometry = nullptr;
};

// All that a leader note holds, which making or redefining it writes at once.
struct KxLeaderNoteRecord {
  DUx3daStringState string;
  // The plane that it lies on, its horizontal turned by the rotation already.
  ZmGePlane plane;
  double rotation = 0;
  // Given, it replaces the note's anchors.
  std::optional<KxAnchorRecord> anchor;
  // Where its text begins; the leader's root when none is given.
  std::optional<ZmGePoint3d> landingPoint;
  // The leader, root first, each node the parent of the next: at least two.
  std::vector<ZmGePoint3d> leaderPoints;
  // Given, they replace the geometry that the note is associated with.
  std::optional<std::vector<KxAssociatedGeometry>> associated;
  int arrowType = kFirstLeaderArrowType;
};

// All that a welding symbol holds, which making it writes at once.
struct KxWeldingSymbolRecord {
  // The plane that it lies on, its horizontal turned by the rotation already.
  ZmGePlane plane;
  double rotation = 0;
  KxAnchorRecord anchor;
  std::optional<ZmGePoint3d> landingPoint;
  // The leader, root first, each node the parent of the next: at least two.
  std::vector<ZmGePoint3d> leaderPoints;
  int arrowType = kFirstLeaderArrowType;
  // The edit that gives it its welds, from none: at least one.
  std::vector<KxWeldEditRecord> welds;
};

// What a plane for annotations was taken from, and what its horizontal follows: a face or an
// edge, or else a work plane or axis; neither for a plane given as it is.
struct KxPlaneReferences {
  KxAssociatedGeometry planar;
  KxAssociatedGeometry horizontal;
};

// All that a surface-texture symbol holds, which making or redefining it writes at once.
struct KxSurfaceTextureRecord {
  DUxSurfTXTState state;
  // Given, they replace the faces whose texture the symbol states.
  std::optional<std::vector<KxAssociatedGeometry>> faces;
  // Given, the plane that it lies on, its horizontal turned by the rotation already.
  std::optional<ZmGePlane> plane;
  double rotation = 0;
  KxPlaneReferences planeReferences;
  // Given, it replaces the symbol's anchors.
  std::optional<KxAnchorRecord> anchor;
  // Given, where it stands, in the space of its part.
  std::optional<ZmGePoint3d> position;
  // Given, its leader made anew, root first, each node the parent of the next: at least two.
  std::optional<std::vector<ZmGePoint3d>> leaderPoints;
  int arrowType = kFirstLeaderArrowType;
};

// A symbol of a general note's text: a surface-texture symbol, or, with lines given, a frame of
// geometric tolerances, whose lines are those (one to three). Neither has a plane, anchor or
// position of its own.
struct KxNoteSymbolRecord {
  KxSurfaceTextureRecord surfaceTexture;
  std::vector<DUx3daGDTLineData> frameLines;

  bool IsFrame() const { return !frameLines.empty(); }
};

// All that a general note holds, which making or redefining it writes at once.
struct KxGeneralNoteRecord {
  DUx3daStringState string;
  DUx3daScreenQuadrant quadrant = DUx3daScreenQuadrant::kLowerLeft;
  // The plane of a note on the model, its horizontal turned by the rotation already.
  std::optional<ZmGePlane> plane;
  double rotation = 0;
  // What a new plane is taken from; a plane that is shared keeps its own.
  KxPlaneReferences planeReferences;
  // Given, it replaces the note's anchors, and the landing point is where its text begins.
  std::optional<KxAnchorRecord> anchor;
  std::optional<ZmGePoint3d> landingPoint;
  // Given, the symbols that stand in its text, in order, in place of those it has.
  std::optional<std::vector<KxNoteSymbolRecord>> symbols;
};

// Makes and edits the 3D annotations of one part or assembly. Every operation is one transaction,
// whose results are to be read only on success; E_INVALIDARG for an annotation of another
// document. Annotations are deleted as other nodes are (`IKxOccurrencePatternService`).
class IKxAnnotationService {
 public:
  virtual ~IKxAnnotationService() = default;

  // A new note among the component's annotations, with the next free name.
  virtual HRESULT AddGeneralNote(RDxComplexTemplate& component, const KxGeneralNoteRecord& record,
                                 DUx3daGeneralNoteConstraint*& note) = 0;
  virtual HRESULT EditGeneralNote(DUx3daGeneralNoteConstraint& note,
                                  const KxGeneralNoteRecord& record) = 0;
  // The symbols of a note's text, one at a time; the others stay as they are. A new symbol goes
  // before the one at the position, or last for -1. E_INVALIDARG for a position past the end,
  // or a symbol that is not the note's.
  virtual HRESULT InsertNoteSymbol(DUx3daGeneralNoteConstraint& note,
                                   const KxNoteSymbolRecord& record, int position) = 0;
  virtual HRESULT RemoveNoteSymbol(DUx3daGeneralNoteConstraint& note, DUx3DSymbol& symbol) = 0;
  virtual HRESULT ReplaceNoteSymbol(DUx3daGeneralNoteConstraint& note, DUx3DSymbol& symbol,
                                    const KxNoteSymbolRecord& record) = 0;

  // A new leader note among the component's annotations, with the next free name; a redefined
  // one gets a new leader in place of its old. E_INVALIDARG for fewer than two leader points or
  // an arrow type that the host does not draw.
  virtual HRESULT AddLeaderNote(RDxComplexTemplate& component, const KxLeaderNoteRecord& record,
                                DUx3daLeaderTextConstraint*& note) = 0;
  virtual HRESULT EditLeaderNote(DUx3daLeaderTextConstraint& note,
                                 const KxLeaderNoteRecord& record) = 0;

  // A new welding symbol among the component's annotations, with the next free name.
  // E_INVALIDARG for a record without leader line or weld.
  virtual HRESULT AddWeldingSymbol(RDxComplexTemplate& component,
                                   const KxWeldingSymbolRecord& record,
                                   DUx3daWeldingSymConstraint*& symbol) = 0;
  // Applies the edit to its welds, all or nothing; E_INVALIDARG for one that leaves no weld.
  virtual HRESULT EditWelds(DUx3daWeldingSymConstraint& symbol,
                            const std::vector<KxWeldEditRecord>& records) = 0;

  // Groups the annotations under the base, as a new composite with the next free name. E_INVALIDARG
  // for a composite among them, one named twice, one that another composite holds, or one gone or
  // of another document, said of `argument`, the caller's name for them.
  virtual HRESULT AddCompositeAnnotation(DUx3DAnnotation& base,
                                         const std::vector<DUx3DAnnotation*>& children,
                                         const std::wstring& clientId, std::wstring_view argument,
                                         DUx3DCompositeAnnotation*& composite) = 0;
  // Gives the composite this base and these children, with the same rules; those that leave it
  // are shown on their own again.
  virtual HRESULT RegroupCompositeAnnotation(DUx3DCompositeAnnotation& composite,
                                             DUx3DAnnotation& base,
                                             const std::vector<DUx3DAnnotation*>& children,
                                             std::wstring_view argument) = 0;

  virtual HRESULT SetString(DUx3DAnnotation& annotation, const DUx3daStringState& string) = 0;

  // Puts an annotation that lies on a plane onto another, which it shares with the annotations
  // that lie and turn as it does; E_FAIL for an annotation on no plane.
  virtual HRESULT SetAnnotationPlane(DUx3DAnnotation& annotation, const ZmGePlane& plane,
                                     double rotation) = 0;
  // Gives the plane this horizontal, which follows the edge or work axis.
  virtual HRESULT SetPlaneHorizontal(DUx3daOrientedPlaneConstraint& plane, const ZmGePlane& turned,
                                     const KxAssociatedGeometry& horizontal) = 0;
  // Turns the plane's horizontal about its normal, to the rotation from where it was taken.
  virtual HRESULT SetPlaneRotation(DUx3daOrientedPlaneConstraint& plane, double rotation) = 0;

  // E_INVALIDARG for an empty name.
  virtual HRESULT RenameAnnotation(DUx3DAnnotation& annotation, const std::wstring& name) = 0;
  virtual HRESULT SetInternalName(DUx3DAnnotation& annotation, const UTxGUID& id) = 0;

  // Shows or hides the annotation in its part, or where the occurrences of the path show it.
  virtual HRESULT SetViewState(DUx3DAnnotation& annotation, const DUx3daOccurrencePath& path,
                               bool visible) = 0;

  // In the part's space: the positions of the annotation's leader nodes, root first, and the
  // points that it is anchored at. A note without leader or anchors has none.
  virtual HRESULT ComputePointArrays(const DUx3DAnnotation& annotation,
                                     std::vector<ZmGePoint3d>& leaderPoints,
                                     std::vector<ZmGePoint3d>& anchorPoints) = 0;

  // Edits of a leader of the symbol: E_INVALIDARG for a node of another leader, or for the root
  // where it would leave the symbol.
  virtual HRESULT MoveLeaderNode(DUx3DSymbol& symbol, DUxLeaderNode& node,
                                 const ZmGePoint3d& position) = 0;
  // A new corner between the node and its child; E_INVALIDARG unless the child is the node's.
  virtual HRESULT InsertLeaderNode(DUx3DSymbol& symbol, DUxLeaderNode& node, DUxLeaderNode& child,
                                   const ZmGePoint3d& position, DUxLeaderNode*& inserted) = 0;
  // Deletes the node and its whole subtree, or else hands its children to its parent.
  virtual HRESULT DeleteLeaderNode(DUx3DSymbol& symbol, DUxLeaderNode& node, bool keepChildren) = 0;
  // The arrowhead of every leader of the symbol; E_INVALIDARG for a type the host does not draw.
  virtual HRESULT SetLeaderArrowType(DUx3DSymbol& symbol, int type) = 0;

  // A new surface-texture symbol among the component's annotations, with the next free name;
  // E_INVALIDARG for one without plane.
  virtual HRESULT AddSurfaceTextureSymbol(RDxComplexTemplate& component,
                                          const KxSurfaceTextureRecord& record,
                                          DUx3daSurfTxtConstraint*& symbol) = 0;
  virtual HRESULT EditSurfaceTextureSymbol(DUx3daSurfTxtConstraint& symbol,
                                           const KxSurfaceTextureRecord& record) = 0;

  // The style that new surface-texture symbols take under the active drafting standard.
  virtual DUxSurfaceTextureStyleWrapper GetDefaultSurfaceTextureStyle() const = 0;
  // Makes the standard of the code, from 1 to 13, the active one; E_INVALIDARG for another.
  virtual HRESULT SetActiveStandard(int code) = 0;
  // The active drafting standard, with the style it gives each kind of annotation; null in a
  // document that has none.
  virtual DUxStandardStyle* GetCurrentStandard() const = 0;
  // Gives a string that is not yet an annotation's the font of the text style.
  virtual void ApplyTextStyle(DUx3daStringState& string, const DUxTextStyle& style) const = 0;

  // Symbols. The anchor replaces the symbol's anchors; E_INVALIDARG for geometry of another part.
  virtual HRESULT SetSymbolAnchor(DUx3DSymbol& symbol, const KxAnchorRecord& anchor) = 0;
  // Where the symbol stands, in its own frame.
  virtual HRESULT SetSymbolOrigin(DUx3DSymbol& symbol, const ZmGePoint3d& origin) = 0;
  // Associates the symbol with these, each once, in place of what it was associated with;
  // E_INVALIDARG for a null symbol, or geometry of another part.
  virtual HRESULT SetAssociatedGeometries(DUx3DSymbol* symbol,
                                          const std::vector<KxAssociatedGeometry>& geometries) = 0;
};
