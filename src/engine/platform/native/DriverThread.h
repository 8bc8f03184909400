#pragma once

// Without a GPU, the driver spends most of the game's thread's time in a frame on turning triangles into work for
// its own threads. Mesa's drivers can take the calls on a thread of their own instead, so that the game's thread only
// queues them. Others ignore the wish, and a choice already made in the environment stands.
//
// A build under ThreadSanitizer wishes for the opposite, and keeps the software renderer to the calling thread too:
// the driver's threads share memory in ways that the sanitizer cannot follow into a library built without it, and it
// would report them on every frame.
void ChooseDriverThreads();
