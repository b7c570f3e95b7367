' Makes a sheet-metal part: a face of sheet with a flange on one of its edges, measured folded and
' flat; then the sheet is made thicker, and that is undone.
Option Explicit

Dim host, part, style, sketch, faces, face, edges, flanges, flange

Set host = CreateObject("Calvora.Host")
Set part = host.NewSheetMetalPart()
Set style = part.ActiveSheetMetalStyle
style.Thickness = "1 mm"
style.BendRadius = "2 mm"
Set style.UnfoldMethod = part.UnfoldMethods.AddLinearUnfoldMethod("K-factor 0.44", "0.44")
WScript.Echo "Style: sheet of " & style.Thickness & ", bend radius " & style.BendRadius & _
  ", K-factor " & style.UnfoldMethod.KFactor

Set sketch = part.Sketches.Add(part.WorkPlanes.Item("XY Plane"))
sketch.SketchLines.AddAsTwoPointRectangle host.Point2d(0, 0), host.Point2d(10, 5)
Set faces = part.PartFeatures.FaceFeatures
Set face = faces.Add(faces.CreateFaceFeatureDefinition(sketch.Profiles.AddRegionProfile()))

Set edges = host.NewEdgeCollection()
edges.Add TopEdgeAt(10)
Set flanges = part.PartFeatures.FlangeFeatures
Set flange = flanges.Add(flanges.CreateFlangeDefinition(edges, "90 deg", 2.5))
Report "A face of 10 x 5 cm with a flange of 90 deg, 2.5 cm high"

style.Thickness = "2 mm"
Report "Sheet of 2 mm"

part.Undo
Report "Undone"

' The flat sheet starts at the face's end at x = 0, so its centre lies halfway along it.
Sub Report(title)
  Dim flat
  Set flat = part.FlatPattern.MassProperties
  WScript.Echo title & ": folded " & Rounded(part.MassProperties.Volume) & " cm^3, flat " & _
    Rounded(flat.Volume) & " cm^3 and " & Rounded(2 * flat.CenterOfMass.X) & " cm long"
End Sub

' The edge of the face's top side that lies along x.
Function TopEdgeAt(x)
  Dim top, index, edge
  ' The sheet is 1 mm thick, laid on the XY plane.
  Set top = FaceAt(face.Faces, 0.1)
  For index = 1 To top.Edges.Count
    Set edge = top.Edges.Item(index)
    If Abs(edge.StartVertex.Point.X - x) < 0.0001 And Abs(edge.StopVertex.Point.X - x) < 0.0001 Then
      Set TopEdgeAt = edge
    End If
  Next
End Function

Function Rounded(value)
  Rounded = Int(value * 10000 + 0.5) / 10000
End Function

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
