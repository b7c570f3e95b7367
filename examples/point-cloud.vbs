' Attaches a scan to a part, measures it, crops it and scales it.
Option Explicit

Dim host, part, options, cloud, origin, crop

Set host = CreateObject("Calvora.Host")
host.SetScanFile "site.vks", Array(0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3)
Set part = host.NewPart()

Set options = host.NewNameValueMap()
options.Add "Density", 5
Set cloud = part.PointClouds.Add("site.vks", _
  host.Matrix(host.Point(1, 2, 3), host.Vector(1, 0, 0), host.Vector(0, 1, 0)), , options)
WScript.Echo "Attached " & cloud.Name & " at density " & cloud.Density & ", scale " & cloud.Scale
Report "Its box"

Set origin = cloud.PointCloudToModel(host.Point(0, 0, 0))
WScript.Echo "The scan's origin in the part: " & Text(origin)
WScript.Echo "And back: " & Text(cloud.ModelToPointCloud(origin))

Set crop = cloud.Crops.Add(host.OrientedBox(host.Point(1, 2, 3), host.Vector(1, 0, 0), _
  host.Vector(0, 2, 0), host.Vector(0, 0, 1)), True)
WScript.Echo cloud.Crops.Count & " crop, from " & Text(crop.Box.CornerPoint)
Report "Cropped"

cloud.Scale = 2
Report "Twice as large"

part.Undo
WScript.Echo "Undone: scale " & cloud.Scale
Report "Cropped"

Sub Report(title)
  Dim box
  Set box = cloud.RangeBox
  WScript.Echo title & ": " & Text(box.MinPoint) & " to " & Text(box.MaxPoint)
End Sub

Function Text(point)
  Text = "(" & Rounded(point.X) & ", " & Rounded(point.Y) & ", " & Rounded(point.Z) & ")"
End Function

Function Rounded(value)
  Rounded = Int(value * 10000 + 0.5) / 10000
End Function
