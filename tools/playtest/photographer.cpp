/*
 * Plans pictures ahead and picks the frames that fulfil them. Level and screen events queue shots
 * with a due time; `WantsThisFrame` tells the run whether to hand its drawn frame to `Take`.
 * Beginning a subject queues its start picture and collects candidates in memory, and ending it
 * saves one of them as the middle and queues the end.
 */
#include "playtest/photographer.h"

#include "core/managers/level_manager.h"
#include "core/managers/mini_game_system_manager.h"
#include "engine/base/trace.h"

namespace {

/// Long enough for things to have moved into place.
constexpr double kSettleSeconds = 0.8;
constexpr double kOutcomeSeconds = 0.3;
constexpr double kFirstCandidateGap = 0.5;
/// How long a shot waits for a dialog to go.
constexpr double kCoverPatienceSeconds = 2;
constexpr std::size_t kMostCandidates = 4;

}  // namespace

void Photographer::CoverLevels(const std::filesystem::path& folder) {
    UseFolder(folder);
    LevelManager::FrontMicroGameFinished.Subscribe(*this, [this] {
        BeginSubject(EnumName(LevelManager::Session()->CurrentLevelID()));
        // The signal belongs to the current mini-game's manager, so it is subscribed to again for
        // each subject.
        MiniGameSystemManager::CurrentMiniGameManager->OnBeginningFinished.Subscribe(
            *this, [this] { EndSubject(kOutcomeSeconds); });
    });
    // A score of nothing is how a game says that it was failed.
    LevelManager::Scored.Subscribe(*this, [this](int amount, FeedbackType) {
        // Should the other end signal follow, `EndSubject` finds no subject and does nothing.
        if (amount == 0) EndSubject(kOutcomeSeconds);
    });
    for (Event<>* opened : {&LevelManager::FrontMicroGameStarted, &LevelManager::EndMicroGameStarted}) {
        opened->Subscribe(*this, [this] { Schedule("reward-game", kSettleSeconds); });
    }
    Trace::Recorded.Subscribe(*this, [this](const Trace::Entry& entry) {
        // What opens before the first level shows in that level's pictures.
        if (entry.kind != Trace::Kind::Screen || !LevelManager::IsInitialized()) return;
        // The set lets each screen name through once in a run.
        if (_screensSeen.insert(entry.name).second) Schedule("screen-" + entry.name, kSettleSeconds);
    });
}

void Photographer::CoverScene(const std::filesystem::path& folder, const std::string& scene) {
    UseFolder(folder);
    BeginSubject(scene);
}

void Photographer::UseFolder(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    _folder = folder;
}

void Photographer::BeginSubject(const std::string& name) {
    _subject = name;
    Schedule(name + "-start", kSettleSeconds);
    // The number is taken now, so that the files sort in order: 001-Ga-start, 002-Ga-middle and
    // 003-Ga-end, if no other shot is planned in between.
    _middleFile = _folder / fmt::format("{:03}-{}-middle.png", ++_count, name);
    _candidates.clear();
    _candidateGap = kFirstCandidateGap;
    _nextCandidateTime = Clock::RealTime() + _candidateGap;
}

void Photographer::EndSubject(double delaySeconds) {
    if (_subject.empty()) return;
    // Takes the lower middle: index 1 of three, index 0 of two. A subject that ends before its
    // first candidate gets no middle picture.
    if (!_candidates.empty()) _candidates[(_candidates.size() - 1) / 2].SavePng(_middleFile);
    _candidates.clear();
    Schedule(std::exchange(_subject, {}) + "-end", delaySeconds);
}

void Photographer::Schedule(const std::string& name, double delaySeconds) {
    _shots.push_back({Clock::RealTime() + delaySeconds, _folder / fmt::format("{:03}-{}.png", ++_count, name)});
}

bool Photographer::Shot::IsDue() const {
    // A shot due at 10.8 s waits under another dialog until that goes, or until 12.8 s at the
    // latest.
    const bool covered = SystemView::Topmost() && SystemView::Topmost() != view.Get();
    return Clock::RealTime() >= time + (covered ? kCoverPatienceSeconds : 0);
}

bool Photographer::WantsThisFrame() const {
    const double now = Clock::RealTime();
    return (!_subject.empty() && now >= _nextCandidateTime) || std::ranges::any_of(_shots, &Shot::IsDue);
}

void Photographer::Take(Bitmap frame) {
    for (const Shot& shot : _shots) {
        if (shot.IsDue()) frame.SavePng(shot.file);
    }
    // This must pick the same shots as the loop above, or one would be dropped unsaved.
    std::erase_if(_shots, std::mem_fn(&Shot::IsDue));
    // Comes last because it moves the frame away.
    if (!_subject.empty() && Clock::RealTime() >= _nextCandidateTime) KeepCandidate(std::move(frame));
}

void Photographer::KeepCandidate(Bitmap frame) {
    // Every other frame goes before the new one comes, so that fewer than the most are ever held at once.
    if (_candidates.size() == kMostCandidates - 1) {
        // With candidates from 0.5, 1.0 and 1.5 s, the one from 1.0 s stays. The new one from 2.0
        // s joins it, the gap becomes 1 s and the next is due at 3.0 s, so the spacing stays even.
        for (std::size_t i = 0; i + 1 < kMostCandidates / 2; ++i) _candidates[i] = std::move(_candidates[2 * i + 1]);
        _candidates.resize(kMostCandidates / 2 - 1);
        _candidateGap *= 2;
    }
    _candidates.push_back(std::move(frame));
    // Counts from the due time and not from now, so that late frames do not add up to a drift.
    _nextCandidateTime += _candidateGap;
}
