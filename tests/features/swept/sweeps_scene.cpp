/*
 * Fills a new part with five sweeps, one for each way of adding them that is used here, and adds a
 * path and a definition that no feature takes up. One circle profile serves the first four sweeps,
 * while the fifth uses a body as its tool. The first sweep must come first, because it makes the
 * body that the later ones join and that the solid sweep looks up. Each path line lies in a sketch
 * of its own. The part goes back to the caller together with the objects to be looked at.
 */
#include "features/swept/sweeps_scene.h"

#include "idl/features/codes.h"
#include "idl/features/swept/sweep.h"
#include "support/late.h"

Scene SweepsScene() {
  const TestDocument part = NewPart();
  const Late script(part.Script());
  const Late host(RunningHost().p);
  const Late planes = script(L"WorkPlanes");
  const Late circleSketch = script(L"Sketches")(L"Add", planes(L"Item", L"XY Plane"));
  // The circle spans 7 to 9 in its sketch's second coordinate, so it does not touch the line from
  // (0, 0) to (0, 6) that the first sweep follows.
  circleSketch(L"SketchCircles")(L"AddByCenterRadius", host(L"Point2d", 0.0, 8.0), 1.0);
  const Late profile = circleSketch(L"Profiles")(L"AddRegionProfile");
  const Late lineSketch = script(L"Sketches")(L"Add", planes(L"Item", L"YZ Plane"));
  const Late line = lineSketch(L"SketchLines")(L"AddByTwoPoints", host(L"Point2d", 0.0, 0.0),
                                               host(L"Point2d", 0.0, 6.0));
  const Late sweeps = script(L"PartFeatures")(L"SweepFeatures");
  // No body exists yet, so this sweep makes a new one instead of joining.
  sweeps(L"Add", profile, sweeps(L"CreatePath", line), LONG{kNewBodyOperation});

  const Late guideSketch = script(L"Sketches")(L"Add", planes(L"Item", L"YZ Plane"));
  const Late along = guideSketch(L"SketchLines")(L"AddByTwoPoints", host(L"Point2d", 5.0, 0.0),
                                                 host(L"Point2d", 5.0, 6.0));
  const Late railSketch = script(L"Sketches")(L"Add", planes(L"Item", L"YZ Plane"));
  const Late rail = railSketch(L"SketchLines")(L"AddByTwoPoints", host(L"Point2d", 7.0, 0.0),
                                               host(L"Point2d", 7.0, 6.0));
  // The path at 5 and the rail at 7 are parallel and equally long, so the distance between them
  // stays 2 all the way.
  sweeps(L"AddUsingPathAndGuideRail", profile, sweeps(L"CreatePath", along),
         sweeps(L"CreatePath", rail), LONG{kJoinOperation}, LONG{kXSweepScaling});

  const Late guidedSketch = script(L"Sketches")(L"Add", planes(L"Item", L"YZ Plane"));
  const Late guided = guidedSketch(L"SketchLines")(L"AddByTwoPoints", host(L"Point2d", 9.0, 0.0),
                                                   host(L"Point2d", 9.0, 6.0));
  sweeps(L"AddUsingPathAndGuideSurface", profile, sweeps(L"CreatePath", guided),
         planes(L"Item", L"XY Plane"), LONG{kJoinOperation});

  const Late twistSketch = script(L"Sketches")(L"Add", planes(L"Item", L"YZ Plane"));
  // The spline is fitted through three points in the order they are added, bulging from 11 to 12
  // at mid height.
  const Late fit = host(L"NewCollection");
  fit(L"Add", host(L"Point2d", 11.0, 0.0));
  fit(L"Add", host(L"Point2d", 12.0, 3.0));
  fit(L"Add", host(L"Point2d", 11.0, 6.0));
  const Late spline = twistSketch(L"SketchSplines")(L"Add", fit);
  const Late twistPoints = host(L"NewCollection");
  twistPoints(L"Add", twistSketch(L"SketchPoints")(L"Add", host(L"Point2d", 11.0, 2.0)));
  const Late twistDirections = host(L"NewCollection");
  twistDirections(L"Add", host(L"Vector", 1.0, 0.0, 0.0));
  sweeps(L"AddUsingPathAndSectionTwists", profile, sweeps(L"CreatePath", spline),
         LONG{kJoinOperation}, twistPoints, twistDirections, LONG{kNormalToPathSweepOrientation},
         L"0 deg");

  const Late solidSketch = script(L"Sketches")(L"Add", planes(L"Item", L"YZ Plane"));
  const Late solidLine = solidSketch(L"SketchLines")(L"AddByTwoPoints", host(L"Point2d", 13.0, 0.0),
                                                     host(L"Point2d", 13.0, 6.0));
  // Item 1 is the first body, which the first sweep made.
  const Late solid =
      sweeps(L"CreateSolidSweepDefinition", script(L"SurfaceBodies")(L"Item", 1),
             sweeps(L"CreatePath", solidLine), LONG{kJoinOperation}, host(L"NewCollection"), false);
  // Orientation and twist go into the definition before the feature is added from it.
  solid(L"SetOrientation", LONG{kDirectionSweepOrientation}, planes(L"Item", L"XY Plane"));
  solid(L"SetTwist", L"5 deg", script(L"WorkAxes")(L"Item", 3));
  sweeps(L"AddBySolidSweepDefinition", solid);

  const Late looseSketch = script(L"Sketches")(L"Add", planes(L"Item", L"XZ Plane"));
  const Late loose = looseSketch(L"SketchLines")(L"AddByTwoPoints", host(L"Point2d", 0.0, 0.0),
                                                 host(L"Point2d", 2.0, 1.0));
  const Late path = sweeps(L"CreatePath", loose);
  // Only the definition refers to this path, and neither is passed to an add call.
  const Late definition = sweeps(L"CreateSweepDefinition", LONG{kPathSweepDefinition}, profile,
                                 path, LONG{kJoinOperation});
  // The path, the loose definition and the used solid definition are returned in this order.
  return {{part}, {path.As<IUnknown>(), definition.As<IUnknown>(), solid.As<IUnknown>()}};
}
