#pragma once
// The engine's half of the tree.
int base();
