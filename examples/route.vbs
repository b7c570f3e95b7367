' Lays a pipe route of lines in space with a bend of a named radius, measures it along its
' profile path, winds a coil beside it, then widens the bend and takes that back.
Option Explicit

Dim host, part, radius, route, lines, first, second, third, bend, dimension, path, coil, helix

Set host = CreateObject("Calvora.Host")
Set part = host.NewPart()
Set radius = part.Parameters.UserParameters.AddByExpression("BendRadius", "20 mm", "mm")

Set route = part.Sketches3D.Add()
route.Name = "Route"
Set lines = route.SketchLines3D
Set first = lines.AddByTwoPoints(host.Point(0, 0, 0), host.Point(10, 0, 0), False)
Set second = lines.AddByTwoPoints(first.EndSketchPoint, host.Point(10, 10, 0), False)
Set third = lines.AddByTwoPoints(second.EndSketchPoint, host.Point(10, 10, 10), False)
Set bend = route.SketchArcs3D.AddBetweenEntities(first, second, "BendRadius")
Set dimension = route.DimensionConstraints3D.AddLineLength(first, , True)
Set path = route.Profiles3D.AddFromSketch().Item(1)
Report "Route"

Set coil = part.Sketches3D.Add()
Set helix = coil.HelicalCurves.CreateConstantShapeDefinition(&H1C401, host.Point(0, 0, 0), _
  host.Point(0, 0, 1), host.Point(1, 0, 0), 2, 0.5, 4)
helix.TaperAngle = 0
Set helix = coil.HelicalCurves.Add(helix)
WScript.Echo "Coil: " & helix.Definition.Revolutions.Value & " turns of pitch " & _
  helix.Definition.Pitch.Value & " cm, " & Rounded(helix.DrivenEntities.Item(1).Length) & " cm long"

radius.Expression = "30 mm"
Report "Wider bend"

part.Undo
Report "Undone"

Sub Report(title)
  Dim index, length
  length = 0
  For index = 1 To path.Count
    length = length + path.Item(index).SketchEntity.Length
  Next
  WScript.Echo title & ": " & path.Count & " curves, " & Rounded(length) & " cm long; bend " & _
    Rounded(bend.Radius) & " cm, first line " & Rounded(dimension.Parameter.Value) & " cm"
End Sub

Function Rounded(value)
  Rounded = Int(value * 10000 + 0.5) / 10000
End Function
