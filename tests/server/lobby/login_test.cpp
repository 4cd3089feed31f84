// Registration, login, and the ways in which an account becomes free again.
#include <gmock/gmock.h>

#include "database/repositories.h"
#include "platform/core/version.h"
#include "platform/net/channel.h"
#include "platform/net/memory_transport.h"
#include "platform/net/network_client.h"
#include "platform/net/network_server.h"
#include "platform/net/tcp_transport.h"
#include "server/lobby/morvane_network_authenticator.h"
#include "server/lobby/morvane_network_manager.h"
#include "server/server_settings.h"
#include "support/log_capture.h"
#include "support/stored_dates.h"
#include "support/test_database.h"
#include "support/test_mongodb.h"

namespace morvane {
namespace {

using testing::ElementsAre;
using testing::Field;

const std::string kAccepted = "(accepted)";
const std::string kNoReply = "(no reply)";
constexpr char kOwnAddress[] = "10.0.0.1";

// A bare client that keeps the last reply it got.
class Visitor : public World {
 public:
  Visitor() : World(Role::Client, ShippedContent()) {
    auto& owner = Create<SceneObject>();
    const auto keep = [this](const auto& response) {
      reply = response.isSuccess ? kAccepted : *response.message;
      ++replies;
    };
    Client().RegisterHandler<LoginResponseMessage>(owner, keep, Access::Anyone);
    Client().RegisterHandler<AccountCreateResponseMessage>(owner, keep, Access::Anyone);
  }

  std::string reply;
  int replies = 0;
};

class Login : public testing::Test {
 protected:
  Login() : Login(std::make_shared<FaultyStore>()) {}
  explicit Login(std::shared_ptr<FaultyStore> store) : _store(std::move(store)) { StartServer(); }

  void StartServer() {
    _server.reset();
    OpenDatabase(_server.emplace(), _store);
    _server->Shared<ServerSettings>().attempts = _limits;
    _server->Server().Configure(_transport, "127.0.0.1", _port);
    _server->Create<MorvaneNetworkAuthenticator>();
    _server->Create<MorvaneNetworkManager>().networkAddress = kOwnAddress;
    MorvaneNetworkManager::Singleton()->StartServer();
  }

  Visitor& Connect() {
    Visitor& visitor = _visitors.emplace_back();
    visitor.Client().Configure(_transport);
    visitor.Client().Connect("127.0.0.1", _server->Server().Port());
    while (visitor.Client().IsActive() && !visitor.Client().IsConnected()) {
      _server->Step(0);
      visitor.Step(0);
    }
    return visitor;
  }

  void Run(double seconds = 0.2) {
    std::vector<World*> worlds{&*_server};
    for (Visitor& visitor : _visitors) worlds.push_back(&visitor);
    StepWorlds(worlds, seconds);
  }

  template <class Message>
  std::string Ask(Visitor& visitor, const Message& message) {
    visitor.reply = kNoReply;
    visitor.Client().Send(message);
    Run();
    // A socket takes its own time, so keep going until it has brought a reply or the connection is given up.
    while (_port == kAnyPort && visitor.reply == kNoReply && visitor.Client().IsActive()) Run();
    return visitor.reply;
  }

  std::string LogIn(Visitor& visitor, const std::string& login, const std::string& password = kTestPassword) {
    return Ask(visitor, LoginMessage{login, password, std::string(ProgramVersion())});
  }

  // A stored account's login sent to a store that holds every call, as a database that has stopped answering.
  Visitor& SendLoginToAHeldStore(const std::string& login) {
    StoreAccount(login);
    Visitor& visitor = Connect();
    _store->Hold();
    visitor.Client().Send(LoginMessage{login, kTestPassword, std::string(ProgramVersion())});
    return visitor;
  }

  // Once the held store answers, the account is free, and a login on a new connection gets in.
  void ExpectFreeOnceTheStoreAnswers(const std::string& login) {
    _store->Release();
    Run();
    EXPECT_FALSE(Stored(login.c_str()).IsLogged);
    EXPECT_EQ(LogIn(Connect(), login, kTestPassword), kAccepted);
  }

  bool RunUntilAnswered(const Visitor& visitor, double mostSeconds) {
    const int before = visitor.replies;
    for (double waited = 0; waited < mostSeconds && visitor.replies == before; waited += 0.1) Run(0.1);
    return visitor.replies > before;
  }

  static Account Stored(const char* login) { return AccountRepository::GetByLogin(login).value(); }

  static void StoreOnline(const std::string& name, const char* server) {
    Character character = StoreCharacter(name, Stored(name.c_str()).Id);
    character.Online = true;
    character.Server = server;
    CharacterRepository::Update(character);
  }

  // As another server that is running stores an account it holds.
  void StoreHeldElsewhere(const std::string& login, const char* server) {
    Account account = StoreAccount(login);
    account.IsLogged = true;
    account.ClaimedBy = server;
    account.ClaimRenewed = _server->UtcNow();
    AccountRepository::Update(account);
    StoreOnline(login, server);
  }

  static constexpr uint16_t kAnyPort = 0;

  AttemptLimits _limits;
  const std::shared_ptr<FaultyStore> _store;
  std::shared_ptr<Transport> _transport = std::make_shared<MemoryTransport>();
  uint16_t _port = 7272;
  std::optional<TestWorld> _server;
  std::deque<Visitor> _visitors;
};

TEST_F(Login, OverASocketAClientRegistersAndGetsEachAnswerToALogin) {
  _transport = MakeTcpTransport();
  // The worlds step far faster than a real socket answers, and the listener hands new connections over from a
  // thread of its own, so the client's silence would count many seconds before the server has even taken it.
  _transport->silenceLimit = 0;
  _port = kAnyPort;
  StartServer();
  Visitor& ann = Connect();

  ASSERT_EQ(Ask(ann, AccountCreateMessage{"Żaneta", "secret", "secret", "z@example.org"}), kAccepted);
  EXPECT_EQ(Ask(ann, LoginMessage{"Żaneta", "secret", "0.1"}), "outdated version");
  EXPECT_EQ(LogIn(ann, "Żaneta", "Secret"), "invalid account");
  EXPECT_EQ(LogIn(ann, "nobody", "secret"), "invalid account");
  const ConnectionId connection = _server->Server().Connections().at(0);
  EXPECT_FALSE(_server->Server().IsAuthenticated(connection));
  EXPECT_EQ(Stored("Żaneta").Version, 0);

  const UtcTime before = _server->UtcNow();
  EXPECT_EQ(LogIn(ann, "żANETA", "secret"), kAccepted);
  EXPECT_TRUE(_server->Server().IsAuthenticated(connection));
  EXPECT_TRUE(Stored("Żaneta").IsLogged);
  EXPECT_GT(Stored("Żaneta").Lastlogin, before);
  EXPECT_EQ(LogIn(Connect(), "Żaneta", "secret"), "already logged in");
}

// The server of the back end, made before the fixture's store and ended after it.
struct BackEnd {
  std::shared_ptr<FaultyStore> Open(const std::string& name) {
    return std::make_shared<FaultyStore>(name == "MongoDb" ? server.emplace().OpenNewDatabase() : OpenMemoryStore());
  }

  std::optional<TestMongoDb> server;
};

class LoginOn : private BackEnd, public Login, public testing::WithParamInterface<std::string> {
 protected:
  LoginOn() : Login(Open(GetParam())) {}
};

INSTANTIATE_TEST_SUITE_P(BackEnds, LoginOn, testing::Values("Sqlite", "MongoDb"),
                         [](const auto& info) { return info.param; });

// Both are written on a database thread, where no world runs.
TEST_P(LoginOn, ANewAccountAndItsFirstLoginAreStoredWithTheTimeOfTheirRequest) {
  using namespace std::chrono;
  const UtcTime today = sys_days(2026y / 12 / 30) + 12h;
  _server->SetUtcNow(today);
  Visitor& ann = Connect();
  ASSERT_EQ(Ask(ann, AccountCreateMessage{"Ann", "secret", "secret", "ann@example.org"}), kAccepted);
  const Account made = Stored("Ann");
  EXPECT_GE(made.SystemDateCreate, today);
  EXPECT_EQ(made.SystemDateModifier, made.SystemDateCreate);

  const UtcTime asked = made.SystemDateCreate + 1h;
  _server->SetUtcNow(asked);
  ASSERT_EQ(LogIn(ann, "Ann", "secret"), kAccepted);
  const Account loggedIn = Stored("Ann");
  EXPECT_EQ(loggedIn.SystemDateCreate, made.SystemDateCreate);
  EXPECT_GE(loggedIn.SystemDateModifier, asked);
  EXPECT_THAT(DatesOutside(*_store, UtcTime{}, _server->UtcNow()), testing::IsEmpty());
}

TEST_F(Login, RegistrationGivesTheFirstRefusalThatApplies) {
  _limits.registrationPerAddress.free = _limits.registrationPerAccount.free = 100;
  StartServer();
  StoreAccount("Żaneta");
  const std::string twenty(20, 'x');
  const std::string longestEmail(254, 'e');
  const std::pair<AccountCreateMessage, std::string> cases[] = {
      {{twenty + "x", {}, {}, {}}, "Login is too long! (max 20 letters)"},
      {{std::string(19, 'x') + "😀", "pass", "pass", "a"}, "Login is too long! (max 20 letters)"},
      {{"żż", "", "", "a"}, "Login is too short! (minium 3 letters)"},
      {{"ann", twenty + "x", "", "a"}, "Password is too long! (max 20 letters)"},
      {{"ann", "żżż", "", "a"}, "Password is too short! (minium 4 letters)"},
      {{"ann", "pass", twenty + "x", "a"}, "Repeat password is too long! (max 20 letters)"},
      {{"żANETA", "pass", "Pass", "a"}, "Passwords do not match!"},
      {{"żANETA", "pass", "pass", "żaneta@example.org"}, "Account with name żANETA already exists!"},
      {{"ann", "pass", "pass", "żaneta@EXAMPLE.org"}, "Account with email żaneta@EXAMPLE.org already exists!"},
      {{"ann", "pass", "pass", longestEmail + "e"}, "Email is too long! (max 254 letters)"},
      {{{}, "pass", "pass", "a"}, kNoReply},
      {{"ann", {}, "pass", "a"}, kNoReply},
      {{"ann", "pass", {}, "a"}, kNoReply},
      {{"ann", "pass", "pass", {}}, kNoReply},
      {{"ann", "pass", "pass", longestEmail}, kAccepted},
      {{"bob", "pass", "pass", "b"}, kAccepted},
      {{twenty, twenty, twenty, "c"}, kAccepted},
  };
  Visitor& visitor = Connect();
  for (const auto& [message, reply] : cases) EXPECT_EQ(Ask(visitor, message), reply);

  EXPECT_EQ(AccountRepository::Query().Count(), 4U);
  EXPECT_EQ(Stored("ann").Salt.size(), 28U);
  EXPECT_NE(Stored("ann").Password, Stored("bob").Password);
}

// Another server registers the rival just before this one's write, after this one has looked.
TEST_F(Login, ARegistrationThatAnotherServerMakesMeanwhileIsRefusedByTheDatabase) {
  _limits.registrationPerAddress.free = _limits.registrationPerAccount.free = 100;
  StartServer();
  const std::tuple<const char*, const char*, std::string> cases[] = {
      {"ANN", "zed@example.org", "Account with name Ann already exists!"},
      {"Zed", "ANN@EXAMPLE.ORG", "Account with email ann@example.org already exists!"},
  };
  for (const auto& [login, email, refusal] : cases) {
    bool raced = false;
    _store->FailWritesWhen([&raced, login, email](const StoreWrite& write) {
      if (write.collection != Account::kCollectionName || std::exchange(raced, true)) return false;
      Account rival;
      rival.Login = login;
      rival.Email = email;
      AccountRepository::Create(rival);
      return false;
    });
    EXPECT_EQ(Ask(Connect(), AccountCreateMessage{"Ann", "secret", "secret", "ann@example.org"}), refusal) << login;
    EXPECT_TRUE(raced);
    EXPECT_THAT(AccountRepository::GetAll(), ElementsAre(Field(&Account::Login, login)));
    AccountRepository::DeleteAll();
  }
}

TEST_F(Login, ARefusalChangesNothing) {
  StoreAccount("ann");
  StoreAccount("bob");
  StoreHeldElsewhere("away", "10.0.0.2");
  AccountRepository::UpdateOne(StoreAccount("cheat").Id, &Account::Banned, true);
  Visitor& ann = Connect();
  Visitor& other = Connect();
  ASSERT_EQ(LogIn(ann, "ann"), kAccepted);
  const int written = _store->BatchesWritten();

  EXPECT_EQ(LogIn(ann, "bob"), "already logged in");
  EXPECT_EQ(LogIn(other, "ann"), "already logged in");
  EXPECT_EQ(LogIn(other, "ann", "wrong"), "invalid account");
  EXPECT_EQ(LogIn(other, "away"), "already logged in");
  EXPECT_EQ(LogIn(other, "cheat"), "invalid account");
  EXPECT_EQ(Ask(other, LoginMessage{"bob", {}, std::string(ProgramVersion())}), kNoReply);
  other.Client().Disconnect();
  Run();
  EXPECT_EQ(_store->BatchesWritten(), written);

  // Another server's start may clear the flag; this server's lobby still knows.
  AccountRepository::UpdateOne(Stored("ann").Id, &Account::IsLogged, false);
  EXPECT_EQ(LogIn(Connect(), "ann"), "already logged in");
}

TEST_F(Login, AnAccountIsFreeOnceItsConnectionEndsEvenIfTheDatabaseWasAway) {
  StoreAccount("ann");
  ASSERT_EQ(LogIn(Connect(), "ann"), kAccepted);
  _visitors.back().Client().Disconnect();
  Run();
  ASSERT_EQ(LogIn(Connect(), "ann"), kAccepted);

  const LogCapture log;
  _store->FailWrites();
  _visitors.back().Client().Disconnect();
  Run(7);
  EXPECT_TRUE(Stored("ann").IsLogged);
  _store->Recover();
  Run(5);
  EXPECT_EQ(LogIn(Connect(), "ann"), kAccepted);
}

TEST_F(Login, ALoginThatCannotBeStoredIsNotAccepted) {
  const LogCapture log;
  StoreAccount("ann");
  Visitor& ann = Connect();

  _store->FailNextWrites(1);
  EXPECT_EQ(LogIn(ann, "ann"), "Server is busy, try again");
  EXPECT_FALSE(_server->Server().IsAuthenticated(_server->Server().Connections().at(0)));
  EXPECT_EQ(LogIn(ann, "ann"), kAccepted);
}

TEST_F(Login, ADatabaseThatFailsGetsEveryRequestAnAnswer) {
  const LogCapture log;
  StoreAccount("ann");
  Visitor& visitor = Connect();
  _store->FailReads();
  EXPECT_EQ(LogIn(visitor, "ann"), "Server is busy, try again");
  EXPECT_EQ(Ask(visitor, AccountCreateMessage{"bob", "pass", "pass", "b@example.org"}), "Server is busy, try again");
  _store->Recover();
  _store->FailWrites();
  EXPECT_EQ(Ask(visitor, AccountCreateMessage{"bob", "pass", "pass", "b@example.org"}), "Server is busy, try again");
  _store->Recover();
  EXPECT_FALSE(AccountRepository::GetByLogin("bob"));
  EXPECT_EQ(LogIn(visitor, "ann"), kAccepted);
}

TEST_F(Login, TheWorldStepsAndAnswersOthersWhileALoginWaitsForTheDatabase) {
  StoreAccount("ann");
  Visitor& ann = Connect();
  Visitor& late = Connect();

  _store->Hold();
  ann.Client().Send(LoginMessage{"ann", kTestPassword, std::string(ProgramVersion())});
  const uint64_t before = _server->FrameCount();
  Run(1);
  EXPECT_EQ(_server->FrameCount(), before + 50);
  EXPECT_EQ(ann.replies, 0);
  EXPECT_EQ(LogIn(late, "ann", kTestPassword) + "/" + Ask(late, LoginMessage{"ann", "x", "0.1"}),
            kNoReply + "/outdated version");

  _store->Release();
  Run();
  EXPECT_EQ(ann.reply, kAccepted);
  EXPECT_TRUE(Stored("ann").IsLogged);
  EXPECT_EQ(LogIn(late, "ann"), "already logged in");
}

// Behind a database that has fallen this far behind, a crowd's fresh logins are turned away at once rather than queued
// behind it, so that the requests of those already logging in still start before their deadline.
TEST_F(Login, ANewLoginIsTurnedAwayAtOnceWhileTheDatabaseIsFarBehind) {
  StoreAccount("ann");
  StoreAccount("bob");
  Visitor& ann = Connect();
  Visitor& bob = Connect();
  _store->Hold();
  ann.Client().Send(LoginMessage{"ann", kTestPassword, std::string(ProgramVersion())});
  Run(2);
  EXPECT_EQ(LogIn(bob, "bob"), "Server is busy, try again");

  _store->Release();
  Run();
  EXPECT_EQ(ann.reply, kAccepted);
  EXPECT_EQ(LogIn(bob, "bob"), kAccepted);
}

// So are those beyond the few that may wait for it at once, however young the wait.
TEST_F(Login, LoginsBeyondThoseThatMayWaitTogetherAreTurnedAwayAtOnce) {
  constexpr int kMostWaiting = 32;
  std::vector<Visitor*> crowd;
  for (int i = 0; i <= kMostWaiting; ++i) {
    StoreAccount(fmt::format("player{}", i));
    _transport->localAddress = fmt::format("10.8.0.{}", i + 1);
    crowd.push_back(&Connect());
  }
  _transport->localAddress.clear();
  _store->Hold();
  for (int i = 0; i < kMostWaiting; ++i) {
    crowd[i]->Client().Send(LoginMessage{fmt::format("player{}", i), kTestPassword, std::string(ProgramVersion())});
  }
  Run(0.1);
  EXPECT_EQ(LogIn(*crowd.back(), fmt::format("player{}", kMostWaiting)), "Server is busy, try again");
  _store->Release();
  Run();
  for (int i = 0; i < kMostWaiting; ++i) EXPECT_EQ(crowd[i]->reply, kAccepted) << i;
  EXPECT_EQ(LogIn(*crowd.back(), fmt::format("player{}", kMostWaiting)), kAccepted);
}

TEST_F(Login, AConnectionThatEndsWhileItsLoginIsReadLeavesTheAccountFree) {
  Visitor& gone = SendLoginToAHeldStore("ann");
  Run(1);
  gone.Client().Disconnect();
  Run(1);
  ExpectFreeOnceTheStoreAnswers("ann");
}

// A database that hangs keeps a login that has reached it for as long as its driver waits; the login is answered before
// the limit for logging in would close its connection without a word, and the account is free once the database
// answers.
TEST_F(Login, ALoginThatTheDatabaseKeepsIsAnsweredBusyBeforeItsConnectionIsClosed) {
  Visitor& kept = SendLoginToAHeldStore("ann");
  Run(7.5);
  EXPECT_EQ(kept.replies, 0);
  Run(1);
  EXPECT_EQ(kept.reply, "Server is busy, try again");
  EXPECT_FALSE(kept.Client().IsConnected());
  ExpectFreeOnceTheStoreAnswers("ann");
}

TEST_F(Login, TwoRegistrationsOfOneLoginWaitForTheDatabaseAndOnlyOneIsMade) {
  Visitor& ann = Connect();
  Visitor& bob = Connect();
  _store->Hold();
  ann.Client().Send(AccountCreateMessage{"owl", "secret", "secret", "a@example.org"});
  bob.Client().Send(AccountCreateMessage{"Owl", "secret", "secret", "b@example.org"});
  Run(1);
  EXPECT_EQ(ann.replies + bob.replies, 0);

  _store->Release();
  Run();
  EXPECT_EQ(ann.reply, kAccepted);
  EXPECT_EQ(bob.reply, "Account with name Owl already exists!");
}

// Four database threads hang in the store; what waits behind them is refused once the deadline has passed, and is
// never carried out, while the four go on as soon as the store answers.
TEST_F(Login, LoginsAreRefusedOnceTheDeadlinePassesAndNothingWaitingIsLostOrDoneTwice) {
  const LogCapture log;
  const std::vector<std::string> names = {"ann", "bob", "cid", "dan", "eve"};
  std::vector<Visitor*> visitors;
  for (const std::string& name : names) {
    StoreAccount(name);
    visitors.push_back(&Connect());
  }

  _store->Hold();
  for (size_t i = 0; i < names.size(); ++i) {
    visitors[i]->Client().Send(LoginMessage{names[i], kTestPassword, std::string(ProgramVersion())});
  }
  Run(2);
  EXPECT_EQ(visitors.back()->replies, 0);
  EXPECT_EQ(log.Count("The database is behind: 1 requests wait and 4 are under way"), 1);
  Run(2);
  EXPECT_EQ(visitors.back()->reply, "Server is busy, try again");
  for (size_t i = 0; i + 1 < names.size(); ++i) EXPECT_EQ(visitors[i]->replies, 0) << names[i];

  _store->Release();
  Run();
  for (size_t i = 0; i + 1 < names.size(); ++i) EXPECT_EQ(visitors[i]->reply, kAccepted) << names[i];
  EXPECT_EQ(visitors.back()->replies, 1);
  EXPECT_FALSE(Stored("eve").IsLogged);
  EXPECT_EQ(LogIn(*visitors.back(), "eve"), kAccepted);
}

TEST_F(Login, ADamagedAccountIsNamedInTheLogAndItsLoginRefused) {
  const LogCapture log;
  const ObjectId id = StoreAccount("ann").Id;
  Document damaged = _store->Find("Account", {{kIdElement, id}}).at(0);
  damaged.Set("Password", 7);
  _store->Write(StoreWrite::Replace("Account", damaged));

  EXPECT_EQ(LogIn(Connect(), "ann"), "Server is busy, try again");
  EXPECT_TRUE(log.Has("Cannot read Account " + id.ToString()));
}

// Each of these connections sends a login a step, as fast as a flood would if nothing held it back.
TEST_F(Login, AFloodOfGuessesIsSlowedAndLoggedOnceAMinute) {
  const LogCapture log;
  StoreAccount("ann");
  StoreAccount("bob");
  // Given the time of the whole flood to log in, the guessers stay long enough for the waits to reach their cap.
  _server->Server().limits.loginSeconds = 60;
  std::vector<Visitor*> guessers;
  for (int connection = 0; connection < 4; ++connection) guessers.push_back(&Connect());
  const LoginMessage guess{"ANN", "guess", std::string(ProgramVersion())};

  for (int step = 0; step < 50 * 30; ++step) {
    for (Visitor* guesser : guessers) guesser->Client().Send(guess);
    Run(World::kFixedStep);
  }
  int answered = 0;
  for (const Visitor* guesser : guessers) answered += guesser->replies;
  // Five go through at once, and the waits then double from a second to eight: 1 + 2 + 4 + 8 + 8 fit in 30 s, and a
  // sixth 8 does not.
  EXPECT_EQ(answered, 10);
  EXPECT_EQ(guessers[0]->reply, "invalid account");

  // Another account from the same address is answered at once, since the address has room for more failures.
  EXPECT_EQ(LogIn(Connect(), "bob"), kAccepted);
  EXPECT_EQ(log.Count("From memory in the last minute"), 0);
  Run(31);
  ASSERT_EQ(log.Count("From memory in the last minute"), 1);
  const std::string& line =
      *std::ranges::find_if(log.lines, [](const std::string& line) { return line.starts_with("From memory"); });
  EXPECT_THAT(line, testing::HasSubstr("refused logins"));
  EXPECT_THAT(line, testing::HasSubstr("logins dropped"));

  // Once the guessers have gone, its owner gets in when the wait after the last guess has passed.
  for (Visitor* guesser : guessers) guesser->Client().Disconnect();
  Visitor& ann = Connect();
  ann.Client().Send(LoginMessage{"ann", kTestPassword, std::string(ProgramVersion())});
  EXPECT_TRUE(RunUntilAnswered(ann, 61));
  EXPECT_EQ(ann.reply, kAccepted);
}

TEST_F(Login, RegistrationsFromOneAddressWaitLongerAndLonger) {
  Visitor& visitor = Connect();
  const auto registration = [](int number) {
    const std::string login = fmt::format("player{}", number);
    return AccountCreateMessage{login, "pass", "pass", login + "@example.org"};
  };
  for (int number = 0; number < 3; ++number) EXPECT_EQ(Ask(visitor, registration(number)), kAccepted);
  EXPECT_EQ(Ask(visitor, registration(3)), kNoReply);
  Run(4.5);
  EXPECT_EQ(visitor.reply, kNoReply);
  Run(0.5);
  EXPECT_EQ(visitor.reply, kAccepted);
  // The next wait, of 10 s, outlives the time that a connection has to log in.
  EXPECT_EQ(Ask(visitor, registration(4)), kNoReply);
  EXPECT_FALSE(RunUntilAnswered(visitor, 20));
  EXPECT_FALSE(visitor.Client().IsConnected());
  EXPECT_EQ(AccountRepository::Query().Count(), 4U);
}

// What arrives in one read is counted as it is let through, not once it has been answered.
TEST_F(Login, RegistrationsSentTogetherPassOnlyWithinTheLimit) {
  const auto registration = [](const std::string& login) {
    return AccountCreateMessage{login, "pass", "pass", login + "@example.org"};
  };
  // One connection's are dropped while its first is under way.
  Visitor& one = Connect();
  for (int number = 0; number < 10; ++number) one.Client().Send(registration(fmt::format("one{}", number)));
  // Many connections of one address make no more than its three.
  std::vector<Visitor*> many;
  for (int connection = 0; connection < 8; ++connection) many.push_back(&Connect());
  for (size_t connection = 0; connection < many.size(); ++connection) {
    many[connection]->Client().Send(registration(fmt::format("many{}", connection)));
  }
  Run(1);
  EXPECT_EQ(one.replies, 1);
  EXPECT_EQ(AccountRepository::Query().Count(), 3U);
}

// A crowd that guesses at an account, one guess a connection, from more addresses than the per-address limit can
// tell apart, as a rented network would.
TEST_F(Login, ACrowdOfGuessersCannotKeepTheOwnerOut) {
  StoreAccount("ann");
  constexpr int kGuessers = 300, kAddresses = 2'000;
  const Bytes guess =
      Frame(FrameKind::Message, EncodeMessage(LoginMessage{"ann", "guess", std::string(ProgramVersion())})).Data();
  int nextAddress = 0;
  const auto guesser = [&] {
    _transport->localAddress = fmt::format("10.7.{}.{}", nextAddress / 250, nextAddress % 250);
    nextAddress = (nextAddress + 1) % kAddresses;
    auto link = _transport->Connect("127.0.0.1", _port);
    _transport->localAddress.clear();
    link->Send(guess);
    return link;
  };
  std::vector<std::unique_ptr<Link>> crowd;
  for (int i = 0; i < kGuessers; ++i) crowd.push_back(guesser());
  // Each goes once it is answered, or closed for not logging in, and another comes at once.
  const auto run = [&](double seconds) {
    for (double ran = 0; ran < seconds; ran += World::kFixedStep) {
      Run(World::kFixedStep);
      for (auto& link : crowd) {
        Bytes answer;
        link->Receive(answer);
        if (!answer.empty() || link->State() == LinkState::Closed) link = guesser();
      }
    }
  };
  // Until every address has guessed, and the account is slowed to its longest wait.
  run(80);

  // The owner from an address that has not guessed gets the account's next turn, and then, from an address that
  // has proved the password, goes at once.
  const auto tryOwner = [&](const std::string& address) {
    _transport->localAddress = address;
    Visitor& owner = Connect();
    _transport->localAddress.clear();
    owner.Client().Send(LoginMessage{"ann", kTestPassword, std::string(ProgramVersion())});
    const double sent = _server->Time();
    while (owner.replies == 0 && _server->Time() - sent < 10) run(World::kFixedStep);
    const double waited = _server->Time() - sent;
    const std::string reply = owner.reply;
    owner.Client().Disconnect();
    run(1);
    return std::pair(reply, waited);
  };
  for (const char* address : {"10.1.0.1", "10.1.0.2", "10.1.0.3"}) {
    const auto [reply, waited] = tryOwner(address);
    EXPECT_EQ(reply, kAccepted) << address;
    EXPECT_LE(waited, 8.5) << address;
  }
  for (int again = 0; again < 3; ++again) {
    const auto [reply, waited] = tryOwner("10.1.0.1");
    EXPECT_EQ(reply, kAccepted);
    EXPECT_LE(waited, 0.5);
  }
}

TEST_F(Login, AStopOrAQuitSavesAndLogsOutAllItCanPastAFailure) {
  const LogCapture log;
  for (const char* login : {"ann", "bob"}) StoreAccount(login);
  for (const bool quit : {false, true}) {
    StartServer();
    for (const char* login : {"ann", "bob"}) ASSERT_EQ(LogIn(Connect(), login), kAccepted);
    std::string saved;
    MorvaneNetworkManager& manager = *MorvaneNetworkManager::Singleton();
    manager.SavingPlayers.Connect([] { throw StoreError("The first player's save fails."); });
    manager.SavingPlayers.Connect([&] { saved += "player "; });
    manager.SavingGuilds.Connect([&] { saved += "guilds"; });
    // Ann's logout fails; the logouts of different accounts go on side by side, in no order.
    _store->FailWritesWhen(
        [ann = Stored("ann").Id](const StoreWrite& write) { return write.filter[kIdElement] == ann; });

    if (!quit) _server->Server().Stop();
    _server->Shutdown();

    EXPECT_EQ(saved, "player guilds");
    EXPECT_FALSE(_server->Server().IsActive());
    EXPECT_EQ(_store->Count("Account", {{"Login", "bob"}, {"IsLogged", false}}), 1U);
    _store->Recover();
  }
}

TEST_F(Login, AfterACrashAServerFreesItsOwnPlayersAndNotThoseOfAnother) {
  for (const char* login : {"idle", "here"}) {
    StoreAccount(login);
    ASSERT_EQ(LogIn(Connect(), login), kAccepted);
  }
  StoreOnline("here", kOwnAddress);
  StoreHeldElsewhere("away", "10.0.0.2");

  _server->Abandon();
  StartServer();

  EXPECT_EQ(LogIn(Connect(), "idle"), kAccepted);
  EXPECT_EQ(LogIn(Connect(), "here"), kAccepted);
  EXPECT_FALSE(CharacterRepository::GetByName("here")->Online);
  EXPECT_EQ(LogIn(Connect(), "away"), "already logged in");
  EXPECT_TRUE(Stored("away").IsLogged);
  EXPECT_TRUE(CharacterRepository::GetByName("away")->Online);
}

}  // namespace
}  // namespace morvane
