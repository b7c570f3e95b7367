#pragma once

#include "dsgmodel/features/patterns/replace_face.h"

class RDxPart;
struct FaceCollection;
struct ObjectCollection;
struct ReplaceFaceDefinition;

// Makes and edits the features that replace faces of a body.
class IKxReplaceFaceOperations {
 public:
  virtual ~IKxReplaceFaceOperations() = default;

  // Reads the faces through the definition's own members, as a client would. The existing faces
  // must be faces of the part, the new ones faces or work planes of it (E_INVALIDARG otherwise).
  virtual HRESULT CreateReplaceFaceFeature(ReplaceFaceDefinition& definition, RDxPart& part,
                                           RDxFeature*& feature) = 0;
  // A null collection leaves that input as it is.
  virtual HRESULT SetReplaceFaceInputs(RDxFeature& replacement, FaceCollection* existingFaces,
                                       ObjectCollection* newFaces) = 0;
};
