/*
 * Reads and rewrites UTF-8 one code point at a time. The scans share one decoder, which shortens
 * the view it is given and returns a marker for a damaged byte. Since it takes at least one byte
 * on each call, every loop over a text ends, even on damaged input.
 */
#include "platform/core/text.h"

#include <algorithm>
#include <clocale>
#include <cwctype>
#include <utility>

namespace morvane {
namespace {

constexpr char32_t kInvalid = 0xFFFFFFFF;

// Takes the first code point off the text; a byte that starts none is taken alone.
char32_t TakeCodePoint(std::string_view& text) {
  // The text must not be empty.
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  const size_t following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
  // No valid sequence starts with a byte from 0x80 to 0xC1 or above 0xF4.
  if (lead < 0xC2 || lead > 0xF4 || text.size() < following) return kInvalid;

  // Keeps the lead byte's payload bits: five, four or three of them for one, two or three
  // following bytes. For C3 A9 that is 3, and 3 << 6 | 0x29 gives U+00E9.
  char32_t point = lead & (0x3F >> following);
  for (const char byte : text.substr(0, following)) {
    // Only the lead byte has been taken by now, so the next call starts at the byte after it and a
    // good character there is not lost.
    if ((byte & 0xC0) != 0x80) return kInvalid;
    point = point << 6 | (byte & 0x3F);
  }
  constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  // Refuses a point written with more bytes than it needs, one beyond Unicode's range, and the
  // surrogates.
  if (point < kSmallest[following] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return kInvalid;
  text.remove_prefix(following);
  return point;
}

// The reverse of TakeCodePoint, for valid points only: U+20AC has two following bytes and becomes
// E2 82 AC.
void AppendCodePoint(std::string& text, char32_t point) {
  const int following = point < 0x80 ? 0 : point < 0x800 ? 1 : point < 0x10000 ? 2 : 3;
  constexpr unsigned kLead[] = {0, 0xC0, 0xE0, 0xF0};
  text += static_cast<char>(kLead[following] | point >> 6 * following);
  for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (point >> 6 * i & 0x3F));
}

bool IsWhiteSpace(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
  while (!text.empty()) {
    if (TakeCodePoint(text) == kInvalid) return false;
  }
  return true;
}

int Utf16Length(std::string_view text) {
  int units = 0;
  while (!text.empty()) {
    const char32_t point = TakeCodePoint(text);
    // The marker for a damaged byte is itself above 0xFFFF, so it has to be excluded to count as
    // one unit.
    units += point > 0xFFFF && point != kInvalid ? 2 : 1;
  }
  return units;
}

bool HasControlCharacter(std::string_view text) {
  while (!text.empty()) {
    const char32_t point = TakeCodePoint(text);
    // A damaged byte matches none of these ranges and is passed over; IsValidUtf8 is what reports
    // it.
    if (point < 0x20 || (point >= 0x7F && point < 0xA0) || point == 0x2028 || point == 0x2029) return true;
  }
  return false;
}

bool HasInvisibleCharacter(std::string_view text) {
  // Unicode's format characters, and the combining grapheme joiner.
  static constexpr std::pair<char32_t, char32_t> kInvisible[] = {
      {0x00AD, 0x00AD},   {0x034F, 0x034F},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},
      {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},   {0x200B, 0x200F},
      {0x202A, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},
      {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A},
      {0xE0001, 0xE0001}, {0xE0020, 0xE007F},
  };
  while (!text.empty()) {
    const char32_t point = TakeCodePoint(text);
    const auto inside = [point](const auto& range) { return point >= range.first && point <= range.second; };
    if (std::ranges::any_of(kInvisible, inside)) return true;
  }
  return false;
}

bool IsBlank(std::string_view text) { return Trim(text).empty(); }

std::string_view Trim(std::string_view text) {
  // Both start at the end, so a blank text gives an empty view. For two spaces, "a b" and one more
  // space, first becomes 2 and end 5: the space inside stays, because end moves again at the "b".
  size_t first = text.size(), end = text.size();
  for (std::string_view rest = text; !rest.empty();) {
    const size_t at = text.size() - rest.size();
    if (IsWhiteSpace(TakeCodePoint(rest))) continue;
    first = std::min(first, at);
    end = text.size() - rest.size();
  }
  return text.substr(first, end - first);
}

std::string ToLower(std::string_view text) {
  // Made once, at the first call, and kept for the life of the program.
  static const locale_t kUnicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
  std::string lowered;
  while (!text.empty()) {
    const char lead = text.front();
    const char32_t point = TakeCodePoint(text);
    if (point == kInvalid) {
      // A damaged byte is copied as it is, so nothing is dropped from the text.
      lowered += lead;
    } else {
      // Where the system has no C.UTF-8 locale, the mapping falls back to the process's current
      // one.
      AppendCodePoint(lowered, kUnicode ? towlower_l(point, kUnicode) : std::towlower(point));
    }
  }
  return lowered;
}

}  // namespace morvane
