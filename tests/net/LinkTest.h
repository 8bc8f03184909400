#pragma once

#include "net/StandInServer.h"
#include "net/WatchedNetwork.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <thread>
#include <utility>

// A store's updater, which the test drives through the two callbacks.
struct FakeUpdater final : IInAppUpdater {
    void UpdateApp(std::function<void(float)> progress, std::function<void(bool)> done) override
    {
        Progress = std::move(progress);
        Done = std::move(done);
    }

    std::function<void(float)> Progress;
    std::function<void(bool)> Done;
};

// A test whose engine is on line, with the stand-in as its server.
class LinkTest : public EngineTest {
protected:
    LinkTest()
    {
        Headless().Device.Network = &Network;
        Server.Advertise();
    }

    // Sockets take wall-clock time, so the game's clock stands still meanwhile and the timers stay exact.
    void Await(const std::function<bool()>& condition)
    {
        const double frameSeconds = std::exchange(Headless().Device.FrameSeconds, 0);
        const auto limit = std::chrono::steady_clock::now() + 20s;
        for (; !condition(); std::this_thread::yield()) {
            if (std::chrono::steady_clock::now() > limit)
                throw std::runtime_error("What the test awaited never happened");
            Server.Serve();
            Step();
        }
        Headless().Device.FrameSeconds = frameSeconds;
    }

    // Returns once the game has dealt with the bytes.
    void Deliver(const Bytes& bytes)
    {
        Server.Send(bytes);
        Await([&] { return Network.BytesReceived >= Server.BytesSent; });
    }

    StandInServer Server;
    WatchedNetwork Network;
};
