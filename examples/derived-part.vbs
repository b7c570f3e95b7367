' Derives a half-size copy of a plate from another open part, follows the plate as it grows,
' mirrors the copy and keeps it once the plate is gone.
Option Explicit

Dim host, plate, heights, sketch, profile, part, components, definition, derived, center

Set host = CreateObject("Calvora.Host")
Set plate = host.NewPart()
plate.FullFileName = "plate"
Set heights = plate.Parameters.UserParameters
heights.AddByExpression "Height", "2 cm", "cm"
Set sketch = plate.Sketches.Add(plate.WorkPlanes.Item("XY Plane"))
sketch.SketchLines.AddAsTwoPointRectangle host.Point2d(0, 0), host.Point2d(8, 4)
Set profile = sketch.Profiles.AddRegionProfile()
plate.PartFeatures.ExtrudeFeatures.AddByDistance profile, "Height", &H5201, &H5005
WScript.Echo "Plate: " & plate.MassProperties.Volume & " cm^3"

Set part = host.NewPart()
Set components = part.ReferenceComponents.DerivedPartComponents
Set definition = components.CreateDefinition("plate")
definition.ScaleFactor = 0.5
Set derived = components.Add(definition)
WScript.Echo derived.Name & " at half size: " & part.MassProperties.Volume & " cm^3"

heights.Item("Height").Expression = "4 cm"
WScript.Echo "Plate twice as high: " & part.MassProperties.Volume & " cm^3"

Set definition = derived.Definition
definition.MirrorPlane = &H6B01
derived.Definition = definition
Set center = part.MassProperties.CenterOfMass
WScript.Echo "Mirrored about XY, centred at " & center.X & ", " & center.Y & ", " & center.Z

derived.BreakLinkToFile
plate.Close
WScript.Echo "Linked: " & CStr(derived.LinkedToFile) & ", kept: " & _
  part.MassProperties.Volume & " cm^3"
