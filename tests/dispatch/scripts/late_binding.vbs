' The forms in which VBScript really makes its calls.
Option Explicit
Dim host, part, points, point, x, y, z, spline, key

Set host = CreateObject("Calvora.Host")
Set part = host.NewPart
part.AddBlock 2, "3", 4

WScript.Echo "indexed property:", part.SurfaceBodies(1).Faces.Count

Set points = host.NewCollection
points.Add host.Point(1, 2, 3)
points.Add host.Point(4, 5, 6)
For Each point In points
  WScript.Echo "each:", point.X
Next
WScript.Echo "default member:", points(2).Y

part.MassProperties.PrincipalMomentsOfInertia x, y, z
WScript.Echo "out arguments:", TypeName(x), Sgn(x)

Set spline = host.BSplineCurve2d(2, Array(0, 0, 3, "4"), Array(0, 0, 1, 1), Array())
WScript.Echo "array argument:", spline.Pole(2).Y

part.WorkPlanes(1).GetReferenceKey key
WScript.Echo "array result:", TypeName(key), TypeName(key(0))

WScript.Echo "type names:", TypeName(host), TypeName(part), TypeName(points), _
  TypeName(part.WorkPlanes), TypeName(part.WorkPlanes(1))

On Error Resume Next
points.Remove 3
WScript.Echo "failure:", Err.Description
