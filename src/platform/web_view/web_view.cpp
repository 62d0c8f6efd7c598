/*
 * Runs the inline scripts of an HTML file in a Duktape heap. Load fetches the file; on success
 * RunPage makes a fresh ScriptHost and runs the script blocks in document order before
 * PageFinished is raised, and on failure PageErrorReceived is raised instead. EvaluateJavaScript
 * uses the same host, so its scripts see the globals that the page left behind.
 */
#include "platform/web_view/web_view.h"

#include <duktape.h>

#include "engine/base/log.h"
#include "engine/net/web.h"
#include "platform/local/journal.h"
#include "platform/local/later.h"

/// The script world of one page.
class ScriptHost {
public:
    // `this` becomes the heap's user data, from which the static SendBeacon finds its host again.
    // The host must therefore stay at one address, and it cannot be copied.
    ScriptHost() : _context(duk_create_heap(nullptr, nullptr, nullptr, this, nullptr)) {
        if (!_context) throw std::bad_alloc();
        duk_push_global_object(_context);
        duk_put_global_string(_context, "window");
        Offer("console", "log", &ScriptHost::WriteLog);
        Offer("navigator", "sendBeacon", &ScriptHost::SendBeacon);
    }
    ~ScriptHost() { duk_destroy_heap(_context); }
    ScriptHost(const ScriptHost&) = delete;
    ScriptHost& operator=(const ScriptHost&) = delete;

    /// False, with a warning, when the script throws.
    bool Run(std::string_view script) {
        const bool ran = duk_peval_lstring(_context, script.data(), script.size()) == DUK_EXEC_SUCCESS;
        if (!ran) Log::Warning("A page script failed: {}", duk_safe_to_string(_context, -1));
        // The evaluation leaves one value on the stack, the result or the error. It is popped only
        // after the warning has read it.
        duk_pop(_context);
        return ran;
    }

private:
    void Offer(const char* object, const char* method, duk_c_function function) {
        duk_push_object(_context);
        // With a fixed count of two, Duktape fills missing arguments with undefined, so indexes 0
        // and 1 always exist in the callbacks.
        duk_push_c_function(_context, function, /*nargs=*/2);
        duk_put_prop_string(_context, -2, method);
        duk_put_global_string(_context, object);
    }

    // A script error unwinds with longjmp, so these two use only the calls that cannot raise one.
    static duk_ret_t WriteLog(duk_context* context) {
        Log::Info("Page: {}", duk_safe_to_string(context, 0));
        return 0;
    }

    static duk_ret_t SendBeacon(duk_context* context) {
        duk_memory_functions memory;
        duk_get_memory_functions(context, &memory);
        static_cast<ScriptHost*>(memory.udata)
            ->_beacons.Write("beacon",
                             {{"address", duk_safe_to_string(context, 0)}, {"data", duk_safe_to_string(context, 1)}});
        return 0;
    }

    Journal _beacons{"pixel"};
    duk_context* _context;
};

WebView::WebView() = default;
WebView::~WebView() = default;

void WebView::Load(const std::filesystem::path& page) {
    Web::GetFile(*this, page, [this](const Web::Response& response) {
        if (!response.IsOk()) return PageErrorReceived.Raise(response.error);
        RunPage(response.body);
        PageFinished.Raise();
    });
}

void WebView::RunPage(const std::string& html) {
    _host = std::make_unique<ScriptHost>();
    for (std::size_t tag = html.find("<script"); tag != std::string::npos;) {
        const std::size_t tagEnd = html.find('>', tag);
        const std::size_t close = html.find("</script", tagEnd);
        // A missing '>' ends up here as well, since a search that starts at npos finds nothing.
        // Blocks before the broken one have already run.
        if (close == std::string::npos) return;
        // In "<script>go()</script>" tagEnd is 7 and close is 12, so the script is the 12 - 7 - 1
        // = 4 characters from index 8.
        _host->Run(std::string_view(html).substr(tagEnd + 1, close - tagEnd - 1));
        tag = html.find("<script", close);
    }
}

void WebView::EvaluateJavaScript(std::string script, std::function<void(const std::string&)> onResult) {
    Later(*this, [this, script = std::move(script), onResult] { onResult(_host && _host->Run(script) ? "0" : "-1"); });
}
