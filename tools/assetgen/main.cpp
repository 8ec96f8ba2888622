// assetgen OUTDIR: writes the game's textures, sprites and sounds, all made in code.
#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>

#include "assetgen/AssetWriter.h"
#include "assetgen/ContactSheet.h"
#include "assetgen/Generator.h"

namespace {

// Turns the command line into one generator run: the full generator fills an AssetWriter using the
// chosen threads and filter, then the manifest is written and a summary printed. If a contact
// sheet is wanted, the writer's thumbnails are combined and saved last through WritePng. Success
// is carried in one flag that becomes the exit code.
bool WritePng(const std::string& path, const assetgen::Canvas& canvas) {
  // A separate writer keeps the sheet out of the main writer's entries and failure count.
  assetgen::AssetWriter scratch(std::filesystem::path(path).parent_path());
  scratch.Image(std::filesystem::path(path).filename().string(), "sheet", canvas);
  return scratch.failures() == 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Writes the game's generated textures, sprites and sounds"};
  std::string outDir;
  std::string contactSheet;
  std::string only;
  // hardware_concurrency may return 0 when the count is unknown, so at least one worker is kept.
  int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  app.add_option("outdir", outDir, "Folder to write into (created if missing)")->required();
  app.add_option("--contact-sheet", contactSheet, "Also write one PNG showing every image written");
  app.add_option("--only", only,
                 "Make only the assets whose path starts with one of these comma-separated texts");
  app.add_option("--threads", threads, "Worker threads")->check(CLI::Range(1, 64));
  CLI11_PARSE(app, argc, argv);

  const auto start = std::chrono::steady_clock::now();
  assetgen::AssetWriter writer(outDir, !contactSheet.empty());
  const assetgen::Generator generator = assetgen::Generator::Full();
  bool ok = generator.Run(writer, threads, only);
  // The call stands before && so that the manifest is written even after a failed run.
  ok = writer.WriteManifest() && ok;
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("assetgen: %zu files in %.2f s on %d threads\n", writer.entries().size(), seconds, threads);

  if (!contactSheet.empty())
    ok = WritePng(contactSheet, assetgen::ContactSheet::Build(writer.thumbnails())) && ok;
  return ok ? 0 : 1;
}
