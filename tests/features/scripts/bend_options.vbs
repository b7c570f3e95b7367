' Gives the bend options of one client definition to a hem and a fold still to be made, which copy
' them, and shows that the options of a feature already made are refused there.
Option Explicit

Const kRoundBendRelief = 27906
Const kNoBendTransition = 28161
Const kArcBendTransition = 28164

Dim host, part, sketch, faces, face, edges, hems, folds, line, given, hem, fold, made

Set host = CreateObject("Calvora.Host")
Set part = host.NewSheetMetalPart()
Set sketch = part.Sketches.Add(part.WorkPlanes.Item("XY Plane"))
sketch.SketchLines.AddAsTwoPointRectangle host.Point2d(0, 0), host.Point2d(10, 5)
Set faces = part.PartFeatures.FaceFeatures
Set face = faces.Add(faces.CreateFaceFeatureDefinition(sketch.Profiles.AddRegionProfile()))

Set edges = host.NewEdgeCollection()
edges.Add face.Faces.Item(2).Edges.Item(1)
Set hems = part.PartFeatures.HemFeatures
Set given = hems.CreateHemDefinition(edges).BendOptions
given.BendReliefShape = kRoundBendRelief
given.BendTransitionType = kArcBendTransition

Set hem = hems.CreateHemDefinition(edges)
Set hem.BendOptions = given
Report "Hem to be made", hem.BendOptions
given.BendTransitionType = kNoBendTransition
Report "Hem to be made, after the given options changed", hem.BendOptions
Set made = hems.Add(hem)
Report "Hem made", made.Definition.BendOptions

Set line = part.Sketches.Add(part.WorkPlanes.Item("XY Plane")).SketchLines.AddByTwoPoints( _
  host.Point2d(4, 0), host.Point2d(4, 5))
Set folds = part.PartFeatures.FoldFeatures
Set fold = folds.CreateFoldDefinition(line, "90 deg")
Set fold.BendOptions = hem.BendOptions
Report "Fold to be made", fold.BendOptions

On Error Resume Next
Set hem.BendOptions = made.Definition.BendOptions
WScript.Echo "A made hem's options given to a hem: error " & Hex(Err.Number)
Err.Clear
Set fold.BendOptions = made.Definition.BendOptions
WScript.Echo "A made hem's options given to a fold: error " & Hex(Err.Number)
On Error GoTo 0

Sub Report(title, options)
  WScript.Echo title & ": relief " & options.BendReliefShape & ", transition " & _
    options.BendTransitionType & ", the same object: " & (options Is given)
End Sub
