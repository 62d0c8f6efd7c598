#pragma once

#include <filesystem>
#include <string>

#include "engine/events/event.h"

/// The running application as the operating system sees it.
namespace Application {

inline constexpr std::string_view kDeepLinkScheme = "fiddlebox://";

/// Raised with true on going to the background and with false on coming back.
inline Event<bool> PauseChanged;
/// Raised once as the run ends, while the scenes still exist.
inline Event<> Quitting;
/// Raised when a link opens the application while it runs.
inline Event<const std::string&> DeepLinkActivated;

std::string Version();
std::string Identifier();
/// Where saves, journals and recordings go.
const std::filesystem::path& DataDirectory();
/// The link the application was started or last opened with; empty when there is none.
const std::string& DeepLink();
void OpenDeepLink(std::string url);

bool IsPaused();
void SetPaused(bool paused);
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);
void Quit();
bool IsQuitRequested();

/// Hands a URL to the desktop. Without a window it is only logged.
void OpenUrl(const std::string& url);
/// Raised by `OpenUrl`; the window listens.
inline Event<const std::string&> UrlRequested;

/// For `Engine` only.
void Begin(std::filesystem::path dataDirectory, std::string deepLink);

}  // namespace Application
