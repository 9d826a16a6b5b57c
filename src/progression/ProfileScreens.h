#pragma once
// The three profile screens of the menu: the profile panel (name, level, gems, gold, wins and the
// king's mood picture), the achievements panel (five counters against their targets) and the mood
// picker, where the player previews the king's seven moods and chooses one as profile picture.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"

namespace progression {

// Set by anything that changes what the profile panel shows (an upgrade, an advert reward, a mood
// choice); the panel refreshes in its next frame. Set when the application starts.
struct ProfileRefresh {
    static inline bool derty = true;
};

// One of the king's moods: the name of the button picture that previews it, the caption shown,
// and the word that recognises the chosen picture.
struct Mood {
    std::string_view button;
    std::string_view caption;
    std::string_view word;
};
inline constexpr std::array<Mood, 7> kMoods{{{"confused", "confused King ", "confused"},
                                             {"Smile", "Smily King ", "Smily"},
                                             {"Suprise", "Suprised King ", "Suprise"},
                                             {"Angry", "Angry King ", "Angry"},
                                             {"Wink", "Tricky King ", "tricky"},
                                             {"Mean", "Mean King ", "Mean"},
                                             {"Cry", "Crying King ", "Cry"}}};
// The sprite name of the king's picture in a mood ("king_mood_tricky"): it holds the mood's word
// and no word of an earlier mood, which is how a chosen picture is recognised.
std::string moodPictureName(int moodIndex);

class PlayerManager : public platform::Component {
public:
    platform::Ref<platform::ui::Text> username, level, gems, gold, gemsUpgrade, goldUpgrade, wins, winsTopPlayers;
    platform::Ref<platform::ui::Image> profileimg;
    // The seven mood pictures, by mood index.
    std::vector<std::string> profileimgs;

    // Fills the panel from the store; each line only when its entry exists.
    void getPlayerInfo();

protected:
    void Start() override;
    void Update() override;
};

class AcheivementsManager : public platform::Component {
public:
    platform::Ref<platform::ui::Text> moneySpent, fight, fightWon, cardUnlocked, playersUpgrade;

    // Fills the panel: each counter followed by its target ("0/500").
    void getAcheivements();

protected:
    void OnEnable() override;

private:
    bool filled_ = false;
};

class MoodKingImagesManager : public platform::Component {
public:
    // The seven mood pictures, by mood index.
    std::vector<std::string> MoodsKingImages;
    platform::Ref<platform::ui::Image> ImageMKing;
    platform::Ref<platform::ui::Text> MoodKing;
    platform::Ref<platform::GameObject> SuccefullyPanel;

    MoodKingImagesManager();

    // A mood button: previews the mood of the selected button's picture.
    void setImageDemonstration();
    // The same, for a button picture name.
    void previewMood(std::string_view buttonPicture);
    // The confirm button: stores the previewed mood as "profileImg".
    void ChooseImage();
};

// The leaderboard screen has no behaviour of its own: it shows the wins label the profile fills.
class LeaderBordManager : public platform::Component {};

}  // namespace progression
