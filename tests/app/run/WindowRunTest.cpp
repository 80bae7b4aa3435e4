#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "app/run/RunGame.h"
#include "app/run/VirtualScreen.h"
#include "platform/ImageFile.h"
#include "platform/Letterbox.h"
#include "support/ScratchFolder.h"

namespace greenmoot::window_run {
namespace {

using test::Capture;
using test::Child;
using test::ScratchFolder;
using test::VirtualScreen;
using test::WindowArea;

constexpr int kScreenWidth = 1280;  // wider than the frame's 4:3, so full screen has bars
constexpr int kScreenHeight = 720;
constexpr int kPlayX = 480;  // Play on the main menu; with no player yet it asks for a name
constexpr int kPlayY = 350;

bool fileAppears(const std::filesystem::path& path, int seconds) {
  for (int i = 0; i < seconds * 20; ++i) {
    if (std::filesystem::exists(path)) {
      std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the frame reaches X
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

// The game in a window of the virtual screen: past the splash to the main menu, where it
// writes the frame it shows to frame.png and then waits (up to 60 s) for a dialog to open;
// it quits `linger` frames later.
class WindowedGame {
 public:
  WindowedGame(const VirtualScreen& screen, const ScratchFolder& folder, const std::string& ini,
               int linger = 4)
      : folder_(folder) {
    std::filesystem::create_directories(folder / "config" / "greenmoot");
    folder.write("config/greenmoot/vrk.ini", "[vrk]\n" + ini);
    std::filesystem::remove(folder / "frame.png");
    test::Script script(folder.path());
    script.skipSplash(test::screen::kMenu)
        .at(30, "mouse 400 100")
        .at(40, "screenshot " + (folder / "frame.png").string())
        .at(41, "until dialogs 1 within 1800")
        .at(41 + linger, "quit");
    folder.write("window.txt", script.text());
    game_ = std::make_unique<Child>(
        screen.environment() + test::kWindowedEnvironment + "XDG_CONFIG_HOME='" +
        (folder / "config").string() + "' exec timeout 90 '" + GREENMOOT_BINARY + "' --script '" +
        (folder / "window.txt").string() + "' --data-dir '" + (folder / "data").string() + "' 2>'" +
        (folder / "errors.txt").string() + "' >/dev/null");
  }

  // The frame the game drew on the menu, once it is up.
  ImageFile frame() {
    if (!fileAppears(folder_ / "frame.png", 30)) {
      return {};
    }
    return loadImageFile(folder_ / "frame.png");
  }
  std::optional<int> finish() { return game_->wait(60); }

 private:
  const ScratchFolder& folder_;
  std::unique_ptr<Child> game_;
};

// Where frame pixel (x, y) is on the screen when the window's client area is `area`.
std::pair<int, int> screenPoint(const WindowArea& area, bool integer, int x, int y) {
  const Letterbox box = fitFrame(800, 600, area.width, area.height, integer);
  return {area.x + box.x + static_cast<int>((2LL * x + 1) * box.width / 1600),
          area.y + box.y + static_cast<int>((2LL * y + 1) * box.height / 1200)};
}

int difference(std::uint32_t a, std::uint32_t b) {
  int sum = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    sum += std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
  }
  return sum;
}

// The window's area on screen shows the whole frame scaled into the letterbox: black bars
// outside it, and inside it, pixel for pixel, the frame the game drew (within what
// smoothing and the menu's moving sparkles change).
testing::AssertionResult showsLetterboxedFrame(const Capture& screen, const WindowArea& area,
                                               const ImageFile& frame, bool integer) {
  if (frame.width != 800 || frame.height != 600) {
    return testing::AssertionFailure() << "no frame from the game";
  }
  const Letterbox box = fitFrame(800, 600, area.width, area.height, integer);
  long litBars = 0;
  long total = 0;
  long samples = 0;
  for (int y = 0; y < area.height; ++y) {
    for (int x = 0; x < area.width; ++x) {
      const int sx = area.x + x;
      const int sy = area.y + y;
      if (sx < 0 || sy < 0 || sx >= screen.width || sy >= screen.height) {
        continue;
      }
      const bool inside =
          x >= box.x && x < box.x + box.width && y >= box.y && y < box.y + box.height;
      if (!inside) {
        litBars += screen.at(sx, sy) != 0 ? 1 : 0;
      } else if (x % 3 == 0 && y % 3 == 0) {
        const PixelPoint at = outputToFrame(box, 800, 600, x, y);
        total += difference(screen.at(sx, sy),
                            frame.pixels[static_cast<std::size_t>(at.y) * 800 + at.x]);
        ++samples;
      }
    }
  }
  const double mean =
      samples > 0 ? static_cast<double>(total) / static_cast<double>(samples) : 999.0;
  if (litBars != 0 || mean > 30.0) {
    return testing::AssertionFailure()
           << "window " << area.width << "x" << area.height << "+" << area.x << "+" << area.y
           << ": " << litBars << " lit pixels in the bars, mean difference " << mean
           << " inside the picture " << box.width << "x" << box.height << "+" << box.x << "+"
           << box.y;
  }
  return testing::AssertionSuccess() << "mean difference " << mean;
}

// The screen shows the letterboxed frame within a few seconds (the game repaints at its next
// frame, which a busy machine may delay).
testing::AssertionResult screenShowsLetterboxedFrame(const VirtualScreen& screen,
                                                     const WindowArea& area, const ImageFile& frame,
                                                     bool integer, Capture* kept = nullptr) {
  testing::AssertionResult result = testing::AssertionFailure() << "no capture of the screen";
  for (int attempt = 0; attempt < 20; ++attempt) {
    if (const auto shot = screen.capture()) {
      result = showsLetterboxedFrame(*shot, area, frame, integer);
      if (kept != nullptr) {
        *kept = *shot;
      }
      if (result) {
        break;
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
  }
  return result;
}

// Waits until the game's window has the client area `wanted` asks for.
std::optional<WindowArea> areaWhen(const VirtualScreen& screen, const std::string& window,
                                   const std::function<bool(const WindowArea&)>& wanted) {
  std::optional<WindowArea> area;
  for (int i = 0; i < 100; ++i) {
    area = screen.area(window);
    if (area && wanted(*area)) {
      std::this_thread::sleep_for(std::chrono::milliseconds(400));  // a frame at the new size
      return screen.area(window);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return std::nullopt;
}

bool coversScreen(const WindowArea& area) {
  return area.x == 0 && area.y == 0 && area.width == kScreenWidth && area.height == kScreenHeight;
}

void clickFramePoint(const VirtualScreen& screen, const WindowArea& area, bool integer, int x,
                     int y) {
  const auto [sx, sy] = screenPoint(area, integer, x, y);
  EXPECT_EQ(screen.run("xdotool mousemove " + std::to_string(sx) + " " + std::to_string(sy) +
                       " sleep 0.2 click 1"),
            0);
}

int savedFullScreen(const ScratchFolder& folder) {
  const nlohmann::json save = test::saveOf(folder, 0);
  return save.contains("settings") ? save["settings"].value("fullScreen", -1)
                                   : save.value("fullScreen", -1);
}

class WindowRun : public testing::Test {
 protected:
  void SetUp() override {
    if (std::system("command -v Xvfb xdotool xwd xwininfo openbox >/dev/null 2>&1") != 0) {
      GTEST_FAIL() << "Xvfb, xdotool, xwd, xwininfo or openbox missing: run "
                      "scripts/install-deps.sh";
    }
  }
};

// Without a window manager nobody grants the full-screen request: the picture must follow
// the window's real size instead of the screen size it was promised.
TEST_F(WindowRun, FullScreenWithoutAWindowManagerShowsTheWholePicture) {
  ScratchFolder folder;
  VirtualScreen screen(kScreenWidth, kScreenHeight, false, folder.path());
  ASSERT_TRUE(screen.ready());
  WindowedGame game(screen, folder, "FullScreen=1\n");
  const ImageFile frame = game.frame();
  const std::string window = screen.gameWindow();
  ASSERT_FALSE(window.empty()) << test::readFile(folder / "errors.txt");
  const auto area = screen.area(window);
  ASSERT_TRUE(area);
  EXPECT_TRUE(screenShowsLetterboxedFrame(screen, *area, frame, false));
  clickFramePoint(screen, *area, false, kPlayX, kPlayY);
  EXPECT_EQ(game.finish(), 0) << test::readFile(folder / "errors.txt");
}

TEST_F(WindowRun, MaximisedAndResizedWindowsAreLetterboxedAndClicksLand) {
  for (const bool integer : {false, true}) {
    SCOPED_TRACE(integer ? "integer scaling" : "smooth scaling");
    ScratchFolder folder;
    VirtualScreen screen(kScreenWidth, kScreenHeight, true, folder.path());
    ASSERT_TRUE(screen.ready());
    WindowedGame game(screen, folder, integer ? "IntegerScaling=1\n" : "");
    const ImageFile frame = game.frame();
    const std::string window = screen.gameWindow();
    ASSERT_FALSE(window.empty()) << test::readFile(folder / "errors.txt");
    auto area = screen.area(window);
    ASSERT_TRUE(area);
    EXPECT_EQ(area->width, 800);
    EXPECT_EQ(area->height, 600);

    ASSERT_EQ(screen.run("xdotool windowactivate --sync " + window + " key super+Up"), 0);
    area = areaWhen(screen, window, [](const WindowArea& a) { return a.width == kScreenWidth; });
    ASSERT_TRUE(area) << "the window was not maximised";
    Capture shot;
    EXPECT_TRUE(screenShowsLetterboxedFrame(screen, *area, frame, integer, &shot));
    if (const char* keep = std::getenv("GREENMOOT_KEEP_MAXIMISED"); keep != nullptr && !integer) {
      writePngRgb(keep, shot.pixels.data(), shot.width, shot.height);
    }

    // Back to a normal window, then a tall one and an odd-sized one.
    ASSERT_EQ(screen.run("xdotool key super+Up"), 0);
    ASSERT_TRUE(areaWhen(screen, window, [](const WindowArea& a) { return a.width == 800; }));
    for (const auto& [width, height] : {std::pair{500, 650}, std::pair{1001, 557}}) {
      ASSERT_EQ(screen.run("xdotool windowsize " + window + " " + std::to_string(width) + " " +
                           std::to_string(height)),
                0);
      area = areaWhen(screen, window,
                      [&](const WindowArea& a) { return a.width == width && a.height == height; });
      ASSERT_TRUE(area) << "the window did not take " << width << "x" << height;
      EXPECT_TRUE(screenShowsLetterboxedFrame(screen, *area, frame, integer));
    }
    clickFramePoint(screen, *area, integer, kPlayX, kPlayY);
    EXPECT_EQ(game.finish(), 0) << test::readFile(folder / "errors.txt");
  }
}

// Alt+Enter swaps full screen and window on any screen, a dialog open or not, and the
// choice is saved as the options dialog's full-screen choice is.
TEST_F(WindowRun, AltEnterTogglesFullScreenAndTheChoiceIsKept) {
  ScratchFolder folder;
  VirtualScreen screen(kScreenWidth, kScreenHeight, true, folder.path());
  ASSERT_TRUE(screen.ready());
  {
    WindowedGame game(screen, folder, "");
    const ImageFile frame = game.frame();
    const std::string window = screen.gameWindow();
    ASSERT_FALSE(window.empty()) << test::readFile(folder / "errors.txt");
    ASSERT_EQ(screen.run("xdotool windowactivate --sync " + window + " key alt+Return"), 0);
    const auto area = areaWhen(screen, window, coversScreen);
    ASSERT_TRUE(area) << "Alt+Enter did not go full screen";
    EXPECT_TRUE(screenShowsLetterboxedFrame(screen, *area, frame, false));
    clickFramePoint(screen, *area, false, kPlayX, kPlayY);
    EXPECT_EQ(game.finish(), 0) << test::readFile(folder / "errors.txt");
  }
  EXPECT_EQ(savedFullScreen(folder), 1);
  {
    // The next start is full screen; Alt+Enter over the name dialog goes back to a window.
    WindowedGame game(screen, folder, "", 150);
    game.frame();
    const std::string window = screen.gameWindow();
    ASSERT_FALSE(window.empty()) << test::readFile(folder / "errors.txt");
    auto area = areaWhen(screen, window, coversScreen);
    ASSERT_TRUE(area) << "the saved choice did not start full screen";
    clickFramePoint(screen, *area, false, kPlayX, kPlayY);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    ASSERT_EQ(screen.run("xdotool key alt+Return"), 0);
    area = areaWhen(screen, window, [](const WindowArea& a) { return a.width == 800; });
    EXPECT_TRUE(area) << "Alt+Enter did not go back to a window";
    EXPECT_EQ(game.finish(), 0) << test::readFile(folder / "errors.txt");
  }
  EXPECT_EQ(savedFullScreen(folder), 0);
}

}  // namespace
}  // namespace greenmoot::window_run
