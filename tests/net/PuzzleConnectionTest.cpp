#include "net/PuzzleConnection.h"

#include "core/progress/PuzzleConfig.h"
#include "net/LinkTest.h"

namespace {

using testing::ElementsAre;

class PuzzleConnectionTest : public LinkTest {
protected:
    PuzzleConnectionTest()
    {
        _link.Connected.Subscribe(Root(), [this] { _events += '+'; });
        _link.Disconnected.Subscribe(Root(), [this] { _events += '-'; });
        // Registering a second handler for the same message must replace the first, so this one
        // fails the test if it is ever called.
        _link.RegisterHandler(EnumRpc::UpdateInfo, [](FastBufferReader&) { FAIL() << "This one was replaced"; });
        _link.RegisterHandler(EnumRpc::UpdateInfo, [this](FastBufferReader& reader) {
            int number = 0;
            reader.ReadValueSafe(number);
            _numbers.push_back(number);
        });
    }

    // Hangs up first, so that HasClient cannot be answered by the client of an earlier link. Both
    // ends must see the new link before the test goes on.
    void Open(const std::string& host = "127.0.0.1")
    {
        Server.HangUp();
        _link.Connect(host, PuzzleConfig::ServerPort());
        Await([&] { return _link.IsConnected() && Server.HasClient(); });
    }

    void AwaitDrop()
    {
        Await([&] { return !_link.IsConnected(); });
    }

    static Bytes Number(int number) { return StandInServer::Message("UpdateInfo", number); }

    static Bytes Joined(std::initializer_list<Bytes> parts)
    {
        Bytes all;
        for (const Bytes& part : parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    }

    PuzzleConnection& _link = PuzzleConnection::Create();
    std::string _events;
    std::vector<int> _numbers;
};

TEST_F(PuzzleConnectionTest, AMessageLeavesAsOneFrameButOnlyWhenThereIsALinkAndItFits)
{
    // There is no link yet, so this message is dropped rather than kept. The frame checked below
    // is the first thing the server hears.
    _link.Send(EnumRpc::BadCommand, 1);
    Open("localhost");
    // The text alone takes 4 + 2 × 32767 = 65538 bytes, and nothing of it may reach the server.
    EXPECT_THROW(_link.Send(EnumRpc::BadCommand, std::string(32767, 'x')), std::overflow_error);
    _link.Send(EnumRpc::BadCommand, 0x01020304);
    Await([&] { return Server.Heard.size() >= 20; });
    // The length 16 leaves itself out: 2 bytes for the size of the name, 10 for the name and 4 for
    // the number. The view needs its size of 20 because the frame contains zeros.
    EXPECT_EQ(AsText(Server.Heard), std::string_view("\x10\0\0\0\x0a\0BadCommand\4\3\2\1", 20));
}

TEST_F(PuzzleConnectionTest, FramesSplitAtAnyByteArriveWholeAndInOrder)
{
    Open();
    const Bytes stream = Joined({Number(1), Number(2)});
    // Two frames of 20 bytes give 40 places to split, inside the length, the name and the number
    // alike. Deliver waits for the first part to be dealt with, so the two parts cannot melt into
    // one read.
    for (auto split = stream.begin(); split != stream.end(); ++split) {
        Deliver({stream.begin(), split});
        Deliver({split, stream.end()});
        ASSERT_THAT(std::exchange(_numbers, {}), ElementsAre(1, 2));
    }
}

TEST_F(PuzzleConnectionTest, OddMessagesAreDroppedAndTheLinkStaysUp)
{
    Open();
    ExpectLog("Handler 'UpdateInfo' threw: FastBufferReader read out of bounds");
    // The first has a name of no letters, and the second promises two letters but ends after one.
    const Bytes nameless{2, 0, 0, 0, 0, 0}, nameTooLong{3, 0, 0, 0, 2, 0, 'U'};
    Deliver(Joined({nameless, nameTooLong, StandInServer::Message("Gossip", 5), StandInServer::Message("UpdateInfo"),
                    StandInServer::Frame("UpdateInfo", Bytes(FrameStream::MaxFrameSize - 12, 1)), Number(2)}));
    // The largest frame allowed still arrives: 12 bytes go to the name and its size, and the
    // payload of ones reads as 0x01010101.
    EXPECT_THAT(_numbers, ElementsAre(0x01010101, 2));
    EXPECT_EQ(_events, "+");
}

TEST_F(PuzzleConnectionTest, ABadFrameLengthDropsTheLink)
{
    // A frame needs at least the 2 bytes that hold the size of its name, so 0 and 1 are too short.
    // The good frame that follows the bad length must not be heard.
    for (const int length : {0, 1, 1048577, -1}) {
        Open();
        Bytes header;
        AppendLittleEndian(header, length);
        Server.Send(Joined({header, Number(1)}));
        ExpectLog("Bad frame length from server: " + std::to_string(length));
        AwaitDrop();
    }
    EXPECT_EQ(_events, "+-+-+-+-");
    EXPECT_THAT(_numbers, ElementsAre());
}

TEST_F(PuzzleConnectionTest, AServersLastWordsAreHeardBeforeItsQuietGoodbye)
{
    Open();
    // One whole frame, then three of the four bytes of a length. The whole one is handled and the
    // rest is dropped without a word.
    Server.Send(Joined({Number(1), {9, 0, 0}}));
    Server.HangUp();
    AwaitDrop();
    EXPECT_THAT(_numbers, ElementsAre(1));
    EXPECT_EQ(_events, "+-");
    EXPECT_EQ(CountInLog("Puzzle server"), 0);
}

TEST_F(PuzzleConnectionTest, WritingToAServerThatHasVanishedOnlyDropsTheLink)
{
    Open();
    Server.HangUp();
    // The first writes can still succeed, because TCP reports the loss only after the other end
    // has answered. No frame runs in between, and the failure must be logged just once.
    for (int tries = 0; tries < 5000 && CountInLog("Puzzle server send failed: ") == 0; ++tries) {
        _link.Send(EnumRpc::BadCommand, 1);
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(CountInLog("Puzzle server send failed: "), 1);
    AwaitDrop();

    Open();
    Server.Reset();
    ExpectLog("Puzzle server read loop ended: ");
    AwaitDrop();
    EXPECT_EQ(_events, "+-+-");
}

TEST_F(PuzzleConnectionTest, AServerThatDoesNotReadHoldsNoFrameUp)
{
    Open();
    constexpr std::size_t Messages = 200, MessageSize = 60020;
    for (std::size_t i = 0; i < Messages; ++i) {
        _link.Send(EnumRpc::BadCommand, std::string(30000, 'x'));
        Step();
    }
    Await([&] { return Server.Heard.size() == Messages * MessageSize; });
}

TEST_F(PuzzleConnectionTest, NothingOfAClosedLinkReachesTheNext)
{
    Open();
    _link.RegisterHandler(EnumRpc::BadCommand, [&](FastBufferReader&) { _link.Close(); });
    // The handler closes the link in the middle of a delivery. The number behind it must be
    // dropped, and so must the two stray bytes, which would spoil the length of the next link's
    // first frame.
    Server.Send(Joined({StandInServer::Message("BadCommand"), Number(1), {0xff, 0xff}}));
    AwaitDrop();

    Open();
    Server.Send(Number(2));
    Await([&] { return !_numbers.empty(); });
    EXPECT_THAT(_numbers, ElementsAre(2));
    // Closing the link oneself raises no Disconnected, hence no minus.
    EXPECT_EQ(_events, "++");
}

TEST_F(PuzzleConnectionTest, AddressesAreTriedInTurn)
{
    // The stand-in listens on IPv4 only.
    Network.Addresses = {"::1", WatchedNetwork::Nowhere, "127.0.0.1"};
    _link.Connect("server", PuzzleConfig::ServerPort());
    Await([&] { return CountInLog("Puzzle server address ::1 failed: ") == 1; });
    // The silent second address is given up after about 2.5 s, and the third then connects.
    Wait(2.45s);
    EXPECT_EQ(_events, "");
    Wait(0.1s);
    Await([&] { return _events == "+"; });
}

TEST_F(PuzzleConnectionTest, AnAttemptIsGivenUpAfterFiveSeconds)
{
    ExpectLog("Puzzle server is unreachable: Resolve nowhere timed out");
    ExpectLog("Puzzle server is unreachable: Connect to nowhere:7 failed on 3 address(es)");
    // With no address the lookup itself runs out of time; with three, the connecting does.
    for (const int addresses : {0, 3}) {
        Network.Addresses.assign(addresses, WatchedNetwork::Nowhere);
        _link.Connect(WatchedNetwork::Nowhere, 7);
        Wait(4.95s);
        // A call during an attempt changes nothing: neither the target in the log nor the time the
        // attempt has left.
        _link.Connect("ignored", 8);
        EXPECT_EQ(_events, "");
        Wait(0.1s);
        EXPECT_EQ(std::exchange(_events, ""), "-");
    }
}

TEST_F(PuzzleConnectionTest, ClosingOrQuittingGivesAnAttemptUpWithoutAWord)
{
    _link.Connect(WatchedNetwork::Nowhere, 7);
    Step();
    _link.Close();
    // Longer than the five seconds of an attempt, so a timer left running would show itself.
    Wait(6s);
    _link.Connect("localhost", PuzzleConfig::ServerPort());
    Step();
    Restart();
    // The attempt may or may not have succeeded before the restart. Either is fine, as long as
    // nothing is reported as lost or unreachable.
    EXPECT_THAT(_events, testing::AnyOf("", "+"));
    EXPECT_EQ(CountInLog("unreachable"), 0);
}

TEST_F(PuzzleConnectionTest, APlatformWithoutANetworkFindsTheServerUnreachable)
{
    Headless().Device.Network = nullptr;
    _link.Connect("127.0.0.1", PuzzleConfig::ServerPort());
    Step();
    ExpectLog("Puzzle server is unreachable: ");
    EXPECT_EQ(_events, "-");
}

} // namespace
