#include "banner/banner.h"

#include "app/game.h"

namespace reelwit {

void Banner::Tick() {}
void Banner::RenderBanner(const std::string&) {}
void Banner::BlankBanner() {}
void Banner::BannerCommand(int) {}
void Banner::LoadBannerText() {}
void Banner::BannerTextCommand() {}

}  // namespace reelwit
