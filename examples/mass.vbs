' Measures a block, overrides its mass, and weighs an assembly of two of them.
Option Explicit

Dim host, part, props, face, center, xx, yy, zz, xy, yz, xz, assembly

Set host = CreateObject("Calvora.Host")
Set part = host.NewPart()
part.AddBlock 2, 3, 4

For Each face In part.SurfaceBodies(1).Faces
  WScript.Echo "Face of " & face.Area & " cm^2"
Next

Set props = part.MassProperties
Set center = props.CenterOfMass
WScript.Echo "Volume: " & props.Volume & " cm^3"
WScript.Echo "Area: " & props.Area & " cm^2"
WScript.Echo "Centre of mass: " & center.X & ", " & center.Y & ", " & center.Z

props.Mass = 2.4
props.XYZMomentsOfInertia xx, yy, zz, xy, yz, xz
WScript.Echo "Mass: " & props.Mass & " kg, overridden: " & CStr(props.MassOverridden)
WScript.Echo "Moments of inertia: " & CSng(xx) & ", " & CSng(yy) & ", " & CSng(zz)

Set assembly = host.NewAssembly()
assembly.Place part, 0, 0, 0
assembly.Place part, 10, 0, 0
With assembly.MassProperties
  WScript.Echo "Assembly: " & .Mass & " kg, centred at x = " & CSng(.CenterOfMass.X)
End With

part.Undo
WScript.Echo "After undo: " & props.Mass & " kg, overridden: " & CStr(props.MassOverridden)

part.Close
On Error Resume Next
WScript.Echo props.Volume
WScript.Echo "After closing: error " & Hex(Err.Number)
