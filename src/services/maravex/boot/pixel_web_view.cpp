/*
 * Loads one page twice: into a web view, which runs its scripts, and as text, which is searched
 * for the names of two script functions. When the text has been searched and the page has
 * finished, in either order, one custom event goes to each pixel found. Its result marks that
 * pixel as finished, and the last one outstanding destroys the object. A page error destroys it at
 * once.
 */
#include "services/maravex/boot/pixel_web_view.h"

#include "engine/net/web.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/settings.h"
#include "services/maravex/maravex_logger.h"
#include "services/maravex/utilities/coroutine_runner.h"

void PixelWebView::Initialize() {
    _webView = Object().Add<WebView>();
    _webView->PageErrorReceived.Subscribe(*this, [this](const std::string&) { Close(); });
    // The page may finish before its text has been read.
    _webView->PageFinished.Subscribe(*this, [this] { _pageFinished = true; });
    _webView->Frame = {{0, 0}, {1, 1}};
    _webView->Load(Page);
    Web::GetFile(*this, Page, [this](const Web::Response& response) {
        if (response.IsOk()) return HandlePixelTypes(response.body);
        MaravexLogger::LogError("[Pixel Android] Errored : " + response.error);
        MaravexLogger::Log("Could Not Complete Retrieving HTML text");
    });
}

bool PixelWebView::FirstTimeOpened() {
    constexpr const char* kKey = "FirstTimeOpened";
    // A key never written reads as 1; the 0 stored next makes later calls return false.
    const bool first = Settings::GetInt(kKey, 1) == 1;
    Settings::SetInt(kKey, 0);
    return first;
}

void PixelWebView::HandlePixelTypes(const std::string& htmlFile) {
    _facebook.present = htmlFile.find("fbq") != std::string::npos;
    _snap.present = htmlFile.find("snaptr") != std::string::npos;
    _webView->Show();
    DoAfterCondition(
        *this, [this] { return _pageFinished; }, [this] { OnPageFinished(); });
}

void PixelWebView::OnPageFinished() {
    // Asked once for both pixels, because the call itself changes the stored answer.
    const bool first = FirstTimeOpened();
    const char* event = first ? "FirstTimePlaying" : "NotFirstTimePlaying";
    Send(_facebook, fmt::format("fbq('trackCustom', '{}');", event), fmt::format("Facebook \"{}\"", event));
    Send(_snap, first ? "snaptr('track', 'CUSTOM_EVENT_1');" : "snaptr('track', 'CUSTOM_EVENT_2');",
         fmt::format("Snap \"{}\"", event));
}

void PixelWebView::Send(Pixel& pixel, std::string script, std::string description) {
    if (!pixel.present) return;
    _webView->EvaluateJavaScript(std::move(script), [this, &pixel, description](const std::string& code) {
        if (code != "0") {
            MaravexLogger::LogErrorFormat(
                "[Pixel] An error occured while sending Pixel page {} event with error code: {}", description, code);
        }
        // Set after an error too, so that a failed script does not keep the object alive.
        pixel.finished = true;
        OnAnyPixelComplete();
    });
}

void PixelWebView::OnAnyPixelComplete() {
    // Send skips an absent pixel, which therefore keeps false == false. With only _snap present,
    // its result makes the second pair true == true and the view closes.
    if (_facebook.finished == _facebook.present && _snap.finished == _snap.present) Close();
}

void PixelWebView::Close() {
    _webView->Hide();
    Object().Destroy();
}
