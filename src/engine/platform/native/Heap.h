#pragma once

// Decoding a picture takes several large buffers for a moment, and fresh pages from the system cost more than the
// decoding does. So while the game starts, the C library keeps freed blocks for reuse. Later the gaps between such
// blocks would come to outweigh what is in use, so from the first giving back on, large ones go back at once.

void KeepFreedMemory();
void GiveBackFreedMemory();
