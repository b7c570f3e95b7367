' Extrudes a bracket with two holes from a dimensioned sketch, weighs it, makes it thicker, takes
' that back and exports the outline as DXF.
Option Explicit

Dim host, part, users, plane, sketch, x, hole, profile, bracket, mass

Set host = CreateObject("Calvora.Host")
Set part = host.NewPart()
Set users = part.Parameters.UserParameters
users.AddByExpression "Thickness", "6 mm", "mm"
users.AddByExpression "Lift", "1 cm", "mm"

Set plane = part.WorkPlanes.AddByPlaneAndOffset(part.WorkPlanes.Item("XY Plane"), "Lift", False)
Set sketch = part.Sketches.Add(plane)
sketch.SketchLines.AddAsTwoPointRectangle host.Point2d(0, 0), host.Point2d(10, 4)
For Each x In Array(2, 8)
  Set hole = sketch.SketchCircles.AddByCenterRadius(host.Point2d(x, 2), 0.4)
  sketch.DimensionConstraints.AddDiameter hole, host.Point2d(x + 1, 3)
Next

Set profile = sketch.Profiles.AddRegionProfile()
Set bracket = part.PartFeatures.ExtrudeFeatures.AddByDistance(profile, "Thickness", _
  &H5201, &H5005)
WScript.Echo bracket.Name & " makes " & part.SurfaceBodies.Count & " solid of " & _
  bracket.Faces.Count & " faces"
Set mass = part.MassProperties
Report "Bracket"

users.Item("Thickness").Expression = "1 cm"
Report "Thicker"
part.Undo
Report "After undo"

sketch.DataIO.WriteToFile "DXF", OutputFolder() & "\bracket.dxf"
WScript.Echo "Wrote bracket.dxf"

Sub Report(title)
  WScript.Echo title & ": " & Rounded(mass.Mass) & " kg, " & Rounded(mass.Volume) & _
    " cm^3, centred at " & Rounded(mass.CenterOfMass.X) & ", " & _
    Rounded(mass.CenterOfMass.Y) & ", " & Rounded(mass.CenterOfMass.Z)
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
