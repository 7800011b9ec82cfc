#pragma once
#include <QWidget>
#include <filesystem>

namespace reelwit {

// Opens the game manual in a modal, scrollable window.
void RunHelpViewer(QWidget* parent, const std::filesystem::path& helpFile);

}  // namespace reelwit
