' Cuts a bore through two blocks that an assembly stacks, resizes it by its diameter, takes the
' upper block out of it and back, drills and taps a hole beside it, and patterns that hole.
Option Explicit

Const kDefaultDirection = &H5201
Const kCut = &H5002
Const kDefaultSpacing = &H8301&
Dim host, part, assembly, a, b, sketch, circle, diameter, cut, face, top, points, holes, hole
Dim threads, wall, thread, parents, patterns, pattern, element

Set host = CreateObject("Calvora.Host")
Set part = host.NewPart()
part.AddBlock 4, 4, 2

Set assembly = host.NewAssembly()
Set a = assembly.Place(part, 0, 0, 0)
Set b = assembly.Place(part, 0, 0, 2)

' To six decimals, which the script engine's own Round does not keep everywhere.
Function Rounded(value)
  Rounded = Int(value * 1000000 + 0.5) / 1000000
End Function

Sub Report(title)
  WScript.Echo title & ": " & Rounded(assembly.MassProperties.Volume) & " cm^3"
End Sub

Sub ListFaces(feature)
  For Each face In feature.Faces
    WScript.Echo "  a wall of " & Rounded(face.Area) & " cm^2"
  Next
End Sub

Report "Two blocks"

' A circle on the assembly's XY plane, sized by a driving diameter, cut through all it meets.
Set sketch = assembly.Sketches.Add(assembly.WorkPlanes.Item(3))
Set circle = sketch.SketchCircles.AddByCenterRadius(host.Point2d(1, 2), 0.5)
Set diameter = sketch.DimensionConstraints.AddDiameter(circle, host.Point2d(2, 3))
Set cut = assembly.Features.ExtrudeFeatures.AddThroughAll(sketch.Profiles.AddRegionProfile(), _
                                                         kDefaultDirection, kCut)
WScript.Echo "Participants: " & cut.Participants.Count
Report "Bored 10 mm through both"
ListFaces cut

diameter.Parameter.Expression = "8 mm"
Report "Bored 8 mm"

cut.RemoveParticipant b
WScript.Echo "Participants: " & cut.Participants.Count
Report "The upper block taken out"
ListFaces cut

assembly.Undo
WScript.Echo "After undo, participants: " & cut.Participants.Count
Report "After undo"

' A hole from a point on the upper block's top, and a thread from the table on its wall.
Set top = assembly.WorkPlanes.AddFixed(host.Point(0, 0, 4), host.Vector(1, 0, 0), _
                                       host.Vector(0, 1, 0))
Set points = host.NewCollection()
points.Add assembly.Sketches.Add(top).SketchPoints.Add(host.Point2d(3, 1))
Set holes = assembly.Features.HoleFeatures
Set hole = holes.AddThroughAllHole1(holes.CreateSketchPlacement(points), "10 mm", _
                                    kDefaultDirection)
Report "A hole of 10 mm through both"
ListFaces hole

Set threads = assembly.Features.ThreadFeatures
Set wall = hole.FacesOfKind2.Item(1)
Set thread = threads.Add(wall, Nothing, _
                         threads.CreateThreadInfoFromTable(True, False, "M", "M10x1.5", "6H"), _
                         False, True)
WScript.Echo "Thread " & thread.ThreadInfo.ThreadDesignation & ", full length: " & _
             CStr(thread.FullLength) & ", on the wall: " & _
             CStr(thread.ThreadFaces.Item(1) Is wall)
Report "Tapped"

' Three holes along the assembly's X axis, 1.2 apart.
Set parents = host.NewCollection()
parents.Add hole
Set patterns = assembly.Features.RectangularPatternFeatures
Set pattern = patterns.AddByDefinition(patterns.CreateDefinition(parents, _
                                       assembly.WorkAxes.Item(1), True, 3, 1.2, kDefaultSpacing))
For Each element In pattern.PatternElements
  WScript.Echo "Element " & element.Index & " moved by " & Rounded(element.Transform.Cell(1, 4))
Next

On Error Resume Next
WScript.Echo assembly.MassProperties.Volume
WScript.Echo "Volume with the pattern: error " & Hex(Err.Number)
