' A script hears the events of what it connects, in its procedures named by a prefix and the event.
Option Explicit
Dim source

Set source = CreateObject("Calvora.ProbeSource")
WScript.ConnectObject source, "Heard_"
WScript.ConnectObject source, "Other_"
source.Signal "ping", 7
source.Quiet

Sub Heard_OnSignal(text, number)
  WScript.Echo "signal:", text, number + 1
End Sub

Sub Heard_OnQuiet()
  WScript.Echo "quiet"
End Sub

' It has no procedure for OnSignal, which it does not hear.
Sub Other_OnQuiet()
  WScript.Echo "quiet, heard again"
End Sub

On Error Resume Next
WScript.ConnectObject 5, "Number_"
WScript.Echo "not an object:", Err.Description
Err.Clear
WScript.ConnectObject CreateObject("Calvora.Host"), "Host_"
WScript.Echo "no connection points:", Err.Description
