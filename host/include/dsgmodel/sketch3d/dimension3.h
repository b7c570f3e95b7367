#pragma once

#include <optional>
#include <vector>

#include "dsgmodel/work/constraint_group.h"
#include "objstore/ref.h"
#include "platform/export.h"

// A distance in a 3D sketch with a parameter: the length of a line, or the distance of two
// points. There is no solver, so a driving distance moves nothing; a driven one follows its
// geometry.
class KX_HOST_API RDxDistanceDimension3 : public RDxConstraint3 {
  RSE_OBJECT(RDxDistanceDimension3, RDxConstraint3);

  RDxDistanceDimension3(RDxGeometries3 geometries, const ZmGePoint3d& textPosition)
      : RDxConstraint3(std::move(geometries)), textPosition_(this, textPosition) {}

  LONG GetTypeCode() const override;

  // The two places between which it is measured; nothing while its geometry is gone.
  std::optional<std::vector<ZmGePoint3d>> GetPlaces() const;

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

 private:
  HRESULT Remeasure();
  HRESULT Compute() override;
  bool RefusesFailure(bool touched) const override { return touched || !IsDriven(); }

  RSeField<RSeRef<RDxReal>> parameter_{this};
  RSeField<ZmGePoint3d> textPosition_;
  RSeField<bool> flag_{this};
};
