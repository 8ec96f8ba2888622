/*
 * Owns an SDL window and its GL context, turns SDL events into pointer and key input, and puts
 * each frame on the screen. Open comes first, as PollEvents and Present do nothing useful without
 * a window. In the loop, PollEvents empties the event queue through HandleEvent, FrameDelta gives
 * the time step, and Present draws, reads pixels back if asked, and swaps. Closing goes through
 * one flag, closeRequested_, set by events, by RequestClose and by a finished screenshot, and
 * reported by the next PollEvents. The drawable size in pixels is the common measure: Screen, the
 * pointer and the captured images all use it.
 */
#include "engine/platform/SdlWindowBackend.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <stb_image_write.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/App.h"
#include "engine/platform/Files.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"

namespace engine {
namespace {

// Step given for the first frame, which has no earlier frame to measure from.
constexpr double kFirstFrame = 1.0 / 60.0;

// Performance counter ticks run at a rate that depends on the platform, so they are divided by its
// frequency. Pass a difference of two readings, since a single reading has no fixed zero.
double Seconds(std::uint64_t ticks) {
  return static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// A phone may end an app in the background without a further word, so what the save store has queued
// goes to disk while the system still waits for the answer to these. A watch runs as SDL raises the
// event (on the thread that raises it), before the event loop would see it. SIGINT and SIGTERM arrive
// as SDL_QUIT, and the app drains when it quits.
int DrainOnLeaving(void*, SDL_Event* e) {
  switch (e->type) {
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
    case SDL_APP_TERMINATING:
    case SDL_APP_LOWMEMORY:
      Files::Drain();
      break;
    default:
      break;
  }
  // SDL ignores what a watch returns, so the event still reaches the queue and HandleEvent.
  return 1;
}

}  // namespace

SdlWindowBackend::SdlWindowBackend(WindowOptions options) : options_(std::move(options)) {}

SdlWindowBackend::~SdlWindowBackend() {
  // The presenter frees its GL objects, so it goes while the context is still alive.
  presenter_.reset();
  if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  if (window_) SDL_DestroyWindow(window_);
  // The pointers are not cleared above, so they still tell whether Open succeeded. Only then were
  // the watch added and the subsystems left running, so only then are they undone here.
  if (window_ || context_) {
    SDL_DelEventWatch(&DrainOnLeaving, nullptr);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
}

// Makes one attempt at a window with a matching context. It ends with both window_ and context_
// set or with both null, so Open can go straight on to the next attempt. The attributes must be
// set before SDL_CreateWindow, because the window's pixel format is chosen from them.
bool SdlWindowBackend::CreateWindowAndContext(bool es, bool multisample) {
  // Drops whatever a failed attempt asked for, so that nothing of it carries over into this one.
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                      es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, multisample ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, multisample ? 4 : 0);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options_.width, options_.height, flags);
  if (!window_) return false;
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    SDL_DestroyWindow(window_);
    window_ = nullptr;
    return false;
  }
  es_ = es;
  return true;
}

// Safe to repeat: a second call with the window open changes nothing. When no attempt gives a
// context, the subsystems are shut down again, and the destructor then has nothing left to undo.
bool SdlWindowBackend::Open() {
  if (window_) return true;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::Errorf("No window: {}", SDL_GetError());
    return false;
  }
  // Touches arrive as finger events; the mouse events SDL makes from them would count twice.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // Tried in this order, and the first that works is kept. ES without multisampling comes before
  // desktop GL with it, so the kind of context matters more than smooth edges.
  const struct {
    bool es, multisample;
  } attempts[] = {{true, true}, {true, false}, {false, true}, {false, false}};
  for (const auto& a : attempts) {
    if (CreateWindowAndContext(a.es, a.multisample)) break;
    Log::Debugf("GL context ({}, {}) not available: {}", a.es ? "ES 3.0" : "3.3 core",
                a.multisample ? "4x multisample" : "no multisample", SDL_GetError());
  }
  if (!window_) {
    Log::Errorf("No OpenGL ES 3.0 or OpenGL 3.3 context: {}", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return false;
  }
  // Added only once a window exists, with the same callback and null argument that the destructor
  // passes to remove it, as SDL matches on both.
  SDL_AddEventWatch(&DrainOnLeaving, nullptr);
  // The swap interval belongs to the current context, which SDL_GL_CreateContext has just made
  // current. A refusal is only logged, and the window then runs without vsync.
  if (options_.vsync && SDL_GL_SetSwapInterval(1) != 0) Log::Debugf("No vsync: {}", SDL_GetError());
  fullscreen_ = options_.fullscreen;
  Log::Infof("Window {}x{}, {} ({})", options_.width, options_.height,
             reinterpret_cast<const char*>(glGetString(GL_VERSION)),
             reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  // No size event has been handled yet, so Screen is given its first size here.
  UpdateScreenSize();
  openedCounter_ = SDL_GetPerformanceCounter();
  return true;
}

// Can be larger than the window size on a high density display, where one window unit covers
// several pixels. Gives zero by zero before Open.
Vector2 SdlWindowBackend::drawableSize() const {
  if (!window_) return {0, 0};
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlWindowBackend::UpdateScreenSize() {
  const Vector2 size = drawableSize();
  Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
}

// Scales window units to pixels and turns y over, since SDL counts y down from the top. With a
// 540x960 window on a 1080x1920 surface, the point (270, 240) becomes (540, 1920 - 480) = (540,
// 1440). The max keeps a window of zero size from causing a division by zero.
Vector2 SdlWindowBackend::ToPointer(float windowX, float windowY) const {
  int ww = 1, wh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  const Vector2 d = drawableSize();
  const float sx = d.x / static_cast<float>(std::max(ww, 1)), sy = d.y / static_cast<float>(std::max(wh, 1));
  return {windowX * sx, d.y - windowY * sy};
}

void SdlWindowBackend::SetFullscreen(bool on) {
  if (!window_ || on == fullscreen_) return;
  // Read before the switch, as afterwards the window has the desktop's size. A window opened in
  // fullscreen never passes here first, so its saved width stays 0 and the restore below is
  // skipped.
  if (on) SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Log::Warningf("Fullscreen switch failed: {}", SDL_GetError());
    return;
  }
  // Without a window manager nothing puts the old size back, so the window does it itself.
  if (!on && windowedWidth_ > 0) SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
  // Changed only after SDL has accepted the switch, so a failed one leaves the flag true to the
  // window and can be tried again.
  fullscreen_ = on;
  UpdateScreenSize();
}

void SdlWindowBackend::HandleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      closeRequested_ = true;
      break;
    case SDL_WINDOWEVENT:
      // SDL may send both events for one resize. That does no harm, since the size is read afresh
      // each time.
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) {
        UpdateScreenSize();
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Mouse events made from touches are dropped here too, besides the hint set in Open. Only
      // the left button counts as a press.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      // Kept for the motion events, so that moving with the button held is fed as a drag.
      mouseDown_ = e.type == SDL_MOUSEBUTTONDOWN;
      Input::FeedPointer(mouseDown_,
                         ToPointer(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      break;
    case SDL_MOUSEMOTION:
      // A finger that is down owns the pointer, and mouse movement must not pull it away.
      if (e.motion.which == SDL_TOUCH_MOUSEID || fingerDown_) break;
      Input::FeedPointer(mouseDown_,
                         ToPointer(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Only the first finger down steers the pointer, until it lifts.
      if (e.type == SDL_FINGERDOWN && !fingerDown_) {
        fingerDown_ = true;
        primaryFinger_ = e.tfinger.fingerId;
      } else if (!fingerDown_ || e.tfinger.fingerId != primaryFinger_) {
        // Other fingers end up here. One already resting on the screen when the first lifts does
        // not take over; it has to lift and touch again.
        break;
      }
      // Cleared before the feed below, so the lift goes out as a release at the finger's last
      // position.
      if (e.type == SDL_FINGERUP) fingerDown_ = false;
      int ww = 1, wh = 1;
      // Finger positions are fractions of the window from 0 to 1, while ToPointer wants window
      // units. In a window 540 wide, x = 0.5 becomes 270.
      SDL_GetWindowSize(window_, &ww, &wh);
      Input::FeedPointer(
          fingerDown_, ToPointer(e.tfinger.x * static_cast<float>(ww), e.tfinger.y * static_cast<float>(wh)));
      break;
    }
    case SDL_KEYDOWN:
      // A held key sends repeats; dropping them makes one press feed one key, and keeps a held F11
      // from flipping fullscreen back and forth.
      if (e.key.repeat) break;
      switch (e.key.keysym.scancode) {
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK:
          Input::FeedKey(KeyCode::Escape);
          break;
        case SDL_SCANCODE_F11:
          SetFullscreen(!fullscreen_);
          Input::FeedKey(KeyCode::F11);
          break;
        case SDL_SCANCODE_SPACE:
          Input::FeedKey(KeyCode::Space);
          break;
        case SDL_SCANCODE_RETURN:
          Input::FeedKey(KeyCode::Return);
          break;
        default:
          break;
      }
      break;
    default:
      break;
  }
}

// Handles everything queued before answering, so input that arrived together with a quit is still
// fed. Once closeRequested_ is set nothing here clears it, and each later call reports the quit
// again.
bool SdlWindowBackend::PollEvents() {
  if (!window_) return false;
  SDL_Event e;
  while (SDL_PollEvent(&e)) HandleEvent(e);
  return !closeRequested_;
}

// Real seconds since the previous call, so it should be called once a frame: a second call would
// take part of the next step. A lastCounter_ of 0 marks that there was no earlier call. The result
// is not capped, and a long stall comes back as one long step.
double SdlWindowBackend::FrameDelta() {
  const std::uint64_t now = SDL_GetPerformanceCounter();
  const double delta = lastCounter_ == 0 ? kFirstFrame : Seconds(now - lastCounter_);
  lastCounter_ = now;
  return delta;
}

void SdlWindowBackend::SetPresenter(std::unique_ptr<FramePresenter> presenter) {
  presenter_ = std::move(presenter);
}

void SdlWindowBackend::ScreenshotAfter(std::string path, double afterSeconds) {
  screenshotPath_ = std::move(path);
  screenshotAfter_ = afterSeconds;
  screenshotWritten_ = false;
}

// Reads the framebuffer bound at the time, so the context must be current and the frame drawn but
// not yet swapped, as Present arranges.
CapturedImage SdlWindowBackend::ReadFramebuffer() const {
  const Vector2 size = drawableSize();
  CapturedImage image;
  image.width = static_cast<int>(size.x);
  image.height = static_cast<int>(size.y);
  const size_t row = static_cast<size_t>(image.width) * 4;
  std::vector<std::uint8_t> bottomUp(row * static_cast<size_t>(image.height));
  // Rows are packed without padding, which the copying below counts on when it takes a row as
  // width * 4 bytes.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  // GL reads from the bottom row up; images are stored from the top.
  image.rgba.resize(bottomUp.size());
  // Row y of the image comes from row height - 1 - y of the read: with 960 rows, row 0 is copied
  // from row 959.
  for (int y = 0; y < image.height; ++y) {
    std::copy_n(
        bottomUp.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(image.height - 1 - y)), row,
        image.rgba.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(y)));
  }
  return image;
}

bool SdlWindowBackend::WritePng(const std::string& path, const CapturedImage& image) {
  if (image.empty()) return false;
  return stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4) != 0;
}

// Draws through the presenter, or clears to black when there is none, then captures and swaps. The
// capture has to come before the swap, because the back buffer's content is undefined after it.
void SdlWindowBackend::Present() {
  if (!window_) return;
  SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
  const Vector2 size = drawableSize();
  const double start = App::ThreadCpuMilliseconds();
  if (presenter_) {
    presenter_->DrawFrame(static_cast<int>(size.x), static_cast<int>(size.y));
  } else {
    glViewport(0, 0, static_cast<GLsizei>(size.x), static_cast<GLsizei>(size.y));
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  // Besides the real time asked for, the scene must have had its first frames (load, Start, the first
  // full draw) whatever the machine's speed, so a loaded machine still shoots what a fast one does. A
  // scene loaded over frames counts its frames from when it is shown.
  constexpr int kFramesBeforeScreenshot = 4;
  const World* world = World::Current();
  if (world && world->loadingScene()) {
    framesPresented_ = 0;
  } else {
    ++framesPresented_;
  }
  // The counter already includes the frame just drawn, so the fifth frame outside loading is the
  // earliest that can be shot. Both conditions must hold: with afterSeconds at 2, a fifth frame at
  // 0.1 s still waits.
  const bool screenshotDue = !screenshotPath_.empty() && !screenshotWritten_ &&
                             framesPresented_ > kFramesBeforeScreenshot &&
                             Seconds(SDL_GetPerformanceCounter() - openedCounter_) >= screenshotAfter_;
  if (captureNext_ || screenshotDue) {
    captured_ = ReadFramebuffer();
    captureNext_ = false;
  }
  if (screenshotDue) {
    screenshotWritten_ = WritePng(screenshotPath_, captured_);
    if (screenshotWritten_) {
      Log::Infof("Screenshot written to {}", screenshotPath_);
    } else {
      Log::Errorf("Screenshot could not be written to {}", screenshotPath_);
    }
    // Set whether or not the file could be written, so a failed screenshot also ends the run
    // instead of leaving it waiting.
    closeRequested_ = true;
  }
  // Both figures are CPU time of this thread, so time spent blocked in the swap waiting for the
  // display is not counted. A readback or PNG write falls into the draw figure.
  const double drawn = App::ThreadCpuMilliseconds();
  SDL_GL_SwapWindow(window_);
  drawMs_ = drawn - start;
  swapMs_ = App::ThreadCpuMilliseconds() - drawn;
}

std::string SdlWindowBackend::presentNote() const {
  std::string note = fmt::format(" (draw {:.2f} ms", drawMs_);
  if (presenter_) note += presenter_->lastFrameNote();
  note += fmt::format(", swap {:.2f} ms)", swapMs_);
  return note;
}

}  // namespace engine
