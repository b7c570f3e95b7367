/*
 * Builds a punch tool straight in a part's model, without the API's own Add, and a scene that
 * places such a part in an assembly. Inside one edit, the angle parameter and the centre points go
 * into a transform map, and the new feature then takes the map, its optional arguments and a body.
 * The sketch points must exist before that, since the map refers to their nodes.
 */
#include "features/sheetmetal/punch_tool_scene.h"

#include "dsgmodel/part.h"
#include "paramcore/parameters/param_util.h"
#include "sheetmodel/punch_tool.h"

MBRDxPunchToolFeature* SeedPunchTool(const TestDocument& part, const std::vector<Late>& centers,
                                     double angle, bool bare) {
  RDxSketchOccGeoms points;
  for (const Late& center : centers) {
    points.emplace_back(NodeOf<RDxGeometry2>(center.Object()));
  }
  MBRDxPunchToolFeature* punch = nullptr;
  part.Edit([&]() -> HRESULT {
    RDxFragment& fragment = part.Fragment();
    RDxReal* turn = nullptr;
    KX_TRY(RDxParamUtil::MakeModelParameter(fragment, angle, RDxUnitKind::kAngle, turn));
    auto* map = fragment.CreateHelper<RDxPunchToolTransformMap>();
    map->SetState(RDxPunchToolTransformMap::kAngle, turn);
    map->SetCenterpoints(points);
    punch = fragment.Create<MBRDxPunchToolFeature>();
    punch->SetState(MBRDxPunchToolFeature::kTransformMap, map);
    if (!bare) {
      RDxReal* depth = nullptr;
      KX_TRY(RDxParamUtil::MakeModelParameter(fragment, std::wstring(L"2 mm"), RDxUnitKind::kLength,
                                              depth));
      punch->SetState(RDxStateSlot<RDxReal>{1}, depth);
      punch->SetValue(RDxStateSlot<bool>{2}, false);
      // The entries go by position with the slots filled above: entry 0 is left blank, entry 1
      // describes the depth in slot 1 and entry 2 the flag in slot 2. Changing the order on one
      // side alone would mix them up.
      punch->SetArguments({{},
                           {MBxPunchArgumentKind::kReal, MBxPunchArgumentRole::kDepth},
                           {MBxPunchArgumentKind::kBool, MBxPunchArgumentRole::kPunchAcrossBends}});
    }
    // Without a part as container, or without a solid in it, the punch is kept with no affected
    // body and the edit still succeeds. Otherwise the range of length 1 takes the first solid
    // alone.
    const auto* component = KxMetaCast<RDxPart>(fragment.GetContainer());
    const RDxBodies solids = component ? component->GetSolidBodies() : RDxBodies();
    return solids.empty() ? S_OK : punch->SetAffectedBodies({solids.begin(), 1});
  });
  return punch;
}

Scene PunchToolScene() {
  const TestDocument part = NewSheetMetalPart();
  const Late script(part.Script());
  const Late host(RunningHost().p);
  const Late sketch = script(L"Sketches")(L"Add", script(L"WorkPlanes")(L"Item", L"XY Plane"));
  sketch(L"SketchLines")(L"AddAsTwoPointRectangle", host(L"Point2d", 0.0, 0.0),
                         host(L"Point2d", 4.0, 2.0));
  const Late first = sketch(L"SketchPoints")(L"Add", host(L"Point2d", 1.0, 1.0));
  const Late second = sketch(L"SketchPoints")(L"Add", host(L"Point2d", 3.0, 1.0));
  const Late faces = script(L"PartFeatures")(L"FaceFeatures");
  faces(L"Add", faces(L"CreateFaceFeatureDefinition", sketch(L"Profiles")(L"AddRegionProfile")));
  SeedPunchTool(part, {first, second}, 0.5);
  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part, 10, 0, 0);
  // The part comes before the assembly, and users of the scene find it by that index.
  return {{part, assembly}, {occurrence.p}};
}
