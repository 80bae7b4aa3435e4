#pragma once

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace greenmoot::test {

// A process started through /bin/sh in a process group of its own, ended with the group
// when the test is done with it.
class Child {
 public:
  explicit Child(const std::string& command) {
    pid_ = fork();
    if (pid_ == 0) {
      setpgid(0, 0);
      execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  ~Child() { stop(); }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  // The exit status once it ends within `seconds`; nothing (and it is stopped) otherwise.
  std::optional<int> wait(int seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (pid_ > 0) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      if (std::chrono::steady_clock::now() > deadline) {
        stop();
        return std::nullopt;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return std::nullopt;
  }
  void stop() {
    if (pid_ > 0) {
      kill(-pid_, SIGTERM);
      kill(pid_, SIGTERM);
      int status = 0;
      waitpid(pid_, &status, 0);
      pid_ = -1;
    }
  }

 private:
  pid_t pid_ = -1;
};

// A screenful of 0xRRGGBB pixels read back from the X server.
struct Capture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
  std::uint32_t at(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * width + x] & 0xFFFFFFu;
  }
};

// The window's client area on the screen.
struct WindowArea {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// An X server of its own for a test (Xvfb on a free display number), optionally with the
// openbox window manager; commands run against it through `run`.
class VirtualScreen {
 public:
  VirtualScreen(int width, int height, bool windowManager, const std::filesystem::path& folder)
      : folder_(folder) {
    int fds[2];
    if (pipe(fds) != 0) {
      return;
    }
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    server_ = std::make_unique<Child>("exec Xvfb -displayfd " + std::to_string(fds[1]) +
                                      " -screen 0 " + screen + " -nolisten tcp -br");
    close(fds[1]);
    pollfd ready{fds[0], POLLIN, 0};
    std::string number;
    char c = 0;
    while (poll(&ready, 1, 10'000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') {
      number += c;
    }
    close(fds[0]);
    if (number.empty()) {
      return;
    }
    display_ = ":" + number;
    if (windowManager) {
      // Super+Up maximises, so a test can ask for it from the keyboard.
      std::ofstream(folder_ / "openbox.xml")
          << "<?xml version=\"1.0\"?>\n<openbox_config xmlns=\"http://openbox.org/3.4/rc\">"
             "<keyboard><keybind key=\"W-Up\"><action name=\"ToggleMaximize\"/></keybind>"
             "</keyboard></openbox_config>\n";
      manager_ = std::make_unique<Child>(environment() + "exec openbox --config-file '" +
                                         (folder_ / "openbox.xml").string() + "'");
      for (int i = 0; i < 100 && run("xprop -root _NET_SUPPORTING_WM_CHECK | grep -q window") != 0;
           ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      }
    }
  }

  bool ready() const { return !display_.empty(); }
  // "DISPLAY=:n " for a shell command line.
  std::string environment() const { return "DISPLAY=" + display_ + " "; }

  int run(const std::string& command) const {
    const int status =
        std::system((environment() + "timeout 20 sh -c '" + command + "' >/dev/null 2>&1").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string output(const std::string& command) const {
    const std::filesystem::path out = folder_ / "output.txt";
    std::system(
        (environment() + "timeout 20 sh -c '" + command + "' >'" + out.string() + "' 2>/dev/null")
            .c_str());
    std::ifstream file(out);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }

  // The game's window, once it is on screen (waits up to ten seconds).
  std::string gameWindow() const {
    for (int i = 0; i < 200; ++i) {
      std::istringstream ids(output("xdotool search --onlyvisible --name ^Greenmoot$"));
      std::string id;
      if (ids >> id) {
        return id;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return {};
  }

  std::optional<WindowArea> area(const std::string& window) const {
    std::istringstream info(output("xwininfo -id " + window));
    WindowArea area;
    int found = 0;
    std::string line;
    const auto number = [&](std::string_view key, int& into) {
      if (const auto at = line.find(key); at != std::string::npos) {
        into = std::atoi(line.c_str() + at + key.size());
        ++found;
      }
    };
    while (std::getline(info, line)) {
      number("Absolute upper-left X:", area.x);
      number("Absolute upper-left Y:", area.y);
      number("Width:", area.width);
      number("Height:", area.height);
    }
    return found == 4 ? std::optional(area) : std::nullopt;
  }

  // The whole screen as the X server shows it (xwd's dump format).
  std::optional<Capture> capture() const {
    const std::filesystem::path file = folder_ / "screen.xwd";
    if (run("xwd -root -silent > " + file.string()) != 0) {
      return std::nullopt;
    }
    return readXwd(file);
  }

 private:
  static std::optional<Capture> readXwd(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const auto field = [&](std::size_t index) {  // the header is 32-bit, most significant first
      std::uint32_t value = 0;
      for (std::size_t i = 0; i < 4; ++i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[index * 4 + i]);
      }
      return value;
    };
    if (bytes.size() < 100) {
      return std::nullopt;
    }
    const std::uint32_t headerSize = field(0);
    const std::uint32_t width = field(4);
    const std::uint32_t height = field(5);
    const bool lsbFirst = field(7) == 0;
    const std::uint32_t bitsPerPixel = field(11);
    const std::uint32_t bytesPerLine = field(12);
    const std::uint32_t masks[3] = {field(14), field(15), field(16)};
    const std::uint32_t colours = field(19);
    const std::size_t start = headerSize + colours * 12;
    // 24 bits a pixel comes packed in three bytes, whatever the line length says.
    const std::size_t pixelBytes = bitsPerPixel / 8;
    if ((bitsPerPixel != 24 && bitsPerPixel != 32) || bytesPerLine < width * pixelBytes ||
        bytes.size() < start + static_cast<std::size_t>(bytesPerLine) * height) {
      return std::nullopt;
    }
    Capture capture{static_cast<int>(width), static_cast<int>(height), {}};
    capture.pixels.resize(static_cast<std::size_t>(width) * height);
    for (std::uint32_t y = 0; y < height; ++y) {
      for (std::uint32_t x = 0; x < width; ++x) {
        const std::size_t at = start + std::size_t{y} * bytesPerLine + x * pixelBytes;
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < pixelBytes; ++i) {
          const std::size_t from = lsbFirst ? pixelBytes - 1 - i : i;
          const auto byte = static_cast<unsigned char>(bytes[at + from]);
          value = (value << 8) | byte;
        }
        std::uint32_t rgb = 0;
        for (const std::uint32_t mask : masks) {
          const int shift = __builtin_ctz(mask);
          rgb = (rgb << 8) | (((value & mask) >> shift) & 0xFFu);
        }
        capture.pixels[static_cast<std::size_t>(y) * width + x] = rgb;
      }
    }
    return capture;
  }

  std::filesystem::path folder_;
  std::string display_;
  std::unique_ptr<Child> server_;
  std::unique_ptr<Child> manager_;
};

}  // namespace greenmoot::test
