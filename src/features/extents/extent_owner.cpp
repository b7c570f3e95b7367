#include "features/extents/extent_owner.h"

#include <array>

#include "core/not_yet_available.h"
#include "dsgmodel/features/placed/hole.h"
#include "dsgmodel/features/sketched/extrude.h"
#include "dsgmodel/features/sketched/revolve.h"
#include "featsvc/feature_creator.h"
#include "features/hub/part_features.h"

namespace {

struct ExtentTemplateRow {
  const UTxGUID* guid;
  KxExtentTemplate form;
};

// A kind with an extent adds its row: {&RDxGroove::g_guid, KxExtentTemplate::kExtrusion}.
constexpr std::array kExtentTemplates = {
    ExtentTemplateRow{&RDxExtrusion::g_guid, KxExtentTemplate::kExtrusion},
    ExtentTemplateRow{&RDxRevolution::g_guid, KxExtentTemplate::kRevolution},
    ExtentTemplateRow{&RDxHole::g_guid, KxExtentTemplate::kHole},
};

}  // namespace

KxExtentTemplate KxGetExtentTemplate(const RDxFeature& feature) {
  for (const ExtentTemplateRow& row : kExtentTemplates) {
    if (*row.guid == feature.GetTemplateGUID()) {
      return row.form;
    }
  }
  return KxExtentTemplate::kNone;
}

HRESULT KxAwaitExtentTemplate(KxExtentTemplate form) {
  switch (form) {
    case KxExtentTemplate::kCut:
      return KxNotYetAvailable("sheet metal");
    default:
      return E_FAIL;
  }
}

HRESULT KxExtentOwner::GetFeature(RDxFeature*& feature, KxExtentTemplate& form) const {
  feature = FeatureToRead();
  KX_REQUIRE(feature, E_FAIL);
  form = KxGetExtentTemplate(*feature);
  return S_OK;
}

HRESULT KxExtentOwner::BeginEdit(RDxFeature*& feature, IKxExtentOperations*& operations) const {
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(BeginEdit(feature, creator));
  operations = &creator->Extents();
  return S_OK;
}
