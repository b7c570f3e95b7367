' Puts a note on the top face of a block that shows a parameter's value, changes the value and
' takes the change back; then a note on the screen that holds a surface-texture symbol.
Option Explicit

Dim host, part, depth, annotations, top, plane, points, definition, note, text, texture

Set host = CreateObject("Calvora.Host")
Set part = host.NewPart()
part.AddBlock 4, 4, 4
Set depth = part.Parameters.UserParameters.AddByExpression("Depth", "5 mm", "mm")
Set annotations = part.ModelAnnotations

' The leader runs from above the block down to a point of its top face.
Set top = FaceAt(part.SurfaceBodies(1).Faces, 4)
Set plane = annotations.CreateAnnotationPlaneDefinition(top)
Set points = host.NewCollection()
points.Add host.Point(1, 1, 6)
points.Add part.CreateGeometryIntent(top, host.Point(1, 1, 4))
Set definition = annotations.LeaderNotes.CreateDefinition(points, _
    "Depth <Value Name=""Depth""/>", plane)
definition.Boxed = True
Set note = annotations.LeaderNotes.Add(definition)

Set text = note.Definition.Text
WScript.Echo "Leader note: " & text.PlainText & ", written " & text.FormattedText
WScript.Echo "Its leader has " & note.Definition.Leader.AllNodes.Count & " nodes"
depth.Expression = "8 mm"
WScript.Echo "Deeper: " & text.PlainText
part.Undo
WScript.Echo "Undone: " & text.PlainText

Set definition = annotations.GeneralNotes.CreateDefinition("Finish all over", True, 96003)
Set texture = annotations.GeneralNotes.CreateSurfaceTextureSymbolDefinition()
texture.SymbolType = &H12C02
texture.Value0 = "3.2"
definition.Symbols.Add texture
Set note = annotations.GeneralNotes.Add(definition)
WScript.Echo "Screen note: " & note.Definition.Text.FormattedText & ", with " & _
    note.Symbols.Count & " symbol of roughness " & _
    note.Definition.Symbols.Item(1).Definition.Value0

WScript.Echo "Annotations: " & annotations.Count & ", leader notes: " & _
    annotations.LeaderNotes.Count & ", general notes: " & annotations.GeneralNotes.Count & _
    ", planes: " & part.AnnotationPlanes.Count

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
