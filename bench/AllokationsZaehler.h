#pragma once

// The number of calls of the global operator new so far. Linking
// AllokationsZaehler.cpp into a benchmark replaces operator new to count.
long anzahlAllokationen();
