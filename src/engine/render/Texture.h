#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// CPU pixels (RGBA8, row 0 = top of the image) plus a lazily created GPU texture when a renderer exists.
// A texture loaded from a file while nothing presents frames keeps the file's bytes and decodes them on
// the first call to pixels(): headless runs read the size of hundreds of images and draw none. In a
// window only the file's header is read as it loads; a worker thread reads the rest and decodes it at
// once, so building a scene does not wait for its images (tens of milliseconds), and pixels() waits
// for what is not done yet.
class Texture : public std::enable_shared_from_this<Texture> {
 public:
  Texture() = default;
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // "UIReferences/billetes" -> .png; cached by path; nullptr + log when missing.
  static std::shared_ptr<Texture> Load(std::string_view assetPath);
  static std::shared_ptr<Texture> FromPixels(int width, int height, std::vector<std::uint8_t> rgba,
                                             std::string name = "");
  // A texture of the given size whose pixels are decoded from `encoded` (a PNG) when first read.
  static std::shared_ptr<Texture> FromEncoded(int width, int height, std::string encoded, std::string name);
  // A texture whose pixels `make` returns (width x height RGBA): in a window made on a worker thread
  // from now, and pixels() waits for them; otherwise made now.
  static std::shared_ptr<Texture> MadeAhead(int width, int height, std::function<std::vector<std::uint8_t>()> make,
                                            std::string name);
  // 1x1 white.
  static std::shared_ptr<Texture> White();

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<std::uint8_t>& pixels() const;
  const std::string& name() const { return name_; }

  // Same size as before; marks the GPU copy stale.
  void SetPixels(std::vector<std::uint8_t> rgba);
  // Changes the pixels where they are (same size) and marks the GPU copy stale: a glyph written
  // into an atlas page costs the glyph, not a copy of the page.
  template <class Edit>
  void EditPixels(Edit&& edit) {
    pixels();  // a loaded file decoded first
    edit(pixels_);
    Changed();
  }
  // The same for an edit that touches only rows [top, bottom): a GPU copy then takes just those rows.
  template <class Edit>
  void EditRows(int top, int bottom, Edit&& edit) {
    pixels();  // a loaded file decoded first
    edit(pixels_);
    NoteEditedRows(top, bottom);
  }
  // Bumped by every change.
  std::uint64_t version() const { return version_; }
  // When every change since `version` was an EditRows, the rows they touched together; a copy
  // taken at `version` is brought up to date by those rows alone.
  bool EditedRowsSince(std::uint64_t version, int& top, int& bottom) const;
  // The renderer has taken the edited rows; later edits start a new span. (One GPU copy per texture.)
  void ForgetEditedRows() const;

  enum class Filter { Nearest, Linear };
  void SetFilter(Filter f);
  Filter filter() const { return filter_; }
  enum class Wrap { Clamp, Repeat };
  void SetWrap(Wrap w);
  Wrap wrap() const { return wrap_; }

  // Owned by the renderer backend (opaque to everyone else).
  void* gpuHandle = nullptr;

 private:
  struct Decoding;
  // The file's size from its header, and in a window its pixels decoded ahead.
  static std::shared_ptr<Texture> Open(std::string_view assetPath);
  // In a window: the size from the file's first bytes, and the file read and decoded on a worker
  // thread; nullptr when those bytes do not give the size.
  static std::shared_ptr<Texture> ReadAhead(const std::filesystem::path& file, std::string_view assetPath);
  void DecodePending() const;
  // In a window: the file's pixels are decoded on a worker thread from now, and pixels() waits for them.
  void StartDecoding() const;
  // Runs `make` (pixels and a failure text, filling in their size) on a worker thread.
  void StartJob(std::function<std::pair<std::vector<std::uint8_t>, const char*>(int&, int&)> make) const;
  void FinishDecoding() const;
  // Takes decoded pixels; a size other than the header's (or none) shows transparent, with a warning.
  void Adopt(std::vector<std::uint8_t> rgba, int w, int h, const char* failure) const;
  void Changed();
  void NoteEditedRows(int top, int bottom);

  int width_ = 0;
  int height_ = 0;
  mutable std::vector<std::uint8_t> pixels_;
  // The file's bytes while they wait to be decoded.
  mutable std::string encoded_;
  mutable std::shared_ptr<Decoding> decoding_;
  std::string name_;
  std::uint64_t version_ = 0;
  // Versions after `editsSince_` up to `version_` changed only rows [editTop_, editBottom_).
  mutable std::uint64_t editsSince_ = 0;
  mutable int editTop_ = 0;
  mutable int editBottom_ = 0;
  Filter filter_ = Filter::Linear;
  Wrap wrap_ = Wrap::Clamp;
};

// A sprite is a texture region.
struct Sprite {
  std::shared_ptr<Texture> texture;
  Vector2 uvMin{0, 0};
  Vector2 uvMax{1, 1};
  std::string name;

  // The whole texture; cached by path.
  static std::shared_ptr<Sprite> Load(std::string_view assetPath);
};

}  // namespace engine
