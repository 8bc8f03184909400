#pragma once

// Starts the game on a running engine, once the server settings are loaded. Throws when its content is broken.
void StartGame();
