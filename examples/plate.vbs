' Draws a plate with three holes, measures it, widens a hole and exports the outline as DXF.
Option Explicit

Dim host, part, sketch, x, profile, path, region

Set host = CreateObject("Calvora.Host")
Set part = host.NewPart()
Set sketch = part.Sketches.Add(part.WorkPlanes.Item("XY Plane"))

sketch.SketchLines.AddAsTwoPointRectangle host.Point2d(0, 0), host.Point2d(8, 3)
For Each x In Array(1.5, 4, 6.5)
  sketch.SketchCircles.AddByCenterRadius host.Point2d(x, 1.5), 0.5
Next

Set profile = sketch.Profiles.AddRegionProfile()
For Each path In profile
  WScript.Echo "Path of " & path.Count & " curve(s), adds material: " & CStr(path.AddsMaterial)
Next

Set region = profile.RegionProperties
Report "Plate"
sketch.SketchCircles.Item(1).Radius = 1
Report "With a wider hole"

sketch.DataIO.WriteToFile "DXF", OutputFolder() & "\plate.dxf"
WScript.Echo "Wrote plate.dxf"

Sub Report(title)
  WScript.Echo title & ": " & Rounded(region.Area) & " cm^2 within " & _
    Rounded(region.Perimeter) & " cm, centred at " & _
    Rounded(region.Centroid.X) & ", " & Rounded(region.Centroid.Y)
End Sub

Function Rounded(value)
  Rounded = Int(value * 10000 + 0.5) / 10000
End Function

' The folder given as the first argument, or else build\ beside the script's folder: in the
' checkout, the build folder that git leaves out. It is made if it is not there.
Function OutputFolder()
  Dim files
  Set files = CreateObject("Scripting.FileSystemObject")
  If WScript.Arguments.Count > 0 Then
    OutputFolder = WScript.Arguments(0)
  Else
    OutputFolder = files.BuildPath(files.GetParentFolderName( _
      files.GetParentFolderName(WScript.ScriptFullName)), "build")
  End If
  If Not files.FolderExists(OutputFolder) Then files.CreateFolder OutputFolder
End Function
