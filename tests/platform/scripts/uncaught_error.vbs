WScript.Echo "Größe", 1.5, True, Null, WScript.Arguments.Count
Err.Raise &H80040201, "test", "Raised on purpose"
WScript.Echo "not reached"
