#pragma once

#include <cstdint>
#include <vector>

#include "dsgmodel/sketch/geometry2.h"
#include "paramcore/attribute.h"
#include "platform/export.h"

class RDxCurve2;

// A point of a sketch, on its own or shared by curves.
class KX_HOST_API RDxPoint2 : public RDxGeometry2 {
  RSE_OBJECT(RDxPoint2, RDxGeometry2);

  static constexpr std::uint32_t kHoleCenterFlag = 0x10000;

  RDxPoint2(RDxPlanarSketch& sketch, const ZmGePoint2d& position)
      : RDxGeometry2(sketch), position_(this, position) {}

  RDxGeometryEnum GetGeometryEnum() const override { return RDxGeometryEnum::kPoint; }
  LONG GetTypeCode() const override;

  const ZmGePoint2d& GetPosition() const { return *position_; }
  ZmGePoint3d GetPosition3d() const;

  // Moves this point alone; RDxPointDrag also keeps the curves on it whole.
  void SetPosition(const ZmGePoint2d& position) { position_.Set(position); }

  std::vector<RDxCurve2*> GetCurveUses() const;
  std::vector<RDxCurve2*> GetCenterUses() const;
  bool IsSplineHandleTip() const;

 private:
  HRESULT Compute() override;

  RDxInput<ZmGePoint2d> position_;
};

using RDxPoints2 = std::vector<RDxPoint2*>;

// What a point of a drawing symbol is good for. A type above 0 means that it serves so.
class KX_HOST_API RDxPointAttribute : public RDxAttribute {
  RSE_OBJECT(RDxPointAttribute, RDxAttribute);

  int GetInsertType() const { return *insertType_; }
  void SetInsertType(int type) { insertType_.Set(type); }

  int GetConnectType() const { return *connectType_; }
  void SetConnectType(int type) { connectType_.Set(type); }

 private:
  RSeField<int> insertType_{this};
  RSeField<int> connectType_{this};
};
