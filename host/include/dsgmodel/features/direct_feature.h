#pragma once

#include <cstdint>

#include "basekit/guid.h"
#include "paramcore/browser_collector.h"
#include "platform/interface_id.h"

// What one operation of a direct edit does, and to what.
enum class RDxDirectType : std::uint8_t {
  kMoveFaces = 0,
  kRotateFaces = 1,
  kSize = 2,
  kMoveBodies = 3,
  kRotateBodies = 4,
  kDelete = 5,
  kScale = 7,
};

// A direct edit; its children are its operations.
class KX_HOST_API RDxDirectFeature : public RDxBrowserCollector {
  RSE_OBJECT(RDxDirectFeature, RDxBrowserCollector);

  static constexpr UTxGUID g_guid = KxGuid("D4AAEB75-E995-4279-AB3D-3E996834C962");

  LONG GetTypeCode() const override;
};

// Marks a feature as an operation of a direct edit.
class KX_HOST_API RDxDirectFeatureChildAttr : public RDxBrowserCollectorChildAttribute {
  RSE_OBJECT(RDxDirectFeatureChildAttr, RDxBrowserCollectorChildAttribute);

  RDxDirectFeatureChildAttr(RDxBrowserCollector* parent, RDxDirectType type)
      : RDxBrowserCollectorChildAttribute(parent), type_(type) {}

  RDxDirectType GetDirectType() const { return type_; }

 private:
  const RDxDirectType type_;
};
