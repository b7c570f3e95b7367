' Gives a part of two bodies a second model state, with a longer length and the boss suppressed,
' shows the states' table, weighs the part in each state and takes the switch back.
Option Explicit

Dim host, part, length, boss, states, longState, table, mass

Set host = CreateObject("Calvora.Host")
Set part = host.NewPart()
Set length = part.Parameters.UserParameters.AddByExpression("Len", "20 mm", "mm")
AddBox 0, 0, 2, 3, "Len", "Base"
Set boss = AddBox(10, 10, 1, 1, "1 cm", "Boss")
Set mass = part.MassProperties

Set states = part.ModelStates
WScript.Echo "States: " & states.Count & ", active " & states.ActiveModelState.Name
Set longState = states.Add("Long")
Set table = states.ModelStateTable
table.Columns.Add length
table.Columns.Add boss
table.Rows.Item("Long").Item(2).Value = "30 mm"
table.Rows.Item("Long").Item("Boss").Value = "Suppressed"
ShowTable
Report ""

longState.Activate
Report ""
part.Undo
Report "After undo, "

Function AddBox(x, y, dx, dy, height, name)
  Dim sketch, box
  Set sketch = part.Sketches.Add(part.WorkPlanes.Item("XY Plane"))
  sketch.SketchLines.AddAsTwoPointRectangle host.Point2d(x, y), host.Point2d(x + dx, y + dy)
  Set box = part.PartFeatures.ExtrudeFeatures.AddByDistance( _
    sketch.Profiles.AddRegionProfile(), height, &H5201, &H5005)
  box.Name = name
  Set AddBox = box
End Function

Sub ShowTable()
  Dim row, column, line
  line = table.Columns.Item(1).Heading
  For column = 2 To table.Columns.Count
    line = line & " | " & table.Columns.Item(column).Heading
  Next
  WScript.Echo line
  For row = 1 To table.Rows.Count
    line = table.Rows.Item(row).Item(1).Value
    For column = 2 To table.Columns.Count
      line = line & " | " & table.Rows.Item(row).Item(column).Value
    Next
    WScript.Echo line
  Next
End Sub

Sub Report(title)
  WScript.Echo title & states.ActiveModelState.Name & ": Len " & length.Expression & _
    ", Boss suppressed " & boss.Suppressed & ", " & Int(mass.Volume * 10000 + 0.5) / 10000 & _
    " cm^3"
End Sub
