// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Game files hold one byte per character in Windows-1252.
#include <string>
#include <string_view>

namespace reelwit {

// Decodes Windows-1252 bytes to UTF-8. The five undefined bytes map to U+FFFD.
std::string Win1252ToUtf8(std::string_view bytes);

// Encodes UTF-8 text to Windows-1252; a character without a byte becomes '?'.
std::string Utf8ToWin1252(std::string_view utf8);

// Appends one code point to UTF-8 text.
void AppendUtf8(std::string& out, char32_t c);

// True if every character of the UTF-8 text has a Windows-1252 byte.
bool FitsWin1252(std::string_view utf8);

}  // namespace reelwit
