#pragma once
// The names scripts and scenes use for the player's controls that every screen shares: the pause
// button and panel of a match, leaving it, the settings screen and the quit question of the menu.
namespace shell {
inline constexpr const char* kPauseCanvasName = "PauseCanvas";
inline constexpr const char* kPauseButtonName = "PauseButton";
inline constexpr const char* kPausePanelName = "PausePanel";
inline constexpr const char* kResumeButtonName = "ResumeButton";
inline constexpr const char* kLeaveButtonName = "LeaveButton";
inline constexpr const char* kLeavePanelName = "LeavePanel";
inline constexpr const char* kLeaveConfirmButtonName = "LeaveConfirmButton";
inline constexpr const char* kLeaveCancelButtonName = "LeaveCancelButton";
inline constexpr const char* kSettingsButtonName = "SettingsButton";
inline constexpr const char* kSettingsPanelName = "SettingsPanel";
inline constexpr const char* kSettingsBackButtonName = "SettingsBackButton";
inline constexpr const char* kMusicVolumeName = "MusicVolume";
inline constexpr const char* kSoundVolumeName = "SoundVolume";
inline constexpr const char* kReducedMotionName = "ReducedMotion";
inline constexpr const char* kBatteryModeName = "BatteryMode";
inline constexpr const char* kResetProgressButtonName = "ResetProgressButton";
inline constexpr const char* kResetPanelName = "ResetPanel";
inline constexpr const char* kResetConfirmButtonName = "ResetConfirmButton";
inline constexpr const char* kResetCancelButtonName = "ResetCancelButton";
inline constexpr const char* kQuitPanelName = "QuitPanel";
inline constexpr const char* kQuitConfirmButtonName = "QuitConfirmButton";
inline constexpr const char* kQuitCancelButtonName = "QuitCancelButton";
// The menu's list of replays: its button, panel, rows (ReplayEntry1 to ReplayEntry5, each with
// its caption ReplayEntryNText), pages, the line shown when there are none and the message line.
inline constexpr const char* kReplaysButtonName = "ReplaysButton";
inline constexpr const char* kReplaysPanelName = "ReplaysPanel";
inline constexpr const char* kReplaysBackButtonName = "ReplaysBackButton";
inline constexpr const char* kReplaysPrevButtonName = "ReplaysPrevButton";
inline constexpr const char* kReplaysNextButtonName = "ReplaysNextButton";
inline constexpr const char* kReplaysEmptyTextName = "ReplaysEmptyText";
inline constexpr const char* kReplaysMessageName = "ReplaysMessage";
inline constexpr const char* kReplayEntryPrefix = "ReplayEntry";
// The controls over a replay watched: its canvas, the five speeds, pause, restart, back to the
// menu, and the line that tells the speed.
inline constexpr const char* kReplayCanvasName = "ReplayCanvas";
inline constexpr const char* kReplaySpeedButtonNames[] = {
    "ReplaySpeed025Button", "ReplaySpeed05Button", "ReplaySpeed1Button", "ReplaySpeed2Button", "ReplaySpeed4Button"};
inline constexpr const char* kReplayPauseButtonName = "ReplayPauseButton";
inline constexpr const char* kReplayRestartButtonName = "ReplayRestartButton";
inline constexpr const char* kReplayMenuButtonName = "ReplayMenuButton";
inline constexpr const char* kReplaySpeedLabelName = "ReplaySpeedLabel";
}  // namespace shell
