' Coats a block with zinc from the finish library, turns the coating into a heat treatment that
' leaves one face out, then groups the block's extrusion and a work plane as an add-in's kit,
' hides one of its elements, deletes the kit and takes the deletion back.
Option Explicit

Dim host, part, features, sketch, block, lid, bodies, finishes, zinc, finish, excluded
Dim clients, definition, kit, elements, index, element

Set host = CreateObject("Calvora.Host")

' A block 2 cm by 3 cm, 4 cm high, and a work plane 5 cm above its foot.
Set part = host.NewPart()
Set features = part.PartFeatures
Set sketch = part.Sketches.Add(part.WorkPlanes.Item("XY Plane"))
sketch.SketchLines.AddAsTwoPointRectangle host.Point2d(0, 0), host.Point2d(2, 3)
Set block = features.ExtrudeFeatures.AddByDistance(sketch.Profiles.AddRegionProfile, "4 cm", _
                                                   &H5201, &H5005)
Set lid = part.WorkPlanes.AddByPlaneAndOffset(part.WorkPlanes.Item("XY Plane"), "5 cm")

' Zinc plating of the whole body, a material coating (&H1E802).
Set bodies = host.NewCollection()
bodies.Add part.SurfaceBodies.Item(1)
Set finishes = features.FinishFeatures
Set zinc = finishes.CreateDefinition(bodies, &H1E802&, "Zinc Plating")
Set finish = finishes.Add(zinc)
WScript.Echo finish.Name & ": " & finish.Definition.ProcessName & ", " & _
             finish.Definition.Thickness & " thick"
WScript.Echo "Volume with the coating: " & part.MassProperties.Volume & " cm^3"

' A heat treatment (&H1E803) instead, with the first face of the body left out.
Set excluded = host.NewCollection()
excluded.Add part.SurfaceBodies.Item(1).Faces.Item(1)
finish.Definition.FinishType = &H1E803&
finish.Definition.ExcludedFaces = excluded
WScript.Echo finish.Name & ": " & finish.Definition.ProcessName & ", " & _
             finish.Definition.Depth & " deep, " & _
             finish.Definition.ExcludedFaces.Count & " face left out"

' The add-in's kit over the extrusion and the work plane, which stand side by side.
Set clients = features.ClientFeatures
Set definition = clients.CreateDefinition("Kit", block, lid)
Set kit = clients.Add(definition, "finish-and-kit")
Set elements = kit.Definition.ClientFeatureElements
For index = 1 To elements.Count
  elements.Item(index).Visible = True
Next
elements.Item(2).Visible = False
WScript.Echo kit.Definition.ClientFeatureType & " of " & kit.ClientId & ":"
For Each element In elements
  WScript.Echo "  " & element.Object.Name & Shown(element.Visible)
Next
Report "With the kit"

' Deleting the kit takes its elements along; undo brings them all back.
kit.ApplyThreeFlagOperation False, False, False
Report "Kit deleted"
part.Undo
Report "After undo"
WScript.Echo "The extrusion belongs to " & block.OwningFeature.Name

Sub Report(title)
  WScript.Echo title & ": " & features.ClientFeatures.Count & " kit, " & _
               features.ExtrudeFeatures.Count & " extrusion, " & _
               part.WorkPlanes.Count & " work planes, " & _
               features.FinishFeatures.Count & " finish"
End Sub

Function Shown(visible)
  If visible Then
    Shown = " (shown)"
  Else
    Shown = " (hidden)"
  End If
End Function
