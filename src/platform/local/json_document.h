#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

/// The one way documents from outside (files, the cache, answers from a server) are read as JSON.
namespace JsonDocument {

/// Reads `document`; throws `std::runtime_error` whatever the JSON library finds wrong, saying what it is and where
/// as the end of a sentence about the document ("is cut off at line 2, column 1").
nlohmann::json Read(const std::string& document);

}  // namespace JsonDocument
