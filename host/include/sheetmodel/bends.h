#pragma once

#include <vector>

#include "dsgmodel/feature.h"
#include "dsgmodel/topology.h"
#include "modelquery/entity.h"
#include "paramcore/node.h"

class RDxFragment;

// One bend of a face or a flange: the feature that made it, the faces on its inner and its outer
// side, which it follows while the body changes, and the flag that the model gives the bend.
class KX_HOST_API MBxBendRecord : public RDxNode {
  RSE_OBJECT(MBxBendRecord, RDxNode);

  MBxBendRecord() = default;
  MBxBendRecord(RDxFeature& feature, RDxFace& inner, RDxFace& outer, bool flag);

  // Null once it is gone.
  RDxFeature* GetFeature() const { return feature_.Get(); }
  RDxFace* GetInnerFace() const { return inner_.Get(); }
  RDxFace* GetOuterFace() const { return outer_.Get(); }
  bool GetFlag() const { return *flag_; }

 private:
  RDxLink<RDxFeature> feature_{this};
  RDxLink<RDxFace> inner_{this};
  RDxLink<RDxFace> outer_{this};
  RSeField<bool> flag_{this, false};
};

// What a bend is now, as clients read it: the model faces that its inner and its outer face match,
// either list possibly empty, and its flag.
struct MBxAPIBend {
  std::vector<MIxENTITY> first;
  std::vector<MIxENTITY> second;
  bool flag = false;
};

// The bends of the part of the fragment, in order of creation.
KX_HOST_API std::vector<MBxBendRecord*> MBxGetBendRecords(const RDxFragment& fragment);
// Those that the feature made.
KX_HOST_API std::vector<MBxBendRecord*> MBxGetBendRecordsOf(const RDxFragment& fragment,
                                                            const RDxFeature& feature);
KX_HOST_API MBxAPIBend MBxReadBend(const MBxBendRecord& record);
