WScript.Echo "not reached"
x = (1 +
