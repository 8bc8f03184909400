#pragma once

// White space that takes no room at the end of a line. A no-break space is not among it.
bool IsSpace(char32_t code);
// After a space or a hyphen, and anywhere in Chinese and Japanese, but never before closing punctuation
// or after an opening bracket. Korean breaks at its spaces.
bool CanBreakBetween(char32_t before, char32_t after);
