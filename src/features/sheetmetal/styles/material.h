#pragma once

#include "core/automation.h"
#include "core/node_object.h"
#include "idl/appearances.h"

class MBxMaterialStyle;

// A material that the sheet of a sheet-metal style is made of, as clients see it: an asset of
// the document.
class CKxSheetMetalMaterial final : public KxAutomation<KxNodeObject, Asset> {
 public:
  CKxSheetMetalMaterial(KxObject& owner, MBxMaterialStyle& material);

  KX_MEMBERS(Asset);
};
