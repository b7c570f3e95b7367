WScript.Echo("not reached");
var x = ;
