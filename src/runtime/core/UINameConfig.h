#pragma once

// UINameConfig: the fixed names of panels and element templates. A panel is
// kept by the panel manager under its name, and its template is the file of
// that name under "UI/" (PathConfig::UIPath). They live in the runtime layer,
// beside PathConfig, since the managers open panels by these names too.
// Every string equals its constant's name except the two achievement panels.

namespace Ossel::UINameConfig {

inline constexpr const char* LinkUI = "LinkUI";
inline constexpr const char* ChapterUI = "ChapterUI";
inline constexpr const char* TimeLineUI = "TimeLineUI";
inline constexpr const char* UnreadLineUI = "UnreadLineUI";
inline constexpr const char* ChatNoticeUI = "ChatNoticeUI";
inline constexpr const char* ReceiveMessageUI = "ReceiveMessageUI";
inline constexpr const char* SentMessageUI = "SentMessageUI";
inline constexpr const char* FancyReceiveMessageUI = "FancyReceiveMessageUI";
inline constexpr const char* FancySentMessageUI = "FancySentMessageUI";
inline constexpr const char* OptionUI = "OptionUI";
inline constexpr const char* FancyOptionUI = "FancyOptionUI";
inline constexpr const char* ReceiveResultUI = "ReceiveResultUI";
inline constexpr const char* SentResultUI = "SentResultUI";
inline constexpr const char* EnlargeCGUI = "EnlargeCGUI";
inline constexpr const char* PushMessageUI = "PushMessageUI";
inline constexpr const char* NotificationPanel = "NotificationPanel";
inline constexpr const char* LanguagePanel = "LanguagePanel";
inline constexpr const char* BlackScreenPanel = "BlackScreenPanel";
inline constexpr const char* SplashScreenPanel = "SplashScreenPanel";
inline constexpr const char* CorvelSplash = "CorvelSplash";
inline constexpr const char* CutscenePanel = "CutscenePanel";
inline constexpr const char* MainPanel = "MainPanel";
inline constexpr const char* EndingPanel = "EndingPanel";
inline constexpr const char* SearchPanel = "SearchPanel";
inline constexpr const char* HeaderPanel = "HeaderPanel";
inline constexpr const char* ScrollerPanel = "ScrollerPanel";
inline constexpr const char* InputPanel = "InputPanel";
inline constexpr const char* FancyInputPanel = "FancyInputPanel";
inline constexpr const char* FancyHeaderPanel = "FancyHeaderPanel";
inline constexpr const char* FancyBackgroundPanel = "FancyBackgroundPanel";
inline constexpr const char* FancyScrollerPanel = "FancyScrollerPanel";
inline constexpr const char* FancyChoicePanel = "FancyChoicePanel";
inline constexpr const char* AutomatedPanel = "AutomatedPanel";
inline constexpr const char* ChoicePanel = "ChoicePanel";
inline constexpr const char* AnswerWaitingPanel = "AnswerWaitingPanel";
inline constexpr const char* AlbumPanel = "AlbumPanel";
inline constexpr const char* SettingsPanel = "SettingsPanel";
inline constexpr const char* BookmarkPanel = "BookmarkPanel";
inline constexpr const char* TransitionPanel = "TransitionPanel";
inline constexpr const char* HelpPanel = "HelpPanel";
inline constexpr const char* ConfirmationPanel = "ConfirmationPanel";
inline constexpr const char* NotificationConfirmation = "NotificationConfirmation";
inline constexpr const char* GameOverPanel = "GameOverPanel";
inline constexpr const char* AchievementNoticePanel = "Achievement Notice";
inline constexpr const char* AchievementPanel = "LocalAchievements";
inline constexpr const char* SaveError = "SaveError";
inline constexpr const char* StorageNotice = "StorageNotice";
inline constexpr const char* PushAchievementUI = "PushAchievementUI";

} // namespace Ossel::UINameConfig
