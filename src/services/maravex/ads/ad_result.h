#pragma once

/// How a shown advertisement ended.
enum class AdResult { NONE, CLOSE, ERROR, REWARD };
