#pragma once

// Heap allocations through operator new since the start of the program;
// linking Allokationen.cpp replaces the global operator new to count them.
long anzahlAllokationen();
