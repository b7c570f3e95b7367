#pragma once

#include <memory>

#include "dsgmodel/body.h"
#include "dsgmodel/feature.h"
#include "dsgmodel/feature_templates.h"
#include "dsgmodel/topology_sets.h"
#include "idl/features/patterns/base.h"
#include "paramcore/attribute.h"

// Ties a base feature to what it copies: the copy follows its source while the link is set and
// the source has not been cut loose (its object flag 64).
class KX_HOST_API RDxAssociativeFeatureAttr : public RDxAttribute {
  RSE_OBJECT(RDxAssociativeFeatureAttr, RDxAttribute);

  static constexpr std::uint32_t kCutLooseFlag = 64;

  RDxObject* GetLink() const { return *link_; }
  bool HasLink() const { return !link_->IsEmpty(); }
  void SetLink(RDxObject* source) { link_.Set(source); }

 private:
  RSeField<RSeRef<RDxObject>> link_{this};
};

// A body of a part without a history: a copy of a body, placed, or one made from faces or bodies.
// It holds that body, which it stored when it was made and which no feature starts, and leaves
// it as it is until its faces are edited; then the shape is unknown.
class KX_HOST_API RDxBaseFeature : public RDxFeature {
  RSE_OBJECT(RDxBaseFeature, RDxFeature);

  static constexpr RDxTemplate kTemplate = {RDxBase::g_guid, L"Base", kBaseFeatureObject};

  static constexpr RDxStateSlot<RDxBody> kStoredBody = {0};
  // Whether a client has begun an edit and not ended it.
  static constexpr RDxStateSlot<bool> kEditing = {1};
  // The faces that an edit took in; none until then.
  static constexpr RDxStateSlot<RDxFaceSet> kEditedFaces = {2};
  // BaseFeatureOutputTypeEnum and the option of one made from faces or bodies.
  static constexpr RDxStateSlot<int> kOutputType = {3};
  static constexpr RDxStateSlot<bool> kOption = {4};

  RDxBaseFeature() : RDxFeature(kTemplate) {}

  // The host's mode of editing the stored body, which its clients set before they read it. It is
  // no part of the model and is not undone.
  struct EditMode {
    bool first = false;
    bool second = false;
  };
  const EditMode& GetEditMode() const { return *mode_; }
  void SetEditMode(EditMode mode) const { *mode_ = mode; }

  RDxShapeAfter GetShapeAfter(const RDxBody& body, const MIxShape& before) const override;

 private:
  std::shared_ptr<EditMode> mode_ = std::make_shared<EditMode>();
};

namespace RDxBaseFeatUtil {

// Sets the mode in which the stored body of a base feature is edited.
KX_HOST_API void SetRMMMode(const RDxFeature& feature, bool first, bool second);

}  // namespace RDxBaseFeatUtil
