#pragma once
// Replacing a file as a whole: the new content goes to a temporary file that
// then takes the old one's place, so a crash or a full disk never leaves a
// torn file behind.
#include <filesystem>
#include <string>

namespace reelwit {

// Writes the whole file or leaves the old one as it was. Only a regular file
// is replaced, never a symbolic link (nor what it points to), a folder or a
// named pipe; a missing file is created, never through a link. On failure
// `why` (when given) says what stood in the way.
bool ReplaceFileAtomically(const std::filesystem::path& path, const std::string& bytes, std::string* why = nullptr);

}  // namespace reelwit
