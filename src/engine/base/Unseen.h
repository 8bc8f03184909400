#pragma once

// Characters that a reader does not see as themselves. Some act on the text around them: the controls, the line and
// paragraph separators, and the marks that turn the direction of what follows, with which a quoted name could make a
// line pass for something else. The others show as nothing: every space, the format characters, the code points that
// a renderer ignores, and the fillers that fonts draw blank, behind which a text such as a link can hide what it is.
enum class Unseen { No, Control, Blank };

Unseen UnseenKind(char32_t character);
