' A member that fails says why, whichever road the script takes to it.
Option Explicit
Dim host, part, planes, value

Set host = CreateObject("Calvora.Host")
Set part = host.NewPart
Set planes = part.WorkPlanes

On Error Resume Next
Set value = planes.Item(planes.Count + 1)
Report "by name"
Set value = part.WorkPlanes(planes.Count + 1)
Report "indexing a property"
' Wine's VBScript records the failure of a variable's default member without raising it, and the
' statement goes on with Empty: Set would then fail again, for want of an object.
value = planes(planes.Count + 1)
Report "default member"

Sub Report(road)
  WScript.Echo road & ": " & Hex(Err.Number) & " " & Err.Description
  Err.Clear
End Sub
