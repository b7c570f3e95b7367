#pragma once

#include <string>
#include <utility>
#include <vector>

#include "dsgmodel/sketch/point2.h"
#include "dsgmodel/sketch/sketch.h"
#include "platform/export.h"

class RDxRigidSetInstance2;

// The definition of a sketch block: a sketch that other sketches show as one rigid piece.
class KX_HOST_API RDxSketchRigidSetDef : public RDxPlanarSketch {
  RSE_OBJECT(RDxSketchRigidSetDef, RDxPlanarSketch);

  using RDxPlanarSketch::RDxPlanarSketch;

  LONG GetTypeCode() const override;

  // Not empty, without a character that a browser path or a file name could not hold, and not
  // the name of another definition of the fragment, in any letter case.
  // `renamed`, when given, is the definition that is to bear the name, whose own does not count.
  static bool IsValidName(const RDxFragment& fragment, const std::wstring& name,
                          const RDxSketchRigidSetDef* renamed = nullptr);

  // The point by which instances are placed; may be null.
  RDxPoint2* GetInsertPoint() const { return *insertPoint_; }
  void SetInsertPoint(RDxPoint2* point) { insertPoint_.Set(point); }

  // A mark that clients keep on the insert point.
  bool GetInsertPointState() const { return *insertPointState_; }
  void SetInsertPointState(bool state) { insertPointState_.Set(state); }

  const std::wstring& GetDescription() const { return *description_; }
  void SetDescription(std::wstring description) { description_.Set(std::move(description)); }

  std::vector<RDxRigidSetInstance2*> GetInstances() const;

  // Whether `sketch` is this definition, or is shown by it through blocks at any depth.
  bool Shows(const RDxPlanarSketch& sketch) const;

 private:
  RSeField<RSeRef<RDxPoint2>> insertPoint_{this};
  RSeField<bool> insertPointState_{this};
  RSeField<std::wstring> description_{this};
};

// One placement of a block definition. No definition may come to show itself.
class KX_HOST_API RDxRigidSetInstance2 : public RDxGeometry2 {
  RSE_OBJECT(RDxRigidSetInstance2, RDxGeometry2);

  RDxRigidSetInstance2(RDxPlanarSketch& sketch, RDxSketchRigidSetDef* definition,
                       const ZmGeMatrix2d& transform)
      : RDxGeometry2(sketch), definition_(this, definition), transform_(this, transform) {}

  RDxGeometryEnum GetGeometryEnum() const override { return RDxGeometryEnum::kBlockInstance; }

  RDxSketchRigidSetDef* GetDefinition() const { return definition_; }

  // From the space of the definition to that of the sketch that holds this instance.
  const ZmGeMatrix2d& GetInstanceTransform() const { return *transform_; }
  void SetInstanceTransform(const ZmGeMatrix2d& transform) { transform_.Set(transform); }

  // Values that clients keep on the instance; the model does not read them.
  bool GetBlockState() const { return *state_; }
  void SetBlockState(bool state) { state_.Set(state); }
  LONG GetBlockMode() const { return *mode_; }
  void SetBlockMode(LONG mode) { mode_.Set(mode); }

  // Derived instances, and those of a sketch from another document, stay as they are.
  bool CanBeDeleted() const;

 private:
  RDxLink<RDxSketchRigidSetDef> definition_;
  RDxInput<ZmGeMatrix2d> transform_;
  RSeField<bool> state_{this};
  RSeField<LONG> mode_{this};
};

// Stands, in the outermost sketch, for geometry inside a block, so that constraints can name it.
class KX_HOST_API RDxRigidSetInstanceGeom2 : public RDxGeometry2 {
  RSE_OBJECT(RDxRigidSetInstanceGeom2, RDxGeometry2);

  RDxRigidSetInstanceGeom2(RDxPlanarSketch& sketch, RDxSketchOccGeom shown);

  RDxGeometryEnum GetGeometryEnum() const override { return RDxGeometryEnum::kInstanceGeometry; }

  const RDxSketchOccGeom& GetSketchOccGeom() const { return shown_; }

 private:
  const RDxSketchOccGeom shown_;
};
