#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/web/WebClient.h"
#include "engine/web/WebTestFixture.h"

namespace enginetest {
namespace {

using engine::WebOptions;
using engine::WebRequest;

// A w x h PNG whose pixel (x, y) is (x, y, x + y, 255 - x), so rows and channels can be checked.
std::string MakePng(int w, int h) {
  std::vector<std::uint8_t> rgba;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      rgba.insert(rgba.end(), {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                               static_cast<std::uint8_t>(x + y), static_cast<std::uint8_t>(255 - x)});
    }
  }
  std::string png;
  stbi_write_png_to_func(
      [](void* out, void* data, int size) {
        static_cast<std::string*>(out)->append(static_cast<char*>(data), size);
      },
      &png, w, h, 4, rgba.data(), w * 4);
  return png;
}

void ImageRoutes(LocalServer& local) {
  const auto serve = [&local](const std::string& path, std::string body, const char* type) {
    local.http().Get(
        path, [body, type](const httplib::Request&, httplib::Response& res) { res.set_content(body, type); });
  };
  serve("/ad.png", MakePng(3, 2), "image/png");
  serve("/wide.png", MakePng(64, 2), "image/png");
  serve("/truncated.png", MakePng(16, 16).substr(0, 60), "image/png");
  serve("/garbage.png", "<html>not a picture</html>", "image/png");
  local.http().Get("/gone.png", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
}

class WebImageTest : public WebTestFixture {
 protected:
  WebImageTest() : WebTestFixture(ImageRoutes) {}
};

TEST_F(WebImageTest, DecodesAPngIntoRgbaRowsFromTheTop) {
  const auto r = Await(client.GetImage(server.Url("/ad.png"), Fast()));

  ASSERT_TRUE(r->succeeded()) << r->error();
  ASSERT_NE(r->image(), nullptr);
  EXPECT_EQ(r->image()->width, 3);
  EXPECT_EQ(r->image()->height, 2);
  const std::vector<std::uint8_t> expected = {0, 0, 0, 255, 1, 0, 1, 254, 2, 0, 2, 253,
                                              0, 1, 1, 255, 1, 1, 2, 254, 2, 1, 3, 253};
  EXPECT_EQ(r->image()->rgba, expected);
}

TEST_F(WebImageTest, RefusesWhatIsNotASmallEnoughPicture) {
  struct Case {
    const char* path;
    size_t maxBytes;
    int maxWidth;
    const char* errorStart;
  };
  const Case cases[] = {
      {"/garbage.png", 1 << 20, 4096, "not an image"},     {"/truncated.png", 1 << 20, 4096, "not an image"},
      {"/wide.png", 1 << 20, 32, "image too large: 64x2"}, {"/wide.png", 40, 4096, "too large"},
      {"/gone.png", 1 << 20, 4096, "HTTP status 404"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    WebOptions o = Fast();
    o.maxBodyBytes = c.maxBytes;
    o.image.maxWidth = c.maxWidth;
    const auto r = Await(client.GetImage(server.Url(c.path), o));
    EXPECT_FALSE(r->succeeded());
    EXPECT_EQ(r->image(), nullptr);
    EXPECT_TRUE(r->error().starts_with(c.errorStart)) << r->error();
  }
}

}  // namespace
}  // namespace enginetest
