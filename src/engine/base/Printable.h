#pragma once

#include <string>
#include <string_view>

// Text from a file or the network, made fit to be quoted in the log. Well-formed UTF-8 that shows as itself stays as
// it is; every other byte is written as \xHH, so that a damaged file shows its damage instead of sending raw bytes to a
// terminal, where a control could move the cursor or a line break could pass for a line of its own.
std::string Printable(std::string_view text);
