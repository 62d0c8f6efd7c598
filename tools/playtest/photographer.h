#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/base/handle.h"
#include "engine/render/texture.h"
#include "platform/views/system_view.h"

/// Decides which frames become pictures, and saves them.
class Photographer : public Tracked {
public:
    /// Saves the start, middle and end of each level into `folder`, and each screen the first time it opens.
    void CoverLevels(const std::filesystem::path& folder);
    /// The same for one scene, which ends with `EndSubject`.
    void CoverScene(const std::filesystem::path& folder, const std::string& scene);
    /// Saves the next frame.
    void Request(const std::filesystem::path& file) { _shots.push_back({0, file}); }
    void EndSubject(double delaySeconds);

    bool WantsThisFrame() const;
    void Take(Bitmap frame);

private:
    struct Shot {
        double time;
        std::filesystem::path file;
        /// The dialog or ad that was up when the shot was planned. Any other would hide the subject.
        Handle<SystemView> view = SystemView::Topmost();

        bool IsDue() const;
    };

    void UseFolder(const std::filesystem::path& folder);
    void BeginSubject(const std::string& name);
    void Schedule(const std::string& name, double delaySeconds);
    void KeepCandidate(Bitmap frame);

    std::filesystem::path _folder;
    std::vector<Shot> _shots;
    int _count = 0;
    std::set<std::string> _screensSeen;
    /// The level or scene being followed; empty between two.
    std::string _subject;
    /// Where its middle lies is known only at its end: until then, evenly spaced frames are kept.
    std::vector<Bitmap> _candidates;
    std::filesystem::path _middleFile;
    double _candidateGap = 0;
    double _nextCandidateTime = 0;
};
