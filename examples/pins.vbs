' Turns copies of a pin about an axis, counts more of them, leaves one out and crowds two together;
' then mirrors one block and moves another.
Option Explicit

Dim host, part, features, sketch, pin, seeds, patterns, pattern, props, center
Dim block, bodies, moves, move

Set host = CreateObject("Calvora.Host")

' A pin of radius 5 mm and height 2 cm, 5 cm from the Z axis.
Set part = host.NewPart()
Set features = part.PartFeatures
Set sketch = part.Sketches.Add(part.WorkPlanes.Item("XY Plane"))
sketch.SketchCircles.AddByCenterRadius host.Point2d(5, 0), 0.5
Set pin = features.ExtrudeFeatures.AddByDistance(sketch.Profiles.AddRegionProfile, "2 cm", _
                                                 &H5201, &H5005)
Set props = part.MassProperties
WScript.Echo "One pin: " & Rounded(props.Volume) & " cm^3"

Set seeds = host.NewCollection()
seeds.Add pin
Set patterns = features.CircularPatternFeatures
Set pattern = patterns.AddByDefinition(patterns.CreateDefinition(seeds, _
    part.WorkAxes.Item("Z Axis"), True, 4, "360 deg", True))
WScript.Echo "Four pins: " & Rounded(props.Volume) & " cm^3"

pattern.OccurrenceCount.Expression = "6"
WScript.Echo "Six pins: " & Rounded(props.Volume) & " cm^3"
pattern.PatternElements.Item(3).Suppressed = True
Set center = props.CenterOfMass
WScript.Echo "Five of six pins: " & Rounded(props.Volume) & " cm^3, centred at " & _
             Rounded(center.X) & ", " & Rounded(center.Y) & ", " & Rounded(center.Z)

' The second pin turned only 10 degrees from the first: the two overlap, and the host cannot
' measure the part.
pattern.Definition.IrregularDistributionSet.Add Array(2), "10 deg"
On Error Resume Next
WScript.Echo props.Volume
WScript.Echo "Overlapping pins: error " & Hex(Err.Number)
On Error GoTo 0
part.Undo
WScript.Echo "After undo: " & Rounded(props.Volume) & " cm^3"

' A block mirrored in the YZ plane, and a cube moved 1 cm along X and 2 cm along Y, then turned
' a quarter about the Z axis.
Set part = host.NewPart()
Set features = part.PartFeatures
Set block = AddPrism(part, 1, 3)
AddPrism part, 10, 11
Set seeds = host.NewCollection()
seeds.Add block
' Four hex digits make a 16-bit Integer, negative from &H8000 on: the & keeps the code a Long.
features.MirrorFeatures.Add seeds, part.WorkPlanes.Item("YZ Plane"), False, &HB901&
Report "Block, image and cube"

Set bodies = host.NewCollection()
bodies.Add part.SurfaceBodies.Item(2)
Set moves = features.MoveFeatures
Set move = moves.Add(moves.CreateMoveDefinition(bodies))
move.Definition.AddFreeDragMoveOperation 1, "20 mm", 0
move.Definition.AddRotateAboutLineMoveOperation part.WorkAxes.Item("Z Axis"), True, "90 deg"
Report "Cube moved"

' A new solid 1 cm high over the rectangle from (x1, 0) to (x2, 1) of a sketch on the XY plane.
Function AddPrism(part, x1, x2)
  Dim sketch
  Set sketch = part.Sketches.Add(part.WorkPlanes.Item("XY Plane"))
  sketch.SketchLines.AddAsTwoPointRectangle host.Point2d(x1, 0), host.Point2d(x2, 1)
  Set AddPrism = part.PartFeatures.ExtrudeFeatures.AddByDistance( _
      sketch.Profiles.AddRegionProfile, 1, &H5201, &H5005)
End Function

Sub Report(title)
  Dim center
  Set center = part.MassProperties.CenterOfMass
  WScript.Echo title & ": " & Rounded(part.MassProperties.Volume) & " cm^3, centred at " & _
               Rounded(center.X) & ", " & Rounded(center.Y) & ", " & Rounded(center.Z)
End Sub

' To six decimals, which the script engine's own Round does not keep everywhere.
Function Rounded(value)
  Rounded = Int(value * 1000000 + 0.5) / 1000000
End Function
