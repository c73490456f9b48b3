// vantor-soundsynth: turns sound recipes (content/sounds/*.yaml) into WAV files. The build runs it
// once per recipe; exit code 0 when every sound was written, 1 when a file could not be written,
// 2 for bad options or a bad recipe, with every problem named by file, line and field.

#include <CLI/CLI.hpp>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "recipe.h"
#include "synth.h"
#include "wav_writer.h"

int main(int argc, char** argv) {
  CLI::App app{"Turns sound recipes into 16-bit mono WAV files named after them."};
  std::vector<std::string> recipes;
  std::string out = ".";
  bool quiet = false;
  app.add_option("recipes", recipes, "recipe files (content/sounds/<name>.yaml)")->required();
  app.add_option("-o,--out", out, "folder for the WAV files")->capture_default_str();
  app.add_flag("-q,--quiet", quiet, "print nothing but problems");
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    app.exit(e);
    return 2;
  }

  int status = 0;
  for (const std::string& path : recipes) {
    soundsynth::Recipe recipe;
    std::vector<soundsynth::RecipeError> errors;
    if (!soundsynth::ReadRecipe(path, recipe, errors)) {
      for (const auto& e : errors) std::fprintf(stderr, "%s\n", e.Text().c_str());
      status = 2;
      continue;
    }
    std::vector<float> samples = soundsynth::Render(recipe);
    std::filesystem::path wav = std::filesystem::path(out) / (recipe.name + ".wav");
    std::string error;
    if (!soundsynth::WriteWav(wav, soundsynth::ToPcm16(samples), soundsynth::kSampleRate, error)) {
      std::fprintf(stderr, "vantor-soundsynth: %s\n", error.c_str());
      if (status == 0) status = 1;
      continue;
    }
    if (!quiet) {
      float peak = 0;
      for (float s : samples) peak = std::max(peak, std::fabs(s));
      std::printf("%s: %.2f s%s, peak %.1f dBFS\n", wav.string().c_str(), recipe.length, recipe.loop ? " loop" : "",
                  peak > 0 ? 20 * std::log10(peak) : -120.0f);
    }
  }
  return status;
}
