' Turns copies of a bolt about the axis of a hub, counts more of them and leaves one out; seats a
' second bolt through a connection half that the bolt's part carries; mirrors the hub, and undoes
' the mirror.
Option Explicit

Const kCentimeters = 11268
Const kFitted = &H1BB01
Dim host, hubPart, boltPart, top, assembly, hub, bolt, bolts, patterns, pattern, elements
Dim flush, second, result, constraint, mirrors, sources, plane, options, mirror, image

Set host = CreateObject("Calvora.Host")
' The hub is a plate 10 by 10 by 1 cm, the bolt a block 1 by 1 by 2 cm: at 1 g a cubic
' centimetre they weigh 100 g and 2 g.
Set hubPart = host.NewPart()
hubPart.AddBlock 10, 10, 1
Set boltPart = host.NewPart()
' The bolt's top face, 2 cm up.
Set top = FaceAt(boltPart.AddBlock(1, 1, 2).Faces, 2)

Set assembly = host.NewAssembly()
assembly.UnitsOfMeasure.LengthUnits = kCentimeters
Set hub = assembly.Place(hubPart, -5, -5, 0)
hub.Grounded = True
' The bolt stands on the hub, 4 cm from its axis.
Set bolt = assembly.Place(boltPart, 4, 0, 1)
bolt.Grounded = True
WScript.Echo "Hub and bolt: " & Rounded(assembly.MassProperties.Mass) & " kg"

' Four bolts fitted into a full turn about the Z axis.
Set bolts = host.NewCollection()
bolts.Add bolt
Set patterns = assembly.OccurrencePatterns
Set pattern = patterns.AddCircularPattern(bolts, assembly.WorkAxes.Item("Z Axis"), True, _
                                          "360 deg", 4)
pattern.PositioningMethod = kFitted
Set elements = pattern.OccurrencePatternElements
Report "Four bolts"

pattern.Count.Expression = "6"
Report "Six bolts"

elements.Item(2).Suppressed = True
WScript.Echo "Element 2 suppressed: state " & Hex(pattern.SuppressionState) & ", " & _
             Rounded(assembly.MassProperties.Mass) & " kg"

' A half in the bolt's part: its top face, flush with no offset. Seen through the first bolt and
' through a second one placed higher up, the two halves make a flush that brings the second
' bolt's top level with the first's.
Set flush = boltPart.qBindDefinitions.AddFlushDefinition(top, 0, , "Seat")
Set second = assembly.Place(boltPart, 8, 3, 5)
Set result = assembly.qBindResults.Add(bolt.CreateGeometryProxy(flush), _
                                       second.CreateGeometryProxy(flush))
Set constraint = assembly.AssemblyConstraints.Item(1)
WScript.Echo "Seated by " & result.Name & ": " & assembly.AssemblyConstraints.Count & _
             " constraint, from a connection: " & CStr(constraint.IsqBindResult) & _
             ", offset " & constraint.Offset.Value & " cm"
WScript.Echo "Second bolt at " & Where(second, 0, 0, 0) & ", " & _
             Rounded(assembly.MassProperties.Mass) & " kg"

' The hub's image in the XY plane, grounded, as a mirror pattern.
Set mirrors = patterns.OccurrenceMirrorPatterns
Set plane = assembly.WorkPlanes.Item("XY Plane")
Set options = host.NewNameValueMap()
options.Add "GroundNewComponents", True
Set sources = host.NewCollection()
sources.Add hub
Set mirror = mirrors.Add(mirrors.CreateDefinition(True, sources, plane, options))
Set image = mirror.OccurrencePatternElements.Item(2).Occurrences.Item(1)
WScript.Echo "Mirrored hub: " & mirrors.Count & " mirror, grounded: " & CStr(image.Grounded) & _
             "; its corners at " & Where(image, 0, 0, 0) & " and " & Where(image, 10, 10, 1) & _
             ", " & Rounded(assembly.MassProperties.Mass) & " kg"

assembly.Undo
WScript.Echo "Mirror undone: " & mirrors.Count & " mirrors, " & _
             Rounded(assembly.MassProperties.Mass) & " kg"

' Where each element's bolt stands, and what the assembly weighs.
Sub Report(title)
  Dim element, places
  For Each element In elements
    If Not IsEmpty(places) Then places = places & "; "
    places = places & Where(element.Occurrences.Item(1), 0, 0, 0)
  Next
  WScript.Echo title & ": " & elements.Count & " elements at " & places & ", " & _
               Rounded(assembly.MassProperties.Mass) & " kg"
End Sub

' Where an occurrence takes a point of its part.
Function Where(occurrence, x, y, z)
  Dim matrix, row
  Set matrix = occurrence.Transformation
  For row = 1 To 3
    If row > 1 Then Where = Where & ", "
    Where = Where & Rounded(matrix.Cell(row, 1) * x + matrix.Cell(row, 2) * y + _
                            matrix.Cell(row, 3) * z + matrix.Cell(row, 4))
  Next
  Where = "(" & Where & ")"
End Function

' To four decimals, which the script engine's own Round does not keep everywhere.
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
