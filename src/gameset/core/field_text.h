// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Judging the text of one fixed-width game-set field.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reelwit {

// The five bytes that have no character in Windows-1252.
bool IsUndefinedWin1252Byte(unsigned char b);
// Bytes below 0x20 and 0x7F.
bool IsControlByte(unsigned char b);

bool IsValidUtf8(std::string_view text);

// A character of UTF-8 text that no game-set field can hold: a byte that is
// not UTF-8, a character without a Windows-1252 byte, or a control character.
struct UnstorableCharacter {
    int column = 0;         // counted in characters from 1
    char32_t code = 0;      // the character; 0 for a byte that is not UTF-8
    unsigned char byte = 0; // that byte
};
std::vector<UnstorableCharacter> FindUnstorableCharacters(std::string_view utf8);

// "\"π\" U+03C0 at column 19, which Windows-1252 cannot hold", one clause per
// character, joined by "; ". `firstColumn` is the column of the text's first
// character in its line.
std::string DescribeUnstorable(const std::vector<UnstorableCharacter>& found, int firstColumn = 1);

// The text with every unstorable character replaced by '?'.
std::string ReplaceUnstorable(std::string_view utf8);

// Why the UTF-8 text cannot be stored in a field of `width` bytes (`what`
// names the field in the message), or nothing when it can.
std::optional<std::string> FieldProblem(std::string_view utf8, std::size_t width, std::string_view what);

// Windows-1252 text trimmed of spaces and folded to lower case: two answers
// with the same key read the same to the player.
std::string AnswerKey(std::string_view win1252);
// The same with every space removed.
std::string AnswerKeyWithoutSpaces(std::string_view win1252);

// Windows-1252 bytes quoted for a message, in UTF-8.
std::string Quoted(std::string_view win1252);

}  // namespace reelwit
