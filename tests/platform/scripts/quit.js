try {
  WScript.Arguments(0);
} catch (error) {
  WScript.Echo("arguments:", WScript.Arguments.length);
  WScript.Quit(3);
}
WScript.Echo("not reached");
