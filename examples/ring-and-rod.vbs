' Turns an off-axis rectangle about a line of its sketch by a parameter and weighs the ring, turns
' it half way instead, and takes that back. Then sweeps a rod, whose diameter follows a parameter,
' along a line of another sketch, and weighs the part at two diameters.
Option Explicit

Dim host, part, users, sketch, profile, axis, ring, mass
Dim rodSketch, rod, pathSketch, track, sweeps

Set host = CreateObject("Calvora.Host")
Set part = host.NewPart()
Set users = part.Parameters.UserParameters
users.AddByExpression "Turn", "270 deg", "deg"

Set sketch = part.Sketches.Add(part.WorkPlanes.Item("XY Plane"))
sketch.SketchLines.AddAsTwoPointRectangle host.Point2d(2, 0), host.Point2d(4, 3)
Set profile = sketch.Profiles.AddRegionProfile()
Set axis = sketch.SketchLines.AddByTwoPoints(host.Point2d(0, 0), host.Point2d(0, 5))
Set ring = part.PartFeatures.RevolveFeatures.AddByAngle(profile, axis, "Turn", &H5201, &H5005)
Set mass = part.MassProperties
Report ring.Name

users.Item("Turn").Expression = "180 deg"
Report "Half a turn"
part.Undo
Report "After undo"

users.AddByExpression "Rod", "2 cm", "cm"
Set rodSketch = part.Sketches.Add(part.WorkPlanes.Item("XY Plane"))
Set rod = rodSketch.SketchCircles.AddByCenterRadius(host.Point2d(0, 8), 1)
rodSketch.DimensionConstraints.AddDiameter(rod, host.Point2d(3, 8)).Parameter.Expression = "Rod"
Set pathSketch = part.Sketches.Add(part.WorkPlanes.Item("YZ Plane"))
Set track = pathSketch.SketchLines.AddByTwoPoints(host.Point2d(0, 0), host.Point2d(0, 6))
Set sweeps = part.PartFeatures.SweepFeatures
Report sweeps.Add(rodSketch.Profiles.AddRegionProfile(), sweeps.CreatePath(track), &H5005).Name
users.Item("Rod").Expression = "3 cm"
Report "Thicker rod"

Sub Report(title)
  WScript.Echo title & ": " & Rounded(mass.Volume) & " cm^3, centred at " & _
    Rounded(mass.CenterOfMass.X) & ", " & Rounded(mass.CenterOfMass.Y) & ", " & _
    Rounded(mass.CenterOfMass.Z)
End Sub

Function Rounded(value)
  Rounded = Int(value * 10000 + 0.5) / 10000
End Function
