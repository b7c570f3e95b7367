' Draws a bolt circle: one dimensioned hole, patterned about the centre, driven by parameters.
Option Explicit

Dim host, part, sketch, holes, bore, center, hole, diameter, parents, patterns, pattern, positions

Set host = CreateObject("Calvora.Host")
Set part = host.NewPart()
Set sketch = part.Sketches.Add(part.WorkPlanes.Item("XY Plane"))
Set holes = part.Parameters.UserParameters.AddByExpression("Holes", "4", "ul")
Set bore = part.Parameters.UserParameters.AddByExpression("Bore", "8 mm", "mm")

Set center = sketch.SketchPoints.Add(host.Point2d(0, 0), False)
Set hole = sketch.SketchCircles.AddByCenterRadius(host.Point2d(5, 0), 0.5)
Set diameter = sketch.DimensionConstraints.AddDiameter(hole, host.Point2d(6, 1), False)
diameter.Parameter.Expression = "Bore"

Set parents = host.NewCollection()
parents.Add hole
Set patterns = sketch.SketchCircularPatterns
Set pattern = patterns.Add(patterns.CreateDefinition(parents, center, , "Holes"))
Report "Four holes"

holes.Expression = "6"
Report "Six holes"

bore.Expression = "10 mm"
Report "Wider holes"

pattern.PatternElements.Item(2).Suppressed = True
positions = pattern.Definition.SuppressedElements
WScript.Echo "Suppressed: " & (UBound(positions) + 1) & " element, at position " & positions(0)

part.Undo
part.Undo
Report "Back to narrow holes"

Sub Report(title)
  Dim second
  Set second = sketch.SketchCircles.Item(2)
  WScript.Echo title & ": " & pattern.PatternElements.Count & " elements, " & _
    sketch.SketchCircles.Count & " circles of diameter " & Rounded(hole.Radius * 2) & _
    " cm; the second at " & Rounded(second.CenterSketchPoint.Geometry.X) & ", " & _
    Rounded(second.CenterSketchPoint.Geometry.Y)
End Sub

Function Rounded(value)
  Rounded = Int(value * 10000 + 0.5) / 10000
End Function
