// UTF-8 texts, and the texts and arrays that may be absent (which is not the same as empty).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvane {

using Text = std::optional<std::string>;

template <class T>
using Array = std::optional<std::vector<T>>;

bool IsValidUtf8(std::string_view text);

// Every length limit of the game counts UTF-16 units, so an emoji counts as two.
int Utf16Length(std::string_view text);

// True for a text that is empty or holds only Unicode white space.
bool IsBlank(std::string_view text);

// True for a text that holds a control character (C0, DEL, C1) or a line or paragraph separator: what would break a
// line or command a terminal where the text is shown.
bool HasControlCharacter(std::string_view text);

// True for a text that holds a character which draws nothing yet changes what is shown: one of zero width, a joiner,
// a control of the writing direction, a tag. Two names that differ only in such characters look the same, and one of
// them may turn the text after it around.
bool HasInvisibleCharacter(std::string_view text);

// Without Unicode white space at either end.
std::string_view Trim(std::string_view text);

// Maps letter by letter, beyond ASCII too, whatever the locale.
std::string ToLower(std::string_view text);

}  // namespace morvane
