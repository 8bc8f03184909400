#pragma once

// Tells the engine about every component that a template may name.
void RegisterComponents();
