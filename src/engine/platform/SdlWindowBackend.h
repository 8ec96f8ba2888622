#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/FramePresenter.h"
#include "engine/platform/PlatformBackend.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

struct WindowOptions {
  std::string title = "freekick";
  int width = 540;  // portrait by default, as on a phone
  int height = 960;
  bool fullscreen = false;
  bool vsync = true;
};

// An RGBA image, top row first.
struct CapturedImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
  bool empty() const { return rgba.empty(); }
};

// A resizable SDL window with an OpenGL ES 3.0 context (desktop GL 3.3 core where ES is not to be
// had). Mouse and the primary finger feed the pointer with y up from the bottom left; Escape (and a
// phone's back key) feeds "back"; F11 toggles fullscreen; closing the window stops the app.
class SdlWindowBackend : public PlatformBackend {
 public:
  explicit SdlWindowBackend(WindowOptions options = {});
  ~SdlWindowBackend() override;
  SdlWindowBackend(const SdlWindowBackend&) = delete;
  SdlWindowBackend& operator=(const SdlWindowBackend&) = delete;

  // Creates the window and its context; false, with a log line, when no display or GL is available.
  bool Open();
  bool isOpen() const { return window_ != nullptr; }
  // True for an ES context, false for desktop GL.
  bool glES() const { return es_; }

  bool headless() const override { return false; }
  bool PollEvents() override;
  double FrameDelta() override;
  void Present() override;
  std::string presentNote() const override;

  void SetPresenter(std::unique_ptr<FramePresenter> presenter);
  void SetFullscreen(bool on);
  bool fullscreen() const { return fullscreen_; }
  // The window's drawing surface in pixels (what Screen reports).
  Vector2 drawableSize() const;
  // Turns a window event into input; public so tests can feed synthetic events.
  void HandleEvent(const SDL_Event& event);
  // The next PollEvents reports a quit.
  void RequestClose() { closeRequested_ = true; }

  // The pixels of the next presented frame, read back before the swap.
  void CaptureNextFrame() { captureNext_ = true; }
  const CapturedImage& captured() const { return captured_; }
  // Writes a PNG of the window once `afterSeconds` of real time have passed since it opened and the
  // scene has had its first few frames, then closes it.
  void ScreenshotAfter(std::string path, double afterSeconds);
  bool screenshotWritten() const { return screenshotWritten_; }

  static bool WritePng(const std::string& path, const CapturedImage& image);

 private:
  bool CreateWindowAndContext(bool es, bool multisample);
  void UpdateScreenSize();
  Vector2 ToPointer(float windowX, float windowY) const;
  CapturedImage ReadFramebuffer() const;

  WindowOptions options_;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool es_ = true;
  bool fullscreen_ = false;
  int windowedWidth_ = 0;
  int windowedHeight_ = 0;
  bool closeRequested_ = false;
  bool mouseDown_ = false;
  bool fingerDown_ = false;
  std::int64_t primaryFinger_ = 0;
  std::uint64_t lastCounter_ = 0;
  std::uint64_t openedCounter_ = 0;
  std::unique_ptr<FramePresenter> presenter_;
  bool captureNext_ = false;
  CapturedImage captured_;
  std::string screenshotPath_;
  double screenshotAfter_ = 0;
  int framesPresented_ = 0;
  double drawMs_ = 0;  // CPU time of the last frame's drawing and swap
  double swapMs_ = 0;
  bool screenshotWritten_ = false;
};

}  // namespace engine
