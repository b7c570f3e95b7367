#pragma once

class IKxSketchBlockOperations;
class IKxSketchConicOperations;
class IKxSketchConstraintOperations;
class IKxSketchCutOperations;
class IKxSketchDimensionOperations;
class IKxSketchEntityOperations;
class IKxSketchEquationOperations;
class IKxSketchGraphicsOperations;
class IKxSketchImageOperations;
class IKxSketchLayoutOperations;
class IKxSketchPatternOperations;
class IKxSketchPlacementOperations;
class IKxSketchProfileOperations;
class IKxSketchStateOperations;
class IKxSketchSplineOperations;
class IKxSketchTextOperations;

// Makes and edits the 2D sketches of one document. Its operations come in families, each with a
// header of its own; every one is a transaction, whose results are to be read only on success.
class IKxSketchService {
 public:
  virtual ~IKxSketchService() = default;

  virtual IKxSketchEntityOperations& Entities() = 0;
  virtual IKxSketchConicOperations& Conics() = 0;
  virtual IKxSketchSplineOperations& Splines() = 0;
  virtual IKxSketchConstraintOperations& Constraints() = 0;
  virtual IKxSketchDimensionOperations& Dimensions() = 0;
  virtual IKxSketchGraphicsOperations& Graphics() = 0;
  virtual IKxSketchLayoutOperations& Layout() = 0;
  virtual IKxSketchPlacementOperations& Placement() = 0;
  virtual IKxSketchStateOperations& States() = 0;
  virtual IKxSketchProfileOperations& Profiles() = 0;
  virtual IKxSketchCutOperations& Cuts() = 0;
  virtual IKxSketchBlockOperations& Blocks() = 0;
  virtual IKxSketchTextOperations& Texts() = 0;
  virtual IKxSketchImageOperations& Images() = 0;
  virtual IKxSketchPatternOperations& Patterns() = 0;
  virtual IKxSketchEquationOperations& Equations() = 0;
};
