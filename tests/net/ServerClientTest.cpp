#include "net/ServerClient.h"

#include "core/ServerSettings.h"
#include "core/progress/PuzzleConfig.h"
#include "engine/base/Random.h"
#include "engine/storage/Preferences.h"
#include "net/AppUpdate.h"
#include "net/LinkTest.h"

namespace {

using testing::ElementsAre;
using Status = EnumUpdateStatus;

// Holds letters beyond ASCII and signs that mean something to a shell; all of it must come through
// unchanged.
const std::string Link = "https://example.com/игра?a=1&b=$(x)";

class ServerClientTest : public LinkTest {
protected:
    // An eighth of a second is exact in binary, so times add up without error and can be compared
    // for equality.
    ServerClientTest() { Headless().Device.FrameSeconds = 0.125; }

    static ServerClient& Client() { return *ServerClient::Instance(); }

    void Start()
    {
        ServerClient::AutoCreate();
        Client().UpdateChanged.Subscribe(Root(), [this] { ++_changes; });
        Client().ConnectionChanged.Subscribe(Root(), [this](bool up) { _announced.emplace_back(Time::RealNow(), up); });
    }

    // Waits until the latest attempt has said hello. The counts match only if every attempt so far
    // has reached the server, so this is not for use after failed ones.
    void AwaitHello()
    {
        Await([&] { return Server.Hellos.size() == Network.AttemptTimes.size() && Client().IsConnected(); });
    }

    // Waits for one more update check than there were at the call, then until the answer to it has
    // been handled.
    void AwaitLogin()
    {
        Await([&, checks = Server.CheckNonces.size()] { return Server.CheckNonces.size() > checks; });
        Deliver({});
    }

    void LogIn()
    {
        Start();
        AwaitLogin();
    }

    void Offer(const StandInServer::Offer& offer) { Deliver(Server.UpdateInfo(offer, Server.CheckNonces.back())); }

    // The network goes down first, so that no retry can slip through between the hanging up and
    // the moment the client notices it.
    void LoseTheServer()
    {
        Network.IsDown = true;
        Server.HangUp();
        Await([&] { return !Client().IsConnected(); });
    }

    void Pause(Seconds time)
    {
        Send({PlatformEvent::Kind::Paused});
        Wait(time);
        Send({PlatformEvent::Kind::Resumed});
    }

    // Each try begins a frame after it is due, so the seconds are rounded down.
    std::vector<int> SecondsBetweenAttempts() const
    {
        std::vector<int> gaps;
        // With the quarter second added, a gap of 59.875 or 60.125 s counts as 60, so a frame more
        // or less does not matter.
        for (std::size_t i = 1; i < Network.AttemptTimes.size(); ++i)
            gaps.push_back(static_cast<int>(Network.AttemptTimes[i] - Network.AttemptTimes[i - 1] + 0.25));
        return gaps;
    }

    int _changes = 0;
    // The game's real time and the new state, one entry for each announcement.
    std::vector<std::pair<float, bool>> _announced;
};

TEST_F(ServerClientTest, LogsInAndLearnsOfAnUpdateEvenAByteAtATime)
{
    // Hands the bytes over one at a time, so every field of every answer is split.
    Network.PieceSize = 1;
    Server.Update = {2, "1.4", Link};
    LogIn();

    const StandInServer::HelloRequest& hello = Server.Hellos.at(0);
    EXPECT_EQ(hello.Format, 105);
    EXPECT_EQ(hello.LoginHash, PuzzleConfig::LoginHash(hello.DeviceId));
    EXPECT_EQ(hello.Platform, "Desktop/site");
    EXPECT_EQ(hello.Version, Application::Version());
    EXPECT_EQ(hello.Last, "");
    EXPECT_EQ(Server.CheckedVersion, Application::Version());
    EXPECT_NE(Server.CheckNonces.at(0), hello.Nonce);

    EXPECT_EQ(Client().UserId(), StandInServer::UserId);
    EXPECT_EQ(Client().UpdateStatus(), Status::Required);
    EXPECT_EQ(Client().UpdateVersion(), "1.4");
    EXPECT_EQ(Client().UpdateUrl(), Link);
    // Once the login is done no timer may open the link again.
    Wait(200s);
    EXPECT_EQ(Network.AttemptTimes.size(), 1u);
}

TEST_F(ServerClientTest, ADeviceWithoutAnIdentifierMakesOneUpAndKeepsIt)
{
    for (const char* identifier : {"n/a", "", "tablet"}) {
        Restart();
        Server.Advertise();
        Headless().Device.Identifier = identifier;
        LogIn();
    }
    EXPECT_THAT(Server.Hellos[0].DeviceId, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(Server.Hellos[1].DeviceId, Preferences::GetString("device_id_fallback"));
    EXPECT_EQ(Server.Hellos[1].DeviceId, Server.Hellos[0].DeviceId);
    EXPECT_EQ(Server.Hellos[2].DeviceId, "tablet");
}

TEST_F(ServerClientTest, OnlyRealChangesAreAnnouncedAndOnlySafeLinksKept)
{
    LogIn();
    // None of these stands for an update, so each leaves the state at None and raises no change.
    for (const int status : {0, 3, -1})
        Offer({status});
    EXPECT_EQ(_changes, 0);
    Offer({1, "2", Link});
    Offer({1, "2", Link});
    EXPECT_EQ(_changes, 1);
    // The status stays and only the link is dropped, which is still a change worth announcing.
    Offer({1, "2", "http://example.com"});
    EXPECT_EQ(_changes, 2);
    EXPECT_EQ(Client().UpdateUrl(), "");
    EXPECT_EQ(Client().UpdateStatus(), Status::Available);
}

TEST_F(ServerClientTest, ALinkWithASpaceOrAControlCharacterNeverReachesTheOpener)
{
    LogIn();
    // The zero byte is added as a string of its own, because a literal would end at it.
    for (const std::string& unsafe : {Link + " --x", Link + "\n", Link + "\x1b", Link + std::string(1, '\0') + "x"}) {
        Offer({1, "2", unsafe});
        EXPECT_EQ(Client().UpdateStatus(), Status::Available);
        EXPECT_EQ(Client().UpdateUrl(), "");
        AppUpdate::Start();
    }
    EXPECT_THAT(Headless().OpenedUrls, ElementsAre());
}

TEST_F(ServerClientTest, ForgedStaleAndShortUpdateAnswersChangeNothing)
{
    LogIn();
    // Repeating the login answer makes the client check again, so that the first check's nonce is
    // now out of date.
    Deliver(Server.HelloResult(Server.Hellos[0].Nonce));
    AwaitLogin();
    Deliver(Server.UpdateInfo({2, "9", Link}, Server.CheckNonces[0]));
    // A late answer to an old check is normal and leaves no line in the log.
    EXPECT_EQ(CountInLog("ignored"), 0);

    Bytes forged = Server.UpdateInfo({1, "9", Link}, Server.CheckNonces[1]);
    // Skips 4 bytes of length, 2 of name size and the 10 letters of the name, and so turns the
    // status from 1 into 2 after the signing.
    forged[6 + std::size("UpdateInfo") - 1] = 2;
    ExpectLog("UpdateInfo signature mismatch, ignored");
    Deliver(forged);
    ExpectLog("Handler 'UpdateInfo' threw");
    // Carries the right nonce but ends before the signature, so the handler fails while reading,
    // before it has changed anything.
    Deliver(StandInServer::Message("UpdateInfo", 2, "9", Link, 4, Server.CheckNonces[1]));

    EXPECT_EQ(_changes, 0);
    EXPECT_TRUE(Client().IsLoggedIn());
}

TEST_F(ServerClientTest, AnUpdateAnswerThatNobodyAskedForIsIgnored)
{
    Server.AnswersHello = false;
    Start();
    AwaitHello();
    // The signature is genuine. Only the fact that no check is pending turns the message away.
    Deliver(StandInServer::Message("UpdateInfo", 2, "9", "", 0, "",
                                   StandInServer::Sign("UpdateInfo|" + Server.Hellos[0].DeviceId + "|-1|2|9||0|")));
    EXPECT_EQ(Client().UpdateStatus(), Status::None);
}

TEST_F(ServerClientTest, ALoginWithABadSignatureLeavesTheLinkUpAndUseless)
{
    ServerSettings::Current().AnswerKeyModulus = "";
    Start();
    AwaitHello();
    Deliver({});
    ExpectLog("HelloResult signature mismatch, ignored");
    // Much longer than the 15 s allowed for an answer. An answer that fails its signature leaves
    // the link open and sends the client into no retries.
    Wait(100s);
    Deliver({});
    EXPECT_TRUE(Client().IsConnected());
    EXPECT_FALSE(Client().IsLoggedIn());
    EXPECT_THAT(Server.CheckNonces, ElementsAre());
    EXPECT_EQ(Network.AttemptTimes.size(), 1u);
}

TEST_F(ServerClientTest, ARefusalIsOnlyLogged)
{
    LogIn();
    // Code 6 has a name that goes into the log; code 5 below has none and appears as a number.
    ExpectLog("Server refused the request: TooManyRequests slow down");
    Deliver(StandInServer::Message("BadCommand", 6, "slow down"));
    ExpectLog("Server refused the request: 5 what");
    Deliver(StandInServer::Message("BadCommand", 5, "what"));
    EXPECT_TRUE(Client().IsLoggedIn());
}

TEST_F(ServerClientTest, WithoutAServerItTriesEveryMinuteOrWhenAsked)
{
    Network.IsDown = true;
    Start();
    Wait(130s);
    Client().Recheck();
    Wait(65s);
    // Tries at 0, 60 and 120 s, then the one asked for at 130 s, from which the next minute is
    // counted. Nothing is announced, as the link was never up.
    EXPECT_THAT(SecondsBetweenAttempts(), ElementsAre(60, 60, 10, 60));
    EXPECT_THAT(_announced, ElementsAre());
}

TEST_F(ServerClientTest, WithoutAServerHostItNeverTriesAndSaysSoOnce)
{
    ServerSettings::Current().ServerHost = "";
    ExpectLog("No server is configured");
    Start();
    Wait(130s);
    Client().Recheck();
    Wait(5s);
    EXPECT_THAT(Network.AttemptTimes, ElementsAre());
    EXPECT_EQ(CountInLog("No server is configured"), 1);
}

TEST_F(ServerClientTest, AServerThatNeverAnswersTheLoginIsTriedLessAndLessOften)
{
    Server.AnswersHello = false;
    Start();
    ExpectLog("HelloResult nonce mismatch, ignored");
    for (std::size_t attempt = 1; attempt <= 5; ++attempt) {
        AwaitHello();
        // An answer with the wrong nonce does not count as an answer, so the 15 s run on.
        Deliver(Server.HelloResult("another nonce"));
        WaitUntil([&] { return Network.AttemptTimes.size() > attempt; }, 100s);
    }
    // Each gap is the 15 s of waiting for the answer, and then the delay.
    EXPECT_THAT(SecondsBetweenAttempts(), ElementsAre(15, 30, 45, 75, 75));
    EXPECT_EQ(CountInLog("Puzzle server did not answer in time, reconnecting"), 5);
    // Only the first link is announced, and none of the later drops.
    EXPECT_THAT(_announced, ElementsAre(std::pair(0.f, true)));
}

TEST_F(ServerClientTest, AServerThatVanishesIsRetriedQuicklyForTwentySeconds)
{
    Server.Update = {1, "2", Link};
    LogIn();
    LoseTheServer();
    Wait(150s);
    // The tries come 3, 9 and 21 s after the loss, each delay twice the last. By then the 20 s are
    // over, and a try a minute follows.
    EXPECT_THAT(SecondsBetweenAttempts(), ElementsAre(3, 6, 12, 60, 60));
    // The loss is announced only after those 20 s, and the offer learnt before it is kept.
    EXPECT_THAT(_announced, ElementsAre(std::pair(0.f, true), std::pair(20.f, false)));
    EXPECT_EQ(Client().UpdateUrl(), Link);
}

TEST_F(ServerClientTest, AShortGapIsNotAnnouncedAndStartsTheRetriesAfresh)
{
    LogIn();
    for (std::size_t gap = 1; gap <= 8; ++gap) {
        LoseTheServer();
        Network.IsDown = false;
        // The limit of 3.5 s lets only the first delay of 3 s pass, so each login must have set
        // the delay back. Without that the second gap would already take 6 s.
        ASSERT_TRUE(WaitUntil([&] { return Network.AttemptTimes.size() > gap; }, 3.5s));
        AwaitLogin();
    }
    EXPECT_EQ(_announced.size(), 1u);
}

TEST_F(ServerClientTest, OnlyALongPauseOpensTheLinkAnew)
{
    LogIn();
    // Two pauses of 29 s do not add up; 30 s in one go are needed.
    Pause(29s);
    Pause(29s);
    EXPECT_TRUE(Client().IsLoggedIn());
    Pause(30s);
    // The old login is gone as soon as the game resumes, before the new link is made.
    EXPECT_FALSE(Client().IsLoggedIn());
    AwaitLogin();
    EXPECT_EQ(Server.Hellos.size(), 2u);
}

TEST_F(ServerClientTest, RandomBytesCrashNothingAndOfferNothing)
{
    LogIn();
    for (const char* line : {"Handler '", "mismatch, ignored", "Server refused", "Bad frame length"})
        ExpectLog(line);
    // The nonce fits no request, so even a sample whose changes happen to leave it whole is turned
    // away.
    const Bytes samples[] = {Server.HelloResult("x"), Server.UpdateInfo({2, "9", Link}, "x"),
                             StandInServer::Message("BadCommand", 1, "detail")};
    for (int i = 0; i < 600; ++i) {
        Bytes frame = samples[i % 3];
        // Up to six bytes change, but never the first four. The frame length stays true, so the
        // link survives and every sample reaches the handlers.
        for (int changes = Random::Integer(1, 6); changes > 0; --changes)
            frame[4 + Random::Index(std::min<std::size_t>(frame.size() - 4, 120))] = Random::Integer(0, 256);
        Deliver(frame);
    }
    EXPECT_TRUE(Client().IsLoggedIn());

    Bytes noise(4096);
    std::generate(noise.begin(), noise.end(), [] { return Random::Integer(0, 256); });
    // The first four random bytes are read as a length, which is almost sure to be out of range
    // and drops the link.
    Server.Send(noise);
    Await([&] { return !Client().IsConnected(); });
    EXPECT_EQ(_changes, 0);
}

TEST_F(ServerClientTest, AnUpdateThatTheStoreDoesNotHandleOpensTheLinkThatItBeganWith)
{
    FakeUpdater updater;
    Headless().Device.Updater = &updater;
    Server.Update = {1, "2", Link};
    LogIn();

    AppUpdate::Start();
    // Halves go to the even number: 12.5 becomes 12 and 37.5 becomes 38. Starting again during an
    // update must not set the progress back.
    for (const auto& [progress, text] : {std::pair(0.125f, "12%"), {0.375f, "38%"}, {1.f, "100%"}}) {
        updater.Progress(progress);
        AppUpdate::Start();
        EXPECT_EQ(AppUpdate::ProgressText(), text);
    }
    // Arrives while the update runs. The failure below must still open the link that was current
    // at the start.
    Offer({1, "3", "https://example.com/newer"});
    updater.Done(false);
    AppUpdate::Start();
    // The second update is handled by the store, so it adds no link to the list.
    updater.Done(true);
    EXPECT_FALSE(AppUpdate::IsRunning());
    EXPECT_THAT(Headless().OpenedUrls, ElementsAre(Link));
}

} // namespace
