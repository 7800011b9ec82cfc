#pragma once
// Replacing a file as a whole: the new content goes to a temporary file that
// then takes the old one's place, so a crash or a full disk never leaves a
// torn file behind.
#include <filesystem>
#include <string>

namespace reelwit {

// Writes the whole file or leaves the old one as it was. On failure `why`
// (when given) says what the system reported.
bool ReplaceFileAtomically(const std::filesystem::path& path, const std::string& bytes, std::string* why = nullptr);

}  // namespace reelwit
