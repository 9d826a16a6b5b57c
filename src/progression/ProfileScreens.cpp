/*
 * Fills the menu's profile and achievement labels from the settings store and lets the player pick
 * a king picture. The store links the screens: ChooseImage saves a mood index and raises
 * ProfileRefresh::derty, and the profile panel's next Update reads the index back and clears the
 * flag. One mood index serves kMoods and both picture lists, so their orders must agree. Labels
 * that are not set are skipped.
 */
#include "progression/ProfileScreens.h"

#include <algorithm>
#include <cctype>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Utf8.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PanelController.h"
#include "progression/ProfileKeys.h"

namespace progression {

using platform::PlayerPrefs;

// Index 4 has the word "tricky" and gives "king_mood_tricky"; an index outside kMoods gives an
// empty string.
std::string moodPictureName(int moodIndex) {
    if (moodIndex < 0 || moodIndex >= static_cast<int>(kMoods.size())) return {};
    std::string word(kMoods[static_cast<size_t>(moodIndex)].word);
    std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::tolower(c); });
    return "king_mood_" + word;
}

namespace {
void set(const platform::Ref<platform::ui::Text>& label, const std::string& text) {
    if (label) label->setText(text);
}
std::string lower(std::string text) {
    // The parameter is unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}
}  // namespace

// --- the profile panel --------------------------------------------------------------------------

void PlayerManager::Start() {
    getPlayerInfo();
    // The flag starts out true; clearing it here saves the first Update from filling the panel
    // again.
    ProfileRefresh::derty = false;
}

void PlayerManager::Update() {
    if (!ProfileRefresh::derty) return;
    getPlayerInfo();
    ProfileRefresh::derty = false;
}

// An absent entry leaves its label's present text alone; no default is shown in its place.
void PlayerManager::getPlayerInfo() {
    if (PlayerPrefs::HasKey(kPlayerUserNameKey))
        set(username, platform::cleanUtf8(PlayerPrefs::GetString(kPlayerUserNameKey)));
    if (PlayerPrefs::HasKey(kLevelKey)) set(level, "Level " + std::to_string(PlayerPrefs::GetInt(kLevelKey)));
    if (PlayerPrefs::HasKey(kGemsKey)) {
        const std::string n = std::to_string(PlayerPrefs::GetInt(kGemsKey));
        set(gems, n);
        set(gemsUpgrade, n);
    }
    if (PlayerPrefs::HasKey(kGoldKey)) {
        const std::string n = std::to_string(PlayerPrefs::GetInt(kGoldKey));
        set(gold, n);
        set(goldUpgrade, n);
    }
    if (PlayerPrefs::HasKey(kWinsKey)) {
        const std::string n = std::to_string(PlayerPrefs::GetInt(kWinsKey));
        set(wins, n);
        set(winsTopPlayers, n);
    }
    if (PlayerPrefs::HasKey(kProfileImgKey) && profileimg) {
        const int index = PlayerPrefs::GetInt(kProfileImgKey);
        // A stored index outside the list keeps the current picture.
        if (index >= 0 && index < static_cast<int>(profileimgs.size()))
            profileimg->sprite = profileimgs[static_cast<size_t>(index)];
    }
}

// --- achievements -------------------------------------------------------------------------------

void AcheivementsManager::OnEnable() {
    // Only the first enabling fills the labels; enabling the panel again keeps the same texts.
    if (filled_) return;
    filled_ = true;
    getAcheivements();
    platform::log("Just ENABLED");
}

void AcheivementsManager::getAcheivements() {
    const struct {
        std::string_view key;
        const platform::Ref<platform::ui::Text>* label;
        const char* target;
    } rows[] = {{kMoneySpentKey, &moneySpent, "/500"},
                {kFightKey, &fight, "/10"},
                {kWinsKey, &fightWon, "/10"},
                {kCardUnlockedKey, &cardUnlocked, "/10"},
                {kCardsUpgradeKey, &playersUpgrade, "/5"}};
    for (const auto& row : rows) {
        // The count is not capped: 12 fights show as "12/10".
        if (PlayerPrefs::HasKey(row.key)) set(*row.label, std::to_string(PlayerPrefs::GetInt(row.key)) + row.target);
    }
}

// --- the mood picker ----------------------------------------------------------------------------

MoodKingImagesManager::MoodKingImagesManager() {
    registerMethod("setImageDemonstration", [this] { setImageDemonstration(); });
    registerMethod("ChooseImage", [this] { ChooseImage(); });
}

void MoodKingImagesManager::setImageDemonstration() {
    platform::GameObject* selected = platform::ui::EventSystem::currentSelected();
    const auto* picture = selected ? selected->getComponent<platform::ui::Image>() : nullptr;
    if (picture) previewMood(picture->sprite);
}

// The match is exact and case-sensitive: "Smile" finds index 1, while "smile" finds nothing and
// leaves the preview as it was.
void MoodKingImagesManager::previewMood(std::string_view buttonPicture) {
    for (size_t i = 0; i < kMoods.size(); ++i) {
        if (kMoods[i].button != buttonPicture) continue;
        if (ImageMKing && i < MoodsKingImages.size()) ImageMKing->sprite = MoodsKingImages[i];
        set(MoodKing, std::string(kMoods[i].caption));
        return;
    }
}

void MoodKingImagesManager::ChooseImage() {
    const std::string shown = ImageMKing ? lower(ImageMKing->sprite) : std::string();
    // The choice is read from the name of the sprite on show, not from a remembered index:
    // "king_mood_tricky" stops the loop at index 4. Without a picture the name is empty and
    // matches no word.
    for (size_t i = 0; i < kMoods.size(); ++i) {
        if (shown.find(lower(std::string(kMoods[i].word))) != std::string::npos) {
            PlayerPrefs::SetInt(kProfileImgKey, static_cast<int>(i));
            break;
        }
    }
    // When no word matched, nothing new was stored, so this puts back the picture of the earlier
    // choice, or of mood 0 when there is none.
    const int stored = PlayerPrefs::GetInt(kProfileImgKey, 0);
    if (ImageMKing && stored >= 0 && stored < static_cast<int>(MoodsKingImages.size()))
        ImageMKing->sprite = MoodsKingImages[static_cast<size_t>(stored)];
    ProfileRefresh::derty = true;
    if (SuccefullyPanel) {
        if (auto* panel = SuccefullyPanel->getComponent<platform::ui::PanelController>())
            panel->Show();
        else
            SuccefullyPanel->setActive(true);
    }
}

}  // namespace progression
