/*
 * Reads a fighter's three statistics once from the settings store and writes each to two labels,
 * so the showcase and the upgrade screen show the same numbers.
 */
#include "progression/TextUpdater.h"

#include "platform/store/PlayerPrefs.h"
#include "progression/ProfileKeys.h"

namespace progression {

using platform::PlayerPrefs;

namespace {
void set(const platform::Ref<platform::ui::Text>& label, const std::string& text) {
    // A label that is not assigned is skipped.
    if (label) label->setText(text);
}
}  // namespace

void TextUpdater::textUpdater(const std::string& CharacterName) {
    // This entry is the marker CardBaseInfoSaver writes together with the statistics; without it
    // the labels keep their previous fighter.
    if (!PlayerPrefs::HasKey(CharacterName)) return;
    const std::string h = std::to_string(PlayerPrefs::GetInt(healthKey(CharacterName)));
    const std::string s = std::to_string(PlayerPrefs::GetInt(strikeStrenghtKey(CharacterName)));
    const std::string m = std::to_string(PlayerPrefs::GetInt(mouvementSpeedKey(CharacterName)));
    set(name, CharacterName);
    set(nameToUpgrade, CharacterName);
    set(health, h);
    set(healthToUpgrade, h);
    set(strikeStrenght, s);
    set(strikeStrenghtToUpgrade, s);
    set(mouvementSpeed, m);
    set(mouvementSpeedToUpgrade, m);
}

}  // namespace progression
