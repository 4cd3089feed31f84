#include <chrono>
#include <source_location>
#include <thread>
#include <tuple>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/core/workers.h"
#include "platform/net/channel.h"
#include "platform/net/memory_transport.h"
#include "platform/net/network_client.h"
#include "platform/net/network_object.h"
#include "platform/net/network_server.h"
#include "platform/net/tcp_transport.h"
#include "support/log_capture.h"
#include "support/test_certificate.h"
#include "support/test_world.h"

namespace morvane {
namespace {

using testing::ElementsAre;

struct Hello {
  std::string name;
  MORVANE_MESSAGE(Hello, name)
};

struct Secret {
  std::vector<int> numbers;
  MORVANE_MESSAGE(Secret, numbers)
};

class Base : public NetworkObject {
 public:
  Synced<int> hp{*this};
};

class Pawn : public Base {
 public:
  Synced<std::string> title{*this};
  Synced<int> purse{*this, Audience::Owner};
  SyncedList<int> bag{*this};
  SyncedMap<uint8_t, std::string> notes{*this};
  // It faces +x, and only Motion and Rest frames turn it.
  SyncedFacing facing{*this, {1, 0}};
  MORVANE_COMMAND(CmdHeal, int);
  MORVANE_RPC(RpcShout, std::string);
  MORVANE_TARGET_RPC(TargetRpcWhisper, std::string);

  std::vector<std::string> heard;

 private:
  void Awake() override {
    CmdHeal.Serve(*this, [this](int amount) { hp += amount; });
    RpcShout.Serve(*this, [this](const std::string& text) { heard.push_back(text); });
    TargetRpcWhisper.Serve(*this, [this](const std::string& text) { heard.push_back(text); });
    bag.Callback.Connect(*this, [this](SyncOperation, int index, int before, int after) {
      if (IsClient()) heard.push_back(fmt::format("[{}] {} to {}", index, before, after));
    });
  }
};

// Over TCP the sockets keep up with the test's quick steps, or run free as they do in a live server or client.
enum class Medium { Memory, Tcp, Tls, TcpRunningFree, TlsRunningFree };

bool IsSecure(Medium medium) { return medium == Medium::Tls || medium == Medium::TlsRunningFree; }
bool IsFree(Medium medium) { return medium == Medium::TcpRunningFree || medium == Medium::TlsRunningFree; }

// A server that gives a pawn to whoever says hello.
class Network : public testing::Test {
 protected:
  void Listen(Medium medium = Medium::Memory) {
    content->Overlay("templates/pawn.json", R"({"Pawn": {"type": "Pawn"}})");
    if (IsSecure(medium)) MakeCertificate();
    transport = medium == Medium::Memory
                    ? std::make_shared<MemoryTransport>()
                    : MakeTcpTransport(tls, IsFree(medium) ? IoPace::Free : IoPace::InStep, SocketThreads());
    runningFree = IsFree(medium);
    // These worlds step far faster than real sockets need to answer.
    transport->silenceLimit = 0;
    net.limits.loginSeconds = net.limits.frameSeconds = 0;
    server.Types().Register<Pawn>("Pawn");
    net.Configure(transport, "127.0.0.1", 0);
    SceneObject& host = server.Create<SceneObject>();
    const auto admit = [this](ConnectionId connection, const Hello& hello) {
      auto& pawn = server.Instantiate<Pawn>("Pawn");
      pawn.title = hello.name;
      pawn.bag.Add(1);
      net.Authenticate(connection);
      net.AddPlayer(connection, pawn);
    };
    net.RegisterHandler<Hello>(host, admit, Access::Anyone);
    net.RegisterHandler<Secret>(host, [] {});
    net.Disconnected.Connect(host, [this](ConnectionId connection) { ended.push_back(connection); });
    net.Start();
  }

  // With several threads for the world, two for the sockets: enough to show that links on different ones get on,
  // without a wake-up of each of many at every quick step.
  size_t SocketThreads() { return std::min<size_t>(server.GetWorkers().Count(), 2); }

  void MakeCertificate() {
    const TestCertificate certificate(folder);
    tls = {certificate.file, certificate.keyFile, true, certificate.file};
  }

  World& Dial(std::shared_ptr<Transport> through, const std::string& host = "127.0.0.1") {
    World& client = clients.emplace_back(Role::Client, content);
    client.Types().Register<Pawn>("Pawn");
    client.Client().Configure(std::move(through));
    client.Client().Connect(host, net.Port());
    return client;
  }

  World& Join(const std::string& name) {
    World& client = Dial(transport);
    client.Client().Send(Hello{name});
    if (runningFree) {
      // Sockets running free may fall any number of quick steps behind, and a client that kept stepping meanwhile
      // would have sent a pile of pings before its login, more than a stranger may send. So once its hello has left,
      // only the server steps until it has taken it.
      const auto loggedIn = [this] {
        return std::ranges::count_if(net.Connections(),
                                     [this](ConnectionId connection) { return net.IsAuthenticated(connection); });
      };
      const auto before = loggedIn();
      Until([&] { return client.Client().IsConnected(); });
      StepUntil([this] { server.Step(World::kFixedStep); }, [&] { return loggedIn() > before; });
    }
    Until([&] { return client.Client().LocalPlayer(); });
    return client;
  }

  void Step() {
    server.Step(World::kFixedStep);
    for (World& client : clients) client.Step(World::kFixedStep);
  }

  void Until(const std::function<bool()>& done, std::source_location where = std::source_location::current()) {
    StepUntil([this] { Step(); }, done, where);
  }

  // Running free, the sockets take what real time they take, however quick the steps.
  void StepUntil(const std::function<void()>& step, const std::function<bool()>& done,
                 std::source_location where = std::source_location::current()) const {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (int steps = 0; !done() && (steps < 1'000'000 || (runningFree && std::chrono::steady_clock::now() < end));
         ++steps) {
      step();
    }
    if (!done()) throw std::runtime_error(fmt::format("It never happened (line {})", where.line()));
  }

  static Pawn& Own(World& client) { return dynamic_cast<Pawn&>(*client.Client().LocalPlayer()); }
  Pawn& OnServer(World& client) { return *FindSpawned<Pawn>(server, Own(client).GetNetId()); }
  static Pawn* Copy(World& client, const Pawn& pawn) { return FindSpawned<Pawn>(client, pawn.GetNetId()); }

  TemporaryFolder folder;
  TlsSettings tls;
  bool runningFree = false;
  std::vector<ConnectionId> ended;
  std::shared_ptr<Content> content = ShippedContent();
  std::shared_ptr<Transport> transport;
  World server{Role::Server, content};
  NetworkServer& net = server.Server();
  std::deque<World> clients;
};

class Exchange : public Network, public testing::WithParamInterface<Medium> {};

TEST_P(Exchange, AnObjectSpawnsChangesObeysItsOwnerLeavesAndComesBack) {
  Listen(GetParam());
  World &ann = Join("Ann"), &bob = Join("Bob");
  Pawn& pawn = OnServer(ann);
  Until([&] { return Copy(bob, pawn); });
  EXPECT_EQ(Copy(bob, pawn)->title.Get(), "Ann");

  pawn.SetPosition({3, 1});
  pawn.bag.Set(0, 7);
  pawn.notes.Set(2, "two");
  pawn.RpcShout("to all");
  pawn.TargetRpcWhisper("to Ann");
  Until([&] { return Copy(bob, pawn)->Position() == Vec2(3, 1) && Own(ann).notes.Contains(2); });
  EXPECT_THAT(Own(ann).heard, ElementsAre("to all", "to Ann", "[0] 1 to 7"));
  EXPECT_THAT(Copy(bob, pawn)->heard, ElementsAre("to all", "[0] 1 to 7"));

  Writer forged;
  forged.Write(100);
  bob.Client().SendCommand(pawn.GetNetId(), WireId("CmdHeal"), forged);
  Own(bob).CmdHeal(1);
  Own(ann).CmdHeal(5);
  Until([&] { return Own(bob).hp == 1 && Copy(bob, pawn)->hp != 0; });
  EXPECT_EQ(pawn.hp, 5);

  pawn.Teleport({100, 0});
  Until([&] { return !Copy(bob, pawn) && ann.Client().Spawned().size() == 1; });
  pawn.bag.Add(8);
  pawn.Teleport({1, 0});
  Until([&] { return Copy(bob, pawn); });
  EXPECT_THAT(Copy(bob, pawn)->bag.Items(), ElementsAre(7, 8));
  EXPECT_THAT(Copy(bob, pawn)->heard, ElementsAre()) << "a first state raises no collection callback";

  ann.Client().Disconnect();
  Until([&] { return !ended.empty(); });
  pawn.TargetRpcWhisper("to nobody");
  net.Disconnect(pawn.OwnerConnection());
  Step();
  EXPECT_THAT(ended, ElementsAre(pawn.OwnerConnection()));
  EXPECT_TRUE(pawn.IsSpawned());
}

TEST_P(Exchange, FramesLeftForTheNextStepAreReadThenThoughNothingMoreArrives) {
  Listen(GetParam());
  World& ann = Join("Ann");
  Pawn& pawn = OnServer(ann);
  constexpr int kHeals = 300;
  for (int heal = 0; heal < kHeals; ++heal) Own(ann).CmdHeal(1);
  ann.Step(World::kFixedStep);
  // Only the server steps from here on, so the client sends nothing more.
  int steps = 0;
  StepUntil([&] { ++steps, server.Step(World::kFixedStep); }, [&] { return pawn.hp >= kHeals; });
  EXPECT_EQ(pawn.hp, kHeals);
  EXPECT_GE(steps, 3) << "a step handles no more than 128 frames of a peer";
}

// A peer that sends just as many frames as a step handles, and closes, leaves nothing unread for the next step to see.
TEST_P(Exchange, AnEndBehindAFullStepOfFramesIsStillNoticed) {
  Listen(GetParam());
  auto link = transport->Connect("127.0.0.1", net.Port());
  Until([&] { return link->State() == LinkState::Open && net.Connections().size() == 1; });
  const Bytes ping = Frame::Of(FrameKind::Ping, 0.0).Data();
  Bytes pings;
  for (int count = 0; count < 128; ++count) pings.insert(pings.end(), ping.begin(), ping.end());
  link->Send(pings);
  link = nullptr;
  // There is no silence limit here: unless the end itself is seen, the peer stays for good.
  Until([&] { return !ended.empty(); });
  EXPECT_EQ(ended.size(), 1u);
}

// Nothing that arrived before finished a frame, so only the news of its last piece has it read.
TEST_P(Exchange, AFrameThatArrivesInPiecesIsReadWhenItsLastPieceComes) {
  Listen(GetParam());
  const auto link = transport->Connect("127.0.0.1", net.Port());
  Until([&] { return link->State() == LinkState::Open && net.Connections().size() == 1; });
  const ConnectionId eve = net.Connections().front();
  const Bytes hello = Frame(FrameKind::Message, EncodeMessage(Hello{"Eve"})).Data();
  for (size_t sent = 0; sent < hello.size(); sent += 2) {
    link->Send(std::span(hello).subspan(sent, std::min<size_t>(2, hello.size() - sent)));
    for (int step = 0; step < 3; ++step) Step();
  }
  Until([&] { return net.IsAuthenticated(eve); });
}

INSTANTIATE_TEST_SUITE_P(Over, Exchange,
                         testing::Values(Medium::Memory, Medium::Tcp, Medium::Tls, Medium::TcpRunningFree,
                                         Medium::TlsRunningFree));

TEST_F(Network, ATlsClientRefusesAStrangerAndABareProbeLeavesNoLogLine) {
  Listen(Medium::Tls);
  const LogCapture log;
  auto probe = transport->Probe("127.0.0.1", net.Port());
  Until([&] { return probe->State() == LinkState::Open; });
  probe = nullptr;
  Until([&] { return !ended.empty(); });
  EXPECT_THAT(log.lines, ElementsAre());

  const auto suspicious = MakeTcpTransport({.connectSecurely = true});
  suspicious->silenceLimit = 0;
  World &untrusting = Dial(suspicious), &misdirected = Dial(transport, "localhost");
  Until([&] { return !untrusting.Client().IsActive() && !misdirected.Client().IsActive(); });
  EXPECT_EQ(log.Count("certificate verify failed"), 2);
}

TEST_F(Network, SteadyWalkingCostsAlmostNothingAndIsShownSmoothly) {
  Listen();
  World& ann = Join("Ann");
  Pawn& pawn = OnServer(ann);
  auto& feet = server.Create<SceneObject>();
  RoutineHandle walk = feet.Repeat(0, 0, [&] { pawn.SetPosition(pawn.Position() + Vec2(0.08, 0)); });
  for (int step = 0; step < 25; ++step) Step();

  const uint64_t before = ann.Client().BytesReceived();
  for (int step = 0; step < 100; ++step) {
    const float shown = Own(ann).Position().x;
    Step();
    EXPECT_NEAR(Own(ann).Position().x - shown, 0.08, 0.01);
  }
  EXPECT_LT(ann.Client().BytesReceived() - before, 100u);
  EXPECT_NEAR(ann.NetworkTime(), server.NetworkTime(), 0.03);

  walk.Stop();
  for (int step = 0; step < 25; ++step) {
    Step();
    EXPECT_LE(Own(ann).Position().x, pawn.Position().x + 0.01f) << "it must not overshoot its stop";
  }
  EXPECT_EQ(Own(ann).Position(), pawn.Position());
}

// Each peer is sent to once a send interval, and the steps of an interval take turns: each sends to its own half of the
// peers, so that no step carries all the sends.
TEST_F(Network, EachStepSendsToItsOwnHalfOfThePeersAndEachPeerEveryOtherStep) {
  Listen();
  std::vector<World*> peers;
  for (const char* name : {"Ann", "Ben", "Cai", "Dee"}) peers.push_back(&Join(name));
  Pawn& pawn = OnServer(*peers[0]);
  auto& ticker = server.Create<SceneObject>();
  RoutineHandle tick = ticker.Repeat(0, 0, [&] { pawn.hp += 1; });
  for (int step = 0; step < 10; ++step) Step();

  std::vector<std::string> reached;
  for (int step = 0; step < 6; ++step) {
    std::vector<uint64_t> before;
    for (World* peer : peers) before.push_back(peer->Client().BytesReceived());
    Step();
    std::string sent;
    for (size_t i = 0; i < peers.size(); ++i) sent += peers[i]->Client().BytesReceived() > before[i] ? 'x' : '.';
    reached.push_back(sent);
  }
  const std::string first = reached[0] == "x.x." ? "x.x." : ".x.x", second = first == "x.x." ? ".x.x" : "x.x.";
  EXPECT_THAT(reached, ElementsAre(first, second, first, second, first, second));
  tick.Stop();
}

// The frames in what a link received, each as its bytes in hex, its length first.
std::vector<std::string> FramesIn(const Bytes& stream) {
  std::vector<std::string> frames;
  for (size_t at = 0; at < stream.size();) {
    const size_t start = at;
    size_t length = 0;
    for (int shift = 0; at < stream.size(); shift += 7) {
      length |= size_t{stream[at] & 0x7Fu} << shift;
      if ((stream[at++] & 0x80) == 0) break;
    }
    at = std::min(at + length, stream.size());
    frames.push_back(fmt::format("{:02x}", fmt::join(stream.begin() + start, stream.begin() + at, " ")));
  }
  return frames;
}

// The bytes that docs/protocol.md gives: a walker that turns is sent a Motion frame, behind a Clock frame of the 40 ms
// since the last, with its facing only where its velocity does not say it; where it stops, a Rest frame.
TEST_F(Network, AWalkerThatTurnsAndStopsIsSentTheFramesThatTheProtocolShows) {
  Listen();
  const auto link = transport->Connect("127.0.0.1", net.Port());
  link->Send(Frame(FrameKind::Message, EncodeMessage(Hello{"Ann"})).Data());
  Bytes received;
  // A step as long as a send, so that each step sends to everyone.
  const auto step = [&] {
    server.Step(kSendInterval);
    link->Receive(received);
  };
  for (int steps = 0; steps < 10 && !server.Find<Pawn>(); ++steps) step();
  ASSERT_TRUE(server.Find<Pawn>());
  Pawn& pawn = *server.Find<Pawn>();
  ASSERT_LT(pawn.GetNetId(), 128u);
  std::deque<Vec2> path{{81.84f, -65.66f}};
  RoutineHandle walk = server.Create<SceneObject>().Repeat(0, 0, [&] {
    if (!path.empty()) pawn.SetPosition(path.front());
    if (!path.empty()) path.pop_front();
  });
  for (int steps = 0; steps < 5; ++steps) step();
  received.clear();

  // 4 units a second up, then as fast to the right to (82, -65.5), then still.
  path = {{81.84f, -65.5f}, {82, -65.5f}};
  for (int steps = 0; steps < 3; ++steps) step();
  const std::string id = fmt::format("{:02x}", pawn.GetNetId());
  const std::vector<std::string> frames = FramesIn(received);
  ASSERT_EQ(frames.size(), 6u) << fmt::format("{}", fmt::join(frames, ", "));
  EXPECT_EQ(frames[0].substr(3, 2), "09");
  EXPECT_EQ(frames[1], "0d 0a " + id + " ae c7 02 ff 85 02 00 00 00 08 00");
  EXPECT_EQ(frames[2], "02 09 28");
  EXPECT_EQ(frames[3], "0c 0a " + id + " 80 c8 02 ff 85 02 00 08 00 00");
  EXPECT_EQ(frames[4], "02 09 28");
  EXPECT_EQ(frames[5], "0b 0c " + id + " 00 00 a4 42 00 00 83 c2 00");
}

// A newcomer among a crowd, and a crowd that comes into sight at once, are shown a share of it a step, so that no step
// spawns all of it; each copy still arrives whole, and the rest follow at the peer's next turns. A peer is sent to
// every other step, so what it receives at once is the share of two.
TEST_F(Network, ACrowdComesIntoSightAShareAtATimeAndWhole) {
  Listen();
  constexpr size_t kCrowd = 200, kMostInASend = 2 * 64;
  std::vector<Pawn*> crowd;
  for (size_t i = 0; i < kCrowd; ++i) {
    // All within sight of the origin.
    auto& pawn = server.Instantiate<Pawn>("Pawn", {static_cast<float>(i % 15), static_cast<float>(i / 15)});
    pawn.hp = static_cast<int>(i);
    pawn.Spawn();
    crowd.push_back(&pawn);
  }
  World& ann = Join("Ann");
  Pawn& annOnServer = OnServer(ann);
  for (const double farAway : {0.0, 500.0}) {
    // Ann is among the crowd first, then walks away and comes back to it in one go.
    if (farAway > 0) {
      annOnServer.Teleport({farAway, 0});
      Until([&] { return ann.Client().Spawned().size() == 1; });
      annOnServer.Teleport({0, 0});
    }
    std::vector<size_t> seen;
    EXPECT_LE(ann.Client().Spawned().size(), kMostInASend + 1);
    for (size_t before = ann.Client().Spawned().size(), steps = 0; ann.Client().Spawned().size() < kCrowd + 1;) {
      ASSERT_LT(++steps, 100u) << "the crowd never came whole: " << before;
      Step();
      const size_t now = ann.Client().Spawned().size();
      EXPECT_LE(now - before, kMostInASend);
      if (now != before) seen.push_back(now);
      before = now;
    }
    EXPECT_GE(seen.size(), farAway > 0 ? 2u : 1u);
    for (const Pawn* pawn : crowd) EXPECT_EQ(Copy(ann, *pawn)->hp, pawn->hp);
  }
}

TEST_F(Network, AnUnspawnedObjectIsEmptiedAndCanComeBackInTheSameFrame) {
  Listen();
  World& ann = Join("Ann");
  auto& crate = server.Instantiate<Pawn>("Pawn", {2, 0});
  Attach<NetworkName>(crate);
  crate.SetName("Crate");
  crate.bag.Add(4);
  crate.Spawn();
  Until([&] { return Copy(ann, crate); });
  const Handle<Pawn> firstCopy = Copy(ann, crate);
  bool lastWordsArrived = false;
  firstCopy->RpcShout.Serve(*firstCopy, [&] { lastWordsArrived = true; });

  crate.RpcShout("farewell");
  crate.Unspawn();
  crate.Spawn();
  Until([&] { return !firstCopy; });
  EXPECT_TRUE(lastWordsArrived);
  EXPECT_TRUE(Copy(ann, crate)->bag.empty());
  EXPECT_EQ(Copy(ann, crate)->Name(), "Crate");
}

TEST_F(Network, AHookOfAnUnspawnMaySpawnTheObjectAgain) {
  Listen();
  World& ann = Join("Ann");
  auto& crate = server.Instantiate<Pawn>("Pawn");
  crate.bag.Add(4);
  crate.Spawn();
  Until([&] { return Copy(ann, crate); });
  const Handle<Pawn> firstCopy = Copy(ann, crate);
  crate.ObservedChanged.Connect(crate, [&] { crate.Spawn(); });

  crate.Unspawn();
  Until([&] { return !firstCopy; });
  EXPECT_EQ(Copy(ann, crate)->bag.Items(), crate.bag.Items());
}

TEST_F(Network, ACopyThatTheClientDestroyedComesBackWithTheNextSpawn) {
  Listen();
  World& ann = Join("Ann");
  auto& crate = server.Instantiate<Pawn>("Pawn");
  crate.Spawn();
  Until([&] { return Copy(ann, crate); });
  Copy(ann, crate)->Destroy();
  Step();

  crate.Unspawn();
  crate.Spawn();
  Until([&] { return Copy(ann, crate) || !ann.Client().IsConnected(); });
  EXPECT_TRUE(ann.Client().IsConnected());
}

TEST_F(Network, WhatIsSentJustBeforeTheServerStopsStillArrives) {
  Listen(Medium::Tcp);
  const auto ownTransport = MakeTcpTransport();
  ownTransport->silenceLimit = 0;
  World& ann = Dial(ownTransport);
  Until([&] { return ann.Client().IsConnected() && !net.Connections().empty(); });
  std::string lastWords;
  ann.Client().RegisterHandler<Hello>(
      ann.Create<SceneObject>(), [&](const Hello& hello) { lastWords = hello.name; }, Access::Anyone);
  net.Send(net.Connections().at(0), Hello{"one moment"});
  server.Step(kSendInterval);

  net.Send(net.Connections().at(0), Hello{"farewell"});
  net.Stop();
  Until([&] { return !ann.Client().IsActive(); });
  EXPECT_EQ(lastWords, "farewell");
}

TEST_F(Network, WhatIsSentJustBeforeTheProgramEndsStillArrives) {
  Listen(Medium::Tcp);
  auto ownTransport = MakeTcpTransport();
  auto link = ownTransport->Connect("127.0.0.1", net.Port());
  Until([&] { return ownTransport->Poll(), link->State() == LinkState::Open; });

  link->Send(Frame::Of(FrameKind::Ping, 0.0).Data());
  link->Send(Frame(FrameKind::Message, EncodeMessage(Hello{"Ann"})).Data());
  link = nullptr;
  ownTransport = nullptr;
  Until([&] { return !ended.empty(); });
  EXPECT_TRUE(server.Find<Pawn>());
}

// A live server or client flushes at each step, which wakes its sockets' thread only when it sent something. What
// comes in meanwhile is still read as it comes, and taken at the next poll, so that no answer waits for a step of its
// own. An owner that flushes every frame has it read in the rounds that it asks for.
class RunningFree : public Network, public testing::WithParamInterface<std::tuple<Medium, IoPace>> {};

TEST_P(RunningFree, WhatArrivesAfterTheLastFlushIsTakenAtAPoll) {
  const auto [medium, pace] = GetParam();
  if (IsSecure(medium)) MakeCertificate();
  const auto side = MakeTcpTransport(tls, IoPace::Free), other = MakeTcpTransport(tls, pace);
  const auto listener = side->Listen("127.0.0.1", 0);
  const auto dialled = other->Connect("127.0.0.1", listener->Port());
  std::unique_ptr<Link> link;
  // Real seconds, since the two threads take their own time.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  const auto until = [&](const std::function<bool()>& done) {
    while (!done() && std::chrono::steady_clock::now() < end) {
      side->Poll();
      other->Poll();
      if (pace == IoPace::EachFlush) other->Flush();
      if (!link) link = listener->Accept();
    }
    return done();
  };
  ASSERT_TRUE(until([&] { return link && link->State() == LinkState::Open && dialled->State() == LinkState::Open; }));
  const auto exchange = [&](Transport& from, Link& out, Link& in) {
    const Bytes sent = Frame::Of(FrameKind::Ping, 1.5).Data();
    out.Send(sent);
    from.Flush();
    Bytes arrived;
    EXPECT_TRUE(until([&] { return in.Receive(arrived), arrived.size() >= sent.size(); }));
    EXPECT_EQ(arrived, sent);
  };
  // Once the first side has flushed, and its sockets have done all it asked of them, the second answers.
  exchange(*side, *link, *dialled);
  exchange(*other, *dialled, *link);
}

INSTANTIATE_TEST_SUITE_P(Over, RunningFree,
                         testing::Combine(testing::Values(Medium::Tcp, Medium::Tls),
                                          testing::Values(IoPace::Free, IoPace::EachFlush)));

// One thread serves the sockets of every link. The links open first go on while others open beside them, with what
// they were sent still on its way.
TEST_F(Network, LinksGoOnWhileOthersOpenBesideThem) {
  constexpr size_t kLinks = 4;
  const auto side = MakeTcpTransport(), other = MakeTcpTransport();
  const auto listener = side->Listen("127.0.0.1", 0);
  std::vector<std::unique_ptr<Link>> dialled, accepted;
  std::vector<Bytes> arrived(kLinks), answered(kLinks);
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  const auto until = [&](const std::function<bool()>& done) {
    while (!done() && std::chrono::steady_clock::now() < end) {
      side->Poll();
      other->Poll();
      while (auto link = listener->Accept()) accepted.push_back(std::move(link));
      for (size_t i = 0; i < accepted.size(); ++i) accepted[i]->Receive(arrived[i]);
      for (size_t i = 0; i < dialled.size(); ++i) dialled[i]->Receive(answered[i]);
      side->Flush();
      other->Flush();
    }
    return done();
  };
  const auto open = [&](size_t count) {
    return until([&] {
      return accepted.size() == count &&
             std::ranges::all_of(accepted, [](const auto& link) { return link->State() == LinkState::Open; }) &&
             std::ranges::all_of(dialled, [](const auto& link) { return link->State() == LinkState::Open; });
    });
  };
  const Bytes first = Frame::Of(FrameKind::Ping, 1.5).Data(), second = Frame::Of(FrameKind::Ping, 2.5).Data();

  for (size_t i = 0; i < kLinks / 2; ++i) dialled.push_back(other->Connect("127.0.0.1", listener->Port()));
  ASSERT_TRUE(open(kLinks / 2));
  for (const auto& link : dialled) link->Send(first);
  other->Flush();
  // Both sides open more links while the first bytes are on their way.
  for (size_t i = kLinks / 2; i < kLinks; ++i) dialled.push_back(other->Connect("127.0.0.1", listener->Port()));
  ASSERT_TRUE(open(kLinks));
  for (size_t i = 0; i < kLinks; ++i) {
    if (i >= kLinks / 2) dialled[i]->Send(first);
    dialled[i]->Send(second);
    accepted[i]->Send(second);
  }
  const Bytes both = [&] {
    Bytes bytes = first;
    bytes.insert(bytes.end(), second.begin(), second.end());
    return bytes;
  }();
  EXPECT_TRUE(until([&] {
    return std::ranges::all_of(arrived, [&](const Bytes& bytes) { return bytes.size() >= both.size(); }) &&
           std::ranges::all_of(answered, [&](const Bytes& bytes) { return bytes.size() >= second.size(); });
  }));
  for (size_t i = 0; i < kLinks; ++i) {
    EXPECT_EQ(arrived[i], both) << i;
    EXPECT_EQ(answered[i], second) << i;
  }
}

// A link holds 16 KiB for a game that has not read it. What waits in its socket meanwhile must not keep the sockets'
// thread busy, and must all arrive once the game reads again.
TEST_F(Network, ASocketThatTheGameDoesNotReadCostsNothingAndThenDeliversAll) {
  const auto side = MakeTcpTransport({}, IoPace::Free), other = MakeTcpTransport({}, IoPace::Free);
  const auto listener = side->Listen("127.0.0.1", 0);
  const auto dialled = other->Connect("127.0.0.1", listener->Port());
  std::unique_ptr<Link> link;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!(link && link->State() == LinkState::Open) && std::chrono::steady_clock::now() < end) {
    side->Poll();
    other->Poll();
    if (!link) link = listener->Accept();
  }
  ASSERT_TRUE(link && link->State() == LinkState::Open);

  Bytes sent(256 * 1024);
  for (size_t i = 0; i < sent.size(); ++i) sent[i] = static_cast<uint8_t>(i * 7 + i / 251);
  dialled->Send(sent);
  other->Flush();
  side->Poll();
  const auto cpuSeconds = [] {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  };
  // Real time, in which the sockets' threads fill the link and then have nothing to do.
  const double before = cpuSeconds();
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_LT(cpuSeconds() - before, 0.15);

  Bytes arrived;
  while (arrived.size() < sent.size() && std::chrono::steady_clock::now() < end) {
    side->Poll();
    link->Receive(arrived);
  }
  EXPECT_EQ(arrived, sent);
}

TEST_F(Network, ClientsEndUpRightWhateverHappensAlsoInsideTheLayersOwnHooks) {
  Listen();
  Random random(1);
  int depth = 0;
  bool calm = false;
  std::function<void()> upset = [&] {
    const auto pawns = server.FindAll<Pawn>();
    if (calm || depth > 2 || pawns.empty()) return;
    ++depth;
    Pawn& pawn = *pawns[random.Range(0, static_cast<int>(pawns.size()))];
    const bool isPlayer = pawn.OwnerConnection() != kNoConnection;
    // clang-format off
    switch (random.Range(0, 12)) {
      case 0: pawn.Spawn(); break;
      case 1: if (!isPlayer) pawn.Unspawn(); break;
      case 2: pawn.Teleport(random.InsideUnitCircle() * 25.0f); break;
      case 3: pawn.bag.Add(random.Range(0, 100)); break;
      case 4: if (!pawn.bag.empty()) pawn.bag.RemoveAt(0); break;
      case 5: pawn.hp += 1; break;
      case 6: server.Instantiate<Pawn>("Pawn", pawn.Position()).Spawn(); break;
      case 7: if (!isPlayer || random.Range(0, 10) == 0) pawn.Destroy(); break;
      case 8: if (random.Range(0, 10) == 0) net.Disconnect(pawn.OwnerConnection()); break;
      default: pawn.SetPosition(pawn.Position() + random.InsideUnitCircle());
    }
    // clang-format on
    --depth;
  };
  server.Types().Decorate<Pawn>([&](Pawn& pawn) {
    pawn.ObservedChanged.Connect(pawn, upset);
    pawn.StartedOnServer.Connect(pawn, upset);
  });
  net.Disconnected.Connect(server.Create<SceneObject>(), upset);

  for (int step = 0; step < 600; ++step) {
    if (step % 50 == 0) Dial(transport).Client().Send(Hello{"Ann"});
    for (int deed = 0; deed < 5; ++deed) upset();
    Step();
  }
  calm = true;
  Join("Bob");
  for (int step = 0; step < 100; ++step) Step();

  for (World& client : clients) {
    if (!client.Client().LocalPlayer()) continue;
    for (Pawn* pawn : server.FindAll<Pawn>()) {
      const Pawn* copy = Copy(client, *pawn);
      ASSERT_EQ(copy != nullptr, pawn->IsObservedBy(OnServer(client).OwnerConnection()));
      if (!copy) continue;
      EXPECT_EQ(copy->hp, pawn->hp);
      EXPECT_EQ(copy->bag.Items(), pawn->bag.Items());
      EXPECT_EQ(copy->Position(), pawn->Position());
    }
  }
}

TEST_F(Network, ADeltaNumbersWhatChangedAmongWhatTheSightMaySee) {
  Listen();
  auto& pawn = server.Instantiate<Pawn>("Pawn");
  pawn.hp = 0;
  pawn.title = "A";
  pawn.purse = 9;
  Writer stranger, owner, after;
  EXPECT_TRUE(pawn.WriteDelta(stranger, Audience::Everyone));
  EXPECT_TRUE(pawn.WriteDelta(owner, Audience::Owner));
  pawn.ForgetChanges();
  EXPECT_FALSE(pawn.WriteDelta(after, Audience::Owner));
  EXPECT_EQ(stranger.Data(), (Bytes{0x81, 2, 0, 'A'}));
  EXPECT_EQ(owner.Data(), (Bytes{1, 2, 0, 'A', 0x82, 9, 0, 0, 0}));
}

// Over a real socket a flood arrives in many reads.
class BadInput : public Network, public testing::WithParamInterface<Medium> {};

TEST_P(BadInput, ClosesOnlyItsOwnConnectionWithOneLine) {
  Listen(GetParam());
  World& ann = Join("Ann");
  const Bytes hello = Frame(FrameKind::Message, EncodeMessage(Hello{"Eve"})).Data();
  Bytes flood;
  while (flood.size() < 1'000'000) std::ranges::copy(Frame::Of(FrameKind::Ping, 0.0).Data(), std::back_inserter(flood));

  const std::pair<Bytes, const char*> cases[] = {
      {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, "a frame is too long"},
      {{0x80, 0x80, 0x40}, "a frame is too long"},
      {{0}, "runs past the end"},
      {{1, 99}, "unknown kind"},
      {Frame::Of(FrameKind::Message, uint16_t{1}).Data(), "a message is unknown"},
      {Frame::Of(FrameKind::Message, WireId("Hello"), uint16_t{500}).Data(), "runs past the end"},
      {Frame::Of(FrameKind::Message, WireId("Hello"), std::string("\xFF")).Data(), "not UTF-8"},
      {Frame::Of(FrameKind::Message, WireId("Hello"), std::string("Eve"), 0).Data(), "left over"},
      {Frame(FrameKind::Message, EncodeMessage(Secret{})).Data(), "needs a login"},
      {Frame(FrameKind::Message, EncodeMessage(Hello{std::string(2'000, 'E')})).Data(), "a frame is too long"},
      {Bytes(hello.begin(), hello.end() - 1), "cut short"},
      {flood, "sends too much"},
  };
  for (const auto& [bytes, reason] : cases) {
    const LogCapture log;
    ended.clear();
    auto link = transport->Connect("127.0.0.1", net.Port());
    Until([&] { return link->State() != LinkState::Connecting; });
    link->Send(bytes);
    link = nullptr;
    Until([&] { return !ended.empty(); });
    EXPECT_THAT(log.lines, ElementsAre(testing::HasSubstr(reason)));
    EXPECT_EQ(ended.size(), 1u);
  }
  Own(ann).CmdHeal(1);
  Until([&] { return Own(ann).hp == 1; });
  EXPECT_THROW(FromBytes<std::vector<int>>(ToBytes(INT32_MAX)), WireError);
}
INSTANTIATE_TEST_SUITE_P(Over, BadInput,
                         testing::Values(Medium::Memory, Medium::Tcp, Medium::Tls, Medium::TcpRunningFree,
                                         Medium::TlsRunningFree));

// A player who takes his time at the login panel is closed, and the line a minute says just that.
TEST_F(Network, AStrangerClosedForLingeringIsReportedAsThatAlone) {
  Listen();
  net.limits.loginSeconds = 5;
  const LogCapture log;
  const auto lingering = transport->Connect("127.0.0.1", net.Port());
  Until([&] { return net.Connections().size() == 1; });
  Until([&] { return !ended.empty(); });
  EXPECT_THAT(log.lines, ElementsAre("Closed 1 connections that had not logged in within 5 s"));
}

// Over a real socket most of what a deaf peer is sent waits in the system, and the rest is written in parts.
class Deaf : public Network, public testing::WithParamInterface<Medium> {};

TEST_P(Deaf, APeerThatNeverReadsOrFallsSilentIsDropped) {
  Listen(GetParam());
  const LogCapture log;
  const auto deaf = transport->Connect("127.0.0.1", net.Port());
  Step();
  Until([&] {
    for (const ConnectionId connection : net.Connections()) net.Send(connection, Secret{std::vector<int>(20'000)});
    return !ended.empty();
  });
  EXPECT_TRUE(log.Has("does not read"));

  // Joined first, since the listener hands a connection over from a thread of its own, in a time of its own that the
  // silence would count.
  World& ann = Join("Ann");
  transport->silenceLimit = 30;
  const auto silent = transport->Connect("127.0.0.1", net.Port());
  // Over a real socket the steps can outrun the connection, so the silence is timed from its arrival.
  Until([&] { return net.Connections().size() == 2; });
  const double arrival = server.Time();
  Until([&] { return server.Time() > arrival + 45; });
  EXPECT_EQ(log.Count("timed out"), 1);
  EXPECT_TRUE(ann.Client().IsConnected());
}

// Silence is timed by the world's clock, which only sockets in step keep up with.
INSTANTIATE_TEST_SUITE_P(Over, Deaf, testing::Values(Medium::Memory, Medium::Tcp, Medium::Tls));

// Players that stop reading beside a chatter hold what they are sent in the server, for each and for all of them, only
// up to the limits, and are closed past them; the player who reads plays on.
TEST_F(Network, LoggedInPeersThatStopReadingHoldNoMoreThanTheLimits) {
  Listen();
  net.limits.mostUnsentBytes = 300'000;
  net.limits.mostUnsentInAll = 500'000;
  // One step's chat for each, and what a login sends.
  constexpr size_t kSlack = 64 * 1024;
  World& ann = Join("Ann");
  const ConnectionId annConnection = OnServer(ann).OwnerConnection();
  std::vector<std::unique_ptr<Link>> deaf;
  for (int player = 0; player < 3; ++player) {
    deaf.push_back(transport->Connect("127.0.0.1", net.Port()));
    deaf.back()->Send(Frame(FrameKind::Message, EncodeMessage(Hello{fmt::format("Deaf {}", player)})).Data());
  }
  Until([&] {
    const auto connections = net.Connections();
    return connections.size() == 4 &&
           std::ranges::all_of(connections, [&](ConnectionId connection) { return net.IsAuthenticated(connection); });
  });
  const LogCapture log;
  const auto chatUntil = [&](size_t closed) {
    Until([&] {
      for (const ConnectionId connection : net.Connections()) net.Send(connection, Secret{std::vector<int>(2'000)});
      return ended.size() >= closed;
    });
  };
  // What waits for each link is what the server holds for it.
  const auto unread = [](Link& link) {
    Bytes waiting;
    link.Receive(waiting);
    return waiting.size();
  };

  chatUntil(1);
  size_t heldInAll = 0;
  for (const auto& link : deaf) heldInAll += unread(*link);
  EXPECT_LE(heldInAll, net.limits.mostUnsentInAll + kSlack);
  EXPECT_GE(heldInAll, net.limits.mostUnsentInAll);

  // The other two, each alone.
  net.limits.mostUnsentInAll = SIZE_MAX;
  chatUntil(3);
  for (const auto& link : deaf) EXPECT_LE(unread(*link), net.limits.mostUnsentBytes + kSlack);
  EXPECT_EQ(log.Count("does not read"), 3);
  EXPECT_THAT(ended, testing::Not(testing::Contains(annConnection)));
  Own(ann).CmdHeal(1);
  Until([&] { return Own(ann).hp == 1; });
}

// A socket of an attacker's machine, which the server sees at an address of its own.
class RawSocket {
 public:
  explicit RawSocket(uint16_t port, const char* from = "127.0.0.2")
      : _socket(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
    sockaddr_in local{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}, .sin_zero = {}};
    sockaddr_in server = local;
    inet_pton(AF_INET, from, &local.sin_addr);
    inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
    server.sin_port = htons(port);
    if (bind(_socket, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
        (connect(_socket, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0 && errno != EINPROGRESS)) {
      throw std::runtime_error(fmt::format("Cannot connect from {}", from));
    }
  }
  RawSocket(const RawSocket&) = delete;
  ~RawSocket() { ::close(_socket); }

  void Send(uint8_t byte) const { ::send(_socket, &byte, 1, MSG_NOSIGNAL); }
  // Whether the server has closed it. What a TLS server says before it does is ignored.
  bool IsClosed() const {
    std::array<uint8_t, 256> buffer{};
    ssize_t size = 0;
    while ((size = ::recv(_socket, buffer.data(), buffer.size(), 0)) > 0) {
    }
    return size == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
  }

 private:
  int _socket;
};

class Limits : public Network, public testing::WithParamInterface<Medium> {
 protected:
  // What the system allows is not this test's to judge, so a shortage says so rather than fail as a refused socket.
  static std::optional<std::string> FileShortage(rlim_t wanted) {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur >= wanted) return std::nullopt;
    return fmt::format("This test needs {} open files and may have {} (ulimit -n)", wanted, files.rlim_cur);
  }

  void Run(double seconds) {
    for (const double end = server.Time() + seconds; server.Time() < end;) Step();
  }
};

TEST_P(Limits, IdleAndTricklingSocketsFromOneAddressLeaveAPlayersLoginAnsweredAtOnce) {
  constexpr int kAttackers = 2'000;
  // Beside the attackers' own: the server's, the players' and the transports'.
  if (const auto shortage = FileShortage(kAttackers + 100)) GTEST_FAIL() << *shortage;
  Listen(GetParam());
  // Long, since over a real socket the steps outrun the connections.
  net.limits = {.mostConnections = 64, .mostPerAddress = 16, .loginSeconds = 1200, .frameSeconds = 600};
  const LogCapture log;
  const double start = server.Time();
  std::vector<std::unique_ptr<RawSocket>> attackers;
  for (int i = 0; i < kAttackers; ++i) attackers.push_back(std::make_unique<RawSocket>(net.Port()));
  Until([&] { return net.Connections().size() == 16; });
  // The listener is still refusing the rest. Which sockets it let in depends on the order in which their connections
  // completed, not on the order in which they began.
  Until([&] { return std::ranges::count_if(attackers, &RawSocket::IsClosed) == kAttackers - 16; });
  std::vector<const RawSocket*> admitted;
  for (const auto& attacker : attackers) {
    if (!attacker->IsClosed()) admitted.push_back(attacker.get());
  }
  // A frame that would take hours to arrive: every other socket let in sends a byte of it every ten seconds, until
  // `done`. When the server reads each byte is the sockets' affair, so the drops are waited for, not timed.
  const Bytes frame = Frame(FrameKind::Message, EncodeMessage(Hello{std::string(500, 'E')})).Data();
  size_t trickled = 0;
  const auto trickleUntil = [&](const std::function<bool()>& done) {
    for (; !done(); ++trickled) {
      for (size_t i = 1; i < admitted.size(); i += 2) admitted[i]->Send(frame.at(trickled));
      for (const double end = server.Time() + 10; server.Time() < end && !done();) Step();
    }
  };
  trickleUntil([&] { return server.Time() >= start + 10; });
  EXPECT_EQ(net.Connections().size(), 16u);

  World& ann = Join("Ann");
  EXPECT_EQ(net.Connections().size(), 17u) << "the attackers still hold what they were let have";

  // Those that were let in go once their frame, or their login, is late: the trickling ones first.
  trickleUntil([&] { return net.Connections().size() <= 9; });
  EXPECT_EQ(net.Connections().size(), 9u);
  trickleUntil([&] { return net.Connections().size() <= 1; });
  EXPECT_EQ(net.Connections().size(), 1u);
  // Their sockets are closed on a thread of the transport's own.
  Until([&] { return std::ranges::all_of(attackers, &RawSocket::IsClosed); });
  EXPECT_TRUE(ann.Client().IsConnected());
  EXPECT_LE(log.lines.size(), 1 + server.Time() / 60) << "a line a minute";
  EXPECT_THAT(log.lines, testing::Each(testing::ContainsRegex("^(Refused|Closed) [0-9]+ ")));
}

// Admission waits on no deadline, so it runs free too, where the listener's thread admits while the game steps.
class Admission : public Limits {};

TEST_P(Admission, AFullHouseRefusesAtOnceAndThePlayersInPlayGoOn) {
  Listen(GetParam());
  net.limits.mostConnections = 2;
  World& ann = Join("Ann");
  World& bob = Join("Bob");
  const LogCapture log;
  const auto refused = transport->Connect("127.0.0.1", net.Port());
  Until([&] { return refused->State() == LinkState::Closed; });
  EXPECT_EQ(net.Connections().size(), 2u);
  Own(ann).CmdHeal(1);
  Until([&] { return OnServer(ann).hp == 1; });
  EXPECT_THAT(log.lines, ElementsAre(testing::HasSubstr("Refused 1 new connections with 2 open")));

  // The place of one who leaves, and his address's share, are free for the next.
  net.limits.mostPerAddress = 2;
  bob.Client().Disconnect();
  Until([&] { return net.Connections().size() == 1; });
  World& cid = Dial(transport);
  cid.Client().Send(Hello{"Cid"});
  Until([&] { return cid.Client().LocalPlayer() || !cid.Client().IsActive(); });
  EXPECT_TRUE(cid.Client().LocalPlayer());
}

TEST_P(Admission, AHouseFullOfStrangersMakesRoomForALoginByClosingTheStalest) {
  Listen(GetParam());
  // Within a quarter of the top, each newcomer takes the place of the stalest stranger.
  net.limits.mostConnections = 8;
  World& ann = Join("Ann");
  // The stalest, but from the address that Ann logged in from, which goes last.
  const RawSocket fromAnnsAddress(net.Port(), "127.0.0.1");
  Until([&] { return net.Connections().size() == 2; });
  std::vector<std::unique_ptr<RawSocket>> strangers;
  for (int i = 0; i < 12; ++i) strangers.push_back(std::make_unique<RawSocket>(net.Port()));
  const auto closed = [&] { return std::ranges::count_if(strangers, &RawSocket::IsClosed); };
  // The last of its places are kept for those who take the place of another. The listener's thread answers them while
  // the game steps, and one it answered after the first had a second would take that one's place, so the clock waits
  // until every one of them is answered.
  StepUntil([] {}, [&] { return closed() == 7; });
  Until([&] { return net.Connections().size() == 7; });

  const LogCapture log;
  World& bob = Join("Bob");
  Until([&] { return closed() == 8 && net.Connections().size() == 7; });
  EXPECT_FALSE(fromAnnsAddress.IsClosed());
  EXPECT_TRUE(ann.Client().IsConnected());
  EXPECT_TRUE(bob.Client().IsConnected());

  // A newcomer from an address that nobody has logged in from takes the place of a stranger that has had a second.
  server.Step(1);
  strangers.push_back(std::make_unique<RawSocket>(net.Port()));
  Until([&] { return closed() == 9 && net.Connections().size() == 7; });
  EXPECT_FALSE(strangers.back()->IsClosed());
  EXPECT_FALSE(fromAnnsAddress.IsClosed());
  server.Step(60);
  EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("connections that had not logged in, to make room")));
}

TEST_P(Limits, ALoggedInPeerWhoseFrameDoesNotEndIsDropped) {
  Listen(GetParam());
  net.limits.frameSeconds = 5;
  World& ann = Join("Ann");
  const auto link = transport->Connect("127.0.0.1", net.Port());
  Until([&] { return link->State() == LinkState::Open; });
  link->Send(Frame(FrameKind::Message, EncodeMessage(Hello{"Eve"})).Data());
  Until([&] { return net.Connections().size() == 2; });
  const LogCapture log;
  const Bytes ping = Frame::Of(FrameKind::Ping, 0.0).Data();
  const double sent = server.Time();
  link->Send(std::span(ping).first(3));
  Until([&] { return net.Connections().size() == 1; });
  EXPECT_GT(server.Time() - sent, 5);
  EXPECT_THAT(log.lines, ElementsAre(testing::HasSubstr("its frame has not arrived in time")));
  EXPECT_TRUE(ann.Client().IsConnected());
}

// Their deadlines are timed by the world's clock, which only sockets in step keep up with.
INSTANTIATE_TEST_SUITE_P(Over, Limits, testing::Values(Medium::Tcp, Medium::Tls));
INSTANTIATE_TEST_SUITE_P(Over, Admission,
                         testing::Values(Medium::Tcp, Medium::Tls, Medium::TcpRunningFree, Medium::TlsRunningFree));

}  // namespace
}  // namespace morvane
