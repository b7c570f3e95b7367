#pragma once

class IKxSketch3dConstraintOperations;
class IKxSketch3dCurveOperations;
class IKxSketch3dEntityOperations;
class IKxSketch3dHelixOperations;
class IKxSketch3dSketchOperations;

// Makes and edits the 3D sketches of one part. Its operations come in families, each with a
// header of its own; every one is a transaction, whose results are to be read only on success.
class IKxSketch3dService {
 public:
  virtual ~IKxSketch3dService() = default;

  virtual IKxSketch3dSketchOperations& Sketches() = 0;
  virtual IKxSketch3dEntityOperations& Entities() = 0;
  virtual IKxSketch3dConstraintOperations& Constraints() = 0;
  virtual IKxSketch3dCurveOperations& Curves() = 0;
  virtual IKxSketch3dHelixOperations& Helices() = 0;
};
