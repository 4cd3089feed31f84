/*
 * Gives a player's client the whole game, and follows each click or capital key with a settling of
 * the server, so that its answer has arrived on return.
 */
#include "support/gui/test_game.h"

#include "client/compose.h"

namespace morvane {

GameClient::GameClient(TestServer& server, const TestCharacter& character, DisplayOptions display)
    : ScreenClient(server, ComposeClient, character, std::move(display)), _server(server) {}

void GameClient::Click(std::string_view path) {
  screen.Click(path);
  _server.Settle();
}

void GameClient::Press(char capital) {
  screen.Press(capital);
  _server.Settle();
}

}  // namespace morvane
