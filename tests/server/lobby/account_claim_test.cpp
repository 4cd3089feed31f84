// Two servers on one database: an account is held by one of them at a time, whatever the other does meanwhile.
#include <gmock/gmock.h>

#include "database/repositories.h"
#include "platform/core/version.h"
#include "platform/net/memory_transport.h"
#include "platform/net/network_client.h"
#include "platform/net/network_server.h"
#include "server/lobby/morvane_network_authenticator.h"
#include "server/lobby/morvane_network_manager.h"
#include "support/test_database.h"

namespace morvane {
namespace {

using namespace std::chrono_literals;

const std::string kAccepted = "(accepted)";
const std::string kNoReply = "(no reply)";
const std::string kAlreadyLoggedIn = "already logged in";
constexpr double kLapse = 60;

// A bare client that keeps the last reply to its login.
class Visitor : public World {
 public:
  Visitor() : World(Role::Client, ShippedContent()) {
    auto& owner = Create<SceneObject>();
    Client().RegisterHandler<LoginResponseMessage>(
        owner,
        [this](const LoginResponseMessage& response) { reply = response.isSuccess ? kAccepted : *response.message; },
        Access::Anyone);
  }

  void SendLogin(const std::string& login) {
    reply = kNoReply;
    Client().Send(LoginMessage{login, kTestPassword, std::string(ProgramVersion())});
  }

  std::string reply = kNoReply;
};

// A server of its own address, with its own network and its own way to the shared database, which the test may hold.
class Server {
 public:
  Server(const std::shared_ptr<DocumentStore>& database, std::string address)
      : store(std::make_shared<FaultyStore>(database)), _address(std::move(address)) {
    Start();
  }

  void Start() {
    _visitors.clear();
    world.reset();
    OpenDatabase(world.emplace(), store);
    world->Server().Configure(_transport, "127.0.0.1", TestServerPort);
    world->Create<MorvaneNetworkAuthenticator>();
    world->Create<MorvaneNetworkManager>().networkAddress = _address;
    MorvaneNetworkManager::Singleton(*world)->StartServer();
  }

  Visitor& Connect() {
    Visitor& visitor = _visitors.emplace_back();
    visitor.Client().Configure(_transport);
    visitor.Client().Connect("127.0.0.1", TestServerPort);
    while (!visitor.Client().IsConnected()) {
      world->Step(0);
      visitor.Step(0);
    }
    return visitor;
  }

  void AddWorlds(std::vector<World*>& worlds) {
    if (!world) return;
    worlds.push_back(&*world);
    for (Visitor& visitor : _visitors) worlds.push_back(&visitor);
  }

  static constexpr uint16_t TestServerPort = 7272;
  const std::shared_ptr<FaultyStore> store;
  std::optional<TestWorld> world;

 private:
  std::string _address;
  std::shared_ptr<Transport> _transport = std::make_shared<MemoryTransport>();
  std::deque<Visitor> _visitors;
};

class AccountClaim : public testing::Test {
 protected:
  void Run(double seconds = 0.2) {
    std::vector<World*> worlds;
    for (Server* server : {&_east, &_west}) server->AddWorlds(worlds);
    StepWorlds(worlds, seconds);
  }

  std::string LogIn(Server& server, const std::string& login) {
    Visitor& visitor = server.Connect();
    visitor.SendLogin(login);
    Run();
    return visitor.reply;
  }

  static Account Stored(const std::string& login) { return AccountRepository::GetByLogin(login).value(); }

  void HoldWrites() {
    for (Server* server : {&_east, &_west}) server->store->HoldWrites();
  }

  void Release() {
    for (Server* server : {&_east, &_west}) server->store->Release();
  }

  const std::shared_ptr<DocumentStore> _database = OpenMemoryStore();
  Server _east{_database, "10.0.0.1"}, _west{_database, "10.0.0.2"};
};

// The store holds both logins' writes, and lets them go together: each server has found the account free.
TEST_F(AccountClaim, OfTwoServersThatLogAnAccountInAtOnceOnlyOneGetsIt) {
  for (const std::string login : {"ann", "bob", "cat"}) {
    StoreAccount(login);
    Visitor& east = _east.Connect();
    Visitor& west = _west.Connect();
    HoldWrites();
    east.SendLogin(login);
    west.SendLogin(login);
    Run(0.5);
    Release();
    Run();

    EXPECT_THAT(std::vector({east.reply, west.reply}), testing::UnorderedElementsAre(kAccepted, kAlreadyLoggedIn))
        << login;
    EXPECT_EQ(Stored(login).ClaimedBy, east.reply == kAccepted ? "10.0.0.1" : "10.0.0.2") << login;
  }
}

TEST_F(AccountClaim, AnAccountInUseOnOneServerIsRefusedOnTheOtherUntilItsConnectionEnds) {
  StoreAccount("ann");
  Visitor& ann = _east.Connect();
  ann.SendLogin("ann");
  Run();
  ASSERT_EQ(ann.reply, kAccepted);
  // However long it plays: its server renews the claim.
  for (int minute = 0; minute < 5; ++minute) {
    Run(kLapse);
    EXPECT_EQ(LogIn(_west, "ann"), kAlreadyLoggedIn) << minute;
  }

  ann.Client().Disconnect();
  Run();
  EXPECT_EQ(Stored("ann").ClaimedBy, "");
  EXPECT_EQ(LogIn(_west, "ann"), kAccepted);
  EXPECT_EQ(LogIn(_east, "ann"), kAlreadyLoggedIn);
}

// A server that dies frees nothing; once its claims have lapsed another may take its accounts, and when it starts
// again it frees only what it still holds.
TEST_F(AccountClaim, AServerThatDiedLosesItsAccountsOnceItsClaimsLapse) {
  StoreAccount("ann");
  StoreAccount("idle");
  ASSERT_EQ(LogIn(_east, "ann"), kAccepted);
  ASSERT_EQ(LogIn(_east, "idle"), kAccepted);
  _east.world->Abandon();
  _east.world.reset();

  Run(kLapse - 1);
  EXPECT_EQ(LogIn(_west, "ann"), kAlreadyLoggedIn);
  Run(1);
  EXPECT_EQ(LogIn(_west, "ann"), kAccepted);

  _east.Start();
  EXPECT_EQ(Stored("ann").ClaimedBy, "10.0.0.2");
  EXPECT_EQ(Stored("idle").ClaimedBy, "");
  EXPECT_EQ(LogIn(_east, "ann"), kAlreadyLoggedIn);
  EXPECT_EQ(LogIn(_east, "idle"), kAccepted);
}

// As a login's claim that the database carried out after answering it as failed, or after its deadline had passed.
TEST_F(AccountClaim, AClaimThatNobodyOnItsServerHoldsIsFreedAtTheNextRenewal) {
  StoreAccount("ann");
  AccountRepository::UpdateOne(Stored("ann").Id, &Account::ClaimedBy, "10.0.0.1");
  AccountRepository::UpdateOne(Stored("ann").Id, &Account::ClaimRenewed, _east.world->UtcNow());
  AccountRepository::UpdateOne(Stored("ann").Id, &Account::IsLogged, true);
  Run(1);
  EXPECT_EQ(LogIn(_west, "ann"), kAlreadyLoggedIn);

  Run(kLapse / 3);
  EXPECT_EQ(Stored("ann").ClaimedBy, "");
  EXPECT_FALSE(Stored("ann").IsLogged);
  EXPECT_EQ(LogIn(_west, "ann"), kAccepted);
}

}  // namespace
}  // namespace morvane
