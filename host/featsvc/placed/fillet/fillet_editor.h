#pragma once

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
