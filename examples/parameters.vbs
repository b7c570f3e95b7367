' Sizes a bracket by named parameters: expressions, a tolerance, a list of choices and a workbook.
Option Explicit

Dim host, part, params, units, width, span, table, item
Set host = CreateObject("Calvora.Host")
Set part = host.NewPart()
Set params = part.Parameters
Set units = part.UnitsOfMeasure

Sub Show(parameter)
  WScript.Echo parameter.Name & " = " & parameter.Expression & " -> " & _
      units.GetStringFromValue(parameter.Value, parameter.Units)
End Sub

Set width = params.UserParameters.AddByExpression("Width", "25 mm", "mm")
Set span = params.UserParameters.AddByExpression("Span", "Width * 2 + 1 cm", "mm")
Show span

width.Expression = "1 in"
Show params("Span")
WScript.Echo "Span is driven by " & span.DrivenBy(1).Name
WScript.Echo "An inch is " & units.ConvertUnits(1, "in", "mm") & " mm"

With width.Tolerance
  .SetToDeviation "0.1 mm", "-0.2 mm"
  WScript.Echo "Tolerance: " & units.GetStringFromValue(.Upper, "mm") & " / " & _
      units.GetStringFromValue(.Lower, "mm")
End With

width.ExpressionList.SetExpressionList Array("20 mm", "30 mm", "40 mm"), True, 1
For Each item In width.ExpressionList
  WScript.Echo "Choice: " & item
Next

host.SetWorkbookCell "sizes.xlsx", "A1", "Depth"
host.SetWorkbookCell "sizes.xlsx", "B1", "40 mm"
Set table = params.ParameterTables.Add("sizes.xlsx", "A1", True)
Set span = span.ConvertToModelParameter()
span.Expression = "Width + Depth"
For Each item In params
  Show item
Next

On Error Resume Next
width.Expression = "30 deg"
WScript.Echo "An angle for a length: error " & Hex(Err.Number)
Err.Clear
table.TableParameters("Depth").Value = 5
WScript.Echo "A value for a row of the workbook: error " & Hex(Err.Number)
