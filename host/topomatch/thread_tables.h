#pragma once

// Makes the reference host's few thread tables the process's IFxThreadDatabase.
void NMxInstallThreadTables();
