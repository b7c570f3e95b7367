/*
 * Tells from a feature's template GUID in which form it keeps its extent, and opens edits of that
 * extent. Extent members take the form from GetFeature and choose their state slots by it, so the
 * table here decides which features they can read.
 */
#include "features/extents/extent_owner.h"

#include <array>

#include "dsgmodel/features/placed/hole.h"
#include "dsgmodel/features/sheetmetal/cut.h"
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
    ExtentTemplateRow{&MBxCut::g_guid, KxExtentTemplate::kCut},
};

}  // namespace

KxExtentTemplate KxGetExtentTemplate(const RDxFeature& feature) {
  for (const ExtentTemplateRow& row : kExtentTemplates) {
    // GUIDs are compared by value, not by address. A template that matches no row ends as kNone.
    if (*row.guid == feature.GetTemplateGUID()) {
      return row.form;
    }
  }
  return KxExtentTemplate::kNone;
}

// The form makes no difference to the answer.
HRESULT KxAwaitExtentTemplate(KxExtentTemplate) {
  return E_FAIL;
}

HRESULT KxExtentOwner::GetFeature(RDxFeature*& feature, KxExtentTemplate& form) const {
  KX_TRY(GetFeatureToRead(feature));
  form = KxGetExtentTemplate(*feature);
  return S_OK;
}

HRESULT KxExtentOwner::BeginEdit(RDxFeature*& feature, IKxExtentOperations*& operations) const {
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(BeginEdit(feature, creator));
  // Borrowed from the creator, and set only once the edit has begun.
  operations = &creator->Extents();
  return S_OK;
}
