#pragma once

#include "featsvc/placed/shell_operations.h"

// Makes and edits the shells of a part.
class KxShellEditor final : public IKxShellOperations {
 public:
  HRESULT AddShell(const KxShellRecord& record, RDxFeature*& shell) override;
  HRESULT RedefineShell(RDxFeature& shell, const KxShellRecord& record) override;
  HRESULT SetShellDirection(RDxFeature& shell, LONG direction) override;
  HRESULT SetShellInputFaces(RDxFeature& shell, const std::vector<MIxFACE>& faces) override;
  HRESULT AddShellThicknessFaceSets(RDxFeature& shell,
                                    const std::vector<KxShellFaceSet>& sets) override;
  HRESULT SetShellThicknessFaceSetFaces(RDxFeature& shell, std::size_t index,
                                        const std::vector<MIxFACE>& faces) override;
  HRESULT DeleteShellThicknessFaceSet(RDxFeature& shell, std::size_t index) override;
  HRESULT SetShellApproximationType(RDxFeature& shell, LONG type) override;
  HRESULT SetShellApproximationAutoTolerance(RDxFeature& shell, bool automatic) override;
  HRESULT SetShellApproximationTolerance(RDxFeature& shell, double percent) override;
  HRESULT SetShellMethod(RDxFeature& shell, LONG method) override;
};
