/*
 * Checks web requests against a local loopback server: size limits, errors, timeouts,
 * certificates, redirects and cancelling. Fetch starts a request and Settle runs frames until none
 * is in flight, as the answer must not arrive inside Get itself.
 */
#include "engine/net/web.h"

#include <thread>

#include "support/engine_fixture.h"
#include "support/loopback_server.h"

using testing::HasSubstr;

namespace {

class WebTest : public EngineFixture {
protected:
    void Settle() {
        while (Web::IsRequestInFlight()) {
            // A short real sleep gives the transfer time to progress between frames, whatever game
            // time they add.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            RunFrames();
        }
    }

    Web::Response Fetch(const Web::Request& request) {
        std::optional<Web::Response> answer;
        Web::Get(*this, request, [&](const Web::Response& response) { answer = response; });
        EXPECT_FALSE(answer);
        Settle();
        // Throws if the request settled without calling back.
        return answer.value();
    }

    LoopbackServer _server;
};

TEST_F(WebTest, AnswersWithTheBodyOrWhyThereIsNone) {
    _server.Answer("/page", "0123456789");
    EXPECT_EQ(Fetch({_server.Url("/page"), 10}).body, "0123456789");
    // The body is 10 bytes: a limit of 10 lets it through and 9 refuses it.
    EXPECT_THAT(Fetch({_server.Url("/page"), 9}).error, HasSubstr("larger"));
    EXPECT_THAT(Fetch({_server.Url("/missing")}).error, HasSubstr("404"));
    EXPECT_FALSE(Fetch({"file:///etc/passwd"}).IsOk());
    _server.Hold(true);
    EXPECT_THAT(Fetch({.url = _server.Url("/page"), .timeoutSeconds = 0.05}).error, HasSubstr("Timeout"));
}

TEST_F(WebTest, ASecureRequestChecksTheCertificateAndIsNeverLedToAPlainAddress) {
    LoopbackServer secure(LoopbackServer::Scheme::Https);
    secure.Answer("/page", "secure");
    secure.Redirect("/moved", secure.Url("/page"));
    secure.Redirect("/downgrade", _server.Url("/page"));
    _server.Answer("/page", "plain");
    _server.Redirect("/upgrade", secure.Url("/page"));
    const auto trusting = [&](std::string url) {
        return Fetch({.url = std::move(url), .trustedCertificates = secure.Certificate()});
    };

    EXPECT_THAT(Fetch({secure.Url("/page")}).error, HasSubstr("certificate"));
    EXPECT_EQ(trusting(secure.Url("/moved")).body, "secure");
    EXPECT_FALSE(trusting(secure.Url("/downgrade")).IsOk());
    // Checked before the upgrade case, which does contact the plain server; an empty list shows
    // that the downgrade stopped before sending anything there.
    EXPECT_THAT(_server.Requests(), testing::IsEmpty());
    EXPECT_EQ(trusting(_server.Url("/upgrade")).body, "secure");
}

TEST_F(WebTest, ARequestEndsWithItsOwnerOrWhenCancelled) {
    // Held answers keep both requests in flight until cancelling or the owner's end removes them.
    _server.Hold(true);
    const auto unwanted = [](const Web::Response&) { ADD_FAILURE(); };
    SceneObject& owner = NewObject();
    Web::Get(owner, {_server.Url("/")}, unwanted);
    Web::Cancel(Web::Get(*this, {_server.Url("/")}, unwanted));
    owner.Destroy();
    RunFrames(2);
    EXPECT_FALSE(Web::IsRequestInFlight());
}

}  // namespace
