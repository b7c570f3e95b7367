#pragma once

#include <optional>
#include <vector>

#include "dsgmodel/work/constraint_group.h"
#include "objstore/ref.h"
#include "platform/export.h"

// A measure in a 3D sketch with a parameter. There is no solver, so a driving dimension moves
// nothing; a driven one follows its geometry.
class KX_HOST_API RDxDimension3 : public RDxConstraint3 {
  RSE_OBJECT(RDxDimension3, RDxConstraint3);

  // The places between which it is measured; nothing while its geometry is gone.
  virtual std::optional<std::vector<ZmGePoint3d>> GetPlaces() const = 0;
  // Nothing while the geometry has no such measure.
  virtual std::optional<double> Measure() const = 0;

  // Within a transaction. E_INVALIDARG when there is nothing to measure.
  HRESULT CreateParameter(bool driven);
  RDxReal* GetDimensionParameter() const { return *parameter_; }
  bool IsDriven() const;
  HRESULT SetDriven(bool driven);

  const ZmGePoint3d& GetTextPosition() const { return *textPosition_; }
  void SetTextPosition(const ZmGePoint3d& position) { textPosition_.Set(position); }
  // A mark that clients keep; the model does not read it.
  bool IsConstraintFlagOn() const { return *flag_; }
  void SetConstraintFlag(bool on) { flag_.Set(on); }

 protected:
  RDxDimension3(RDxGeometries3 geometries, const ZmGePoint3d& textPosition)
      : RDxConstraint3(std::move(geometries)), textPosition_(this, textPosition) {}

  virtual RDxUnitKind GetUnitKind() const { return RDxUnitKind::kLength; }
  HRESULT Compute() override;

 private:
  HRESULT Remeasure();
  bool RefusesFailure(bool touched) const override { return touched || !IsDriven(); }

  RSeField<RSeRef<RDxReal>> parameter_{this};
  RSeField<ZmGePoint3d> textPosition_;
  RSeField<bool> flag_{this};
};

// The length of a line, or the distance of two points.
class KX_HOST_API RDxDistanceDimension3 : public RDxDimension3 {
  RSE_OBJECT(RDxDistanceDimension3, RDxDimension3);

  RDxDistanceDimension3(RDxGeometries3 geometries, const ZmGePoint3d& textPosition)
      : RDxDimension3(std::move(geometries), textPosition) {}

  LONG GetTypeCode() const override;
  std::optional<std::vector<ZmGePoint3d>> GetPlaces() const override;
  std::optional<double> Measure() const override;
};

// The angle between the directions of two lines, from 0 to pi. Its places are the ends of the
// first line, then of the second.
class KX_HOST_API RDxAngleDimension3 : public RDxDimension3 {
  RSE_OBJECT(RDxAngleDimension3, RDxDimension3);

  RDxAngleDimension3(RDxGeometries3 geometries, const ZmGePoint3d& textPosition)
      : RDxDimension3(std::move(geometries), textPosition) {}

  LONG GetTypeCode() const override;
  std::optional<std::vector<ZmGePoint3d>> GetPlaces() const override;
  std::optional<double> Measure() const override;

 protected:
  RDxUnitKind GetUnitKind() const override { return RDxUnitKind::kAngle; }
};

// The length of a spline through fit points. Its places are the spline's ends.
class KX_HOST_API RDxSplineLengthDimension3 : public RDxDimension3 {
  RSE_OBJECT(RDxSplineLengthDimension3, RDxDimension3);

  RDxSplineLengthDimension3(RDxGeometries3 geometries, const ZmGePoint3d& textPosition)
      : RDxDimension3(std::move(geometries), textPosition) {}
  LONG GetTypeCode() const override;
  std::optional<std::vector<ZmGePoint3d>> GetPlaces() const override;
  std::optional<double> Measure() const override;
};

// The radius of a circle or an arc of a 3D sketch. Its places are the centre and the point of the
// curve nearest the text. Driving, it resizes its curve about the centre: a circle takes the
// radius, an arc's ends keep their directions from the centre.
class KX_HOST_API RDxRadiusDimension3 : public RDxDimension3 {
  RSE_OBJECT(RDxRadiusDimension3, RDxDimension3);

  RDxRadiusDimension3(RDxGeometries3 geometries, const ZmGePoint3d& textPosition)
      : RDxDimension3(std::move(geometries), textPosition) {}
  LONG GetTypeCode() const override;
  std::optional<std::vector<ZmGePoint3d>> GetPlaces() const override;
  std::optional<double> Measure() const override;

 private:
  HRESULT Compute() override;
};
