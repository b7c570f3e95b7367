#pragma once

#include <span>
#include <vector>

#include "dsgmodel/occurrence_path.h"
#include "modelquery/entity.h"
#include "paramcore/node.h"

// Edges that are taken together as one input. It depends on an `RDxEdge` for each.
class KX_HOST_API RDxEdgeSet : public RDxNode {
  RSE_OBJECT(RDxEdgeSet, RDxNode);

  // A new helper.
  static RDxEdgeSet* Create(RDxFragment& fragment, std::span<const MIxEDGE> edges);
  // Of an assembly: each edge of a part as the occurrence of the same place in `paths` shows it.
  static RDxEdgeSet* Create(RDxFragment& fragment, std::span<const MIxEDGE> edges,
                            std::span<const RDxOccurrencePath> paths);

  // What the stored names match now.
  std::vector<MIxEDGE> GetEdges() const;
};

// The same for faces.
class KX_HOST_API RDxFaceSet : public RDxNode {
  RSE_OBJECT(RDxFaceSet, RDxNode);

  static RDxFaceSet* Create(RDxFragment& fragment, std::span<const MIxFACE> faces);
  static RDxFaceSet* Create(RDxFragment& fragment, std::span<const MIxFACE> faces,
                            std::span<const RDxOccurrencePath> paths);

  std::vector<MIxFACE> GetFaces() const;
};
