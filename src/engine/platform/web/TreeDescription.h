#pragma once

#include <string>

// The active nodes as JSON, for looking at the running game from the browser's console or a test. It changes nothing.
// A node has its `name`, `types` of components and `children`; its middle `x`, `y` as fractions of the screen from the
// top left, and the `width` and `height` of the box around it as fractions too; whether it is `pressable` there; and
// the `picture` or `text` that it shows.
std::string DescribeTree();
