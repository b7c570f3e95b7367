#pragma once

#include "basekit/guid.h"
#include "platform/interface_id.h"

// Kinds of feature that the model makes for itself, by `RDxFeature::GetTemplateGUID`.

// Starts a solid from a shape that it is given.
struct RDxBodyInitializer {
  static constexpr UTxGUID g_guid = KxGuid("7854142F-12F5-4353-B11C-8D9FC27A0D95");
};

// Starts a sheet from a shape that it is given.
struct RDxSurfaceBodyInitializer {
  static constexpr UTxGUID g_guid = KxGuid("830410E5-AF47-4A5F-AF27-D1C2CBA9D374");
};

// Starts a body from several such shapes.
struct RDxCompositeBodyInitializer {
  static constexpr UTxGUID g_guid = KxGuid("3D4598FC-D1F4-40EA-816C-304AEC791D31");
};

// One element of a pattern of sheets.
struct RDxSurfacePatternOccurrence {
  static constexpr UTxGUID g_guid = KxGuid("4E10B73D-041A-477C-A5CA-9FFA3F2CAE11");
};
