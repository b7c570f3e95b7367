' Dimensions a block between its bottom and top with a tolerance, notes a hole through it, names
' its bottom datum A and refers a frame to it; the dimension and the note follow the model, and
' the frame is taken back.
Option Explicit

Const kCentimeters = 11268
Const kNoSymbol = &H19701
Const kMaximumMaterial = &H19702
Const kFlatness = 16
Const kCylinderSurface = 5891

Dim host, part, height, sketch, block, annotations, bottom, top, side, definition, dimension
Dim points, hole, wall, note, datums, identifier, datum, frames, frame, row

Set host = CreateObject("Calvora.Host")
Set part = host.NewPart()
part.UnitsOfMeasure.LengthUnits = kCentimeters
Set height = part.Parameters.UserParameters.AddByExpression("Height", "2 cm", "cm")
Set sketch = part.Sketches.Add(part.WorkPlanes.Item("XY Plane"))
sketch.SketchLines.AddAsTwoPointRectangle host.Point2d(0, 0), host.Point2d(4, 3)
Set block = part.PartFeatures.ExtrudeFeatures.AddByDistance(sketch.Profiles.AddRegionProfile(), _
  "Height", &H5201, &H5005)
Set bottom = PlaneAt(0)
Set top = PlaneAt(2)
Set annotations = part.ModelAnnotations

' The height, seen on the side x = 4.
Set side = SideAt(4)
Set definition = annotations.ModelDimensions.LinearModelDimensions.CreateDefinition( _
  part.CreateGeometryIntent(bottom), part.CreateGeometryIntent(top), _
  annotations.CreateAnnotationPlaneDefinition(side), host.Point(4, 1.5, 1), &HEB01&)
definition.Tolerance.SetToSymmetric 0.05
definition.Precision = 3
definition.TolerancePrecision = 3
Set dimension = annotations.ModelDimensions.LinearModelDimensions.Add(definition)
Report "Height dimension"
height.Expression = "3 cm"
Report "Taller"

' A 10 mm hole through the middle of the top, and its note.
Set points = host.NewCollection()
points.Add part.Sketches.Add(top).SketchPoints.Add(host.Point2d(2, 1.5), True)
Set hole = part.PartFeatures.HoleFeatures.AddThroughAllHole1( _
  part.PartFeatures.HoleFeatures.CreateSketchPlacement(points), "10 mm", &H5201)
Set wall = CylinderOf(hole)
Set note = annotations.HoleThreadNotes.Add(annotations.HoleThreadNotes.CreateDefinition( _
  part.CreateGeometryIntent(wall), annotations.CreateAnnotationPlaneDefinition(top), _
  host.Point(3, 2.5, 3)))
WScript.Echo "Hole note: " & note.Definition.AnnotationText.PlainText
hole.HoleDiameter.Expression = "8 mm"
WScript.Echo "Narrower: " & note.Definition.AnnotationText.PlainText

' Datum A on the bottom, and a flatness frame on the top that refers to it.
Set datums = annotations.Datums
WScript.Echo "Next datum: " & datums.GetNextDatumLabel()
Set datum = datums.AddFromDefinition(datums.CreateDatumIdentifierDefinition( _
  part.CreateGeometryIntent(bottom), annotations.CreateAnnotationPlaneDefinition(bottom), _
  host.Point(2, -1, 0)))
Set identifier = datum.DatumIdentifier
WScript.Echo "Datum " & identifier.Definition.DatumLabel & ", then " & datums.GetNextDatumLabel()
Set frames = annotations.FeatureControlFrames
Set definition = frames.CreateDefinition(part.CreateGeometryIntent(top), _
  annotations.CreateAnnotationPlaneDefinition(top), host.Point(3, 1, 3))
definition.Rows.AddWithDatums kFlatness, 0.1, kNoSymbol, kMaximumMaterial, identifier, _
  kNoSymbol, , kNoSymbol, , kNoSymbol
Set frame = frames.Add(definition)
Set row = frame.Definition.Rows.Item(1)
WScript.Echo "Frame row: " & row.Tolerance & " to datum " & _
  row.PrimaryDatum.Definition.DatumLabel & "; frames: " & frames.Count

' The frame taken back: the datum and the dimension stay.
part.Undo
WScript.Echo "Undone: frames " & frames.Count & ", datums " & datums.Count
Report "Height dimension still"

Sub Report(title)
  WScript.Echo title & ": " & Rounded(dimension.ModelValue) & ", printed " & _
    dimension.Definition.Text.PlainText
End Sub

' The planar face of the block whose corners all lie at the height z.
Function PlaneAt(z)
  Dim face
  For Each face In part.SurfaceBodies(1).Faces
    If AllAt(face, 2, z) Then
      Set PlaneAt = face
      Exit Function
    End If
  Next
End Function

' The side whose corners all lie at x.
Function SideAt(x)
  Dim face
  For Each face In part.SurfaceBodies(1).Faces
    If AllAt(face, 0, x) Then
      Set SideAt = face
      Exit Function
    End If
  Next
End Function

' Whether every vertex of the face has the coordinate (0 x, 1 y, 2 z) at the value.
Function AllAt(face, axis, value)
  Dim vertex, p, c
  AllAt = face.Vertices.Count > 0
  For Each vertex In face.Vertices
    Set p = vertex.Point
    Select Case axis
      Case 0: c = p.X
      Case 1: c = p.Y
      Case Else: c = p.Z
    End Select
    If Abs(c - value) > 0.000001 Then AllAt = False
  Next
End Function

' The hole's wall: its cylindrical face.
Function CylinderOf(feature)
  Dim face
  For Each face In feature.Faces
    If face.SurfaceType = kCylinderSurface Then
      Set CylinderOf = face
      Exit Function
    End If
  Next
End Function

Function Rounded(value)
  Rounded = Int(value * 10000 + 0.5) / 10000
End Function
