#pragma once

#include <vector>

#include "dsgmodel/features/patterns/delete_face.h"
#include "modelquery/entity.h"

// Makes the features that take faces away from a body.
class IKxDeleteFaceOperations {
 public:
  virtual ~IKxDeleteFaceOperations() = default;

  // The faces given, or else all faces of the body of the shell. E_INVALIDARG for neither, and
  // for faces of another part or of several bodies.
  virtual HRESULT CreateDeleteFaceFeature(const std::vector<MIxFACE>& faces, const MIxENTITY& shell,
                                          bool wholeShells, RDxFeature*& feature) = 0;
};
