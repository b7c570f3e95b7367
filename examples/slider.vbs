' Holds a block against a grounded one by a mate, pushes it off through the mate's offset, drives
' it into a third block until the two collide, undoes that drive, then slides a block of a fresh
' pair along a joint.
Option Explicit

Const kCentimeters = 11268
Const kPlanarEntity = &H6101
Const kCenterPoint = 57860
Dim host, part, faces, assembly, a, b, c, mate, drive, joints, definition, joint

Set host = CreateObject("Calvora.Host")
Set part = host.NewPart()
' A 2 cm cube, whose faces are its bottom, top, front, right, back and left.
Set faces = part.AddBlock(2, 2, 2).Faces

Set assembly = host.NewAssembly()
assembly.UnitsOfMeasure.LengthUnits = kCentimeters
Set a = assembly.Place(part, 0, 0, 0)
a.Grounded = True
Set b = assembly.Place(part, 5, 0, 0)

' A's right face and B's left face, 2.5 cm apart: B moves, since nothing else holds it.
Set mate = assembly.AssemblyConstraints.AddMate(FaceOf(a, 4), FaceOf(b, 6), 2.5, _
                                                kPlanarEntity, kPlanarEntity)
Report "Mated"
mate.Offset.Expression = "3 cm"
Report "Offset 3 cm"

' A third block, grounded at x = 9, stands in B's way. The drive takes the offset from 0 to 10 cm
' in steps of 2 cm, and stops where B runs into it.
Set c = assembly.Place(part, 9, 0, 0)
c.Grounded = True
Set drive = mate.DriveSettings
drive.StartValue = "0 cm"
drive.EndValue = "10 cm"
drive.SetIncrement &H19201, "2 cm"
drive.Repetitions = 1
drive.PauseDelay = 0
drive.CollisionDetection = True
WScript.ConnectObject drive, "Drive_"
drive.GoToStart
Report "At the start"
drive.PlayForward
Report "Driven"
' The whole run was one edit.
assembly.Undo
Report "Run undone"

' A fresh pair: B's bottom slides on A's top, 1 cm along the joint's X axis.
Set assembly = host.NewAssembly()
assembly.UnitsOfMeasure.LengthUnits = kCentimeters
Set a = assembly.Place(part, 0, 0, 0)
a.Grounded = True
Set b = assembly.Place(part, 5, 0, 0)
Set joints = assembly.AssemblyJoints
Set definition = joints.CreateAssemblyJointDefinition(&H19003, _
    assembly.CreateGeometryIntent(FaceOf(a, 2), kCenterPoint), _
    assembly.CreateGeometryIntent(FaceOf(b, 1), kCenterPoint))
definition.LinearPosition = 1
Set joint = joints.Add(definition)
Report joint.Name

Sub Drive_OnCollision()
  WScript.Echo "Collision at an offset of " & mate.Offset.Value & " cm"
End Sub

Function FaceOf(occurrence, index)
  Set FaceOf = occurrence.CreateGeometryProxy(faces.Item(index))
End Function

Sub Report(title)
  Dim moved
  Set moved = b.Transformation.Translation
  WScript.Echo title & ": B at " & Rounded(moved.X) & ", " & Rounded(moved.Y) & ", " & _
               Rounded(moved.Z)
End Sub

' To six decimals, which the script engine's own Round does not keep everywhere.
Function Rounded(value)
  Rounded = Int(value * 1000000 + 0.5) / 1000000
End Function
