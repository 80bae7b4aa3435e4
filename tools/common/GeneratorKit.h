#pragma once

// What the build-time generators share: running independent jobs on every core and the
// checksums of the files they write.
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace greenmoot::tools {

// Runs job(0) .. job(count - 1) spread over every core; false when any job failed.
inline bool runOnEveryCore(std::size_t count, const std::function<bool(std::size_t)>& job) {
  std::atomic<std::size_t> next{0};
  std::atomic<bool> failed{false};
  const unsigned workers = std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::thread> threads;
  for (unsigned i = 0; i < workers; ++i) {
    threads.emplace_back([&] {
      for (std::size_t k = next++; k < count; k = next++) {
        if (!job(k)) {
          failed = true;
        }
      }
    });
  }
  for (auto& thread : threads) {
    thread.join();
  }
  return !failed;
}

// FNV-1a over a file's bytes, as 16 hexadecimal digits for a manifest.
inline std::string fileChecksum(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::uint64_t hash = 14695981039346656037ull;
  char byte = 0;
  while (file.get(byte)) {
    hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ull;
  }
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

}  // namespace greenmoot::tools
