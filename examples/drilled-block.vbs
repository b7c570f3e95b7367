' Drills two holes through a block, sized by a parameter, then counterbores and taps them.
Option Explicit

Dim host, part, sketch, points, bore, holes, hole, tap

Set host = CreateObject("Calvora.Host")
Set part = host.NewPart()
part.AddBlock 4, 4, 2

' To six decimals, which the script engine's own Round does not keep everywhere.
Function Rounded(value)
  Rounded = Int(value * 1000000 + 0.5) / 1000000
End Function

Sub Report(title)
  With part.MassProperties
    WScript.Echo title & ": " & Rounded(.Volume) & " cm^3, " & Rounded(.Area) & " cm^2"
  End With
End Sub

' Two centres on the top face.
Set sketch = part.Sketches.Add(FaceAt(part.SurfaceBodies(1).Faces, 2))
Set points = host.NewCollection()
points.Add sketch.SketchPoints.Add(host.Point2d(1, 1), True)
points.Add sketch.SketchPoints.Add(host.Point2d(3, 1), True)
Set bore = part.Parameters.UserParameters.AddByExpression("Bore", "10 mm", "mm")

Set holes = part.PartFeatures.HoleFeatures
Set hole = holes.AddThroughAllHole1(holes.CreateSketchPlacement(points), "Bore", &H5201)
Report "Through holes of 10 mm"

bore.Expression = "8 mm"
Report "Through holes of 8 mm"

hole.SetCounterbore "16 mm", 0.5
Report "Counterbored"

Set tap = holes.CreateStandardThreadInfoFromTable(False, "M", "M10x1.5", "6H", True)
Set hole.ThreadInfo = tap
WScript.Echo "Tapped: " & CStr(hole.HasThread) & ", pitch " & hole.ThreadInfo.NumericPitch
Report "A thread only marks"

part.Undo
WScript.Echo "After undo, tapped: " & CStr(hole.HasThread)
Report "After undo"

' The face whose corners all lie at the height z.
Function FaceAt(faces, z)
  Dim face, vertex, level
  For Each face In faces
    level = face.Vertices.Count > 0
    For Each vertex In face.Vertices
      If Abs(vertex.Point.Z - z) > 0.000001 Then level = False
    Next
    If level Then
      Set FaceAt = face
      Exit Function
    End If
  Next
End Function
