/*
 * Bundles the sketch operations of one document behind a single service. Each accessor returns an
 * editor held by value, as a reference to its interface, so such a reference must not outlast the
 * service. The database goes to the graphics editor alone. The constraint, dimension and profile
 * editors, for example, are handed the sketch or object to work on with each call instead.
 */
#pragma once

#include "blocks/block_editor.h"
#include "curves/conic_editor.h"
#include "curves/equation_editor.h"
#include "curves/spline_editor.h"
#include "entity_editor.h"
#include "graphics_editor.h"
#include "images/image_editor.h"
#include "layout/layout_editor.h"
#include "objstore/database.h"
#include "patterns/pattern_editor.h"
#include "relations/constraint_editor.h"
#include "relations/dimension_editor.h"
#include "sketches/placement_editor.h"
#include "sketches/state_editor.h"
#include "sketchsvc/profiles/cut_editor.h"
#include "sketchsvc/profiles/profile_editor.h"
#include "sketchsvc/sketch_service.h"
#include "text/text_editor.h"

// The sketch service of one document: an instance of each family of operations.
class KxSketchService final : public IKxSketchService {
 public:
  // The other editors are default constructed; one that came to need the database would have to be
  // initialised here as well.
  explicit KxSketchService(RSeDatabase& database) : graphics_(database) {}

  // Each accessor returns the same object on every call, so anything an editor keeps is shared by
  // all users of this service.
  IKxSketchEntityOperations& Entities() override { return entities_; }
  IKxSketchConicOperations& Conics() override { return conics_; }
  IKxSketchSplineOperations& Splines() override { return splines_; }
  IKxSketchConstraintOperations& Constraints() override { return constraints_; }
  IKxSketchDimensionOperations& Dimensions() override { return dimensions_; }
  IKxSketchGraphicsOperations& Graphics() override { return graphics_; }
  IKxSketchLayoutOperations& Layout() override { return layout_; }
  IKxSketchPlacementOperations& Placement() override { return placement_; }
  IKxSketchStateOperations& States() override { return states_; }
  IKxSketchProfileOperations& Profiles() override { return profiles_; }
  IKxSketchCutOperations& Cuts() override { return cuts_; }
  IKxSketchBlockOperations& Blocks() override { return blocks_; }
  IKxSketchTextOperations& Texts() override { return texts_; }
  IKxSketchImageOperations& Images() override { return images_; }
  IKxSketchPatternOperations& Patterns() override { return patterns_; }
  IKxSketchEquationOperations& Equations() override { return equations_; }

 private:
  // Holding the editors by value needs their full types, which is why their headers are included
  // above. A further family takes a member here and an accessor that overrides one in
  // IKxSketchService.
  KxSketchEntityEditor entities_;
  KxSketchConicEditor conics_;
  KxSketchSplineEditor splines_;
  KxSketchConstraintEditor constraints_;
  KxSketchDimensionEditor dimensions_;
  KxSketchGraphicsEditor graphics_;
  KxSketchLayoutEditor layout_;
  KxSketchPlacementEditor placement_;
  KxSketchStateEditor states_;
  KxSketchProfileEditor profiles_;
  KxSketchCutEditor cuts_;
  KxSketchBlockEditor blocks_;
  KxSketchTextEditor texts_;
  KxSketchImageEditor images_;
  KxSketchPatternEditor patterns_;
  KxSketchEquationEditor equations_;
};
