#pragma once

// How a node depends on a face, an edge or a vertex: through an id that holds its stored name.
//
//   RDxPlane* plane = RDxGeometryOf<RDxFacePlaneId>(*fragment, face);
//
// makes the id and a helper plane that follows the face. When the name no longer matches, or the
// entity is no longer of the right form, the id is sick; a new id refuses the edit instead.

#include <type_traits>
#include <utility>
#include <vector>

#include "dsgmodel/body.h"
#include "dsgmodel/geometry3.h"
#include "dsgmodel/occurrence_path.h"
#include "modelquery/entity.h"
#include "paramcore/fragment.h"
#include "paramcore/parameters/simple_values.h"
#include "platform/export.h"

// The stored name of an entity, with the body on which to look for it.
class KX_HOST_API RDxBrepId : public RDxNode {
  RSE_OBJECT(RDxBrepId, RDxNode);

  explicit RDxBrepId(const MIxENTITY& entity);
  // Names an entity of a body of the part that an occurrence of an assembly places, by the
  // occurrence's path and the entity's stored name: nothing of the id reaches into the part's
  // document, and the body is looked for when the name is matched.
  RDxBrepId(const MIxENTITY& entity, RDxOccurrencePath path);

  // The first id of an occurrence's entity among the node's predecessors, or null.
  static const RDxBrepId* FindOccurrenceIdBefore(const RDxNode& node);

  // Null for an id of an occurrence's entity.
  RDxBody* GetBody() const { return body_; }
  const NMxName& GetStoredName() const { return name_; }

  // How an assembly's id reaches the body; empty when the body is in the id's own document.
  const RDxOccurrencePath& GetOccurrencePath() const { return *occurrencePath_; }
  void SetOccurrencePath(RDxOccurrencePath path) { occurrencePath_.Set(std::move(path)); }

  // All that the name matches on the body as it is now, or the first of them.
  std::vector<MIxENTITY> MatchAll() const;
  MIxENTITY Match() const;

  RDxNode* GetBrowserOwner() const override { return body_; }

 protected:
  HRESULT Compute() override;
  // While a feature shown in its body's shape is unwell, the entity is not looked for.
  bool ReadsWhatIsNotKnown() const override { return body_ && body_->IsShapeLeftUnknown(); }
  RDxLossResponse OnInputDeleted(const RDxNode&) const override {
    return RDxLossResponse::kFallSick;
  }

  // Passes the entity's geometry on to the dependents; false when it has none of the right form.
  virtual bool Drive() { return true; }

  void DrivePoints(const ZmGePoint3d& point) const;
  void DriveVectors(const ZmGeVector3d& vector) const;

 private:
  // The body of the part that the occurrence path places, by its node's number there.
  const RDxBody* FindOccurrenceBody() const;

  RDxLink<RDxBody> body_;
  const MIxKind kind_;
  const NMxName name_;
  RSeField<RDxOccurrencePath> occurrencePath_{this};
  RSeField<std::uint32_t> occurrenceBody_{this};
};

// Names a face.
class KX_HOST_API RDxFaceId : public RDxBrepId {
  RSE_OBJECT(RDxFaceId, RDxBrepId);

  explicit RDxFaceId(const MIxENTITY& face) : RDxBrepId(MIxFACE(face)) {}
  RDxFaceId(const MIxENTITY& face, RDxOccurrencePath path)
      : RDxBrepId(MIxFACE(face), std::move(path)) {}
  MIxFACE GetFace() const { return MIxFACE(Match()); }
};

// Names a face within its bounds, as the end of an extent.
class KX_HOST_API RDxBoundedFaceId : public RDxFaceId {
  RSE_OBJECT(RDxBoundedFaceId, RDxFaceId);

  using RDxFaceId::RDxFaceId;
};

// Names a face for its surface, of whatever form.
class KX_HOST_API RDxFaceSurfaceId : public RDxFaceId {
  RSE_OBJECT(RDxFaceSurfaceId, RDxFaceId);

  using Output = RDxSurface;
  using RDxFaceId::RDxFaceId;
};

// Gives the plane of a flat face.
class KX_HOST_API RDxFacePlaneId : public RDxFaceId {
  RSE_OBJECT(RDxFacePlaneId, RDxFaceId);

  using Output = RDxPlane;
  using RDxFaceId::RDxFaceId;

 private:
  bool Drive() override;
};

// Gives the normal of a flat face, or the axis of a round one; turned round while the flag, when
// there is one, is set.
class KX_HOST_API RDxFaceVectorId : public RDxFaceId {
  RSE_OBJECT(RDxFaceVectorId, RDxFaceId);

  using Output = RDxVector3;
  explicit RDxFaceVectorId(const MIxENTITY& face, RDxBool* reversed = nullptr)
      : RDxFaceId(face), reversed_(this, reversed) {}
  RDxFaceVectorId(const MIxENTITY& face, RDxOccurrencePath path)
      : RDxFaceId(face, std::move(path)), reversed_(this, nullptr) {}

  // Null for a direction that is never turned round.
  RDxBool* GetBool() const { return reversed_; }

 private:
  bool Drive() override;

  RDxLink<RDxBool> reversed_;
};

// Gives the point of a face's surface that is nearest to where it was picked.
class KX_HOST_API RDxFacePointId : public RDxFaceId {
  RSE_OBJECT(RDxFacePointId, RDxFaceId);

  using Output = RDxPoint3;
  RDxFacePointId(const MIxENTITY& face, const ZmGePoint3d& point)
      : RDxFaceId(face), point_(point) {}

  const ZmGePoint3d& GetPoint() const { return point_; }

 private:
  bool Drive() override;

  const ZmGePoint3d point_;
};

// Names an edge.
class KX_HOST_API RDxEdgeId : public RDxBrepId {
  RSE_OBJECT(RDxEdgeId, RDxBrepId);

  explicit RDxEdgeId(const MIxENTITY& edge) : RDxBrepId(MIxEDGE(edge)) {}
  RDxEdgeId(const MIxENTITY& edge, RDxOccurrencePath path)
      : RDxBrepId(MIxEDGE(edge), std::move(path)) {}
  MIxEDGE GetEdge() const { return MIxEDGE(Match()); }
};

// Names an edge for its curve, of whatever form.
class KX_HOST_API RDxEdgeCurveId : public RDxEdgeId {
  RSE_OBJECT(RDxEdgeCurveId, RDxEdgeId);

  using Output = RDxCurve3;
  using RDxEdgeId::RDxEdgeId;
};

// Gives the line of a straight edge, from its start.
class KX_HOST_API RDxEdgeLineId : public RDxEdgeId {
  RSE_OBJECT(RDxEdgeLineId, RDxEdgeId);

  using Output = RDxLine3;
  using RDxEdgeId::RDxEdgeId;

 private:
  bool Drive() override;
};

// Gives the direction of a straight edge; turned round while the flag, when there is one, is set.
class KX_HOST_API RDxEdgeVectorId : public RDxEdgeId {
  RSE_OBJECT(RDxEdgeVectorId, RDxEdgeId);

  using Output = RDxVector3;
  explicit RDxEdgeVectorId(const MIxENTITY& edge, RDxBool* reversed = nullptr)
      : RDxEdgeId(edge), reversed_(this, reversed) {}

  // Null for a direction that is never turned round.
  RDxBool* GetBool() const { return reversed_; }

 private:
  bool Drive() override;

  RDxLink<RDxBool> reversed_;
};

// Gives the point that lies a fraction of the way along an edge, or the centre of a round edge.
class KX_HOST_API RDxEdgePointId : public RDxEdgeId {
  RSE_OBJECT(RDxEdgePointId, RDxEdgeId);

  using Output = RDxPoint3;
  RDxEdgePointId(const MIxENTITY& edge, double fraction, bool toCenter = false)
      : RDxEdgeId(edge), fraction_(fraction), toCenter_(toCenter) {}

  double GetParam() const { return fraction_; }
  bool IsResolveToCenter() const { return toCenter_; }

 private:
  bool Drive() override;

  const double fraction_;
  const bool toCenter_;
};

// Gives the position of a vertex.
class KX_HOST_API RDxVertexPointId : public RDxBrepId {
  RSE_OBJECT(RDxVertexPointId, RDxBrepId);

  using Output = RDxPoint3;
  explicit RDxVertexPointId(const MIxENTITY& vertex) : RDxBrepId(MIxVERTEX(vertex)) {}
  RDxVertexPointId(const MIxENTITY& vertex, RDxOccurrencePath path)
      : RDxBrepId(MIxVERTEX(vertex), std::move(path)) {}
  MIxVERTEX GetVertex() const { return MIxVERTEX(Match()); }

 private:
  bool Drive() override;
};

// A helper of the class `Output`, by default the one that the id gives, on a new helper id.
template <class Id, class Output = typename Id::Output, class... Arguments>
Output* RDxGeometryOf(RDxFragment& fragment, const MIxENTITY& entity, const Arguments&... further) {
  Id* id = fragment.CreateHelper<Id>(entity, further...);
  Output* output = fragment.CreateHelper<Output>();
  output->AddDependency(id);
  return output;
}
