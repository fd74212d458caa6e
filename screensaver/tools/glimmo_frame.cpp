// glimmo-frame: draws one transition frame from two PPM pictures, so that
// anyone can look at an effect and tests can keep frames to compare with.

#include <charconv>
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "common/program_random.h"
#include "screensaver/platform/bitmap24.h"
#include "screensaver/slideshow/effect_table.h"
#include "screensaver/slideshow/frame.h"
#include "screensaver/tools/ppm_file.h"

namespace {

// Returned for rejected arguments or unreadable pictures. A failure to draw or write returns 1
// instead.
constexpr int kBadInput = 2;

const char kUsage[] =
    "usage: glimmo-frame --effect N --progress P [--step S] [--seed K] OLD.ppm NEW.ppm OUT.ppm\n"
    "  N effect 0..150, P progress 0..100, S per cent per frame 1..100 (default 4),\n"
    "  K seed of the random generator (default 0). Pictures are binary PPM of one size.\n";

int BadInput(const std::string& message) {
  // The usage text follows every message, and the function returns kBadInput so that each caller
  // can return its result directly from main.
  std::fprintf(stderr, "glimmo-frame: %s\n%s", message.c_str(), kUsage);
  return kBadInput;
}

// Whole decimal number within [low, high], nothing else in the text.
bool ParseNumber(std::string_view text, long long low, long long high, long long& value) {
  // from_chars accepts a leading '-' but no '+' or spaces. The ptr == end test rejects trailing
  // text such as "12x", and overflow sets ec. For example, "100" passes for --progress and "101"
  // fails the range.
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end && value >= low && value <= high;
}

}  // namespace

int main(int argc, char** argv) {
  // -1 marks effect and progress as not given, because both ranges start at 0. Step and seed start
  // at the defaults shown in the usage text.
  long long effect = -1, progress = -1, step = 4, seed = 0;
  std::vector<std::string> files;
  struct Option {
    const char* name;
    long long* value;
    long long low, high;
  };
  // ParseNumber's bounds are inclusive, so the effect range includes kEffectCount itself.
  const Option options[] = {{"--effect", &effect, 0, glimmo::kEffectCount},
                            {"--progress", &progress, 0, 100},
                            {"--step", &step, 1, 100},
                            {"--seed", &seed, 0, 0xFFFFFFFFLL}};
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (arg.starts_with("--")) {
      const Option* found = nullptr;
      for (const Option& o : options) {
        if (arg == o.name) found = &o;
      }
      // Any argument starting with "--" is taken as an option. If an option is repeated, the later
      // value overwrites the earlier one.
      if (!found) return BadInput("unknown option " + std::string(arg));
      if (i + 1 >= argc) return BadInput(std::string(arg) + " needs a value");
      // The next argument is always used as the value, even if it starts with "--". ParseNumber
      // writes straight into the variable the option points to.
      if (!ParseNumber(argv[++i], found->low, found->high, *found->value)) {
        return BadInput(std::string(arg) + " must be a whole number from " + std::to_string(found->low) + " to " +
                        std::to_string(found->high));
      }
    } else {
      // File names are kept in the order given: old picture, new picture, output.
      files.emplace_back(arg);
    }
  }
  if (effect < 0) return BadInput("--effect is required");
  if (progress < 0) return BadInput("--progress is required");
  if (files.size() != 3) return BadInput("three files are needed: OLD.ppm NEW.ppm OUT.ppm");

  glimmo::PpmResult oldPicture = glimmo::ReadPpmFile(files[0]);
  if (!oldPicture.bitmap) return BadInput(oldPicture.error);
  glimmo::PpmResult newPicture = glimmo::ReadPpmFile(files[1]);
  if (!newPicture.bitmap) return BadInput(newPicture.error);
  // Both pictures must match in size, and the frame is created at that size.
  if (oldPicture.bitmap->GetSize() != newPicture.bitmap->GetSize()) {
    return BadInput("the two pictures differ in size");
  }

  glimmo::FrameState state;
  state.oldImage = std::move(*oldPicture.bitmap);
  state.newImage = std::move(*newPicture.bitmap);
  state.frame = glimmo::Bitmap24::Create(state.newImage.GetSize());
  state.style = static_cast<int>(effect);
  state.progress = static_cast<int>(progress);
  state.step = static_cast<int>(step);
  // The seed range stops at 0xFFFFFFFF, so this cast keeps every accepted value.
  common::ProgramRandom random(static_cast<uint32_t>(seed));
  try {
    // A drawing failure arrives as an exception and exits with 1, because the inputs have already
    // passed every check.
    glimmo::DrawFrame(state, random);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "glimmo-frame: the frame could not be drawn: %s\n", e.what());
    return 1;
  }

  std::string error;
  if (!glimmo::WritePpmFile(files[2], state.frame, error)) {
    std::fprintf(stderr, "glimmo-frame: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
