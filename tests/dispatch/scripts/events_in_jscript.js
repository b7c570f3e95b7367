// A script hears the events of what it connects, in its functions named by a prefix and the event.
var source = new ActiveXObject("Calvora.ProbeSource");
WScript.ConnectObject(source, "Heard_");
source.Signal("ping", 7);
source.Quiet();

function Heard_OnSignal(text, number) {
  WScript.Echo("signal:", text, number + 1);
}

function Heard_OnQuiet() {
  WScript.Echo("quiet");
}

try {
  WScript.ConnectObject(null, "Nothing_");
} catch (error) {
  WScript.Echo("not an object:", error.message);
}
