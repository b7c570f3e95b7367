#pragma once

#include "basekit/guid.h"
#include "platform/interface_id.h"

// Kinds of feature that the model itself must tell apart, by `RDxInstance::GetTemplateGUID`.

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

// A shape that a client gave, without a history.
struct RDxBase {
  static constexpr UTxGUID g_guid = KxGuid("86B6EABD-716B-4E1A-8FE4-F9B6585CF6F9");
};

// The sheet halfway between the faces of a thin solid.
struct RDxMidSurface {
  static constexpr UTxGUID g_guidSrf = KxGuid("7A1726DE-FA22-4798-B817-B5A2C31B04D4");
};

// A sheet at a distance from the faces of a thin solid.
struct RDxFaceOffset {
  static constexpr UTxGUID g_guidSrf = KxGuid("1C0FC046-2D22-411E-B5C4-8534E05A846A");
};
