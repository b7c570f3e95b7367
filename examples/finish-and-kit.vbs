' Zinc plates a block from the finish library, turns the plating into a case hardening that leaves
' the top out, then groups the block's extrusion and a work plane as an add-in's kit, hides one of
' its elements, deletes the kit and takes that back.
Option Explicit

Dim host, part, features, sketch, extrusion, plane, block, objects, finishes, finish, definition
Dim top, clients, kit, elements, index

Set host = CreateObject("Calvora.Host")
Set part = host.NewPart()
Set features = part.PartFeatures

Set sketch = part.Sketches.Add(part.WorkPlanes.Item("XY Plane"))
sketch.SketchLines.AddAsTwoPointRectangle host.Point2d(0, 0), host.Point2d(2, 3)
Set extrusion = features.ExtrudeFeatures.AddByDistance(sketch.Profiles.AddRegionProfile(), 4, _
  &H5201, &H5005)
Set plane = part.WorkPlanes.AddByPlaneAndOffset(part.WorkPlanes.Item("XY Plane"), 5, False)
Set block = extrusion.SurfaceBodies.Item(1)

Set objects = host.NewCollection()
objects.Add block
Set finishes = features.FinishFeatures
Set finish = finishes.Add(finishes.CreateDefinition(objects, &H1E802, "Zinc Plating"))
Set definition = finish.Definition
WScript.Echo finish.Name & ": " & definition.ProcessName & ", " & definition.Thickness & " thick"

definition.FinishType = &H1E803
Set top = host.NewCollection()
top.Add FaceAt(block.Faces, 4)
definition.ExcludedFaces = top
WScript.Echo finish.Name & ": " & definition.ProcessName & ", " & definition.Depth & " deep, " & _
  definition.ExcludedFaces.Count & " face left out"
WScript.Echo "Volume: " & part.MassProperties.Volume & " cm^3"

Set clients = features.ClientFeatures
Set kit = clients.Add(clients.CreateDefinition("Kit", extrusion, plane), "finish-and-kit")
Set elements = kit.Definition.ClientFeatureElements
elements.Item(1).Visible = True
elements.Item(2).Visible = False
For index = 1 To elements.Count
  WScript.Echo "Element " & index & ": " & elements.Item(index).Object.Name & ", visible " & _
    elements.Item(index).Visible
Next
Report "Kit"

kit.ApplyThreeFlagOperation False, False, False
Report "Deleted"
part.Undo
Report "Undone"

Sub Report(title)
  WScript.Echo title & ": " & clients.Count & " kit, " & features.ExtrudeFeatures.Count & _
    " extrusion, " & finishes.Count & " finish"
End Sub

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
