#pragma once

#include <filesystem>
#include <memory>

#include "engine/events/event.h"
#include "engine/math/shapes.h"
#include "engine/scene/component.h"

class ScriptHost;

/// A hidden web page: it runs the inline scripts of a shipped HTML file and draws nothing. The page sees `window`,
/// `console.log(text)`, and `navigator.sendBeacon(address, text)`, which writes to the journal "pixel".
class WebView final : public Component {
public:
    WebView();
    ~WebView() override;

    Event<> PageFinished;
    Event<const std::string&> PageErrorReceived;

    Rect Frame;

    /// One of the two events follows in a later frame.
    void Load(const std::filesystem::path& page);
    void Show() { _shown = true; }
    void Hide() { _shown = false; }
    bool IsShown() const { return _shown; }
    /// Answers in a later frame with a result code, "0" for success.
    void EvaluateJavaScript(std::string script, std::function<void(const std::string&)> onResult);

private:
    void RunPage(const std::string& html);

    std::unique_ptr<ScriptHost> _host;
    bool _shown = false;
};
