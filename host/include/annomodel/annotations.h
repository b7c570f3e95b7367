#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "annomodel/leaders.h"
#include "annomodel/planes.h"
#include "annomodel/surface_texture.h"
#include "annomodel/welding.h"
#include "basekit/guid.h"
#include "geomlib/matrix.h"
#include "objpaths/passive_occ_path.h"
#include "objstore/object_list.h"
#include "objstore/ref.h"
#include "paramcore/constraint.h"

class DUx3DSymbol;
class DUx3daAnchorPoint;
class DUx3daToleranceFeature;

// The characters of an annotation with their tags, and how the host lays them out. Values are
// the host's own codes; clients' codes are mapped by the library.
struct DUx3daStringState {
  std::wstring formattedText;  // Value tags stay as they were written.
  std::wstring attribute;
  // Red, green, blue and alpha from 0 to 1; a red of -2 or -3 takes the colour from elsewhere.
  std::array<float, 4> color = {0, 0, 0, 0};
  // Drawn in its layer's colour; the colour is kept for when it no longer is.
  bool colorByLayer = false;
  int boxType = 0;  // 0 is no box.
  int horizontalJustification = 0;
  int verticalJustification = 0;
  int lineSpacingType = 2;
  double lineSpacing = 1.0;
  double factor1 = 1.0;
  double factor2 = 1.0;
  int fractionFormat = 1;
  // The font of the text style that it was made under, and its size in centimetres; none yet
  // for a string that no style was applied to.
  std::wstring font;
  double fontSize = 0;

  bool operator==(const DUx3daStringState&) const = default;
};

// Where an annotation is seen from: the occurrences from the top document down, none for the
// annotation's own part.
using DUx3daOccurrencePath = RDxPassiveOccPath;

// A note, symbol or dimension in the space of a model. Its type code is the one that clients see
// for its kind.
class KX_HOST_API DUx3DAnnotation : public RDxConstraint {
  RSE_OBJECT(DUx3DAnnotation, RDxConstraint);

  DUx3DAnnotation();

  const UTxGUID& GetPersistentId() const { return *persistentId_; }
  void SetPersistentId(const UTxGUID& id) { persistentId_.Set(id); }

  // The plane that the annotation lies on; null for a note on the screen.
  DUx3daOrientedPlaneConstraint* GetAnnotationPlane() const { return plane_.Get(); }
  void SetAnnotationPlane(DUx3daOrientedPlaneConstraint* plane) { plane_.Set(plane); }

  const DUx3daStringState& GetString() const { return *string_; }
  void SetString(DUx3daStringState string) { string_.Set(std::move(string)); }

  // The composite annotation that it belongs to, as its base or a child; null for none.
  DUx3DAnnotation* IsCompositeMember() const { return composite_->get(); }
  void SetComposite(DUx3DAnnotation* composite) { composite_.Set(composite); }
  // The tolerance feature that has it as a child, and the last of that feature's parents; null
  // for none.
  DUx3daToleranceFeature* GetToleranceFeature() const;
  DUx3daToleranceFeature* GetTopFeature() const;

  // Shown or hidden where an occurrence shows it, apart from its own flag in its part.
  bool IsVisibleIn(const DUx3daOccurrencePath& path) const;
  void SetVisibleIn(const DUx3daOccurrencePath& path, bool visible);

  // The points at which it is attached, in order.
  virtual std::vector<DUx3daAnchorPoint*> GetAnchors() const;
  void AppendAnchor(DUx3daAnchorPoint* anchor);
  // Lets go of its anchors, which may then be deleted.
  void ReleaseAnchors();

 private:
  RSeField<RSeRef<DUx3DAnnotation>> composite_{this};
  RSeField<UTxGUID> persistentId_;
  RSeField<DUx3daStringState> string_{this};
  RSeField<std::map<DUx3daOccurrencePath, bool>> visibleIn_{this};
  RDxLink<DUx3daOrientedPlaneConstraint> plane_{this};
  RSeObjectList<RDxConstraint> anchors_{this};
};

// An annotation that stands at a point of its own: a note, a frame or a symbol.
class KX_HOST_API DUx3DSymbol : public DUx3DAnnotation {
  RSE_OBJECT(DUx3DSymbol, DUx3DAnnotation);

  // Whether it stands inside the text of a general note rather than on its own.
  bool IsUnderGeneralNote() const { return *underGeneralNote_; }
  void SetUnderGeneralNote(bool under) { underGeneralNote_.Set(under); }

  // Its leaders, the first one the main one; null past the last.
  int GetNumLeaders() const { return static_cast<int>(leaders_.size()); }
  DUxLeaderNodeTree* GetLeader(int index) const;
  void AddLeader(DUxLeaderNodeTree& leader) { leaders_.Append(&leader); }
  // Lets go of its leaders, which may then be deleted.
  void ReleaseLeaders();

  // Where its text begins on its plane, in the space of its part.
  const ZmGePoint3d& GetLandingPoint() const { return *landingPoint_; }
  void SetLandingPoint(const ZmGePoint3d& point) { landingPoint_.Set(point); }

  // Where it stands, in its own frame.
  const ZmGePoint3d& GetOrigin() const { return *origin_; }
  void SetOrigin(const ZmGePoint3d& origin) { origin_.Set(origin); }
  // Maps its own frame into the space of its part: that of its plane, or the part's own for a
  // symbol on no plane.
  virtual ZmGeMatrix3d GetSymbolMatrix() const;
  // Whether its leaders' nodes are kept in its own frame rather than in the part's space.
  virtual bool LeaderPointsInOwnFrame() const { return false; }

  // Where the landing line of the leader ends, in the space that its nodes are kept in: past
  // the root by the leader's landing length, along the x axis of its own frame and away from
  // the root's first child. False for no such leader, or one without root.
  bool GetLandingEndPoint(int leader, ZmGePoint3d& point) const;

  // The model geometry that it is associated with, in the order given: helpers that follow a
  // face, an edge or a vertex through its id, or work geometry.
  std::vector<RDxNode*> GetAssociatedGeometries() const { return associated_.Items(); }
  void SetAssociatedGeometries(const std::vector<RDxNode*>& geometries);

  // The helpers that follow its associated faces, edges and vertices go with it, and their ids.
  RDxNodes GetOwnedNodes() const override;

 private:
  RSeField<bool> underGeneralNote_{this};
  RSeField<ZmGePoint3d> landingPoint_{this};
  RSeField<ZmGePoint3d> origin_{this};
  RSeObjectList<DUxLeaderNodeTree> leaders_{this};
  RSeObjectList<RDxNode> associated_{this};
};

// Where a general note stands on the screen: a corner, or none for a note on the model.
enum class DUx3daScreenQuadrant : int {
  kUpperRight = 0,
  kLowerRight = 1,
  kUpperLeft = 2,
  kLowerLeft = 3,
  kNone = 4,
};

// A note on the model as a whole, with the symbols that stand in its text.
class KX_HOST_API DUx3daGeneralNoteConstraint : public DUx3DSymbol {
  RSE_OBJECT(DUx3daGeneralNoteConstraint, DUx3DSymbol);

  LONG GetTypeCode() const override;

  // Whether it tolerates the profile of every surface: a frame of its text has the general
  // profile modifier on its first line.
  bool IsGeneralProfileNote() const;

  DUx3daScreenQuadrant GetScreenQuadrant() const { return *quadrant_; }
  void SetScreenQuadrant(DUx3daScreenQuadrant quadrant) { quadrant_.Set(quadrant); }

  // In the order of the text.
  std::vector<DUx3DSymbol*> GetSymbols() const { return symbols_.Items(); }
  void SetSymbols(const std::vector<DUx3DSymbol*>& symbols);
  // The symbols of its text go with it.
  RDxNodes GetOwnedNodes() const override;

 private:
  RSeField<DUx3daScreenQuadrant> quadrant_{this, DUx3daScreenQuadrant::kLowerLeft};
  RSeObjectList<DUx3DSymbol> symbols_{this};
};

// A note at the end of a leader.
class KX_HOST_API DUx3daLeaderTextConstraint : public DUx3DSymbol {
  RSE_OBJECT(DUx3daLeaderTextConstraint, DUx3DSymbol);
  LONG GetTypeCode() const override;
};

// A surface-texture symbol.
class KX_HOST_API DUx3daSurfTxtConstraint : public DUx3DSymbol {
  RSE_OBJECT(DUx3daSurfTxtConstraint, DUx3DSymbol);
  LONG GetTypeCode() const override;

  const DUxSurfTXTState& GetSymbolState() const { return *state_; }
  void SetSymbolState(DUxSurfTXTState state) { state_.Set(std::move(state)); }

 private:
  RSeField<DUxSurfTXTState> state_{this};
};

// A welding symbol.
class KX_HOST_API DUx3daWeldingSymConstraint : public DUx3DSymbol {
  RSE_OBJECT(DUx3daWeldingSymConstraint, DUx3DSymbol);
  LONG GetTypeCode() const override;

  // Its welds, in order; null past the last.
  int NumberOfSubWeldings() const { return static_cast<int>(subWelds_->size()); }
  const DUxSubWeldState* GetSubWelding(int index) const;
  const std::vector<DUxSubWeldState>& GetSubWeldings() const { return *subWelds_; }
  void SetSubWeldings(std::vector<DUxSubWeldState> welds) { subWelds_.Set(std::move(welds)); }

 private:
  RSeField<std::vector<DUxSubWeldState>> subWelds_{this};
};

// Several annotations that are shown as one.
class KX_HOST_API DUx3DCompositeAnnotation : public DUx3DAnnotation {
  RSE_OBJECT(DUx3DCompositeAnnotation, DUx3DAnnotation);
  LONG GetTypeCode() const override;

  // The annotation that the others are grouped under; null once it is deleted.
  DUx3DAnnotation* GetBaseAnno() const { return base_->get(); }
  // The others, in their order, without those that are deleted.
  std::vector<DUx3DAnnotation*> GetChildAnnos() const;
  const std::wstring& GetClientID() const { return *clientId_; }

  // Writes the group and marks its annotations as its members; those that leave it are freed.
  void Regroup(DUx3DAnnotation& base, const std::vector<DUx3DAnnotation*>& children);
  void SetClientID(std::wstring id) { clientId_.Set(std::move(id)); }

 private:
  RSeField<RSeRef<DUx3DAnnotation>> base_{this};
  RSeField<std::vector<RSeRef<DUx3DAnnotation>>> children_{this};
  RSeField<std::wstring> clientId_{this};
};

// The annotations of a fragment, in the order in which they were made.
KX_HOST_API std::vector<DUx3DAnnotation*> DUx3DAnnotationsOf(const RDxFragment& fragment);

// Dimensions are annotations of their own file.
#include "annomodel/dimensions.h"
// And so are datums, frames and the rest of GD&T.
#include "annomodel/gdt.h"
