#pragma once

// Has the C library hand every large block back to the system as soon as it is freed. Left to itself it soon keeps
// blocks the size of a picture in its heap, where the gaps between them come to outweigh what is in use.
void ReturnLargeBlocksToSystem();
