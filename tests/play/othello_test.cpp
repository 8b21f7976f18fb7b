#include "world/minigames/othello.h"
#include "engine/core/find.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/text.h"
#include "framework/scene_name.h"
#include "framework/ui/menu/menu_manager.h"
#include "framework/ui/ui_animation.h"
#include "play/play_through.h"
#include "play/reversi_search.h"
#include "world/minigames/othello_cell.h"
#include "world/minigames/othello_manager.h"
#include "world/minigames/othello_select.h"
#include "world/steam_achievements.h"

namespace vandrel {
namespace {

using Phase = OthelloManager::Phase;

enum class Hand { Keys, Pad, Touch, Mouse };

class OthelloGame : public testing::Test {
 protected:
  OthelloGame() { game.Wait(0.3); }

  Othello& Board() { return *Find<Othello>(); }
  OthelloManager& Front() { return *OthelloManager::Instance(); }
  OthelloSelect& Cursor() { return *Board().OthelloSelectScript; }

  void Press(const std::string& line) {
    game.Do(line);
    game.Wait(0.1);
  }

  void Start(bool againstTheCow) {
    // The pointer over the square that is copied onto the board, before there is a board.
    const Vec3 square = Camera::Main()->WorldToViewportPoint(Board().cellTemplate->Position());
    Press(fmt::format("mouse {} {}", square.x - 0.01f, 0.99f - square.y));
    Press(fmt::format("mouse {} {}", square.x, 1 - square.y));
    Press("click Skip");
    ASSERT_EQ(Front().currentPhase, Phase::ChooseMode);
    if (!againstTheCow) Press("key Down");
    Press("key Space");
    ASSERT_EQ(Front().currentPhase, Phase::Battle);
  }

  /// Under the test's own rules, for the side to move.
  std::vector<glm::ivec2> LegalSquares() {
    std::vector<glm::ivec2> squares;
    for (const auto& [x, y] : ReversiSearch(Stones()).MovesFor(Board().player)) squares.emplace_back(x, y);
    return squares;
  }

  /// The move that turns the most stones, or the fewest.
  glm::ivec2 Choose(bool most) {
    const std::vector<glm::ivec2> squares = LegalSquares();
    const ReversiSearch rules(Stones());
    const Stone side = Board().player;
    const auto turned = [&](glm::ivec2 s) { return rules.TurnedBy({s.x, s.y}, side); };
    return most ? *std::ranges::max_element(squares, {}, turned) : *std::ranges::min_element(squares, {}, turned);
  }

  /// Plays `square` for the side to move and checks the board, the counts and whose turn follows against the rules.
  void PlayChecked(glm::ivec2 square, Hand hand) {
    const auto before = Stones();
    const Stone mover = Board().player;
    Play(square, hand);
    ExpectFollows(before, mover, {square.x, square.y});
  }

  /// A row of the board a line, "B" for Black, "W" for White.
  static std::string Picture(const std::vector<std::vector<Stone>>& stones) {
    std::string rows;
    for (size_t y = 0; y < stones.size(); ++y) {
      for (const auto& column : stones) rows += column[y] == Stone::Black ? 'B' : column[y] == Stone::White ? 'W' : '.';
      rows += '\n';
    }
    return rows;
  }

  /// The board is `before` with `move` played by `mover`, and the turn has passed as the rules say.
  void ExpectFollows(const std::vector<std::vector<Stone>>& before, Stone mover, ReversiSearch::Move move) {
    const auto after = ReversiSearch(before).After(move, mover);
    EXPECT_EQ(Picture(Stones()), Picture(after)) << "after " << move.x << "," << move.y;
    const Stone other = mover == Stone::Black ? Stone::White : Stone::Black;
    const ReversiSearch next(after);
    if (!next.MovesFor(other).empty()) {
      EXPECT_EQ(Board().player, other);
    } else if (!next.MovesFor(mover).empty()) {
      EXPECT_EQ(Board().player, mover) << "the other side passes";
    } else {
      EXPECT_EQ(Front().currentPhase, Phase::Result);
    }
    ExpectCountsShown();
  }

  /// Whichever of White's legal moves leads from `before` to the board as it is now, if one does.
  std::optional<ReversiSearch::Move> WhitesMove(const std::vector<std::vector<Stone>>& before) {
    const ReversiSearch rules(before);
    for (const ReversiSearch::Move& move : rules.MovesFor(Stone::White)) {
      if (rules.After(move, Stone::White) == Stones()) return move;
    }
    return std::nullopt;
  }

  /// In the driver's fractions of the screen.
  Vec2 ScreenPlace(glm::ivec2 square) {
    const Vec3 at = Camera::Main()->WorldToViewportPoint(Board().board[square.x][square.y]->object.Position());
    return {at.x, 1 - at.y};
  }

  /// Steps the cursor there with the arrows or the D-pad, or points at it, and puts a cow.
  void Play(glm::ivec2 square, Hand hand) {
    if (hand == Hand::Touch || hand == Hand::Mouse) {
      const Vec2 at = ScreenPlace(square);
      if (hand == Hand::Touch) {
        Press(fmt::format("touch 1 {} {}", at.x, at.y));
        return Press("touch 1 up");
      }
      Press(fmt::format("mouse {} {}", at.x, at.y));
      EXPECT_EQ(Cursor().currentPosition, glm::ivec2(square.y, square.x));
      Press(fmt::format("mouse {} {} left down", at.x, at.y));
      return Press(fmt::format("mouse {} {} left up", at.x, at.y));
    }
    const auto step = [&](const char* key, const char* pad) {
      if (hand == Hand::Keys) return Press(fmt::format("key {}", key));
      Press(fmt::format("pad {} 1", pad));
      Press(fmt::format("pad {} 0", pad));
    };
    const int size = Board().MATRIX_NUM;
    const int forward = (square.y - Cursor().currentPosition.x + size) % size;
    for (int i = 0; i < (forward <= size / 2 ? forward : size - forward); ++i) {
      forward <= size / 2 ? step("Right", "DPadRight") : step("Left", "DPadLeft");
    }
    const int down = (square.x - Cursor().currentPosition.y + size) % size;
    for (int i = 0; i < (down <= size / 2 ? down : size - down); ++i) {
      down <= size / 2 ? step("Down", "DPadDown") : step("Up", "DPadUp");
    }
    ASSERT_EQ(Cursor().currentPosition, glm::ivec2(square.y, square.x));
    hand == Hand::Keys ? Press("key Space") : (Press("pad Action1 1"), Press("pad Action1 0"));
  }

  std::vector<std::vector<Stone>> Stones() {
    std::vector<std::vector<Stone>> stones(Board().MATRIX_NUM);
    for (int x = 0; x < Board().MATRIX_NUM; ++x) {
      for (int y = 0; y < Board().MATRIX_NUM; ++y) stones[x].push_back(Board().board[x][y]->stone);
    }
    return stones;
  }

  void ExpectCountsShown() {
    EXPECT_EQ(Front().CowCountText_Black->text, std::to_string(Board().black_count));
    EXPECT_EQ(Front().CowCountText_White->text, std::to_string(Board().white_count));
  }

  PlayThrough game{{.scene = "Othello"}};
};

TEST_F(OthelloGame, TheKeyboardBeatsTheCowInAWholeGame) {
  Start(true);
  EXPECT_TRUE(Front().TextObj_YouTurn->ActiveSelf());
  EXPECT_EQ(Cursor().currentPosition, glm::ivec2(4, 2));
  int moves = 0;
  while (Front().currentPhase == Phase::Battle) {
    ASSERT_LT(++moves, 40);
    if (Board().IsCowTurn()) {
      // Presses while the cow thinks are ignored.
      const auto before = Stones();
      Press("key Space");
      EXPECT_EQ(Stones(), before);
      EXPECT_TRUE(Front().TextObj_CowTurn->ActiveSelf());
      // One move at a time, each by the rules; it moves again when Black must pass.
      ASSERT_TRUE(game.WaitUntil([&] { return Stones() != before; }, 8));
      const auto move = WhitesMove(before);
      ASSERT_TRUE(move) << "the cow's move breaks the rules";
      ExpectFollows(before, Stone::White, *move);
      continue;
    }
    PlayChecked(Choose(true), Hand::Keys);
  }
  EXPECT_EQ(game.Count("Change 3"), 1);
  EXPECT_GT(Board().black_count, Board().white_count);
  EXPECT_TRUE(Front().TextObj_YouWin->ActiveSelf());
  EXPECT_TRUE(SteamAchievements::IsUnlocked(ACHVType::The_Divine_Move));
  EXPECT_TRUE(SteamAchievements::Instance() && SteamAchievements::Instance()->popup->IsActive());
  EXPECT_FALSE(Front().TextObj_Player1Win->ActiveSelf());
  EXPECT_TRUE(Front().ResultObject->IsOpen());
  ExpectCountsShown();

  Press("key Down");
  Press("key Space");  // "Back to the city".
  ASSERT_TRUE(game.WaitUntil([] { return Scenes::Active().Name() == SceneName::City; }, 30));
}

TEST_F(OthelloGame, EachCowArrivesInAFlashOfItsSidesColour) {
  Start(false);
  for (const auto& [side, effect, isRed] :
       {std::tuple(Stone::Black, "CowSummon_Blue", false), std::tuple(Stone::White, "CowSummon_Red", true)}) {
    ASSERT_EQ(Board().player, side);
    PlayChecked(Choose(true), Hand::Keys);
    const Ref<Object> flash = FindNamed(effect);
    ASSERT_TRUE(flash) << effect;
    const Refs<ParticleSystem> layers = flash->GetAllInChildren<ParticleSystem>();
    ASSERT_FALSE(layers.empty());
    for (const Ref<ParticleSystem>& layer : layers) {
      const Color start = layer->colorOverLife.Evaluate(0);
      EXPECT_GT(std::min({start.r, start.g, start.b}), 0.9f) << effect << ": white-hot as it comes";
      const Color fading = layer->colorOverLife.Evaluate(0.5f);
      EXPECT_GT(isRed ? fading.r - fading.b : fading.b - fading.r, 0.2f) << effect << " " << layer->object.Name();
    }
  }
}

TEST_F(OthelloGame, TwoPlayersByPadTouchAndMousePlayAGameWithAPass) {
  Start(false);
  EXPECT_TRUE(Front().TextObj_Player1Turn->ActiveSelf());
  const Hand hands[] = {Hand::Pad, Hand::Touch, Hand::Mouse};
  int moves = 0;
  bool passed = false;
  while (Front().currentPhase == Phase::Battle) {
    ASSERT_LT(++moves, 40);
    const Stone mover = Board().player;
    // Black plays greedily and White meekly, which soon leaves one side with no move.
    PlayChecked(Choose(mover == Stone::Black), hands[moves % 3]);
    if (Front().currentPhase == Phase::Battle && Board().player == mover) {
      passed = true;
      EXPECT_TRUE((mover == Stone::Black ? Front().TextObj_CantPutWhite : Front().TextObj_CantPutBlack)->ActiveSelf());
    }
  }
  EXPECT_TRUE(passed);
  EXPECT_GE(game.Count("Change 2"), 1);
  const Ref<Object> winner = Board().black_count > Board().white_count   ? Front().TextObj_Player1Win
                             : Board().black_count < Board().white_count ? Front().TextObj_Player2Win
                                                                         : Front().TextObj_Draw;
  EXPECT_TRUE(winner->ActiveSelf());
  EXPECT_FALSE(Front().TextObj_YouWin->ActiveSelf());

  Press("click Retry");
  game.Wait(1);
  EXPECT_EQ(Front().currentPhase, Phase::Discription);
}

TEST_F(OthelloGame, OnlyMovesThatTurnAStoneCountAndTheHintsShowThem) {
  Start(false);
  Front().ChooseMode(true);  // A second choice changes nothing once the board is built.
  game.Wait(0.1);
  EXPECT_EQ(FindAll<OthelloCell>().size(), 36);
  EXPECT_EQ(Board().othelloMode, OthelloMode::Player);
  // Black's first moves, and the board's hints on exactly those squares.
  const std::vector<glm::ivec2> opening{{1, 2}, {2, 1}, {3, 4}, {4, 3}};
  std::vector<glm::ivec2> legal = LegalSquares();
  std::ranges::sort(legal, {}, [](glm::ivec2 s) { return std::pair(s.x, s.y); });
  EXPECT_EQ(legal, opening);
  for (int x = 0; x < 6; ++x) {
    for (int y = 0; y < 6; ++y) {
      EXPECT_EQ(Board().board[x][y]->object.Get<Renderer>()->Enabled(),
                std::ranges::count(opening, glm::ivec2(x, y)) > 0)
          << x << "," << y;
    }
  }

  const auto before = Stones();
  for (const auto& [x, y] : {std::pair{2, 2}, {-1, 0}, {6, 3}, {0, 0}}) Board().ClickCell(x, y);
  EXPECT_EQ(Stones(), before);
  EXPECT_EQ(Board().player, Stone::Black);

  Board().ClickCell(2, 1);
  ExpectFollows(before, Stone::Black, {2, 1});
  EXPECT_EQ(Board().black_count, 4);
  EXPECT_EQ(Board().white_count, 1);
  EXPECT_TRUE(Front().TextObj_Player2Turn->ActiveSelf());
  // White's hints are the first child's.
  EXPECT_TRUE(Board().board[1][1]->object.Child(0).Get<Renderer>()->Enabled());
}

TEST_F(OthelloGame, WhenYouMustPassTheCowThinksAgainAndMovesOnItsOwn) {
  Start(true);
  // A black cow beside a white one in each corner of the left side: whichever White takes, Black is left with nothing.
  for (int x = 0; x < 6; ++x) {
    for (int y = 0; y < 6; ++y) Board().board[x][y]->Set(Stone::Empty);
  }
  for (int y : {0, 5}) {
    Board().board[0][y]->Set(Stone::White);
    Board().board[1][y]->Set(Stone::Black);
  }
  Board().player = Stone::White;
  Board().rival = Stone::Black;
  Board().CountStones();
  Board().NextTurn();

  const auto whites = [&] { return Board().white_count; };
  ASSERT_TRUE(game.WaitUntil([&] { return whites() == 4; }, 3.1));
  const float firstMove = Time::Now();
  EXPECT_TRUE(Front().TextObj_CantPutBlack->ActiveSelf());
  EXPECT_TRUE(Board().IsCowTurn());
  ASSERT_TRUE(game.WaitUntil([&] { return whites() == 6; }, 3.1));
  EXPECT_GE(Time::Now() - firstMove, 1);
  EXPECT_EQ(game.Count("Change 2"), 1);
  EXPECT_EQ(game.Count("Change 3"), 1);
  EXPECT_TRUE(Front().TextObj_CowWin->ActiveSelf());
  EXPECT_EQ(Front().currentPhase, Phase::Result);
}

TEST_F(OthelloGame, TheGameEndsWhenNeitherSideCanMoveAndEqualCountsDraw) {
  Start(true);
  // Black along the top row, White along the bottom one, and nothing between: no one can move.
  for (int x = 0; x < 6; ++x) {
    for (int y = 0; y < 6; ++y) Board().board[x][y]->Set(y == 0 ? Stone::Black : y == 5 ? Stone::White : Stone::Empty);
  }
  Board().CountStones();
  EXPECT_EQ(Board().Change(), 3);
  EXPECT_TRUE(Front().TextObj_Draw->ActiveSelf());
  EXPECT_EQ(Front().currentPhase, Phase::Result);
}

TEST_F(OthelloGame, TheCursorWrapsMovesOneSquareAPushAndSkipsThePressThatClosedTheMenu) {
  Start(false);
  Cursor().Move(5, 1);
  game.Wait(0.1);
  Press("key Right");
  EXPECT_EQ(Cursor().currentPosition, glm::ivec2(0, 1));
  Press("pad LeftStick 1 0");
  Press("pad LeftStick 1 0.1");
  game.Wait(0.3);
  EXPECT_EQ(Cursor().currentPosition, glm::ivec2(1, 1));
  Press("pad LeftStick 0.2 0");
  Press("pad LeftStick 1 0");
  EXPECT_EQ(Cursor().currentPosition, glm::ivec2(2, 1));
  Press("pad LeftStick 0 0");

  // The pointer takes the cursor while it moves, and lets the arrows have it once it rests.
  const Vec2 corner = ScreenPlace({5, 5});
  Press(fmt::format("mouse {} {}", corner.x, corner.y));
  EXPECT_EQ(Cursor().currentPosition, glm::ivec2(5, 5));
  game.Wait(0.2);
  Press("key Left");
  game.Wait(0.3);
  EXPECT_EQ(Cursor().currentPosition, glm::ivec2(4, 5));

  const auto before = Stones();
  Cursor().Move(1, 2);  // A legal square for Black.
  Press("key Escape");
  ASSERT_TRUE(MenuManagerWithoutUIManager::IsOpen());
  Press("key Space");  // Resume.
  game.Wait(0.3);
  EXPECT_FALSE(MenuManagerWithoutUIManager::IsOpen());
  EXPECT_EQ(Stones(), before);
  // The menu key closes the menu as well as it opens it.
  Press("key Escape");
  ASSERT_TRUE(MenuManagerWithoutUIManager::IsOpen());
  Press("key Escape");
  game.Wait(0.3);
  EXPECT_FALSE(MenuManagerWithoutUIManager::IsOpen());
  EXPECT_EQ(Time::Scale(), 1);
  Press("key Space");
  EXPECT_NE(Stones(), before);
}

}  // namespace
}  // namespace vandrel
