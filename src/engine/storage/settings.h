#pragma once

#include <filesystem>
#include <string>

/// Stored settings. Reads come from memory; the writes of one frame reach the file together.
/// A missing key, or a value of another kind, reads as the default.
namespace Settings {

int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = {});
bool HasKey(const std::string& key);

void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, std::string value);

/// Makes this frame's commit also sync to disk.
void Flush();

// For `Engine` only.
/// Loads the folder's settings. Another game on the same folder is a `FatalError`.
void Open(const std::filesystem::path& folder);
void Commit();

}  // namespace Settings
