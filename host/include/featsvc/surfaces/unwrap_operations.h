#pragma once

#include <vector>

#include "dsgmodel/features/surfaces/unwrap.h"
#include "modelquery/entity.h"

// All that makes an unwrap.
struct KxUnwrapRecord {
  bool firstOption = false;
  bool secondOption = false;
  LONG orientation = kUnwrapOrientation2;  // An UnwrapOrientationEnum.
  std::vector<MIxFACE> faces;
  MIxVERTEX vertex;  // Null for none.
  std::vector<MIxEDGE> firstEdges;
  std::vector<MIxEDGE> secondEdges;
  std::vector<MIxEDGE> seamEdges;
};

// Makes unwraps and takes every input of one anew. E_INVALIDARG for no faces, an entity that is
// missing or of another part, and an unknown orientation.
class IKxUnwrapOperations {
 public:
  virtual ~IKxUnwrapOperations() = default;

  virtual HRESULT CreateUnwrapFeature(const KxUnwrapRecord& record, RDxFeature*& unwrap) = 0;
  virtual HRESULT EditUnwrapFeature(RDxFeature& unwrap, const KxUnwrapRecord& record) = 0;
};
