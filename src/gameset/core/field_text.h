#pragma once
// Judging the text of one fixed-width game-set field.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace reelwit {

// The five bytes that have no character in Windows-1252.
bool IsUndefinedWin1252Byte(unsigned char b);
// Bytes below 0x20 and 0x7F.
bool IsControlByte(unsigned char b);

bool IsValidUtf8(std::string_view text);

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
