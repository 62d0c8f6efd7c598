#pragma once

#include <algorithm>

#include "core/data/stored.h"

/// The player's level, money, keys, switches and hand. Every setter stores at once.
class GameData {
public:
    static constexpr int kNoPlaster = -1;

    void LoadFromStorage() {
        LoadAll(_currentLevel, _score, _secondaryScore, _currentKeyCount, _vibration, _rewardedSpinCount,
                _currentHandPlasterIndex, _isHandHurt, _soundSystemEnabled);
    }

    /// The index of the next level to play; never negative, whatever is stored.
    int CurrentLevel() const { return std::max(_currentLevel.Get(), 0); }
    void SetCurrentLevel(int index) { _currentLevel.Set(index); }
    /// Never negative, whatever is stored.
    int Score() const { return std::max(_score.Get(), 0); }
    void SetScore(int score) { _score.Set(score); }
    /// Never negative, whatever is stored.
    int SecondaryScore() const { return std::max(_secondaryScore.Get(), 0); }
    void SetSecondaryScore(int score) { _secondaryScore.Set(score); }
    /// Never negative, whatever is stored.
    int CurrentKeyCount() const { return std::max(_currentKeyCount.Get(), 0); }
    void SetCurrentKeyCount(int count) { _currentKeyCount.Set(count); }
    bool Vibration() const { return _vibration.Get(); }
    void SetVibration(bool on) { _vibration.Set(on); }
    int RewardedSpinCount() const { return _rewardedSpinCount.Get(); }
    void SetRewardedSpinCount(int count) { _rewardedSpinCount.Set(count); }
    /// Never below `kNoPlaster`. How many plasters there are is for the hand to check.
    int CurrentHandPlasterIndex() const { return std::max(_currentHandPlasterIndex.Get(), kNoPlaster); }
    void SetCurrentHandPlasterIndex(int index) {
        _currentHandPlasterIndex.Set(index);
        Settings::Flush();
    }
    bool IsHandHurt() const { return _isHandHurt.Get(); }
    void SetIsHandHurt(bool hurt) { _isHandHurt.Set(hurt); }
    bool Sound() const { return _soundSystemEnabled.Get(); }
    void SetSound(bool on) { _soundSystemEnabled.Set(on); }

private:
    Stored<int> _currentLevel{"__FISHLEVELSAVEKEY__"};
    Stored<int> _score{"__SCORESAVEKEY__"};
    Stored<int> _secondaryScore{"__SECONDARYSCOREKEY__"};
    Stored<int> _currentKeyCount{"__REWARDEDKEYKEY__"};
    Stored<bool> _vibration{"__VIBRATIONKEY__", true};
    Stored<int> _rewardedSpinCount{"__REWARDEDSPINKEY"};
    Stored<int> _currentHandPlasterIndex{"__HANDPLASTERINDEXKEY__", kNoPlaster};
    Stored<bool> _isHandHurt{"__ISHANDHURT__"};
    Stored<bool> _soundSystemEnabled{"__SOUNDKEY", true};
};
