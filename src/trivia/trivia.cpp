#include "trivia/trivia.h"

#include "app/game.h"

namespace reelwit {

void Trivia::AskQuestion(int) {}
void Trivia::AnswerClicked(int) {}
void Trivia::OkClicked() {}
bool Trivia::KeyDown(int) { return false; }
void Trivia::GameMode(int) {}
void Trivia::Difficulty(int) {}
void Trivia::OptionsMenuOpened() {}

}  // namespace reelwit
