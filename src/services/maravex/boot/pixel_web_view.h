#pragma once

#include <filesystem>

#include "platform/web_view/web_view.h"

/// Runs the advertising pixels of a hidden page once at each start, and then destroys its object.
class PixelWebView final : public Component {
public:
    // Set by the scene.
    std::filesystem::path Page;

    void Initialize();
    /// True only at the first call after installation.
    static bool FirstTimeOpened();

private:
    struct Pixel {
        bool present = false;
        bool finished = false;
    };

    void HandlePixelTypes(const std::string& htmlFile);
    void OnPageFinished();
    void Send(Pixel& pixel, std::string script, std::string description);
    void OnAnyPixelComplete();
    void Close();

    Handle<WebView> _webView;
    bool _pageFinished = false;
    Pixel _facebook;
    Pixel _snap;
};
