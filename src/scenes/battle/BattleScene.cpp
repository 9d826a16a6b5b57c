#include "scenes/battle/BattleScene.h"

#include "scenes/art/CardArt.h"
#include "scenes/art/MoodArt.h"

#include "battle/AIPlayGame.h"
#include "battle/BattleNames.h"
#include "battle/CardManager.h"
#include "battle/FightManager.h"
#include "battle/MagicSpell.h"
#include "battle/MagicSpellsPBar.h"
#include "battle/RadialProgressBar.h"
#include "battle/WarTimer.h"
#include "platform/ads/AdvertComponent.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundSource.h"
#include "platform/camera/CameraControl.h"
#include "platform/camera/CameraShaker.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/pool/ObjectPool.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Selectable.h"
#include "progression/AdvertSettings.h"
#include "progression/ImageLoader.h"
#include "progression/ProfileScreens.h"
#include "progression/WarGameManager.h"
#include "scenes/PauseControls.h"
#include "scenes/battle/ArenaUnits.h"
#include "scenes/battle/BattleHud.h"
#include "scenes/battle/BattleHudView.h"
#include "scenes/battle/BattleLook.h"
#include "scenes/battle/BattleSounds.h"
#include "scenes/battle/FighterFigures.h"
#include "scenes/battle/HealthBars.h"
#include "scenes/battle/ImpactEffects.h"
#include "scenes/battle/SpellAim.h"
#include "shell/MatchPause.h"
#include "shell/SceneNames.h"

namespace scenes::battle {

using platform::GameObject;
using platform::Scene;

namespace {

// The arena runs along x: the blue castle on the left, the red one on the right.
constexpr float kArenaLength = 100.0f;
constexpr float kArenaWidth = 36.0f;
constexpr float kCastleX = 40.0f;
constexpr float kKingX = 34.0f;
constexpr float kSpawnX = 30.0f;
constexpr float kKingHealth = 10000.0f;  // a king holds out for minutes against a crowd

GameObject& place(Scene& scene, const std::string& name, const glm::vec3& position) {
    GameObject& o = scene.createObject(name);
    o.transform().setPosition(position);
    return o;
}

platform::SoundSource* sound(Scene& scene, const std::string& name, const std::string& clip, bool loop = false,
                             bool playOnAwake = false) {
    auto* source = scene.createObject(name).addComponent<platform::SoundSource>();
    source->clip = platform::audio::AudioClip::loadAsset(clip);
    source->loop = loop;
    source->playOnAwake = playOnAwake;
    return source;
}

// Units, limbs and missiles do not touch the ground collider: it is there for the spells' aim.
// Deployed fighters move to their side's layer (CharacterManager::setTag); fighters of one side
// never touch each other (the crowd keeps them apart), so the physics does not test those pairs.
void defineLayers(GameObject& ground) {
    using platform::LayerMask;
    using platform::Physics;
    const int groundLayer = LayerMask::Register("BattleGround");
    ground.setLayer(groundLayer);
    const int blue = LayerMask::Register(::battle::kBlueWarriorsTag);
    const int red = LayerMask::Register(::battle::kRedWarriorsTag);
    Physics::IgnoreLayerCollision(groundLayer, LayerMask::Default);
    Physics::IgnoreLayerCollision(groundLayer, blue);
    Physics::IgnoreLayerCollision(groundLayer, red);
    Physics::IgnoreLayerCollision(blue, blue);
    Physics::IgnoreLayerCollision(red, red);
}

void buildArena(Scene& scene) {
    GameObject& ground = place(scene, "Ground", {0.0f, 0.0f, 0.0f});
    auto* floor = ground.addComponent<platform::BoxCollider>();
    floor->size = {kArenaLength, 1.0f, kArenaWidth};
    floor->center = {0.0f, -0.5f, 0.0f};
    auto* surface = ground.addComponent<platform::NavMeshSurface>();
    surface->AddGround({0.0f, 0.0f, 0.0f}, {kArenaLength - 6.0f, 0.0f, kArenaWidth - 12.0f});
    defineLayers(ground);
    // The drawn meadow reaches well past the playing ground, so that the field fills the screen
    // between the bars.
    dressArena(ground, kArenaLength * 2.0f, kArenaWidth * 2.0f);

    dressCastle(place(scene, "CastleBlue", {-kCastleX - 5.0f, 0.0f, 0.0f}), false);
    dressCastle(place(scene, "CastleRed", {kCastleX + 5.0f, 0.0f, 0.0f}), true);

    GameObject& sun = place(scene, "Sun", {0.0f, 30.0f, 0.0f});
    sun.transform().setEulerAngles({50.0f, -30.0f, 0.0f});
    sun.addComponent<platform::Light>();
}

// The follow camera: a rig pitched down over the arena with the camera behind it.
platform::CameraControl& buildCamera(Scene& scene) {
    GameObject& rig = place(scene, "CameraRig", {0.0f, 0.0f, 0.0f});
    rig.transform().setEulerAngles({38.0f, 0.0f, 0.0f});
    auto* control = rig.addComponent<platform::CameraControl>();
    control->zoomMode = platform::CameraControl::ZoomMode::Distance;
    control->m_DampTime = 0.4f;
    control->m_ScreenEdgeBuffer = 6.0f;
    control->m_MinSize = 12.0f;
    control->fieldOfView = 50.0f;
    GameObject& camera = scene.createObject("Main Camera", &rig.transform());
    camera.setTag("MainCamera");
    camera.transform().setLocalPosition({0.0f, 0.0f, -60.0f});
    auto* cam = camera.addComponent<platform::Camera>();
    cam->fieldOfView = 50.0f;
    cam->backgroundColor = {0.45f, 0.68f, 0.86f, 1.0f};
    camera.addComponent<platform::CameraShaker>();
    control->m_Camera = &camera;
    return *control;
}

std::shared_ptr<platform::ObjectPool> spellPool(Scene& scene, const std::string& spell, float size) {
    return platform::ObjectPool::Create(
        scene, {.prefab = spellEffectTemplate(spell, size), .name = spell + "Pool", .size = 2, .willGrow = false});
}

// Places the follow camera on its framing of the two kings in the battle's first frame, before it
// is drawn, instead of gliding there from where the rig was built.
class FrameAtStart final : public platform::Component {
public:
    platform::Ref<platform::CameraControl> control;

protected:
    void LateUpdate() override {
        if (control) control->SetStartPositionAndSize();
        setEnabled(false);
    }
};

// What the battle shows and plays about the world beyond its logic, on the camera's object: the
// health bars, the aim of an armed spell, the sounds of the fight, the first framing.
void buildWorldCues(platform::CameraControl& control, ::battle::MagicSpell& caster) {
    GameObject& camera = *control.m_Camera;
    auto* bars = camera.addComponent<HealthBars>();
    bars->fighterLift = kFighterFigureHeight + 0.7f;
    bars->kingLift = kKingFigureHeight + 1.3f;
    camera.addComponent<SpellAim>()->caster = &caster;
    auto* sounds = camera.addComponent<BattleSounds>();
    auto clip = [&camera](const std::string& name) {
        auto* source = camera.addComponent<platform::SoundSource>();
        source->clip = platform::audio::AudioClip::loadAsset(name);
        return source;
    };
    sounds->deploySound = clip("deploy");
    sounds->hitSound = clip("sword_hit");
    sounds->killSound = clip("fighter_down");
    sounds->kingHitSound = clip("king_hit");
    camera.addComponent<FrameAtStart>()->control = &control;
}

}  // namespace

void buildBattleScene(Scene& scene) {
    scenes::registerCardArt();  // the card bar's portraits, also when the battle is opened directly
    scene.createObject("EventSystem").addComponent<platform::ui::EventSystem>();
    buildArena(scene);
    platform::CameraControl& cameraControl = buildCamera(scene);

    GameObject& castleBlue = place(scene, "CastlePositionBlue", {-kCastleX, 0.0f, 0.0f});
    GameObject& castleRed = place(scene, "CastlePositionRed", {kCastleX, 0.0f, 0.0f});
    buildKing(scene, false, {-kKingX, 0.0f, 0.0f}, kKingHealth, castleBlue, castleRed);
    buildKing(scene, true, {kKingX, 0.0f, 0.0f}, kKingHealth, castleBlue, castleRed);
    GameObject& spawnBlue = place(scene, "spawnPoint", {-kSpawnX, 0.0f, 0.0f});
    spawnBlue.transform().lookAt({0.0f, 0.0f, 0.0f});
    GameObject& spawnRed = place(scene, "spawnPointRed", {kSpawnX, 0.0f, 0.0f});
    spawnRed.transform().lookAt({0.0f, 0.0f, 0.0f});
    GameObject& rewardPoint = place(scene, "InstantRewardsPos", {-kKingX, 6.0f, 0.0f});

    BattleHud hud = buildBattleHud(scene);

    // The deck loader fills the card bar.
    auto* loader = scene.createObject("ImageLoader").addComponent<progression::ImageLoader>();
    loader->BattleCards.assign(hud.cardImages.begin(), hud.cardImages.end());
    loader->BattleCardsLevels.assign(hud.cardLevels.begin(), hud.cardLevels.end());

    // The meters.
    auto* dial = hud.dial->addComponent<::battle::RadialProgressBar>();
    dial->LoadingBar = hud.dialFill;
    dial->TextIndicator = hud.dialUnits;
    dial->speed = 36.0f;  // a unit every 2.8 s
    dial->level = 3.0f;
    auto* spellBar = hud.spellBar->addComponent<::battle::MagicSpellsPBar>();
    spellBar->LoadingBar = hud.spellFill;
    spellBar->speed = 5.0f;  // full in 20 s
    spellBar->currentAmount = 30.0f;

    // The spell caster and its effects.
    auto* caster = scene.createObject("MagicSpell").addComponent<::battle::MagicSpell>();
    caster->LightningStrike1Pool = spellPool(scene, "LightningStrike", 3.0f);
    caster->ExplosionBomb2Pool = spellPool(scene, "ExplosionBomb2", 3.5f);
    caster->ExplosionBomb5Pool = spellPool(scene, "ExplosionBomb5", 4.5f);
    caster->LightningExplosionPool = spellPool(scene, "LightningExplosion", 4.0f);
    caster->DeathSkullSmokePool = spellPool(scene, "DeathSkullSmoke", 4.0f);
    caster->magicInstantiateVFX =
        platform::ObjectPool::Create(scene, {.prefab = effectTemplate("SummonFlash", {1.0f, 1.0f, 0.8f, 1.0f}, 1.5f),
                                             .name = "magicInstantiateVFX",
                                             .size = 1,
                                             .willGrow = false});
    caster->explosionSound = sound(scene, "explosionSound", "explosion");
    caster->LightningStrikeSound = sound(scene, "LightningStrikeSound", "lightning");
    caster->DeathSkullSmokeSound = sound(scene, "DeathSkullSmokeSound", "skull_smoke");
    buildWorldCues(cameraControl, *caster);

    // Card deployment, on the object the fighters look up by name.
    auto* cards = scene.createObject(::battle::kCardManagerName).addComponent<::battle::CardManager>();
    cards->spellsCardsManager = caster;
    cards->characterCards = fighterCardTemplates();
    cards->spawnPoint = &spawnBlue;
    cards->moneyRed = hud.moneyRed;
    cards->moneyBlue = hud.moneyBlue;
    cards->m_CameraControl = &cameraControl;
    cards->spellMagicPB = spellBar;
    caster->cardManager = cards;
    const platform::Ref<::battle::CardManager> cardsRef(cards);
    for (platform::ui::Button* b : hud.cardButtons)
        b->addListener([cardsRef] {
            if (cardsRef) cardsRef->placeTower();
        });
    for (platform::ui::Button* b : hud.spellButtons)
        b->addListener([cardsRef] {
            if (cardsRef) cardsRef->placeMagic();
        });
    hud.refillButton->addListener([cardsRef] {
        if (cardsRef) cardsRef->speedUpLoadingMagicBar();
    });

    // The clock and the battle controller.
    auto* clock = scene.createObject("WarTimer").addComponent<::battle::WarTimer>();
    GameObject& fmObject = scene.createObject("FightManager");
    fmObject.setTag(::battle::kFightManagerTag);
    auto* fight = fmObject.addComponent<::battle::FightManager>();
    fight->IL = loader;
    fight->FightResult = hud.resultPanel;
    // The game-over sound plays the verdict's stinger ("victory" or "defeat", chosen by the screen).
    fight->gameOverSound = sound(scene, "gameOverSound", "victory");
    fight->InGameSound = sound(scene, "InGameSound", "battle_music", true, true);
    fight->InGameSound->music = true;
    fight->warTimer = clock;
    // The game over's adverts go to the advert component the menu left running (none for players
    // who bought the game, nor in runs that turned them off).
    fight->showRewardedAdvert = [] {
        auto& adverts = progression::WarGameManager::adsManager;
        if (adverts && progression::AdvertSettings::unaskedAdverts())
            platform::ads::AdvertComponent::showUnasked(platform::ads::AdvertKind::Rewarded);
    };
    fight->showInterstitialAdvert = [] {
        auto& adverts = progression::WarGameManager::adsManager;
        if (adverts && progression::AdvertSettings::unaskedAdverts())
            platform::ads::AdvertComponent::showUnasked(platform::ads::AdvertKind::Interstitial);
    };
    fight->profileimg = hud.kingPicture;
    // The portrait shows the king's mood picture as it is painted.
    // (the first mood until the player has chosen one)
    registerMoodArt();
    if (hud.kingPicture) {
        hud.kingPicture->color = glm::vec4(1.0f);
        hud.kingPicture->sprite = progression::moodPictureName(0);
    }
    for (int i = 0; i < 7; ++i) fight->profileimgs.push_back(progression::moodPictureName(i));
    for (int i = 0; i < 10; ++i) {
        const float t = static_cast<float>(i) / 9.0f;
        fight->InstantRewards.push_back(effectTemplate("InstantReward" + std::to_string(i),
                                                       {1.0f, 0.75f + 0.2f * t, 0.2f, 1.0f}, 0.8f + 0.4f * t, 1.5f,
                                                       dressRewardBurst));
    }
    fight->BlueScore = hud.blueScore;
    fight->RedScore = hud.redScore;
    fight->EnemieKilledPlayer1 = hud.killedOfPlayer1;
    fight->EnemieKilledPlayer2 = hud.killedOfPlayer2;
    fight->rewardAmount = hud.reward;
    fight->playerUserName = hud.playerName;
    fight->InstantRewardsPos = &rewardPoint;
    hud.view->caster = caster;
    hud.view->verdictSound = fight->gameOverSound;
    // The pause, in the top bar's right corner, under the right thumb. Leaving is a defeat that
    // pays nothing and counts no win: the battle's store stays as it was.
    shell::MatchPause& pause =
        buildPauseControls(scene, platform::ui::Placement{{1.0f, 1.0f}, {-12, 0}, {150, 120}, {1.0f, 1.0f}},
                           {"Leave the battle?", "Leaving counts as a defeat and pays no gold."},
                           [] { platform::SceneManager::LoadScene(shell::kMainMenu); });
    backAtResultLeaves(scene, pause);
    const platform::Ref<shell::MatchPause> pauseRef(&pause);
    const platform::Ref<BattleHudView> viewRef(hud.view);
    fight->showVerdict = [viewRef, pauseRef](bool playerWon) {
        if (pauseRef) pauseRef->EndMatch();
        if (viewRef) viewRef->showVerdict(playerWon);
    };
    hud.menuButton->addListener([] { platform::SceneManager::LoadScene("Main Menu"); });

    // The computer opponent.
    auto* opponent = scene.createObject("AIPlayGame").addComponent<::battle::AIPlayGame>();
    opponent->spawnPointRed = &spawnRed;
    opponent->enemiesPlayer1 = computerFighterTemplates();
    opponent->spellsCardsManager = caster;
}

}  // namespace scenes::battle

void registerBattleScene() {
    platform::SceneManager::add(::battle::kBattleSceneName, scenes::battle::buildBattleScene);
}
