#pragma once

// Decoded pictures take large blocks for a moment. Kept for reuse, the gaps between such blocks would come to outweigh
// what is in use, and the threads that decode would each keep their own. So large blocks go back to the system as
// soon as they are freed, and the rest when the engine has let go of much.

void ReturnLargeBlocks();
void GiveBackFreedMemory();
