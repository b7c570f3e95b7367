#pragma once

#include <vector>

#include "dsgmodel/brep_id.h"
#include "platform/export.h"

// A node that stands for whatever its id matches. `RDxGeometryOf<RDxFaceId, RDxFace>` makes one.
class KX_HOST_API RDxTopology : public RDxNode {
  RSE_OBJECT(RDxTopology, RDxNode);

  std::vector<MIxENTITY> GetEntities() const;
  LONG GetTypeCode() const override;
};

// A face that a feature takes as input.
class KX_HOST_API RDxFace : public RDxTopology {
  RSE_OBJECT(RDxFace, RDxTopology);
};

// An edge that a feature takes as input.
class KX_HOST_API RDxEdge : public RDxTopology {
  RSE_OBJECT(RDxEdge, RDxTopology);
};

// A vertex that a feature takes as input.
class KX_HOST_API RDxVertex : public RDxTopology {
  RSE_OBJECT(RDxVertex, RDxTopology);
};

// A loop of edges that a feature takes as input; its id is a plain `RDxBrepId`.
class KX_HOST_API RDxMatchedLoop : public RDxTopology {
  RSE_OBJECT(RDxMatchedLoop, RDxTopology);

  std::vector<MIxLOOP> GetLoops() const;
};

// Curves in space that a feature takes as one input.
class KX_HOST_API RDxWire : public RDxNode {
  RSE_OBJECT(RDxWire, RDxNode);
};
