#pragma once

#include "basekit/guid.h"
#include "idl/features/sheetmetal/contour_roll.h"
#include "idl/features/sheetmetal/cosmetic_bend.h"
#include "paramcore/instance.h"
#include "platform/interface_id.h"

// Kinds of sheet-metal feature that a part can hold but that clients cannot make here: the host
// keeps them as features of these templates, with nothing of their own to read.

// Sheet rolled along an open contour.
struct MBxContourRoll {
  static constexpr UTxGUID g_guid = KxGuid("5C2E8B14-93A7-4F0D-B6E1-7D48A2C9F305");
  static constexpr RDxTemplate kTemplate = {g_guid, L"Contour Roll", kContourRollFeatureObject};
};

// The lines that mark where a bend was, in a flat pattern.
struct MBxCosmeticHitLines {
  static constexpr UTxGUID g_guid = KxGuid("E41F7A90-2B6C-4D38-8A5E-0C93F1B7D624");
  static constexpr RDxTemplate kTemplate = {g_guid, L"Cosmetic Bend", kCosmeticBendFeatureObject};
};
