#pragma once
// Store pages: this game's own (where the player rates it) and the maker's sibling game.
// Both ids are settings of the build.
#ifndef BRAMBLEGUARD_APP_ID
#define BRAMBLEGUARD_APP_ID "com.brambleguard.game"
#endif
#ifndef BRAMBLEGUARD_SIBLING_APP_ID
#define BRAMBLEGUARD_SIBLING_APP_ID "com.brambleguard.lanes"
#endif

namespace progression {
inline constexpr const char* kStoreLinkPrefix = "market://details?id=";
inline constexpr const char* kAppId = BRAMBLEGUARD_APP_ID;
inline constexpr const char* kSiblingAppId = BRAMBLEGUARD_SIBLING_APP_ID;
inline constexpr const char* kShareText = "Hey Guys , check out this awesome game 'Brambleguard' on the play store ";
}  // namespace progression
