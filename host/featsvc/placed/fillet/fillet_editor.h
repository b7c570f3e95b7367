#pragma once

#include "dsgmodel/occurrence_path.h"
#include "featsvc/placed/fillet_operations.h"

// Makes and edits the fillets of a part.
class KxFilletEditor final : public IKxFilletOperations {
 public:
  HRESULT CreateEdgeFillet(RDxFragment& fragment, const KxEdgeFilletInput& input,
                           RDxFeature*& fillet) override;
  HRESULT CreateFaceFillet(RDxFragment& fragment, const KxFaceFilletInput& input,
                           RDxFeature*& fillet) override;
  HRESULT CreateFullRoundFillet(RDxFragment& fragment, const KxFullRoundFilletInput& input,
                                RDxFeature*& fillet) override;
  HRESULT SetVertexSetbacks(RDxFeature& fillet, bool on, const KxFilletCorner& corner) override;
  HRESULT GetVertexOption(const RDxFeature& fillet, std::size_t corner, bool& option) override;
  HRESULT SetVertexOption(RDxFeature& fillet, std::size_t corner, bool option) override;
  HRESULT SetSetbackDistance(RDxFeature& fillet, std::size_t corner, std::size_t setback,
                             const KxFeatureValue& distance) override;
};

// Writes a new fillet within the caller's transaction as the primitive of an assembly's fillet: its
// entities lie on the part that the occurrence places, and are kept by the occurrence's path and
// their stored names. E_INVALIDARG as the part's, and for a path that places no part.
HRESULT KxWriteFilletInOccurrence(RDxFeature& fillet, const RDxOccurrencePath& occurrence,
                                  const KxEdgeFilletInput& input);
HRESULT KxWriteFilletInOccurrence(RDxFeature& fillet, const RDxOccurrencePath& occurrence,
                                  const KxFaceFilletInput& input);
HRESULT KxWriteFilletInOccurrence(RDxFeature& fillet, const RDxOccurrencePath& occurrence,
                                  const KxFullRoundFilletInput& input);
