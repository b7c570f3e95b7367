#pragma once

#include <vector>

#include "dsgmodel/features/placed/shell.h"
#include "featsvc/feature_value.h"
#include "modelquery/entity.h"

// Faces of a shell with a thickness of their own.
struct KxShellFaceSet {
  std::vector<MIxFACE> faces;
  KxFeatureValue thickness;
};

// All that makes a shell.
struct KxShellRecord {
  std::vector<KxShellFaceSet> faceSets;
  KxFeatureValue thickness;
  LONG direction = kInsideShellDirection;
  LONG method = kShellMethod1;
  std::vector<MIxFACE> inputFaces;  // Taken away.
  LONG approximationType = kOffsetApproximationType2;
  bool autoTolerance = true;
  double tolerance = 0.1;  // A fraction from 0 to 1.
  // Hollowed; when there are none, the bodies of the faces, or else the last solid.
  std::vector<RDxBody*> bodies;
};

// Makes and edits shells. Every code is checked: an unknown one gives E_INVALIDARG, as do faces of
// another part, and a thickness, of the shell or of a face set, that is not above zero.
class IKxShellOperations {
 public:
  virtual ~IKxShellOperations() = default;

  virtual HRESULT AddShell(const KxShellRecord& record, RDxFeature*& shell) = 0;
  // Keeps the bodies that it hollows.
  virtual HRESULT RedefineShell(RDxFeature& shell, const KxShellRecord& record) = 0;
  virtual HRESULT SetShellDirection(RDxFeature& shell, LONG direction) = 0;
  virtual HRESULT SetShellInputFaces(RDxFeature& shell, const std::vector<MIxFACE>& faces) = 0;
  // Appended after those there are.
  virtual HRESULT AddShellThicknessFaceSets(RDxFeature& shell,
                                            const std::vector<KxShellFaceSet>& sets) = 0;
  // By position, counted from 0.
  virtual HRESULT SetShellThicknessFaceSetFaces(RDxFeature& shell, std::size_t index,
                                                const std::vector<MIxFACE>& faces) = 0;
  virtual HRESULT DeleteShellThicknessFaceSet(RDxFeature& shell, std::size_t index) = 0;
  // Takes an OffsetApproximationTypeEnum.
  virtual HRESULT SetShellApproximationType(RDxFeature& shell, LONG type) = 0;
  virtual HRESULT SetShellApproximationAutoTolerance(RDxFeature& shell, bool automatic) = 0;
  // In percent, from 0 to 100.
  virtual HRESULT SetShellApproximationTolerance(RDxFeature& shell, double percent) = 0;
  virtual HRESULT SetShellMethod(RDxFeature& shell, LONG method) = 0;
};
