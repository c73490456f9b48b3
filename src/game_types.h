#pragma once
// Registers every type of the seven game folders with the engine's reflection, so that content can
// name them. Idempotent.
void RegisterGameTypes();
