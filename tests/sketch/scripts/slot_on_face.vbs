' Draws on a face, offsets what it drew, and writes the sketch over an earlier file.
Set host = CreateObject("Calvora.Host")
Set part = host.NewPart
Set sketch = part.Sketches.Add(part.AddBlock(8, 4, 1).Faces.Item(2), True)
WScript.Echo sketch.Name & " stands at z = " & sketch.OriginPointGeometry.Z
sketch.DataIO.WriteToFile "DXF", "slot_on_face.dxf"

Set slot = sketch.AddByTwoPointsAndSize1(host.Point2d(2, 2), host.Point2d(6, 2), 1)
Set rim = sketch.OffsetByDistance(slot, 0.25, True)
WScript.Echo rim.Count & " curves, with ends of radius " & rim.Item(2).Radius
sketch.DataIO.WriteToFile "DXF", "slot_on_face.dxf"

On Error Resume Next
sketch.DataIO.WriteToFile "DWG", "slot_on_face.dwg"
WScript.Echo "DWG refused: " & CStr(Err.Number <> 0)
