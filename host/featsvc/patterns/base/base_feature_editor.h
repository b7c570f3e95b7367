#pragma once

#include "featsvc/patterns/base_feature_operations.h"
#include "objstore/ref.h"

// Makes and edits the base features of a part.
class KxBaseFeatureEditor final : public IKxBaseFeatureOperations {
 public:
  HRESULT CreateBaseFeatureFromBody(RDxPart& part, const MIxENTITY& entity, const RDxBody* solid,
                                    const ZmGeMatrix3d& placement, RDxFeature*& base) override;
  HRESULT CreateBaseFeatureFromEntities(RDxPart& part, IUnknown* entities, LONG outputType,
                                        bool associative, bool option, IUnknown* context,
                                        RDxFeature*& base) override;
  HRESULT EditBaseFeatureFaces(RDxFeature& base, const std::vector<MIxFACE>& faces) override;
  HRESULT BeginBaseFeatureEdit(RDxFeature& base) override;
  HRESULT EndBaseFeatureEdit() override;
  HRESULT ReplaceBaseFeatureBody(RDxFeature& base, const std::vector<MIxENTITY>& bodies) override;
  HRESULT GetBaseFeatureEditBody(const RDxFeature& base, MIxBODY& body) override;

 private:
  // The base feature whose edit was begun last; kept outside the model.
  RSeRef<RDxFeature> editing_;
};
