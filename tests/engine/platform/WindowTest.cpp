/*
 * Sends hand-built SDL events to a real window backend and checks what arrives in Input, Screen
 * and Files. Input events go straight to HandleEvent and become readable after Input::BeginFrame,
 * while quitting, resizing and app lifecycle events go through SDL's own queue. SDL counts y down
 * from the top and Input counts it up from the bottom, so y 20 in the 960-high window reads as
 * 940.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/TempDir.h"
#include "engine/platform/Files.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SdlWindowBackend.h"

namespace engine {
namespace {

// Windowed: runs under a virtual X server (scripts/run-tests.sh).
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Input::Reset();
    ASSERT_TRUE(window.Open()) << "no display or GL context";
  }
  void TearDown() override { Input::Reset(); }

  SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union, and motion and button events keep their coordinates in different
    // members.
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
      e.motion.which = which;
    } else {
      e.button.x = x;
      e.button.y = y;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.which = which;
    }
    return e;
  }
  // Finger coordinates are fractions of the window, not pixels as for the mouse: (0.5, 0.25) in
  // 540 x 960 becomes (270, 720) once y points up.
  SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }
  // Only the scancode is filled in, so the backend has to recognise keys by it and not by the key
  // symbol.
  SDL_Event Key(SDL_Scancode code) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = code;
    return e;
  }

  SdlWindowBackend window;
};

TEST_F(WindowTest, OpensPortraitWithAnEsOrCoreContextAndScreenFollowsTheDrawable) {
  const Vector2 size = window.drawableSize();
  EXPECT_EQ(size, Vector2(540, 960));
  EXPECT_EQ(Screen::width(), 540);
  EXPECT_EQ(Screen::height(), 960);
  EXPECT_FALSE(window.headless());
  EXPECT_GT(window.FrameDelta(), 0);
  RecordProperty("context", window.glES() ? "OpenGL ES" : "OpenGL core");
}

TEST_F(WindowTest, MouseFeedsThePointerWithYUpFromTheBottomLeft) {
  window.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20));
  window.HandleEvent(Mouse(SDL_MOUSEMOTION, 30, 100));
  window.HandleEvent(Mouse(SDL_MOUSEBUTTONUP, 30, 100));
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetMouseButtonDown());
  EXPECT_EQ(Input::mousePosition(), Vector3(10, 940, 0));
  Input::BeginFrame();
  EXPECT_EQ(Input::mousePosition(), Vector3(30, 860, 0));
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetMouseButtonUp());
  // Mouse events SDL makes up from touches are not a second pointer.
  window.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_TOUCH_MOUSEID));
  Input::BeginFrame();
  EXPECT_FALSE(Input::GetMouseButtonDown());
}

TEST_F(WindowTest, ThePrimaryFingerSteersThePointerAndOtherFingersAreIgnored) {
  window.HandleEvent(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
  window.HandleEvent(Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f));
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetMouseButtonDown());
  EXPECT_EQ(Input::mousePosition(), Vector3(270, 720, 0));
  // Finger 8 came down second, so neither its motion nor its lift may move the pointer or end the
  // press held by finger 7.
  window.HandleEvent(Finger(SDL_FINGERMOTION, 8, 0.1f, 0.1f));
  window.HandleEvent(Finger(SDL_FINGERUP, 8, 0.1f, 0.1f));
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetMouseButton());
  EXPECT_EQ(Input::mousePosition(), Vector3(270, 720, 0));
  // The lift carries a position of its own, which the pointer takes in the release frame: half of
  // 960 is 480.
  window.HandleEvent(Finger(SDL_FINGERUP, 7, 0.5f, 0.5f));
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetMouseButtonUp());
  EXPECT_EQ(Input::mousePosition(), Vector3(270, 480, 0));
}

TEST_F(WindowTest, EscapeAndBackAreBackAndF11TogglesFullscreen) {
  window.HandleEvent(Key(SDL_SCANCODE_ESCAPE));
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  // The back key reads as Escape too, and counts as a new press although no key-up was fed in
  // between.
  window.HandleEvent(Key(SDL_SCANCODE_AC_BACK));
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  window.HandleEvent(Key(SDL_SCANCODE_F11));
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::F11));
  EXPECT_TRUE(window.fullscreen());
  // The screen follows the drawable to the display's size and back.
  for (int i = 0; i < 20 && Screen::width() == 540; ++i) {
    // The window system may apply the new size with a delay, so events are polled every 10 ms
    // until the width changes or the rounds run out.
    window.PollEvents();
    SDL_Delay(10);
  }
  EXPECT_GT(Screen::width(), 540);
  EXPECT_EQ(static_cast<float>(Screen::width()), window.drawableSize().x);
  window.HandleEvent(Key(SDL_SCANCODE_F11));
  EXPECT_FALSE(window.fullscreen());
  for (int i = 0; i < 200 && Screen::width() != 540; ++i) {
    window.PollEvents();
    SDL_Delay(10);
  }
  EXPECT_EQ(Screen::width(), 540);
}

TEST_F(WindowTest, ClosingTheWindowStopsThePolling) {
  EXPECT_TRUE(window.PollEvents());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_FALSE(window.PollEvents());
}

// A phone may kill an app it has sent to the background without a further word: each of these
// events puts what is queued on disk as SDL raises it, before the event loop would see it.
TEST_F(WindowTest, LeavingTheForegroundPutsQueuedWritesOnDisk) {
  testing_support::TempDir dir;
  Files::SetWriteBehind(true);
  int written = 0;
  for (const Uint32 type : {SDL_APP_WILLENTERBACKGROUND, SDL_APP_DIDENTERBACKGROUND, SDL_APP_TERMINATING,
                            SDL_APP_LOWMEMORY}) {
    // A new name for each event, so a file written in an earlier round cannot satisfy the checks.
    const auto file = dir.path() / ("v" + std::to_string(written++) + ".dat");
    // Keeps the queued write from reaching the disk before the event is pushed; otherwise the
    // check that the file is still absent would be a race.
    Files::HoldWriter();
    ASSERT_TRUE(Files::WriteAtomic(file, "1"));
    EXPECT_FALSE(std::filesystem::exists(file));
    SDL_Event e{};
    e.type = type;
    SDL_PushEvent(&e);
    // Nothing polls between the push and these checks, so the write has to finish inside
    // SDL_PushEvent, where SDL calls event filters and watchers.
    EXPECT_EQ(Files::queuedJobs(), 0u) << "event " << type;
    EXPECT_TRUE(std::filesystem::exists(file)) << "event " << type;
  }
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);  // the terminating event is not this test's to act on
  Files::SetWriteBehind(false);
}

}  // namespace
}  // namespace engine
