#pragma once

// Decoding a picture takes several large buffers for a moment, and fresh pages from the system cost more than the
// decoding does. So the C library is told to keep freed blocks for reuse, and to give them back when nobody is waiting.

void KeepFreedMemory();
void GiveBackFreedMemory();
